#pragma once
#include <QByteArray>
#include <QByteArrayMatcher>
#include <QByteArrayView>
#include <QList>

// The body of an MJPEG stream (multipart/x-mixed-replace) cut into its pictures as its bytes
// arrive in pieces of any size. Bytes in, complete parts out; it knows nothing of the network.
// Cameras differ in the details, so it takes the boundary with or without its leading "--" (and
// learns it from the stream when the header names none), parts with or without Content-Length,
// CRLF or LF line ends, and parts without headers. Its buffer is bounded: a part over the limit,
// that many bytes without a boundary, or overlong part headers stop it with an error for good
// (the caller reconnects with a new parser).
class TMjpegParser {
public:
    enum class TError {
        None,
        PartTooLarge,   // a part over the limit (by its Content-Length or by its bytes)
        NoBoundary,     // more than the limit of bytes without a boundary line
        HeadersTooLong, // part headers beyond kHeaderLimit
    };
    static constexpr qsizetype kDefaultLimit = 8 * 1024 * 1024;
    static constexpr qsizetype kHeaderLimit = 16 * 1024;

    // boundary: as the Content-Type header names it (BoundaryOf); empty to learn it from the
    // first line of the stream that starts with "--".
    explicit TMjpegParser(QByteArrayView boundary, qsizetype limit = kDefaultLimit);

    // The boundary parameter of a Content-Type header ("multipart/x-mixed-replace;
    // boundary=frame", quoted or not); empty when there is none.
    static QByteArray BoundaryOf(QByteArrayView contentType);

    // Takes the next bytes of the body and returns the pictures they complete, in order. Parts
    // that declare a type other than an image are left out. Nothing more comes once the parser
    // failed or the closing boundary went by.
    QList<QByteArray> Feed(QByteArrayView bytes);

    TError Error() const { return m_error; }
    bool IsFailed() const { return m_error != TError::None; }
    bool IsFinished() const { return m_state == TState::Finished; }
    qsizetype Limit() const { return m_limit; }
    qsizetype BufferedBytes() const { return m_buffer.size(); }
    // The most it ever holds: a part at the limit, one piece of input, part headers and a
    // boundary line.
    qsizetype MaxBufferedBytes() const
    {
        return m_limit + kPiece + kHeaderLimit + kMaxLine + m_delimiter.size();
    }

private:
    enum class TState { LearnBoundary, SeekBoundary, Headers, Body, Finished };
    enum class TLine { NotBoundary, NeedMore, Boundary };
    // Input is taken in pieces of this size, so one huge Feed cannot overrun the bound.
    static constexpr qsizetype kPiece = 64 * 1024;
    // A boundary line's end must follow within this many bytes of the boundary.
    static constexpr qsizetype kMaxLine = 256;

    void SetBoundary(QByteArrayView boundary);
    void Process(QList<QByteArray>& parts);
    bool LearnBoundary();
    bool SeekBoundary();
    bool ReadHeaderLine();
    bool ReadBody(QList<QByteArray>& parts);
    // Whether the delimiter found at `at` begins a boundary line; its end (after the line feed)
    // and whether it closes the stream when it does.
    TLine CheckBoundaryLine(qsizetype at, qsizetype& lineEnd, bool& closing) const;
    void Fail(TError error);
    void EmitPart(QByteArray part, QList<QByteArray>& parts);

    qsizetype m_limit;
    QByteArray m_delimiter; // "--" and the boundary without its leading dashes
    QByteArrayMatcher m_matcher;
    TState m_state = TState::SeekBoundary;
    TError m_error = TError::None;
    QByteArray m_buffer;
    qsizetype m_skipped = 0;  // bytes passed over while looking for a boundary
    qsizetype m_scanFrom = 0; // a part without length: where the search for its end goes on
    qsizetype m_headerBytes = 0;
    qsizetype m_length = -1; // the part's Content-Length; -1 when it gave none
    bool m_isPicture = true; // the part's Content-Type, when it gave one, is an image
};

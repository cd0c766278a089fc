/*
 * Splits a multipart byte stream, as an MJPEG camera sends it, into its picture parts, fed in
 * pieces as they arrive. Feed appends the input to a buffer in slices of at most kPiece bytes, and
 * Process runs a state machine over it. That machine learns the boundary from the first "--" line
 * when none was given, seeks a boundary line, reads a part's headers (or notices a bare JPEG
 * start), and then reads the body either by Content-Length or up to the next boundary line. It
 * stops for good after a closing boundary. m_limit bounds the bytes skipped and the size of a
 * part; past it, Fail records the error, frees the buffer, and Feed takes nothing more.
 */
#include "uMjpegParser.h"

#include <algorithm>

namespace {
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

QByteArrayView TrimmedRight(QByteArrayView text)
{
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}
} // namespace

// The limit is kept at 1 or more.
TMjpegParser::TMjpegParser(QByteArrayView boundary, qsizetype limit) : m_limit(std::max<qsizetype>(limit, 1))
{
    SetBoundary(boundary);
}

QByteArray TMjpegParser::BoundaryOf(QByteArrayView contentType)
{
    // Element 0 is the media type, so the search starts at 1. For example,
    // multipart/x-mixed-replace; boundary="--frame" gives --frame: the name is matched without
    // regard to case, 9 characters of "boundary=" are cut off, and the quotes are stripped.
    const QList<QByteArray> parameters = contentType.toByteArray().split(';');
    for (qsizetype i = 1; i < parameters.size(); ++i) {
        const QByteArray parameter = parameters[i].trimmed();
        if (!parameter.toLower().startsWith("boundary="))
            continue;
        QByteArray value = parameter.mid(9).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

void TMjpegParser::SetBoundary(QByteArrayView boundary)
{
    // Cameras disagree on whether the header's boundary already carries the two dashes that
    // start a boundary line; without its leading dashes both spellings find the same lines.
    while (!boundary.isEmpty() &&
           (boundary.front() == '-' || IsBlank(boundary.front()) || boundary.front() == '\n'))
        boundary = boundary.sliced(1);
    boundary = TrimmedRight(boundary);
    // No usable boundary: it is taken from the stream itself.
    if (boundary.isEmpty()) {
        m_state = TState::LearnBoundary;
        return;
    }
    // Both "frame" and "--frame" from the header give the delimiter "--frame".
    m_delimiter = "--" + boundary.toByteArray();
    m_matcher.setPattern(m_delimiter);
    m_state = TState::SeekBoundary;
}

QList<QByteArray> TMjpegParser::Feed(QByteArrayView bytes)
{
    QList<QByteArray> parts;
    while (!bytes.isEmpty() && !IsFailed() && m_state != TState::Finished) {
        // Going slice by slice lets a failure or the closing boundary stop the loop before the
        // rest of the input is buffered.
        const qsizetype piece = std::min(bytes.size(), kPiece);
        m_buffer.append(bytes.first(piece));
        bytes = bytes.sliced(piece);
        Process(parts);
    }
    // Bytes after the closing boundary are dropped.
    if (m_state == TState::Finished)
        m_buffer.clear();
    return parts;
}

void TMjpegParser::Process(QList<QByteArray>& parts)
{
    for (;;) {
        // The states run on until one needs more bytes or the parser fails.
        bool progressed = false;
        switch (m_state) {
        case TState::LearnBoundary:
            progressed = LearnBoundary();
            break;
        case TState::SeekBoundary:
            progressed = SeekBoundary();
            break;
        case TState::Headers:
            progressed = ReadHeaderLine();
            break;
        case TState::Body:
            progressed = ReadBody(parts);
            break;
        case TState::Finished:
            return;
        }
        if (!progressed || IsFailed())
            return;
    }
}

void TMjpegParser::Fail(TError error)
{
    m_error = error;
    m_buffer.clear();
    // The buffer's memory is given back as well.
    m_buffer.squeeze();
}

void TMjpegParser::EmitPart(QByteArray part, QList<QByteArray>& parts)
{
    // Parts whose Content-Type was not an image, and empty parts, are not handed out. The per-part
    // state then returns to its defaults: no length, and a picture until the headers say
    // otherwise.
    if (m_isPicture && !part.isEmpty())
        parts.append(std::move(part));
    m_headerBytes = 0;
    m_length = -1;
    m_isPicture = true;
}

bool TMjpegParser::LearnBoundary()
{
    const qsizetype lf = m_buffer.indexOf('\n');
    if (lf < 0) {
        // A line this long is no boundary line; what follows is taken as a new line.
        if (m_buffer.size() > kMaxLine) {
            // m_skipped counts every byte consumed while learning, so a stream with no boundary
            // line fails once that count passes the limit.
            m_skipped += m_buffer.size();
            m_buffer.clear();
        }
        if (m_skipped > m_limit)
            Fail(TError::NoBoundary);
        return false;
    }
    const QByteArrayView line = TrimmedRight(QByteArrayView(m_buffer).first(lf));
    // A line of dashes alone sets nothing: SetBoundary strips them and stays in LearnBoundary,
    // which is why the state is checked below.
    const bool learned = line.size() > 2 && line.startsWith("--");
    if (learned)
        SetBoundary(line.sliced(2));
    m_skipped += lf + 1;
    m_buffer.remove(0, lf + 1);
    if (learned && m_state == TState::SeekBoundary) {
        // The learned line is itself the first boundary line, so headers follow it.
        m_state = TState::Headers;
        m_skipped = 0;
    } else if (m_skipped > m_limit) {
        Fail(TError::NoBoundary);
    }
    return true;
}

TMjpegParser::TLine TMjpegParser::CheckBoundaryLine(qsizetype at, qsizetype& lineEnd, bool& closing) const
{
    const qsizetype after = at + m_delimiter.size();
    const qsizetype lf = m_buffer.indexOf('\n', after);
    if (lf < 0)
        return m_buffer.size() - after > kMaxLine ? TLine::NotBoundary : TLine::NeedMore;
    if (lf - after > kMaxLine)
        return TLine::NotBoundary;
    // After the boundary only "--" (the last one) and blanks may follow on its line; anything
    // else is a longer word that merely starts like it.
    const QByteArrayView rest = TrimmedRight(QByteArrayView(m_buffer).sliced(after, lf - after));
    if (!rest.isEmpty() && rest != "--")
        return TLine::NotBoundary;
    // With the delimiter "--frame", the line "--frame--\r\n" is closing, "--frame \r\n" is an
    // ordinary boundary, and "--framex\r\n" is not a boundary.
    closing = !rest.isEmpty();
    lineEnd = lf + 1;
    return TLine::Boundary;
}

bool TMjpegParser::SeekBoundary()
{
    // Each match of the delimiter is tried in turn; one that is not a boundary line is passed
    // over.
    for (qsizetype at = m_matcher.indexIn(m_buffer, 0); at >= 0; at = m_matcher.indexIn(m_buffer, at + 1)) {
        qsizetype lineEnd = 0;
        bool closing = false;
        const TLine line = CheckBoundaryLine(at, lineEnd, closing);
        if (line == TLine::Boundary) {
            m_buffer.remove(0, lineEnd);
            m_skipped = 0;
            m_state = closing ? TState::Finished : TState::Headers;
            return true;
        }
        if (line == TLine::NeedMore) {
            // The bytes before the candidate are dropped; the candidate stays at the buffer's
            // start to be checked again with more bytes.
            m_skipped += at;
            m_buffer.remove(0, at);
            if (m_skipped > m_limit)
                Fail(TError::NoBoundary);
            return false;
        }
    }
    // Only a tail that could be the start of a split boundary is kept.
    const qsizetype keep = std::min(m_buffer.size(), m_delimiter.size() - 1);
    m_skipped += m_buffer.size() - keep;
    m_buffer.remove(0, m_buffer.size() - keep);
    if (m_skipped > m_limit)
        Fail(TError::NoBoundary);
    return false;
}

bool TMjpegParser::ReadHeaderLine()
{
    // Only on the first line of a part: a lone 0xFF waits for the byte that decides.
    if (m_headerBytes == 0 && !m_buffer.isEmpty() && m_buffer[0] == '\xFF') {
        // Some cameras put the picture right after the boundary line, without headers.
        if (m_buffer.size() < 2)
            return false;
        if (m_buffer[1] == '\xD8') {
            m_state = TState::Body;
            return true;
        }
    }
    const qsizetype lf = m_buffer.indexOf('\n');
    if (lf < 0) {
        // The unfinished line counts toward the header limit.
        if (m_headerBytes + m_buffer.size() > kHeaderLimit)
            Fail(TError::HeadersTooLong);
        return false;
    }
    m_headerBytes += lf + 1;
    if (m_headerBytes > kHeaderLimit) {
        Fail(TError::HeadersTooLong);
        return false;
    }
    const QByteArray line = TrimmedRight(QByteArrayView(m_buffer).first(lf)).toByteArray();
    m_buffer.remove(0, lf + 1);
    // A blank line ends the headers, and the body scan starts from the buffer's beginning.
    if (line.trimmed().isEmpty()) {
        m_state = TState::Body;
        m_scanFrom = 0;
        return true;
    }
    const qsizetype colon = line.indexOf(':');
    // A line without a name before a colon is passed over.
    if (colon <= 0)
        return true;
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-length") {
        bool ok = false;
        const qlonglong length = value.toLongLong(&ok);
        // A length that does not parse, or a negative one, is ignored, so the body then ends at
        // the next boundary.
        if (ok && length >= 0) {
            if (length > m_limit) {
                Fail(TError::PartTooLarge);
                return false;
            }
            m_length = qsizetype(length);
        }
    } else if (name == "content-type") {
        // A part with a non-image type is still read to its end, but EmitPart drops it.
        m_isPicture = value.toLower().startsWith("image/");
    }
    return true;
}

bool TMjpegParser::ReadBody(QList<QByteArray>& parts)
{
    if (m_length >= 0) {
        if (m_buffer.size() < m_length)
            return false;
        QByteArray part = m_buffer.left(m_length);
        m_buffer.remove(0, m_length);
        EmitPart(std::move(part), parts);
        // The line end and boundary after a counted body are skipped by SeekBoundary.
        m_state = TState::SeekBoundary;
        return true;
    }
    // Without a length the part ends at the next boundary line.
    for (qsizetype at = m_matcher.indexIn(m_buffer, m_scanFrom); at >= 0;
         at = m_matcher.indexIn(m_buffer, at + 1)) {
        qsizetype lineEnd = 0;
        bool closing = false;
        const TLine line = CheckBoundaryLine(at, lineEnd, closing);
        if (line == TLine::NeedMore) {
            // Scanning later resumes at this match instead of the buffer's start.
            m_scanFrom = at;
            return false;
        }
        if (line == TLine::NotBoundary)
            continue;
        // The line end before a boundary belongs to the boundary (and so do extra dashes that
        // some cameras put before it).
        qsizetype end = at;
        // For "...\xFF\xD9\r\n----frame" and the delimiter "--frame", the match lies after two
        // extra dashes. The walk goes back over them to the '\n', and then over "\r\n", so the
        // part ends at \xFF\xD9.
        qsizetype dashes = end;
        while (dashes > 0 && m_buffer[dashes - 1] == '-')
            --dashes;
        if (dashes > 0 && m_buffer[dashes - 1] == '\n')
            end = dashes;
        if (end > 0 && m_buffer[end - 1] == '\n')
            --end;
        if (end > 0 && m_buffer[end - 1] == '\r')
            --end;
        if (end > m_limit) {
            Fail(TError::PartTooLarge);
            return false;
        }
        QByteArray part = m_buffer.left(end);
        // The part and its following boundary line leave the buffer together.
        m_buffer.remove(0, lineEnd);
        m_scanFrom = 0;
        EmitPart(std::move(part), parts);
        m_state = closing ? TState::Finished : TState::Headers;
        return true;
    }
    // The next scan starts where a delimiter split across reads could begin: with 100 bytes
    // buffered and "--frame", at 94. If even that lies past the limit, the unfinished part is
    // already too large.
    m_scanFrom = std::max<qsizetype>(0, m_buffer.size() - m_delimiter.size() + 1);
    if (m_scanFrom > m_limit)
        Fail(TError::PartTooLarge);
    return false;
}

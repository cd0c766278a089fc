#pragma once
#include "Transmission.h"

#include <QByteArray>
#include <QByteArrayView>

#include <string_view>

// What a parser reports besides the reading it writes.
class IFrameEvents {
public:
    virtual ~IFrameEvents() = default;
    virtual void FrameDone() = 0; // the reading holds a new frame: notify the owner
    virtual void AxisStart() {}
    virtual void AxisEnd() {}
};

// Cuts received pieces into frames of one indicator model and decodes them into a reading.
// Pure: bytes and the link's clock in, reading and events out; the port and the timers belong to
// the link controller. Every parser keeps its buffer bounded whatever arrives.
class TFrameParser {
public:
    explicit TFrameParser(const TLinkTime& time) : m_time(time) {}
    virtual ~TFrameParser() = default;
    TFrameParser(const TFrameParser&) = delete;
    TFrameParser& operator=(const TFrameParser&) = delete;

    // True when the piece completed at least one frame.
    virtual bool ParseData(QByteArrayView piece, TScaleReading& reading, IFrameEvents& events) = 0;
    virtual void ClearBuffer() { RxBuffer.clear(); }
    virtual qsizetype BufferedBytes() const { return RxBuffer.size(); }
    // The most a buffer holds between two pieces.
    virtual qsizetype BufferLimit() const = 0;
    virtual void ForgetStability() {}
    // The link gave up or lost its port: drop what belongs to the lost stream.
    virtual void LinkLost() {}
    // The link is about to open its port.
    virtual void Connecting() {}

protected:
    // Appends the piece and hands take() every run of the buffer up to and including the
    // terminator, then drops those runs. True when take() reported a frame for any of them.
    template <class TTake> bool TakeSegments(QByteArrayView piece, QByteArrayView terminator, TTake take)
    {
        RxBuffer.append(piece);
        bool complete = false;
        qsizetype start = 0;
        for (qsizetype at = RxBuffer.indexOf(terminator); at >= 0; at = RxBuffer.indexOf(terminator, start)) {
            const qsizetype end = at + terminator.size();
            const QByteArrayView segment = QByteArrayView(RxBuffer).sliced(start, end - start);
            start = end;
            complete = take(segment) || complete;
        }
        RxBuffer.remove(0, start);
        return complete;
    }
    // Keeps at most the last `limit` bytes of an unfinished frame.
    void KeepTail(qsizetype limit)
    {
        if (RxBuffer.size() > limit)
            RxBuffer.remove(0, RxBuffer.size() - limit);
    }

    const TLinkTime& m_time;
    QByteArray RxBuffer;
};

// When a static weight counts as stable: it has not changed for longer than the model's time.
class TStabilityMemory {
public:
    // Records the weights and returns whether they have been unchanged for more than thresholdMs.
    bool Update(double gross, double net, qint64 nowMs, qint64 thresholdMs);
    // The same for the weights a frame just stored in the reading.
    bool Update(const TScaleReading& reading, const TLinkTime& time, qint64 thresholdMs)
    {
        return Update(reading.WeightGross, reading.WeightNet, time.MilliSecondsSinceStart(), thresholdMs);
    }
    void Forget() { *this = TStabilityMemory(); }

    double LastGross = 0;
    double LastNet = 0;
    qint64 LastChangeMs = 0;
};

// Shared pieces of the frame formats.
namespace FrameText {
inline std::string_view View(QByteArrayView bytes)
{
    return {bytes.data(), std::size_t(bytes.size())};
}
// 1-based, inclusive character positions of a frame, like the wire formats are written down.
inline std::string_view Chars(QByteArrayView frame, qsizetype from, qsizetype to)
{
    return View(frame.sliced(from - 1, to - from + 1));
}
// Static indicators deliver one weight, taken as both gross and net.
void StoreStaticWeight(TScaleReading& reading, double value);
} // namespace FrameText

// Frames of a fixed length N whose last character is LF (the continuous static formats). The
// frame is the N characters before each LF; shorter runs up to an LF are dropped.
class TLineFrameParser : public TFrameParser {
public:
    TLineFrameParser(const TLinkTime& time, qsizetype frameLength) : TFrameParser(time), m_length(frameLength)
    {
    }
    bool ParseData(QByteArrayView piece, TScaleReading& reading, IFrameEvents& events) override;
    qsizetype BufferLimit() const override { return m_length - 1; }
    void ForgetStability() override { m_stability.Forget(); }

protected:
    virtual void Decode(QByteArrayView frame, TScaleReading& reading) = 0;
    TStabilityMemory m_stability;

private:
    qsizetype m_length;
};

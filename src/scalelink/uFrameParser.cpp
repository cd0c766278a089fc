/*
 * Shared pieces of the parsers: the stability timer, the store of a static weight, and the
 * fixed-length LF frame parser.
 */
#include "uFrameParser.h"

bool TStabilityMemory::Update(double gross, double net, qint64 nowMs, qint64 thresholdMs)
{
    // Exact comparison: any change of gross or net restarts the timer.
    if (gross != LastGross || net != LastNet) {
        LastGross = gross;
        LastNet = net;
        LastChangeMs = nowMs;
    }
    // Strictly longer: with a change at 1000 ms and 1500 ms threshold, 2500 ms gives false and
    // 2501 ms true.
    return nowMs - LastChangeMs > thresholdMs;
}

void FrameText::StoreStaticWeight(TScaleReading& reading, double value)
{
    reading.WeightGross = value;
    reading.WeightNet = value;
    reading.WeightTare = 0;
}

bool TLineFrameParser::ParseData(QByteArrayView piece, TScaleReading& reading, IFrameEvents& events)
{
    const bool complete = TakeSegments(piece, "\n", [&](QByteArrayView segment) {
        // Anything before the frame is line noise; the frame is fixed to its terminator.
        if (segment.size() < m_length)
            return false;
        // Leading noise is skipped, e.g. with 18 and a 25-byte segment the first 7 bytes are
        // ignored.
        Decode(segment.last(m_length), reading);
        events.FrameDone();
        return true;
    });
    // A full frame would already contain its LF, so m_length - 1 bytes are enough to keep.
    KeepTail(BufferLimit());
    return complete;
}

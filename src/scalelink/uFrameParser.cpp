#include "uFrameParser.h"

bool TStabilityMemory::Update(double gross, double net, qint64 nowMs, qint64 thresholdMs)
{
    if (gross != LastGross || net != LastNet) {
        LastGross = gross;
        LastNet = net;
        LastChangeMs = nowMs;
    }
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
    RxBuffer.append(piece);
    bool complete = false;
    qsizetype start = 0;
    for (;;) {
        const qsizetype lf = RxBuffer.indexOf('\n', start);
        if (lf < 0)
            break;
        // Anything before the frame is line noise; the frame is fixed to its terminator.
        if (lf + 1 - start >= m_length) {
            Decode(QByteArrayView(RxBuffer).sliced(lf + 1 - m_length, m_length), reading);
            complete = true;
            events.FrameDone();
        }
        start = lf + 1;
    }
    RxBuffer.remove(0, start);
    if (RxBuffer.size() > BufferLimit())
        RxBuffer.remove(0, RxBuffer.size() - BufferLimit());
    return complete;
}

/*
 * Reads answers to the poll request, each ending in a unit code in angle brackets. ParseData looks
 * at each '>' in turn and takes the text since the previous one. It accepts that text only if it
 * is at least StatusLength long and ends in a known unit code. A fill of underscores or dashes
 * marks out of range; otherwise the last FrameLength characters are decoded. Decode stores the
 * value as gross, net or tare according to the unit and derives gross or net from the weights
 * already in the reading.
 */
#include "indSerial_RhewaEPD1.h"

#include "uIndicatorNumber.h"

using FrameText::Chars;

namespace {
bool IsUnit(std::string_view unit)
{
    return unit == "<GB>" || unit == "<GN>" || unit == "<GT>";
}
} // namespace

bool TRhewaEPD1Parser::ParseData(QByteArrayView piece, TScaleReading& reading, IFrameEvents& events)
{
    RxBuffer.append(piece);
    bool complete = false;
    qsizetype start = 0;
    for (;;) {
        const qsizetype gt = RxBuffer.indexOf('>', start);
        if (gt < 0)
            break;
        const qsizetype end = gt + 1;
        // Counted from the previous '>' or the buffer start, e.g. 7 for "___<GB>" and 12 for a
        // full answer.
        const qsizetype available = end - start;
        const QByteArrayView buffer(RxBuffer);
        start = end;
        // Every answer ends with its unit code; what precedes an answer is noise.
        if (available < StatusLength || !IsUnit(Chars(buffer, end - 3, end)))
            continue;
        // The three characters just before the unit code.
        const std::string_view fill = Chars(buffer, end - 6, end - 4);
        if (fill == "___" || fill == "---") {
            reading.IsOutOfRange = true;
        } else if (available >= FrameLength) {
            Decode(buffer.sliced(end - FrameLength, FrameLength), reading);
        }
        complete = true;
        events.FrameDone();
    }
    RxBuffer.remove(0, start);
    // With more than MaxBuffer bytes and no '>', only the last FrameLength - 1 bytes are kept.
    if (RxBuffer.size() > MaxBuffer)
        RxBuffer.remove(0, RxBuffer.size() - (FrameLength - 1));
    return complete;
}

void TRhewaEPD1Parser::Decode(QByteArrayView frame, TScaleReading& reading)
{
    reading.IsOutOfRange = false;
    const std::string_view unit = Chars(frame, 9, 12);
    const auto value = ParseIndicatorNumber(TrimBlanks(Chars(frame, 1, 8)));
    if (!value) {
        reading.IsValid = false;
        return;
    }
    reading.IsValid = true;
    // With tare 100 in the reading, "<GB>" 1000 gives net 900, and "<GN>" 900 gives gross 1000.
    if (unit == "<GB>") {
        reading.WeightGross = *value;
        reading.WeightNet = *value - reading.WeightTare;
    } else if (unit == "<GN>") {
        reading.WeightNet = *value;
        reading.WeightGross = reading.WeightTare + *value;
    } else {
        reading.WeightTare = *value;
        reading.WeightGross = *value + reading.WeightNet;
    }
    reading.IsStable = m_stability.Update(reading, m_time, StableAfterMs);
}

TLinkProfile TSerialRhewa_EPD1::LinkProfile()
{
    TLinkProfile profile;
    profile.Cycle = TLinkCycle::Polled;
    profile.Request = "<GB1>";
    profile.DisconnectInvalidates = true;
    return profile;
}

TSerialRhewa_EPD1::TSerialRhewa_EPD1(const TLinkEnvironment& environment)
    : TSerialDriver(environment, LinkProfile())
{
}

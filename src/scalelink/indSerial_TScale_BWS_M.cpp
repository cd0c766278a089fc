#include "indSerial_TScale_BWS_M.h"

#include "uIndicatorNumber.h"

using FrameText::Chars;

bool TTScaleBWSMParser::ParseData(QByteArrayView piece, TScaleReading& reading, IFrameEvents& events)
{
    RxBuffer.append(piece);
    bool complete = false;
    qsizetype start = 0;
    for (;;) {
        const qsizetype lf = RxBuffer.indexOf('\n', start);
        if (lf < 0)
            break;
        const qsizetype length = lf + 1 - start;
        const QByteArrayView line = QByteArrayView(RxBuffer).sliced(start, length);
        start = lf + 1;
        // Shorter lines are noise; an answer is read from its first character.
        if (length < MinFrameLength)
            continue;
        Decode(line, reading);
        complete = true;
        events.FrameDone();
    }
    RxBuffer.remove(0, start);
    if (RxBuffer.size() > MaxBuffer)
        RxBuffer.clear();
    return complete;
}

void TTScaleBWSMParser::Decode(QByteArrayView frame, TScaleReading& reading)
{
    const std::string_view status = Chars(frame, 1, 2);
    std::string text(TrimBlanks(Chars(frame, 6, 6)));
    text += TrimBlanks(Chars(frame, 7, 13));
    const auto value = ParseIndicatorNumber(text);
    if (!value) {
        reading.IsValid = false;
        return;
    }
    reading.IsValid = true;
    reading.IsOutOfRange = false;
    FrameText::StoreStaticWeight(reading, *value);
    const bool unchanged = m_stability.Update(reading.WeightGross, reading.WeightNet,
                                              m_time.MilliSecondsSinceStart(), StableAfterMs);
    reading.IsStable = unchanged && status == "ST";
}

TLinkProfile TSerial_TScale_BWS_M::LinkProfile()
{
    TLinkProfile profile;
    profile.Cycle = TLinkCycle::Polled;
    profile.Request = "R";
    profile.DisconnectInvalidates = true;
    return profile;
}

TSerial_TScale_BWS_M::TSerial_TScale_BWS_M(const TLinkEnvironment& environment)
    : TSerialTransmission(environment, LinkProfile()), m_parser(Time)
{
}

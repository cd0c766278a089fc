/*
 * Reads answers to the "R" poll: each LF-ended line of at least MinFrameLength characters is
 * decoded from its start. A reading is stable when the status is "ST" and the weight has not
 * changed for StableAfterMs.
 */
#include "indSerial_TScale_BWS_M.h"

#include "uIndicatorNumber.h"

using FrameText::Chars;

bool TTScaleBWSMParser::ParseData(QByteArrayView piece, TScaleReading& reading, IFrameEvents& events)
{
    // Each line handed over still ends with its LF; short lines report no frame.
    const bool complete = TakeSegments(piece, "\n", [&](QByteArrayView line) {
        // Shorter lines are noise; an answer is read from its first character.
        if (line.size() < MinFrameLength)
            return false;
        Decode(line, reading);
        events.FrameDone();
        return true;
    });
    // An unfinished line longer than MaxBuffer is dropped entirely, not trimmed.
    if (RxBuffer.size() > MaxBuffer)
        RxBuffer.clear();
    return complete;
}

void TTScaleBWSMParser::Decode(QByteArrayView frame, TScaleReading& reading)
{
    const std::string_view status = Chars(frame, 1, 2);
    // Sign in character 6 and digits in 7 to 13, joined after trimming.
    std::string text(TrimBlanks(Chars(frame, 6, 6)));
    text += TrimBlanks(Chars(frame, 7, 13));
    const auto value = ParseIndicatorNumber(text);
    if (!value) {
        reading.IsValid = false;
        return;
    }
    reading.IsValid = true;
    // No overload mark is read, so a readable answer always clears out of range.
    reading.IsOutOfRange = false;
    FrameText::StoreStaticWeight(reading, *value);
    const bool unchanged = m_stability.Update(reading, m_time, StableAfterMs);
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
    : TSerialDriver(environment, LinkProfile())
{
}

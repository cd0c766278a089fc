/*
 * Decodes format 2 frames and counts consecutive unreadable ones to stand in for an overload mark.
 */
#include "indSerial_Satis_STB_7_F2.h"

#include "uIndicatorNumber.h"

void TSatisF2Parser::Decode(QByteArrayView frame, TScaleReading& reading)
{
    const auto value = ParseIndicatorNumber(TrimBlanks(FrameText::Chars(frame, 1, 8)));
    if (value) {
        // A readable frame ends the run of failures.
        FailCount = 0;
        reading.IsValid = true;
        FrameText::StoreStaticWeight(reading, *value);
        reading.IsStable = m_stability.Update(reading, m_time, StableAfterMs);
    } else {
        reading.IsValid = false;
        ++FailCount;
    }
    // The fourth unreadable frame in a row makes FailCount 4 and sets out of range, while the
    // weights from the last good frame remain.
    reading.IsOutOfRange = FailCount > 3;
}

TLinkProfile TSerial_Satis_STB_7_F2::LinkProfile()
{
    TLinkProfile profile;
    profile.Cycle = TLinkCycle::Listening;
    profile.DisconnectInvalidates = true;
    return profile;
}

TSerial_Satis_STB_7_F2::TSerial_Satis_STB_7_F2(const TLinkEnvironment& environment)
    : TSerialDriver(environment, LinkProfile())
{
}

/*
 * Decodes the 18-character frames whose status, sign and weight positions are shared by Satis
 * format 1 and the continuous T-Scale output. m_reportsOverload decides whether status "OL" sets
 * out of range.
 */
#include "indSerial_Satis_STB_7_F1.h"

#include "uIndicatorNumber.h"

using FrameText::Chars;

void TStatusWeightLineParser::Decode(QByteArrayView frame, TScaleReading& reading)
{
    const std::string_view status = Chars(frame, 1, 2);
    // Set before parsing, so even an unreadable frame updates out of range here; without overload
    // reporting, only a readable frame clears it.
    if (m_reportsOverload)
        reading.IsOutOfRange = status == "OL";
    // Sign and digits are trimmed and joined, e.g. "-" and "12.5" give "-12.5".
    std::string text(TrimBlanks(Chars(frame, 7, 7)));
    text += TrimBlanks(Chars(frame, 8, 14));
    const auto value = ParseIndicatorNumber(text);
    if (!value) {
        reading.IsValid = false;
        return;
    }
    reading.IsValid = true;
    if (!m_reportsOverload)
        reading.IsOutOfRange = false;
    FrameText::StoreStaticWeight(reading, *value);
    const bool unchanged = m_stability.Update(reading, m_time, StableAfterMs);
    reading.IsStable = unchanged && status == "ST";
}

TLinkProfile TSerial_Satis_STB_7_F1::LinkProfile()
{
    TLinkProfile profile;
    profile.Cycle = TLinkCycle::Listening;
    profile.DisconnectInvalidates = true;
    return profile;
}

TSerial_Satis_STB_7_F1::TSerial_Satis_STB_7_F1(const TLinkEnvironment& environment)
    : TSerialDriver(environment, LinkProfile(), ReportsOverload)
{
}

/*
 * Splits a continuous stream of CR-ended sample lines into axles. ParseData gathers each line's
 * bytes into RxBuffer, uses m_overlong to drop any line longer than LineLength, and passes lines
 * of exactly that length to TakeLine. TakeLine decodes a signed value and appends it to Samples
 * with a stamp measured from the axle start. An axle starts when a value exceeds StartTreshold. It
 * ends when a value inside it falls below StopTreshold, and ParseData reports that end once, after
 * the whole piece.
 */
#include "indSerial_Flintec_LDU_78_1.h"

#include "uIndicatorNumber.h"

#include <string>

// Stamps taken before the first axle are measured from construction.
TFlintecParser::TFlintecParser(const TLinkTime& time) : TFrameParser(time), AxisStartTime(time.Now())
{
    m_axisStartMs = time.MilliSecondsSinceStart();
}

void TFlintecParser::ClearBuffer()
{
    RxBuffer.clear();
    m_overlong = false;
}

void TFlintecParser::LinkLost()
{
    // An axle cut off by a lost link is abandoned, not finished with whatever came last.
    AxisInProgress = false;
    ClearBuffer();
}

bool TFlintecParser::ParseData(QByteArrayView piece, TScaleReading& reading, IFrameEvents& events)
{
    m_endSeen = false;
    Samples.clear();
    // Every sample of a piece shares one stamp, e.g. an axle started at 1000 ms and a piece at
    // 1250 ms gives 250.
    m_stamp = m_time.MilliSecondsSinceStart() - m_axisStartMs;
    qsizetype pos = 0;
    for (;;) {
        const qsizetype cr = piece.indexOf('\r', pos);
        const QByteArrayView part = piece.sliced(pos, (cr < 0 ? piece.size() : cr) - pos);
        // Once a line outgrows LineLength, the rest of it up to the next CR is ignored, even
        // across pieces, until ClearBuffer resets the flag.
        if (!m_overlong && RxBuffer.size() + part.size() <= LineLength)
            RxBuffer.append(part);
        else
            m_overlong = true;
        if (cr < 0)
            break;
        // Lines shorter than LineLength reach the CR unused and are dropped.
        if (!m_overlong && RxBuffer.size() == LineLength)
            TakeLine(RxBuffer, reading, events);
        ClearBuffer();
        pos = cr + 1;
    }
    // The axle is closed only after the whole piece, so samples after the falling one still belong
    // to it; FrameDone comes before AxisEnd.
    if (m_endSeen) {
        AxisEndTime = m_time.Now();
        events.FrameDone();
        events.AxisEnd();
        AxisInProgress = false;
    }
    // During an axle every piece reports a frame, even one without a complete line.
    if (AxisInProgress)
        events.FrameDone();
    return true;
}

void TFlintecParser::TakeLine(QByteArrayView line, TScaleReading& reading, IFrameEvents& events)
{
    // Characters 3 to 7 are the digits, character 2 the sign.
    std::string_view digits = FrameText::Chars(line, 3, 7);
    std::string text;
    // Leading zeros are cut, e.g. "00120" becomes "120", and all zeros become "0".
    if (digits == "00000") {
        text = "0";
    } else {
        while (!digits.empty() && digits.front() == '0')
            digits.remove_prefix(1);
        text = digits;
    }
    if (line[1] == '-')
        text.insert(0, 1, '-');
    // Out of range is cleared even when the value turns out unreadable, which also leaves axle
    // state and Samples untouched.
    reading.IsOutOfRange = false;
    const auto value = ParseIndicatorNumber(text);
    if (!value)
        return;
    // Both thresholds are strict: a value equal to either one neither starts nor ends an axle.
    if (AxisInProgress) {
        if (*value < StopTreshold)
            m_endSeen = true;
    } else if (*value > StartTreshold) {
        AxisInProgress = true;
        AxisStartTime = m_time.Now();
        m_axisStartMs = m_time.MilliSecondsSinceStart();
        // The starting sample and the rest of the piece are stamped 0.
        m_stamp = 0;
        events.AxisStart();
    }
    Samples.push_back({*value, m_stamp});
}

TLinkProfile TSerial_Flintec_LDU_78_1::LinkProfile()
{
    TLinkProfile profile;
    profile.Cycle = TLinkCycle::Streaming;
    profile.Output = TLinkOutput::SampledAxles;
    profile.BaudRate = 115200;
    profile.Request = "SG\r";
    profile.TimeoutClearsOutOfRange = false;
    profile.GiveUpInvalidates = false;
    profile.ConnectSetsCommunicating = true;
    profile.SwallowCloseErrors = true;
    return profile;
}

TSerial_Flintec_LDU_78_1::TSerial_Flintec_LDU_78_1(const TLinkEnvironment& environment)
    : TSerialDriver(environment, LinkProfile())
{
}

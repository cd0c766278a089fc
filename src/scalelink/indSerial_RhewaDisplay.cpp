/*
 * Finds frames of FrameLength bytes from STX to EOT with CR LF just before the EOT, and decodes
 * their weight and stability mark. ParseData handles every complete frame in RxBuffer and then
 * trims the buffer so that at most BufferLimit bytes of an unfinished frame remain. A reading is
 * stable only when TStabilityMemory has seen the weight unchanged for StableAfterMs and the frame
 * carries a stable mark.
 */
#include "indSerial_RhewaDisplay.h"

#include "uIndicatorNumber.h"

using FrameText::Chars;

namespace {
constexpr char STX = 2;
constexpr char EOT = 4;
} // namespace

bool TRhewaDisplayParser::ParseData(QByteArrayView piece, TScaleReading& reading, IFrameEvents& events)
{
    RxBuffer.append(piece);
    bool complete = false;
    qsizetype start = 0;
    for (;;) {
        const qsizetype stx = RxBuffer.indexOf(STX, start);
        if (stx < 0) {
            start = RxBuffer.size();
            break;
        }
        const qsizetype eot = RxBuffer.indexOf(EOT, stx);
        if (eot < 0) {
            start = stx;
            break;
        }
        // Takes the last STX before the EOT, so in "STX junk STX frame EOT" the frame starts at
        // the second STX.
        const qsizetype frameStart = RxBuffer.lastIndexOf(STX, eot);
        start = eot + 1;
        // A frame of the wrong length, or without CR LF, is dropped as a whole, never
        // examined again.
        if (eot - frameStart + 1 != FrameLength)
            continue;
        const QByteArrayView frame = QByteArrayView(RxBuffer).sliced(frameStart, FrameLength);
        // Zero-based 19 and 20 are the two bytes before the EOT at 21.
        if (frame[19] != '\r' || frame[20] != '\n')
            continue;
        Decode(frame, reading);
        complete = true;
        events.FrameDone();
    }
    // Keeps from the unfinished frame's STX, or drops everything when no STX was found.
    RxBuffer.remove(0, start);
    // A frame that has not ended within its length from its STX is not one.
    while (RxBuffer.size() > BufferLimit()) {
        // Searching from 1 skips the STX at the front and drops bytes up to the next one.
        const qsizetype next = RxBuffer.indexOf(STX, 1);
        if (next < 0)
            RxBuffer.clear();
        else
            RxBuffer.remove(0, next);
    }
    return complete;
}

void TRhewaDisplayParser::Decode(QByteArrayView frame, TScaleReading& reading)
{
    const std::string_view text = TrimBlanks(Chars(frame, 2, 7));
    // An out-of-range frame leaves validity and weights as they were.
    if (text == "______" || text == "@@@@@@") {
        reading.IsOutOfRange = true;
        return;
    }
    reading.IsOutOfRange = false;
    const auto value = ParseIndicatorNumber(text);
    if (!value) {
        reading.IsValid = false;
        return;
    }
    reading.IsValid = true;
    FrameText::StoreStaticWeight(reading, *value);
    const bool unchanged = m_stability.Update(reading, m_time, StableAfterMs);
    // Zero-based 12 is byte 13 of the frame.
    const char mark = frame[12];
    reading.IsStable = unchanged && (mark == '&' || mark == '\'' || mark == '%');
}

TLinkProfile TSerialRhewa_Display::LinkProfile()
{
    TLinkProfile profile;
    profile.Cycle = TLinkCycle::Listening;
    profile.DisconnectInvalidates = true;
    return profile;
}

TSerialRhewa_Display::TSerialRhewa_Display(const TLinkEnvironment& environment)
    : TSerialDriver(environment, LinkProfile())
{
}

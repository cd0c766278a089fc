#include "indSerial_Dini_3590E_Dynamic.h"

#include "uIndicatorNumber.h"

using FrameText::Chars;

bool TDini3590EParser::ParseData(QByteArrayView piece, TScaleReading& reading, IFrameEvents& events)
{
    RxBuffer.append(piece);
    bool complete = false;
    qsizetype start = 0;
    for (;;) {
        const qsizetype cr = RxBuffer.indexOf("\r\n", start);
        if (cr < 0)
            break;
        const qsizetype end = cr + 2;
        if (end - start >= RecordLength) {
            Decode(QByteArrayView(RxBuffer).sliced(end - RecordLength, RecordLength), reading);
        } else {
            // A broken record: nothing of it can be trusted.
            reading.ResetReading();
            reading.IsValid = false;
        }
        start = end;
        complete = true;
        events.FrameDone();
    }
    RxBuffer.remove(0, start);
    if (RxBuffer.size() > BufferLimit())
        RxBuffer.remove(0, RxBuffer.size() - BufferLimit());
    return complete;
}

void TDini3590EParser::Decode(QByteArrayView record, TScaleReading& reading) const
{
    reading.Channel = ParseIndicatorInteger(TrimBlanks(Chars(record, 6, 7))).value_or(-1);
    reading.DynamicWeight = ParseIndicatorNumber(TrimBlanks(Chars(record, 12, 22))).value_or(-1);
    reading.DynamicTime = m_time.Now();
    reading.IsValid = true;
}

TLinkProfile TSerial_Dini_3590E_Dynamic::LinkProfile()
{
    TLinkProfile profile;
    profile.Cycle = TLinkCycle::Pushed;
    profile.ConnectSetsCommunicating = true;
    profile.SwallowCloseErrors = true;
    return profile;
}

TSerial_Dini_3590E_Dynamic::TSerial_Dini_3590E_Dynamic(const TLinkEnvironment& environment)
    : TSerialTransmission(environment, LinkProfile()), m_parser(Time)
{
}

/*
 * Parses the dynamic axle records of the Dini Argeo 3590E. Each CR LF-ended segment gives one
 * reading, decoded from its last 26 characters, and one frame event. The driver is pushed rather
 * than polled and outputs axle records.
 */
#include "indSerial_Dini_3590E_Dynamic.h"

#include "uIndicatorNumber.h"

using FrameText::Chars;

bool TDini3590EParser::ParseData(QByteArrayView piece, TScaleReading& reading, IFrameEvents& events)
{
    const bool complete = TakeSegments(piece, "\r\n", [&](QByteArrayView segment) {
        // A longer segment keeps only its last RecordLength characters, so anything before the
        // record on the same line is ignored.
        if (segment.size() >= RecordLength) {
            Decode(segment.last(RecordLength), reading);
        } else {
            // A broken record: nothing of it can be trusted.
            reading.ResetReading();
            reading.IsValid = false;
        }
        events.FrameDone();
        return true;
    });
    // BufferLimit is RecordLength - 1, i.e. 25, one byte short of a whole record.
    KeepTail(BufferLimit());
    return complete;
}

void TDini3590EParser::Decode(QByteArrayView record, TScaleReading& reading) const
{
    // An unparsable field gives -1 rather than failing, and the reading is still marked valid.
    reading.Channel = ParseIndicatorInteger(TrimBlanks(Chars(record, 6, 7))).value_or(-1);
    reading.DynamicWeight = ParseIndicatorNumber(TrimBlanks(Chars(record, 12, 22))).value_or(-1);
    reading.DynamicTime = m_time.Now();
    reading.IsValid = true;
}

TLinkProfile TSerial_Dini_3590E_Dynamic::LinkProfile()
{
    TLinkProfile profile;
    profile.Cycle = TLinkCycle::Pushed;
    profile.Output = TLinkOutput::AxleRecords;
    profile.ConnectSetsCommunicating = true;
    profile.SwallowCloseErrors = true;
    return profile;
}

TSerial_Dini_3590E_Dynamic::TSerial_Dini_3590E_Dynamic(const TLinkEnvironment& environment)
    : TSerialDriver(environment, LinkProfile())
{
}

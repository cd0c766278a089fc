/*
 * Parses the multi-channel frames of the Dini DFWKR, which the driver polls by sending REXT and CR
 * LF. A CR LF line is decoded only when its length is a trailer plus whole channel blocks.
 * Decoding fills the per-channel readings, growing Channels as needed, and sets the out-of-range
 * state of the scale. Lines of any other length get no decode and no frame event.
 */
#include "indSerial_Dini_DFWKR.h"

#include "uIndicatorNumber.h"

using FrameText::Chars;

bool TDiniDFWKRParser::ParseData(QByteArrayView piece, TScaleReading& reading, IFrameEvents& events)
{
    // A frame is a whole line; a line of another length is noise.
    const bool complete = TakeSegments(piece, "\r\n", [&](QByteArrayView line) {
        const qsizetype length = line.size();
        // Rejects a line that is only a trailer, ends in a partial channel block, or exceeds the
        // buffer limit.
        if (length <= TrailerLength || (length - TrailerLength) % ChannelLength != 0 ||
            length > BufferLimit())
            return false;
        Decode(line, reading);
        events.FrameDone();
        return true;
    });
    // An unterminated buffer grown past the limit is dropped whole rather than trimmed.
    if (RxBuffer.size() > BufferLimit())
        RxBuffer.clear();
    return complete;
}

void TDiniDFWKRParser::Decode(QByteArrayView frame, TScaleReading& reading)
{
    // The number of whole channel blocks; block i starts at offset ChannelLength * i.
    const qsizetype count = (frame.size() - TrailerLength) / ChannelLength;
    const QDateTime now = m_time.Now();
    bool anyOutOfRange = false;
    for (qsizetype i = 0; i < count; ++i) {
        // Channels grows but never shrinks, so channels beyond this frame's count keep their
        // earlier values.
        if (qsizetype(Channels.size()) <= i)
            Channels.emplace_back();
        TChannelReading& channel = Channels[std::size_t(i)];
        const qsizetype p = ChannelLength * i;
        channel.ChannelNumber = qint32(i + 1);
        channel.ChannelTime = now;
        const std::string_view status = Chars(frame, p + 1, p + 2);
        // An OL or UL channel gets status -1 and value 0, and the whole reading is marked invalid.
        if (status == "OL" || status == "UL") {
            channel.ChannelStatus = -1;
            channel.ChannelValue = 0;
            anyOutOfRange = true;
            reading.IsValid = false;
        }
        // Status is set only for ST (1) and US (-2); any other code with a parseable value keeps
        // the channel's previous status.
        if (const auto value = ParseIndicatorNumber(TrimBlanks(Chars(frame, p + 4, p + 11)))) {
            if (status == "ST")
                channel.ChannelStatus = 1;
            else if (status == "US")
                channel.ChannelStatus = -2;
            channel.ChannelValue = *value;
        }
    }
    // One overloaded channel is enough for the scale to be out of range.
    reading.IsOutOfRange = anyOutOfRange;
}

TLinkProfile TSerial_Dini_DFWKR::LinkProfile()
{
    TLinkProfile profile;
    profile.Cycle = TLinkCycle::Polled;
    profile.Output = TLinkOutput::Channels;
    // Unlike the 3590E, which pushes its records, this profile is polled and sends this request.
    profile.Request = "REXT\r\n";
    profile.RetryLimit = 2;
    profile.GiveUpInvalidates = false;
    profile.ConnectSetsCommunicating = true;
    profile.SwallowCloseErrors = true;
    return profile;
}

TSerial_Dini_DFWKR::TSerial_Dini_DFWKR(const TLinkEnvironment& environment)
    : TSerialDriver(environment, LinkProfile())
{
}

#pragma once
#include "SerialTransmission.h"

#include <vector>

// Answers of 12 characters per channel plus a 4-character trailer ending CR LF.
class TDiniDFWKRParser final : public TFrameParser {
public:
    static constexpr qsizetype ChannelLength = 12;
    static constexpr qsizetype TrailerLength = 4;
    static constexpr int MaxChannels = 64;
    using TFrameParser::TFrameParser;
    bool ParseData(QByteArrayView piece, TScaleReading& reading, IFrameEvents& events) override;
    qsizetype BufferLimit() const override { return ChannelLength * MaxChannels + TrailerLength; }
    void LinkLost() override { Channels.clear(); }

    std::vector<TChannelReading> Channels; // grown as frames need; emptied when the link gives up

private:
    void Decode(QByteArrayView frame, TScaleReading& reading);
};

class TSerial_Dini_DFWKR final : public TSerialDriver<TDiniDFWKRParser> {
public:
    explicit TSerial_Dini_DFWKR(const TLinkEnvironment& environment = TLinkEnvironment::System());
    static TLinkProfile LinkProfile();
    std::span<const TChannelReading> Channels() const override { return m_parser.Channels; }
};

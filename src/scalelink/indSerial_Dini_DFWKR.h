#pragma once
#include "SerialTransmission.h"

#include <vector>

// One load-cell channel of the last frame.
struct TDiniDFWKRCanal {
    qint32 ChannelNumber = 0; // position in the frame, from 1
    double ChannelValue = 0;
    qint32 ChannelStatus = 0; // 1 stable, -2 unstable, -1 over- or underload, 0 not reported
    QDateTime ChannelTime;
};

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

    std::vector<TDiniDFWKRCanal> Channels; // grown as frames need; emptied when the link gives up

private:
    void Decode(QByteArrayView frame, TScaleReading& reading);
};

class TSerial_Dini_DFWKR final : public TSerialDriver<TDiniDFWKRParser> {
public:
    explicit TSerial_Dini_DFWKR(const TLinkEnvironment& environment = TLinkEnvironment::System());
    static TLinkProfile LinkProfile();
    const std::vector<TDiniDFWKRCanal>& Channels() const { return m_parser.Channels; }
};

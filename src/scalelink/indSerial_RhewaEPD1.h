#pragma once
#include "SerialTransmission.h"

// Answers to "<GB1>": 12 characters (8 of weight, then "<GB>", "<GN>" or "<GT>"), or a
// 7-character status answer such as "___<GB>" for over- or underload.
class TRhewaEPD1Parser final : public TFrameParser {
public:
    static constexpr qsizetype FrameLength = 12;
    static constexpr qsizetype StatusLength = 7;
    static constexpr qsizetype MaxBuffer = 30;
    static constexpr qint64 StableAfterMs = 3000;
    using TFrameParser::TFrameParser;
    bool ParseData(QByteArrayView piece, TScaleReading& reading, IFrameEvents& events) override;
    qsizetype BufferLimit() const override { return MaxBuffer; }
    void ForgetStability() override { m_stability.Forget(); }

private:
    void Decode(QByteArrayView frame, TScaleReading& reading);
    TStabilityMemory m_stability;
};

class TSerialRhewa_EPD1 final : public TSerialDriver<TRhewaEPD1Parser> {
public:
    explicit TSerialRhewa_EPD1(const TLinkEnvironment& environment = TLinkEnvironment::System());
    static TLinkProfile LinkProfile();
};

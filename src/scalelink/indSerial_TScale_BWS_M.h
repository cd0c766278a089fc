#pragma once
#include "SerialTransmission.h"

// Answers to "R": at least 17 characters ending LF, status in characters 1 and 2, sign in 6,
// weight in 7 to 13 (one position earlier than the continuous format).
class TTScaleBWSMParser final : public TFrameParser {
public:
    static constexpr qsizetype MinFrameLength = 17;
    static constexpr qsizetype MaxBuffer = 256;
    static constexpr qint64 StableAfterMs = 1500;
    using TFrameParser::TFrameParser;
    bool ParseData(QByteArrayView piece, TScaleReading& reading, IFrameEvents& events) override;
    qsizetype BufferLimit() const override { return MaxBuffer; }
    void ForgetStability() override { m_stability.Forget(); }

private:
    void Decode(QByteArrayView frame, TScaleReading& reading);
    TStabilityMemory m_stability;
};

class TSerial_TScale_BWS_M final : public TSerialDriver<TTScaleBWSMParser> {
public:
    explicit TSerial_TScale_BWS_M(const TLinkEnvironment& environment = TLinkEnvironment::System());
    static TLinkProfile LinkProfile();
};

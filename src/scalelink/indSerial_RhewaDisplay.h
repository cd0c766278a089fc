#pragma once
#include "SerialTransmission.h"

// Frames of 22 bytes from STX to EOT, with CR LF before the EOT; the weight in bytes 2 to 7
// and the stability mark in byte 13.
class TRhewaDisplayParser final : public TFrameParser {
public:
    static constexpr qsizetype FrameLength = 22;
    static constexpr qint64 StableAfterMs = 2000;
    using TFrameParser::TFrameParser;
    bool ParseData(QByteArrayView piece, TScaleReading& reading, IFrameEvents& events) override;
    qsizetype BufferLimit() const override { return FrameLength - 1; }
    void ForgetStability() override { m_stability.Forget(); }

private:
    void Decode(QByteArrayView frame, TScaleReading& reading);
    TStabilityMemory m_stability;
};

class TSerialRhewa_Display final : public TSerialDriver<TRhewaDisplayParser> {
public:
    explicit TSerialRhewa_Display(const TLinkEnvironment& environment = TLinkEnvironment::System());
    static TLinkProfile LinkProfile();
};

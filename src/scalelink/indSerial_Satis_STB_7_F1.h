#pragma once
#include "SerialTransmission.h"

// 18-character frames ending LF: status in characters 1 and 2, sign in 7, weight in 8 to 14.
// The continuous T-Scale format uses the same positions; only Satis reports "OL".
class TStatusWeightLineParser final : public TLineFrameParser {
public:
    static constexpr qsizetype FrameLength = 18;
    static constexpr qint64 StableAfterMs = 1500;
    TStatusWeightLineParser(const TLinkTime& time, bool reportsOverload)
        : TLineFrameParser(time, FrameLength), m_reportsOverload(reportsOverload)
    {
    }

protected:
    void Decode(QByteArrayView frame, TScaleReading& reading) override;

private:
    bool m_reportsOverload;
};

class TSerial_Satis_STB_7_F1 final : public TSerialDriver<TStatusWeightLineParser> {
public:
    static constexpr bool ReportsOverload = true;
    explicit TSerial_Satis_STB_7_F1(const TLinkEnvironment& environment = TLinkEnvironment::System());
    static TLinkProfile LinkProfile();
    static std::unique_ptr<TFrameParser> CreateParser(const TLinkTime& time)
    {
        return std::make_unique<TStatusWeightLineParser>(time, ReportsOverload);
    }
};

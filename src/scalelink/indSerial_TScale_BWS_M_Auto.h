#pragma once
#include "indSerial_Satis_STB_7_F1.h"

// Continuous output of the T-Scale indicator: the 18-character frames of Satis format 1.
class TSerial_TScale_BWS_M_Auto final : public TSerialDriver<TStatusWeightLineParser> {
public:
    static constexpr bool ReportsOverload = false;
    explicit TSerial_TScale_BWS_M_Auto(const TLinkEnvironment& environment = TLinkEnvironment::System());
    static TLinkProfile LinkProfile();
    static std::unique_ptr<TFrameParser> CreateParser(const TLinkTime& time)
    {
        return std::make_unique<TStatusWeightLineParser>(time, ReportsOverload);
    }
};

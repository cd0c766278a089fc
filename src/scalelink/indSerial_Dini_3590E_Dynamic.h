#pragma once
#include "SerialTransmission.h"

// Records of the dynamic axle program: 26 characters ending CR LF, one per axle. Every record
// of a piece is decoded; a record is the 26 characters before each CR LF.
class TDini3590EParser final : public TFrameParser {
public:
    static constexpr qsizetype RecordLength = 26;
    using TFrameParser::TFrameParser;
    bool ParseData(QByteArrayView piece, TScaleReading& reading, IFrameEvents& events) override;
    qsizetype BufferLimit() const override { return RecordLength - 1; }

private:
    void Decode(QByteArrayView record, TScaleReading& reading) const;
};

class TSerial_Dini_3590E_Dynamic final : public TSerialDriver<TDini3590EParser> {
public:
    explicit TSerial_Dini_3590E_Dynamic(const TLinkEnvironment& environment = TLinkEnvironment::System());
    static TLinkProfile LinkProfile();
};

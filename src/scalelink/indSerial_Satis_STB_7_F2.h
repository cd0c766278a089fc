#pragma once
#include "SerialTransmission.h"

// 12-character frames ending LF with the weight in characters 1 to 8. The indicator has no
// overload mark: more than three unreadable frames in a row count as out of range.
class TSatisF2Parser final : public TLineFrameParser {
public:
    static constexpr qsizetype FrameLength = 12;
    static constexpr qint64 StableAfterMs = 2000;
    explicit TSatisF2Parser(const TLinkTime& time) : TLineFrameParser(time, FrameLength) {}
    qint64 FailCount = 0;

protected:
    void Decode(QByteArrayView frame, TScaleReading& reading) override;
};

class TSerial_Satis_STB_7_F2 final : public TSerialDriver<TSatisF2Parser> {
public:
    explicit TSerial_Satis_STB_7_F2(const TLinkEnvironment& environment = TLinkEnvironment::System());
    static TLinkProfile LinkProfile();
    qint64 FailCount() const { return m_parser.FailCount; }
};

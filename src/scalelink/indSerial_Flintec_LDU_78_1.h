#pragma once
#include "SerialTransmission.h"

#include <vector>

// A continuous stream of 9-character samples ending CR. Axles are found with two thresholds:
// one starts above StartTreshold, and ends with the piece in which a sample falls below
// StopTreshold.
class TFlintecParser final : public TFrameParser {
public:
    static constexpr qsizetype LineLength = 8; // without the CR
    explicit TFlintecParser(const TLinkTime& time);
    bool ParseData(QByteArrayView piece, TScaleReading& reading, IFrameEvents& events) override;
    qsizetype BufferLimit() const override { return LineLength; }
    void ClearBuffer() override;
    void LinkLost() override;
    void Connecting() override { AxisInProgress = false; }

    std::vector<TWeightSample> Samples; // decoded from the last piece
    bool AxisInProgress = false;
    QDateTime AxisStartTime;
    QDateTime AxisEndTime;
    qint32 StartTreshold = 0;
    qint32 StopTreshold = 0;

private:
    void TakeLine(QByteArrayView line, TScaleReading& reading, IFrameEvents& events);
    qint64 m_axisStartMs = 0;
    qint64 m_stamp = 0;
    bool m_endSeen = false;
    bool m_overlong = false; // the line under way is already too long to be a sample
};

class TSerial_Flintec_LDU_78_1 final : public TSerialDriver<TFlintecParser> {
public:
    explicit TSerial_Flintec_LDU_78_1(const TLinkEnvironment& environment = TLinkEnvironment::System());
    static TLinkProfile LinkProfile();

    qint32& StartTreshold() { return m_parser.StartTreshold; }
    qint32& StopTreshold() { return m_parser.StopTreshold; }
    QDateTime AxisEndTime() const { return m_parser.AxisEndTime; }

    std::span<const TWeightSample> Samples() const override { return m_parser.Samples; }
    bool AxisInProgress() const override { return m_parser.AxisInProgress; }
    QDateTime AxisStartTime() const override { return m_parser.AxisStartTime; }
    void SetAxisThresholds(qint32 start, qint32 stop) override
    {
        m_parser.StartTreshold = start;
        m_parser.StopTreshold = stop;
    }
};

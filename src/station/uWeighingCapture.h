#pragma once
// The scale's link as a weighing sees it: opened and closed with the station, watched for a
// reading that is no longer current, and what the indicator model delivers turned into axles.
#include "cItemCustomScale.h"
#include "records/cItemWeightAxis.h"
#include "scalelink/SerialTransmission.h"
#include "uStationView.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>

// What the capture asks of the weighing cycle and tells it.
class ICaptureCycle {
public:
    virtual ~ICaptureCycle() = default;
    // A new axle row of the current weighing with the given number.
    virtual std::unique_ptr<TItemWeightAxis> NewAxis(int number) const = 0;
    virtual int AxleCount() const = 0;
    // A measured axle for the weighing; the cycle decides whether it takes it.
    virtual void AxleMeasured(std::unique_ptr<TItemWeightAxis> axis) = 0;
    // A sampled axle begins on the scale. False when no cycle may take an axle now: then nothing
    // of it is measured.
    virtual bool SampledAxleBegins() = 0;
    // A sampled axle took longer than the scale allows: the cycle is given up.
    virtual void SampledAxleTooLong() = 0;
    // The channels of a channel indicator, which the axle list mirrors.
    virtual void ChannelsRead(std::span<const TChannelReading> channels) = 0;
    // The weight to show; none when there is no current weight.
    virtual void ShowMass(std::optional<double> weight) = 0;
    // The link's reading or state changed; with status, the information line is to follow.
    virtual void ReadingChanged(bool status) = 0;
};

class TWeighingCapture {
public:
    using TLinkFactory = std::function<std::unique_ptr<TSerialTransmission>(int idMeasurer)>;
    // A reading is no longer current once its link's next answer is overdue: the request that
    // follows an answer, plus the time the link waits for the answer to it.
    static constexpr int ReadingOverdueMs =
        TSerialTransmission::PollInterval + TSerialTransmission::TimeoutInterval;

    TWeighingCapture(const TCustomScale& scale, ICaptureCycle& cycle, const ILinkClock& clock,
                     ILinkTimerFactory& timers, TLinkFactory createLink);
    ~TWeighingCapture();
    TWeighingCapture(const TWeighingCapture&) = delete;
    TWeighingCapture& operator=(const TWeighingCapture&) = delete;

    // Opens the scale's link (a serial scale of a model with a driver; others have none). False
    // when its port did not open: the link keeps trying.
    bool Connect();
    void Disconnect();

    TSerialTransmission* Link() const { return m_link.get(); }
    TLinkState State() const;
    // A sampled axle being measured now.
    const TItemWeightAxis* CurrentAxis() const { return m_currentAxis.get(); }
    // The operator asks for an axle of a static indicator: taken at the first stable reading.
    void RequestManualAxle() { m_manualAxleRequested = true; }
    // Whether the link is a static indicator's (weights taken on request).
    bool IsStatic() const;
    // A static indicator's current weight, when it is stable and current, taken as the next axle
    // at once; false (nothing taken) otherwise.
    bool TakeStableAxle();
    bool ManualAxleRequested() const { return m_manualAxleRequested; }
    // Forgets an axle under way and a pending request.
    void Reset();

private:
    void Notified();
    void ReadingOverdue();
    double Round(double value) const;
    void OnStaticData();
    void OnAxleRecord();
    void OnSampleData();
    void OnSampledAxleStart();
    void OnSampledAxleEnd();
    void OnChannelData();

    const TCustomScale& m_scale;
    ICaptureCycle& m_cycle;
    const ILinkClock& m_clock;
    TLinkFactory m_createLink;
    std::unique_ptr<ILinkTimer> m_readingTimer; // the shown reading becomes overdue
    std::unique_ptr<TSerialTransmission> m_link;
    bool m_readingOverdue = false;
    bool m_channelsStable = false; // every channel of a channel indicator reports a stable weight
    bool m_manualAxleRequested = false;
    std::unique_ptr<TItemWeightAxis> m_currentAxis;
    qint64 m_axleStartMs = -1; // monotonic; -1 none
};

#pragma once
#include "uLinkTime.h"

#include <QDateTime>

#include <functional>
#include <span>

// What a model's link delivers, and so how its readings become axles.
enum class TLinkOutput {
    StaticWeight, // one weight (WeightGross); an axle is taken when the operator asks
    AxleRecords,  // one record per axle: Channel, DynamicWeight, DynamicTime
    SampledAxles, // a curve per axle: Samples between the axle's start and end events
    Channels,     // the load-cell channels, each with its weight and state
};

// One sample of a sampled axle's curve.
struct TWeightSample {
    double Value = 0;
    qint64 Ms = 0; // since the start of the current axle (or of the last one, between axles)
};

// One load-cell channel of the last frame.
struct TChannelReading {
    qint32 ChannelNumber = 0; // position in the frame, from 1
    double ChannelValue = 0;
    qint32 ChannelStatus = 0; // 1 stable, -2 unstable, -1 over- or underload, 0 not reported
    QDateTime ChannelTime;
};

// What a link last read from its indicator. Drivers write it, the owner reads it in OnData.
struct TScaleReading {
    double WeightNet = 0;
    double WeightGross = 0; // static indicators deliver their weight here
    double WeightTare = 0;
    bool IsOutOfRange = false;
    bool IsCommunicating = false;
    bool IsStable = false;
    bool IsValid = false; // the last complete frame yielded a number
    qint32 Channel = -1;  // axle or channel of the last dynamic record; -1 none
    double DynamicWeight = 0;
    QDateTime DynamicTime;

    // Weights to 0 and no channel; the flags stay.
    void ResetReading()
    {
        WeightNet = 0;
        WeightGross = 0;
        WeightTare = 0;
        Channel = -1;
    }
};

// The reading of one link, its owner's notification and the link's millisecond clock.
class TTransmission : public TScaleReading {
public:
    explicit TTransmission(const ILinkClock& clock = TSystemLinkClock::Instance()) : Time(clock) {}
    virtual ~TTransmission() = default;
    TTransmission(const TTransmission&) = delete;
    TTransmission& operator=(const TTransmission&) = delete;

    const TLinkTime Time;
    std::function<void()> OnData; // called after every processed frame and when the link gives up
    // Sampled axles: a curve begins (its samples follow with OnData) and ends.
    std::function<void()> OnAxisStart;
    std::function<void()> OnAxisEnd;

    // What the model delivers besides the weights above; empty or false for other outputs.
    virtual TLinkOutput Output() const = 0;
    virtual std::span<const TWeightSample> Samples() const { return {}; } // of the last piece
    virtual bool AxisInProgress() const { return false; }
    virtual QDateTime AxisStartTime() const { return {}; }
    virtual std::span<const TChannelReading> Channels() const { return {}; }
    // Where a sampled axle starts (above start) and ends (below stop).
    virtual void SetAxisThresholds(qint32 start, qint32 stop)
    {
        Q_UNUSED(start);
        Q_UNUSED(stop);
    }

    QDateTime StartTime() const { return Time.StartTime; }
    qint64 MilliSecondsSinceStart() const { return Time.MilliSecondsSinceStart(); }

protected:
    void NotifyData() const
    {
        if (OnData)
            OnData();
    }
};

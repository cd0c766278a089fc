#pragma once
#include "uLinkTime.h"

#include <QDateTime>

#include <functional>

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

    QDateTime StartTime() const { return Time.StartTime; }
    qint64 MilliSecondsSinceStart() const { return Time.MilliSecondsSinceStart(); }

protected:
    void NotifyData() const
    {
        if (OnData)
            OnData();
    }
};

#pragma once
#include <QDateTime>
#include <QElapsedTimer>

// Where a link takes its time from. Tests pass a clock they advance themselves.
class ILinkClock {
public:
    virtual ~ILinkClock() = default;
    virtual qint64 MonotonicMs() const = 0; // never goes back
    // Wall time for the stamps the owner shows or stores, in UTC: taking it for every record must
    // stay cheap, and the owner converts to local time where it shows one.
    virtual QDateTime Now() const = 0;
};

class TSystemLinkClock final : public ILinkClock {
public:
    TSystemLinkClock() { m_elapsed.start(); }
    qint64 MonotonicMs() const override { return m_elapsed.elapsed(); }
    QDateTime Now() const override { return QDateTime::currentDateTimeUtc(); }
    static const TSystemLinkClock& Instance();

private:
    QElapsedTimer m_elapsed;
};

// A link's own time base: milliseconds since the link was made.
class TLinkTime {
public:
    explicit TLinkTime(const ILinkClock& clock)
        : StartTime(clock.Now()), m_clock(clock), m_startMs(clock.MonotonicMs())
    {
    }
    const QDateTime StartTime;
    qint64 MilliSecondsSinceStart() const { return m_clock.MonotonicMs() - m_startMs; }
    QDateTime Now() const { return m_clock.Now(); }
    const ILinkClock& Clock() const { return m_clock; }

private:
    const ILinkClock& m_clock;
    qint64 m_startMs;
};

#pragma once
#include "scalelink/uLinkTime.h"
#include "scalelink/uLinkTimer.h"

#include <vector>

// A clock and timers that move only when the test says so: Advance fires every timer that falls
// due on the way, in order, with the clock set to its due time.
class TVirtualTime final : public ILinkClock, public ILinkTimerFactory {
public:
    TVirtualTime();
    ~TVirtualTime() override;
    qint64 MonotonicMs() const override { return m_now; }
    QDateTime Now() const override { return m_wallBase.addMSecs(m_now); }
    std::unique_ptr<ILinkTimer> CreateTimer() override;

    void Advance(qint64 ms);
    // Advances until the given moment (no-op when it has passed).
    void AdvanceTo(qint64 ms);

private:
    class TTimer;
    friend class TTimer;
    QDateTime m_wallBase;
    qint64 m_now = 0;
    qint64 m_sequence = 0;
    std::vector<TTimer*> m_timers;
};

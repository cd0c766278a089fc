/*
 * Runs fake timers from a clock that moves only through AdvanceTo. Each timer adds itself to its
 * owner's list when built and removes itself when destroyed. Start stamps a due time and a
 * sequence number. AdvanceTo keeps picking the earliest active timer due by the target, moves the
 * clock to its due time, deactivates it and calls its callback.
 */
#include "VirtualTime.h"

#include <algorithm>

class TVirtualTime::TTimer final : public ILinkTimer {
public:
    explicit TTimer(TVirtualTime& owner) : m_owner(owner) { m_owner.m_timers.push_back(this); }
    ~TTimer() override { std::erase(m_owner.m_timers, this); }
    void SetInterval(int ms) override { m_interval = ms; }
    void Start() override
    {
        m_active = true;
        m_due = m_owner.m_now + m_interval;
        // The sequence breaks ties, so timers due at the same moment fire in the order they were
        // started.
        m_order = ++m_owner.m_sequence;
    }
    void Stop() override { m_active = false; }
    bool IsActive() const override { return m_active; }

    TVirtualTime& m_owner;
    int m_interval = 0;
    bool m_active = false;
    qint64 m_due = 0;
    qint64 m_order = 0;
};

TVirtualTime::TVirtualTime() : m_wallBase(QDate(2026, 1, 5), QTime(8, 0), Qt::UTC) {}

TVirtualTime::~TVirtualTime() = default;

std::unique_ptr<ILinkTimer> TVirtualTime::CreateTimer()
{
    return std::make_unique<TTimer>(*this);
}

void TVirtualTime::Advance(qint64 ms)
{
    AdvanceTo(m_now + ms);
}

void TVirtualTime::AdvanceTo(qint64 target)
{
    // Rescans after every callback, because OnTimeout may start, stop, create or destroy timers.
    for (;;) {
        TTimer* next = nullptr;
        for (TTimer* timer : m_timers) {
            if (!timer->m_active || timer->m_due > target)
                continue;
            if (!next || timer->m_due < next->m_due ||
                (timer->m_due == next->m_due && timer->m_order < next->m_order))
                next = timer;
        }
        if (!next)
            break;
        m_now = std::max(m_now, next->m_due);
        // Cleared before the callback, so the timer fires once unless the callback starts it
        // again.
        next->m_active = false;
        if (next->OnTimeout)
            next->OnTimeout();
    }
    m_now = std::max(m_now, target);
}

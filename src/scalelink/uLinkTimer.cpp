/*
 * Backs link timers with single-shot, precise Qt timers on the creating thread's event loop. The
 * factory gives each caller a new timer that the caller then owns.
 */
#include "uLinkTimer.h"

#include <QTimer>

namespace {
class TQtLinkTimer final : public ILinkTimer {
public:
    TQtLinkTimer()
    {
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        // OnTimeout is read at each timeout, so a handler set after creation still runs, and an
        // empty one makes the timeout do nothing.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (OnTimeout)
                OnTimeout();
        });
    }
    void SetInterval(int ms) override { m_timer.setInterval(ms); }
    void Start() override { m_timer.start(); }
    void Stop() override { m_timer.stop(); }
    bool IsActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};
} // namespace

std::unique_ptr<ILinkTimer> TQtLinkTimerFactory::CreateTimer()
{
    return std::make_unique<TQtLinkTimer>();
}

TQtLinkTimerFactory& TQtLinkTimerFactory::Instance()
{
    static TQtLinkTimerFactory factory;
    return factory;
}

#include "uSqlRun.h"

#include <QDeadlineTimer>
#include <QThread>

namespace {

// A thread that runs one function; unlike QThread::create it needs no future machinery.
class TWorkThread : public QThread {
public:
    explicit TWorkThread(std::function<void()> work) : m_work(std::move(work)) {}

protected:
    void run() override { m_work(); }

private:
    std::function<void()> m_work;
};

// A cancel asked for before the worker reached the server finds nothing to stop; it is asked again.
constexpr int CancelRepeatMs = 100;
} // namespace

TSqlRun::TSqlRun(QObject* parent) : QObject(parent) {}

TSqlRun::~TSqlRun()
{
    // The owner cancels first; a thread object must not die while its thread runs.
    Join();
}

void TSqlRun::Start(std::function<void()> work)
{
    if (m_thread)
        return;
    m_thread = std::make_unique<TWorkThread>(std::move(work));
    // Queued to this object's thread. A run already joined by CancelAndWait may still have its
    // notice queued: the generation tells it from the run now going.
    const quint64 generation = ++m_generation;
    connect(m_thread.get(), &QThread::finished, this, [this, generation] {
        if (generation != m_generation || !m_thread)
            return;
        Join();
        Q_EMIT Finished();
    });
    m_thread->start();
}

void TSqlRun::CancelAndWait(const std::function<void()>& cancel)
{
    if (!m_thread)
        return;
    cancel();
    while (!m_thread->wait(QDeadlineTimer(CancelRepeatMs)))
        cancel();
    Join();
}

void TSqlRun::Join()
{
    if (!m_thread)
        return;
    m_thread->wait();
    m_thread.reset();
}

#pragma once
#include <QObject>

#include <functional>
#include <memory>

class QThread;

// Runs one piece of database work on a thread of its own, so that the window's thread (the host's
// only one) stays free. Finished arrives on the thread that owns this object. The work never calls
// back into the window, so waiting for it after asking the server to cancel cannot deadlock.
class TSqlRun : public QObject {
    Q_OBJECT
public:
    explicit TSqlRun(QObject* parent = nullptr);
    ~TSqlRun() override;

    bool IsRunning() const { return bool(m_thread); }
    // Starts `work`; does nothing while a work still runs.
    void Start(std::function<void()> work);
    // Calls `cancel` until the work has ended, then waits for its thread; Finished is not emitted.
    void CancelAndWait(const std::function<void()>& cancel);

Q_SIGNALS:
    void Finished();

private:
    void Join();

    std::unique_ptr<QThread> m_thread;
    quint64 m_generation = 0;
};

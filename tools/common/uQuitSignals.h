#pragma once
#include <QObject>
#include <QSocketNotifier>

#include <memory>

// Turns SIGINT, SIGTERM and SIGHUP (its terminal closed) into a Qt signal on the main thread, so
// a tool ends through its event loop and cleans up after itself. The only POSIX part of the tools
// that use it.
class TQuitSignals : public QObject {
    Q_OBJECT
public:
    TQuitSignals();
    ~TQuitSignals() override;

Q_SIGNALS:
    void Quit();

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};

#pragma once
#include <QObject>
#include <QSocketNotifier>

#include <memory>

// Turns SIGINT and SIGTERM into a Qt signal on the main thread (the only POSIX part of the tool).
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

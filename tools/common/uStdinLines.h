#pragma once
#include <QObject>
#include <QSocketNotifier>

// Lines typed on standard input, as a Qt signal on the main thread, so a tool takes commands
// without a thread of its own. The end of input only stops the reading: the tool runs on.
class TStdinLines : public QObject {
    Q_OBJECT
public:
    TStdinLines();

Q_SIGNALS:
    void Line(const QString& line);

private:
    void Read();
    QSocketNotifier m_notifier;
    QByteArray m_pending; // an unfinished line, bounded
};

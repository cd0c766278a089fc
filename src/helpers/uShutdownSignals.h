#pragma once
#include <QObject>

class QSocketNotifier;

// The system's requests to end the program (SIGTERM, SIGINT, SIGHUP), delivered on the main
// thread as the Requested signal: the handler itself only writes the signal's number into a
// pipe, so everything the program does on it runs in the event loop like any other event.
// One instance at a time; its destructor gives the signals their default handling back.
class TShutdownSignals : public QObject {
    Q_OBJECT
public:
    explicit TShutdownSignals(QObject* parent = nullptr);
    ~TShutdownSignals() override;
    TShutdownSignals(const TShutdownSignals&) = delete;
    TShutdownSignals& operator=(const TShutdownSignals&) = delete;

    // (Re)installs the handlers. A library that installs handlers of its own (the database
    // client does, for SIGINT and SIGTERM) replaces ours: install again after it has loaded.
    void Install();
    // Whether the handlers in force for all three signals are ours.
    bool IsInstalled() const;
    static QString Name(int signal);

Q_SIGNALS:
    void Requested(int signal);

private:
    void Read();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
};

#pragma once
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// Path of one of the project's programs in the build's bin folder.
QString BuiltProgram(const QString& name);

// indicator-sim as a child process on a temporary device path, for end-to-end tests. Commands go
// to its standard input ("static 12340", "vehicle 5000 7000", "hangup 300", ...).
class TIndicatorSimProcess {
public:
    // startCommands run before the device appears; extraArguments go to the command line.
    explicit TIndicatorSimProcess(int model, const QStringList& startCommands = {},
                                  const QStringList& extraArguments = {});
    ~TIndicatorSimProcess();
    TIndicatorSimProcess(const TIndicatorSimProcess&) = delete;
    TIndicatorSimProcess& operator=(const TIndicatorSimProcess&) = delete;

    // Publishes the device at path instead of a temporary one (before Start), e.g. where a
    // station's settings expect its port.
    void SetLinkPath(const QString& path) { m_link = path; }
    // Starts the simulator and waits until its device symlink exists.
    bool Start(QString& error, int timeoutMs = 5000);
    QString LinkPath() const { return m_link; }
    // The simulator's process id (0 when it is not running), e.g. to read its CPU time.
    qint64 ProcessId() const { return m_process.processId(); }
    // Where the symlink points now; empty while there is no device.
    QString DevicePath() const;
    void Send(const QString& command);
    // Waits until the simulator has published its device `times` times in all (1 after Start,
    // one more after every hang-up).
    bool WaitForPublished(int times, int timeoutMs = 5000);
    // Waits until the simulator printed a line starting with `start` (e.g. "hangup").
    bool WaitForLine(const QByteArray& start, int timeoutMs = 5000);
    // Ends its standard input, as a closed pipe does.
    void CloseInput() { m_process.closeWriteChannel(); }
    // Sends a signal (SIGTERM, SIGINT, ...) to the simulator.
    void Signal(int number);
    // Waits until the simulator has ended; true when it ended by itself with exit code 0 (not
    // killed by a signal it did not handle).
    bool WaitForCleanEnd(int timeoutMs = 5000);

private:
    int m_model;
    QStringList m_startCommands;
    QStringList m_extraArguments;
    QTemporaryDir m_dir;
    QString m_link;
    QProcess m_process;
    int m_published = 0;
    QByteArray m_output; // standard output not yet looked at by WaitForLine
};

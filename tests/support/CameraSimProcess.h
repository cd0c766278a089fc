#pragma once
#include <QByteArray>
#include <QProcess>
#include <QStringList>

// camera-sim as a child process on a free loopback port, for end-to-end tests of the camera
// sources. Commands go to its standard input ("fault silent", "fault none", ...).
class TCameraSimProcess {
public:
    // Arguments go to its command line ("--size", "320x240", "--user", "u", ...).
    explicit TCameraSimProcess(const QStringList& arguments = {});
    ~TCameraSimProcess();
    TCameraSimProcess(const TCameraSimProcess&) = delete;
    TCameraSimProcess& operator=(const TCameraSimProcess&) = delete;

    // Starts the simulator and reads the port it listens on.
    bool Start(QString& error, int timeoutMs = 5000);
    quint16 Port() const { return m_port; }
    // "http://127.0.0.1:<port><path>"
    QString Url(const QString& path) const;
    void Send(const QString& command);
    // Sends "fault NAME" and waits until the simulator confirms it.
    bool SetFault(const QString& name, int timeoutMs = 5000);
    // Waits until the simulator printed a line starting with `start`.
    bool WaitForLine(const QByteArray& start, int timeoutMs = 5000);
    // Sends a signal (SIGTERM, SIGINT) to the simulator.
    void Signal(int number);
    // Waits until it has ended; true when it ended by itself with exit code 0.
    bool WaitForCleanEnd(int timeoutMs = 5000);

private:
    QStringList m_arguments;
    QProcess m_process;
    quint16 m_port = 0;
    QByteArray m_output; // standard output not yet looked at
};

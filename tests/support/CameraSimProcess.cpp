/*
 * Runs the camera simulator as a child process on port 0, reads the port it prints as its first
 * line of standard output, then sends it commands on standard input and reads its replies.
 * m_output holds standard output not yet consumed. Start removes the port line from it, and
 * WaitForLine consumes lines up to and including the one it matches, so each wait sees only newer
 * output. Url and SetFault only make sense after Start has succeeded, since m_port stays 0 until
 * then. The destructor asks the simulator to quit and kills it if it has not ended after two
 * seconds.
 */
#include "CameraSimProcess.h"

#include "IndicatorSimProcess.h"

#include <QDeadlineTimer>

#include <csignal>

TCameraSimProcess::TCameraSimProcess(const QStringList& arguments) : m_arguments(arguments) {}

TCameraSimProcess::~TCameraSimProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asking first lets the simulator end by itself; it is killed only if it is still running
    // after 2 s.
    Send(QStringLiteral("quit"));
    if (!m_process.waitForFinished(2000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

bool TCameraSimProcess::Start(QString& error, int timeoutMs)
{
    const QString program = BuiltProgram(QStringLiteral("camera-sim"));
    // Standard error goes to the test's own stderr, so standard output carries only the port line
    // and the command replies parsed here.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Port 0 lets the simulator choose a free port; the test's own arguments follow "--port 0".
    m_process.start(program, QStringList{QStringLiteral("--port"), QStringLiteral("0")} + m_arguments);
    if (!m_process.waitForStarted(timeoutMs)) {
        error = QStringLiteral("cannot start %1: %2").arg(program, m_process.errorString());
        return false;
    }
    // The first line is the port.
    const QDeadlineTimer deadline(timeoutMs);
    // Polls in 20 ms steps, so an expired deadline or an ended process stops the loop instead of
    // blocking it.
    while (!m_output.contains('\n')) {
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning) {
            error = QStringLiteral("camera-sim did not print its port");
            return false;
        }
        m_process.waitForReadyRead(20);
        m_output += m_process.readAllStandardOutput();
    }
    const qsizetype nl = m_output.indexOf('\n');
    bool ok = false;
    // For example, "40123\r\n": left gives "40123\r" and trimmed gives "40123", so m_port is
    // 40123; a non-number or 0 fails below.
    m_port = quint16(m_output.left(nl).trimmed().toUInt(&ok));
    // Drops the port line and its newline; any output after it stays for WaitForLine.
    m_output.remove(0, nl + 1);
    if (!ok || m_port == 0) {
        error = QStringLiteral("camera-sim printed no port number");
        return false;
    }
    return true;
}

QString TCameraSimProcess::Url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path);
}

void TCameraSimProcess::Send(const QString& command)
{
    m_process.write(command.toUtf8() + '\n');
    // Waits up to 1 s so the command is in the pipe before a caller starts waiting for its reply.
    m_process.waitForBytesWritten(1000);
}

bool TCameraSimProcess::SetFault(const QString& name, int timeoutMs)
{
    Send(QStringLiteral("fault ") + name);
    // Succeeds only once the simulator prints a line starting with "fault NAME"; that line is
    // consumed.
    return WaitForLine("fault " + name.toUtf8(), timeoutMs);
}

bool TCameraSimProcess::WaitForLine(const QByteArray& start, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        m_output += m_process.readAllStandardOutput();
        // Every complete line is removed whether or not it matches, so earlier lines are
        // discarded; a partial line without a newline stays buffered.
        for (qsizetype nl = m_output.indexOf('\n'); nl >= 0; nl = m_output.indexOf('\n')) {
            const QByteArray line = m_output.left(nl);
            m_output.remove(0, nl + 1);
            if (line.startsWith(start))
                return true;
        }
        // This check comes after parsing, so output already received is still examined after the
        // process has ended.
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return false;
        m_process.waitForReadyRead(20);
    }
}

void TCameraSimProcess::Signal(int number)
{
    // processId is 0 when no process runs, and kill(0, ...) would signal the whole process group.
    if (m_process.processId() > 0)
        ::kill(pid_t(m_process.processId()), number);
}

bool TCameraSimProcess::WaitForCleanEnd(int timeoutMs)
{
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(timeoutMs))
        return false;
    // A crash or a signal the simulator did not handle gives CrashExit; a normal exit with a
    // non-zero code also returns false.
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

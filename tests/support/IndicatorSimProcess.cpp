/*
 * Runs indicator-sim as a child process that publishes a device under the symlink m_link, and
 * drives it through standard input. Start passes the model, the link path, each start command as
 * "--exec" and the extra arguments, then waits for the first "ready " announcement and for the
 * symlink to resolve. Both wait methods count every "ready " they read into m_published, so
 * republishes after a hang-up are counted whichever method read them. m_output keeps the text for
 * WaitForLine. The destructor sends "quit" and kills the process if it has not ended after two
 * seconds.
 */
#include "IndicatorSimProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QUuid>

#include <csignal>

QString BuiltProgram(const QString& name)
{
    // CTest sets ORTAVEL_BIN_DIR; a test started by hand finds the build's own bin folder.
    const QString binDir = qEnvironmentVariable("ORTAVEL_BIN_DIR", QStringLiteral(ORTAVEL_DEFAULT_BIN_DIR));
    return QDir(binDir).filePath(name);
}

namespace {
QString SimulatorProgram()
{
    return BuiltProgram(QStringLiteral("indicator-sim"));
}

} // namespace

TIndicatorSimProcess::TIndicatorSimProcess(int model, const QStringList& startCommands,
                                           const QStringList& extraArguments)
    : m_model(model), m_startCommands(startCommands), m_extraArguments(extraArguments)
{
    // A name of its own: serial ports are locked by the device's file name.
    m_link = m_dir.filePath(QStringLiteral("scale-") + QUuid::createUuid().toString(QUuid::Id128).left(12));
}

TIndicatorSimProcess::~TIndicatorSimProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asking first lets the simulator end by itself and give a clean exit; it is killed only after
    // 2 s.
    Send(QStringLiteral("quit"));
    if (!m_process.waitForFinished(2000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

bool TIndicatorSimProcess::Start(QString& error, int timeoutMs)
{
    QStringList arguments{QStringLiteral("--model"), QString::number(m_model), QStringLiteral("--link"),
                          m_link};
    // Each start command becomes its own "--exec" pair, kept in the given order.
    for (const QString& command : m_startCommands)
        arguments << QStringLiteral("--exec") << command;
    arguments << m_extraArguments;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(SimulatorProgram(), arguments);
    if (!m_process.waitForStarted(timeoutMs)) {
        error = QStringLiteral("cannot start %1: %2").arg(SimulatorProgram(), m_process.errorString());
        return false;
    }
    // The count runs from construction, so this returns at once if an announcement was already
    // read; the symlink check then requires that its target exists.
    if (!WaitForPublished(1, timeoutMs) || DevicePath().isEmpty()) {
        error = QStringLiteral("indicator-sim did not publish %1").arg(m_link);
        return false;
    }
    return true;
}

QString TIndicatorSimProcess::DevicePath() const
{
    const QFileInfo link(m_link);
    // Empty when m_link is not a symlink or its target is gone, for example between a hang-up and
    // the next publish.
    return link.isSymLink() && QFileInfo::exists(link.symLinkTarget()) ? link.symLinkTarget() : QString();
}

void TIndicatorSimProcess::Send(const QString& command)
{
    m_process.write(command.toUtf8() + '\n');
    m_process.waitForBytesWritten(1000);
}

bool TIndicatorSimProcess::WaitForPublished(int times, int timeoutMs)
{
    // The simulator prints "ready <link> -> <device>" each time the device is in place.
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const QByteArray output = m_process.readAllStandardOutput();
        m_output += output;
        // m_published is a running total, so `times` counts from the start: after one hang-up a
        // caller waits for 2.
        m_published += int(output.count("ready "));
        if (m_published >= times)
            return true;
        // This check comes after reading, so announcements already sent are counted even if the
        // process has just ended.
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return false;
        m_process.waitForReadyRead(20);
    }
}

bool TIndicatorSimProcess::WaitForLine(const QByteArray& start, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const QByteArray output = m_process.readAllStandardOutput();
        // Counting here as well keeps a later WaitForPublished from missing announcements this
        // call read.
        m_published += int(output.count("ready "));
        m_output += output;
        // The whole buffer is scanned on each pass, including a trailing partial line. On a match
        // everything buffered is dropped, so the next call sees only newer output.
        for (const QByteArray& line : m_output.split('\n')) {
            if (line.startsWith(start)) {
                m_output.clear();
                return true;
            }
        }
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
            return false;
        m_process.waitForReadyRead(20);
    }
}

void TIndicatorSimProcess::Signal(int number)
{
    // processId is 0 when no process runs, and kill(0, ...) would signal the whole process group.
    if (m_process.processId() > 0)
        ::kill(pid_t(m_process.processId()), number);
}

bool TIndicatorSimProcess::WaitForCleanEnd(int timeoutMs)
{
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(timeoutMs))
        return false;
    // A crash or an unhandled signal gives CrashExit; a normal exit with a non-zero code also
    // returns false.
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

/*
 * Starts ortavel-setup from the ORTAVEL_BIN_DIR folder with the given arguments, waits for it, and
 * returns its exit code and UTF-8 decoded output in a TSetupRun.
 */
#pragma once
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Runs the built ortavel-setup and collects what it said.
struct TSetupRun {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

inline TSetupRun RunSetup(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child runs without any ORTAVEL_DATA_DIR that the test process has.
    environment.remove(QStringLiteral("ORTAVEL_DATA_DIR"));
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("ORTAVEL_BIN_DIR") + QStringLiteral("/ortavel-setup"), arguments);
    TSetupRun run;
    // After a timeout or crash, ExitCode stays -1.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        run.Err = QStringLiteral("ortavel-setup did not finish: ") + process.errorString();
        return run;
    }
    run.ExitCode = process.exitCode();
    run.Out = QString::fromUtf8(process.readAllStandardOutput());
    run.Err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

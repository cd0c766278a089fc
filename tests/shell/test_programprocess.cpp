// The program as a process: without a display it says so, and on a station with its database
// attached it ends in order on SIGTERM and SIGINT, as when the system shuts down or Ctrl+C is
// pressed in the terminal that started it.
#include "../data/SetupTool.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>

namespace {

TEST(ProgramProcess, WithoutADisplayItSaysSoAndEnds)
{
    int argc = 1;
    char name[] = "test_programprocess";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(variable));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(qEnvironmentVariable("ORTAVEL_BIN_DIR") + QStringLiteral("/ortavel"),
                  {QStringLiteral("--bogus")});
    ASSERT_TRUE(program.waitForFinished(15000));
    const QString said = QString::fromUtf8(program.readAll());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << said.toStdString();
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(said.contains(QStringLiteral("needs a display"))) << said.toStdString();
}

TEST(ProgramProcess, TerminationEndsTheProgramWhileTheDatabaseIsAttached)
{
    int argc = 1;
    char name[] = "test_programprocess";
    char* argv[] = {name, nullptr};
    QCoreApplication application(argc, argv);
    QTemporaryDir dir;
    const TSetupRun setup = RunSetup({QStringLiteral("--data-dir"), dir.path(), QStringLiteral("--demo"),
                                      QStringLiteral("--admin-password"), QStringLiteral("demo-pass")});
    ASSERT_EQ(setup.ExitCode, 0) << setup.Err.toStdString();

    for (const int signal : {SIGTERM, SIGINT}) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORTAVEL_DATA_DIR"), dir.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(qEnvironmentVariable("ORTAVEL_BIN_DIR") + QStringLiteral("/ortavel"));
        ASSERT_TRUE(program.waitForStarted()) << program.errorString().toStdString();
        // The database is attached before the login is asked for.
        QByteArray said;
        QElapsedTimer waited;
        waited.start();
        while (!said.contains("connected to") && waited.elapsed() < 20000 &&
               program.state() == QProcess::Running) {
            program.waitForReadyRead(200);
            said += program.readAll();
        }
        ASSERT_TRUE(said.contains("connected to")) << said.toStdString();

        ::kill(pid_t(program.processId()), signal);
        ASSERT_TRUE(program.waitForFinished(15000)) << "signal " << signal << " did not end the program";
        said += program.readAll();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << said.toStdString();
        EXPECT_EQ(program.exitCode(), 0) << said.toStdString();
    }
}

} // namespace

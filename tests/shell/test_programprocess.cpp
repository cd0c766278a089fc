// The program as a process: without a display it says so instead of aborting.
#include <QCoreApplication>
#include <QProcess>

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

} // namespace

// The program as a process: without a display it says so instead of aborting; asked by the
// system to end (SIGTERM, SIGINT, SIGHUP) it ends in order at once; killed (SIGKILL) at rest or
// in the middle of storing weighings, the next start reaches the login and the database file
// passes the engine's own validation.
#include "../data/SetupTool.h"
#include "SqlHelpers.h"
#include "data/uConnectionFb.h"
#include "station/cServiceCustomScale.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Where the built programs are: the test's environment says so; run by hand, the build's own.
QString BinDir()
{
    return qEnvironmentVariable("ORTAVEL_BIN_DIR", QStringLiteral(ORTAVEL_DEFAULT_BIN_DIR));
}

void EnsureCoreApplication()
{
    static int argc = 1;
    static char name[] = "test_programprocess";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

TEST(ProgramProcess, WithoutADisplayItSaysSoAndEnds)
{
    EnsureCoreApplication();
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(variable));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(BinDir() + QStringLiteral("/ortavel"),
                  {QStringLiteral("--bogus")});
    ASSERT_TRUE(program.waitForFinished(15000));
    const QString said = QString::fromUtf8(program.readAll());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << said.toStdString();
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(said.contains(QStringLiteral("needs a display"))) << said.toStdString();
}

// A station made by ortavel-setup (with the demo's scales), and the program started on it.
class StationProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureCoreApplication();
        ASSERT_TRUE(dir.isValid());
        const TSetupRun setup = RunSetup({QStringLiteral("--data-dir"), dir.path(), QStringLiteral("--demo"),
                                          QStringLiteral("--admin-password"), QStringLiteral("process-pass")});
        ASSERT_EQ(setup.ExitCode, 0) << setup.Err.toStdString();
    }

    QString DatabaseFile() const { return dir.filePath(QStringLiteral("database/Brimora.fdb")); }

    // Starts the program offscreen on the station; true once it shows the login dialog.
    bool StartToLogin(QProcess& program, QString& said)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORTAVEL_DATA_DIR"), dir.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(BinDir() + QStringLiteral("/ortavel"), {});
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000 && program.state() != QProcess::NotRunning) {
            program.waitForReadyRead(200);
            said += QString::fromUtf8(program.readAll());
            if (said.contains(QStringLiteral("waiting for the login")))
                return true;
        }
        return false;
    }

    // The next start after a kill opens the database as usual and can be ended as usual.
    void ExpectNextStartReachesTheLogin()
    {
        QProcess next;
        QString said;
        ASSERT_TRUE(StartToLogin(next, said)) << said.toStdString();
        ::kill(pid_t(next.processId()), SIGTERM);
        ASSERT_TRUE(next.waitForFinished(5000));
        EXPECT_EQ(next.exitCode(), 0);
    }

    // The engine's validation of the whole file: no error and nothing reported.
    static void ExpectValid(const QString& file)
    {
        QProcess gfix;
        gfix.setProcessChannelMode(QProcess::MergedChannels);
        gfix.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"), QStringLiteral("-user"),
                                           QStringLiteral("SYSDBA"), file});
        ASSERT_TRUE(gfix.waitForFinished(60000));
        const QString said = QString::fromUtf8(gfix.readAll()).trimmed();
        EXPECT_EQ(gfix.exitCode(), 0) << said.toStdString();
        EXPECT_TRUE(said.isEmpty()) << said.toStdString();
    }

    QTemporaryDir dir;
};

struct TSignalCase {
    int Signal;
    const char* Name;
};

class SignalAtLogin : public StationProcess, public ::testing::WithParamInterface<TSignalCase> {};

TEST_P(SignalAtLogin, EndsInOrderAtOnceWithCodeZero)
{
    QProcess program;
    QString said;
    ASSERT_TRUE(StartToLogin(program, said)) << said.toStdString();
    ::kill(pid_t(program.processId()), GetParam().Signal);
    ASSERT_TRUE(program.waitForFinished(5000)) << "still running 5 s after " << GetParam().Name;
    said += QString::fromUtf8(program.readAll());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << said.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("ending on ") + QLatin1String(GetParam().Name))) << said.toStdString();
    EXPECT_FALSE(said.contains(QStringLiteral("did not shut down cleanly"))) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalAtLogin,
                         ::testing::Values(TSignalCase{SIGTERM, "SIGTERM"}, TSignalCase{SIGINT, "SIGINT"},
                                           TSignalCase{SIGHUP, "SIGHUP"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StationProcess, AKilledProgramLeavesADatabaseTheNextStartOpens)
{
    QProcess first;
    QString said;
    ASSERT_TRUE(StartToLogin(first, said)) << said.toStdString();
    first.kill();
    ASSERT_TRUE(first.waitForFinished(5000));
    ExpectValid(DatabaseFile());

    ExpectNextStartReachesTheLogin();
}

// Run only by the test below, in a process of its own: stores weighings of two axles on the
// station's database until it is killed, saying how many it has stored.
TEST(ProgramProcessChild, DISABLED_StoresWeighingsUntilKilled)
{
    const QString file = qEnvironmentVariable("ORTAVEL_TEST_COMMIT_DB");
    ASSERT_FALSE(file.isEmpty());
    EnsureCoreApplication();
    TConnectionFb connection;
    connection.Open(TDbLocation{{}, file, QStringLiteral("SYSDBA"), {}});
    const int scale = SqlValue(connection, QStringLiteral("select min(ID) from SCALES")).toInt();
    TServiceCustomScale commit({[&connection] { return &connection; }, [] { return 1; }});
    for (int n = 1;; ++n) {
        TCustomScale station;
        station.SetId(scale);
        station.SetIdUnit(23);
        auto& w = station.WeightingItem();
        w.SetWeightingKind(0);
        for (int a = 1; a <= 2; ++a) {
            auto axle = std::make_unique<TItemWeightAxis>();
            axle->SetAxisNumber(a);
            axle->SetValueReal(1000 * a);
            for (int r = 0; r < 40; ++r)
                axle->AddReading(false, QDateTime::currentDateTime(), 1000 * a - r);
            axle->SetIsModified(true);
            w.Axles().push_back(std::move(axle));
        }
        w.SetValueReal(3000);
        w.SetValueGross(3000);
        w.SetValueNet(3000);
        w.SetIsModified(true);
        ASSERT_TRUE(commit.SaveWeighting(station, nullptr).Success);
        std::printf("stored %d\n", n);
        std::fflush(stdout);
    }
}

TEST_F(StationProcess, KilledWhileStoringWeighingsEachIsWholeOrNotThere)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORTAVEL_TEST_COMMIT_DB"), DatabaseFile());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=ProgramProcessChild.DISABLED_StoresWeighingsUntilKilled")});
    QString said;
    QElapsedTimer waited;
    waited.start();
    while (!said.contains(QStringLiteral("stored 20")) && waited.elapsed() < 60000 &&
           child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(100);
        said += QString::fromUtf8(child.readAllStandardOutput());
    }
    ASSERT_TRUE(said.contains(QStringLiteral("stored 20"))) << said.toStdString()
                                                              << child.readAllStandardError().toStdString();
    child.kill(); // in the middle of the next weighing's transaction, most likely
    ASSERT_TRUE(child.waitForFinished(5000));
    ExpectValid(DatabaseFile());

    {
        TConnectionFb connection;
        connection.Open(TDbLocation{{}, DatabaseFile(), QStringLiteral("SYSDBA"), {}});
        const int stored = SqlValue(connection, QStringLiteral("select count(*) from WEIGHTINGS")).toInt();
        EXPECT_GE(stored, 20);
        // Every weighing that is there came with both its axles and all their readings.
        EXPECT_EQ(SqlValue(connection, QStringLiteral("select count(*) from WEIGHTINGS w where (select count(*) "
                                                      "from WEIGHT_AXES a where a.ID_WEIGHTING = w.ID) <> 2"))
                      .toInt(),
                  0);
        EXPECT_EQ(SqlValue(connection, QStringLiteral("select count(*) from WEIGHT_AXES a where (select count(*) "
                                                      "from WEIGHT_AXES_DETAILS d where d.ID_WEIGHTING_AXES = a.ID) "
                                                      "<> 40"))
                      .toInt(),
                  0);
    }

    ExpectNextStartReachesTheLogin();
}

} // namespace

// Several stations on one Firebird server: a test server of our own on 127.0.0.1, two stations
// set up with ortavel-setup --remote, each seeing what the other committed, and upgrading the
// shared database once.
#include "SchemaScripts.h"
#include "FbTestServer.h"
#include "SetupTool.h"
#include "data/uConnectionFb.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "helpers/cManagerSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Each call reads in a transaction of its own, so it sees only rows committed before it starts;
// only dictionaries with ID above 300 are listed, in ID order.
QStringList Names(TConnectionFb& connection)
{
    TFbTransaction transaction(connection, true);
    TFbQuery query(transaction);
    query.Prepare(QStringLiteral("select NAME from DICTIONARIES where ID > 300 order by ID"));
    query.Execute();
    QStringList names;
    while (query.Next())
        names << query.Value(0).toString();
    return names;
}

// The station's settings file is read from its data folder; the result of LoadSettings is not
// checked here, so a missing file shows up later when the connection is opened.
std::unique_ptr<TManagerSettings> StationSettings(const QString& station)
{
    auto settings = std::make_unique<TManagerSettings>();
    settings->SetFileName(station + QStringLiteral("/settings.kvd"));
    settings->LoadSettings();
    return settings;
}

// ortavel-setup started for a station without waiting for it.
std::unique_ptr<QProcess> StartSetup(const QStringList& arguments)
{
    // ORTAVEL_DATA_DIR is removed from the child's environment, leaving the --data-dir argument to
    // name the station.
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("ORTAVEL_DATA_DIR"));
    process->setProcessEnvironment(environment);
    // The tool is taken from ORTAVEL_BIN_DIR and started without waiting, so both upgrades can run
    // at once; the caller waits for start and finish.
    process->start(qEnvironmentVariable("ORTAVEL_BIN_DIR") + QStringLiteral("/ortavel-setup"), arguments);
    return process;
}

// The dictionary is written by the DICTIONARY_INSERT_UPDATE procedure as user 1 in the caller's
// transaction, and nothing is committed here.
void AddDictionary(TFbTransaction& transaction, const QString& name)
{
    TFbQuery procedure(transaction);
    procedure.PrepareProcedure("DICTIONARY_INSERT_UPDATE");
    procedure.SetParam("NAME", name);
    procedure.SetParam("ID_USER", 1);
    procedure.Execute();
}

} // namespace

TEST(ServerMode, TwoStationsSeeEachOthersCommittedRows)
{
    TTestServer server;
    ASSERT_TRUE(server.Started()) << server.Error().toStdString();
    // Both stations are pointed at this one database file on the test server.
    const QString remote = server.Remote(QStringLiteral("ortavel.fdb"));
    QTemporaryDir stations;
    const QString dirA = stations.filePath(QStringLiteral("a"));
    const QString dirB = stations.filePath(QStringLiteral("b"));
    auto setup = [&](const QString& dataDir, const QString& password) {
        return RunSetup({QStringLiteral("--data-dir"), dataDir, QStringLiteral("--remote"), remote,
                         QStringLiteral("--user"), QStringLiteral("SYSDBA"), QStringLiteral("--password"),
                         password});
    };

    // A wrong password makes setup exit nonzero with a reachability message; folder x is used so
    // the stations a and b are not touched.
    const TSetupRun wrong = setup(stations.filePath(QStringLiteral("x")), QStringLiteral("wrong-password"));
    EXPECT_NE(wrong.ExitCode, 0);
    EXPECT_TRUE(wrong.Err.contains(QStringLiteral("Cannot reach the database"))) << wrong.Err.toStdString();

    // The first station creates the database, the second finds it and keeps it, and running the
    // first again changes nothing.
    TSetupRun run = setup(dirA, server.Password());
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains(QStringLiteral("created"))) << run.Out.toStdString();
    run = setup(dirB, server.Password());
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains(QStringLiteral("kept"))) << run.Out.toStdString();
    run = setup(dirA, server.Password()); // again: harmless
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();

    TManagerSettings settingsA, settingsB;
    settingsA.SetFileName(dirA + QStringLiteral("/settings.kvd"));
    settingsB.SetFileName(dirB + QStringLiteral("/settings.kvd"));
    ASSERT_TRUE(settingsA.LoadSettings());
    ASSERT_TRUE(settingsB.LoadSettings());
    EXPECT_TRUE(settingsA.Settings().DbIsRemote());
    QFile fileA(dirA + QStringLiteral("/settings.kvd"));
    ASSERT_TRUE(fileA.open(QIODevice::ReadOnly));
    // The server password must not appear in plain text in the settings file.
    EXPECT_FALSE(fileA.readAll().contains(server.Password().toUtf8())); // scrambled

    TConnectionFb stationA, stationB;
    ASSERT_TRUE(stationA.Connect(settingsA.Settings())) << stationA.LastError().toStdString();
    ASSERT_TRUE(stationB.Connect(settingsB.Settings())) << stationB.LastError().toStdString();
    // UTF8 is the character set, so the Polish letters in the name below come back unchanged on
    // the other station.
    EXPECT_EQ(settingsB.Settings().DbCharSet(), QStringLiteral("UTF8"));

    {
        TFbTransaction writeA(stationA);
        AddDictionary(writeA, QStringLiteral("Ładunki stacji A"));
        // A has not committed yet, so B's fresh transaction must see no rows.
        EXPECT_TRUE(Names(stationB).isEmpty()); // not yet committed
        writeA.Commit();
    }
    EXPECT_EQ(Names(stationB), QStringList{QStringLiteral("Ładunki stacji A")});
    {
        TFbTransaction writeB(stationB);
        AddDictionary(writeB, QStringLiteral("Station B"));
        writeB.Commit();
    }
    EXPECT_EQ(Names(stationA),
              (QStringList{QStringLiteral("Ładunki stacji A"), QStringLiteral("Station B")}));
    stationA.Disconnect();
    stationB.Disconnect();
}

// Two stations of an office are upgraded at once: the shared database is upgraded by one of them,
// the other waits and finds the work done; a station looking meanwhile finds the old version whole. A backup
// of the server's database can be made from a station.
TEST(ServerMode, SharedDatabaseIsUpgradedOnceWhileOtherStationsWait)
{
    TTestServer server;
    ASSERT_TRUE(server.Started()) << server.Error().toStdString();
    const QString remote = server.Remote(QStringLiteral("office.fdb"));
    QTemporaryDir dir;
    // base holds the schema up to version 1, and slow adds a step 002_test_slow.sql that raises it
    // to version 2.
    const QString base = SchemaScripts(dir, QStringLiteral("base"), {});
    const QString slow =
        SchemaScripts(dir, QStringLiteral("slow"), {SchemaFixture(QStringLiteral("slow/002_test_slow.sql"))});
    const QStringList stations{dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("b"))};
    // Both stations are set up against the same remote database with the base scripts, so it
    // starts at version 1.
    for (const QString& station : stations) {
        const TSetupRun run =
            RunSetup({QStringLiteral("--data-dir"), station, QStringLiteral("--remote"), remote,
                      QStringLiteral("--user"), QStringLiteral("SYSDBA"), QStringLiteral("--password"),
                      server.Password(), QStringLiteral("--scripts"), base,
                      QStringLiteral("--admin-password"), QStringLiteral("office-pass")});
        ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    }

    // The station's settings name the server: the same command as on a local station.
    const TSetupRun backup =
        RunSetup({QStringLiteral("--data-dir"), stations[0], QStringLiteral("--backup")});
    // The backup file name carries v1, the schema version at the time of the backup, and must not
    // be empty.
    ASSERT_EQ(backup.ExitCode, 0) << backup.Err.toStdString();
    const QStringList backups =
        QDir(stations[0] + QStringLiteral("/backups")).entryList({QStringLiteral("*-v1-*.fbk")}, QDir::Files);
    ASSERT_EQ(backups.size(), 1) << backup.Out.toStdString();
    EXPECT_GT(QFileInfo(stations[0] + QStringLiteral("/backups/") + backups[0]).size(), 0);

    // Both upgrades start at once on the same database; --no-backup leaves the backups folder as
    // it is.
    std::vector<std::unique_ptr<QProcess>> upgrades;
    for (const QString& station : stations)
        upgrades.push_back(StartSetup({QStringLiteral("--data-dir"), station, QStringLiteral("--scripts"),
                                       slow, QStringLiteral("--no-backup")}));
    ASSERT_TRUE(upgrades[0]->waitForStarted() && upgrades[1]->waitForStarted());

    // A station looking at the database meanwhile finds version 1 with nothing half-made, below
    // the version these scripts make: the older schema that a program of that version refuses.
    {
        // Station b opens the database while the upgrades run and must find it at version 1.
        const auto settings = StationSettings(stations[1]);
        TConnectionFb station;
        station.Open(TDbLocation{settings->Settings().DbServer(), settings->Settings().DbPath(),
                                 QStringLiteral("SYSDBA"), server.Password()});
        int version = 0;
        EXPECT_TRUE(TDbSchema::IsOurs(station, &version));
        EXPECT_EQ(version, 1);
        // The version found is lower than the one the slow scripts make.
        EXPECT_LT(version, TDbSchema::LatestVersion(slow));
    }
    // This is read right after the look, to show that the look happened while an upgrade was still
    // running.
    const bool stillUpgrading =
        upgrades[0]->state() != QProcess::NotRunning || upgrades[1]->state() != QProcess::NotRunning;

    QString said;
    int upgradedHere = 0;
    for (auto& upgrade : upgrades) {
        // Each upgrade gets up to 150 seconds; its output is gathered for the checks below.
        ASSERT_TRUE(upgrade->waitForFinished(150000));
        const QString out = QString::fromUtf8(upgrade->readAllStandardOutput());
        EXPECT_EQ(upgrade->exitCode(), 0)
            << out.toStdString() << upgrade->readAllStandardError().toStdString();
        // Only the station that ran the step prints this line, so the sum over both outputs must
        // be 1.
        upgradedHere += int(out.count(QStringLiteral("Upgraded to version 2 (002_test_slow.sql).")));
        said += out;
    }
    EXPECT_TRUE(stillUpgrading) << "the station looked after the upgrade: the step is too quick to show it";
    EXPECT_EQ(upgradedHere, 1) << said.toStdString();
    // The other station must report the database busy, then find the upgrade already done.
    EXPECT_TRUE(said.contains(QStringLiteral("The database is busy: another station is upgrading it")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Another station upgraded it meanwhile"))) << said.toStdString();
    // Both stations end by reporting schema version 2.
    EXPECT_EQ(said.count(QStringLiteral("upgraded to schema version 2.")), 2) << said.toStdString();

    // A last connection from station a confirms the shared database now reports version 2.
    TConnectionFb check;
    const auto settings = StationSettings(stations[0]);
    check.Open(TDbLocation{settings->Settings().DbServer(), settings->Settings().DbPath(),
                           QStringLiteral("SYSDBA"), server.Password()});
    int version = 0;
    EXPECT_TRUE(TDbSchema::IsOurs(check, &version));
    EXPECT_EQ(version, 2);
}

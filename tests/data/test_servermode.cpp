// Several stations on one Firebird server: a test server of our own on 127.0.0.1, two stations
// set up with ortavel-setup --remote, each seeing what the other committed.
#include "SetupTool.h"
#include "data/uConnectionFb.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "helpers/cManagerSettings.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString ServerScript()
{
    return qEnvironmentVariable("ORTAVEL_SOURCE_DIR") + QStringLiteral("/scripts/fb-test-server");
}

int FreePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// Starts the test server in its own folder and stops it with the object.
class TTestServer {
public:
    TTestServer()
    {
        m_port = FreePort();
        QProcess start;
        start.start(QStringLiteral("bash"),
                    {ServerScript(), QStringLiteral("start"), m_dir.path(), QString::number(m_port)});
        m_started = start.waitForFinished(60000) && start.exitCode() == 0;
        m_error = QString::fromUtf8(start.readAllStandardError());
    }
    ~TTestServer()
    {
        QProcess stop;
        stop.start(QStringLiteral("bash"), {ServerScript(), QStringLiteral("stop"), m_dir.path()});
        stop.waitForFinished(30000);
    }
    bool Started() const { return m_started; }
    QString Error() const { return m_error; }
    QString Password() const
    {
        QFile file(m_dir.filePath(QStringLiteral("sysdba.password")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }
    QString Remote(const QString& file) const
    {
        return QStringLiteral("127.0.0.1/%1:%2").arg(m_port).arg(m_dir.filePath(file));
    }

private:
    QTemporaryDir m_dir;
    int m_port = 0;
    bool m_started = false;
    QString m_error;
};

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
    const QString remote = server.Remote(QStringLiteral("ortavel.fdb"));
    QTemporaryDir stations;
    const QString dirA = stations.filePath(QStringLiteral("a"));
    const QString dirB = stations.filePath(QStringLiteral("b"));
    auto setup = [&](const QString& dataDir, const QString& password) {
        return RunSetup({QStringLiteral("--data-dir"), dataDir, QStringLiteral("--remote"), remote,
                         QStringLiteral("--user"), QStringLiteral("SYSDBA"), QStringLiteral("--password"),
                         password});
    };

    const TSetupRun wrong = setup(stations.filePath(QStringLiteral("x")), QStringLiteral("wrong-password"));
    EXPECT_NE(wrong.ExitCode, 0);
    EXPECT_TRUE(wrong.Err.contains(QStringLiteral("Cannot reach the database"))) << wrong.Err.toStdString();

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
    EXPECT_FALSE(fileA.readAll().contains(server.Password().toUtf8())); // scrambled

    TConnectionFb stationA, stationB;
    ASSERT_TRUE(stationA.Connect(settingsA.Settings())) << stationA.LastError().toStdString();
    ASSERT_TRUE(stationB.Connect(settingsB.Settings())) << stationB.LastError().toStdString();
    EXPECT_EQ(settingsB.Settings().DbCharSet(), QStringLiteral("UTF8"));

    {
        TFbTransaction writeA(stationA);
        AddDictionary(writeA, QStringLiteral("Ładunki stacji A"));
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

// ortavel-setup on this computer: makes a station, is harmless when run again, and refuses
// clearly whatever it must not touch.
#include "SetupTool.h"
#include "TestDatabase.h"
#include "access/cServiceUser.h"
#include "data/uDbSchema.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "data/uServiceBase.h"
#include "helpers/cManagerSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty array, so a missing file equals an empty snapshot.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(StationSetup, RunTwiceIsHarmless)
{
    QTemporaryDir data;
    // The station folder does not exist yet; setup makes it.
    const QString dataDir = data.filePath(QStringLiteral("station"));
    // RunSetup returns the exit code and the output and error texts of one run with the given
    // arguments.
    const TSetupRun first = RunSetup({QStringLiteral("--data-dir"), dataDir});
    ASSERT_EQ(first.ExitCode, 0) << first.Err.toStdString();
    EXPECT_TRUE(first.Out.contains(QStringLiteral("created")));
    const QString settingsFile = dataDir + QStringLiteral("/settings.kvd");
    const QString database = dataDir + QStringLiteral("/database/Brimora.fdb");

    // The station works: the program's own reader finds the local database through the settings.
    qputenv("ORTAVEL_DATA_DIR", dataDir.toUtf8());
    TManagerSettings settings;
    settings.SetFileName(settingsFile);
    ASSERT_TRUE(settings.LoadSettings()) << settings.LastError().toStdString();
    EXPECT_TRUE(settings.Settings().DbIsLocal());
    {
        TConnectionFb connection;
        // The connection comes from the settings alone, so setup must have written a usable
        // database entry.
        ASSERT_TRUE(connection.Connect(settings.Settings())) << connection.LastError().toStdString();
        EXPECT_EQ(settings.Settings().DbCharSet(), QStringLiteral("UTF8"));
        TFbTransaction transaction(connection);
        TFbQuery insert(transaction);
        // A row added here must survive the second run, which shows that run did not recreate the
        // database.
        insert.PrepareProcedure("DICTIONARY_INSERT_UPDATE");
        insert.SetParam("NAME", QStringLiteral("Kept across setups"));
        insert.SetParam("ID_USER", 1);
        insert.Execute();
        // Committed inside the scope so the row is stored before the connection closes and setup
        // runs again.
        transaction.Commit();
    }
    qunsetenv("ORTAVEL_DATA_DIR");

    // Snapshot for a byte comparison: the second run must not rewrite the settings.
    const QByteArray settingsBefore = ReadAll(settingsFile);
    const TSetupRun second = RunSetup({QStringLiteral("--data-dir"), dataDir});
    ASSERT_EQ(second.ExitCode, 0) << second.Err.toStdString();
    EXPECT_TRUE(second.Out.contains(QStringLiteral("kept")));
    EXPECT_EQ(ReadAll(settingsFile), settingsBefore);

    TConnectionFb connection;
    // Opens the database by its path, bypassing the settings.
    connection.Open(TDbLocation{{}, database, QStringLiteral("SYSDBA"), {}});
    int rows = 0;
    TServiceBase::ReadList(
        &connection, "DICTIONARY_SELECT_LIST", {},
        [&](const IDbRow& row) { rows += row.Value("NAME").toString() == "Kept across setups"; },
        QStringLiteral("test"));
    EXPECT_EQ(rows, 1);
}

TEST(StationSetup, RefusesWhatItMustNotTouch)
{
    QTemporaryDir data;
    // A database of another program where the station's database belongs.
    const QString foreignDir = data.filePath(QStringLiteral("foreign"));
    QDir().mkpath(foreignDir + QStringLiteral("/database"));
    {
        TConnectionFb connection;
        // A database made here, not by setup, sits where setup expects the station's own, so setup
        // must reject its schema.
        connection.Create(
            TDbLocation{
                {}, foreignDir + QStringLiteral("/database/Brimora.fdb"), QStringLiteral("SYSDBA"), {}},
            false);
    }
    const QByteArray foreignBefore = ReadAll(foreignDir + QStringLiteral("/database/Brimora.fdb"));
    TSetupRun run = RunSetup({QStringLiteral("--data-dir"), foreignDir});
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("another schema"))) << run.Err.toStdString();
    // No settings file is written for a refused folder.
    EXPECT_FALSE(QFile::exists(foreignDir + QStringLiteral("/settings.kvd")));

    // A settings file that does not parse.
    const QString brokenDir = data.filePath(QStringLiteral("broken"));
    QDir().mkpath(brokenDir);
    QFile broken(brokenDir + QStringLiteral("/settings.kvd"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("<CONFIGURATION><DATABASE>");
    broken.close();
    run = RunSetup({QStringLiteral("--data-dir"), brokenDir});
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("cannot be read"))) << run.Err.toStdString();
    // The broken file keeps its bytes, and no database is made beside it.
    EXPECT_EQ(ReadAll(brokenDir + QStringLiteral("/settings.kvd")), QByteArray("<CONFIGURATION><DATABASE>"));
    EXPECT_FALSE(QFile::exists(brokenDir + QStringLiteral("/database/Brimora.fdb")));

    // A data folder that cannot be made (a file stands in its way).
    QFile blocker(data.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    run = RunSetup({QStringLiteral("--data-dir"), data.filePath(QStringLiteral("file/station"))});
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("Cannot create the folder"))) << run.Err.toStdString();

    // A server that is not there: port 1 of this machine.
    const QString remoteDir = data.filePath(QStringLiteral("remote"));
    run = RunSetup({QStringLiteral("--data-dir"), remoteDir, QStringLiteral("--remote"),
                    QStringLiteral("127.0.0.1/1:/srv/ortavel.fdb"), QStringLiteral("--user"),
                    QStringLiteral("SYSDBA"), QStringLiteral("--password"), QStringLiteral("not-shown")});
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("Cannot reach the database 127.0.0.1/1:/srv/ortavel.fdb")))
        << run.Err.toStdString();
    // The password given on the command line must not appear in the error text.
    EXPECT_FALSE(run.Err.contains(QStringLiteral("not-shown")));
    // A run that cannot reach the server leaves no settings behind.
    EXPECT_FALSE(QFile::exists(remoteDir + QStringLiteral("/settings.kvd")));

    // Arguments that do not make sense.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--remote"), QStringLiteral("no-colon")},
          QStringList{QStringLiteral("--remote"), QStringLiteral("h:/p.fdb")},
          QStringList{QStringLiteral("--user"), QStringLiteral("x")}, QStringList{QStringLiteral("stray")}}) {
        // A valid data folder is always given, so only the listed arguments can be at fault.
        run = RunSetup(QStringList{QStringLiteral("--data-dir"), remoteDir} + arguments);
        EXPECT_NE(run.ExitCode, 0) << arguments.join(' ').toStdString();
        EXPECT_FALSE(run.Err.isEmpty());
    }
}

// The administrator ships without a password; setup sets one, keeps it on a later run, and never
// takes an empty one.
TEST(StationSetup, AdministratorPassword)
{
    QTemporaryDir data;
    const QString dataDir = data.filePath(QStringLiteral("station"));
    const TSetupRun first = RunSetup({QStringLiteral("--data-dir"), dataDir});
    ASSERT_EQ(first.ExitCode, 0) << first.Err.toStdString();
    EXPECT_TRUE(first.Out.contains(QStringLiteral("has no password yet"))) << first.Out.toStdString();

    // Each login opens a new connection, so it sees what the latest setup run left.
    const auto logIn = [&](const QString& password) {
        TConnectionFb connection;
        connection.Open(
            TDbLocation{{}, dataDir + QStringLiteral("/database/Brimora.fdb"), QStringLiteral("SYSDBA"), {}});
        TUser admin;
        admin.SetLogin(QStringLiteral("admin"));
        admin.SetPassword(password);
        return TServiceUser(&connection).LogIn(admin);
    };
    // Neither an empty password nor a common default logs in before one is set.
    EXPECT_FALSE(logIn(QString()).Success);
    EXPECT_FALSE(logIn(QStringLiteral("masterkey")).Success);

    // Spaces, a quote and a percent sign must pass through the arguments and storage unchanged.
    const TSetupRun set = RunSetup({QStringLiteral("--data-dir"), dataDir, QStringLiteral("--admin-password"),
                                    QStringLiteral("Wa g3 'x%")});
    ASSERT_EQ(set.ExitCode, 0) << set.Err.toStdString();
    EXPECT_TRUE(set.Out.contains(QStringLiteral("password is set"))) << set.Out.toStdString();
    EXPECT_TRUE(logIn(QStringLiteral("Wa g3 'x%")).Success);
    // Only the first letter's case differs; the login fails with status -2.
    const TResultRec wrong = logIn(QStringLiteral("wa g3 'x%"));
    EXPECT_FALSE(wrong.Success);
    EXPECT_EQ(wrong.Status, -2);

    // A run without the option keeps the password and says so.
    const TSetupRun again = RunSetup({QStringLiteral("--data-dir"), dataDir});
    ASSERT_EQ(again.ExitCode, 0) << again.Err.toStdString();
    EXPECT_TRUE(again.Out.contains(QStringLiteral("password is set; kept"))) << again.Out.toStdString();

    // A password of only a space counts as empty: exit code 1, and the earlier password still logs
    // in.
    const TSetupRun empty = RunSetup(
        {QStringLiteral("--data-dir"), dataDir, QStringLiteral("--admin-password"), QStringLiteral(" ")});
    EXPECT_EQ(empty.ExitCode, 1);
    EXPECT_TRUE(empty.Err.contains(QStringLiteral("must not be empty"))) << empty.Err.toStdString();
    EXPECT_TRUE(logIn(QStringLiteral("Wa g3 'x%")).Success) << "a refused run changes nothing";

    // A lost password: a new one replaces it, and setup says that it did.
    const TSetupRun reset = RunSetup({QStringLiteral("--data-dir"), dataDir,
                                      QStringLiteral("--admin-password"), QStringLiteral("after-the-loss")});
    ASSERT_EQ(reset.ExitCode, 0) << reset.Err.toStdString();
    EXPECT_TRUE(reset.Out.contains(QStringLiteral("password is reset"))) << reset.Out.toStdString();
    EXPECT_TRUE(logIn(QStringLiteral("after-the-loss")).Success);
    EXPECT_FALSE(logIn(QStringLiteral("Wa g3 'x%")).Success) << "the old password still works";
}

// The SQL console's access code: the built-in one until an installer sets another, which is kept
// scrambled and replaces the one before.
TEST(StationSetup, SqlConsoleAccessCode)
{
    QTemporaryDir data;
    const QString dataDir = data.filePath(QStringLiteral("station"));
    const QString settingsFile = dataDir + QStringLiteral("/settings.kvd");
    // Each call loads the file afresh; EXPECT_TRUE is used because gtest's ASSERT macros need a
    // function returning void, and this lambda returns the code.
    const auto code = [&] {
        TManagerSettings settings;
        settings.SetFileName(settingsFile);
        EXPECT_TRUE(settings.LoadSettings()) << settings.LastError().toStdString();
        return settings.Settings().SqlConsoleCode();
    };
    const TSetupRun first = RunSetup({QStringLiteral("--data-dir"), dataDir});
    ASSERT_EQ(first.ExitCode, 0) << first.Err.toStdString();
    // Right after the first setup the code is the built-in one.
    EXPECT_EQ(code(), QStringLiteral("vr4hpxaz"));

    // Two codes in turn, so the second must replace the first; the spaces around each value are
    // trimmed before it is stored.
    for (const char* wanted : {"Field-Tech 7", "second"}) {
        const TSetupRun set = RunSetup({QStringLiteral("--data-dir"), dataDir, QStringLiteral("--sql-console-code"),
                                        QStringLiteral("  %1 ").arg(QLatin1String(wanted))});
        ASSERT_EQ(set.ExitCode, 0) << set.Err.toStdString();
        EXPECT_TRUE(set.Out.contains(QStringLiteral("access code is set"))) << set.Out.toStdString();
        EXPECT_EQ(code(), QLatin1String(wanted));
        EXPECT_FALSE(ReadAll(settingsFile).contains(wanted)) << "the code is in the file in the clear";
    }

    const QByteArray before = ReadAll(settingsFile);
    const TSetupRun empty = RunSetup(
        {QStringLiteral("--data-dir"), dataDir, QStringLiteral("--sql-console-code"), QStringLiteral(" ")});
    // A code of only a space is refused with exit code 1.
    EXPECT_EQ(empty.ExitCode, 1);
    EXPECT_TRUE(empty.Err.contains(QStringLiteral("must not be empty"))) << empty.Err.toStdString();
    EXPECT_EQ(ReadAll(settingsFile), before) << "a refused run changes nothing";
}

// Another program has the station's database open through its own embedded engine (here: this
// test): setup says so in words and changes nothing.
TEST(StationSetup, DatabaseHeldByAnotherProgram)
{
    QTemporaryDir data;
    const QString dataDir = data.filePath(QStringLiteral("station"));
    // This password is the one the held run below must leave alone.
    const TSetupRun first = RunSetup({QStringLiteral("--data-dir"), dataDir,
                                      QStringLiteral("--admin-password"), QStringLiteral("kept-pass")});
    ASSERT_EQ(first.ExitCode, 0) << first.Err.toStdString();
    const QString database = dataDir + QStringLiteral("/database/Brimora.fdb");
    {
        // The holder keeps the database open in this process while setup runs and closes it at the
        // end of the scope.
        TConnectionFb holder;
        holder.Open(TDbLocation{{}, database, QStringLiteral("SYSDBA"), {}});
        const TSetupRun held = RunSetup({QStringLiteral("--data-dir"), dataDir,
                                         QStringLiteral("--admin-password"), QStringLiteral("other-pass")});
        // Exit code 1, a message naming the database path, and no password message on the output.
        EXPECT_EQ(held.ExitCode, 1);
        EXPECT_TRUE(
            held.Err.contains(QStringLiteral("The database %1 is open in another program").arg(database)))
            << held.Err.toStdString();
        EXPECT_FALSE(held.Out.contains(QStringLiteral("password is"))) << held.Out.toStdString();
    }
    // After the holder has closed, the first password still logs in.
    TConnectionFb connection;
    connection.Open(TDbLocation{{}, database, QStringLiteral("SYSDBA"), {}});
    TUser admin;
    admin.SetLogin(QStringLiteral("admin"));
    admin.SetPassword(QStringLiteral("kept-pass"));
    EXPECT_TRUE(TServiceUser(&connection).LogIn(admin).Success) << "the held run changed the password";
}

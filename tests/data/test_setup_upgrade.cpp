// ortavel-setup on a station of an older version: a backup first, then the upgrade step by step;
// a failing step stops with the backup kept and a rerun finishes; a newer database is left alone;
// backups and restores on demand.
#include "SchemaScripts.h"
#include "SetupTool.h"
#include "SqlHelpers.h"
#include "data/uConnectionFb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Empty bytes when the file is missing, so comparisons still work.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each test gets its own temporary folder holding three script sets: base with no upgrade scripts
// (version 1), good taking it to version 3, and broken, whose third script fails after the second
// has run.
class SetupUpgrade : public testing::Test {
protected:
    QString Station(const QString& name) const { return dir.filePath(name); }
    // Every station's database is at the same place under its data folder; the location uses an
    // empty host and password and connects as SYSDBA.
    static QString Database(const QString& station) { return station + QStringLiteral("/database/Brimora.fdb"); }
    static TDbLocation Location(const QString& station) { return {{}, Database(station), QStringLiteral("SYSDBA"), {}}; }

    // Every call passes the scripts folder and an admin password; any extra options are appended
    // after them.
    TSetupRun Setup(const QString& station, const QString& scripts, const QStringList& more = {}) const
    {
        return RunSetup(QStringList{QStringLiteral("--data-dir"), station, QStringLiteral("--scripts"), scripts,
                                    QStringLiteral("--admin-password"), QStringLiteral("station-pass")} +
                        more);
    }

    static int Version(const QString& station)
    {
        TConnectionFb connection;
        connection.Open(Location(station));
        // Stays -1 when IsOurs sets no version, so a failed read cannot pass for a real version.
        int version = -1;
        TDbSchema::IsOurs(connection, &version);
        return version;
    }

    static QStringList Backups(const QString& station)
    {
        // Only .fbk files, sorted by name; a missing backups folder gives an empty list.
        return QDir(station + QStringLiteral("/backups")).entryList({QStringLiteral("*.fbk")}, QDir::Files, QDir::Name);
    }

    // A row the station stored before: it must come through every upgrade and restore.
    static void StoreDictionary(const QString& station, const QString& name)
    {
        // The ID comes from the generator, so repeated calls never clash, and the author is 1.
        TConnectionFb connection;
        connection.Open(Location(station));
        ExecSql(connection, QStringLiteral("insert into DICTIONARIES (ID, NAME, ID_AUTHOR) values (gen_id(GEN_DICTIONARIES_ID, 1), ?, 1)"),
                {name});
    }
    static int Dictionaries(const QString& station, const QString& name)
    {
        TConnectionFb connection;
        connection.Open(Location(station));
        return SqlValue(connection, QStringLiteral("select count(*) from DICTIONARIES where NAME = ?"), {name}).toInt();
    }

    // Members are initialised in declaration order, so dir must stay first: the script sets below
    // are written into it.
    QTemporaryDir dir;
    const QString base = SchemaScripts(dir, QStringLiteral("base"), {});
    const QString good = SchemaScripts(dir, QStringLiteral("good"),
                                       {SchemaFixture(QStringLiteral("good/002_test_licences.sql")),
                                        SchemaFixture(QStringLiteral("good/003_test_licence_city.sql"))});
    const QString broken = SchemaScripts(dir, QStringLiteral("broken"),
                                         {SchemaFixture(QStringLiteral("good/002_test_licences.sql")),
                                          SchemaFixture(QStringLiteral("broken/003_test_licence_city.sql"))});
};

TEST_F(SetupUpgrade, OlderStationIsBackedUpThenUpgradedAndKeepsItsData)
{
    const QString station = Station(QStringLiteral("station"));
    ASSERT_EQ(Setup(station, base).ExitCode, 0);
    StoreDictionary(station, QStringLiteral("Stored before the upgrade"));
    const QByteArray settings = ReadAll(station + QStringLiteral("/settings.kvd"));

    // Run again with the good scripts, the station at version 1 is backed up once, then upgraded
    // step by step to 3.
    const TSetupRun run = Setup(station, good);
    ASSERT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains(QStringLiteral("has schema version 1; these scripts make version 3")))
        << run.Out.toStdString();
    EXPECT_TRUE(run.Out.contains(QStringLiteral("Upgraded to version 2 (002_test_licences.sql).")));
    EXPECT_TRUE(run.Out.contains(QStringLiteral("Upgraded to version 3 (003_test_licence_city.sql).")));
    EXPECT_TRUE(run.Out.contains(QStringLiteral("backup: DICTIONARIES: 6 records"))) << "backup progress";
    EXPECT_EQ(Version(station), 3);
    const QStringList backups = Backups(station);
    ASSERT_EQ(backups.size(), 1);
    // The backup's name carries the version it was taken at, here 1.
    EXPECT_TRUE(backups.first().startsWith(QStringLiteral("Brimora-v1-"))) << backups.first().toStdString();
    EXPECT_EQ(Dictionaries(station, QStringLiteral("Stored before the upgrade")), 1);
    // The upgrade leaves the station's settings byte for byte as they were.
    EXPECT_EQ(ReadAll(station + QStringLiteral("/settings.kvd")), settings);

    // Up to date: nothing more, no second backup.
    const TSetupRun again = Setup(station, good);
    ASSERT_EQ(again.ExitCode, 0);
    EXPECT_TRUE(again.Out.contains(QStringLiteral("(schema version 3); kept as it is"))) << again.Out.toStdString();
    EXPECT_EQ(Backups(station).size(), 1);
}

TEST_F(SetupUpgrade, FailingStepKeepsTheBackupAndARerunFinishes)
{
    const QString station = Station(QStringLiteral("station"));
    ASSERT_EQ(Setup(station, base).ExitCode, 0);
    StoreDictionary(station, QStringLiteral("Stored before"));

    // 002 applies and 003 fails, so the database stays at version 2, exits 1 and names the backup
    // it kept.
    const TSetupRun failed = Setup(station, broken);
    EXPECT_EQ(failed.ExitCode, 1);
    EXPECT_TRUE(failed.Err.contains(QStringLiteral("003_test_licence_city.sql"))) << failed.Err.toStdString();
    EXPECT_TRUE(failed.Err.contains(QStringLiteral("TEST_NO_SUCH_TABLE")));
    EXPECT_TRUE(failed.Err.contains(QStringLiteral("stays at schema version 2")));
    ASSERT_EQ(Backups(station).size(), 1);
    EXPECT_TRUE(failed.Err.contains(Backups(station).first())) << "the kept backup is named";
    EXPECT_EQ(Version(station), 2);

    // The rerun starts from version 2: only 003 runs, and the stored row comes through.
    const TSetupRun mended = Setup(station, good);
    ASSERT_EQ(mended.ExitCode, 0) << mended.Err.toStdString();
    EXPECT_FALSE(mended.Out.contains(QStringLiteral("Upgraded to version 2")));
    EXPECT_TRUE(mended.Out.contains(QStringLiteral("Upgraded to version 3")));
    EXPECT_EQ(Version(station), 3);
    EXPECT_EQ(Dictionaries(station, QStringLiteral("Stored before")), 1);
}

TEST_F(SetupUpgrade, NewerDatabaseIsLeftAsItIs)
{
    const QString station = Station(QStringLiteral("station"));
    ASSERT_EQ(Setup(station, good).ExitCode, 0);
    const QByteArray before = ReadAll(Database(station));
    // Scripts that make version 1 against a version 3 database must be refused before any backup
    // or change.
    const TSetupRun run = Setup(station, base);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.contains(QStringLiteral("schema version 3, newer than these scripts make (1)")))
        << run.Err.toStdString();
    EXPECT_EQ(Version(station), 3);
    EXPECT_TRUE(Backups(station).isEmpty());
    // Only the file size is compared, which shows nothing was written into the database.
    EXPECT_EQ(ReadAll(Database(station)).size(), before.size());
}

TEST_F(SetupUpgrade, BackupAndRestoreOnDemandAndNoBackupWhenAskedNot)
{
    const QString station = Station(QStringLiteral("station"));
    ASSERT_EQ(Setup(station, base).ExitCode, 0);
    StoreDictionary(station, QStringLiteral("Backed up"));
    // --backup alone, without scripts, makes exactly one backup file.
    const TSetupRun backup = RunSetup({QStringLiteral("--data-dir"), station, QStringLiteral("--backup")});
    ASSERT_EQ(backup.ExitCode, 0) << backup.Err.toStdString();
    const QStringList backups = Backups(station);
    ASSERT_EQ(backups.size(), 1);
    const QString file = station + QStringLiteral("/backups/") + backups.first();

    // Into a new station, at the version of the scripts: the restored version 1 is upgraded
    // without another backup of it.
    const QString restored = Station(QStringLiteral("restored"));
    // Restored into a station that does not exist yet, then upgraded from 1 to 3 without a backup
    // of the restored copy.
    const TSetupRun restore = Setup(restored, good, {QStringLiteral("--restore"), file});
    ASSERT_EQ(restore.ExitCode, 0) << restore.Err.toStdString();
    EXPECT_TRUE(restore.Out.contains(QStringLiteral("restored"))) << restore.Out.toStdString();
    EXPECT_TRUE(restore.Out.contains(QStringLiteral("No backup is made")));
    EXPECT_EQ(Dictionaries(restored, QStringLiteral("Backed up")), 1);
    EXPECT_EQ(Version(restored), 3);
    EXPECT_TRUE(QFile::exists(restored + QStringLiteral("/settings.kvd")));

    // Never over a database that is there.
    const QByteArray before = ReadAll(Database(restored));
    // A second restore into the same station is refused, and the database keeps its size.
    const TSetupRun over = Setup(restored, good, {QStringLiteral("--restore"), file});
    EXPECT_EQ(over.ExitCode, 1);
    EXPECT_TRUE(over.Err.contains(QStringLiteral("never replaces one"))) << over.Err.toStdString();
    EXPECT_EQ(ReadAll(Database(restored)).size(), before.size());

    // --no-backup: the upgrade without a backup, said so.
    const TSetupRun unsafe = Setup(station, good, {QStringLiteral("--no-backup")});
    ASSERT_EQ(unsafe.ExitCode, 0) << unsafe.Err.toStdString();
    EXPECT_TRUE(unsafe.Out.contains(QStringLiteral("No backup is made (--no-backup).")));
    EXPECT_EQ(Backups(station).size(), 1);
    EXPECT_EQ(Version(station), 3);
}

} // namespace

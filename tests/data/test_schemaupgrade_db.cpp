// Schema versions on real databases: a database made at version 1 and upgraded step by step
// equals one made new, keeps its rows, stops cleanly at a failing step, is upgraded once when two
// stations try at the same time; the program refuses a database of another version.
#include "SchemaScripts.h"
#include "SqlHelpers.h"
#include "TestDatabase.h"
#include "data/uConnectionFb.h"
#include "data/uDbSchema.h"
#include "data/uFbClient.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "helpers/cItemSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// A file in the temporary folder with SYSDBA as the user and the other two fields left empty.
TDbLocation Location(const QTemporaryDir& dir, const QString& name)
{
    return {{}, dir.filePath(name), QStringLiteral("SYSDBA"), {}};
}

// -1 stays when IsOurs gives no version; a false answer records a failure but still returns.
int Version(TConnectionFb& connection)
{
    int version = -1;
    EXPECT_TRUE(TDbSchema::IsOurs(connection, &version));
    return version;
}

// Everything a schema is made of, one sorted line per object or part: tables with their columns
// and types, procedures with their parameters and source, indexes, keys, sequences, triggers and
// exceptions. Names the engine makes up (RDB$...) are left out where they name only a type.
QStringList SchemaDump(TConnectionFb& connection)
{
    // Source text is hashed so a body difference shows without dumping whole bodies, and field
    // sources starting with RDB$ are blanked because the engine names those anew in each database.
    const char* queries[] = {
        "select 'column', f.RDB$RELATION_NAME, f.RDB$FIELD_NAME, f.RDB$FIELD_POSITION, "
        "iif(f.RDB$FIELD_SOURCE starting with 'RDB$', '', f.RDB$FIELD_SOURCE), t.RDB$FIELD_TYPE, "
        "t.RDB$FIELD_SUB_TYPE, t.RDB$FIELD_LENGTH, t.RDB$FIELD_SCALE, t.RDB$FIELD_PRECISION, "
        "t.RDB$CHARACTER_SET_ID, coalesce(f.RDB$NULL_FLAG, t.RDB$NULL_FLAG, 0), "
        "hash(coalesce(f.RDB$DEFAULT_SOURCE, t.RDB$DEFAULT_SOURCE)) "
        "from RDB$RELATION_FIELDS f join RDB$FIELDS t on t.RDB$FIELD_NAME = f.RDB$FIELD_SOURCE "
        "where coalesce(f.RDB$SYSTEM_FLAG, 0) = 0",
        "select 'procedure', RDB$PROCEDURE_NAME, RDB$PROCEDURE_TYPE, hash(RDB$PROCEDURE_SOURCE) "
        "from RDB$PROCEDURES where coalesce(RDB$SYSTEM_FLAG, 0) = 0",
        "select 'parameter', p.RDB$PROCEDURE_NAME, p.RDB$PARAMETER_NAME, p.RDB$PARAMETER_TYPE, "
        "p.RDB$PARAMETER_NUMBER, iif(p.RDB$FIELD_SOURCE starting with 'RDB$', '', p.RDB$FIELD_SOURCE), "
        "t.RDB$FIELD_TYPE, t.RDB$FIELD_LENGTH, t.RDB$FIELD_SCALE "
        "from RDB$PROCEDURE_PARAMETERS p join RDB$FIELDS t on t.RDB$FIELD_NAME = p.RDB$FIELD_SOURCE "
        "where coalesce(p.RDB$SYSTEM_FLAG, 0) = 0",
        "select 'index', i.RDB$INDEX_NAME, i.RDB$RELATION_NAME, coalesce(i.RDB$UNIQUE_FLAG, 0), "
        "coalesce(i.RDB$INDEX_TYPE, 0), coalesce(i.RDB$INDEX_INACTIVE, 0), "
        "hash(i.RDB$EXPRESSION_SOURCE), s.RDB$FIELD_NAME, s.RDB$FIELD_POSITION "
        "from RDB$INDICES i left join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
        "where coalesce(i.RDB$SYSTEM_FLAG, 0) = 0",
        "select 'constraint', RDB$CONSTRAINT_NAME, RDB$CONSTRAINT_TYPE, RDB$RELATION_NAME, RDB$INDEX_NAME "
        "from RDB$RELATION_CONSTRAINTS where RDB$RELATION_NAME not starting with 'RDB$'",
        "select 'sequence', RDB$GENERATOR_NAME, RDB$INITIAL_VALUE, RDB$GENERATOR_INCREMENT "
        "from RDB$GENERATORS where coalesce(RDB$SYSTEM_FLAG, 0) = 0",
        "select 'trigger', RDB$TRIGGER_NAME, RDB$RELATION_NAME, RDB$TRIGGER_TYPE, RDB$TRIGGER_SEQUENCE, "
        "coalesce(RDB$TRIGGER_INACTIVE, 0), hash(RDB$TRIGGER_SOURCE) "
        "from RDB$TRIGGERS where coalesce(RDB$SYSTEM_FLAG, 0) = 0",
        "select 'exception', RDB$EXCEPTION_NAME, RDB$MESSAGE from RDB$EXCEPTIONS "
        "where coalesce(RDB$SYSTEM_FLAG, 0) = 0",
    };
    QStringList lines;
    TFbTransaction transaction(connection, true);
    for (const char* sql : queries) {
        TFbQuery query(transaction);
        query.Prepare(QString::fromLatin1(sql));
        query.Execute();
        while (query.Next()) {
            QStringList fields;
            for (int i = 0; i < query.ColumnCount(); ++i)
                fields << query.Value(i).toString().trimmed();
            lines << fields.join(QLatin1Char('|'));
        }
    }
    // Sorted so creation order does not matter; the comparison is line by line, duplicates
    // included.
    lines.sort();
    return lines;
}

// The lines of one dump that the other lacks, for the failure message.
std::string Difference(const QStringList& a, const QStringList& b)
{
    QStringList onlyA, onlyB;
    for (const QString& line : a)
        if (!b.contains(line))
            onlyA << line;
    for (const QString& line : b)
        if (!a.contains(line))
            onlyB << line;
    const QString text = QStringLiteral("upgraded only:\n  ") + onlyA.join(QStringLiteral("\n  ")) +
                         QStringLiteral("\nnew only:\n  ") + onlyB.join(QStringLiteral("\n  "));
    return text.toStdString();
}

QVariant Scalar(TConnectionFb& connection, const QString& sql, const QVariantList& params = {})
{
    return SqlValue(connection, sql, params);
}

class SchemaUpgrade : public testing::Test {
protected:
    QTemporaryDir dir;
    // Good steps 2 and 3, and a broken step 3 under the same file name.
    const QString good2 = SchemaFixture(QStringLiteral("good/002_test_licences.sql"));
    const QString good3 = SchemaFixture(QStringLiteral("good/003_test_licence_city.sql"));
    const QString broken3 = SchemaFixture(QStringLiteral("broken/003_test_licence_city.sql"));
};

TEST_F(SchemaUpgrade, UpgradedDatabaseEqualsANewOneAndKeepsItsRows)
{
    // Base alone is version 1; with both good steps it is version 3, as the asserts require.
    const QString base = SchemaScripts(dir, QStringLiteral("base"), {});
    const QString full = SchemaScripts(dir, QStringLiteral("full"), {good2, good3});
    ASSERT_EQ(TDbSchema::LatestVersion(base), 1);
    ASSERT_EQ(TDbSchema::LatestVersion(full), 3);

    TConnectionFb old;
    TDbSchema::CreateDatabase(old, Location(dir, QStringLiteral("old.fdb")), base, false);
    ASSERT_EQ(Version(old), 1);
    // Rows of a station that has worked for a while: a user, a dictionary, a weighing.
    ExecSql(old, QStringLiteral("insert into USERS (ID, LOGIN, SURNAME, FIRST_NAME, IS_ENABLED, ID_AUTHOR) "
                                "values (301, 'jan', 'Nowak', 'Jan', 1, 1)"));
    ExecSql(old, QStringLiteral("insert into DICTIONARIES (ID, NAME, ID_AUTHOR) values (301, 'Ładunki', 1)"));
    ExecSql(old, QStringLiteral("insert into SCALES (ID, NAME, AXIS_TO_WHEEL, IS_ACTIVE, ID_AUTHOR) values "
                                "(2, 'Test scale', 0, 1, 1)"));
    ExecSql(old,
            QStringLiteral(
                "insert into WEIGHTINGS (ID, ID_SCALE, VALUE_GROSS, VALUE_TARE, VALUE_NET, WEIGHTING_KIND, "
                "WEIGHTING_IDENT, IS_DELETED, ID_AUTHOR) values (301, 2, 12000.5, 3500, 8500.5, 2, "
                "'KR 1', 0, 301)"));

    QList<int> made;
    // The callback gets each step that runs, in order: here 2 then 3.
    TDbSchema::Upgrade(old, full, [&made](const TUpgradeStep& step) { made << step.Version; });
    EXPECT_EQ(made, (QList<int>{2, 3}));
    EXPECT_EQ(Version(old), 3);

    TConnectionFb fresh;
    TDbSchema::CreateDatabase(fresh, Location(dir, QStringLiteral("new.fdb")), full, false);
    EXPECT_EQ(Version(fresh), 3);
    const QStringList upgraded = SchemaDump(old);
    const QStringList made_new = SchemaDump(fresh);
    // Guards against a dump that reads nothing, where two empty lists would compare equal.
    EXPECT_GT(upgraded.size(), 500) << "the dump reads the schema";
    EXPECT_FALSE(upgraded.filter(QStringLiteral("column|TEST_LICENCES|CITY|")).isEmpty());
    EXPECT_EQ(upgraded, made_new) << Difference(upgraded, made_new);

    EXPECT_EQ(Scalar(old, QStringLiteral("select LOGIN from USERS where ID = 301")).toString(),
              QStringLiteral("jan"));
    EXPECT_EQ(Scalar(old, QStringLiteral("select NAME from DICTIONARIES where ID = 301")).toString(),
              QStringLiteral("Ładunki"));
    EXPECT_DOUBLE_EQ(
        Scalar(old, QStringLiteral("select VALUE_GROSS from WEIGHTINGS where ID = 301")).toDouble(), 12000.5);
    EXPECT_DOUBLE_EQ(
        Scalar(old, QStringLiteral("select VALUE_NET from WEIGHTINGS where ID = 301")).toDouble(), 8500.5);
    EXPECT_EQ(
        Scalar(old, QStringLiteral("select trim(WEIGHTING_IDENT) from WEIGHTINGS where ID = 301")).toString(),
        QStringLiteral("KR 1"));
    // The step's own change of existing rows, and nothing again when run a second time.
    EXPECT_EQ(Scalar(old, QStringLiteral("select TEST_NOTE from DICTIONARIES where ID = 1")).toString(),
              QStringLiteral("upgraded"));
    made.clear();
    TDbSchema::Upgrade(old, full, [&made](const TUpgradeStep& step) { made << step.Version; });
    EXPECT_TRUE(made.isEmpty());
}

// The guard for every later change of the schema: the shipped steps take a database of the
// first version to exactly what a new station gets, and the program knows their version.
TEST_F(SchemaUpgrade, ShippedStepsMakeTheFirstVersionWhatANewStationGets)
{
    const QString shipped = TTestDatabase::ScriptFolder();
    // Adding a shipped step without raising the program's version fails here.
    EXPECT_EQ(TDbSchema::ProgramVersion(), TDbSchema::LatestVersion(shipped));
    const QString base = SchemaScripts(dir, QStringLiteral("base"), {});
    TConnectionFb old;
    TDbSchema::CreateDatabase(old, Location(dir, QStringLiteral("old.fdb")), base, false);
    TDbSchema::Upgrade(old, shipped);
    TConnectionFb fresh;
    TDbSchema::CreateDatabase(fresh, Location(dir, QStringLiteral("new.fdb")), shipped, false);
    EXPECT_EQ(Version(old), Version(fresh));
    const QStringList upgraded = SchemaDump(old);
    const QStringList madeNew = SchemaDump(fresh);
    EXPECT_EQ(upgraded, madeNew) << Difference(upgraded, madeNew);
}

TEST_F(SchemaUpgrade, FailingStepStopsAtTheLastGoodVersionAndARerunGoesOn)
{
    TConnectionFb db;
    TDbSchema::CreateDatabase(db, Location(dir, QStringLiteral("old.fdb")),
                              SchemaScripts(dir, QStringLiteral("base"), {}), false);
    QString error;
    // Only EDatabaseError is caught; another type would escape and fail the test.
    try {
        TDbSchema::Upgrade(db, SchemaScripts(dir, QStringLiteral("broken"), {good2, broken3}));
    } catch (const EDatabaseError& e) {
        error = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(error.contains(QStringLiteral("003_test_licence_city.sql"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("TEST_NO_SUCH_TABLE"))) << error.toStdString();
    // Step 2 stays and step 3 leaves nothing: version 2 and no TEST_HALF_DONE table.
    EXPECT_EQ(Version(db), 2);
    EXPECT_EQ(Scalar(db, QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME = "
                                        "'TEST_HALF_DONE'"))
                  .toInt(),
              0)
        << "nothing of the failed step stays";

    QList<int> made;
    // The rerun on a mended folder starts from version 2 and runs only step 3.
    TDbSchema::Upgrade(db, SchemaScripts(dir, QStringLiteral("mended"), {good2, good3}),
                       [&made](const TUpgradeStep& step) { made << step.Version; });
    EXPECT_EQ(made, QList<int>{3});
    EXPECT_EQ(Version(db), 3);
}

TEST_F(SchemaUpgrade, StepsAreNumberedWithoutGapsOrRepeats)
{
    struct TCase {
        const char* Name;
        QStringList Files;
    };
    // After the base's version 1: a gap to 3, two files numbered 2, and a file with no number.
    const TCase cases[] = {
        {"gap", {QStringLiteral("003_three.sql")}},
        {"repeat", {QStringLiteral("002_two.sql"), QStringLiteral("002_again.sql")}},
        {"unnamed", {QStringLiteral("two.sql")}},
    };
    for (const TCase& c : cases) {
        const QString folder = SchemaScripts(dir, QString::fromLatin1(c.Name), {});
        for (const QString& file : c.Files) {
            QFile step(folder + QStringLiteral("/upgrade/") + file);
            ASSERT_TRUE(step.open(QIODevice::WriteOnly));
            // Valid SQL, so the error can come only from the file names.
            step.write("create sequence GEN_X;\n");
        }
        EXPECT_THROW(TDbSchema::UpgradeSteps(folder), EDatabaseError) << c.Name;
        // A creation never starts on such a folder.
        TConnectionFb connection;
        EXPECT_THROW(TDbSchema::CreateDatabase(
                         connection, Location(dir, QString::fromLatin1(c.Name) + ".fdb"), folder, false),
                     EDatabaseError)
            << c.Name;
        // The refused creation leaves no database file.
        EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromLatin1(c.Name) + ".fdb"))) << c.Name;
    }
}

// Two stations on one database upgrade it at the same time: the step runs once, the second
// station waits for the first and finds the work done.
TEST_F(SchemaUpgrade, TwoStationsUpgradingAtOnceMakeEachStepOnce)
{
    const TDbLocation location = Location(dir, QStringLiteral("shared.fdb"));
    {
        TConnectionFb creator;
        TDbSchema::CreateDatabase(creator, location, SchemaScripts(dir, QStringLiteral("base"), {}), false);
    }
    const QString slow =
        SchemaScripts(dir, QStringLiteral("slow"), {SchemaFixture(QStringLiteral("slow/002_test_slow.sql"))});
    // Atomic because both station threads write these.
    std::atomic<int> made{0};
    std::atomic<int> failed{0};
    // Each station opens its own connection; any std::exception counts as a failure.
    const auto station = [&] {
        try {
            TConnectionFb connection;
            connection.Open(location);
            TDbSchema::Upgrade(connection, slow, [&made](const TUpgradeStep&) { ++made; });
        } catch (const std::exception&) {
            ++failed;
        }
    };
    std::thread first(station);
    std::thread second(station);
    first.join();
    second.join();
    EXPECT_EQ(failed.load(), 0);
    // One callback across both threads: the second station waited and found version 2 already in
    // place.
    EXPECT_EQ(made.load(), 1) << "the step ran once";
    TConnectionFb check;
    check.Open(location);
    EXPECT_EQ(Version(check), 2);
}

// A step whose rows a station holds in open work waits for them and then runs whole; it does
// not fail for a moment's lock.
TEST_F(SchemaUpgrade, StepWaitsForRowsAStationHolds)
{
    const TDbLocation location = Location(dir, QStringLiteral("held.fdb"));
    TConnectionFb station;
    TDbSchema::CreateDatabase(station, location, SchemaScripts(dir, QStringLiteral("base"), {}), false);
    ExecSql(station,
            QStringLiteral(
                "insert into DICTIONARIES (ID, NAME, ID_AUTHOR) values (901, 'Held by a station', 1)"));
    const QString rows = SchemaScripts(dir, QStringLiteral("rows"),
                                       {SchemaFixture(QStringLiteral("rows/002_test_rename.sql"))});

    // On the heap so the held transaction can be committed and destroyed at a chosen moment while
    // the upgrade thread waits.
    auto held = std::make_unique<TFbTransaction>(station);
    {
        // The update keeps row 901 locked by the station's open transaction.
        TFbQuery touch(*held);
        touch.Prepare(QStringLiteral("update DICTIONARIES set ID_AUTHOR = 1 where ID = 901"));
        touch.Execute();
    }
    std::atomic<bool> waited{false};
    std::string failure;
    std::thread upgrade([&] {
        try {
            TConnectionFb connection;
            connection.Open(location);
            // No step callback; the last one is called when the upgrade has to wait and sets
            // waited.
            TDbSchema::Upgrade(connection, rows, {}, [&waited] { waited = true; });
        } catch (const std::exception& e) {
            failure = e.what();
        }
    });
    // A step that gave up after a single lock wait would have failed before the commit below.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500)); // longer than one lock wait
    held->Commit();
    held.reset();
    upgrade.join();
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(waited.load());
    EXPECT_EQ(Version(station), 2);
    // The step's change reached the held row after the commit.
    EXPECT_EQ(SqlValue(station, QStringLiteral("select NAME from DICTIONARIES where ID = 901")).toString(),
              QStringLiteral("HELD BY A STATION"));
}

// The program never works on a database of another version, and says which way it differs.
TEST_F(SchemaUpgrade, ProgramRefusesADatabaseOfAnotherVersion)
{
    // The temporary folder becomes the data folder, so LocalDatabasePath points into it.
    qputenv("ORTAVEL_DATA_DIR", dir.path().toUtf8());
    QDir().mkpath(dir.filePath(QStringLiteral("database")));
    {
        TConnectionFb creator;
        TDbSchema::CreateDatabase(creator,
                                  {{}, TConnectionFb::LocalDatabasePath(), QStringLiteral("SYSDBA"), {}},
                                  TTestDatabase::ScriptFolder(), false);
    }
    TItemSettings settings;
    // Local mode, so Connect(settings) opens the database made above.
    settings.SetDbIsLocal(true);
    const int program = TDbSchema::ProgramVersion();
    struct TCase {
        int Version;
        TConnectionFb::TRefusal Refusal;
    };
    // Same version, one newer and one older than the program.
    for (const TCase& c : {TCase{program, TConnectionFb::TRefusal::None},
                           TCase{program + 1, TConnectionFb::TRefusal::NewerSchema},
                           TCase{program - 1, TConnectionFb::TRefusal::OlderSchema}}) {
        {
            TConnectionFb writer;
            writer.Open({{}, TConnectionFb::LocalDatabasePath(), QStringLiteral("SYSDBA"), {}});
            // writer is scoped so it is gone before the next connect.
            ExecSql(writer, QStringLiteral("update DB_SCHEMA set SCHEMA_VERSION = ?"), {c.Version});
        }
        TConnectionFb connection;
        // Connects only at the program's own version; otherwise it records the kind of refusal and
        // the version found, and stays unconnected.
        EXPECT_EQ(connection.Connect(settings), c.Refusal == TConnectionFb::TRefusal::None) << c.Version;
        EXPECT_EQ(connection.LastRefusal(), c.Refusal) << c.Version;
        if (c.Refusal != TConnectionFb::TRefusal::None) {
            EXPECT_EQ(connection.RefusedSchemaVersion(), c.Version);
            EXPECT_FALSE(connection.IsConnected());
        }
    }
    qunsetenv("ORTAVEL_DATA_DIR");
}

} // namespace

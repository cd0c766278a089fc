// The database access layer against a real embedded database made from db/.
#include "TestDatabase.h"
#include "data/uDbSchema.h"
#include "data/uFbClient.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "data/uSchemaScript.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Runs the named procedure, binds input to parameter 0 only when it is valid, and collects the ID
// column of each row in the order returned; the transaction ends with the helper without being
// committed.
QList<int> Ids(TConnectionFb& connection, const QByteArray& procedure, const QVariant& input = {})
{
    TFbTransaction transaction(connection, true);
    TFbQuery query(transaction);
    query.PrepareProcedure(procedure);
    if (input.isValid())
        query.SetParam(0, input);
    query.Execute();
    QList<int> ids;
    const int id = query.ColumnIndex("ID");
    while (query.Next())
        ids << query.Value(id).toInt();
    return ids;
}

// Feeds sql through the same runner that applies schema scripts, with "test" as the script name.
void Exec(TConnectionFb& connection, const QString& sql)
{
    TSchemaScriptRunner::Run(connection, sql, QStringLiteral("test"));
}

} // namespace

TEST(DbSchema, FreshDatabaseHasMarkerCharsetAndDefaultRows)
{
    TTestDatabase db;
    int version = 0;
    // IsOurs also reports the stored schema version through the pointer, which must match the
    // version this build expects.
    EXPECT_TRUE(TDbSchema::IsOurs(db.Connection(), &version));
    EXPECT_EQ(version, TDbSchema::ProgramVersion());

    EXPECT_EQ(Ids(db.Connection(), "DICTIONARY_SELECT_LIST"), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Ids(db.Connection(), "DICTIONARY_ITEM_SELECT_LIST", 1), (QList<int>{1, 2}));
    // Item IDs are not contiguous per dictionary: dictionary 2 owns 3 to 6 and also 43 to 47, so
    // the lists are compared whole and in order.
    EXPECT_EQ(Ids(db.Connection(), "DICTIONARY_ITEM_SELECT_LIST", 2),
              (QList<int>{3, 4, 5, 6, 43, 44, 45, 46, 47}));
    EXPECT_EQ(Ids(db.Connection(), "DICTIONARY_ITEM_SELECT_LIST", 3), (QList<int>{7, 8, 9, 10}));
    EXPECT_EQ(Ids(db.Connection(), "DICTIONARY_ITEM_SELECT_LIST", 4),
              (QList<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    // For dictionary 5 the test only requires that some rows exist.
    EXPECT_FALSE(Ids(db.Connection(), "DICTIONARY_ITEM_SELECT_LIST", 5).isEmpty());

    TFbTransaction transaction(db.Connection(), true);
    TFbQuery query(transaction);
    // Both scalar subqueries are selected from RDB$DATABASE, so the result is exactly one row.
    query.Prepare(
        QStringLiteral("select (select LOGIN from USERS where ID = 1), "
                       "(select ID_DICT_DATA_TYPE from ATTRIBUTE_TYPES where ID = 13) from RDB$DATABASE"));
    query.Execute();
    ASSERT_TRUE(query.Next());
    EXPECT_EQ(query.Value(0).toString(), QStringLiteral("admin"));
    EXPECT_EQ(query.Value(1).toInt(), 17); // the vehicle number is a short text

    TFbQuery charset(transaction);
    charset.PrepareProcedure("DB_CHARSET_SELECT");
    charset.Execute();
    ASSERT_TRUE(charset.Next());
    EXPECT_EQ(charset.Value("CHARSET").toString(), QStringLiteral("UTF8"));
}

TEST(DbAccess, ValuesOfEveryKindRoundTrip)
{
    TTestDatabase db;
    Exec(db.Connection(),
         QStringLiteral("create table T (I integer, B bigint, S smallint, D double precision, "
                        "N numeric(15,2), V varchar(20), C char(5), DT date, TM time, TS timestamp, "
                        "BT blob sub_type text, BB blob sub_type binary, BO boolean);"));
    // The string has 19 characters, so left(20) keeps all of it and fits varchar(20), while the
    // accented letters and the euro sign need several UTF-8 bytes each.
    const QString polish = QStringLiteral("Zażółć gęślą jaźń €");
    // 100000 characters plus the 19 above go into the text blob.
    const QString longText = QString(100000, QLatin1Char('x')) + polish;
    // Each byte is i*7 truncated to char, so the pattern wraps (i = 37 gives 259, stored as 3) and
    // includes zero bytes.
    QByteArray binary(70000, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char(i * 7);
    // A leap day with milliseconds, which checks date, time and timestamp conversion.
    const QDateTime stamp(QDate(2024, 2, 29), QTime(23, 59, 58, 123));
    {
        TFbTransaction transaction(db.Connection());
        TFbQuery insert(transaction);
        insert.Prepare(QStringLiteral("insert into T values (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        // -2147483647 is one above the 32-bit minimum, and 9007199254740993 is 2^53+1, which a
        // double cannot hold exactly, so the bigint must not pass through a double.
        const QVariantList values{-2147483647,
                                  Q_INT64_C(9007199254740993),
                                  1,
                                  1234.5678,
                                  12.35,
                                  polish.left(20),
                                  QStringLiteral("ab"),
                                  stamp.date(),
                                  stamp.time(),
                                  stamp,
                                  longText,
                                  binary,
                                  true};
        for (int i = 0; i < values.size(); ++i)
            insert.SetParam(i, values[i]);
        insert.Execute();
        TFbQuery nulls(transaction);
        nulls.Prepare(QStringLiteral("insert into T values (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
        nulls.Execute(); // every parameter left unset is NULL
        transaction.Commit();
    }
    TFbTransaction transaction(db.Connection(), true);
    TFbQuery select(transaction);
    // Nulls last puts the filled row first and the all-NULL row second.
    select.Prepare(QStringLiteral("select * from T order by I nulls last"));
    select.Execute();
    ASSERT_TRUE(select.Next());
    EXPECT_EQ(select.Value("I").toInt(), -2147483647);
    EXPECT_EQ(select.Value("B").toLongLong(), Q_INT64_C(9007199254740993));
    EXPECT_EQ(select.Value("S").toInt(), 1);
    EXPECT_DOUBLE_EQ(select.Value("D").toDouble(), 1234.5678);
    EXPECT_DOUBLE_EQ(select.Value("N").toDouble(), 12.35);
    EXPECT_EQ(select.Value("V").toString(), polish.left(20));
    EXPECT_EQ(select.Value("C").toString(), QStringLiteral("ab"));
    EXPECT_EQ(select.Value("DT").toDate(), stamp.date());
    EXPECT_EQ(select.Value("TM").toTime(), stamp.time());
    EXPECT_EQ(select.Value("TS").toDateTime(), stamp);
    EXPECT_EQ(select.Value("BT").toString(), longText);
    EXPECT_EQ(select.Value("BB").toByteArray(), binary);
    EXPECT_EQ(select.Value("BO").toBool(), true);
    ASSERT_TRUE(select.Next());
    for (int i = 0; i < select.ColumnCount(); ++i)
        EXPECT_TRUE(select.Value(i).isNull()) << select.ColumnName(i).constData();
    EXPECT_FALSE(select.Next());
    // An unknown column name gives -1 rather than an exception.
    EXPECT_EQ(select.ColumnIndex("NOT_THERE"), -1);
}

TEST(DbAccess, TextTooLongForItsColumnIsAnErrorNotACut)
{
    TTestDatabase db;
    TFbTransaction transaction(db.Connection());
    TFbQuery query(transaction);
    query.PrepareProcedure("DICTIONARY_INSERT_UPDATE");
    // At 101 characters SetParam still accepts the value and the error comes only from Execute; at
    // 401 characters SetParam itself throws.
    query.SetParam("NAME", QString(101, QLatin1Char('a')));
    EXPECT_THROW(query.Execute(), EDatabaseError);
    EXPECT_THROW(query.SetParam("NAME", QString(401, QLatin1Char('a'))), EDatabaseError);
    // Unknown input names are rejected rather than ignored.
    EXPECT_THROW(query.SetParam("NO_SUCH_INPUT", 1), EDatabaseError);
    // A string that is only partly numeric is rejected for the integer ID rather than parsed up to
    // the letters.
    EXPECT_THROW(query.SetParam("ID", QStringLiteral("12abc")), EDatabaseError);
}

TEST(DbAccess, ProcedureNamesAreCheckedAgainstTheDatabase)
{
    TTestDatabase db;
    TFbTransaction transaction(db.Connection());
    TFbQuery query(transaction);
    // An unknown name, a name with a statement appended, a table name and a quoted name must all
    // be refused before anything runs.
    for (const char* name : {"NO_SUCH_PROCEDURE", "DICTIONARY_SELECT_LIST; delete from USERS", "RDB$DATABASE",
                             "\"DICTIONARY_SELECT_LIST\""})
        EXPECT_THROW(query.PrepareProcedure(name), EDatabaseError) << name;
}

TEST(DbAccess, TransactionsAreIndependentAndRollBackUnlessCommitted)
{
    TTestDatabase db;
    auto count = [&](TFbTransaction& transaction) {
        TFbQuery query(transaction);
        // The ID filter leaves out the default dictionaries (IDs 1 to 5), so only rows inserted by
        // this test are counted; a missing row gives -1.
        query.Prepare(QStringLiteral("select count(*) from DICTIONARIES where ID > 300"));
        query.Execute();
        return query.Next() ? query.Value(0).toInt() : -1;
    };
    auto insert = [&](TFbTransaction& transaction, const QString& name) {
        TFbQuery query(transaction);
        query.PrepareProcedure("DICTIONARY_INSERT_UPDATE");
        query.SetParam("NAME", name);
        query.SetParam("ID_USER", 1);
        query.Execute();
    };
    {
        TFbTransaction writer(db.Connection());
        insert(writer, QStringLiteral("dropped"));
        TFbTransaction reader(db.Connection(), true);
        EXPECT_EQ(count(reader), 0); // another transaction does not see uncommitted rows
        EXPECT_EQ(count(writer), 1);
    } // writer goes out of scope uncommitted
    TFbTransaction writer(db.Connection());
    EXPECT_EQ(count(writer), 0);
    insert(writer, QStringLiteral("kept"));
    writer.Commit();
    // Commit ends the transaction as well as saving it.
    EXPECT_FALSE(writer.IsActive());
    TFbTransaction reader(db.Connection(), true);
    EXPECT_EQ(count(reader), 1);
}

TEST(SqlScript, SplitsLikeTheCommandLineTool)
{
    // The script mixes semicolons inside line comments, block comments and quoted text (with a
    // doubled quote) with a procedure body written under a changed terminator.
    const QString script = QStringLiteral("-- leading comment; with a semicolon\n"
                                          "create table A (X varchar(10)); /* block ; comment */\n"
                                          "insert into A values ('a;b''c -- not a comment');\n"
                                          "set term ^ ;\n"
                                          "create procedure P as begin\n"
                                          "  insert into A values (';'); -- inside the body\n"
                                          "end^\n"
                                          "set term ; ^\n"
                                          "commit;\n");
    QString error;
    const QList<TSchemaStatement> statements = TSchemaScriptSplitter::Split(script, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // Comments and the two SET TERM lines yield no statements, which leaves create table, insert,
    // create procedure and commit.
    ASSERT_EQ(statements.size(), 4);
    EXPECT_EQ(statements[0].Text, QStringLiteral("create table A (X varchar(10))"));
    EXPECT_EQ(statements[0].Line, 2);
    EXPECT_EQ(statements[1].Text, QStringLiteral("insert into A values ('a;b''c -- not a comment')"));
    EXPECT_TRUE(statements[2].Text.startsWith(QStringLiteral("create procedure P as begin")));
    EXPECT_TRUE(statements[2].Text.endsWith(QStringLiteral("end")));
    // Text inside a statement, comments included, is kept as written.
    EXPECT_TRUE(statements[2].Text.contains(QStringLiteral("-- inside the body")));
    EXPECT_EQ(statements[2].Line, 5);
    EXPECT_EQ(statements[3].Text, QStringLiteral("commit"));

    // Each broken script must give an empty list and a message that contains the listed fragment.
    const struct {
        const char* script;
        const char* error;
    } broken[] = {
        {"create table A (X integer)", "without terminator"},
        {"insert into A values ('open);", "quote not closed"},
        {"/* never closed; ", "comment not closed"},
        {"set term ;\ncreate table A (X integer);", "malformed SET TERM"},
    };
    for (const auto& c : broken) {
        QString message;
        EXPECT_TRUE(TSchemaScriptSplitter::Split(QString::fromUtf8(c.script), &message).isEmpty())
            << c.script;
        EXPECT_TRUE(message.contains(QLatin1String(c.error))) << message.toStdString();
    }
}

TEST(DbSchema, AFailedCreationLeavesNoDatabaseBehind)
{
    QTemporaryDir dir;
    // Two scripts: the first succeeds, and the second creates the same table again, so it fails
    // after the database file already exists.
    QFile good(dir.filePath(QStringLiteral("001_a.sql")));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write("create table A (X integer);\n");
    good.close();
    QFile bad(dir.filePath(QStringLiteral("002_b.sql")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("create table A (X integer);\n"); // already there
    bad.close();

    TConnectionFb connection;
    TDbLocation location;
    location.Path = dir.filePath(QStringLiteral("half.fdb"));
    try {
        // Passing the folder runs its scripts in name order; the error must cite the failing file
        // and the line where its statement starts.
        TDbSchema::CreateDatabase(connection, location, dir.path(), false);
        FAIL() << "the broken script was accepted";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("002_b.sql, line 1"))) << e.what();
    }
    // The half-built database file is deleted and the connection closed when creation fails.
    EXPECT_FALSE(QFile::exists(location.Path));
    EXPECT_FALSE(connection.IsConnected());
    // A script folder that does not exist is an error, not an empty list.
    EXPECT_THROW(TDbSchema::ScriptFiles(dir.filePath(QStringLiteral("none"))), EDatabaseError);
}

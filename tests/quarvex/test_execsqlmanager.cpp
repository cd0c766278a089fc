// Both execution managers against a fresh database of the embedded engine: statements, scripts,
// transactions, errors, and the host's attachment after the manager is gone.
#include "ExecRoutes.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Each test runs once per route given by GetParam. gtest builds a new fixture for each run, so the
// database, the table and the manager never carry over between tests.
class ExecSqlManagerTest : public ::testing::TestWithParam<TRoute> {
protected:
    void SetUp() override
    {
        // The column types cover each conversion the result model makes: integer, text, exact
        // decimal, double, date, timestamp, text blob, fixed char and boolean, plus one column
        // that every insert leaves null.
        m_db.Exec(
            {"create table t (id integer not null primary key, name varchar(20), amount numeric(18, 2),"
             " weight double precision, d_day date, d_at timestamp, note blob sub_type text, code char(5),"
             " ok boolean, empty integer)"});
        // The note is five rpad pieces of 8000 characters each, 40000 in all, longer than one blob
        // segment. The last piece is made of cd, so a test can tell that the end was read.
        m_db.Exec({"insert into t (id, name, amount, weight, d_day, d_at, note, code, ok) values (1, 'Śląsk',"
                   " 123456789012345.67, 12.5, '2026-12-13', '2026-12-13 08:15:30.250',"
                   " cast(rpad('', 8000, 'ab') as blob sub_type text) || rpad('', 8000, 'ab') || rpad('', "
                   "8000, 'ab')"
                   " || rpad('', 8000, 'ab') || rpad('', 8000, 'cd'), 'AB', true)",
                   "insert into t (id, name, amount) values (2, 'second', -0.05)"});
        // Made only after the data is committed, on the attachment the fixture owns.
        m_manager = MakeManager(GetParam(), &m_db);
    }

    // Read through the owner's attachment in a fresh transaction, so it sees only what the manager
    // has committed.
    QString Count() { return m_db.Scalar("select count(*) from t"); }

    // Declared before the manager; members are destroyed in reverse order, so the manager goes
    // before the database it uses.
    TQuarvexTestDb m_db;
    std::unique_ptr<TExecSqlManager> m_manager;
    QString m_error;
};

TEST_P(ExecSqlManagerTest, SelectGivesTypedReadOnlyRows)
{
    ASSERT_TRUE(m_manager->ExecuteSql("select id, name, amount, weight, d_day, d_at, note, code, ok, empty"
                                      " from t order by id",
                                      m_error))
        << m_error.toStdString();
    EXPECT_TRUE(m_error.isEmpty());
    TSqlResultModel* result = m_manager->GetDataSource();
    EXPECT_EQ(result->FieldNames(), QStringList({"ID", "NAME", "AMOUNT", "WEIGHT", "D_DAY", "D_AT", "NOTE",
                                                 "CODE", "OK", "EMPTY"}));
    ASSERT_EQ(result->rowCount(), 2);
    auto value = [&](int row, int column) { return result->data(result->index(row, column)); };
    EXPECT_EQ(value(0, 0).toInt(), 1);
    EXPECT_EQ(value(0, 1).toString(), QString("Śląsk"));
    // NUMERIC(18, 2) comes back as exact text; a double could not hold every digit of
    // 123456789012345.67.
    EXPECT_EQ(value(0, 2).toString(), QString("123456789012345.67"));
    EXPECT_EQ(value(1, 2).toString(), QString("-0.05"));
    EXPECT_DOUBLE_EQ(value(0, 3).toDouble(), 12.5);
    EXPECT_EQ(value(0, 4).toDate(), QDate(2026, 12, 13));
    // The timestamp is read as UTC, and its milliseconds are kept.
    EXPECT_EQ(value(0, 5).toDateTime(),
              QDateTime(QDate(2026, 12, 13), QTime(8, 15, 30, 250), QTimeZone::utc()));
    const QString note = value(0, 6).toString();
    EXPECT_EQ(note.size(), 40000); // more than one segment
    EXPECT_TRUE(note.startsWith("abab") && note.endsWith("cdcd"));
    EXPECT_EQ(value(0, 7).toString(), QString("AB"));
    EXPECT_EQ(value(0, 8).toBool(), true);
    // No insert sets this column, and row 2 never set weight, so both cells are null.
    EXPECT_TRUE(value(0, 9).isNull());
    EXPECT_TRUE(value(1, 3).isNull());
    EXPECT_EQ(result->headerData(1, Qt::Horizontal).toString(), QString("NAME"));

    // Numbers to the right, exact decimals included; text to the left.
    auto alignment = [&](int column) {
        return Qt::Alignment(result->data(result->index(0, column), Qt::TextAlignmentRole).toInt()) &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(alignment(0), Qt::AlignRight);
    EXPECT_EQ(alignment(2), Qt::AlignRight);
    EXPECT_EQ(alignment(3), Qt::AlignRight);
    EXPECT_EQ(alignment(1), Qt::AlignLeft);
    EXPECT_EQ(alignment(4), Qt::AlignLeft);

    // The model is read only: the editable flag is off, setData refuses, and the value stays as it
    // was.
    const QModelIndex cell = result->index(0, 1);
    EXPECT_FALSE(result->flags(cell) & Qt::ItemIsEditable);
    EXPECT_FALSE(result->setData(cell, "edited"));
    EXPECT_EQ(value(0, 1).toString(), QString("Śląsk"));
}

TEST_P(ExecSqlManagerTest, ExactDecimalsKeepEveryDecimalWhateverTheirStorage)
{
    // NUMERIC(4) and NUMERIC(9) are stored in 16 and 32 bits, NUMERIC(18) in 64.
    ASSERT_TRUE(m_manager->ExecuteSql("select cast(38420 as numeric(9, 1)), cast(-5 as numeric(4, 2)),"
                                      " cast(0.05 as numeric(4, 2)), cast(-0.5 as numeric(18, 3)),"
                                      " cast(7 as numeric(9, 0)) from rdb$database",
                                      m_error))
        << m_error.toStdString();
    TSqlResultModel* result = m_manager->GetDataSource();
    QStringList texts;
    for (int column = 0; column < result->columnCount(); ++column)
        texts << result->data(result->index(0, column)).toString();
    // Each value keeps as many decimals as its scale. 38420 at scale 1 gives 38420.0, -5 at scale
    // 2 gives -5.00, and scale 0 gives 7 with no point.
    EXPECT_EQ(texts, QStringList({"38420.0", "-5.00", "0.05", "-0.500", "7"}));
}

TEST_P(ExecSqlManagerTest, UpdateIsCommittedAtOnceWithAnEmptyResult)
{
    // A select first leaves a result, which the update has to replace with an empty one.
    ASSERT_TRUE(m_manager->ExecuteSql("select id from t", m_error));
    ASSERT_TRUE(m_manager->ExecuteSql("  update t set name = 'changed' where id = 1  ", m_error))
        << m_error.toStdString();
    EXPECT_TRUE(m_error.isEmpty());
    EXPECT_EQ(m_manager->GetDataSource()->columnCount(), 0);
    EXPECT_EQ(m_manager->GetDataSource()->rowCount(), 0);
    EXPECT_EQ(m_db.Scalar("select name from t where id = 1"), QString("changed"));
    // After the update no transaction is left on either route, not even the select's one on the
    // native-handle route.
    EXPECT_FALSE(m_manager->CommitTransaction());
    EXPECT_FALSE(m_manager->RollbackTransaction());
}

TEST_P(ExecSqlManagerTest, FailingStatementGivesTheServersTextAndLeavesNothingOpen)
{
    ASSERT_TRUE(m_manager->ExecuteSql("select id from t", m_error));
    // Each case pairs a statement with a piece of the server's message: an unknown table, a
    // duplicate of id 1, an error at run time, and a syntax error.
    const struct {
        const char* Sql;
        const char* Text;
    } cases[] = {
        {"select * from missing_table", "Table unknown\n-MISSING_TABLE"},
        {"insert into t (id) values (1)", "violation of PRIMARY or UNIQUE KEY constraint"},
        {"update t set id = 1 / 0", "divide by zero"},
        {"selec id from t", "Token unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Sql);
        EXPECT_FALSE(m_manager->ExecuteSql(c.Sql, m_error));
        EXPECT_TRUE(m_error.contains(c.Text)) << m_error.toStdString();
        // After each failure the result is empty and no transaction is open to commit or roll
        // back.
        EXPECT_EQ(m_manager->GetDataSource()->columnCount(), 0);
        EXPECT_FALSE(m_manager->CommitTransaction());
        EXPECT_FALSE(m_manager->RollbackTransaction());
    }
    // The failed insert and the failed update changed nothing: there are still two rows, and the
    // lowest id is 1.
    EXPECT_EQ(Count(), QString("2"));
    EXPECT_EQ(m_db.Scalar("select min(id) from t"), QString("1"));
    // The manager still works after four failures in a row.
    ASSERT_TRUE(m_manager->ExecuteSql("select name from t where id = 2", m_error));
    EXPECT_TRUE(m_error.isEmpty());
    EXPECT_EQ(m_manager->GetDataSource()->rowCount(), 1);
}

TEST_P(ExecSqlManagerTest, CommitAndRollbackReportWhetherATransactionWasActive)
{
    // Only a select on the native-handle route keeps its transaction while the result is browsed.
    const bool keepsSelect = GetParam() == TRoute::DbHandle;
    // A fresh manager holds no transaction, so both calls report false.
    EXPECT_FALSE(m_manager->CommitTransaction());
    EXPECT_FALSE(m_manager->RollbackTransaction());

    // Leading blanks and upper case must still be taken as a select.
    ASSERT_TRUE(m_manager->ExecuteSql("  SELECT id FROM t", m_error));
    EXPECT_EQ(m_manager->GetDataSource()->rowCount(), 2);
    // Only the DbHandle route has a transaction to end here; the second commit then finds none.
    EXPECT_EQ(m_manager->CommitTransaction(), keepsSelect);
    EXPECT_FALSE(m_manager->CommitTransaction());

    ASSERT_TRUE(m_manager->ExecuteSql("select id from t", m_error));
    EXPECT_EQ(m_manager->RollbackTransaction(), keepsSelect);
    EXPECT_FALSE(m_manager->RollbackTransaction());
    // A rollback ends the transaction but keeps the rows that were already read.
    EXPECT_EQ(m_manager->GetDataSource()->rowCount(), 2);
}

TEST_P(ExecSqlManagerTest, SelectWithAWithClauseOrALeadingCommentShowsItsRows)
{
    ASSERT_TRUE(m_manager->ExecuteSql("with x as (select id from t) select count(*) as n from x", m_error))
        << m_error.toStdString();
    ASSERT_EQ(m_manager->GetDataSource()->rowCount(), 1);
    EXPECT_EQ(m_manager->GetDataSource()->data(m_manager->GetDataSource()->index(0, 0)).toInt(), 2);
    // A comment before the select must not hide that the statement returns rows.
    ASSERT_TRUE(m_manager->ExecuteSql("/* the names */ select name from t", m_error))
        << m_error.toStdString();
    EXPECT_EQ(m_manager->GetDataSource()->rowCount(), 2);
}

TEST_P(ExecSqlManagerTest, ScriptWithAFailingStatementIsRolledBackWhole)
{
    const QStringList script = {"-- fill in",
                                "insert into t (id, name) values (10, 'a');",
                                "/* the second one */",
                                "insert into t (id, name)",
                                "  values (11, 'b');",
                                "  insert into missing_table values (1);",
                                "insert into t (id, name) values (12, 'c');"};
    EXPECT_FALSE(m_manager->ExecuteScript(script, m_error));
    EXPECT_TRUE(m_error.contains("Table unknown")) << m_error.toStdString();
    // The manager appends the script line after a newline and a carriage return, following the
    // server's text.
    EXPECT_TRUE(m_error.endsWith("\n\rScript line: 6")) << m_error.toStdString();
    // The same text is kept as the last message.
    EXPECT_EQ(m_manager->GetLastMessage(), m_error);
    // The two inserts before the failure were rolled back with it, so only the two rows from SetUp
    // remain.
    EXPECT_EQ(Count(), QString("2"));
}

TEST_P(ExecSqlManagerTest, CommitInAScriptAfterAFailureCommitsNothing)
{
    // The second insert fails on the primary key before the commit line is reached, so 10 must not
    // be committed and 12 never runs.
    const QStringList script = {"insert into t (id) values (10);", "insert into t (id) values (1);",
                                "commit;", "insert into t (id) values (12);"};
    EXPECT_FALSE(m_manager->ExecuteScript(script, m_error));
    EXPECT_TRUE(m_error.contains("PRIMARY or UNIQUE KEY")) << m_error.toStdString();
    EXPECT_EQ(Count(), QString("2"));
}

TEST_P(ExecSqlManagerTest, ScriptRunsTerminatorsCommentsAndCommits)
{
    // Covers a semicolon and comment marks inside a string, a terminator changed by set term so
    // the procedure body keeps its own semicolons, both commit forms, and a last statement without
    // any terminator.
    const QStringList script = {
        "create table s (id integer not null primary key, txt varchar(40));",
        "commit work;",
        "insert into s values (1, 'semi;colon -- and /* not a comment */');",
        "set term ^ ;",
        "create procedure p_count returns (n integer) as",
        "begin",
        "  select count(*) from s into :n; -- the body keeps its own terminators",
        "  suspend;",
        "end^",
        "set term ; ^",
        "commit;",
        "insert into s select n + 1, 'from the procedure' from p_count",
    };
    ASSERT_TRUE(m_manager->ExecuteScript(script, m_error)) << m_error.toStdString();
    EXPECT_TRUE(m_error.isEmpty());
    EXPECT_TRUE(m_manager->GetLastMessage().isEmpty());
    // list joins the rows in id order. Row 1 keeps its literal intact, and row 2 is the
    // procedure's count, 1, plus 1.
    EXPECT_EQ(m_db.Scalar("select list(id || '=' || txt, '|') from (select * from s order by id)"),
              QString("1=semi;colon -- and /* not a comment */|2=from the procedure"));
}

TEST_P(ExecSqlManagerTest, ScriptThatCannotBeSplitRunsNothing)
{
    EXPECT_FALSE(m_manager->ExecuteScript(
        {"insert into t (id) values (10);", "", "insert into t (name)", "values ('unterminated);"}, m_error));
    EXPECT_TRUE(m_error.startsWith("Unterminated string")) << m_error.toStdString();
    EXPECT_TRUE(m_error.endsWith("Script line: 4")) << m_error.toStdString();
    EXPECT_EQ(Count(), QString("2"));
}

TEST_P(ExecSqlManagerTest, ARecordLockedElsewhereFailsAtOnce)
{
    // A second transaction on the owner's attachment updates row 1 and stays uncommitted, so the
    // manager meets a locked record.
    Firebird::ThrowStatusWrapper status(Firebird::fb_get_master_interface()->getStatus());
    Firebird::ITransaction* other = m_db.Attachment()->startTransaction(&status, 0, nullptr);
    m_db.Attachment()->execute(&status, other, 0, "update t set name = 'held' where id = 1", SQL_DIALECT_V6,
                               nullptr, nullptr, nullptr, nullptr);
    // Fails with the conflict rather than waiting for the other transaction, both for a single
    // statement and inside a script.
    EXPECT_FALSE(m_manager->ExecuteSql("update t set name = 'console' where id = 1", m_error));
    EXPECT_TRUE(m_error.contains("update conflicts with concurrent update")) << m_error.toStdString();
    EXPECT_FALSE(m_manager->ExecuteScript({"update t set name = 'script' where id = 1;"}, m_error));
    EXPECT_TRUE(m_error.contains("update conflicts with concurrent update")) << m_error.toStdString();
    // Rolling the holder back restores the original name, which shows the manager's attempts
    // changed nothing.
    other->rollback(&status);
    status.dispose();
    EXPECT_EQ(m_db.Scalar("select name from t where id = 1"), QString("Śląsk"));
}

TEST_P(ExecSqlManagerTest, AttachmentStaysTheOwnersAfterTheManagerIsGone)
{
    ASSERT_TRUE(m_manager->ExecuteScript({"insert into t (id) values (20);"}, m_error))
        << m_error.toStdString();
    ASSERT_TRUE(m_manager->ExecuteSql("select id from t", m_error)); // may leave a transaction open
    // Destroying the manager has to leave the attachment usable by its owner.
    m_manager.reset();
    m_db.Exec({"insert into t (id) values (21)"});
    // Two rows from SetUp, 20 from the script and 21 from the owner.
    EXPECT_EQ(Count(), QString("4"));
    m_db.Detach(); // fails the test when the attachment was harmed
}

TEST_P(ExecSqlManagerTest, OwnerDetachingFirstGivesErrorsNotCrashes)
{
    ASSERT_TRUE(m_manager->ExecuteSql("select id from t", m_error));
    // The owner is done with the attachment; the manager's open result must not stop it.
    m_manager->RollbackTransaction();
    // The owner detaches while the manager still holds the handle, and each later call has to come
    // back as an error.
    m_db.Detach();
    EXPECT_FALSE(m_manager->ExecuteSql("select id from t", m_error));
    EXPECT_FALSE(m_error.isEmpty());
    EXPECT_FALSE(m_manager->ExecuteScript({"select id from t;"}, m_error));
    EXPECT_FALSE(m_error.isEmpty());
    EXPECT_FALSE(m_manager->CommitTransaction());
    // Destroying the manager after the detach must not crash.
    m_manager.reset();
}

TEST_P(ExecSqlManagerTest, CommitTypedAsAStatementEndsOnlyTheTransactionItRunsIn)
{
    ASSERT_TRUE(m_manager->ExecuteSql("select id from t", m_error));
    // commit and rollback typed as statements run inside the manager's own transaction, so they
    // succeed and leave nothing for CommitTransaction.
    ASSERT_TRUE(m_manager->ExecuteSql("commit", m_error)) << m_error.toStdString();
    ASSERT_TRUE(m_manager->ExecuteSql("rollback", m_error)) << m_error.toStdString();
    EXPECT_FALSE(m_manager->CommitTransaction());
    // With no transaction to run in, set transaction is refused by the server.
    EXPECT_FALSE(m_manager->ExecuteSql("set transaction", m_error));
    EXPECT_TRUE(m_error.contains("invalid transaction handle")) << m_error.toStdString();

    // The server commits here; the rest of the script goes on in a new transaction.
    EXPECT_FALSE(
        m_manager->ExecuteScript({"insert into t (id) values (30);", "commit /* by the server */;",
                                  "insert into t (id) values (31);", "insert into t (id) values (1);"},
                                 m_error));
    EXPECT_TRUE(m_error.endsWith("Script line: 4")) << m_error.toStdString();
    EXPECT_EQ(m_db.Scalar("select list(id) from (select id from t order by id)"), QString("1,2,30"));
}

// Each TEST_P above runs once per route, named Client and DbHandle through the operator<< of
// TRoute.
INSTANTIATE_TEST_SUITE_P(Routes, ExecSqlManagerTest, ::testing::Values(TRoute::Client, TRoute::DbHandle),
                         ::testing::PrintToStringParamName());

// 1 .. count, generated by the server: digits cross-joined, no table needed.
QString Numbers(int count, const QString& column = "n")
{
    // Digits 0 to 9 from a recursive CTE, cross-joined four times, give k from 0 to 9999 and n = k
    // + 1. For example, a count of 3 keeps k at 0, 1 and 2 and gives n of 1, 2 and 3, so count can
    // be at most 10000.
    return QString("with recursive d(k) as (select 0 from rdb$database union all select k + 1 from d where k < 9)"
                   " select a.k * 1000 + b.k * 100 + c.k * 10 + e.k + 1 as %1 from d a, d b, d c, d e"
                   " where a.k * 1000 + b.k * 100 + c.k * 10 + e.k < %2 order by 1")
        .arg(column)
        .arg(count);
}

TEST_P(ExecSqlManagerTest, LongResultArrivesInPagesAndItsEndEndsTheQuery)
{
    // Two full pages plus 500 rows, so the last page is only partly filled.
    const int total = 2 * TSqlResultModel::PageRows + 500;
    ASSERT_TRUE(m_manager->ExecuteSql(Numbers(total), m_error)) << m_error.toStdString();
    TSqlResultModel* result = m_manager->GetDataSource();
    // ExecuteSql reads only the first page; the rest arrives through fetchMore.
    EXPECT_EQ(result->rowCount(), TSqlResultModel::PageRows);
    qint64 sum = 0;
    while (result->canFetchMore({}))
        result->fetchMore({});
    ASSERT_EQ(result->rowCount(), total);
    for (int row = 0; row < total; ++row)
        sum += result->data(result->index(row, 0)).toLongLong();
    // The sum from 1 to total is total * (total + 1) / 2, so a row lost or read twice between
    // pages changes it.
    EXPECT_EQ(sum, qint64(total) * (total + 1) / 2); // every row once, none lost between pages
    EXPECT_EQ(result->data(result->index(total - 1, 0)).toInt(), total);
    // The client route commits as soon as the whole result has been read; the native-handle route
    // keeps a select's transaction until it is ended.
    EXPECT_EQ(m_manager->CommitTransaction(), GetParam() == TRoute::DbHandle);

    // A result left half read is dropped by the next statement, which shows its own rows.
    ASSERT_TRUE(m_manager->ExecuteSql(Numbers(total), m_error));
    // The new query still has pages left when the next statement replaces it.
    ASSERT_TRUE(result->canFetchMore({}));
    ASSERT_TRUE(m_manager->ExecuteSql("select name from t order by id", m_error)) << m_error.toStdString();
    EXPECT_EQ(result->rowCount(), 2);
    EXPECT_FALSE(result->canFetchMore({}));
    // Ending the transaction by hand stops the paging too, keeping the rows read.
    ASSERT_TRUE(m_manager->ExecuteSql(Numbers(total), m_error));
    EXPECT_TRUE(m_manager->RollbackTransaction());
    EXPECT_FALSE(result->canFetchMore({}));
    // Rows read before the rollback stay in the model, which here is just the first page.
    EXPECT_EQ(result->rowCount(), TSqlResultModel::PageRows);
}

TEST_P(ExecSqlManagerTest, AFailureInALaterPageIsReportedAndKeepsTheRowsRead)
{
    // The division by zero comes at n = failingAt, 300 rows into the second page. The first page
    // therefore arrives whole, and the failure shows only while more rows are fetched.
    const int failingAt = TSqlResultModel::PageRows + 300;
    ASSERT_TRUE(m_manager->ExecuteSql(
        QString("select n, 1000 / (n - %1) as q from (%2)").arg(failingAt).arg(Numbers(failingAt + 200)), m_error))
        << m_error.toStdString();
    TSqlResultModel* result = m_manager->GetDataSource();
    QStringList failures;
    // fetchMore returns nothing, so its error is collected from the FetchFailed signal.
    QObject::connect(result, &TSqlResultModel::FetchFailed, [&](const QString& e) { failures << e; });
    ASSERT_TRUE(result->canFetchMore({}));
    result->fetchMore({});
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].contains("divide by zero", Qt::CaseInsensitive)) << failures[0].toStdString();
    // The first page stays; how many rows of the second page arrived before the error depends on
    // the fetch, hence a range rather than a count.
    EXPECT_GE(result->rowCount(), TSqlResultModel::PageRows);
    EXPECT_LT(result->rowCount(), failingAt);
    EXPECT_FALSE(result->canFetchMore({}));
    EXPECT_FALSE(m_manager->CommitTransaction()); // rolled back with the failure
    ASSERT_TRUE(m_manager->ExecuteSql("select count(*) from t", m_error)) << m_error.toStdString();
}

TEST_P(ExecSqlManagerTest, ALongStatementRunningOnAWorkerIsCancelledFromTheWindowsThread)
{
    // Four cross joins of rdb$types make a count that runs long enough to be cancelled.
    const QString endless = "select count(*) from rdb$types a, rdb$types b, rdb$types c, rdb$types d";
    // The run is split into steps: PrepareRun on this thread, RunSql on the worker, CancelRun from
    // this thread, and PublishResult only after the join, once the worker is done.
    m_manager->PrepareRun();
    bool ran = true;
    QString error;
    std::thread worker([&] { ran = m_manager->RunSql(endless, error); });
    // Cancelled only once the server is seen running it, from a second attachment (the pattern is
    // split so that this query does not find itself).
    const QString running = "select count(*) from mon$statements where mon$state = 1"
                            " and mon$sql_text containing 'rdb$types ' || 'd'";
    // Polls every 20 ms for up to 30 seconds, since a cancel sent before the statement starts
    // would test nothing.
    QDeadlineTimer ceiling(30000);
    while (m_db.ScalarElsewhere(running) != "1" && !ceiling.hasExpired())
        QThread::msleep(20);
    EXPECT_FALSE(ceiling.hasExpired()) << "the statement was never seen running";
    m_manager->CancelRun();
    worker.join();
    m_manager->PublishResult();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(error.contains("cancelled", Qt::CaseInsensitive)) << error.toStdString();
    EXPECT_FALSE(m_manager->CommitTransaction());
    // The attachment serves the next statement as before.
    ASSERT_TRUE(m_manager->ExecuteSql("select count(*) from t", m_error)) << m_error.toStdString();
    EXPECT_EQ(m_manager->GetDataSource()->data(m_manager->GetDataSource()->index(0, 0)).toInt(), 2);
}

// Only a select on the native-handle route leaves a transaction for CommitTransaction to end.
TEST(ExecDbHandleSqlManager, ACommitThatFailsIsNotReportedAsDone)
{
    // A plain test with a database of its own, on the native-handle route only.
    TQuarvexTestDb db;
    TExecDbHandleSqlManager manager(db.DatabaseHandle());
    QString error;
    ASSERT_TRUE(manager.ExecuteSql("select 1 from rdb$database", error));
    // Ends the attachment under the select's open transaction, so the commit fails on the server.
    db.ShutDownAttachment();
    EXPECT_FALSE(manager.CommitTransaction());
    EXPECT_FALSE(manager.RollbackTransaction()); // nothing is left open after the failure
    // The failure leaves the manager holding a dead attachment, which it reports as an error.
    EXPECT_FALSE(manager.ExecuteSql("select 1 from rdb$database", error));
    EXPECT_FALSE(error.isEmpty());
}

// Holds no state; each test makes its own manager without a database.
class ExecSqlManagerNotConnectedTest : public ::testing::TestWithParam<TRoute> {};

TEST_P(ExecSqlManagerNotConnectedTest, EveryCallFailsWithoutTouchingAnything)
{
    // A null database gives a handle of 0 on either route.
    const std::unique_ptr<TExecSqlManager> manager = MakeManager(GetParam(), nullptr);
    // Starting from a stale text shows that the error replaces what was there rather than being
    // added to it.
    QString error = "stale";
    EXPECT_FALSE(manager->ExecuteSql("select 1 from rdb$database", error));
    EXPECT_EQ(error, QString("Not connected to database!"));
    error = "stale";
    EXPECT_FALSE(manager->ExecuteScript({"select 1 from rdb$database;"}, error));
    EXPECT_EQ(error, QString("Not connected to database!"));
    EXPECT_FALSE(manager->CommitTransaction());
    EXPECT_FALSE(manager->RollbackTransaction());
    EXPECT_TRUE(manager->GetLastMessage().isEmpty());
    // Even unconnected, the manager gives out an empty model rather than null.
    ASSERT_NE(manager->GetDataSource(), nullptr);
    EXPECT_EQ(manager->GetDataSource()->columnCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Routes, ExecSqlManagerNotConnectedTest,
                         ::testing::Values(TRoute::Client, TRoute::DbHandle),
                         ::testing::PrintToStringParamName());

} // namespace

// Splitting isql-style scripts, and how the runner counts failures, stops and treats COMMIT.
#include "uExecSqlError.h"
#include "uSqlScript.h"

#include <gtest/gtest.h>

namespace {

using TKind = TSqlScriptStatement::TKind;

// Writes each statement as a kind letter (C for commit, R for rollback, S for anything else), its
// first line and its text, joined with bars, e.g. "S1:select 1 from a|C2:commit".
QString Describe(const std::vector<TSqlScriptStatement>& statements)
{
    QStringList parts;
    for (const TSqlScriptStatement& s : statements) {
        const char* kind = s.Kind == TKind::Commit ? "C" : s.Kind == TKind::Rollback ? "R" : "S";
        parts << QStringLiteral("%1%2:%3").arg(QLatin1String(kind)).arg(s.Line).arg(s.Text);
    }
    return parts.join(u'|');
}

TEST(SqlScriptParser, SplitsStatementsAndKnowsWhereEachBegins)
{
    const struct {
        QStringList Lines;
        const char* Expected;
    } cases[] = {
        {{"select 1 from a;", "select 2 from b;"}, "S1:select 1 from a|S2:select 2 from b"},
        {{"insert into a values ('x;y', \"q;\"\"r\");"}, "S1:insert into a values ('x;y', \"q;\"\"r\")"},
        {{"insert into a values ('it''s; fine');"}, "S1:insert into a values ('it''s; fine')"},
        {{"-- a; comment", "", "  /* block;", " comment */ delete", "from a;"}, "S4:delete\nfrom a"},
        {{"update a set b = 1 -- trailing; comment", "where c = 2;"},
         "S1:update a set b = 1 -- trailing; comment\nwhere c = 2"},
        {{"select 1 from a", "  "}, "S1:select 1 from a"},
        {{";;", "commit;", "COMMIT WORK;", "rollback;", "Rollback Work;", "commit retain;"},
         "C2:commit|C3:COMMIT WORK|R4:rollback|R5:Rollback Work|S6:commit retain"},
        {{"set term ^ ;", "create procedure p as begin", "  x = 1;", "end^", "set term ; ^",
          "select 1 from a;"},
         "S2:create procedure p as begin\n  x = 1;\nend|S6:select 1 from a"},
        {{"SET TERMINATOR !! ;", "execute block as begin x = 1; end!!", "commit!!"},
         "S2:execute block as begin x = 1; end|C3:commit"},
        {{"-- only a comment", "/* and another */"}, ""},
    };
    // Statement texts lose their terminator. A statement's line is where its code starts after
    // comments, as in S4. Empty statements from ";;" vanish, and "commit retain" stays an ordinary
    // statement. SET TERM lines change the terminator and yield no statement of their own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Lines.join(u'\n').toStdString());
        std::vector<TSqlScriptStatement> statements;
        TSqlScriptError error;
        // ASSERT, so a parse failure stops the case and shows the parser's message.
        ASSERT_TRUE(TSqlScriptParser::Parse(c.Lines, statements, error)) << error.Message.toStdString();
        EXPECT_EQ(Describe(statements), QString::fromUtf8(c.Expected));
    }
}

TEST(SqlScriptParser, ReportsWhatCannotBeSplitAndWhere)
{
    const struct {
        QStringList Lines;
        const char* Message;
        int Line;
    } cases[] = {
        {{"select 1 from a;", "select 'open from b;", "select 3 from c;"}, "Unterminated string", 2},
        {{"select 1 from a;", "", "select \"open from b;"}, "Unterminated quoted identifier", 3},
        {{"select 1 from a; /* never", "closed"}, "Unterminated comment", 1},
        {{"select 1 from a;", "set term ;"}, "SET TERM without a new terminator", 2},
    };
    // The line reported is where the unclosed string, identifier or comment begins, not the end of
    // the script.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Message);
        std::vector<TSqlScriptStatement> statements;
        TSqlScriptError error;
        EXPECT_FALSE(TSqlScriptParser::Parse(c.Lines, statements, error));
        EXPECT_EQ(error.Message, QString(c.Message));
        EXPECT_EQ(error.Line, c.Line);
    }
}

// Records what the runner asks for; statements containing "bad" fail.
class TRecordingTarget : public ISqlScriptTarget {
public:
    // Throws for any statement containing "bad" so that the runner's error path is taken. All
    // other statements are recorded in order.
    void ExecuteStatement(const QString& sql) override
    {
        if (sql.contains("bad"))
            throw EExecSqlError("failed: " + sql);
        Calls << sql;
    }
    void CommitWork() override { Calls << "<commit>"; }
    void RollbackWork() override { Calls << "<rollback>"; }
    QStringList Calls;
};

TEST(SqlScriptRunner, CountsFailuresAndStopsOnlyWhenTold)
{
    const QStringList script = {"a;", "bad 1;", "commit;", "b;", "bad 2;", "rollback;", "c;"};
    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop);
        TSqlScriptRunner runner;
        QStringList reported;
        // Setting ignore to false stops the run at the first failure; setting it to true lets the
        // run carry on.
        runner.OnExecuteError = [&](const TSqlScriptError& e, bool& ignore) {
            reported << QStringLiteral("%1@%2").arg(e.Message).arg(e.Line);
            ignore = !stop;
        };
        runner.SetScript(script);
        TRecordingTarget target;
        // ExecuteScript reports failure in both modes, since each run meets at least one error.
        EXPECT_FALSE(runner.ExecuteScript(target));
        if (stop) {
            EXPECT_EQ(runner.ErrorCount(), 1);
            EXPECT_EQ(target.Calls, QStringList({"a"}));
            EXPECT_EQ(reported, QStringList({"failed: bad 1@2"}));
        } else {
            // The COMMIT after the first failure is not passed on.
            EXPECT_EQ(runner.ErrorCount(), 2);
            EXPECT_EQ(target.Calls, QStringList({"a", "b", "<rollback>", "c"}));
            EXPECT_EQ(reported, QStringList({"failed: bad 1@2", "failed: bad 2@5"}));
        }
    }
}

TEST(SqlScriptRunner, AScriptThatCannotBeSplitRunsNothingAndCountsOneError)
{
    TSqlScriptRunner runner;
    QString parseError;
    runner.OnParseError = [&](const TSqlScriptError& e) {
        parseError = QStringLiteral("%1@%2").arg(e.Message).arg(e.Line);
    };
    runner.SetScript({"a;", "'b;"});
    // ValidateScript only splits the script. Its failure reaches OnParseError together with the
    // line.
    EXPECT_FALSE(runner.ValidateScript());
    EXPECT_EQ(parseError, QString("Unterminated string@2"));
    TRecordingTarget target;
    // A script that cannot be split counts as one error, and no statement reaches the target.
    EXPECT_FALSE(runner.ExecuteScript(target));
    EXPECT_EQ(runner.ErrorCount(), 1);
    EXPECT_TRUE(target.Calls.isEmpty());

    // A new script resets the error count to zero. The target is reused, and its Calls list is
    // still empty at this point.
    runner.SetScript({"a;", "commit;"});
    EXPECT_TRUE(runner.ExecuteScript(target));
    EXPECT_EQ(runner.ErrorCount(), 0);
    EXPECT_EQ(target.Calls, QStringList({"a", "<commit>"}));
}

} // namespace

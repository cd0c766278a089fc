#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// One statement of a script, or one transaction command that the runner handles itself.
struct TSqlScriptStatement {
    enum class TKind { Sql, Commit, Rollback };
    TKind Kind = TKind::Sql;
    QString Text; // without its terminator
    int Line = 0; // 1-based line where the statement begins, as an editor numbers it
};

struct TSqlScriptError {
    QString Message;
    int Line = 0; // 1-based
};

// Splits isql-style scripts: "--" and "/* */" comments, quoted strings and identifiers, statements
// ended by the current terminator (";" until SET TERM changes it), a last statement without one.
class TSqlScriptParser {
public:
    static bool Parse(const QStringList& lines, std::vector<TSqlScriptStatement>& statements,
                      TSqlScriptError& error);
};

// Where a script runs: throws EExecSqlError for a failing statement.
class ISqlScriptTarget {
public:
    virtual ~ISqlScriptTarget() = default;
    virtual void ExecuteStatement(const QString& sql) = 0;
    virtual void CommitWork() = 0;
    virtual void RollbackWork() = 0;
};

// Runs a script statement by statement and counts the failures. A failure is reported through
// OnExecuteError; the script goes on unless the handler clears `ignore`.
class TSqlScriptRunner {
public:
    std::function<void(const TSqlScriptError&)> OnParseError;
    std::function<void(const TSqlScriptError&, bool& ignore)> OnExecuteError;

    void SetScript(const QStringList& lines);
    const QStringList& Script() const { return m_lines; }
    // True when the script splits into statements; else OnParseError is told where it does not.
    bool ValidateScript();
    // Validates, then runs every statement; true when no statement failed.
    bool ExecuteScript(ISqlScriptTarget& target);
    int ErrorCount() const { return m_errorCount; }

private:
    QStringList m_lines;
    int m_errorCount = 0;
    std::vector<TSqlScriptStatement> m_statements;
};

#pragma once
#include "cSqlResultModel.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcExecSql)

// What a console page runs its statements and scripts through. No operation lets an error escape:
// each reports success as its result and a failure as a text.
class TExecSqlManager {
public:
    TExecSqlManager() = default;
    TExecSqlManager(const TExecSqlManager&) = delete;
    TExecSqlManager& operator=(const TExecSqlManager&) = delete;
    virtual ~TExecSqlManager() = default;

    // The result of the last statement, for the page's grid.
    virtual TSqlResultModel* GetDataSource() = 0;
    // The last script error that the manager recorded.
    virtual QString GetLastMessage() const = 0;
    virtual bool ExecuteSql(const QString& statement, QString& error) = 0;
    virtual bool ExecuteScript(const QStringList& lines, QString& error) = 0;
    // Whether the manager's own transaction was active and has now been committed.
    virtual bool CommitTransaction() = 0;
    // Whether the manager's own transaction was active; it has then been rolled back.
    virtual bool RollbackTransaction() = 0;

    // One row per column of every user table, for the console's "Table list" command.
    static QString TableListSql();
    // The type text of a column from the aliases f (RDB$FIELDS) and cs (RDB$CHARACTER_SETS).
    static QString FieldTypeSql();

protected:
    // Clears both texts; without a connection gives the not-connected text and false, asking nothing
    // of the database.
    static bool BeginOperation(bool connected, QString& lastMessage, QString& error);
    // How a failing script statement is recorded: the error, then the line it starts on.
    static QString ScriptErrorText(const QString& message, int line);
    // Ends the manager's own transaction when `active`; true when it was and has been ended. A commit
    // that fails is a failure: the transaction is rolled back and the answer is false.
    static bool EndActive(bool active, const std::function<void()>& end,
                          const std::function<void()>& rollback);
    // Runs `work`; any error becomes false and its text in `error`, after `undo` has run.
    static bool Guarded(QString& error, const std::function<void()>& work, const std::function<void()>& undo);
};

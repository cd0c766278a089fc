#pragma once
#include "cSqlResultModel.h"

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcExecSql)

// What a console page runs its statements and scripts through. No operation lets an error escape:
// each reports success as its result and a failure as a text.
//
// A window keeps its thread free while the database works: it calls PrepareRun on its own thread
// (the grid stops reading the previous result), RunSql or RunScript on a worker, CancelRun from its
// own thread to stop a long statement, and PublishResult back on its own thread once the worker is
// done. ExecuteSql and ExecuteScript do all of it in one call on the caller's thread.
class TExecSqlManager {
public:
    TExecSqlManager() = default;
    TExecSqlManager(const TExecSqlManager&) = delete;
    TExecSqlManager& operator=(const TExecSqlManager&) = delete;
    virtual ~TExecSqlManager() = default;

    // The result of the last statement, for the page's grid; it reads further rows of a long
    // result as the grid asks for them.
    virtual TSqlResultModel* GetDataSource() = 0;
    // The last script error that the manager recorded.
    virtual QString GetLastMessage() const = 0;
    bool ExecuteSql(const QString& statement, QString& error);
    bool ExecuteScript(const QStringList& lines, QString& error);
    // Whether the manager's own transaction was active and has now been committed.
    virtual bool CommitTransaction() = 0;
    // Whether the manager's own transaction was active; it has then been rolled back.
    virtual bool RollbackTransaction() = 0;

    void PrepareRun();
    virtual bool RunSql(const QString& statement, QString& error) = 0;
    virtual bool RunScript(const QStringList& lines, QString& error) = 0;
    // Asks the server to stop the statement running now; the run then fails with the server's
    // "cancelled" text. Does nothing when nothing runs.
    virtual void CancelRun() = 0;
    void PublishResult();

    // The text of a call made without a connection, in the window's language.
    void SetNotConnectedText(const QString& text) { m_notConnectedText = text; }

    // One row per column of every user table, for the console's "Table list" command.
    static QString TableListSql();
    // The type text of a column from the aliases f (RDB$FIELDS) and cs (RDB$CHARACTER_SETS).
    static QString FieldTypeSql();

protected:
    // Clears both texts; without a connection gives the not-connected text and false, asking nothing
    // of the database.
    bool BeginOperation(bool connected, QString& lastMessage, QString& error) const;
    // Reads further rows of the open select for the grid (the model's TFetchMore), on the grid's
    // thread; the cursor's end or a failure ends the select's transaction.
    virtual bool FetchMore(int max, QVector<TSqlResultModel::TRow>& rows, QString& error) = 0;
    // What a statement run read, until PublishResult hands it to the grid. A run that reached the
    // database sets Publish, so a failed statement still empties the grid.
    struct TRunResult {
        bool Publish = false;
        QStringList FieldNames;
        QVector<TSqlResultModel::TRow> Rows;
        bool More = false; // the cursor stays open for further pages
        QVector<bool> Numeric;
    };
    TRunResult m_run;
    // How a failing script statement is recorded: the error, then the line it starts on.
    static QString ScriptErrorText(const QString& message, int line);
    // Ends the manager's own transaction when `active`; true when it was and has been ended. A commit
    // that fails is a failure: the transaction is rolled back and the answer is false.
    static bool EndActive(bool active, const std::function<void()>& end,
                          const std::function<void()>& rollback);
    // Runs `work`; any error becomes false and its text in `error`, after `undo` has run.
    static bool Guarded(QString& error, const std::function<void()>& work, const std::function<void()>& undo);

private:
    QString m_notConnectedText = QStringLiteral("Not connected to database!");
};

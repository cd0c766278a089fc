#pragma once
#include "cExecSqlManager.h"
#include "uSqlScript.h"

#include <ibase.h>
#include <memory>

class TIscStatement;

// Runs statements on a native attachment handle that someone else opened (0 = none). The handle
// is adopted, never detached. A select keeps the manager's transaction open while its result is
// browsed (and read in pages); any other statement is committed at once. A script stops at its first failing
// statement and is then rolled back whole.
class TExecDbHandleSqlManager : public TExecSqlManager {
public:
    explicit TExecDbHandleSqlManager(isc_db_handle database);
    ~TExecDbHandleSqlManager() override;

    TSqlResultModel* GetDataSource() override { return &m_result; }
    QString GetLastMessage() const override { return m_lastMessage; }
    bool CommitTransaction() override;
    bool RollbackTransaction() override;
    bool RunSql(const QString& statement, QString& error) override;
    bool RunScript(const QStringList& lines, QString& error) override;
    void CancelRun() override;

protected:
    bool FetchMore(int max, QVector<TSqlResultModel::TRow>& rows, QString& error) override;

private:
    class TScriptTarget;
    bool IsConnected() const { return m_database != 0; }
    void StartTransaction(isc_tr_handle& transaction);
    // Ends `transaction` when it is active; a failing rollback only drops the handle.
    void EndTransaction(isc_tr_handle& transaction, bool commit);
    // Drops an open select and ends the manager's own transaction.
    void EndQuery(bool commit);
    bool EndOwnTransaction(bool commit);

    isc_db_handle m_database;
    isc_tr_handle m_transaction = 0;       // the query's own
    std::unique_ptr<TIscStatement> m_query; // a select whose rows are still being read
    isc_tr_handle m_scriptTransaction = 0; // the one scripts run in
    TSqlResultModel m_result;
    TSqlScriptRunner m_runner;
    QString m_lastMessage;
};

#pragma once
#include "cExecSqlManager.h"
#include "uFbApi.h"
#include "uSqlScript.h"

#include <memory>

#include <QtGlobal>

namespace Firebird {
class IMaster;
class IAttachment;
class ITransaction;
} // namespace Firebird

// Runs statements on the host's open attachment, handed over as the host's client handle: the
// address of its Firebird::IAttachment as a pointer-sized value (0 = none). No second login; the
// attachment stays the host's and is never detached here. Statements run in the manager's own
// transaction, committed as soon as the whole result has been read (a select's transaction stays
// open while the grid reads it in pages); scripts in a transaction of their own, whole or not at all.
class TExecClientSqlManager : public TExecSqlManager {
public:
    explicit TExecClientSqlManager(quintptr clientHandle);
    ~TExecClientSqlManager() override;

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
    bool IsConnected() const { return m_attachment != nullptr; }
    void EndTransaction(Firebird::ITransaction*& transaction, bool commit);
    // Closes an open select and ends the manager's own transaction.
    void EndQuery(bool commit);
    bool EndOwnTransaction(bool commit);

    Firebird::IMaster* m_master;
    Firebird::IAttachment* m_attachment = nullptr;
    Firebird::ITransaction* m_transaction = nullptr; // the query's own
    std::unique_ptr<TFbQuery> m_query;               // a select whose rows are still being read
    TSqlResultModel m_result;
    TSqlScriptRunner m_runner;
    QString m_lastMessage;
};

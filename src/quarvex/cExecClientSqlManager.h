#pragma once
#include "cExecSqlManager.h"
#include "uSqlScript.h"

#include <QtGlobal>

namespace Firebird {
class IMaster;
class IAttachment;
class ITransaction;
} // namespace Firebird

// Runs statements on the host's open attachment, handed over as the host's client handle: the
// address of its Firebird::IAttachment as a pointer-sized value (0 = none). No second login; the
// attachment stays the host's and is never detached here. Statements run in the manager's own
// transaction, committed as soon as the result has been read; scripts in a transaction of their
// own, whole or not at all.
class TExecClientSqlManager : public TExecSqlManager {
public:
    explicit TExecClientSqlManager(quintptr clientHandle);
    ~TExecClientSqlManager() override;

    TSqlResultModel* GetDataSource() override { return &m_result; }
    QString GetLastMessage() const override { return m_lastMessage; }
    bool ExecuteSql(const QString& statement, QString& error) override;
    bool ExecuteScript(const QStringList& lines, QString& error) override;
    bool CommitTransaction() override;
    bool RollbackTransaction() override;

private:
    class TScriptTarget;
    bool IsConnected() const { return m_attachment != nullptr; }
    void EndTransaction(Firebird::ITransaction*& transaction, bool commit);
    bool EndOwnTransaction(bool commit);

    Firebird::IMaster* m_master;
    Firebird::IAttachment* m_attachment = nullptr;
    Firebird::ITransaction* m_transaction = nullptr; // the query's own
    TSqlResultModel m_result;
    TSqlScriptRunner m_runner;
    QString m_lastMessage;
};

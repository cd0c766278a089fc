#include "cExecClientSqlManager.h"

#include "uExecSqlError.h"
#include "uFbApi.h"

using namespace Firebird;

// Scripts run in a transaction of their own on the same attachment; COMMIT in a script commits
// the work so far and goes on in a new transaction.
class TExecClientSqlManager::TScriptTarget : public ISqlScriptTarget {
public:
    explicit TScriptTarget(TExecClientSqlManager& owner) : m_owner(owner) { Start(); }
    ~TScriptTarget() override { m_owner.EndTransaction(m_transaction, false); }

    void ExecuteStatement(const QString& sql) override
    {
        Guard([&] {
            RunFbStatement(m_owner.m_master, m_owner.m_attachment, m_transaction, sql, nullptr);
            // A COMMIT written so that the script did not see it still ends the transaction.
            if (!m_transaction)
                Start();
        });
    }
    void CommitWork() override { Restart(true); }
    void RollbackWork() override { Restart(false); }
    void Finish(bool commit) { m_owner.EndTransaction(m_transaction, commit); }

private:
    void Start()
    {
        TFbStatus status(m_owner.m_master);
        m_transaction = m_owner.m_attachment->startTransaction(status.Get(), sizeof ConsoleTpb, ConsoleTpb);
    }
    void Restart(bool commit)
    {
        Guard([&] {
            m_owner.EndTransaction(m_transaction, commit);
            Start();
        });
    }
    // The runner counts script errors by EExecSqlError.
    static void Guard(const std::function<void()>& work)
    {
        try {
            work();
        } catch (const FbException& e) {
            throw EExecSqlError(FormatStatusVector(e.getStatus()->getErrors()));
        }
    }

    TExecClientSqlManager& m_owner;
    ITransaction* m_transaction = nullptr;
};

TExecClientSqlManager::TExecClientSqlManager(quintptr clientHandle)
    : m_master(fb_get_master_interface()), m_attachment(reinterpret_cast<IAttachment*>(clientHandle))
{
    // Our own reference keeps the interface valid should the host detach first: calls then fail
    // with the client library's error instead of touching freed memory.
    if (m_attachment)
        m_attachment->addRef();
    auto record = [this](const TSqlScriptError& e) { m_lastMessage = ScriptErrorText(e.Message, e.Line); };
    m_runner.OnParseError = record;
    m_runner.OnExecuteError = [record](const TSqlScriptError& e, bool&) { record(e); };
}

TExecClientSqlManager::~TExecClientSqlManager()
{
    EndTransaction(m_transaction, false);
    if (m_attachment)
        m_attachment->release();
}

void TExecClientSqlManager::EndTransaction(ITransaction*& transaction, bool commit)
{
    if (!transaction)
        return;
    TFbStatus status(m_master);
    // commit and rollback release the interface when they succeed.
    try {
        if (commit)
            transaction->commit(status.Get());
        else
            transaction->rollback(status.Get());
        transaction = nullptr;
    } catch (const FbException&) {
        if (commit)
            throw;
        // A transaction that cannot even be rolled back (lost connection) is dropped; the server
        // rolls it back when it frees it.
        transaction->release();
        transaction = nullptr;
    }
}

bool TExecClientSqlManager::EndOwnTransaction(bool commit)
{
    return EndActive(
        m_transaction != nullptr, [&] { EndTransaction(m_transaction, commit); },
        [&] { EndTransaction(m_transaction, false); });
}

bool TExecClientSqlManager::ExecuteSql(const QString& statement, QString& error)
{
    if (!BeginOperation(IsConnected(), m_lastMessage, error))
        return false;
    return Guarded(
        error,
        [&] {
            EndTransaction(m_transaction, false);
            m_result.Clear();
            TFbStatus status(m_master);
            m_transaction = m_attachment->startTransaction(status.Get(), sizeof ConsoleTpb, ConsoleTpb);
            TFbRows result;
            RunFbStatement(m_master, m_attachment, m_transaction, statement, &result);
            EndTransaction(m_transaction, true);
            m_result.SetResult(result.FieldNames, std::move(result.Rows));
        },
        [&] { EndTransaction(m_transaction, false); });
}

bool TExecClientSqlManager::ExecuteScript(const QStringList& lines, QString& error)
{
    if (!BeginOperation(IsConnected(), m_lastMessage, error))
        return false;
    m_runner.SetScript(lines);
    bool succeeded = false;
    const bool ran = Guarded(
        error,
        [&] {
            TScriptTarget target(*this);
            succeeded = m_runner.ExecuteScript(target);
            target.Finish(succeeded);
        },
        [] {});
    if (ran && !succeeded)
        error = m_lastMessage; // the page shows the reason of a failed script too
    return ran && succeeded;
}

bool TExecClientSqlManager::CommitTransaction()
{
    return EndOwnTransaction(true);
}

bool TExecClientSqlManager::RollbackTransaction()
{
    return EndOwnTransaction(false);
}

#include "cExecClientSqlManager.h"

#include "uExecSqlError.h"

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
            RunFbStatement(m_owner.m_master, m_owner.m_attachment, m_transaction, sql);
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
    EndQuery(false);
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

void TExecClientSqlManager::EndQuery(bool commit)
{
    m_query.reset(); // a cursor is closed before its transaction ends
    EndTransaction(m_transaction, commit);
}

bool TExecClientSqlManager::EndOwnTransaction(bool commit)
{
    GetDataSource()->StopFetching();
    return EndActive(
        m_transaction != nullptr, [&] { EndQuery(commit); }, [&] { EndQuery(false); });
}

bool TExecClientSqlManager::RunSql(const QString& statement, QString& error)
{
    if (!BeginOperation(IsConnected(), m_lastMessage, error))
        return false;
    m_run = {};
    m_run.Publish = true;
    return Guarded(
        error,
        [&] {
            // A select still being read is dropped with its transaction, as nothing was asked of it.
            EndQuery(false);
            TFbStatus status(m_master);
            m_transaction = m_attachment->startTransaction(status.Get(), sizeof ConsoleTpb, ConsoleTpb);
            auto query = std::make_unique<TFbQuery>(m_master, m_attachment, m_transaction, statement);
            query->Run(&m_run.Rows);
            m_run.FieldNames = query->FieldNames();
            m_run.Numeric = query->NumericColumns();
            if (query->IsSelect() && query->Fetch(TSqlResultModel::PageRows, m_run.Rows)) {
                m_query = std::move(query);
                m_run.More = true;
                return;
            }
            query.reset();
            EndTransaction(m_transaction, true);
        },
        [&] {
            m_run.Rows.clear();
            EndQuery(false);
        });
}

bool TExecClientSqlManager::FetchMore(int max, QVector<TSqlResultModel::TRow>& rows, QString& error)
{
    if (!m_query)
        return false;
    bool more = false;
    Guarded(
        error,
        [&] {
            more = m_query->Fetch(max, rows);
            if (!more)
                EndQuery(true);
        },
        [&] { EndQuery(false); });
    return more;
}

bool TExecClientSqlManager::RunScript(const QStringList& lines, QString& error)
{
    if (!BeginOperation(IsConnected(), m_lastMessage, error))
        return false;
    m_runner.SetScript(lines);
    bool succeeded = false;
    const bool ran = Guarded(
        error,
        [&] {
            EndQuery(false);
            TScriptTarget target(*this);
            succeeded = m_runner.ExecuteScript(target);
            target.Finish(succeeded);
        },
        [] {});
    if (ran && !succeeded)
        error = m_lastMessage; // the page shows the reason of a failed script too
    return ran && succeeded;
}

void TExecClientSqlManager::CancelRun()
{
    if (!m_attachment)
        return;
    try {
        TFbStatus status(m_master);
        m_attachment->cancelOperation(status.Get(), fb_cancel_raise);
    } catch (const FbException&) {
        // Nothing was running any more.
    }
}

bool TExecClientSqlManager::CommitTransaction()
{
    return EndOwnTransaction(true);
}

bool TExecClientSqlManager::RollbackTransaction()
{
    return EndOwnTransaction(false);
}

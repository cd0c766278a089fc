/*
 * Runs console statements and scripts through the native handle API on an attachment it does not
 * own. TIscStatement wraps one prepared statement: Prepare sizes the output descriptor to the
 * column count and gives each column its own aligned buffer and null flag. Run then executes it,
 * and Fetch turns rows into QVariant lists, reading blobs through ReadBlob. A select's statement
 * is kept in m_query while the grid reads later pages through FetchMore in m_transaction. Scripts
 * run statement by statement in m_scriptTransaction through TScriptTarget, which starts a fresh
 * transaction after each COMMIT.
 */
#include "cExecDbHandleSqlManager.h"

#include "uExecSqlError.h"
#include "uFbApi.h"

#include <vector>

namespace {

// Reads a whole blob into memory, segment by segment, in the transaction that fetched its id.
QByteArray ReadBlob(isc_db_handle& database, isc_tr_handle& transaction, const ISC_QUAD& id)
{
    ISC_STATUS_ARRAY status;
    isc_blob_handle blob = 0;
    // Copied because isc_open_blob2 takes a non-const id pointer.
    ISC_QUAD blobId = id;
    isc_open_blob2(status, &database, &transaction, &blob, &blobId, 0, nullptr);
    CheckIscStatus(status);
    QByteArray content;
    char segment[32768];
    for (;;) {
        unsigned short length = 0;
        const ISC_STATUS result = isc_get_segment(status, &blob, &length, sizeof segment, segment);
        if (result == isc_segstr_eof)
            break;
        // isc_segment only means the segment was longer than the buffer; the rest comes on the
        // next call, so the partial data is still appended.
        if (result != 0 && result != isc_segment) {
            // A separate status array is used for the close, so `status` still holds the fetch
            // error for CheckIscStatus.
            ISC_STATUS_ARRAY ignored;
            isc_close_blob(ignored, &blob);
            CheckIscStatus(status);
        }
        content.append(segment, length);
    }
    isc_close_blob(status, &blob);
    return content;
}

} // namespace

// One prepared statement on the handle API with buffers for its output; dropped with the object.
class TIscStatement {
public:
    explicit TIscStatement(isc_db_handle& database) : m_database(database)
    {
        ISC_STATUS_ARRAY status;
        isc_dsql_allocate_statement(status, &m_database, &m_handle);
        CheckIscStatus(status);
    }
    ~TIscStatement()
    {
        ISC_STATUS_ARRAY status;
        if (m_handle)
            isc_dsql_free_statement(status, &m_handle, DSQL_drop);
    }
    TIscStatement(const TIscStatement&) = delete;
    TIscStatement& operator=(const TIscStatement&) = delete;

    void Prepare(isc_tr_handle& transaction, const QString& sql)
    {
        ISC_STATUS_ARRAY status;
        const QByteArray text = sql.toUtf8();
        // The first prepare uses a descriptor with room for one column. If the server reports more
        // columns in sqld, the descriptor is rebuilt and described again. Example: a five-column
        // select gives sqld 5 > sqln 1, so Describe(5) and a second describe follow.
        Describe(1);
        isc_dsql_prepare(status, &transaction, &m_handle, static_cast<unsigned short>(0), text.constData(),
                         SQL_DIALECT_V6, Output());
        CheckIscStatus(status);
        if (Output()->sqld > Output()->sqln) {
            Describe(Output()->sqld);
            isc_dsql_describe(status, &m_handle, SQLDA_VERSION1, Output());
            CheckIscStatus(status);
        }
        // Buffers are bound only after the final describe, because Describe replaces the whole
        // descriptor.
        BindBuffers();
        m_type = StatementType();
    }

    bool IsSelect() const
    {
        return m_type == isc_info_sql_stmt_select || m_type == isc_info_sql_stmt_select_for_upd;
    }

    QStringList FieldNames() const
    {
        QStringList names;
        const XSQLDA* output = Output();
        for (int i = 0; i < output->sqld; ++i)
            names.append(QString::fromUtf8(output->sqlvar[i].aliasname, output->sqlvar[i].aliasname_length));
        return names;
    }

    QVector<bool> NumericColumns() const
    {
        QVector<bool> numeric;
        const XSQLDA* output = Output();
        for (int i = 0; i < output->sqld; ++i)
            numeric.append(IsFbNumber(unsigned(output->sqlvar[i].sqltype & ~1)));
        return numeric;
    }

    // Runs the statement; a select's cursor is opened, to be read with Fetch.
    void Run(isc_tr_handle& transaction)
    {
        ISC_STATUS_ARRAY status;
        XSQLDA* output = Output();
        // A select only opens its cursor here. Any other statement that returns values writes them
        // straight into the output buffers.
        if (IsSelect())
            isc_dsql_execute(status, &transaction, &m_handle, SQLDA_VERSION1, nullptr);
        else
            isc_dsql_execute2(status, &transaction, &m_handle, SQLDA_VERSION1, nullptr,
                              output->sqld > 0 ? output : nullptr);
        CheckIscStatus(status);
    }

    // Appends up to `max` rows of the open cursor; false once its end has been reached.
    bool Fetch(isc_tr_handle& transaction, int max, QVector<QVector<QVariant>>& rows)
    {
        const TBlobReader readBlob = [&](const ISC_QUAD& id) { return ReadBlob(m_database, transaction, id); };
        for (int i = 0; i < max; ++i) {
            ISC_STATUS_ARRAY status;
            const ISC_STATUS result = isc_dsql_fetch(status, &m_handle, SQLDA_VERSION1, Output());
            // A fetch result of 100 ends the cursor; it is checked before CheckIscStatus so that
            // it does not count as an error.
            if (result == 100)
                return false;
            CheckIscStatus(status);
            rows.append(TakeRow(readBlob));
        }
        return true;
    }

private:
    XSQLDA* Output() { return reinterpret_cast<XSQLDA*>(m_sqlda.data()); }
    const XSQLDA* Output() const { return reinterpret_cast<const XSQLDA*>(m_sqlda.data()); }

    void Describe(int count)
    {
        // Zero-filled so sqld and every sqlvar start cleared before the server fills them in.
        m_sqlda.assign(XSQLDA_LENGTH(count), 0);
        Output()->version = SQLDA_VERSION1;
        Output()->sqln = short(count);
    }

    void BindBuffers()
    {
        XSQLDA* output = Output();
        m_buffers.assign(size_t(output->sqld), {});
        m_nullFlags.assign(size_t(output->sqld), 0);
        for (int i = 0; i < output->sqld; ++i) {
            XSQLVAR& var = output->sqlvar[i];
            // A VARYING value carries a two-byte length before its text. The byte count is rounded
            // up to whole 8-byte words, so every buffer is aligned for any column type. Example:
            // sqllen 10 on a VARCHAR gives 12 bytes, and (12 + 7) / 8 = 2 words.
            const unsigned bytes = unsigned(var.sqllen) + ((var.sqltype & ~1) == SQL_VARYING ? 2 : 0);
            m_buffers[size_t(i)].assign((bytes + 7) / 8, 0);
            var.sqldata = reinterpret_cast<ISC_SCHAR*>(m_buffers[size_t(i)].data());
            var.sqlind = &m_nullFlags[size_t(i)];
            // With the flag set, the server writes -1 into sqlind for a NULL, and TakeRow checks
            // that before the value.
            var.sqltype |= 1; // always ask for the null flag
        }
    }

    int StatementType()
    {
        ISC_STATUS_ARRAY status;
        const ISC_SCHAR items[] = {isc_info_sql_stmt_type};
        ISC_SCHAR info[16] = {};
        isc_dsql_sql_info(status, &m_handle, sizeof items, items, sizeof info, info);
        CheckIscStatus(status);
        if (info[0] != isc_info_sql_stmt_type)
            return 0;
        // The reply is the item byte, a two-byte length, then the value in that many bytes;
        // isc_vax_integer reads both regardless of host byte order.
        const short length = short(isc_vax_integer(info + 1, 2));
        return int(isc_vax_integer(info + 3, length));
    }

    QVector<QVariant> TakeRow(const TBlobReader& readBlob) const
    {
        const XSQLDA* output = Output();
        QVector<QVariant> row;
        row.reserve(output->sqld);
        for (int i = 0; i < output->sqld; ++i) {
            const XSQLVAR& var = output->sqlvar[i];
            // NULL columns become an invalid QVariant, and their buffer is not read.
            if (*var.sqlind < 0) {
                row.append(QVariant());
                continue;
            }
            TFbColumnType type;
            type.Type = unsigned(var.sqltype & ~1);
            type.SubType = var.sqlsubtype;
            type.Scale = var.sqlscale;
            type.Length = unsigned(var.sqllen);
            // Text carries its character set in the sub-type, a text blob in the scale.
            type.CharSet = unsigned(type.Type == SQL_BLOB ? var.sqlscale : var.sqlsubtype);
            row.append(FbValueToVariant(type, reinterpret_cast<const unsigned char*>(var.sqldata), readBlob));
        }
        return row;
    }

    isc_db_handle& m_database;
    isc_stmt_handle m_handle = 0;
    int m_type = 0;
    std::vector<char> m_sqlda;
    std::vector<std::vector<ISC_INT64>> m_buffers;
    std::vector<short> m_nullFlags;
};

// Scripts run in the manager's script transaction; COMMIT in a script commits the work so far and
// goes on in a new transaction.
class TExecDbHandleSqlManager::TScriptTarget : public ISqlScriptTarget {
public:
    explicit TScriptTarget(TExecDbHandleSqlManager& owner) : m_owner(owner) {}

    void ExecuteStatement(const QString& sql) override
    {
        // Each statement is prepared and dropped on its own; only the transaction carries over
        // between statements.
        TIscStatement statement(m_owner.m_database);
        statement.Prepare(m_owner.m_scriptTransaction, sql);
        statement.Run(m_owner.m_scriptTransaction);
        // A COMMIT written so that the script did not see it still ends the transaction.
        if (!m_owner.m_scriptTransaction)
            m_owner.StartTransaction(m_owner.m_scriptTransaction);
    }
    void CommitWork() override { Restart(true); }
    void RollbackWork() override { Restart(false); }

private:
    void Restart(bool commit)
    {
        // CommitWork and RollbackWork keep the script going in a new transaction after ending the
        // current one.
        m_owner.EndTransaction(m_owner.m_scriptTransaction, commit);
        m_owner.StartTransaction(m_owner.m_scriptTransaction);
    }
    TExecDbHandleSqlManager& m_owner;
};

TExecDbHandleSqlManager::TExecDbHandleSqlManager(isc_db_handle database) : m_database(database)
{
    m_runner.OnParseError = [this](const TSqlScriptError& e) {
        m_lastMessage = ScriptErrorText(e.Message, e.Line);
    };
    m_runner.OnExecuteError = [this](const TSqlScriptError& e, bool& ignore) {
        m_lastMessage = ScriptErrorText(e.Message, e.Line);
        // Stops the script at the failing statement. RunScript sees the failure through a
        // non-empty m_lastMessage.
        ignore = false; // stop at the failing statement
    };
}

TExecDbHandleSqlManager::~TExecDbHandleSqlManager()
{
    // The script transaction is rolled back first, then any open select together with its
    // transaction.
    EndTransaction(m_scriptTransaction, false);
    EndQuery(false);
}

void TExecDbHandleSqlManager::StartTransaction(isc_tr_handle& transaction)
{
    ISC_STATUS_ARRAY status;
    isc_start_transaction(status, &transaction, 1, &m_database,
                          static_cast<unsigned short>(sizeof ConsoleTpb),
                          reinterpret_cast<const char*>(ConsoleTpb));
    CheckIscStatus(status);
}

void TExecDbHandleSqlManager::EndTransaction(isc_tr_handle& transaction, bool commit)
{
    if (!transaction)
        return;
    ISC_STATUS_ARRAY status;
    if (commit) {
        // A failed commit keeps the handle and goes on to CheckIscStatus, so the caller's undo can
        // still roll it back.
        isc_commit_transaction(status, &transaction);
        CheckIscStatus(status);
        return;
    }
    // Any rollback failure is ignored here; the handle is cleared either way.
    isc_rollback_transaction(status, &transaction);
    // A transaction that cannot even be rolled back (lost connection) is forgotten; the server
    // rolls it back itself.
    transaction = 0;
}

void TExecDbHandleSqlManager::EndQuery(bool commit)
{
    m_query.reset(); // the statement is dropped before its transaction ends
    EndTransaction(m_transaction, commit);
}

bool TExecDbHandleSqlManager::EndOwnTransaction(bool commit)
{
    // Stops the grid first so it does not call FetchMore on a statement that is about to be
    // dropped. With no open transaction, EndActive returns false.
    GetDataSource()->StopFetching();
    return EndActive(
        m_transaction != 0, [&] { EndQuery(commit); }, [&] { EndQuery(false); });
}

bool TExecDbHandleSqlManager::RunSql(const QString& statement, QString& error)
{
    if (!BeginOperation(IsConnected(), m_lastMessage, error))
        return false;
    m_run = {};
    m_run.Publish = true;
    return Guarded(
        error,
        [&] {
            // Drops any earlier select with a rollback before the new statement gets a fresh
            // transaction.
            EndQuery(false);
            StartTransaction(m_transaction);
            auto query = std::make_unique<TIscStatement>(m_database);
            query->Prepare(m_transaction, statement);
            query->Run(m_transaction);
            // The server's statement type decides, so that a select written with a leading comment or
            // a WITH clause shows its rows too. Its transaction stays open while the result is read.
            if (query->IsSelect()) {
                m_run.FieldNames = query->FieldNames();
                m_run.Numeric = query->NumericColumns();
                // If the first page is the whole result, the statement is freed when `query`
                // leaves scope, but m_transaction stays open for CommitTransaction or
                // RollbackTransaction.
                m_run.More = query->Fetch(m_transaction, TSqlResultModel::PageRows, m_run.Rows);
                if (m_run.More)
                    m_query = std::move(query);
            } else {
                query.reset();
                EndTransaction(m_transaction, true);
            }
        },
        [&] {
            // The failed run publishes field names but no rows and no fetch callback, and its
            // transaction is rolled back.
            m_run.Rows.clear();
            m_run.More = false;
            EndQuery(false);
        });
}

bool TExecDbHandleSqlManager::FetchMore(int max, QVector<TSqlResultModel::TRow>& rows, QString& error)
{
    if (!m_query)
        return false;
    bool more = false;
    Guarded(
        error,
        [&] {
            more = m_query->Fetch(m_transaction, max, rows);
            if (!more)
                m_query.reset(); // the transaction stays open, as for a short select
        },
        [&] { EndQuery(false); });
    return more;
}

bool TExecDbHandleSqlManager::RunScript(const QStringList& lines, QString& error)
{
    if (!BeginOperation(IsConnected(), m_lastMessage, error))
        return false;
    m_runner.SetScript(lines);
    return Guarded(
        error,
        [&] {
            // Both the open select and any script transaction left from before are rolled back, so
            // every script starts in a new transaction.
            EndQuery(false);
            EndTransaction(m_scriptTransaction, false);
            StartTransaction(m_scriptTransaction);
            if (!m_runner.ValidateScript())
                throw EExecSqlError(m_lastMessage);
            TScriptTarget target(*this);
            m_runner.ExecuteScript(target);
            // BeginOperation cleared m_lastMessage, so any text here came from a failing
            // statement; throwing sends the run into the rollback below.
            if (!m_lastMessage.isEmpty())
                throw EExecSqlError(m_lastMessage);
            EndTransaction(m_scriptTransaction, true);
        },
        [&] { EndTransaction(m_scriptTransaction, false); });
}

void TExecDbHandleSqlManager::CancelRun()
{
    if (!m_database)
        return;
    ISC_STATUS_ARRAY status;
    // fb_cancel_raise makes the running operation fail with a cancel error.
    fb_cancel_operation(status, &m_database, fb_cancel_raise); // nothing running: an error, ignored
}

bool TExecDbHandleSqlManager::CommitTransaction()
{
    return EndOwnTransaction(true);
}

bool TExecDbHandleSqlManager::RollbackTransaction()
{
    return EndOwnTransaction(false);
}

/*
 * Wraps one statement for the console. The constructor prepares it and copies each output column's
 * type and buffer offsets; Run then opens a cursor or executes the statement. Fetch and TakeRow
 * turn the shared output buffer into rows of variants, and ReadBlob reads blobs in the same
 * transaction. The transaction pointer is held by reference, so whatever execute hands back lands
 * in the caller's own variable. Failures of the client library are thrown by the status wrapper.
 */
#include "uFbApi.h"

using namespace Firebird;

TFbQuery::TFbQuery(IMaster* master, IAttachment* attachment, ITransaction*& transaction, const QString& sql)
    : m_attachment(attachment), m_transaction(transaction), m_status(master)
{
    ThrowStatusWrapper* status = m_status.Get();
    const QByteArray text = sql.toUtf8();
    // Prepared in the caller's transaction with SQL dialect 3.
    m_statement.Reset(attachment->prepare(status, transaction, unsigned(text.size()), text.constData(),
                                          SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA));
    m_output.Reset(m_statement->getOutputMetadata(status));
    const unsigned type = m_statement->getType(status);
    m_isSelect = type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
    const unsigned count = m_output->getCount(status);
    // One buffer, the size of a whole output message, is reused by every execute and fetch;
    // TakeRow must read it before the next fetch overwrites it.
    m_buffer.assign(m_output->getMessageLength(status), 0);
    m_columns.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        TColumn& column = m_columns[i];
        column.Type.Type = m_output->getType(status, i);
        column.Type.SubType = m_output->getSubType(status, i);
        column.Type.Scale = m_output->getScale(status, i);
        column.Type.Length = m_output->getLength(status, i);
        column.Type.CharSet = m_output->getCharSet(status, i);
        column.Offset = m_output->getOffset(status, i);
        // Each column's null indicator sits at its own offset in the same buffer as its value.
        column.NullOffset = m_output->getNullOffset(status, i);
        m_fieldNames.append(QString::fromUtf8(m_output->getAlias(status, i)));
    }
}

QVector<bool> TFbQuery::NumericColumns() const
{
    QVector<bool> numeric;
    for (const TColumn& column : m_columns)
        numeric.append(IsFbNumber(column.Type.Type));
    return numeric;
}

TFbQuery::~TFbQuery()
{
    // Releasing an open cursor closes it on the server as well.
    if (m_cursor)
        m_cursor->release();
}

void TFbQuery::Run(QVector<TFbRow>* rows)
{
    ThrowStatusWrapper* status = m_status.Get();
    if (m_isSelect) {
        // A select only opens its cursor here; its rows arrive later through Fetch.
        m_cursor = m_statement->openCursor(status, m_transaction, nullptr, nullptr, m_output.get(), 0);
    } else if (!m_columns.empty()) {
        // execute returns the transaction to go on with; storing it through the reference is how a
        // statement that ends the transaction itself leaves the caller's pointer null.
        m_transaction =
            m_statement->execute(status, m_transaction, nullptr, nullptr, m_output.get(), m_buffer.data());
        // A non-select with output columns gives exactly one row, taken from the buffer that
        // execute has just filled.
        if (rows)
            rows->append(TakeRow());
    } else {
        m_transaction = m_statement->execute(status, m_transaction, nullptr, nullptr, nullptr, nullptr);
    }
}

bool TFbQuery::Fetch(int max, QVector<TFbRow>& rows)
{
    if (!m_cursor)
        return false;
    for (int i = 0; i < max; ++i) {
        // Any answer other than a row ends the result. Rows fetched earlier in this call stay
        // appended: with max 1000 and 250 rows left, 250 are added and false is returned.
        if (m_cursor->fetchNext(m_status.Get(), m_buffer.data()) != IStatus::RESULT_OK) {
            // The pointer is then nulled so the destructor does not release the cursor a second
            // time.
            m_cursor->close(m_status.Get()); // close releases the interface when it succeeds
            m_cursor = nullptr;
            return false;
        }
        rows.append(TakeRow());
    }
    return true;
}

TFbRow TFbQuery::TakeRow()
{
    // The reader captures this query, so each blob is opened in the query's own transaction.
    const TBlobReader readBlob = [this](const ISC_QUAD& id) { return ReadBlob(id); };
    TFbRow row;
    row.reserve(int(m_columns.size()));
    for (const TColumn& column : m_columns) {
        // A nonzero null indicator means SQL NULL, shown as an invalid QVariant; the value bytes
        // are not read then.
        const bool isNull = *reinterpret_cast<const short*>(&m_buffer[column.NullOffset]) != 0;
        row.append(isNull ? QVariant() : FbValueToVariant(column.Type, &m_buffer[column.Offset], readBlob));
    }
    return row;
}

QByteArray TFbQuery::ReadBlob(const ISC_QUAD& id)
{
    ThrowStatusWrapper* status = m_status.Get();
    ISC_QUAD blobId = id;
    TFbRef<IBlob> blob(m_attachment->openBlob(status, m_transaction, &blobId, 0, nullptr));
    QByteArray content;
    char segment[32768];
    for (;;) {
        unsigned length = 0;
        // Reads up to 32768 bytes at a time. Both an ok and a segment answer carry data, and any
        // other answer ends the loop. The blob is released when its holder goes out of scope.
        const int result = blob->getSegment(status, sizeof segment, segment, &length);
        if (result != IStatus::RESULT_OK && result != IStatus::RESULT_SEGMENT)
            break;
        content.append(segment, length);
    }
    return content;
}

void RunFbStatement(IMaster* master, IAttachment* attachment, ITransaction*& transaction, const QString& sql)
{
    // The query is destroyed on return, which releases the statement; a select's cursor is opened
    // and then released unread.
    TFbQuery query(master, attachment, transaction, sql);
    query.Run(nullptr);
}

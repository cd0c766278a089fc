/*
 * Wraps one prepared statement of the database client's object interface. Prepare, or
 * PrepareProcedure, which builds the SQL and then calls Prepare, reads the input and output
 * metadata into TField lists and sizes one input and one output message buffer from them. SetParam
 * encodes values into the input buffer at each field's offset and sets its null indicator. Execute
 * sends that buffer and either opens a cursor or, for a statement without one, decodes its output
 * message at once. Next fetches into the output buffer, and DecodeRow turns each column into a
 * QVariant in m_row for Value and ColumnIndex, while blobs go through ReadBlob and WriteBlob
 * inside the same transaction.
 */
#include "uFbQuery.h"

#include "uConnectionFb.h"
#include "uFbClient.h"
#include "uFbTransaction.h"

#include <QDateTime>

#include <cmath>
#include <cstring>

using namespace Firebird;
using namespace FbClient;

namespace {

// Character set id that marks binary text columns: such columns travel as a raw QByteArray both
// ways instead of through UTF-8.
constexpr unsigned kCharSetOctets = 1;
// Largest piece passed to or taken from a blob in one call, and the size of ReadBlob's stack
// buffer.
constexpr unsigned kBlobSegment = 32768;

// Every error in this file leaves through here as EDatabaseError.
[[noreturn]] void Fail(const QString& text)
{
    throw EDatabaseError(text);
}

// Writable view of a T at a byte offset in a message buffer; the offsets come from the statement's
// metadata.
template <class T> T& At(QByteArray& buffer, unsigned offset)
{
    return *reinterpret_cast<T*>(buffer.data() + offset);
}

// Read-only counterpart that copies the bytes out instead of pointing into the buffer.
template <class T> T At(const QByteArray& buffer, unsigned offset)
{
    T value;
    std::memcpy(&value, buffer.constData() + offset, sizeof(T));
    return value;
}

ISC_DATE EncodeDate(const QDate& date)
{
    return Util()->encodeDate(unsigned(date.year()), unsigned(date.month()), unsigned(date.day()));
}

// The server keeps time in ten-thousandths of a second, so milliseconds are multiplied by 10:
// 14:05:09.250 goes in with 2500 fractions.
ISC_TIME EncodeTime(const QTime& time)
{
    return Util()->encodeTime(unsigned(time.hour()), unsigned(time.minute()), unsigned(time.second()),
                              unsigned(time.msec()) * 10);
}

QDate DecodeDate(ISC_DATE value)
{
    unsigned year = 0, month = 0, day = 0;
    Util()->decodeDate(value, &year, &month, &day);
    return QDate(int(year), int(month), int(day));
}

QTime DecodeTime(ISC_TIME value)
{
    unsigned hours = 0, minutes = 0, seconds = 0, fractions = 0;
    Util()->decodeTime(value, &hours, &minutes, &seconds, &fractions);
    // Fractions are divided back by 10, so anything finer than a millisecond is dropped: 2507
    // fractions become 250 ms.
    return QTime(int(hours), int(minutes), int(seconds), int(fractions / 10));
}

} // namespace

// The transaction is held by reference, so it must outlive the query; every call uses its handle
// and connection.
TFbQuery::TFbQuery(TFbTransaction& transaction) : m_transaction(transaction) {}

TFbQuery::~TFbQuery()
{
    Free();
}

// Does nothing when no cursor is open, so Execute, Next, Close and Free can all call it.
void TFbQuery::CloseCursor()
{
    if (!m_cursor)
        return;
    TStatus status;
    m_cursor->close(&status);
    if (status.Failed())
        m_cursor->release(); // the close failed, so the reference is still ours
    m_cursor = nullptr;
}

void TFbQuery::Free()
{
    // The cursor is closed before the statement it came from is freed.
    CloseCursor();
    TStatus status;
    if (m_statement) {
        m_statement->free(&status);
        // As with the cursor, a failed free leaves the interface with this object, so it is
        // released instead.
        if (status.Failed())
            m_statement->release();
        m_statement = nullptr;
    }
    if (m_inMeta)
        m_inMeta->release();
    if (m_outMeta)
        m_outMeta->release();
    m_inMeta = m_outMeta = nullptr;
    m_inFields.clear();
    m_outFields.clear();
    m_columnIndex.clear();
    m_paramIndex.clear();
    m_row.clear();
    // Back to the unprepared state: Execute fails until Prepare runs again.
    m_executed = m_singleRowPending = m_hasCursor = false;
}

// Copies per-column metadata into plain TFields, so encoding and decoding need no further calls on
// the metadata interface.
std::vector<TFbQuery::TField> TFbQuery::ReadFields(IMessageMetadata* meta)
{
    TStatus status;
    std::vector<TField> fields;
    const unsigned count = meta->getCount(&status);
    status.Check("metadata");
    fields.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        TField field;
        field.Name = QByteArray(meta->getAlias(&status, i));
        // The low bit of the type only says the column may be null; masking it lets Encode and
        // Decode switch on plain type codes, so SQL_LONG and SQL_LONG+1 both land on SQL_LONG.
        field.Type = meta->getType(&status, i) & ~1u;
        field.SubType = meta->getSubType(&status, i);
        field.Scale = meta->getScale(&status, i);
        field.Length = meta->getLength(&status, i);
        field.CharSet = meta->getCharSet(&status, i);
        field.Offset = meta->getOffset(&status, i);
        field.NullOffset = meta->getNullOffset(&status, i);
        status.Check("metadata");
        fields.push_back(field);
    }
    return fields;
}

void TFbQuery::Prepare(const QString& sql)
{
    // Any earlier statement, cursor and row are dropped first, so a failed prepare leaves the
    // query empty rather than holding the old statement.
    Free();
    if (!m_transaction.IsActive())
        Fail(QStringLiteral("Prepare: the transaction is not active"));
    TStatus status;
    const QByteArray text = sql.toUtf8();
    // The SQL goes to the server as UTF-8 in dialect 3, with the metadata fetched along with the
    // prepare.
    m_statement = m_transaction.Connection().Attachment()->prepare(
        &status, m_transaction.Handle(), unsigned(text.size()), text.constData(), SQL_DIALECT_V6,
        IStatement::PREPARE_PREFETCH_METADATA);
    status.Check("prepare");
    // Only statements that return a result set get a cursor; any other, including an executed
    // procedure with outputs, runs through execute() in Execute.
    m_hasCursor = m_statement->getFlags(&status) & IStatement::FLAG_HAS_CURSOR;
    m_inMeta = m_statement->getInputMetadata(&status);
    status.Check("prepare");
    m_outMeta = m_statement->getOutputMetadata(&status);
    status.Check("prepare");
    m_inFields = ReadFields(m_inMeta);
    m_outFields = ReadFields(m_outMeta);
    // Each buffer holds one whole message, both values and null indicators, at the offsets
    // ReadFields recorded.
    m_inBuffer = QByteArray(int(m_inMeta->getMessageLength(&status)), '\0');
    m_outBuffer = QByteArray(int(m_outMeta->getMessageLength(&status)), '\0');
    status.Check("prepare");
    // When two columns share an alias, the first keeps the name, so ColumnIndex returns the
    // leftmost; lookups match the alias bytes exactly.
    for (int i = 0; i < int(m_outFields.size()); ++i) {
        if (!m_columnIndex.contains(m_outFields[i].Name))
            m_columnIndex.insert(m_outFields[i].Name, i);
    }
    // Every parameter starts as SQL NULL.
    ClearParams();
}

void TFbQuery::PrepareProcedure(const QByteArray& name)
{
    // The procedure comes from the connection's list; its Inputs give the input names in
    // declaration order.
    const TProcedureInfo& info = m_transaction.Connection().Procedure(name);
    QStringList marks;
    // One placeholder per declared input: a procedure with inputs A and B becomes "execute
    // procedure NAME(?,?)", while one with none gets no parentheses.
    for (qsizetype i = 0; i < info.Inputs.size(); ++i)
        marks << QStringLiteral("?");
    // The name was checked against the database's own list of procedures; values never enter here.
    QString sql =
        (info.Selectable ? QStringLiteral("select * from ") : QStringLiteral("execute procedure ")) +
        QString::fromLatin1(info.Name);
    if (!marks.isEmpty())
        sql += QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    Prepare(sql);
    // Input i is bound to placeholder i, so SetParam by name reaches the same slot as SetParam(i);
    // this must follow Prepare, because Prepare's Free clears the map.
    for (int i = 0; i < int(info.Inputs.size()); ++i)
        m_paramIndex.insert(info.Inputs[i], i);
}

void TFbQuery::ClearParams()
{
    // Zeroing the whole buffer drops earlier values; the loop then sets each null indicator to -1,
    // so an unset parameter reaches the server as NULL.
    m_inBuffer.fill('\0');
    for (const TField& field : m_inFields)
        At<short>(m_inBuffer, field.NullOffset) = -1;
}

void TFbQuery::SetParam(const QByteArray& name, const QVariant& value)
{
    // Names are looked up in upper case, so "qty" finds input QTY; only PrepareProcedure fills the
    // map, so after a plain Prepare every name fails.
    const auto it = m_paramIndex.constFind(name.toUpper());
    if (it == m_paramIndex.constEnd())
        Fail(QStringLiteral("The statement has no parameter %1").arg(QString::fromLatin1(name)));
    SetParam(*it, value);
}

void TFbQuery::SetParam(int index, const QVariant& value)
{
    if (index < 0 || index >= int(m_inFields.size()))
        Fail(QStringLiteral("Parameter %1 out of range").arg(index));
    const TField& field = m_inFields[size_t(index)];
    // An invalid or null QVariant marks the parameter NULL and leaves its value bytes alone.
    if (!value.isValid() || value.isNull()) {
        At<short>(m_inBuffer, field.NullOffset) = -1;
        return;
    }
    // The name serves only error messages: it is the input's declared name, or else its 1-based
    // position, so index 0 reads as "1".
    const QByteArray name = m_paramIndex.key(index, QByteArray::number(index + 1));
    Encode(field, value, name);
    // The indicator is cleared only after Encode returns, so a value Encode rejects does not make
    // the parameter non-null.
    At<short>(m_inBuffer, field.NullOffset) = 0;
}

void TFbQuery::Encode(const TField& field, const QVariant& value, const QByteArray& name)
{
    // Throws wherever a value cannot be converted or does not fit the column.
    auto badValue = [&] {
        Fail(QStringLiteral("Parameter %1: value %2 does not fit its type")
                 .arg(QString::fromLatin1(name), value.toString().left(40)));
    };
    // Gives the integer for SHORT, LONG and INT64 columns, already multiplied out by the column's
    // scale.
    auto integer = [&]() -> qint64 {
        if (field.Scale == 0) {
            bool ok = false;
            // A bool is taken as 0 or 1 without going through toLongLong.
            const qint64 n =
                value.metaType().id() == QMetaType::Bool ? qint64(value.toBool()) : value.toLongLong(&ok);
            if (!ok && value.metaType().id() != QMetaType::Bool) {
                // A value that toLongLong refuses may still be a whole number written as a
                // decimal: the string "7.0" gives 7, while "7.5" is rejected.
                const double d = value.toDouble(&ok);
                if (!ok || d != std::trunc(d))
                    badValue();
                return qint64(d);
            }
            return n;
        }
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok)
            badValue();
        // Scale is negative for decimals, so the value is multiplied by 10^-scale and rounded:
        // 12.345 into a scale -2 column becomes 1235, which Decode reads back as 12.35.
        return qint64(std::llround(d * std::pow(10.0, -field.Scale)));
    };
    switch (field.Type) {
    case SQL_TEXT:
    case SQL_VARYING: {
        // Binary-charset columns take a QByteArray unchanged; any other value is sent as UTF-8
        // text.
        const QByteArray bytes =
            field.CharSet == kCharSetOctets && value.metaType().id() == QMetaType::QByteArray
                ? value.toByteArray()
                : value.toString().toUtf8();
        // Length is counted in bytes, not characters: ten two-byte UTF-8 characters need 20.
        if (unsigned(bytes.size()) > field.Length)
            Fail(QStringLiteral("Parameter %1: text longer than %2 bytes")
                     .arg(QString::fromLatin1(name))
                     .arg(field.Length));
        if (field.Type == SQL_VARYING) {
            // VARCHAR is a 2-byte length followed by the bytes.
            At<quint16>(m_inBuffer, field.Offset) = quint16(bytes.size());
            std::memcpy(m_inBuffer.data() + field.Offset + 2, bytes.constData(), size_t(bytes.size()));
        } else {
            // CHAR has a fixed width: the slot is blanked with spaces first, so "ab" in a CHAR(4)
            // column goes as "ab  ".
            std::memset(m_inBuffer.data() + field.Offset, ' ', field.Length);
            std::memcpy(m_inBuffer.data() + field.Offset, bytes.constData(), size_t(bytes.size()));
        }
        break;
    }
    case SQL_SHORT: {
        const qint64 n = integer();
        if (n < -32768 || n > 32767)
            badValue();
        At<qint16>(m_inBuffer, field.Offset) = qint16(n);
        break;
    }
    case SQL_LONG: {
        const qint64 n = integer();
        if (n < INT32_MIN || n > INT32_MAX)
            badValue();
        At<qint32>(m_inBuffer, field.Offset) = qint32(n);
        break;
    }
    case SQL_INT64:
        At<qint64>(m_inBuffer, field.Offset) = integer();
        break;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        bool ok = false;
        const double d = value.toDouble(&ok);
        if (!ok)
            badValue();
        // SQL_FLOAT narrows to single precision; DOUBLE and D_FLOAT both take the 8-byte double.
        if (field.Type == SQL_FLOAT)
            At<float>(m_inBuffer, field.Offset) = float(d);
        else
            At<double>(m_inBuffer, field.Offset) = d;
        break;
    }
    case SQL_BOOLEAN:
        At<quint8>(m_inBuffer, field.Offset) = value.toBool() ? 1 : 0;
        break;
    case SQL_TYPE_DATE: {
        const QDate date = value.toDate();
        // toDate gives an invalid date for values it cannot convert, and such a date is rejected
        // here instead of stored.
        if (!date.isValid())
            badValue();
        At<ISC_DATE>(m_inBuffer, field.Offset) = EncodeDate(date);
        break;
    }
    case SQL_TYPE_TIME: {
        // A QDateTime contributes only its time of day.
        const QTime time =
            value.metaType().id() == QMetaType::QDateTime ? value.toDateTime().time() : value.toTime();
        if (!time.isValid())
            badValue();
        At<ISC_TIME>(m_inBuffer, field.Offset) = EncodeTime(time);
        break;
    }
    case SQL_TIMESTAMP: {
        const QDateTime stamp = value.toDateTime();
        if (!stamp.isValid())
            badValue();
        // A timestamp holds the date and the time encoded separately, each in its own half.
        ISC_TIMESTAMP ts{EncodeDate(stamp.date()), EncodeTime(stamp.time())};
        At<ISC_TIMESTAMP>(m_inBuffer, field.Offset) = ts;
        break;
    }
    // Sub type 1 marks a text blob; a value that is not a QByteArray goes in as UTF-8 even for a
    // binary blob.
    case SQL_BLOB: {
        // Text blobs take the string's UTF-8; binary blobs take bytes as they are.
        const QByteArray data = field.SubType != 1 && value.metaType().id() == QMetaType::QByteArray
                                    ? value.toByteArray()
                                    : value.toString().toUtf8();
        // The blob is written now, inside the transaction, and its new id lands in this
        // parameter's slot of the input buffer.
        WriteBlob(m_inBuffer.data() + field.Offset, data);
        break;
    }
    default:
        Fail(QStringLiteral("Parameter %1: unsupported type %2")
                 .arg(QString::fromLatin1(name))
                 .arg(field.Type));
    }
}

void TFbQuery::WriteBlob(void* id, const QByteArray& data)
{
    TStatus status;
    // createBlob writes the new blob's id to the given address.
    IBlob* blob = m_transaction.Connection().Attachment()->createBlob(&status, m_transaction.Handle(),
                                                                      static_cast<ISC_QUAD*>(id), 0, nullptr);
    status.Check("create blob");
    // Writes in pieces of at most kBlobSegment: 70000 bytes go as 32768, 32768 and 4464, and empty
    // data writes nothing and leaves an empty blob.
    for (qsizetype done = 0; done < data.size(); done += kBlobSegment) {
        const auto part = unsigned(qMin<qsizetype>(kBlobSegment, data.size() - done));
        blob->putSegment(&status, part, data.constData() + done);
        if (status.Failed()) {
            // The message is kept before Clear so that the cancel below cannot overwrite it.
            const QString text = status.Text();
            status.Clear();
            // Cancel discards the partly written blob; if it fails, the interface is released by
            // hand.
            blob->cancel(&status);
            if (status.Failed())
                blob->release();
            Fail(QStringLiteral("write blob: ") + text);
        }
    }
    // A successful close releases the interface; on failure it is released here and Check then
    // throws.
    blob->close(&status);
    if (status.Failed()) {
        blob->release();
        status.Check("write blob");
    }
}

QByteArray TFbQuery::ReadBlob(const void* id) const
{
    TStatus status;
    ISC_QUAD quad;
    // The id is copied into a local ISC_QUAD, and openBlob gets a pointer to that copy rather than
    // into the const output buffer.
    std::memcpy(&quad, id, sizeof quad);
    IBlob* blob =
        m_transaction.Connection().Attachment()->openBlob(&status, m_transaction.Handle(), &quad, 0, nullptr);
    status.Check("open blob");
    QByteArray data;
    // Reads one segment at a time through a 32 KiB stack buffer.
    char buffer[kBlobSegment];
    for (;;) {
        unsigned got = 0;
        const int result = blob->getSegment(&status, sizeof buffer, buffer, &got);
        // RESULT_SEGMENT means the piece filled the buffer and the segment goes on; both results
        // append what was read and loop.
        if (result == IStatus::RESULT_OK || result == IStatus::RESULT_SEGMENT) {
            data.append(buffer, got);
            continue;
        }
        // RESULT_NO_DATA marks the end of the blob; any other result is an error.
        if (result == IStatus::RESULT_NO_DATA)
            break;
        const QString text = status.Text();
        blob->release();
        Fail(QStringLiteral("read blob: ") + text);
    }
    // A failed close leaves the interface to be released by hand, and the data already read is
    // still returned.
    blob->close(&status);
    if (status.Failed())
        blob->release();
    return data;
}

void TFbQuery::Execute()
{
    if (!m_statement)
        Fail(QStringLiteral("Execute: nothing prepared"));
    if (!m_transaction.IsActive())
        Fail(QStringLiteral("Execute: the transaction is not active"));
    // A second Execute closes the previous cursor and drops the previous row, so reading starts
    // over with the current parameters.
    CloseCursor();
    m_row.clear();
    m_singleRowPending = false;
    TStatus status;
    if (m_hasCursor) {
        // The cursor is opened without an output buffer; rows arrive one at a time through
        // fetchNext into m_outBuffer.
        m_cursor = m_statement->openCursor(&status, m_transaction.Handle(), m_inMeta, m_inBuffer.data(),
                                           m_outMeta, 0);
        status.Check("open");
    } else {
        // Without a cursor, this call fills the output message if there is one.
        m_statement->execute(&status, m_transaction.Handle(), m_inMeta, m_inBuffer.data(), m_outMeta,
                             m_outBuffer.data());
        status.Check("execute");
        // Statements with outputs, such as an executed procedure, get their only row decoded now
        // and flagged for one Next.
        if (!m_outFields.empty()) {
            DecodeRow();
            m_singleRowPending = true;
        }
    }
    m_executed = true;
}

bool TFbQuery::Next()
{
    if (!m_executed)
        Fail(QStringLiteral("Next: the statement was not executed"));
    // Without a cursor, Next returns true once if Execute produced a row and false afterwards;
    // m_row keeps that row either way.
    if (!m_hasCursor) {
        const bool pending = m_singleRowPending;
        m_singleRowPending = false;
        return pending;
    }
    // After the last row the cursor is already closed, so further calls keep returning false.
    if (!m_cursor)
        return false;
    TStatus status;
    // fetchNext fills m_outBuffer; any result other than RESULT_OK ends the rows, closing the
    // cursor and emptying the row, so Value then gives null QVariants.
    const int result = m_cursor->fetchNext(&status, m_outBuffer.data());
    status.Check("fetch");
    if (result != IStatus::RESULT_OK) {
        CloseCursor();
        m_row.clear();
        return false;
    }
    DecodeRow();
    return true;
}

// Leaves the statement prepared, so Execute can run again with new parameters.
void TFbQuery::Close()
{
    CloseCursor();
    m_row.clear();
    m_singleRowPending = false;
}

void TFbQuery::DecodeRow()
{
    // Replaces the whole row with one QVariant per output column, in column order.
    m_row.clear();
    m_row.reserve(qsizetype(m_outFields.size()));
    for (const TField& field : m_outFields)
        m_row.push_back(Decode(field));
}

QVariant TFbQuery::Decode(const TField& field) const
{
    // A non-zero null indicator means SQL NULL, returned as a default QVariant.
    if (At<short>(m_outBuffer, field.NullOffset))
        return {};
    const char* data = m_outBuffer.constData() + field.Offset;
    // Scale 0 keeps the integer; a negative scale turns it into a double, so raw 12345 with scale
    // -2 gives 123.45.
    auto scaled = [&](qint64 n) -> QVariant {
        if (field.Scale == 0)
            return n;
        return double(n) * std::pow(10.0, field.Scale);
    };
    switch (field.Type) {
    case SQL_TEXT: {
        // CHAR arrives padded to its full width; trailing spaces are cut, except in binary
        // columns, which keep every byte.
        QByteArray bytes(data, int(field.Length));
        if (field.CharSet == kCharSetOctets)
            return bytes;
        while (bytes.endsWith(' '))
            bytes.chop(1);
        return QString::fromUtf8(bytes);
    }
    case SQL_VARYING: {
        // VARCHAR carries its own length in its first two bytes, with the text after them.
        const auto length = At<quint16>(m_outBuffer, field.Offset);
        const QByteArray bytes(data + 2, length);
        if (field.CharSet == kCharSetOctets)
            return bytes;
        return QString::fromUtf8(bytes);
    }
    case SQL_SHORT: {
        const auto n = At<qint16>(m_outBuffer, field.Offset);
        // Unscaled SHORT and LONG come back as int, unscaled INT64 as qint64, and any scaled
        // integer as a double.
        return field.Scale == 0 ? QVariant(int(n)) : scaled(n);
    }
    case SQL_LONG: {
        const auto n = At<qint32>(m_outBuffer, field.Offset);
        return field.Scale == 0 ? QVariant(int(n)) : scaled(n);
    }
    case SQL_INT64:
        return scaled(At<qint64>(m_outBuffer, field.Offset));
    case SQL_FLOAT:
        return double(At<float>(m_outBuffer, field.Offset));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return At<double>(m_outBuffer, field.Offset);
    case SQL_BOOLEAN:
        return bool(At<quint8>(m_outBuffer, field.Offset));
    case SQL_TYPE_DATE:
        return DecodeDate(At<ISC_DATE>(m_outBuffer, field.Offset));
    case SQL_TYPE_TIME:
        return DecodeTime(At<ISC_TIME>(m_outBuffer, field.Offset));
    case SQL_TIMESTAMP: {
        const auto ts = At<ISC_TIMESTAMP>(m_outBuffer, field.Offset);
        // Built from the decoded date and time, taken as local time because no time zone is given.
        return QDateTime(DecodeDate(ts.timestamp_date), DecodeTime(ts.timestamp_time));
    }
    case SQL_BLOB: {
        // A blob column holds only an id, so the content is read from the server now, one round
        // trip per blob per row.
        const QByteArray bytes = ReadBlob(data);
        // Sub type 1 (text) comes back as a QString, any other sub type as raw bytes.
        if (field.SubType == 1)
            return QString::fromUtf8(bytes);
        return bytes;
    }
    default:
        Fail(QStringLiteral("Column %1: unsupported type %2")
                 .arg(QString::fromLatin1(field.Name))
                 .arg(field.Type));
    }
}

QByteArray TFbQuery::ColumnName(int index) const
{
    // An out-of-range index gives an empty name.
    return index >= 0 && index < int(m_outFields.size()) ? m_outFields[size_t(index)].Name : QByteArray();
}

int TFbQuery::ColumnIndex(const QByteArray& name) const
{
    // Exact match on the alias as the server gave it; -1 when there is none.
    return m_columnIndex.value(name, -1);
}

QVariant TFbQuery::Value(int index) const
{
    // Reads only the current row, which is empty before the first row and after the last, so any
    // index then yields a null QVariant.
    return index >= 0 && index < m_row.size() ? m_row[index] : QVariant();
}

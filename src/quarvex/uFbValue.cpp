/*
 * Decodes values from the client library's message buffer into variants for the grid. Integers
 * with a negative scale become exact decimal text, and text is trimmed and decoded by its
 * character set. Dates and times are rebuilt from their day and tick counts, and blobs are read
 * whole through the caller's reader. Status vectors are formatted into the server's own lines, and
 * one holding an error is thrown as EExecSqlError.
 */
#include "uFbValue.h"

#include "uExecSqlError.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

#include <cstring>

namespace {

constexpr unsigned CharSetOctets = 1;

// Copied byte by byte because a column's offset in the buffer need not be aligned for T.
template <class T> T ReadRaw(const unsigned char* data)
{
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

QDate DecodeDate(ISC_DATE days)
{
    // The stored value counts days from this date, so 0 is that date and 1 the day after.
    return QDate(1858, 11, 17).addDays(days);
}

QTime DecodeTime(ISC_TIME tenThousandths)
{
    // The stored value counts ten-thousandths of a second; dividing by 10 gives milliseconds, so
    // 123456 becomes 12345 ms (00:00:12.345) and the last digit is dropped.
    return QTime::fromMSecsSinceStartOfDay(int(tenThousandths / 10));
}

QString ExactDecimal(qint64 value, int scale)
{
    const bool negative = value < 0;
    // Negated in unsigned arithmetic so that the most negative qint64 does not overflow.
    const quint64 magnitude = negative ? 0 - quint64(value) : quint64(value);
    QString digits = QString::number(magnitude);
    const int decimals = -scale;
    // Pads with zeros so that one digit stays before the point: value -5 with scale -2 gives "5",
    // then "005", then "0.05" and finally "-0.05".
    if (digits.size() <= decimals)
        digits.prepend(QString(decimals - digits.size() + 1, u'0'));
    digits.insert(digits.size() - decimals, u'.');
    return negative ? u'-' + digits : digits;
}

// NUMERIC and DECIMAL as exact text with all their decimals (38420.0 stays "38420.0"); a double
// would drop trailing zeros and, beyond 15 digits, digits.
QVariant Scaled(qint64 value, int scale)
{
    // A scale of zero or more keeps the plain integer.
    return scale < 0 ? QVariant(ExactDecimal(value, scale)) : QVariant::fromValue(value);
}

QVariant Text(const QByteArray& bytes, unsigned charSet)
{
    // Only the low byte of the character set is compared; octets stay raw bytes, and every other
    // set is read as UTF-8.
    if ((charSet & 0xFF) == CharSetOctets)
        return bytes;
    return QString::fromUtf8(bytes);
}

} // namespace

bool IsFbNumber(unsigned type)
{
    switch (type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return true;
    default:
        return false;
    }
}

QVariant FbValueToVariant(const TFbColumnType& column, const unsigned char* data, const TBlobReader& readBlob)
{
    switch (column.Type) {
    case SQL_TEXT: {
        // CHAR values come padded with blanks to the column's byte length.
        QByteArray bytes(reinterpret_cast<const char*>(data), column.Length);
        // Octets keep their trailing blanks, since there a blank byte may be data.
        if ((column.CharSet & 0xFF) != CharSetOctets) {
            while (bytes.endsWith(' '))
                bytes.chop(1);
        }
        return Text(bytes, column.CharSet);
    }
    case SQL_VARYING: {
        // A VARCHAR value is a two-byte length followed by that many bytes.
        const auto length = ReadRaw<quint16>(data);
        return Text(QByteArray(reinterpret_cast<const char*>(data + sizeof(quint16)), length),
                    column.CharSet);
    }
    case SQL_SHORT:
        return Scaled(ReadRaw<qint16>(data), column.Scale);
    case SQL_LONG:
        return Scaled(ReadRaw<qint32>(data), column.Scale);
    case SQL_INT64:
        return Scaled(ReadRaw<qint64>(data), column.Scale);
    case SQL_FLOAT:
        return double(ReadRaw<float>(data));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return ReadRaw<double>(data);
    case SQL_BOOLEAN:
        return ReadRaw<FB_BOOLEAN>(data) != 0;
    case SQL_TYPE_DATE:
        return DecodeDate(ReadRaw<ISC_DATE>(data));
    case SQL_TYPE_TIME:
        return DecodeTime(ReadRaw<ISC_TIME>(data));
    case SQL_TIMESTAMP: {
        const auto stamp = ReadRaw<ISC_TIMESTAMP>(data);
        // The stored value has no zone: keep its wall-clock time whatever the local rules say.
        return QDateTime(DecodeDate(stamp.timestamp_date), DecodeTime(stamp.timestamp_time),
                         QTimeZone::utc());
    }
    case SQL_BLOB: {
        const QByteArray bytes = readBlob(ReadRaw<ISC_QUAD>(data));
        // Only text blobs are decoded; any other subtype stays raw bytes.
        if (column.SubType == isc_blob_text)
            return Text(bytes, column.CharSet);
        return bytes;
    }
    case SQL_NULL:
        return {};
    default:
        // An unknown type shows its number in the cell instead of failing the whole row.
        return QStringLiteral("<unsupported type %1>").arg(column.Type);
    }
}

QString FormatStatusVector(const ISC_STATUS* vector)
{
    QString text;
    char buffer[1024];
    const ISC_STATUS* cursor = vector;
    // fb_interpret moves the cursor past each message it formats; later messages are joined as
    // continuation lines starting with "-".
    while (fb_interpret(buffer, sizeof buffer, &cursor) > 0) {
        if (!text.isEmpty())
            text += QStringLiteral("\n-");
        text += QString::fromUtf8(buffer);
    }
    return text.isEmpty() ? QStringLiteral("Unknown database error") : text;
}

void CheckIscStatus(const ISC_STATUS* vector)
{
    // A status vector holding an error starts with 1 followed by a nonzero error code.
    if (vector[0] == 1 && vector[1] != 0)
        throw EExecSqlError(FormatStatusVector(vector));
}

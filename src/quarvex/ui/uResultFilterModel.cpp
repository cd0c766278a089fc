/*
 * Turns result values into the grid's display text and filter text, and provides the proxy that
 * filters and sorts the rows. Filter values are kept in a hash from column to typed text, and each
 * change re-runs only the row filter. Sorting checks the cases in this order: nulls, then numbers
 * (numeric strings included), then dates and times of the same type, then case-insensitive text.
 */
#include "uResultFilterModel.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

namespace {

QString TimeText(const QTime& time)
{
    // Milliseconds are shown only when they are nonzero, so a time reads "12:30:05" or
    // "12:30:05.250".
    return time.toString(time.msec() ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
}

// Only these metatypes count as numbers; any other type goes on to the string test in AsNumber.
bool IsNumber(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// NUMERIC and DECIMAL arrive as exact texts; they sort as numbers.
bool AsNumber(const QVariant& value, double& number)
{
    if (IsNumber(value)) {
        number = value.toDouble();
        return true;
    }
    if (value.typeId() != QMetaType::QString)
        return false;
    bool ok = false;
    // Parsing uses the C locale, so "12.50" reads as 12.5 whatever the user's locale. Text that is
    // not a number fails and falls back to a later comparison.
    number = QLocale::c().toDouble(value.toString(), &ok);
    return ok;
}

} // namespace

QString ResultCellText(const QVariant& value)
{
    // An invalid value and a null value both give an empty text.
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
        return TimeText(value.toTime());
    case QMetaType::QDateTime: {
        const QDateTime stamp = value.toDateTime();
        return stamp.date().toString(Qt::ISODate) + QLatin1Char(' ') + TimeText(stamp.time());
    }
    case QMetaType::Double:
    case QMetaType::Float:
        // Prints the shortest text that reads back as the same value, always with a point, so 0.1
        // gives "0.1".
        return QLocale::c().toString(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QMetaType::QByteArray: {
        // Shows at most 64 bytes as 128 hex digits. A 100-byte value shows its first 64 bytes
        // followed by "… (100 B)".
        constexpr int Shown = 64;
        const QByteArray bytes = value.toByteArray();
        QString text = QStringLiteral("0x") + QString::fromLatin1(bytes.left(Shown).toHex().toUpper());
        if (bytes.size() > Shown)
            text += QStringLiteral("… (%1 B)").arg(bytes.size());
        return text;
    }
    default:
        return value.toString();
    }
}

QString ResultFilterText(const QVariant& value)
{
    // A typed filter matches only the date part of a date-time, never its time.
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date().toString(Qt::ISODate);
    return ResultCellText(value);
}

TResultFilterModel::TResultFilterModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setDynamicSortFilter(true);
}

void TResultFilterModel::SetFilterValue(int column, const QString& value)
{
    // An empty text removes the column's filter instead of storing "", which every cell would
    // contain anyway.
    if (value.isEmpty())
        m_values.remove(column);
    else
        m_values.insert(column, value);
    invalidateRowsFilter();
}

void TResultFilterModel::ClearFilter()
{
    // Returns early when nothing is filtered, so clearing an empty filter does not refilter the
    // rows.
    if (m_values.isEmpty())
        return;
    m_values.clear();
    invalidateRowsFilter();
}

bool TResultFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Every column filter must match. A row passes at once when the hash is empty.
    for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
        const QVariant cell = sourceModel()->index(sourceRow, it.key(), sourceParent).data(Qt::DisplayRole);
        if (!ResultFilterText(cell).contains(it.value(), Qt::CaseInsensitive))
            return false;
    }
    return true;
}

bool TResultFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QVariant a = left.data(Qt::DisplayRole);
    const QVariant b = right.data(Qt::DisplayRole);
    // Nulls first, as the server sorts them ascending.
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    // Null sorts before non-null. Two nulls are not less than each other, so the result is false.
    if (aNull || bNull)
        return aNull && !bNull;
    double x = 0;
    double y = 0;
    // Both values must read as numbers. Then "10" and "9" compare as 10 > 9, while as text "10"
    // would come first.
    if (AsNumber(a, x) && AsNumber(b, y))
        return x < y;
    const int typeA = a.typeId();
    if (typeA == b.typeId() &&
        (typeA == QMetaType::QDate || typeA == QMetaType::QTime || typeA == QMetaType::QDateTime))
        return QVariant::compare(a, b) == QPartialOrdering::Less;
    // Everything else compares by its displayed text, ignoring case.
    return ResultCellText(a).compare(ResultCellText(b), Qt::CaseInsensitive) < 0;
}

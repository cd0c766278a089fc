/*
 * Filters grid rows by per-column patterns written in the database's "like" syntax. SetFilterValue
 * applies the contains rule to marked columns, compiles the pattern once through Expression and
 * stores both, then filters again and emits FilterChanged. filterAcceptsRow keeps a row only when
 * every stored expression matches its cell's text. SetContainsColumns only affects values set
 * after it is called.
 */
#include "uFilterRowModel.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

QString TFilterRowModel::ContainsRule(const QString& value)
{
    // An empty value stays empty so that clearing still removes the filter. For example, "abc"
    // becomes "%abc", while "%abc" is left unchanged.
    if (value.isEmpty() || value.startsWith(QLatin1Char('%')))
        return value;
    return QLatin1Char('%') + value;
}

bool TFilterRowModel::Matches(const QString& pattern, const QString& text)
{
    return Expression(pattern).match(text).hasMatch();
}

QRegularExpression TFilterRowModel::Expression(const QString& pattern)
{
    // The expression is anchored at the start only and no "$" is appended, so "ab" matches "abcd";
    // this is the implicit trailing "%".
    QString expression = QStringLiteral("^");
    for (const QChar c : pattern) {
        if (c == QLatin1Char('%'))
            expression += QStringLiteral(".*");
        else if (c == QLatin1Char('_'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    QRegularExpression re(expression, QRegularExpression::CaseInsensitiveOption |
                                          QRegularExpression::DotMatchesEverythingOption);
    // Compiles the expression now rather than at its first match against a row.
    re.optimize();
    return re;
}

void TFilterRowModel::SetFilterValue(int column, const QString& value)
{
    const QString stored = m_contains.contains(column) ? ContainsRule(value) : value;
    // An empty value removes the column's filter altogether instead of storing a pattern that
    // matches everything.
    if (stored.isEmpty()) {
        m_values.remove(column);
        m_expressions.remove(column);
    } else {
        m_values.insert(column, stored);
        m_expressions.insert(column, Expression(stored));
    }
    invalidateFilter();
    Q_EMIT FilterChanged();
}

void TFilterRowModel::ClearFilter()
{
    m_values.clear();
    m_expressions.clear();
    invalidateFilter();
    Q_EMIT FilterChanged();
}

bool TFilterRowModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    for (auto it = m_expressions.constBegin(); it != m_expressions.constEnd(); ++it) {
        const QVariant cell = sourceModel()->index(sourceRow, it.key(), sourceParent).data(Qt::DisplayRole);
        QString text;
        // Date-times are turned into their short locale date with the time dropped, so a typed
        // date matches every weighing of that day.
        if (cell.metaType() == QMetaType::fromType<QDateTime>())
            text = QLocale().toString(cell.toDateTime().date(), QLocale::ShortFormat);
        else if (cell.metaType() == QMetaType::fromType<QDate>())
            text = QLocale().toString(cell.toDate(), QLocale::ShortFormat);
        else
            text = cell.toString();
        // One failing column rejects the row; with no filters set, every row is accepted.
        if (!it.value().match(text).hasMatch())
            return false;
    }
    return true;
}

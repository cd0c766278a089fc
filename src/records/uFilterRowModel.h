#pragma once
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSortFilterProxyModel>

// The filter row of a grid: one filter value per column, applied at once, compared without
// regard to case. A value is a pattern as the database's "like" reads it ("%" any text, "_" any
// one character) that needs to match only the beginning of the cell. In the "contains" columns
// a value gets "%" put in front, so typed text matches anywhere. Date-time cells are compared by
// their date alone.
class TFilterRowModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // The rule of the "contains" columns: a non-empty value without a leading "%" gets one.
    static QString ContainsRule(const QString& value);
    // Whether a cell text matches a pattern (implicit "%" at its end), without regard to case.
    static bool Matches(const QString& pattern, const QString& text);
    // The pattern as an expression; compiled once per value, not once per row.
    static QRegularExpression Expression(const QString& pattern);

    void SetContainsColumns(const QSet<int>& columns) { m_contains = columns; }
    // Stores the value (after the rule of its column) and filters again.
    void SetFilterValue(int column, const QString& value);
    QString FilterValue(int column) const { return m_values.value(column); }
    void ClearFilter();

Q_SIGNALS:
    void FilterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QHash<int, QString> m_values;
    QHash<int, QRegularExpression> m_expressions;
    QSet<int> m_contains;
};

#pragma once
#include <QHash>
#include <QSortFilterProxyModel>

// How the result grid writes a value: dates and times in ISO form (as SQL takes them back), numbers
// with a point, binary data in hex. Null gives an empty text; the grid marks it apart.
QString ResultCellText(const QVariant& value);
// What the filter row compares a value with: its text, a date-time by its date alone.
QString ResultFilterText(const QVariant& value);

// The grid's view of a result: a filter value per column, kept when it "contains" the typed text
// without regard to case; sorting by the values' types (numbers as numbers, texts without regard
// to case). Further pages of a long result still arrive through it as the grid scrolls.
class TResultFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit TResultFilterModel(QObject* parent = nullptr);

    void SetFilterValue(int column, const QString& value);
    QString FilterValue(int column) const { return m_values.value(column); }
    bool IsFiltered() const { return !m_values.isEmpty(); }
    void ClearFilter();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QHash<int, QString> m_values;
};

/*
 * Presents a weighing's history vector as a flat, read-only table of six columns. The vector is
 * held by reference, so the owner keeps it alive and calls DataChanged after it changes.
 */
#include "cDataSourceWeightingsHistory.h"

TDataSourceWeightingsHistory::TDataSourceWeightingsHistory(const std::vector<TWeightingHistoryItem>& history,
                                                           QObject* parent)
    : QAbstractTableModel(parent), m_history(history)
{
}

int TDataSourceWeightingsHistory::rowCount(const QModelIndex& parent) const
{
    // Rows exist only at the top level; a valid parent has none.
    return parent.isValid() ? 0 : int(m_history.size());
}

int TDataSourceWeightingsHistory::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

const TWeightingHistoryItem* TDataSourceWeightingsHistory::Item(int row) const
{
    // Rows outside the vector give null, which data turns into an empty value.
    return row >= 0 && row < int(m_history.size()) ? &m_history[std::size_t(row)] : nullptr;
}

QVariant TDataSourceWeightingsHistory::data(const QModelIndex& index, int role) const
{
    const TWeightingHistoryItem* item = Item(index.row());
    // Display and edit roles return the same raw field values; any other role gives nothing.
    if (!item || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    switch (index.column()) {
    case colId:
        return item->Id;
    case colEditDate:
        return item->EditDate;
    case colIdEditor:
        return item->IdEditor;
    case colIdAttributeType:
        return item->IdAttributeType;
    case colValueText:
        return item->ValueText;
    case colNewValueText:
        return item->NewValueText;
    default:
        return {};
    }
}

void TDataSourceWeightingsHistory::DataChanged()
{
    // The vector has already changed, so an empty reset is enough to make views drop and re-read
    // every row.
    beginResetModel();
    endResetModel();
}

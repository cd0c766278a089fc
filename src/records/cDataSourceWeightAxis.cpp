/*
 * Shows a weighing's axles through the generic item list model with every column setter cleared
 * and NoOperation passed. The model is read-only in the editing sense. data replaces the display
 * text of three columns, answers the weighing-number role, and leaves all other roles and columns
 * to the base model. SetDecimals changes how the weight column is formatted and tells views to
 * repaint it.
 */
#include "cDataSourceWeightAxis.h"

#include "helpers/uHelpFunctions.h"

namespace {
// The item's columns without their setters: the axles of a stored weighing are only shown.
QList<TItemListModel<TItemWeightAxis>::TColumn> ReadOnlyColumns()
{
    auto columns = TItemWeightAxis::Columns();
    // Clearing Set on each column is what keeps the cells from being edited through the model.
    for (auto& column : columns)
        column.Set = nullptr;
    return columns;
}
} // namespace

TDataSourceWeightAxis::TDataSourceWeightAxis(TItemList<TItemWeightAxis>& axles, QObject* parent)
    : TItemListModel<TItemWeightAxis>(axles, ReadOnlyColumns(), NoOperation, parent)
{
}

void TDataSourceWeightAxis::SetDecimals(int decimals)
{
    if (decimals == m_decimals)
        return;
    m_decimals = decimals;
    // The dataChanged range is sent only when there are rows, since with none index(0) and
    // index(-1) would be invalid.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, colValueReal), index(rowCount() - 1, colValueReal), {Qt::DisplayRole});
}

int TDataSourceWeightAxis::RowOfAxis(int idAxis) const
{
    // A linear scan in row order returns the first axle whose Id matches.
    for (int row = 0; row < rowCount(); ++row)
        if (Item(row)->Id() == idAxis)
            return row;
    return -1;
}

QVariant TDataSourceWeightAxis::data(const QModelIndex& index, int role) const
{
    const TItemWeightAxis* axle = Item(index.row());
    if (!axle)
        return {};
    // This role is answered for every column, before the role check below.
    if (role == WeighingNumberRole)
        return axle->WeighingNumber();
    if (role != Qt::DisplayRole)
        return TItemListModel<TItemWeightAxis>::data(index, role);
    switch (index.column()) {
    case colCaption:
        return axle->Caption().trimmed(); // the item pads it for the station's grid
    case colValueReal:
        // FormatWeight receives m_decimals as set by SetDecimals; the default is -1.
        return THelpFunctions::FormatWeight(m_decimals, axle->ValueReal());
    case colUnitText:
        return axle->UnitText().trimmed();
    default:
        return TItemListModel<TItemWeightAxis>::data(index, role);
    }
}

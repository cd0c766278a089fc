#pragma once
#include "cItemWeightAxis.h"
#include "data/cItemListModel.h"

// The axles (wheels, channels) of a weighing as a read-only table: 0 caption, 1 number, 2 weight,
// 3 unit. The weight is shown with the scale's decimals; EditRole gives every value as it is.
class TDataSourceWeightAxis : public TItemListModel<TItemWeightAxis> {
public:
    enum TColumn { colCaption, colAxisNumber, colValueReal, colUnitText, ColumnCount };
    // Which pass of a double weighing the axle belongs to (1 or 2).
    static constexpr int WeighingNumberRole = Qt::UserRole + 3;

    explicit TDataSourceWeightAxis(TItemList<TItemWeightAxis>& axles, QObject* parent = nullptr);

    // Decimals of the weight column; a negative number shows the shortest exact text.
    void SetDecimals(int decimals);
    int Decimals() const { return m_decimals; }
    // The row of the axle with that id; -1 when there is none.
    int RowOfAxis(int idAxis) const;

    QVariant data(const QModelIndex& index, int role) const override;

private:
    int m_decimals = -1;
};

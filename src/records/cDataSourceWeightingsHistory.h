#pragma once
#include "cItemWeighting.h"

#include <QAbstractTableModel>

#include <vector>

// The changes of a stored weighing as a read-only table over the weighing's history: 0 Id,
// 1 EditDate, 2 IdEditor, 3 IdAttributeType (0: the weighing type), 4 ValueText (before the
// change), 5 NewValueText. Ids stay ids; the window shows names for them.
class TDataSourceWeightingsHistory : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn {
        colId,
        colEditDate,
        colIdEditor,
        colIdAttributeType,
        colValueText,
        colNewValueText,
        ColumnCount
    };

    explicit TDataSourceWeightingsHistory(const std::vector<TWeightingHistoryItem>& history,
                                          QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // The owner replaced the history (a reload): views read everything again.
    void DataChanged();
    const TWeightingHistoryItem* Item(int row) const;

private:
    const std::vector<TWeightingHistoryItem>& m_history;
};

#pragma once
#include "cItemReport.h"

#include <QAbstractTableModel>

// The report creator's field grid: whether a field is a column ("Add", a check box), its name,
// and the entry a dictionary or element field filters by.
class TDataSourceReportFields : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { colCheck, colName, colValue, colCount };

    explicit TDataSourceReportFields(TItemList<TReportField>& fields, QObject* parent = nullptr);

    // The list was rebuilt or changed as a whole.
    void Reload();
    TReportField* Field(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TItemList<TReportField>& m_fields;
};

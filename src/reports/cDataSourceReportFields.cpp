/*
 * Presents the referenced field list as three columns without copying it: a check box that writes
 * back into the field, the field's name and its value text. The model never adds or removes rows
 * itself, so after the list changes elsewhere Reload must be called for views to read it again.
 */
#include "cDataSourceReportFields.h"

#include <QCoreApplication>

TDataSourceReportFields::TDataSourceReportFields(TItemList<TReportField>& fields, QObject* parent)
    : QAbstractTableModel(parent), m_fields(fields)
{
}

void TDataSourceReportFields::Reload()
{
    // Nothing changes between begin and end: the list is held by reference and has already
    // changed, and the reset only makes views drop every cached row.
    beginResetModel();
    endResetModel();
}

TReportField* TDataSourceReportFields::Field(int row) const
{
    // A row out of range gives nullptr, so data returns nothing and setData refuses.
    return row >= 0 && row < int(m_fields.size()) ? m_fields[std::size_t(row)].get() : nullptr;
}

int TDataSourceReportFields::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

int TDataSourceReportFields::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : colCount;
}

QVariant TDataSourceReportFields::data(const QModelIndex& index, int role) const
{
    const TReportField* field = Field(index.row());
    if (!field)
        return {};
    switch (index.column()) {
    case colCheck:
        if (role == Qt::CheckStateRole)
            return field->Checked() ? Qt::Checked : Qt::Unchecked;
        break;
    case colName:
        if (role == Qt::DisplayRole)
            return field->Name();
        break;
    case colValue:
        if (role == Qt::DisplayRole)
            return field->ValueStr();
        // The hint appears only on value cells of fields whose dictionary data type has kinds.
        if (role == Qt::ToolTipRole && DataTypeHasKind(field->IdDictDataType()))
            return QCoreApplication::translate("TFormReportCreator", "Double-click to report only one entry");
        break;
    default:
        break;
    }
    return {};
}

bool TDataSourceReportFields::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TReportField* field = Field(index.row());
    // Only the check column can be written, and only its check state.
    if (!field || index.column() != colCheck || role != Qt::CheckStateRole)
        return false;
    // Any value other than Qt::Checked, partly checked included, unchecks the field.
    field->SetChecked(value.toInt() == Qt::Checked);
    Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags TDataSourceReportFields::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // No column is editable; only the check column gets a check box.
    if (index.column() == colCheck)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant TDataSourceReportFields::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and roles other than display fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case colCheck:
        return QCoreApplication::translate("TFormReportCreator", "Add");
    case colName:
        return QCoreApplication::translate("TFormReportCreator", "Field name");
    case colValue:
        return QCoreApplication::translate("TFormReportCreator", "Value");
    default:
        return {};
    }
}

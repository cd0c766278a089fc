#include "uEditableRowsModel.h"

#include "data/uAccessRights.h"
#include "data/uItemDbBase.h"
#include "helpers/uHelpFunctions.h"

#include <QColor>
#include <QFont>

void TEditableRowsModel::SetRules(std::function<bool(int)> rowEditable,
                                  std::function<const TItemDBBase*(int)> item)
{
    m_rowEditable = std::move(rowEditable);
    m_item = std::move(item);
}

void TEditableRowsModel::SetHeader(int column, const QString& title)
{
    m_headers.insert(column, title);
    if (column < columnCount())
        Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
}

QVariant TEditableRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_headers.contains(section))
        return m_headers.value(section);
    return QIdentityProxyModel::headerData(section, orientation, role);
}

QVariant TEditableRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const bool check = m_checkColumns.contains(index.column());
    if (check && role == Qt::CheckStateRole)
        return QIdentityProxyModel::data(index, Qt::EditRole).toBool() ? Qt::Checked : Qt::Unchecked;
    if (check && (role == Qt::DisplayRole || role == Qt::EditRole))
        return {};
    if (role == Qt::ForegroundRole || role == Qt::FontRole) {
        const TItemDBBase* item = m_item ? m_item(mapToSource(index).row()) : nullptr;
        if (item && item->IsDeleted()) {
            if (role == Qt::ForegroundRole)
                return QColor::fromRgb(DeletedColour);
            QFont font;
            font.setStrikeOut(true);
            return font;
        }
        if (item && item->IsModified() && role == Qt::ForegroundRole)
            return QColor::fromRgb(ModifiedColour);
    }
    return QIdentityProxyModel::data(index, role);
}

bool TEditableRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !IsRowEditable(mapToSource(index).row()))
        return false;
    if (m_checkColumns.contains(index.column()) && role == Qt::CheckStateRole)
        return QIdentityProxyModel::setData(index, value.toInt() == Qt::Checked, Qt::EditRole);
    return QIdentityProxyModel::setData(index, value, role);
}

Qt::ItemFlags TEditableRowsModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QIdentityProxyModel::flags(index);
    if (!index.isValid())
        return result;
    const bool check = m_checkColumns.contains(index.column());
    const bool editable = result.testFlag(Qt::ItemIsEditable) && IsRowEditable(mapToSource(index).row());
    result &= ~Qt::ItemIsEditable;
    if (check) {
        if (editable)
            result |= Qt::ItemIsUserCheckable;
    } else if (editable) {
        result |= Qt::ItemIsEditable;
    }
    return result;
}

bool DictionaryRowEditable(IAccessRights& access, const TItemDBBase* item)
{
    return item && THelpFunctions::IsDeletableId(item->Id()) &&
           access.HasAccess(item->IdAuthor(), TRights::Dictionaries);
}

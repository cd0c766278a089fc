/*
 * A proxy that leaves the source rows as they are and changes only how they are shown and edited.
 * Check columns turn a stored bool into a check state, and look-up columns show the name of the
 * stored id among per-row choices. Deleted and modified items are marked through an item getter,
 * and flags and setData consult row and cell rules keyed by source row. The free functions supply
 * the rules and choice lists that the grids plug into it.
 */
#include "uEditableRowsModel.h"

#include "cItemAttributeType.h"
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
    // A caption set before the source has that column is stored but not announced; headerData
    // still returns it later.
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
    const auto lookup = m_lookups.constFind(index.column());
    if (lookup != m_lookups.constEnd() && (role == Qt::DisplayRole || role == LookupRole)) {
        // Choices are fetched for each source row, because they may differ between rows.
        const TLookupItems& choices = (*lookup)(mapToSource(index).row());
        if (role == LookupRole)
            return QVariant::fromValue(choices);
        // With choices {5, "kg"}, a stored 5 shows "kg"; an id missing from the list shows an
        // empty text.
        const int id = QIdentityProxyModel::data(index, Qt::EditRole).toInt();
        for (const TLookupItem& choice : choices)
            if (choice.Id == id)
                return choice.Name;
        return QString();
    }
    if (role == Qt::ForegroundRole || role == Qt::FontRole) {
        // Without an item getter no row is marked.
        const TItemDBBase* item = m_item ? m_item(mapToSource(index).row()) : nullptr;
        // Deletion is tested first, so a deleted row that is also modified is shown grey and
        // struck out, not blue.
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
    // Read-only cells are refused here too, not only through flags, so a programmatic edit cannot
    // get round the rules.
    if (!index.isValid() || !IsCellEditable(mapToSource(index).row(), index.column()))
        return false;
    const bool check = m_checkColumns.contains(index.column()) && role == Qt::CheckStateRole;
    // For a check column, Qt::Checked is written as true under EditRole; unchecked and partly
    // checked are written as false.
    if (!QIdentityProxyModel::setData(index, check ? QVariant(value.toInt() == Qt::Checked) : value,
                                      check ? int(Qt::EditRole) : role))
        return false;
    // A cell may bring others with it (an attribute its data type and kind): the row is shown anew.
    Q_EMIT dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
    return true;
}

Qt::ItemFlags TEditableRowsModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QIdentityProxyModel::flags(index);
    if (!index.isValid())
        return result;
    const bool check = m_checkColumns.contains(index.column());
    // A cell is editable only when the source allows it and both the row and cell rules agree.
    const bool editable =
        result.testFlag(Qt::ItemIsEditable) && IsCellEditable(mapToSource(index).row(), index.column());
    // Cleared and then given back, so a check column becomes user-checkable instead of opening a
    // text editor.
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
    // The same test as CatalogueRowEditable, with the dictionaries right.
    return item && THelpFunctions::IsDeletableId(item->Id()) &&
           access.HasAccess(item->IdAuthor(), TRights::Dictionaries);
}

bool CatalogueRowEditable(IAccessRights& access, const TItemDBBase* item, int right)
{
    return item && THelpFunctions::IsDeletableId(item->Id()) && access.HasAccess(item->IdAuthor(), right);
}

bool WeightingTypeRowEditable(IAccessRights& access, const TItemDBBase* type)
{
    // Unlike the other row tests, there is no deletable-id check here, so only the author right
    // decides.
    return type && access.HasAccess(type->IdAuthor(), TRights::WeighingTypes);
}

bool AttributeTypeDataTypeEditable(const TAttributeType& type)
{
    // An Id of 0 or less means the type has not been stored yet.
    return type.Id() <= 0;
}

bool AttributeTypeKindEditable(const TAttributeType& type)
{
    return type.Id() <= 0 && DataTypeHasKind(type.IdDictDataType());
}

TLookupItems WeighingAttributeChoices(const TItemList<TAttributeType>& types)
{
    TLookupItems result;
    for (const auto& type : types)
        if (type->IdDictDataType() != dtFile && type->IdDictDataType() != dtPicture)
            result.push_back({type->Id(), type->Name()});
    return result;
}

const TLookupItems& KindChoices(int dataType, const TLookupItems& dictionaries,
                                const TLookupItems& elementTypes)
{
    // A static empty list, so the returned reference stays valid for the other data types; the
    // other results refer to the caller's lists, which must outlive their use.
    static const TLookupItems none;
    if (dataType == dtDictionaryItem)
        return dictionaries;
    if (dataType == dtElement)
        return elementTypes;
    return none;
}

#pragma once
#include "data/uItemDbBase.h"

#include <QHash>
#include <QIdentityProxyModel>
#include <QList>
#include <QRgb>
#include <QSet>

#include <functional>

class IAccessRights;
class TAttributeType;

// One choice of a look-up column: the id the row stores and the text shown for it.
struct TLookupItem {
    int Id = 0;
    QString Name;
};
using TLookupItems = QList<TLookupItem>;
Q_DECLARE_METATYPE(TLookupItems)

// The choices of a list of items, in its order.
template <class TList> TLookupItems LookupItems(const TList& items)
{
    TLookupItems result;
    for (const auto& item : items)
        result.push_back({item->Id(), item->Name()});
    return result;
}

// What an editable grid shows over an item model: rows the operator may not change are read
// only, yes/no columns are check boxes, deleted rows are struck out and grey and changed rows
// stand out in blue until saved.
class TEditableRowsModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    static constexpr QRgb ModifiedColour = 0xFF1F4E99;
    static constexpr QRgb DeletedColour = 0xFF9A9A9A;
    // The choices of a look-up cell's row (TLookupItems), for its editor.
    static constexpr int LookupRole = Qt::UserRole + 20;
    using TChoices = std::function<const TLookupItems&(int row)>;

    using QIdentityProxyModel::QIdentityProxyModel;

    // rowEditable: of a source row; item: the item of a source row (for the marks).
    void SetRules(std::function<bool(int row)> rowEditable, std::function<const TItemDBBase*(int row)> item);
    void SetCheckColumns(const QSet<int>& columns) { m_checkColumns = columns; }
    // A column that stores an id and shows the name of the row's choice with that id (nothing
    // when no choice has it); the choices may differ from row to row.
    void SetLookup(int column, TChoices choices) { m_lookups.insert(column, std::move(choices)); }
    // Cells that may change only on some of the editable rows.
    void SetCellRule(std::function<bool(int row, int column)> cellEditable)
    {
        m_cellEditable = std::move(cellEditable);
    }
    bool IsRowEditable(int row) const { return !m_rowEditable || m_rowEditable(row); }
    bool IsCellEditable(int row, int column) const
    {
        return IsRowEditable(row) && (!m_cellEditable || m_cellEditable(row, column));
    }
    // The caption of a column in the window's language.
    void SetHeader(int column, const QString& title);

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::function<bool(int)> m_rowEditable;
    std::function<const TItemDBBase*(int)> m_item;
    std::function<bool(int, int)> m_cellEditable;
    QSet<int> m_checkColumns;
    QHash<int, TChoices> m_lookups;
    QHash<int, QString> m_headers;
};

// A dictionary or an entry may be changed in the grid only when it is not a shipped row and the
// operator may edit the author's rows of dictionaries.
bool DictionaryRowEditable(IAccessRights& access, const TItemDBBase* item);

// An element type or an attribute type may be changed in the grid only when it is not a shipped
// row and the operator may edit the author's rows under the right given.
bool CatalogueRowEditable(IAccessRights& access, const TItemDBBase* item, int right);
// A weighing type may be changed only when the operator may edit the rows of its author (right
// 47); its attribute rows follow the type, as the database decides when they are written.
bool WeightingTypeRowEditable(IAccessRights& access, const TItemDBBase* type);
// A stored attribute type keeps its data type and kind; a new one chooses a kind only for the
// data types that name one (a dictionary or an element type).
bool AttributeTypeDataTypeEditable(const TAttributeType& type);
bool AttributeTypeKindEditable(const TAttributeType& type);
// The attribute types a weighing type may list: all but files and pictures, which only elements
// carry. Inactive ones too, so a stored choice keeps its name.
TLookupItems WeighingAttributeChoices(const TItemList<TAttributeType>& types);
// The kinds of an attribute of a data type: the user dictionaries for dictionary entries, the
// element types for elements, none for the rest.
const TLookupItems& KindChoices(int dataType, const TLookupItems& dictionaries,
                                const TLookupItems& elementTypes);

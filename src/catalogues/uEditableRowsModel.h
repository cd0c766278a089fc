#pragma once
#include <QHash>
#include <QIdentityProxyModel>
#include <QRgb>
#include <QSet>

#include <functional>

class IAccessRights;
class TItemDBBase;

// What an editable grid shows over an item model: rows the operator may not change are read
// only, yes/no columns are check boxes, deleted rows are struck out and grey and changed rows
// stand out in blue until saved.
class TEditableRowsModel : public QIdentityProxyModel {
    Q_OBJECT
public:
    static constexpr QRgb ModifiedColour = 0xFF1F4E99;
    static constexpr QRgb DeletedColour = 0xFF9A9A9A;

    using QIdentityProxyModel::QIdentityProxyModel;

    // rowEditable: of a source row; item: the item of a source row (for the marks).
    void SetRules(std::function<bool(int row)> rowEditable, std::function<const TItemDBBase*(int row)> item);
    void SetCheckColumns(const QSet<int>& columns) { m_checkColumns = columns; }
    bool IsRowEditable(int row) const { return !m_rowEditable || m_rowEditable(row); }
    // The caption of a column in the window's language.
    void SetHeader(int column, const QString& title);

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::function<bool(int)> m_rowEditable;
    std::function<const TItemDBBase*(int)> m_item;
    QSet<int> m_checkColumns;
    QHash<int, QString> m_headers;
};

// A dictionary or an entry may be changed in the grid only when it is not a shipped row and the
// operator may edit the author's rows of dictionaries.
bool DictionaryRowEditable(IAccessRights& access, const TItemDBBase* item);

#pragma once
#include "uItemDbBase.h"

#include <QAbstractTableModel>

#include <functional>

// Table model over a list of items that the owner keeps; stands in for the grid adapters of
// every kind. Each kind supplies its columns. Deleting only marks an item: the owner sends the
// mark to the database when saving.
class TItemListModelBase : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ItemRole = Qt::UserRole + 1;      // the item's Id
    static constexpr int IsDeletedRole = Qt::UserRole + 2; // the deletion mark

    using QAbstractTableModel::QAbstractTableModel;

    bool IsModified() const { return m_modified; }
    void SetModified(bool value) { m_modified = value; }
    // The owner changed the list itself (reload, add, clear): views read everything again.
    void DataChanged()
    {
        beginResetModel();
        endResetModel();
    }

protected:
    bool m_modified = false;
};

template <class T>
class TItemListModel : public TItemListModelBase {
public:
    struct TColumn {
        QString Header;
        std::function<QVariant(const T&)> Get;
        std::function<void(T&, const QVariant&)> Set; // empty: read-only column
    };
    enum TOperation { NoOperation = 0, CanAppend = 1, CanDelete = 2 };

    TItemListModel(TItemList<T>& list, QList<TColumn> columns, int operations = NoOperation,
                   QObject* parent = nullptr)
        : TItemListModelBase(parent), m_list(list), m_columns(std::move(columns)), m_operations(operations)
    {
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_list.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_columns.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const T* item = Item(index.row());
        if (!item || index.column() < 0 || index.column() >= m_columns.size())
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return m_columns[index.column()].Get(*item);
        case ItemRole:
            return item->Id();
        case IsDeletedRole:
            return item->IsDeleted();
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
            return m_columns[section].Header;
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags result = QAbstractTableModel::flags(index);
        if (index.isValid() && index.column() < m_columns.size() && m_columns[index.column()].Set)
            result |= Qt::ItemIsEditable;
        return result;
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        T* item = Item(index.row());
        if (!item || role != Qt::EditRole || index.column() >= m_columns.size() || !m_columns[index.column()].Set)
            return false;
        const TColumn& column = m_columns[index.column()];
        QVariant converted = value;
        if (!value.isValid() || value.isNull())
            converted = QVariant(column.Get(*item).metaType()); // null becomes 0, empty or false
        column.Set(*item, converted);
        m_modified = true;
        Q_EMIT dataChanged(index, index);
        return true;
    }

    // A new item with its initial values at the end; returns its row, or -1 when not allowed.
    int Append()
    {
        if (!(m_operations & CanAppend))
            return -1;
        const int row = int(m_list.size());
        beginInsertRows({}, row, row);
        m_list.push_back(std::make_unique<T>());
        endInsertRows();
        m_modified = true;
        return row;
    }

    bool Delete(int row)
    {
        T* item = Item(row);
        if (!item || !(m_operations & CanDelete))
            return false;
        item->SetIsDeleted(true);
        m_modified = true;
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
        return true;
    }

    T* Item(int row) const
    {
        return row >= 0 && row < int(m_list.size()) ? m_list[std::size_t(row)].get() : nullptr;
    }

private:
    TItemList<T>& m_list;
    QList<TColumn> m_columns;
    int m_operations;
};

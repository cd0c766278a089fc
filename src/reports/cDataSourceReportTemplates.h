#pragma once
#include "data/cItemSerializeDb.h"

#include <QAbstractTableModel>

#include <functional>

// The stored report templates as the templates window edits them: the name (at most 50
// characters), "Show in menu", "Modification dates", the author and the creation date. Only a
// template the user may change can be edited; a deleted one shows struck out until it is saved.
class TDataSourceReportTemplates : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { colName, colIsDefault, colIsChangeable, colAuthor, colCreationDate, colCount };
    static constexpr int MaxNameLength = 50;

    TDataSourceReportTemplates(TItemList<TItemSerializeDb>& templates, std::function<QString(int idUser)> userName,
                               std::function<bool(int idAuthor)> mayChange, QObject* parent = nullptr);

    void Reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TItemSerializeDb* Item(int row) const;

    TItemList<TItemSerializeDb>& m_templates;
    std::function<QString(int)> m_userName;
    std::function<bool(int)> m_mayChange;
};

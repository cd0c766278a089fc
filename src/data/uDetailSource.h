#pragma once
#include "cItemListModel.h"

#include <memory>

// The grid model of the detail rows of one master row (a dictionary's entries, a group's
// members). The model is made again when the master changes, so a view takes Model() anew
// then; whether the detail rows were changed survives the change of master.
template <class T> class TDetailSource {
public:
    using TModel = TItemListModel<T>;
    using TColumns = QList<typename TModel::TColumn>;

    TDetailSource(TColumns columns, int operations) : m_columns(std::move(columns)), m_operations(operations)
    {
        Show(nullptr);
    }

    // nullptr: no master, no rows.
    void Show(TItemList<T>* list)
    {
        const bool changed = IsModified();
        m_list = list;
        m_model = std::make_unique<TModel>(list ? *list : m_empty, m_columns, m_operations);
        m_model->SetModified(changed);
    }
    TModel* Model() const { return m_model.get(); }
    TItemList<T>* List() const { return m_list; }
    bool IsModified() const { return m_model && m_model->IsModified(); }
    void SetModified(bool value) { m_model->SetModified(value); }

private:
    TColumns m_columns;
    int m_operations;
    TItemList<T> m_empty;
    TItemList<T>* m_list = nullptr;
    std::unique_ptr<TModel> m_model;
};

#pragma once
#include "helpers/uControlBind.h"
#include "uShippedNames.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <type_traits>
#include <vector>

class IDbRow;

// Base of every stored object: identity, audit columns, a deletion mark and an unsaved-change
// flag that only a real change raises.
class TItemDBBase : public TBaseControlBind {
    Q_GADGET
    Q_PROPERTY(int Id READ Id WRITE SetId)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(bool IsDeleted READ IsDeleted WRITE SetIsDeleted)
public:
    TItemDBBase();
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    int Id() const { return m_id; }
    virtual void SetId(int value) { Assign(m_id, value); }
    const QString& Name() const { return m_name; }
    // Blanks around the new name do not count as a change; a real change stores it as given.
    virtual void SetName(const QString& value);
    bool IsDeleted() const { return m_isDeleted; }
    virtual void SetIsDeleted(bool value) { Assign(m_isDeleted, value); }

    QDateTime CreationDate() const { return m_creationDate; }
    void SetCreationDate(const QDateTime& value) { Assign(m_creationDate, value); }
    int IdAuthor() const { return m_idAuthor; }
    void SetIdAuthor(int value) { Assign(m_idAuthor, value); }
    QDateTime EditDate() const { return m_editDate; }
    void SetEditDate(const QDateTime& value) { Assign(m_editDate, value); }
    int IdEditor() const { return m_idEditor; }
    void SetIdEditor(int value) { Assign(m_idEditor, value); }

    bool IsModified() const { return m_isModified; }
    void SetIsModified(bool value) { m_isModified = value; }

    // Copies identity, audit fields and marks; descendants copy their own fields after this.
    virtual void CopyFrom(const TItemDBBase& source);
    // Reads ID, NAME (when withName), CREATION_DATE, ID_AUTHOR, EDIT_DATE, ID_EDITOR without
    // touching IsModified; descendants read their own columns after this. The name of a shipped
    // row (ShippedRow) comes in the user's language when it is still the shipped one.
    virtual void LoadFromQuery(const IDbRow& row, bool withName = true);

    // The name a save writes: the stored name while Name is still the translation shown for it,
    // so that saving an item never stores the user's language over the shipped name.
    QString NameToStore() const;

protected:
    // The shipped row whose name this item shows, read from its row; kinds without shipped rows
    // answer none.
    virtual TShippedRow ShippedRow(const IDbRow& row) const;

    template <class T>
    void Assign(T& field, const std::type_identity_t<T>& value)
    {
        if (field != value) {
            field = value;
            m_isModified = true;
        }
    }
    // Text fields whose blanks around a new value do not count as a change; a real change is
    // stored as given (services trim when they write). Returns whether it changed.
    bool AssignText(QString& field, const QString& value);

private:
    int m_id = 0;
    QString m_name;
    // Set while m_name is the translation shown for a shipped row: the stored name behind it.
    QString m_storedName;
    QString m_shownName;
    bool m_isDeleted = false;
    QDateTime m_creationDate;
    int m_idAuthor = 0;
    QDateTime m_editDate;
    int m_idEditor = 0;
    bool m_isModified = true;
};

// Lists own their items.
template <class T>
using TItemList = std::vector<std::unique_ptr<T>>;

// A deep copy of one item: a new object of the same class with every field copied.
template <class T>
std::unique_ptr<T> CloneItem(const T& source)
{
    auto copy = std::make_unique<T>();
    copy->CopyFrom(source);
    return copy;
}

// The states (TBaseControlBind::State) of a list's items, in order.
template <class T> QVariantList ListState(const TItemList<T>& items)
{
    QVariantList state;
    state.reserve(qsizetype(items.size()));
    for (const auto& item : items)
        state.append(QVariant(item->State()));
    return state;
}

template <class T>
TItemList<T> CloneList(const TItemList<T>& source)
{
    TItemList<T> copy;
    copy.reserve(source.size());
    for (const auto& item : source)
        copy.push_back(CloneItem(*item));
    return copy;
}

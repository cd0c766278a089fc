#pragma once
#include "data/uItemDbBase.h"

// One entry of a dictionary; Name is the entry's text.
class TDictionaryItem : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(bool IsActive READ IsActive WRITE SetIsActive)
    Q_PROPERTY(int IdDictionary READ IdDictionary WRITE SetIdDictionary)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool value) { Assign(m_isActive, value); }
    int IdDictionary() const { return m_idDictionary; }
    void SetIdDictionary(int value) { Assign(m_idDictionary, value); }

    void CopyFrom(const TItemDBBase& source) override;

protected:
    TShippedRow ShippedRow(const IDbRow& row) const override;

private:
    bool m_isActive = true;
    int m_idDictionary = 0;
};

// A named list of entries. Ids 1..5 are the system lists the program relies on (access groups,
// rights, access levels, attribute data types, weight units); users' dictionaries are above 300.
class TDictionary : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(bool IsActive READ IsActive WRITE SetIsActive)
public:
    static constexpr int AccessGroups = 1;
    static constexpr int Rights = 2;
    static constexpr int AccessLevels = 3;
    static constexpr int DataTypes = 4;
    static constexpr int WeightUnits = 5;
    static constexpr int LastSystemId = 300;

    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    // A new dictionary's id reaches its entries, so entries saved after it land in it.
    void SetId(int value) override;
    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool value) { Assign(m_isActive, value); }
    TItemList<TDictionaryItem>& Entries() { return m_entries; }
    const TItemList<TDictionaryItem>& Entries() const { return m_entries; }

    void CopyFrom(const TItemDBBase& source) override;

protected:
    TShippedRow ShippedRow(const IDbRow& row) const override;

private:
    bool m_isActive = true;
    TItemList<TDictionaryItem> m_entries;
};

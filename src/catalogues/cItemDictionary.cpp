/*
 * Copies dictionaries and their entries and names their shipped rows. A dictionary deep-clones its
 * entries on copy and passes a new id on to each of them.
 */
#include "cItemDictionary.h"

#include "data/uDbRow.h"

void TDictionaryItem::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TDictionaryItem*>(&source)) {
        m_isActive = s->m_isActive;
        m_idDictionary = s->m_idDictionary;
    }
}

TShippedRow TDictionaryItem::ShippedRow(const IDbRow& row) const
{
    return {TShippedTable::DictionaryItems, row.Value("ID").toInt()};
}

void TDictionary::SetId(int value)
{
    TItemDBBase::SetId(value);
    // Entries added under a dictionary that is not yet saved get its id here.
    for (auto& entry : m_entries)
        entry->SetIdDictionary(value);
}

void TDictionary::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TDictionary*>(&source)) {
        m_isActive = s->m_isActive;
        m_entries = CloneList(s->m_entries);
    }
}

TShippedRow TDictionary::ShippedRow(const IDbRow& row) const
{
    return {TShippedTable::Dictionaries, row.Value("ID").toInt()};
}

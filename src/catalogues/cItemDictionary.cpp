#include "cItemDictionary.h"

void TDictionaryItem::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TDictionaryItem*>(&source)) {
        m_isActive = s->m_isActive;
        m_idDictionary = s->m_idDictionary;
    }
}

void TDictionary::SetId(int value)
{
    TItemDBBase::SetId(value);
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

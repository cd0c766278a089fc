/*
 * Passes a new id on to each attribute link and marks the type modified; copying clones the links
 * and carries the order flag.
 */
#include "cItemElementType.h"

void TElementType::SetId(int value)
{
    TItemDBBase::SetId(value);
    for (auto& link : m_attributes)
        link->SetIdElementType(value);
    SetIsModified(true);
}

void TElementType::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TElementType*>(&source)) {
        m_isActive = s->m_isActive;
        m_orderChanged = s->m_orderChanged;
        m_attributes = CloneList(s->m_attributes);
    }
}

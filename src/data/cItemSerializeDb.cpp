/*
 * Copies and resets the serialization row's own fields on top of the base class's; CopyFrom takes
 * them only from a source that is itself a serialization row.
 */
#include "cItemSerializeDb.h"

void TItemSerializeDb::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TItemSerializeDb*>(&source)) {
        IdParent = s->IdParent;
        ValueStr = s->ValueStr;
        ItemType = s->ItemType;
        IsList = s->IsList;
        m_isDefault = s->m_isDefault;
        m_isChangeable = s->m_isChangeable;
    }
}

void TItemSerializeDb::Clear()
{
    SetId(0);
    SetName(QString());
    SetIsDeleted(false);
    IdParent = 0;
    ValueStr.clear();
    ItemType.clear();
    IsList = false;
    m_isDefault = false;
    m_isChangeable = false;
    // Cleared last, so a row reset by the setters above still counts as unmodified and is skipped
    // by SaveItems.
    SetIsModified(false);
}

/*
 * Copying and id passing for the access-group items. Each CopyFrom copies the base fields first,
 * then its own fields only when the source has the same type. A group's id is pushed down to its
 * members and levels, so each row points at its group.
 */
#include "cItemAccessGroup.h"

void TUserAccessGroup::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TUserAccessGroup*>(&source)) {
        m_idUser = s->m_idUser;
        m_idGroup = s->m_idGroup;
    }
}

void TAccessType::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TAccessType*>(&source)) {
        m_idStatus = s->m_idStatus;
        m_idGroup = s->m_idGroup;
        m_idRight = s->m_idRight;
    }
}

void TAccessGroup::SetId(int value)
{
    TItemDBBase::SetId(value);
    // Without this, members and levels of a group inserted in a save would keep their old IdGroup,
    // which is 0 for a new group.
    for (auto& member : m_users)
        member->SetIdGroup(value);
    for (auto& level : m_accessTypes)
        level->SetIdGroup(value);
}

void TAccessGroup::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TAccessGroup*>(&source)) {
        m_users = CloneList(s->m_users);
        m_accessTypes = CloneList(s->m_accessTypes);
    }
}

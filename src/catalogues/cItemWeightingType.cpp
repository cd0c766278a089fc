/*
 * Holds the id cascade, copying and loading for weighing types, their assignments to scales, and
 * scales. Setting a type's or a scale's id passes it to each child and marks the parent modified.
 * Copies clone the child lists.
 */
#include "cItemWeightingType.h"

#include "data/uDbRow.h"

void TWeightingType::SetId(int value)
{
    TItemDBBase::SetId(value);
    for (auto& attribute : m_attributes)
        attribute->SetIdWeightingType(value);
    SetIsModified(true);
}

void TWeightingType::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TWeightingType*>(&source)) {
        m_isActive = s->m_isActive;
        m_orderChanged = s->m_orderChanged;
        m_attributes = CloneList(s->m_attributes);
    }
}

void TWeightingForScale::SetIsDefault(bool value)
{
    if (m_isDefault == value)
        return;
    m_isDefault = value;
    // Only turning a row into the default calls OnDefaultChanged, with the row and its scale id,
    // and the call comes before the row is marked modified. Clearing the flag calls nothing.
    if (value && OnDefaultChanged)
        OnDefaultChanged(*this, m_idScale);
    SetIsModified(true);
}

void TWeightingForScale::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TWeightingForScale*>(&source)) {
        m_idWeightingType = s->m_idWeightingType;
        m_idScale = s->m_idScale;
        m_isActive = s->m_isActive;
        m_isDefault = s->m_isDefault;
    }
}

void TWeightingForScale::LoadRow(const IDbRow& row, int idScale)
{
    LoadFromQuery(row);
    // The scale id comes from the caller, not from the row, and IsModified is cleared last so the
    // loaded row starts unmodified.
    m_idScale = idScale;
    m_idWeightingType = row.Value("ID_WEIGHTING_TYPE").toInt();
    m_isActive = row.Value("IS_ACTIVE").toInt() != 0;
    m_isDefault = row.Value("IS_DEFAULT").toInt() != 0;
    SetIsModified(false);
}

void TScaleWeighting::SetId(int value)
{
    TItemDBBase::SetId(value);
    for (auto& entry : m_weightingTypes)
        entry->SetIdScale(value);
    SetIsModified(true);
}

void TScaleWeighting::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TScaleWeighting*>(&source)) {
        m_isActive = s->m_isActive;
        m_weightingTypes = CloneList(s->m_weightingTypes);
    }
}

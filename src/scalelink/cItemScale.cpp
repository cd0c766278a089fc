/*
 * Defines the scale members that do more than the header's Set: name and deletion changes,
 * copying, and loading a database row, each keeping both modified flags in step.
 */
#include "cItemScale.h"

#include "data/uDbRow.h"

void TScale::SetName(const QString& value)
{
    // Compares with the trimmed text, so a change only in outer spaces marks nothing.
    if (Name() == value.trimmed())
        return;
    TItemDBBase::SetName(value);
    m_isDbModified = true;
}

void TScale::SetIsDeleted(bool value)
{
    if (IsDeleted() == value)
        return;
    TItemDBBase::SetIsDeleted(value);
    m_isDbModified = true;
    m_isSettingsModified = true;
}

void TScale::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    // From a source that is not a TScale, only the base part is copied.
    if (const auto* s = dynamic_cast<const TScale*>(&source)) {
        v = s->v;
        m_isDbModified = s->m_isDbModified;
        m_isSettingsModified = s->m_isSettingsModified;
    }
}

void TScale::LoadFromQuery(const IDbRow& row, bool withName)
{
    TItemDBBase::LoadFromQuery(row, withName);
    v.Description = row.Value("DESCRIPTION").toString();
    v.WeighAxisWheelCanal = row.Value("AXIS_TO_WHEEL").toInt();
    m_isDbModified = false;
}

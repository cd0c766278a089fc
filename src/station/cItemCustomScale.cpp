#include "cItemCustomScale.h"

void TAttributeValueItem::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TAttributeValueItem*>(&source)) {
        m_idAttributeType = s->m_idAttributeType;
        m_idDictDataType = s->m_idDictDataType;
        m_attrValue = s->m_attrValue;
    }
}

void TCustomScale::SetId(int value)
{
    TScale::SetId(value);
    m_weighting.SetIdScale(value);
}

QString TCustomScale::CarNbr() const
{
    for (const auto& value : m_attributes) {
        if (value->IdAttributeType() == VehicleNumberType)
            return value->AttrValue().toString().trimmed();
    }
    return {};
}

bool TCustomScale::HasVehicleNumberAttribute() const
{
    for (const auto& value : m_attributes) {
        if (value->IdAttributeType() == VehicleNumberType)
            return true;
    }
    return false;
}

void TCustomScale::CopyFrom(const TItemDBBase& source)
{
    TScale::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TCustomScale*>(&source)) {
        m_weighting.CopyFrom(s->m_weighting);
        m_attributes = CloneList(s->m_attributes);
    }
}

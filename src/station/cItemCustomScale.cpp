/*
 * Implements how a station scale is tied to its current weighing. Setting the id also stamps it on
 * the weighing, the vehicle number is read from the attribute values by VehicleNumberType, and
 * CopyFrom copies the weighing and the attribute list along with the base part.
 */
#include "cItemCustomScale.h"

void TCustomScale::SetId(int value)
{
    TScale::SetId(value);
    m_weighting.SetIdScale(value);
}

QString TCustomScale::CarNbr() const
{
    for (const auto& value : m_attributes) {
        if (value->IdAttributeType() == VehicleNumberType)
            return value->AttrValueAsString().trimmed();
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
    // A source that is not a TCustomScale copies only the TScale part.
    if (const auto* s = dynamic_cast<const TCustomScale*>(&source)) {
        m_weighting.CopyFrom(s->m_weighting);
        m_attributes = CloneList(s->m_attributes);
    }
}

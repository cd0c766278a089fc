#pragma once
#include "catalogues/cItemAttributeType.h"
#include "records/cItemWeighting.h"
#include "scalelink/cItemScale.h"

// A scale at a station: its configuration, the weighing being made and that weighing's
// attribute values.
class TCustomScale : public TScale {
    Q_GADGET
public:
    // The attribute type of the vehicle number.
    static constexpr int VehicleNumberType = 13;

    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    // The weighing belongs to this scale.
    void SetId(int value) override;

    TCustomWeighting& WeightingItem() { return m_weighting; }
    const TCustomWeighting& WeightingItem() const { return m_weighting; }
    TItemList<TWeightingAttribTypeValue>& ListAttributeValues() { return m_attributes; }
    const TItemList<TWeightingAttribTypeValue>& ListAttributeValues() const { return m_attributes; }

    // The trimmed text of the first vehicle number attribute; empty without one.
    QString CarNbr() const;
    bool HasVehicleNumberAttribute() const;

    void CopyFrom(const TItemDBBase& source) override;

private:
    TCustomWeighting m_weighting;
    TItemList<TWeightingAttribTypeValue> m_attributes;
};

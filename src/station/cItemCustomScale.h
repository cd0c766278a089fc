#pragma once
#include "records/cItemWeighting.h"
#include "scalelink/cItemScale.h"

#include <QVariant>

// The value of one attribute of the current weighing. The station needs only which attribute
// it is and its value; the catalogue's value class (same property names) takes this place when
// the weighing types arrive.
class TAttributeValueItem : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(int IdAttributeType READ IdAttributeType WRITE SetIdAttributeType)
    Q_PROPERTY(int IdDictDataType READ IdDictDataType WRITE SetIdDictDataType)
    Q_PROPERTY(QVariant AttrValue READ AttrValue WRITE SetAttrValue)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    int IdAttributeType() const { return m_idAttributeType; }
    void SetIdAttributeType(int value) { Assign(m_idAttributeType, value); }
    int IdDictDataType() const { return m_idDictDataType; }
    void SetIdDictDataType(int value) { Assign(m_idDictDataType, value); }
    QVariant AttrValue() const { return m_attrValue; }
    void SetAttrValue(const QVariant& value)
    {
        if (m_attrValue != value) {
            m_attrValue = value;
            SetIsModified(true);
        }
    }

    void CopyFrom(const TItemDBBase& source) override;

private:
    int m_idAttributeType = 0;
    int m_idDictDataType = 0;
    QVariant m_attrValue;
};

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
    TItemList<TAttributeValueItem>& ListAttributeValues() { return m_attributes; }
    const TItemList<TAttributeValueItem>& ListAttributeValues() const { return m_attributes; }

    // The trimmed text of the first vehicle number attribute; empty without one.
    QString CarNbr() const;
    bool HasVehicleNumberAttribute() const;

    void CopyFrom(const TItemDBBase& source) override;

private:
    TCustomWeighting m_weighting;
    TItemList<TAttributeValueItem> m_attributes;
};

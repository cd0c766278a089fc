/*
 * Implements copying, loading and shipped-row lookup for the attribute-type hierarchy and its
 * per-weighing and per-element values. Each CopyFrom calls its base's first, then copies its own
 * fields only when the source is of its class or a subclass. Copying from a plainer item therefore
 * keeps this item's own fields. All three ShippedRow overrides point at the attribute-types table,
 * and the link rows do so by the attribute they refer to. The value setters mark the item modified
 * only on a real change.
 */
#include "cItemAttributeType.h"

#include "data/uDbRow.h"
#include "uAttributeValue.h"

void TAttributeType::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TAttributeType*>(&source)) {
        m_isActive = s->m_isActive;
        m_idDictDataType = s->m_idDictDataType;
        m_idKind = s->m_idKind;
    }
}

void TAttributeType::LoadAttributeColumns(const IDbRow& row)
{
    m_isActive = row.Value("IS_ACTIVE").toInt() != 0;
    m_idDictDataType = row.Value("ID_DICT_DATA_TYPE").toInt();
    // ID_KIND is read only for data types 16 and 21; for 11, say, the kind becomes 0 whatever the
    // row holds.
    m_idKind = DataTypeHasKind(m_idDictDataType) ? row.Value("ID_KIND").toInt() : 0;
}

TShippedRow TAttributeType::ShippedRow(const IDbRow& row) const
{
    return {TShippedTable::AttributeTypes, row.Value("ID").toInt()};
}

TShippedRow TWeightingAttribType::ShippedRow(const IDbRow& row) const
{
    // Keyed by the referenced attribute type's id, not by the link's own ID.
    return {TShippedTable::AttributeTypes, row.Value("ID_ATTRIBUTE_TYPE").toInt()};
}

TShippedRow TElemAttribType::ShippedRow(const IDbRow& row) const
{
    return {TShippedTable::AttributeTypes, row.Value("ID_ATTRIBUTE_TYPE").toInt()};
}

void TWeightingAttribType::CopyFrom(const TItemDBBase& source)
{
    TAttributeType::CopyFrom(source);
    // The base call has already copied the base fields, IsActive, the data type and the kind.
    if (const auto* s = dynamic_cast<const TWeightingAttribType*>(&source)) {
        m_idAttributeType = s->m_idAttributeType;
        m_idWeightingType = s->m_idWeightingType;
    }
}

void TElemAttribType::CopyFrom(const TItemDBBase& source)
{
    TAttributeType::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TElemAttribType*>(&source)) {
        m_idElementType = s->m_idElementType;
        m_idAttributeType = s->m_idAttributeType;
    }
}

void TWeightingAttribTypeValue::SetAttrValue(const QVariant& value)
{
    // Setting an equal value leaves IsModified as it was.
    if (AttributeValue::Differs(m_attrValue, value)) {
        m_attrValue = value;
        SetIsModified(true);
    }
}

QString TWeightingAttribTypeValue::ShortName() const
{
    return AttributeValue::ShortName(Name());
}

QString TWeightingAttribTypeValue::AttrValueAsString() const
{
    return AttributeValue::Text(IdDictDataType(), m_attrValue);
}

void TWeightingAttribTypeValue::CopyFrom(const TItemDBBase& source)
{
    TWeightingAttribType::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TWeightingAttribTypeValue*>(&source))
        m_attrValue = s->m_attrValue;
}

void TWeightingAttribTypeValue::InitFromType(const TWeightingAttribType& link)
{
    SetIdWeightingType(link.IdWeightingType());
    SetIdAttributeType(link.IdAttributeType());
    SetIdDictDataType(link.IdDictDataType());
    SetIdKind(link.IdKind());
    SetName(link.Name());
    // Cleared after all the setters, so the value starts unmodified; Id and the value itself are
    // not touched here.
    SetIsModified(false);
}

void TElemAttribTypeValue::SetAttrValue(const QVariant& value)
{
    if (AttributeValue::Differs(m_attrValue, value)) {
        m_attrValue = value;
        SetIsModified(true);
    }
}

QString TElemAttribTypeValue::AttrValueAsString() const
{
    return AttributeValue::Text(IdDictDataType(), m_attrValue);
}

void TElemAttribTypeValue::CopyFrom(const TItemDBBase& source)
{
    TElemAttribType::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TElemAttribTypeValue*>(&source))
        m_attrValue = s->m_attrValue;
}

void TElemAttribTypeValue::InitFromType(const TElemAttribType& link)
{
    SetIdElementType(link.IdElementType());
    SetIdAttributeType(link.IdAttributeType());
    SetIdDictDataType(link.IdDictDataType());
    SetIdKind(link.IdKind());
    SetName(link.Name());
    SetIsModified(false);
}

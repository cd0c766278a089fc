#pragma once
#include "data/uItemDbBase.h"

#include <QVariant>

// Data types of attributes: the ids of the entries of system dictionary 4.
enum TAttributeDataType {
    dtInteger = 11,
    dtDecimal = 12,
    dtDate = 13,
    dtDateTime = 14,
    dtTime = 15,
    dtDictionaryItem = 16,
    dtShortText = 17,
    dtLongText = 18,
    dtYesNo = 19,
    dtFile = 20,
    dtElement = 21,
    dtPicture = 22,
};

// The kind names a dictionary (16) or an element type (21); other data types have none.
inline bool DataTypeHasKind(int dataType)
{
    return dataType == dtDictionaryItem || dataType == dtElement;
}

// An entry of the catalogue of attributes.
class TAttributeType : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(bool IsActive READ IsActive WRITE SetIsActive)
    Q_PROPERTY(int IdDictDataType READ IdDictDataType WRITE SetIdDictDataType)
    Q_PROPERTY(int IdKind READ IdKind WRITE SetIdKind)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool value) { Assign(m_isActive, value); }
    int IdDictDataType() const { return m_idDictDataType; }
    void SetIdDictDataType(int value) { Assign(m_idDictDataType, value); }
    int IdKind() const { return m_idKind; }
    void SetIdKind(int value) { Assign(m_idKind, value); }

    void CopyFrom(const TItemDBBase& source) override;
    // The catalogue columns of a list row: IS_ACTIVE, ID_DICT_DATA_TYPE, and ID_KIND for the data
    // types that have a kind (0 otherwise). Does not touch IsModified.
    void LoadAttributeColumns(const IDbRow& row);

protected:
    TShippedRow ShippedRow(const IDbRow& row) const override;

private:
    bool m_isActive = true;
    int m_idDictDataType = 0;
    int m_idKind = 0;
};

// One attribute on the list of a weighing type. Id is the link row's.
class TWeightingAttribType : public TAttributeType {
    Q_GADGET
    Q_PROPERTY(int IdAttributeType READ IdAttributeType WRITE SetIdAttributeType)
    Q_PROPERTY(int IdWeightingType READ IdWeightingType WRITE SetIdWeightingType)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    int IdAttributeType() const { return m_idAttributeType; }
    void SetIdAttributeType(int value) { Assign(m_idAttributeType, value); }
    int IdWeightingType() const { return m_idWeightingType; }
    void SetIdWeightingType(int value) { Assign(m_idWeightingType, value); }

    void CopyFrom(const TItemDBBase& source) override;

protected:
    // The link's name is its attribute type's.
    TShippedRow ShippedRow(const IDbRow& row) const override;

private:
    int m_idAttributeType = 0;
    int m_idWeightingType = 0;
};

// One attribute on the list of an element type. Id is the link row's.
class TElemAttribType : public TAttributeType {
    Q_GADGET
    Q_PROPERTY(int IdElementType READ IdElementType WRITE SetIdElementType)
    Q_PROPERTY(int IdAttributeType READ IdAttributeType WRITE SetIdAttributeType)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    int IdElementType() const { return m_idElementType; }
    void SetIdElementType(int value) { Assign(m_idElementType, value); }
    int IdAttributeType() const { return m_idAttributeType; }
    void SetIdAttributeType(int value) { Assign(m_idAttributeType, value); }

    void CopyFrom(const TItemDBBase& source) override;
    // Only the attribute-type part of a catalogue entry (base fields, IsActive, data type, kind).
    void CopyFromAttributeType(const TAttributeType& source) { TAttributeType::CopyFrom(source); }

protected:
    // The link's name is its attribute type's.
    TShippedRow ShippedRow(const IDbRow& row) const override;

private:
    int m_idElementType = 0;
    int m_idAttributeType = 0;
};

// The value of one attribute of one weighing. Id is the value row's (0 until stored).
class TWeightingAttribTypeValue : public TWeightingAttribType {
    Q_GADGET
    Q_PROPERTY(QVariant AttrValue READ AttrValue WRITE SetAttrValue)
    Q_PROPERTY(QString ShortName READ ShortName)
    Q_PROPERTY(QString AttrValueAsString READ AttrValueAsString)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    QVariant AttrValue() const { return m_attrValue; }
    void SetAttrValue(const QVariant& value);
    QString ShortName() const;
    QString AttrValueAsString() const;

    void CopyFrom(const TItemDBBase& source) override;
    // A fresh, unmodified value for the link: Id 0 and a null value, not yet worth saving.
    void InitFromType(const TWeightingAttribType& link);

private:
    QVariant m_attrValue;
};

// The value of one attribute of one element. Id is the value row's (0 until stored).
class TElemAttribTypeValue : public TElemAttribType {
    Q_GADGET
    Q_PROPERTY(QVariant AttrValue READ AttrValue WRITE SetAttrValue)
    Q_PROPERTY(QString AttrValueAsString READ AttrValueAsString)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    QVariant AttrValue() const { return m_attrValue; }
    void SetAttrValue(const QVariant& value);
    QString AttrValueAsString() const;

    void CopyFrom(const TItemDBBase& source) override;
    void InitFromType(const TElemAttribType& link);

private:
    QVariant m_attrValue;
};

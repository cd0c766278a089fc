#pragma once
#include "cItemAttributeType.h"

#include <functional>

// A weighing type with the ordered attributes a weighing of that type asks for.
class TWeightingType : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(bool IsActive READ IsActive WRITE SetIsActive)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool value) { Assign(m_isActive, value); }
    TItemList<TWeightingAttribType>& Attributes() { return m_attributes; }
    const TItemList<TWeightingAttribType>& Attributes() const { return m_attributes; }
    // Set when an attribute was added or moved: the save then stores the positions.
    bool OrderChanged() const { return m_orderChanged; }
    void SetOrderChanged(bool value) { m_orderChanged = value; }

    // The attributes follow: a new type's id reaches them before they are written.
    void SetId(int value) override;
    void CopyFrom(const TItemDBBase& source) override;

private:
    bool m_isActive = true;
    TItemList<TWeightingAttribType> m_attributes;
    bool m_orderChanged = false;
};

// One weighing type offered at one scale; Name is the type's name.
class TWeightingForScale : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(int IdWeightingType READ IdWeightingType WRITE SetIdWeightingType)
    Q_PROPERTY(int IdScale READ IdScale WRITE SetIdScale)
    Q_PROPERTY(bool IsActive READ IsActive WRITE SetIsActive)
    Q_PROPERTY(bool IsDefault READ IsDefault WRITE SetIsDefault)
public:
    using TDefaultChanged = std::function<void(TWeightingForScale& sender, int idScale)>;

    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    int IdWeightingType() const { return m_idWeightingType; }
    void SetIdWeightingType(int value)
    {
        m_idWeightingType = value;
        SetIsModified(true);
    }
    int IdScale() const { return m_idScale; }
    void SetIdScale(int value)
    {
        m_idScale = value;
        SetIsModified(true);
    }
    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool value) { Assign(m_isActive, value); }
    bool IsDefault() const { return m_isDefault; }
    // Becoming the default tells OnDefaultChanged, so the scale's other entries can let go.
    void SetIsDefault(bool value);
    TDefaultChanged OnDefaultChanged;

    void CopyFrom(const TItemDBBase& source) override;
    // Reads a SCALE_WEIGHT_TYPE_SELECT_LIST row of the given scale; leaves IsModified cleared.
    void LoadRow(const IDbRow& row, int idScale);

private:
    int m_idWeightingType = 0;
    int m_idScale = 0;
    bool m_isActive = true;
    bool m_isDefault = false;
};

// A scale as the weighing types window shows it, with the weighing types offered there.
class TScaleWeighting : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(bool IsActive READ IsActive WRITE SetIsActive)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool value)
    {
        m_isActive = value;
        SetIsModified(true);
    }
    TItemList<TWeightingForScale>& WeightingTypes() { return m_weightingTypes; }
    const TItemList<TWeightingForScale>& WeightingTypes() const { return m_weightingTypes; }

    void SetId(int value) override;
    void CopyFrom(const TItemDBBase& source) override;

private:
    bool m_isActive = true;
    TItemList<TWeightingForScale> m_weightingTypes;
};

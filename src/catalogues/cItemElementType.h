#pragma once
#include "cItemAttributeType.h"

// A user-defined kind of element with the ordered attributes its elements carry.
class TElementType : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(bool IsActive READ IsActive WRITE SetIsActive)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    bool IsActive() const { return m_isActive; }
    void SetIsActive(bool value) { Assign(m_isActive, value); }
    TItemList<TElemAttribType>& Attributes() { return m_attributes; }
    const TItemList<TElemAttribType>& Attributes() const { return m_attributes; }
    bool OrderChanged() const { return m_orderChanged; }
    void SetOrderChanged(bool value) { m_orderChanged = value; }

    // The links follow: a new type's id reaches them before they are written.
    void SetId(int value) override;
    void CopyFrom(const TItemDBBase& source) override;

private:
    bool m_isActive = true;
    TItemList<TElemAttribType> m_attributes;
    bool m_orderChanged = false;
};

#pragma once
#include "uItemDbBase.h"

#include <QVariant>

// One row of the object store: a stored object's root, one of its property values, a list of
// sub-objects or one sub-object. Its own deletion mark is the base class's.
class TItemSerializeDb : public TItemDBBase {
    Q_GADGET
    Q_PROPERTY(bool IsDefault READ IsDefault WRITE SetIsDefault)
    Q_PROPERTY(bool IsChangeable READ IsChangeable WRITE SetIsChangeable)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    int IdParent = 0; // 0: a root row
    QString ValueStr;
    QString ItemType;
    bool IsList = false;

    bool IsDefault() const { return m_isDefault; }
    void SetIsDefault(bool value) { Assign(m_isDefault, value); }
    bool IsChangeable() const { return m_isChangeable; }
    void SetIsChangeable(bool value) { Assign(m_isChangeable, value); }

    void CopyFrom(const TItemDBBase& source) override;
    // Back to a new, empty, unmodified row.
    void Clear();

private:
    bool m_isDefault = false;
    bool m_isChangeable = false;
};

// One published property of an object and its value.
struct TItemProperty {
    QString PropName;
    QVariant Value;
};

#pragma once
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class TBaseControlBind;

// One editor control bound to one property. Made by the window side (ortavel_ui), which knows
// the control kinds; the item only pushes values into it.
class IControlLink {
public:
    virtual ~IControlLink() = default;
    virtual QObject* Control() const = 0;
    virtual void SetValue(const QVariant& value) = 0;
};

// Base of every bindable object: properties are published with Q_PROPERTY and reached by name
// through the meta-object, so editors bind to them without hand-written glue. Items are gadgets
// (not QObjects) to stay small; each class that adds properties overrides MetaObject().
class TBaseControlBind {
    Q_GADGET
public:
    TBaseControlBind();
    TBaseControlBind(const TBaseControlBind&) = delete;
    TBaseControlBind& operator=(const TBaseControlBind&) = delete;
    virtual ~TBaseControlBind();

    virtual const QMetaObject* MetaObject() const { return &staticMetaObject; }

    // Only properties the class declares count; an unknown name is never created on the fly.
    bool HasProperty(const QString& name) const;
    QVariant ReadProperty(const QString& name) const;
    bool WriteProperty(const QString& name, const QVariant& value);
    // The values of every published property, in their order: two states of one item that are
    // equal mean that nothing was changed in between (what "unsaved changes" questions rest on).
    QVariantList State() const;

    // Takes the link of a control to the named property and shows the property's value in it.
    // Does nothing when the object has no such property.
    bool BindControl(const QString& propertyName, std::unique_ptr<IControlLink> link);
    void UnbindControl(QObject* control);
    // Shows a value in the control bound to the property, if any.
    void SetControlValue(const QString& propertyName, const QVariant& value);
    // A bound control was edited: the value goes into its property, then OnChangeProperty.
    void ControlChanged(QObject* control, const QVariant& value);
    bool IsBinding() const { return m_binding; }
    int BoundCount() const;

    std::function<void(const QString& property)> OnChangeProperty;

private:
    struct TBinding {
        QString Property;
        std::unique_ptr<IControlLink> Link;
        QMetaObject::Connection Destroyed;
    };
    void* GadgetPointer() { return this; }
    const void* GadgetPointer() const { return this; }

    bool m_binding = false;
    std::unique_ptr<std::vector<TBinding>> m_bindings; // allocated on first binding
};

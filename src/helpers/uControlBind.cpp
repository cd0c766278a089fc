/*
 * Binds named gadget properties to editor controls through the object's meta-object. Reads and
 * writes go by property name through MetaObject(), so a subclass's own Q_PROPERTY list is what
 * counts. Each binding pairs a property with an IControlLink. Values flow out through
 * SetControlValue and BindControl, and edits flow back in through ControlChanged, which writes the
 * property and then calls OnChangeProperty. The binding list and the m_binding flag are shared
 * state that these calls keep consistent.
 */
#include "uControlBind.h"

#include <QMetaProperty>

#include <algorithm>

TBaseControlBind::TBaseControlBind() = default;

// Each binding's destroyed-signal connection captures this, so it is cut here; otherwise a control
// dying after the item would call UnbindControl on a freed object.
TBaseControlBind::~TBaseControlBind()
{
    if (m_bindings) {
        for (TBinding& binding : *m_bindings)
            QObject::disconnect(binding.Destroyed);
    }
}

bool TBaseControlBind::HasProperty(const QString& name) const
{
    // Goes through the virtual MetaObject(), so properties a subclass adds are found, not just
    // those of this base.
    return MetaObject()->indexOfProperty(name.toLatin1().constData()) >= 0;
}

QVariantList TBaseControlBind::State() const
{
    const QMetaObject* meta = MetaObject();
    QVariantList state;
    state.reserve(meta->propertyCount());
    // One entry per property in meta-object order, inherited ones included, so two lists compare
    // position by position.
    for (int i = 0; i < meta->propertyCount(); ++i)
        state.append(meta->property(i).readOnGadget(GadgetPointer()));
    return state;
}

QVariant TBaseControlBind::ReadProperty(const QString& name) const
{
    const QMetaObject* meta = MetaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index < 0)
        return {};
    const QMetaProperty property = meta->property(index);
    QVariant value = property.readOnGadget(GadgetPointer());
    // Enum properties come back as their key name rather than the number, and an invalid read
    // stays invalid.
    if (property.isEnumType() && value.isValid()) {
        const QMetaEnum enumerator = property.enumerator();
        return QString::fromLatin1(enumerator.valueToKey(value.toInt()));
    }
    return value;
}

bool TBaseControlBind::WriteProperty(const QString& name, const QVariant& value)
{
    const QMetaObject* meta = MetaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index < 0)
        return false;
    const QMetaProperty property = meta->property(index);
    // A property typed QVariant takes the value wrapped as it is, with no conversion.
    if (property.metaType() == QMetaType::fromType<QVariant>())
        return property.writeOnGadget(GadgetPointer(), QVariant::fromValue(value));
    QVariant converted = value;
    // An empty input writes the type's default, such as 0 for an int property, instead of failing
    // the conversion.
    if (!value.isValid() || value.isNull())
        converted = QVariant(property.metaType()); // null becomes 0, empty or false
    else if (!converted.convert(property.metaType()))
        return false;
    return property.writeOnGadget(GadgetPointer(), converted);
}

bool TBaseControlBind::BindControl(const QString& propertyName, std::unique_ptr<IControlLink> link)
{
    if (!link || !HasProperty(propertyName))
        return false;
    // Raised while the first value is pushed, so any change signal that reaches ControlChanged
    // meanwhile is not taken as an edit.
    m_binding = true;
    if (!m_bindings)
        m_bindings = std::make_unique<std::vector<TBinding>>();
    QObject* control = link->Control();
    TBinding binding{propertyName, std::move(link), {}};
    if (control) {
        binding.Destroyed =
            QObject::connect(control, &QObject::destroyed, control, [this, control] { UnbindControl(control); });
    }
    IControlLink* added = binding.Link.get();
    m_bindings->push_back(std::move(binding));
    added->SetValue(ReadProperty(propertyName));
    m_binding = false;
    return true;
}

void TBaseControlBind::UnbindControl(QObject* control)
{
    if (!control || !m_bindings)
        return;
    auto& list = *m_bindings;
    // Every binding on the control is disconnected before removal, because one control may carry
    // several bindings.
    for (TBinding& binding : list) {
        if (binding.Link->Control() == control)
            QObject::disconnect(binding.Destroyed);
    }
    list.erase(std::remove_if(list.begin(), list.end(),
                              [control](const TBinding& b) { return b.Link->Control() == control; }),
               list.end());
}

void TBaseControlBind::SetControlValue(const QString& propertyName, const QVariant& value)
{
    if (!m_bindings)
        return;
    for (TBinding& binding : *m_bindings) {
        if (binding.Property == propertyName)
            binding.Link->SetValue(value);
    }
}

void TBaseControlBind::ControlChanged(QObject* control, const QVariant& value)
{
    if (m_binding || !m_bindings)
        return; // values pushed while binding are not edits
    for (TBinding& binding : *m_bindings) {
        if (binding.Link->Control() != control)
            continue;
        // Copied because OnChangeProperty may bind or unbind, which can move or free the entry.
        // Only the first binding on a control receives the edit.
        const QString property = binding.Property; // the list may change inside the handler
        WriteProperty(property, value);
        if (OnChangeProperty)
            OnChangeProperty(property);
        return;
    }
}

int TBaseControlBind::BoundCount() const
{
    return m_bindings ? int(m_bindings->size()) : 0;
}

#pragma once
#include "helpers/uControlBind.h"

#include <QString>
#include <QVariant>

// One field of the text input dialog: the text field or one of the two check boxes.
class TItemPropertyForm : public TBaseControlBind {
    Q_GADGET
    Q_PROPERTY(QVariant ItemValue READ ItemValue WRITE SetItemValue)
    Q_PROPERTY(bool ItemVisible READ ItemVisible WRITE SetItemVisible)
    Q_PROPERTY(QString ItemCaption READ ItemCaption WRITE SetItemCaption)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    QVariant ItemValue() const { return m_value; }
    void SetItemValue(const QVariant& value) { m_value = value; }
    bool ItemVisible() const { return m_visible; }
    void SetItemVisible(bool value) { m_visible = value; }
    QString ItemCaption() const { return m_caption; }
    void SetItemCaption(const QString& value) { m_caption = value; }
    bool PasswordMode() const { return m_passwordMode; }
    void SetPasswordMode(bool value) { m_passwordMode = value; }

    // An unset value reads as false.
    bool AsBoolean() const { return m_value.isNull() ? false : m_value.toBool(); }
    QString AsText() const { return m_value.toString(); }

private:
    QVariant m_value;
    bool m_visible = false;
    QString m_caption;
    bool m_passwordMode = false;
};

// What the text input dialog asks and, after it closed with OK, what was answered. The caller
// owns it; the dialog only binds its controls to the fields while it is open.
class TItemInputForm : public TBaseControlBind {
    Q_GADGET
    Q_PROPERTY(QString FormCaption READ FormCaption WRITE SetFormCaption)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    QString FormCaption() const { return m_caption; }
    void SetFormCaption(const QString& value) { m_caption = value; }

    TItemPropertyForm TextProperty;
    TItemPropertyForm BoolProperty1;
    TItemPropertyForm BoolProperty2;

private:
    QString m_caption;
};

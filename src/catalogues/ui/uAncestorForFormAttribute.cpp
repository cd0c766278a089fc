/*
 * Implements the shared behaviour of attribute panels and the panel bound to one attribute value.
 * The base class filters the events of each hooked editor: a wheel turn over an unfocused combo or
 * spin box goes to the enclosing scroll area's viewport, a focus change repaints the editor, and a
 * key of a forwarding editor goes first to EditorKey and then to OnEditorKeyDown.
 * TFormAttributeValue lays out its label in the constructor; a descendant then calls SetEditor,
 * which adds the editor under the label, hooks it and binds it to the value, or disables it when
 * the object is not an attribute value. ResetValue refills the editor and leaves the value's
 * IsModified as it was.
 */
#include "uAncestorForFormAttribute.h"

#include "catalogues/uAttributePanelRules.h"
#include "data/uItemDbBase.h"
#include "helpers/uControlBindWidgets.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

TFormAncestorForAttribute::TFormAncestorForAttribute(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The fixed vertical policy keeps each panel at its layout's height, so a stack of panels does
    // not stretch them to fill the area.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int TFormAncestorForAttribute::FontSizeFor(int componentSize)
{
    // Example: 3 gives 16, 2 gives 12, and 1 or any other size gives 0, which ApplyComponentSize
    // reads as keeping the design font.
    return componentSize == 3 ? 16 : componentSize == 2 ? 12 : 0;
}

void TFormAncestorForAttribute::ApplyComponentSize(int componentSize, std::initializer_list<QWidget*> widgets)
{
    const int points = FontSizeFor(componentSize);
    // With zero points every font is left untouched.
    if (points <= 0)
        return;
    for (QWidget* widget : widgets) {
        // Null entries in the list are skipped.
        if (!widget)
            continue;
        QFont font = widget->font();
        font.setPointSize(points);
        widget->setFont(font);
    }
}

void TFormAncestorForAttribute::HookEditor(QWidget* editor, bool forwardKeys)
{
    editor->installEventFilter(this);
    // The wheel scrolls the panels; it changes a value only in the editor the operator is in.
    if (ChangesByWheel(editor))
        editor->setFocusPolicy(Qt::StrongFocus);
    if (forwardKeys)
        m_forwarding.append(editor);
}

bool TFormAncestorForAttribute::ChangesByWheel(const QWidget* editor)
{
    // Combo boxes, spin boxes and their subclasses are the editors whose value a wheel turn would
    // change.
    return qobject_cast<const QComboBox*>(editor) || qobject_cast<const QAbstractSpinBox*>(editor);
}

bool TFormAncestorForAttribute::EditorKey(QWidget*, int)
{
    // No key of its own here, so the key goes on to the host's handler.
    return false;
}

bool TFormAncestorForAttribute::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(watched);
    if (!editor)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel:
        // Returning true keeps the editor's value unchanged even when no scroll area encloses the
        // panel; the wheel is then simply dropped.
        if (ChangesByWheel(editor) && !editor->hasFocus()) {
            if (QAbstractScrollArea* area = EnclosingScrollArea())
                QCoreApplication::sendEvent(area->viewport(), event);
            return true;
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        // The editor with the focus stands out in the focus colour.
        QPalette palette = editor->palette();
        if (event->type() == QEvent::FocusIn) {
            palette.setColor(QPalette::Base, QColor::fromRgb(FocusColour));
            palette.setColor(QPalette::Button, QColor::fromRgb(FocusColour));
        } else {
            // A default-constructed palette drops the focus colour when the editor loses the
            // focus.
            palette = QPalette();
        }
        editor->setPalette(palette);
        break;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        // Editors hooked with forwardKeys off get their keys untouched.
        if (!m_forwarding.contains(editor))
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool swallowed =
            key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
        // Qt sends ShortcutOverride before KeyPress; accepting it makes the key arrive as a
        // KeyPress instead of firing a shortcut.
        if (event->type() == QEvent::ShortcutOverride) {
            // Claiming the key keeps a window's default button and Esc shortcut away from it.
            if (swallowed)
                event->accept();
            break;
        }
        // When the panel handles the key itself, the host never sees it.
        if (EditorKey(editor, key->key()))
            return true;
        // The host sees every key here, Enter and Escape included.
        if (OnEditorKeyDown)
            OnEditorKeyDown(editor, key->key(), key->modifiers());
        if (swallowed)
            return true;
        break;
    }
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void TFormAncestorForAttribute::mousePressEvent(QMouseEvent* event)
{
    // A click beside the editor takes the focus out of it, to the scroll area that holds the panels.
    if (QAbstractScrollArea* area = EnclosingScrollArea();
        area && area->focusPolicy() != Qt::NoFocus && area->isEnabled())
        area->setFocus(Qt::MouseFocusReason);
    QFrame::mousePressEvent(event);
}

QAbstractScrollArea* TFormAncestorForAttribute::EnclosingScrollArea() const
{
    // The nearest QAbstractScrollArea ancestor; null when the panel sits in none, and then clicks
    // do not move the focus.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            return area;
    return nullptr;
}

TFormAttributeValue::TFormAttributeValue(TItemDBBase& value, int componentSize, QWidget* parent)
    : TFormAncestorForAttribute(parent), m_componentSize(componentSize)
{
    // Any other object leaves m_value null, which SetEditor reads as a panel to show disabled.
    if (AttributePanel::IsAttributeValue(value))
        m_value = &value;
    auto* layout = new QVBoxLayout(this);
    // The bottom margin of 3 pixels sets one panel apart from the next.
    layout->setContentsMargins(0, 0, 0, 3);
    layout->setSpacing(1);
    lblAttrName = new QLabel(this);
    lblAttrName->setObjectName(QStringLiteral("lblAttrName"));
    layout->addWidget(lblAttrName);
}

// Nothing to unbind by hand: the binding ends with whichever of editor and value goes first. The
// value may already be gone here (a host that replaces or frees its values before its panels),
// so the panel must not touch it.
TFormAttributeValue::~TFormAttributeValue() = default;

void TFormAttributeValue::SetEditor(QWidget* editor, bool withLabel, bool forwardKeys, QWidget* container)
{
    m_editor = editor;
    // The layout is the QVBoxLayout made in the constructor, so the cast holds; the editor or its
    // container goes under the label.
    static_cast<QVBoxLayout*>(layout())->addWidget(container ? container : editor);
    lblAttrName->setVisible(withLabel);
    ApplyComponentSize(m_componentSize, {lblAttrName, editor});
    HookEditor(editor, forwardKeys);
    if (!m_value) {
        // An unbound panel keeps an empty label and a disabled editor, and nothing is bound.
        editor->setEnabled(false);
        return;
    }
    lblAttrName->setText(m_value->Name());
    BindControl(*m_value, editor, QStringLiteral("AttrValue"));
    m_value->SetIsModified(false);
}

void TFormAttributeValue::FocusEditor()
{
    // A hidden or disabled editor cannot take the focus, so the call is skipped then.
    if (m_editor && m_editor->isEnabled() && m_editor->isVisible())
        m_editor->setFocus(Qt::TabFocusReason);
}

void TFormAttributeValue::ResetValue(bool clear)
{
    if (!m_value)
        return;
    const QVariant shown = AttributePanel::ResetValue(*m_value, clear);
    // IsModified is saved before SetControlValue and restored after it, so the reset does not
    // count as an edit whatever the write does to the flag.
    const bool modified = m_value->IsModified();
    m_value->SetControlValue(QStringLiteral("AttrValue"), shown);
    m_value->SetIsModified(modified);
}

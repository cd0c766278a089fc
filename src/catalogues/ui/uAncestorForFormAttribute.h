#pragma once
#include <QFrame>
#include <QRgb>

#include <functional>

class QAbstractScrollArea;
class QLabel;
class TItemDBBase;

// A borderless panel that edits one thing of a record, stacked with others in a host's scroll
// area. Enter and Escape in its editor go to the host (OnEditorKeyDown) and are swallowed, so
// they neither beep nor press a default button; the host decides what they do.
class TFormAncestorForAttribute : public QFrame {
    Q_OBJECT
public:
    using TKeyHandler = std::function<void(QWidget* sender, int key, Qt::KeyboardModifiers modifiers)>;
    // The background of the editor that has the focus.
    static constexpr QRgb FocusColour = 0xFFFFFFA8;

    explicit TFormAncestorForAttribute(QWidget* parent = nullptr);

    virtual void FocusEditor() = 0;
    // Prepares the bound value for a new record; clear empties it.
    virtual void ResetValue(bool clear) = 0;

    TKeyHandler OnEditorKeyDown;

    // Font size of the editors: the design size for 1 (small), 12 for 2, 16 for 3.
    static int FontSizeFor(int componentSize);

protected:
    // Forwards the editor's keys to the host (all of them), swallowing Enter and Escape unless
    // forwardKeys is off; paints it in the focus colour while it has the focus.
    void HookEditor(QWidget* editor, bool forwardKeys = true);
    void ApplyComponentSize(int componentSize, std::initializer_list<QWidget*> widgets);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The editor swallowed a key and the panel may act on it first (date panels clear on Delete).
    virtual bool EditorKey(QWidget* editor, int key);
    static bool ChangesByWheel(const QWidget* editor);
    QAbstractScrollArea* EnclosingScrollArea() const;

private:
    QList<QWidget*> m_forwarding;
};

// A panel bound to one attribute value (a weighing's or an element's): the attribute's name
// above an editor bound to AttrValue. Any other object is neither shown nor bound.
class TFormAttributeValue : public TFormAncestorForAttribute {
    Q_OBJECT
public:
    TFormAttributeValue(TItemDBBase& value, int componentSize, QWidget* parent = nullptr);
    ~TFormAttributeValue() override;

    void FocusEditor() override;
    void ResetValue(bool clear) override;
    TItemDBBase* Value() const { return m_value; }
    QWidget* Editor() const { return m_editor; }
    QLabel* Label() const { return lblAttrName; }

protected:
    // Lays out label and editor, binds the editor and clears the value's IsModified, so showing
    // a value is not a change. Called by each descendant once its editor exists.
    // container, when given, is what goes into the layout (the editor with its buttons).
    void SetEditor(QWidget* editor, bool withLabel = true, bool forwardKeys = true,
                   QWidget* container = nullptr);

    TItemDBBase* m_value = nullptr; // null: not an attribute value
    int m_componentSize = 1;
    QLabel* lblAttrName = nullptr;

private:
    QWidget* m_editor = nullptr;
};

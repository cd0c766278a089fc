#pragma once
#include "frmAttributeComboBox.h"

#include <QScrollArea>

class TFormAncestorForAttribute;
class QVBoxLayout;

// The scroll area of a host window that stacks its attribute panels from the top: a heading
// panel, then one panel per value of the record. Enter in a panel moves to the next one; Enter
// in the last one is the host's (LastPanelEntered).
class TAttributePanelStack : public QScrollArea {
    Q_OBJECT
public:
    struct TOptions {
        int ComponentSize = 1;
        bool ShowButton = false;
        bool AddButton = true;
        bool FunctionKeys = false; // the station numbers its combo panels F2..F12
    };

    explicit TAttributePanelStack(QWidget* parent = nullptr);

    // Removes the old panels, puts heading (may be null) at the top and one panel per value
    // under it (values of types without a panel are skipped), then clears every value's
    // IsModified. The stack owns the panels; the values stay the caller's and must outlive them
    // (clear the stack before freeing or replacing the values).
    template <class TValueList>
    void Build(TFormAncestorForAttribute* heading, TValueList& values, const TOptions& options,
               const TAttributePanelContext& context)
    {
        Begin(heading);
        for (auto& value : values)
            AddValue(*value, options, context);
        for (auto& value : values)
            value->SetIsModified(false);
        Finish();
    }
    void Clear();

    TFormAncestorForAttribute* Heading() const { return m_heading; }
    const QList<TFormAncestorForAttribute*>& Panels() const { return m_panels; }
    QWidget* Container() const { return m_container; }
    // ResetValue on every value panel.
    void ResetValues(bool clear);
    void FocusFirst();

Q_SIGNALS:
    void LastPanelEntered();

protected:
    // A wheel notch moves the panels by a fifth of its delta (24 pixels), a row at a time.
    void wheelEvent(QWheelEvent* event) override;

private:
    void Begin(TFormAncestorForAttribute* heading);
    void AddValue(TItemDBBase& value, const TOptions& options, const TAttributePanelContext& context);
    void Finish();
    void EditorKeyDown(TFormAncestorForAttribute* panel, int key);

    QWidget* m_container = nullptr;
    QVBoxLayout* m_layout = nullptr;
    TFormAncestorForAttribute* m_heading = nullptr;
    QFrame* m_headingLine = nullptr;
    QList<TFormAncestorForAttribute*> m_panels;
    int m_comboPanels = 0;
};

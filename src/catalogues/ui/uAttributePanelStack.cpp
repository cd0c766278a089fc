/*
 * Implements the scroll area that stacks attribute panels. The heading, its separator line and all
 * value panels live in one container whose vertical layout ends in a stretch: the heading goes in
 * at index 0 and each value panel just above the stretch. Build calls Begin, AddValue for each
 * value and Finish in that order, and Finish wires each panel's key handler to EditorKeyDown,
 * which carries Enter from panel to panel.
 */
#include "uAttributePanelStack.h"

#include "frmAttributePanels.h"

#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

TAttributePanelStack::TAttributePanelStack(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("scrollBoxAttributes"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // ClickFocus lets a click beside an editor move the focus to the area (see the panel's
    // mousePressEvent), but Tab does not.
    setFocusPolicy(Qt::ClickFocus);
    m_container = new QWidget;
    m_container->setObjectName(QStringLiteral("pnlAttributes"));
    m_layout = new QVBoxLayout(m_container);
    m_layout->setContentsMargins(6, 4, 6, 4);
    m_layout->setSpacing(4);
    // A thin line sets the heading apart from the values under it.
    m_headingLine = new QFrame(m_container);
    m_headingLine->setObjectName(QStringLiteral("lineHeading"));
    m_headingLine->setFrameShape(QFrame::HLine);
    m_headingLine->setFrameShadow(QFrame::Sunken);
    m_headingLine->hide();
    m_layout->addWidget(m_headingLine);
    m_layout->addStretch(1);
    setWidget(m_container);
}

void TAttributePanelStack::Clear()
{
    for (TFormAncestorForAttribute* panel : m_panels)
        delete panel;
    m_panels.clear();
    delete m_heading;
    // The heading is deleted with the panels, so each Begin needs a fresh one.
    m_heading = nullptr;
    m_headingLine->hide();
    // Function-key numbering starts again at 1 on the next build.
    m_comboPanels = 0;
}

void TAttributePanelStack::Begin(TFormAncestorForAttribute* heading)
{
    Clear();
    m_heading = heading;
    if (heading) {
        heading->setParent(m_container);
        m_layout->insertWidget(0, heading);
        m_headingLine->show();
    }
}

void TAttributePanelStack::AddValue(TItemDBBase& value, const TOptions& options,
                                    const TAttributePanelContext& context)
{
    TFormAncestorForAttribute* panel = CreateAttributePanel(
        m_container, options.ComponentSize, options.ShowButton, options.AddButton, value, context);
    if (!panel)
        return;
    // Only combo panels advance the count: the first gets 1, the second 2, and other panels do not
    // change it.
    if (auto* combo = qobject_cast<TFormAttributeComboBox*>(panel); combo && options.FunctionKeys)
        combo->SetFunctionKeys(++m_comboPanels);
    // count() - 1 is the stretch's index, so panels keep the order of the values above it.
    m_layout->insertWidget(m_layout->count() - 1, panel);
    m_panels.append(panel);
}

void TAttributePanelStack::Finish()
{
    for (TFormAncestorForAttribute* panel : m_panels) {
        panel->setVisible(true);
        // Set only after every panel exists, so EditorKeyDown finds each one in the full list.
        panel->OnEditorKeyDown = [this, panel](QWidget*, int key, Qt::KeyboardModifiers) {
            EditorKeyDown(panel, key);
        };
    }
}

void TAttributePanelStack::EditorKeyDown(TFormAncestorForAttribute* panel, int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    const int index = int(m_panels.indexOf(panel));
    if (index < 0)
        return;
    // Example: with three panels, Enter in the second focuses the third; Enter in the third emits
    // LastPanelEntered.
    if (index + 1 < m_panels.size()) {
        m_panels[index + 1]->FocusEditor();
        ensureWidgetVisible(m_panels[index + 1]);
    } else {
        Q_EMIT LastPanelEntered();
    }
}

void TAttributePanelStack::ResetValues(bool clear)
{
    for (TFormAncestorForAttribute* panel : m_panels)
        panel->ResetValue(clear);
}

void TAttributePanelStack::FocusFirst()
{
    if (!m_panels.isEmpty())
        m_panels.first()->FocusEditor();
    else if (m_heading)
        m_heading->FocusEditor();
}

void TAttributePanelStack::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    // A purely horizontal wheel (y delta 0) gets the default handling.
    if (delta == 0) {
        QScrollArea::wheelEvent(event);
        return;
    }
    QScrollBar* bar = verticalScrollBar();
    // A positive delta scrolls up; accepting the event keeps it from reaching the parent.
    bar->setValue(bar->value() - qRound(delta / 5.0));
    event->accept();
}

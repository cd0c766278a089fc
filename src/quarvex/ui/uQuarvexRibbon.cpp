/*
 * Builds the console's ribbon: a tab widget with one page whose horizontal layout holds the
 * groups, followed by a closing stretch. Each group stacks a fixed-height row of large tool
 * buttons, separators or centred widgets above a caption label. SetRibbonCaption gives an action
 * its plain text plus an icon text that may break onto two lines, which ribbon buttons show under
 * their icons. All styling comes from one style sheet on the ribbon, whose selectors match the
 * class names and the object names set here.
 */
#include "uQuarvexRibbon.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int IconSize = 32;
// A fixed row height keeps every group equally tall, whether its buttons have one-line or two-line
// captions or it holds a widget.
constexpr int ButtonRowHeight = 72;
constexpr int OneLineCaption = 10; // characters
} // namespace

void SetRibbonCaption(QAction* action, const QString& caption)
{
    action->setText(caption);
    // breakAt stays -1 for captions of at most 10 characters or captions without a blank, so those
    // stay on one line.
    int breakAt = -1;
    if (caption.size() > OneLineCaption) {
        const int middle = int(caption.size()) / 2;
        // Chooses the blank nearest the middle. On a tie the earlier blank wins, because only a
        // strictly closer blank replaces it. For example, "Execute script" has 14 characters, so
        // middle is 7; its only blank is at 7, which gives "Execute\nscript".
        for (int i = 0; i < caption.size(); ++i)
            if (caption[i] == QLatin1Char(' ') && (breakAt < 0 || qAbs(i - middle) < qAbs(breakAt - middle)))
                breakAt = i;
    }
    QString shown = caption;
    if (breakAt >= 0)
        shown[breakAt] = QLatin1Char('\n');
    // The text keeps the caption unbroken; only the icon text, shown under the icon, carries the
    // line break.
    action->setIconText(shown);
}

TQuarvexRibbonGroup::TQuarvexRibbonGroup(QWidget* parent) : QFrame(parent)
{
    auto* body = new QVBoxLayout(this);
    body->setContentsMargins(4, 2, 4, 1);
    body->setSpacing(1);
    auto* rowHolder = new QWidget(this);
    rowHolder->setFixedHeight(ButtonRowHeight);
    m_row = new QHBoxLayout(rowHolder);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(2);
    body->addWidget(rowHolder);
    m_caption = new QLabel(this);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setObjectName(QStringLiteral("lblGroupCaption"));
    body->addWidget(m_caption);
}

QToolButton* TQuarvexRibbonGroup::AddButton(QAction* action)
{
    auto* button = new QToolButton(this);
    // Derives the button's name by dropping the action name's first three characters, so
    // "actExecSql" becomes "btnExecSql".
    button->setObjectName(QStringLiteral("btn") + action->objectName().mid(3));
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(IconSize, IconSize));
    button->setMinimumWidth(64);
    // Expanding vertically lets the button fill the group's fixed 72-pixel row.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_row->addWidget(button);
    return button;
}

void TQuarvexRibbonGroup::AddSeparator()
{
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    m_row->addWidget(line);
}

void TQuarvexRibbonGroup::AddWidget(QWidget* widget)
{
    auto* column = new QVBoxLayout;
    column->setContentsMargins(2, 0, 2, 0);
    // The stretches above and below centre the widget vertically in the row.
    column->addStretch(1);
    column->addWidget(widget);
    column->addStretch(1);
    m_row->addLayout(column);
}

void TQuarvexRibbonGroup::SetCaption(const QString& caption)
{
    m_caption->setText(caption);
}

QString TQuarvexRibbonGroup::Caption() const
{
    return m_caption->text();
}

TQuarvexRibbon::TQuarvexRibbon(QWidget* parent) : QTabWidget(parent)
{
    // The style sheet's selectors match this object name and the class name.
    setObjectName(QStringLiteral("ribbon"));
    setDocumentMode(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    tabBar()->setDrawBase(false);
    m_page = new QWidget(this);
    m_page->setObjectName(QStringLiteral("tabRibbonHome"));
    auto* layout = new QHBoxLayout(m_page);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(0);
    layout->addStretch(1);
    // This is the single tab; its text stays empty until SetTabCaption sets it.
    addTab(m_page, QString());
    // A light ribbon of its own; the host's colour scheme is not ours to follow or change.
    setStyleSheet(QStringLiteral(
        "TQuarvexRibbon::pane { border: none; border-top: 1px solid #c9d1db; border-bottom: 1px solid "
        "#c9d1db;"
        " background: #f5f7fa; }"
        "TQuarvexRibbon > QTabBar::tab { padding: 5px 16px; margin: 3px 1px 0 4px; border: 1px solid #c9d1db;"
        " border-bottom: none; border-top-left-radius: 4px; border-top-right-radius: 4px; background: "
        "#f5f7fa;"
        " color: #1f4e8c; font-weight: 600; }"
        "QWidget#tabRibbonHome { background: #f5f7fa; }"
        "TQuarvexRibbonGroup { border: none; border-right: 1px solid #c9d1db; }"
        "QLabel#lblGroupCaption { color: #5b6470; }"
        "TQuarvexRibbonGroup QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 2px "
        "4px; }"
        "TQuarvexRibbonGroup QToolButton:hover { background: #e3ecf7; border-color: #b7cbe4; }"
        "TQuarvexRibbonGroup QToolButton:pressed { background: #cfdff2; }"
        "TQuarvexRibbonGroup QToolButton:disabled { color: #a0a6ae; }"));
}

TQuarvexRibbonGroup* TQuarvexRibbon::AddGroup(const QString& objectName)
{
    auto* group = new TQuarvexRibbonGroup(m_page);
    group->setObjectName(objectName);
    auto* layout = static_cast<QHBoxLayout*>(m_page->layout());
    // Inserting before the last item keeps groups in the order they were added, starting from the
    // left, and leaves the spare width on the right.
    layout->insertWidget(layout->count() - 1, group); // before the closing stretch
    return group;
}

void TQuarvexRibbon::SetTabCaption(const QString& caption)
{
    // Only tab 0 exists, so only its text is set.
    setTabText(0, caption);
}

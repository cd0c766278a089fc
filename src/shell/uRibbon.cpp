/*
 * Builds the ribbon from Qt widgets. TRibbon is a tab widget whose pages hold TRibbonGroup frames,
 * placed left to right before a closing stretch, with the application button in the top-left
 * corner. Each group has a fixed-height button row over a caption label and records its buttons in
 * creation order, so trailing ones can be removed and added again. Appearance comes only from
 * ApplyColors, which fills colour tokens into one style sheet. The sheet's selectors match the
 * class names, the ribbonPage and ribbonCaption properties and the btnApplication object name set
 * here.
 */
#include "uRibbon.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int LargeIcon = 32;
constexpr int SmallIcon = 16;
constexpr int SmallPerColumn = 3;
// Height in pixels of every group's button row. It is fixed so that groups on a tab line up
// whatever buttons they hold.
constexpr int ButtonRowHeight = 70;
} // namespace

TRibbonGroup::TRibbonGroup(QWidget* parent) : QFrame(parent)
{
    setProperty("ribbonGroup", true);
    auto* body = new QVBoxLayout(this);
    body->setContentsMargins(4, 3, 4, 1);
    body->setSpacing(1);
    // The row lives in rowHolder, a separate widget that carries the fixed height; the caption
    // goes under it.
    m_row = new QHBoxLayout;
    m_row->setSpacing(2);
    m_row->setContentsMargins(0, 0, 0, 0);
    auto* rowHolder = new QWidget(this);
    rowHolder->setLayout(m_row);
    rowHolder->setFixedHeight(ButtonRowHeight);
    body->addWidget(rowHolder);
    m_caption = new QLabel(this);
    m_caption->setAlignment(Qt::AlignCenter);
    m_caption->setProperty("ribbonCaption", true);
    body->addWidget(m_caption);
    setMinimumWidth(72);
}

void TRibbonGroup::SetCaption(const QString& caption)
{
    m_caption->setText(caption);
}

QString TRibbonGroup::Caption() const
{
    return m_caption->text();
}

QToolButton* TRibbonGroup::Add(QAction* action, bool large)
{
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // A large button closes the current small-button column, so a small button added after it
    // starts a new column to its right.
    if (large) {
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(LargeIcon, LargeIcon));
        button->setMinimumWidth(64);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        m_row->addWidget(button);
        m_column = nullptr;
    } else {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(SmallIcon, SmallIcon));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // A new column starts when none is open or the open one already holds three buttons. For
        // example, five small buttons in a row make one column of three and one of two.
        if (!m_column || m_column->count() >= SmallPerColumn) {
            m_column = new QVBoxLayout;
            m_column->setSpacing(0);
            m_column->setAlignment(Qt::AlignTop);
            m_row->addLayout(m_column);
        }
        m_column->addWidget(button);
    }
    // Every button, large or small, is recorded in creation order, which RemoveButtons relies on.
    m_buttons.append(button);
    return button;
}

QToolButton* TRibbonGroup::AddLarge(QAction* action)
{
    return Add(action, true);
}

QToolButton* TRibbonGroup::AddSmall(QAction* action)
{
    return Add(action, false);
}

QToolButton* TRibbonGroup::AddLargeWithMenu(QAction* action, QMenu* menu)
{
    QToolButton* button = Add(action, true);
    button->setMenu(menu);
    // MenuButtonPopup splits the button: the main part triggers the action and the arrow opens the
    // menu.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    return button;
}

void TRibbonGroup::RemoveButtons(int keep)
{
    // Buttons are taken from the end, so the first keep stay; a keep of zero removes them all.
    while (m_buttons.size() > keep) {
        QToolButton* button = m_buttons.takeLast();
        // A small button sits in a column layout rather than the row, but deleting a widget takes
        // it out of whichever layout holds it.
        m_row->removeWidget(button);
        delete button;
    }
    // Cleared so that the next small button starts a fresh column instead of joining one whose
    // buttons may just have been deleted.
    m_column = nullptr;
}

TRibbon::TRibbon(QWidget* parent) : QTabWidget(parent)
{
    setObjectName(QStringLiteral("ribbon"));
    setDocumentMode(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    tabBar()->setDrawBase(false);
    m_appButton = new QToolButton(this);
    m_appButton->setObjectName(QStringLiteral("btnApplication"));
    m_appButton->setPopupMode(QToolButton::InstantPopup);
    m_appButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The application button sits in the top-left corner, before the tabs, and opens its menu at
    // once when clicked.
    setCornerWidget(m_appButton, Qt::TopLeftCorner);
}

QWidget* TRibbon::AddTab(const QString& objectName)
{
    auto* page = new QWidget(this);
    page->setObjectName(objectName);
    page->setProperty("ribbonPage", true);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(4, 3, 4, 3);
    layout->setSpacing(0);
    // Each page ends with a stretch, and AddGroup inserts groups before it, so groups stay packed
    // at the left.
    layout->addStretch(1);
    addTab(page, objectName);
    return page;
}

TRibbonGroup* TRibbon::AddGroup(QWidget* tab, const QString& objectName)
{
    auto* group = new TRibbonGroup(tab);
    group->setObjectName(objectName);
    // The tab must come from AddTab: its layout is cast to QBoxLayout without a check, and its
    // last item is taken to be the stretch.
    auto* layout = static_cast<QBoxLayout*>(tab->layout());
    layout->insertWidget(layout->count() - 1, group); // before the closing stretch
    return group;
}

void TRibbon::ApplyColors(const TSchemeColors& c)
{
    // A body colour with lightness under 128 selects the dark variants for text, hover, pressed
    // and the application button.
    const bool dark = c.RibbonBody.lightness() < 128;
    const QList<std::pair<const char*, QColor>> colours{
        {"@top", c.RibbonTop},
        {"@body", c.RibbonBody},
        {"@border", c.RibbonBorder},
        {"@caption", c.GroupCaption},
        {"@tabtext", c.TabText},
        {"@selected", dark ? QColor(0xf4, 0xf5, 0xf7) : c.Accent},
        {"@tabhover", c.RibbonTop.lighter(dark ? 140 : 115)},
        {"@text", dark ? QColor(0xe6, 0xe8, 0xec) : QColor(0x1e, 0x24, 0x2c)},
        {"@hover", dark ? c.RibbonBody.lighter(130) : c.Accent.lighter(190)},
        {"@pressed", dark ? c.RibbonBody.lighter(160) : c.Accent.lighter(160)},
        {"@disabled", dark ? QColor(0x7a, 0x7e, 0x85) : QColor(0xa0, 0xa6, 0xae)},
        {"@appback", dark ? c.Accent : c.Accent.darker(125)},
        {"@apptext", dark ? QColor(0x1e, 0x1f, 0x22) : QColor(Qt::white)},
    };
    QString sheet = QStringLiteral(
        "TRibbon { background: @top; }"
        "TRibbon::pane { border: none; border-top: 1px solid @border; border-bottom: 1px solid @border;"
        " background: @body; }"
        "TRibbon > QTabBar { background: @top; }"
        "TRibbon > QTabBar::tab { background: transparent; color: @tabtext; padding: 6px 16px;"
        " margin: 4px 1px 0 1px; border: 1px solid transparent; border-bottom: none;"
        " border-top-left-radius: 4px; border-top-right-radius: 4px; font-weight: 600; }"
        "TRibbon > QTabBar::tab:selected { background: @body; color: @selected; border-color: @border; }"
        "TRibbon > QTabBar::tab:hover:!selected { background: @tabhover; }"
        "QWidget[ribbonPage=\"true\"] { background: @body; }"
        "TRibbonGroup { background: transparent; border: none; border-right: 1px solid @border; }"
        "QLabel[ribbonCaption=\"true\"] { color: @caption; padding: 0 2px 1px 2px; }"
        "TRibbonGroup QToolButton { color: @text; border: 1px solid transparent; border-radius: 3px;"
        " padding: 2px 4px; }"
        "TRibbonGroup QToolButton:hover { background: @hover; border-color: @pressed; }"
        "TRibbonGroup QToolButton:pressed { background: @pressed; }"
        "TRibbonGroup QToolButton:disabled { color: @disabled; }"
        "QToolButton#btnApplication { background: @appback; color: @apptext; font-weight: 700; border: none;"
        " padding: 5px 16px; margin: 4px 6px 0 4px; border-top-left-radius: 4px;"
        " border-top-right-radius: 4px; }"
        "QToolButton#btnApplication::menu-indicator { image: none; }");
    // Each token is replaced throughout the sheet by the colour's #rrggbb name. No token is a
    // prefix of another, so the order of replacement does not matter.
    for (const auto& [token, colour] : colours)
        sheet.replace(QLatin1String(token), colour.name());
    // Setting the sheet on the ribbon also styles its pages, groups and buttons, because they are
    // its descendants.
    setStyleSheet(sheet);
}

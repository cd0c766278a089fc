// The main window's ribbon, status bar and captions.
#include "frmMainBrimora.h"

#include "uMainCommands.h"
#include "uRibbon.h"
#include "uRibbonIcons.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// Pairs an object name, either a command or a tab page's name, with its English source text.
// Retranslate looks the name up and passes the text through tr(). The QT_TRANSLATE_NOOP context
// "TFormMainBrimora" must therefore be the same context that tr() uses in this class, or the
// lookup finds no translation.
struct TCaption {
    const char* Command;
    const char* Text;
};

// English captions; tr() gives the active language's.
const TCaption Captions[] = {
    {"actWeightings", QT_TRANSLATE_NOOP("TFormMainBrimora", "Weighing list")},
    {"actElements", QT_TRANSLATE_NOOP("TFormMainBrimora", "All elements")},
    {"actReportCreator", QT_TRANSLATE_NOOP("TFormMainBrimora", "Report wizard")},
    {"actReportTemplates", QT_TRANSLATE_NOOP("TFormMainBrimora", "Templates")},
    {"actReport", QT_TRANSLATE_NOOP("TFormMainBrimora", "Report")},
    {"actReportExcel", QT_TRANSLATE_NOOP("TFormMainBrimora", "Excel")},
    {"actManagingUsers", QT_TRANSLATE_NOOP("TFormMainBrimora", "Users")},
    {"actManagingDictionaries", QT_TRANSLATE_NOOP("TFormMainBrimora", "Dictionaries")},
    {"actManagingAccess", QT_TRANSLATE_NOOP("TFormMainBrimora", "Access rights")},
    {"actManagingElemTypes", QT_TRANSLATE_NOOP("TFormMainBrimora", "Element types")},
    {"actManagingWeightTypes", QT_TRANSLATE_NOOP("TFormMainBrimora", "Weighing types")},
    {"actChangePassword", QT_TRANSLATE_NOOP("TFormMainBrimora", "Change password")},
    {"actSettings", QT_TRANSLATE_NOOP("TFormMainBrimora", "Settings")},
    {"actViewStyleBlue", QT_TRANSLATE_NOOP("TFormMainBrimora", "Blue")},
    {"actViewStyleBlack", QT_TRANSLATE_NOOP("TFormMainBrimora", "Black")},
    {"actViewStyleSilver", QT_TRANSLATE_NOOP("TFormMainBrimora", "Silver")},
    {"actWindowCloseAll", QT_TRANSLATE_NOOP("TFormMainBrimora", "Close all")},
    {"actWindowTileHoriz", QT_TRANSLATE_NOOP("TFormMainBrimora", "Horizontal")},
    {"actWindowTileVert", QT_TRANSLATE_NOOP("TFormMainBrimora", "Vertical")},
    {"actWindowCascade", QT_TRANSLATE_NOOP("TFormMainBrimora", "Cascade")},
    {"actWindowMax", QT_TRANSLATE_NOOP("TFormMainBrimora", "Maximise")},
    {"actWindowMin", QT_TRANSLATE_NOOP("TFormMainBrimora", "Minimise")},
    {"actAppAbout", QT_TRANSLATE_NOOP("TFormMainBrimora", "About Ortavel")},
    {"actAppHelp", QT_TRANSLATE_NOOP("TFormMainBrimora", "User's guide")},
    {"actSupportOnline", QT_TRANSLATE_NOOP("TFormMainBrimora", "Online Support")},
    {"actAppClose", QT_TRANSLATE_NOOP("TFormMainBrimora", "Close program")},
};

// Matched in Retranslate against the objectName of each ribbon page. Each name here must equal the
// name given to AddTab in BuildRibbon, or Retranslate leaves that tab's text alone.
const TCaption TabCaptions[] = {
    {"tabScales", QT_TRANSLATE_NOOP("TFormMainBrimora", "Scales")},
    {"tabTables", QT_TRANSLATE_NOOP("TFormMainBrimora", "Tables")},
    {"tabReports", QT_TRANSLATE_NOOP("TFormMainBrimora", "Reports")},
    {"tabManaging", QT_TRANSLATE_NOOP("TFormMainBrimora", "Managing")},
    {"tabWindows", QT_TRANSLATE_NOOP("TFormMainBrimora", "Windows")},
    {"tabHelp", QT_TRANSLATE_NOOP("TFormMainBrimora", "Help")},
};

// Turns MakeAction's plain int back into the enum without any range check. Each caller in
// BuildRibbon passes int(I::Something), so the value always names an enumerator.
TRibbonIcon IconOf(int icon)
{
    return static_cast<TRibbonIcon>(icon);
}

} // namespace

// The command string does four jobs: object name, "command" property, key in m_actions, and first
// text of the action. Action(name) in Retranslate can then find the action, and tr() replaces the
// text when Captions has the command. The lambda captures the command by value, so each trigger
// calls RunCommand with its own name. The action is parented to the window.
QAction* TFormMainBrimora::MakeAction(const QString& command, int icon)
{
    auto* action = new QAction(RibbonIcon(IconOf(icon)), command, this);
    action->setObjectName(command);
    action->setProperty("command", command);
    connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    m_actions.insert(command, action);
    return action;
}

// Creates every bmb* group field and actViewStyle. Retranslate dereferences all of them without
// checks, so this must run before Retranslate. The ribbon must exist before any AddTab or AddGroup
// call.
void TFormMainBrimora::BuildRibbon()
{
    using I = TRibbonIcon;
    m_ribbon = new TRibbon(this);
    // Puts the ribbon into the main window's menu-widget slot, above the central area.
    setMenuWidget(m_ribbon);

    m_appMenu = new QMenu(this);
    m_appMenu->setObjectName(QStringLiteral("mnuApplication"));
    m_appMenuHeader = m_appMenu->addSection(QStringLiteral(".::Kelvard::."));
    m_appMenu->addAction(MakeAction(QStringLiteral("actAppClose"), int(I::Close)));
    m_ribbon->ApplicationButton()->setMenu(m_appMenu);
    m_ribbon->ApplicationButton()->setText(QStringLiteral("Ortavel"));

    QWidget* tabScales = m_ribbon->AddTab(QStringLiteral("tabScales"));
    // This group gets no actions here; Retranslate only sets its caption.
    bmbScales = m_ribbon->AddGroup(tabScales, QStringLiteral("bmbScales"));

    QWidget* tabTables = m_ribbon->AddTab(QStringLiteral("tabTables"));
    bmbWeightings = m_ribbon->AddGroup(tabTables, QStringLiteral("bmbWeightings"));
    bmbWeightings->AddLarge(MakeAction(QStringLiteral("actWeightings"), int(I::Weighings)));
    bmbElements = m_ribbon->AddGroup(tabTables, QStringLiteral("bmbElements"));
    bmbElements->AddLarge(MakeAction(QStringLiteral("actElements"), int(I::Elements)));

    QWidget* tabReports = m_ribbon->AddTab(QStringLiteral("tabReports"));
    bmbReports = m_ribbon->AddGroup(tabReports, QStringLiteral("bmbReports"));
    bmbReports->AddLarge(MakeAction(QStringLiteral("actReportCreator"), int(I::ReportWizard)));
    bmbReports->AddLarge(MakeAction(QStringLiteral("actReportTemplates"), int(I::ReportTemplates)));
    bmbReportsCustom = m_ribbon->AddGroup(tabReports, QStringLiteral("bmbReportsCustom"));
    // The drop-down menu of every defined-report button.
    MakeAction(QStringLiteral("actReport"), int(I::Report));
    // Both return values are dropped. The two actions are not placed on the ribbon here but stay
    // reachable by name through m_actions and are owned by the window.
    MakeAction(QStringLiteral("actReportExcel"), int(I::Excel));

    QWidget* tabManaging = m_ribbon->AddTab(QStringLiteral("tabManaging"));
    bmbManaging = m_ribbon->AddGroup(tabManaging, QStringLiteral("bmbManaging"));
    bmbManaging->AddLarge(MakeAction(QStringLiteral("actManagingUsers"), int(I::Users)));
    bmbManaging->AddLarge(MakeAction(QStringLiteral("actManagingDictionaries"), int(I::Dictionaries)));
    bmbManaging->AddLarge(MakeAction(QStringLiteral("actManagingAccess"), int(I::AccessRights)));
    bmbManaging->AddLarge(MakeAction(QStringLiteral("actManagingElemTypes"), int(I::ElementTypes)));
    bmbManaging->AddLarge(MakeAction(QStringLiteral("actManagingWeightTypes"), int(I::WeighingTypes)));
    // Unlike its neighbours, this action is named by a TMainCommands constant. Retranslate
    // re-captions it only if that constant matches a name in Captions.
    bmbManaging->AddLarge(MakeAction(QLatin1String(TMainCommands::ChangePassword), int(I::User)));
    bmbSettings = m_ribbon->AddGroup(tabManaging, QStringLiteral("bmbSettings"));
    bmbSettings->AddLarge(MakeAction(QStringLiteral("actSettings"), int(I::Settings)));
    // The three style actions are checkable but sit in a plain QMenu with no QActionGroup.
    // Checking one here does not uncheck the others.
    auto* colours = new QMenu(this);
    colours->setObjectName(QStringLiteral("mnuViewStyle"));
    // Each pair holds a string literal and an enumerator; MakeAction needs a QString and an int,
    // hence QLatin1String and int(icon).
    for (const auto& [command, icon] :
         {std::pair{"actViewStyleBlue", I::ColorBlue}, std::pair{"actViewStyleBlack", I::ColorBlack},
          std::pair{"actViewStyleSilver", I::ColorSilver}}) {
        QAction* action = MakeAction(QLatin1String(command), int(icon));
        action->setCheckable(true);
        colours->addAction(action);
    }
    // Made without MakeAction, so this action has no command, is not in m_actions, and triggering
    // it runs nothing. Its text comes from Retranslate ("Colour").
    actViewStyle = new QAction(this);
    actViewStyle->setObjectName(QStringLiteral("actViewStyle"));
    actViewStyle->setMenu(colours);
    QToolButton* gallery = bmbSettings->AddLarge(actViewStyle);
    // InstantPopup opens the style menu on any press. The button's own action does nothing, so a
    // split button would be useless here.
    gallery->setPopupMode(QToolButton::InstantPopup);

    QWidget* tabWindows = m_ribbon->AddTab(QStringLiteral("tabWindows"));
    bmbWindowsMDI = m_ribbon->AddGroup(tabWindows, QStringLiteral("bmbWindowsMDI"));
    bmbWindowsMDI->AddLarge(MakeAction(QStringLiteral("actWindowCloseAll"), int(I::CloseAll)));
    bmbWindowsMDI->AddSmall(MakeAction(QStringLiteral("actWindowTileHoriz"), int(I::TileHoriz)));
    bmbWindowsMDI->AddSmall(MakeAction(QStringLiteral("actWindowTileVert"), int(I::TileVert)));
    bmbWindowsMDI->AddSmall(MakeAction(QStringLiteral("actWindowCascade"), int(I::Cascade)));
    bmbWindowsMDI->AddSmall(MakeAction(QStringLiteral("actWindowMax"), int(I::Maximize)));
    bmbWindowsMDI->AddSmall(MakeAction(QStringLiteral("actWindowMin"), int(I::Minimize)));

    QWidget* tabHelp = m_ribbon->AddTab(QStringLiteral("tabHelp"));
    bmbHelp = m_ribbon->AddGroup(tabHelp, QStringLiteral("bmbHelp"));
    bmbHelp->AddLarge(MakeAction(QStringLiteral("actAppAbout"), int(I::About)));
    bmbHelp->AddLarge(MakeAction(QStringLiteral("actAppHelp"), int(I::Help)));
    bmbHelp->AddLarge(MakeAction(QStringLiteral("actSupportOnline"), int(I::Support)));

    // Index 0 is the first page added, the Scales tab.
    m_ribbon->setCurrentIndex(0);
}

// The panel lambda builds a named box holding an icon label and a text label that takes the spare
// width. It returns both labels through the reference parameters and appends the box to the status
// bar. The order of the calls therefore sets the left-to-right order: database, user, then the
// window list.
void TFormMainBrimora::BuildStatusBar()
{
    auto panel = [this](const char* name, int width, QLabel*& icon, QLabel*& text) {
        auto* box = new QWidget(this);
        box->setObjectName(QLatin1String(name));
        box->setMinimumWidth(width); // grows with a longer text than the usual widths hold
        auto* layout = new QHBoxLayout(box);
        layout->setContentsMargins(6, 0, 6, 0);
        layout->setSpacing(6);
        icon = new QLabel(box);
        text = new QLabel(box);
        layout->addWidget(icon);
        layout->addWidget(text, 1);
        statusBar()->addWidget(box);
        return box;
    };
    // The user icon label is only needed here. It is set once below from a fixed icon, while the
    // database icon label is kept in lblDatabaseIcon.
    QLabel* userIcon = nullptr;
    panel("pnlDatabase", 220, lblDatabaseIcon, lblDatabase);
    // panel names only the box, so each text label is named separately.
    lblDatabase->setObjectName(QStringLiteral("lblDatabase"));
    panel("pnlUser", 200, userIcon, lblUser);
    lblUser->setObjectName(QStringLiteral("lblUser"));
    userIcon->setPixmap(RibbonIcon(TRibbonIcon::User).pixmap(16, 16));

    lblWindows = new QLabel(this);
    lblWindows->setObjectName(QStringLiteral("lblWindows"));
    bmbWindows = new QToolBar(this);
    bmbWindows->setObjectName(QStringLiteral("bmbWindows"));
    bmbWindows->setIconSize(QSize(16, 16));
    bmbWindows->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // As tall from the start as with its first button, so that the client area does not shrink
    // under a station window that has just been placed in it.
    QAction* probe = bmbWindows->addAction(RibbonIcon(TRibbonIcon::Station), QStringLiteral("Ortavel"));
    // The probe action makes sizeHint include one text-beside-icon button. The toolbar keeps that
    // height even while it has no buttons.
    bmbWindows->setMinimumHeight(bmbWindows->sizeHint().height());
    // removeAction only detaches the probe. The toolbar created it as a child, so without the
    // delete it would linger as a hidden child action.
    bmbWindows->removeAction(probe);
    delete probe;
    statusBar()->addWidget(lblWindows);
    // Stretch 1 gives the window toolbar all remaining width; the panels before it keep their
    // minimum widths.
    statusBar()->addWidget(bmbWindows, 1);
    statusBar()->setSizeGripEnabled(true);
}

// Captions with no matching action are skipped through the null check on Action(). Each tab page
// is compared with all six TabCaptions entries, so six pages cost 36 name comparisons. The method
// ends with UpdateStatusBar so the status texts also follow the new language.
void TFormMainBrimora::Retranslate()
{
    for (const TCaption& caption : Captions)
        if (QAction* action = Action(QLatin1String(caption.Command)))
            action->setText(tr(caption.Text));
    for (int i = 0; i < m_ribbon->count(); ++i)
        for (const TCaption& caption : TabCaptions)
            if (m_ribbon->widget(i)->objectName() == QLatin1String(caption.Command))
                m_ribbon->setTabText(i, tr(caption.Text));
    bmbScales->SetCaption(tr("Scales"));
    bmbWeightings->SetCaption(tr("Weighings"));
    bmbElements->SetCaption(tr("Elements"));
    bmbReports->SetCaption(tr("Report"));
    bmbReportsCustom->SetCaption(tr("Defined reports"));
    bmbManaging->SetCaption(tr("Administration"));
    bmbSettings->SetCaption(tr("Settings"));
    bmbWindowsMDI->SetCaption(tr("Arrange windows"));
    bmbHelp->SetCaption(tr("Help"));
    actViewStyle->setText(tr("Colour"));
    // The colon is appended outside tr(), so translations hold only the word.
    lblWindows->setText(tr("Windows") + QLatin1Char(':'));
    UpdateStatusBar();
}

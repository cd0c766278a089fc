/*
 * Implements the main window. The constructor builds the ribbon, client area and status bar, hands
 * itself to RegisterModuleWindows, and leaves only the commands that need no database enabled. The
 * first show queues StartSession, which runs the login when connected or explains a refused
 * database, applies rights and starts the one-shot timer that opens auto-start stations. Commands
 * pass through RunCommand, which checks the database and rights, then calls a registered factory
 * or a built-in handler. Factories open windows with AddChildWindow, which keys them in
 * m_children, can add a windows-bar button, and uses PlaceChild and eventFilter to remember
 * placement by name.
 */
#include "frmMainBrimora.h"

#include "access/cAccessManagers.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "data/uConnectionFb.h"
#include "dmLang.h"
#include "frmAppMessages.h"
#include "frmLogin.h"
#include "frmSplashScreen.h"
#include "helpers/cManagerSettings.h"
#include "helpers/uExceptionLog.h"
#include "helpers/uHelpFunctions.h"
#include "scalelink/cManagerScales.h"
#include "station/uWeighingEngine.h"
#include "station/ui/frmScale.h"
#include "uAncestorForMDIChild.h"
#include "uMainCommands.h"
#include "uMessageText.h"
#include "uModalDialog.h"
#include "uModuleWindows.h"
#include "uRibbon.h"
#include "uRibbonIcons.h"
#include "uShellPictures.h"
#include "uUnsavedChanges.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

Q_LOGGING_CATEGORY(lcMain, "ortavel.shell.main", QtInfoMsg)

namespace {
// Delay between the end of StartSession and OpenScales.
constexpr int ScaleTimerMs = 1000;
// Language changes are gathered: each LanguageChanged restarts this single-shot timer, so a burst
// of changes within 200 ms leads to one OnLanguageStrings.
constexpr int LanguageTimerMs = 200;
// Dynamic property on each QAction naming its command; CommandOf reads it back for the rights
// checks.
const char* const CommandProperty = "command";

// The child area with the product's picture, faint and centred, behind the windows.
class TClientArea : public QMdiArea {
public:
    using QMdiArea::QMdiArea;

protected:
    // Draws the normal area first, then the logo at 22% opacity centred in the viewport. For a
    // 1000x600 viewport the pixmap starts at (500-210, 300-87) = (290, 213). The pixmap is rebuilt
    // only when missing or when the device pixel ratio has changed.
    void paintEvent(QPaintEvent* event) override
    {
        QMdiArea::paintEvent(event);
        const QSize size(420, 175);
        if (m_picture.isNull() || m_picture.devicePixelRatio() != devicePixelRatioF())
            m_picture = ProductLogo(size, devicePixelRatioF());
        QPainter painter(viewport());
        painter.setOpacity(0.22);
        const QRect area = viewport()->rect();
        painter.drawPixmap(area.center() - QPoint(size.width() / 2, size.height() / 2), m_picture);
    }

private:
    QPixmap m_picture;
};

// An action without the property gives an empty string.
QString CommandOf(const QAction* action)
{
    return action->property(CommandProperty).toString();
}
} // namespace

// Scale 7 gives "TFormScale:7". The same key is used to open and to look up, so a second click
// shows the open station instead of opening another.
QString TFormMainBrimora::StationKey(int idScale)
{
    return QStringLiteral("TFormScale:%1").arg(idScale);
}

TFormMainBrimora::TFormMainBrimora(const TMainEnvironment& environment, QWidget* parent)
    : QMainWindow(parent), m_env(environment)
{
    setObjectName(QStringLiteral("TFormMainBrimora"));
    setWindowTitle(THelpFunctions::TitleWithVersion(QStringLiteral("Ortavel")));
    setMinimumSize(MainWindowMinimumSize);
    resize(1280, 800);

    BuildRibbon();
    m_clientArea = new TClientArea(this);
    m_clientArea->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(m_clientArea);
    BuildStatusBar();

    // Single-shot: StartSession starts it once the session has begun.
    TimerShowScales = new QTimer(this);
    TimerShowScales->setSingleShot(true);
    TimerShowScales->setInterval(ScaleTimerMs);
    connect(TimerShowScales, &QTimer::timeout, this, &TFormMainBrimora::OpenScales);
    TimerLangStrings = new QTimer(this);
    TimerLangStrings->setSingleShot(true);
    TimerLangStrings->setInterval(LanguageTimerMs);
    connect(TimerLangStrings, &QTimer::timeout, this, &TFormMainBrimora::OnLanguageStrings);
    // Language changes are followed only when a language module is given.
    if (m_env.Language)
        connect(m_env.Language, &TdmLang::LanguageChanged, TimerLangStrings, qOverload<>(&QTimer::start));

    RegisterModuleWindows(*this);
    // Must come after BuildRibbon, because SetColorScheme uses m_ribbon and the client area.
    SetColorScheme(
        ColorSchemeFromName(m_env.Settings ? m_env.Settings->Settings().ColorSchemaName() : QString()));
    // Each builder leaves its group empty when the database is not connected.
    BuildScaleButtons();
    BuildElementTypeButtons();
    BuildReportButtons();
    Retranslate();
    // Until the login has decided, only what needs no database is offered.
    DisableAllCommands();
}

TFormMainBrimora::~TFormMainBrimora()
{
    // Child windows (closed ones may still wait for their deletion) go first, while the
    // bookkeeping they report to on their way out (window buttons, places) still exists.
    for (QMdiSubWindow* window : m_clientArea->findChildren<QMdiSubWindow*>())
        delete window;
}

// A later registration for the same command replaces the earlier one.
void TFormMainBrimora::RegisterWindowFactory(const QString& command, TWindowFactory factory)
{
    m_factories.insert(command, std::move(factory));
}

// Null for a command that is not among the fixed actions.
QAction* TFormMainBrimora::Action(const QString& command) const
{
    return m_actions.value(command, nullptr);
}

bool TFormMainBrimora::IsDatabaseConnected() const
{
    // A missing connection counts as not connected.
    return m_env.Connection && m_env.Connection->IsConnected();
}

void TFormMainBrimora::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The session starts only on the first show; later show events return here.
    if (m_sessionPosted)
        return;
    m_sessionPosted = true;
    FitToScreen();
    // Queued, so that the window is on screen before the login opens over it.
    QTimer::singleShot(0, this, [this] {
        // A false result, meaning the login was cancelled, is passed on as SessionRefused.
        if (!StartSession())
            Q_EMIT SessionRefused();
    });
}

bool TFormMainBrimora::StartSession()
{
    // The login runs only with both a connection and access managers. Settings must then be set,
    // because it is dereferenced for the dialog. Rights are applied only after the dialog is
    // accepted.
    if (IsDatabaseConnected() && m_env.Access) {
        TModalDialog<TFormLogin> login(m_env.Access->Users, *m_env.Settings, this);
        qCInfo(lcMain) << "waiting for the login";
        if (!login.Accepted()) {
            qCInfo(lcMain) << "login cancelled";
            return false;
        }
        ApplyAccessRights();
    } else {
        // Without a database, only the commands that need none stay enabled, yet the session goes
        // on and true is returned.
        DisableAllCommands();
        // "Not connected" alone leaves the operator guessing; a database held by another program
        // or of another schema version is easy to mend once it is named.
        if (m_env.Connection) {
            const QString text =
                DatabaseRefusalText(m_env.Connection->LastRefusal(), DatabaseName(),
                                    m_env.Connection->RefusedSchemaVersion(), THelpFunctions::DataFolder());
            // An empty text means there is nothing to explain. The status bar is updated before
            // the error box, so it shows the refused state while the message is open.
            if (!text.isEmpty()) {
                UpdateStatusBar();
                ShowError(text, this);
            }
        }
    }
    UpdateStatusBar();
    // Started in both branches; without a database OpenScales returns at once.
    TimerShowScales->start();
    return true;
}

// Enables each fixed action and each built button by TMainCommands::IsAllowed, given the
// connection state and the access interface.
void TFormMainBrimora::ApplyAccessRights()
{
    const bool connected = IsDatabaseConnected();
    IAccessRights* access = m_env.Access;
    for (QAction* action : m_actions)
        action->setEnabled(TMainCommands::IsAllowed(CommandOf(action), connected, access));
    for (QAction* action : std::as_const(m_buttonActions))
        action->setEnabled(TMainCommands::IsAllowed(CommandOf(action), connected, access));
}

void TFormMainBrimora::DisableAllCommands()
{
    // Fixed commands stay usable only if they need no database. Every built button is disabled,
    // since all of them are built from the database.
    for (QAction* action : m_actions)
        action->setEnabled(!TMainCommands::NeedsDatabase(CommandOf(action)));
    for (QAction* action : std::as_const(m_buttonActions))
        action->setEnabled(false);
}

// With no settings or in local mode this is the local database path; otherwise TDbLocation joins
// server and path, with its other two fields left empty.
QString TFormMainBrimora::DatabaseName() const
{
    if (!m_env.Settings || m_env.Settings->Settings().DbIsLocal())
        return TConnectionFb::LocalDatabasePath();
    const TItemSettings& settings = m_env.Settings->Settings();
    return TDbLocation{settings.DbServer(), settings.DbPath(), {}, {}}.ConnectionString();
}

void TFormMainBrimora::UpdateStatusBar()
{
    const bool connected = IsDatabaseConnected();
    const bool isLocal = !m_env.Settings || m_env.Settings->Settings().DbIsLocal();
    lblDatabase->setText(DatabaseStatusText(
        isLocal, connected, m_env.Connection ? m_env.Connection->LastRefusal() : TConnectionFb::TRefusal::None));
    lblDatabaseIcon->setPixmap(
        RibbonIcon(connected ? TRibbonIcon::DatabaseOn : TRibbonIcon::DatabaseOff).pixmap(16, 16));
    // A user counts as logged in only when the database is connected and the current user's Id is
    // above 0.
    const bool loggedIn = connected && m_env.Access && m_env.Access->Users.CurrentUser().Id() > 0;
    lblUser->setText(
        UserStatusText(loggedIn, loggedIn ? m_env.Access->Users.CurrentUser().Name() : QString()));
}

// The old buttons' actions leave m_buttonActions before the group is emptied, so the rights loops
// only reach the current buttons. New buttons are added only when connected.
void TFormMainBrimora::BuildScaleButtons()
{
    for (QToolButton* button : bmbScales->Buttons())
        m_buttonActions.removeOne(button->defaultAction());
    bmbScales->RemoveButtons(0);
    if (!IsDatabaseConnected() || !m_env.Scales)
        return;
    for (const auto& scale : m_env.Scales->GetActiveScales()) {
        auto* action = new QAction(RibbonIcon(TRibbonIcon::Scale), scale->Name(), bmbScales);
        action->setObjectName(QStringLiteral("actScale_%1").arg(scale->Id()));
        action->setProperty(CommandProperty, QLatin1String(TMainCommands::ScaleButton));
        action->setToolTip(scale->Description());
        const int id = scale->Id();
        // A click shows the station already open for that scale; only when none is open does it go
        // through RunCommand and its rights check.
        connect(action, &QAction::triggered, this, [this, id] {
            if (!ShowChildWindow(StationKey(id)))
                RunCommand(QLatin1String(TMainCommands::ScaleButton), id);
        });
        bmbScales->AddLarge(action);
        m_buttonActions.append(action);
    }
}

void TFormMainBrimora::BuildElementTypeButtons()
{
    // The all-elements button stays first.
    const auto& buttons = bmbElements->Buttons();
    // Starting at 1 matches RemoveButtons(1), so only the removed buttons' actions leave
    // m_buttonActions.
    for (qsizetype i = 1; i < buttons.size(); ++i)
        m_buttonActions.removeOne(buttons[i]->defaultAction());
    bmbElements->RemoveButtons(1);
    if (!IsDatabaseConnected() || !m_env.ElementTypes)
        return;
    for (const auto& type : m_env.ElementTypes->GetElementTypes()) {
        auto* action = new QAction(RibbonIcon(TRibbonIcon::ElementType), type->Name(), bmbElements);
        action->setObjectName(QStringLiteral("actElementType_%1").arg(type->Id()));
        action->setProperty(CommandProperty, QLatin1String(TMainCommands::ElementTypeButton));
        //% "Element type - %s"
        action->setToolTip(FormatMessage(qtTrId("strtxtFormMain005"), {type->Name()}));
        const int id = type->Id();
        connect(action, &QAction::triggered, this,
                [this, id] { RunCommand(QLatin1String(TMainCommands::ElementTypeButton), id); });
        bmbElements->AddLarge(action);
        m_buttonActions.append(action);
    }
}

void TFormMainBrimora::BuildReportButtons()
{
    for (QToolButton* button : bmbReportsCustom->Buttons())
        m_buttonActions.removeOne(button->defaultAction());
    bmbReportsCustom->RemoveButtons(0);
    // MenuReports is a std::function; an empty one tests false and leaves the group empty.
    if (!IsDatabaseConnected() || !m_env.MenuReports)
        return;
    // One button per stored report: a click shows the report; its menu offers the export too.
    for (const TItemIdAndName& report : m_env.MenuReports()) {
        const int id = report.Id;
        auto* action = new QAction(RibbonIcon(TRibbonIcon::Report), report.Name, bmbReportsCustom);
        action->setObjectName(QStringLiteral("actReport_%1").arg(id));
        action->setProperty(CommandProperty, QLatin1String(TMainCommands::ReportButton));
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(QStringLiteral("actReport"), id); });
        auto* menu = new QMenu(bmbReportsCustom);
        // The menu entries reuse the icon and text of the fixed actReport and actReportExcel
        // actions and run those commands with the report's id.
        QAction* show = menu->addAction(Action(QStringLiteral("actReport"))->icon(), Action(QStringLiteral("actReport"))->text());
        connect(show, &QAction::triggered, this, [this, id] { RunCommand(QStringLiteral("actReport"), id); });
        QAction* excel =
            menu->addAction(Action(QStringLiteral("actReportExcel"))->icon(), Action(QStringLiteral("actReportExcel"))->text());
        connect(excel, &QAction::triggered, this, [this, id] { RunCommand(QStringLiteral("actReportExcel"), id); });
        bmbReportsCustom->AddLargeWithMenu(action, menu);
        m_buttonActions.append(action);
    }
}

// Checks run in order. A command that needs the database is silently ignored when there is none. A
// command with a nonzero right is refused with a warning when connected and not allowed. Then a
// registered factory runs, or else a built-in.
void TFormMainBrimora::RunCommand(const QString& command, int tag)
{
    const int right = TMainCommands::RightOf(command);
    if (TMainCommands::NeedsDatabase(command) && !IsDatabaseConnected())
        return;
    if (right != 0 && IsDatabaseConnected() && !TMainCommands::IsAllowed(command, true, m_env.Access)) {
        //% "You have no access to open module!"
        ShowWarning(qtTrId("strtxtFormMain006"), this);
        return;
    }
    const auto factory = m_factories.constFind(command);
    // The settings window opens beside the open windows: the stations take their new settings
    // after Ok (a weighing in progress first ends), so nothing has to be closed for it.
    if (factory != m_factories.cend()) {
        (*factory)(*this, tag);
        // The scale group is rebuilt once the settings factory has returned.
        if (command == QLatin1String("actSettings"))
            BuildScaleButtons();
        return;
    }
    // Built-ins run only for fixed commands with right 0. A command with a right but no factory
    // falls through to the "unavailable" notice.
    if (m_actions.contains(command) && right == 0) {
        RunBuiltIn(command);
        return;
    }
    qCInfo(lcMain) << "no window yet for" << command;
    //% "Chosen option is unavailable in current version!"
    ShowInformation(qtTrId("strtxtFunctionNotAvailable"), this);
}

void TFormMainBrimora::EndWithoutQuestions(const QString& reason)
{
    // Only stations with a weighing in progress are recorded, both in the log category and through
    // LogException; the others are passed over.
    for (TFormScale* station : findChildren<TFormScale*>()) {
        const TWeighingEngine& engine = station->Engine();
        if (!engine.HasWeighingInProgress())
            continue;
        const QString summary = engine.UnfinishedSummary();
        qCWarning(lcMain).noquote() << "weighing not stored, the program was ended by" << reason << "-" << summary;
        LogException(QStringLiteral("Weighing not stored, the program was ended by %1: %2").arg(reason, summary),
                     QStringLiteral("TWeighingEngine"), QStringLiteral("TFormScale"));
    }
    // The exit code is 0 whatever was logged, and no close event reaches the children, so nobody
    // is asked anything.
    QCoreApplication::exit(0);
}

// A command not named here does nothing.
void TFormMainBrimora::RunBuiltIn(const QString& command)
{
    if (command == QLatin1String("actViewStyleBlue"))
        SetColorScheme(TColorScheme::Blue);
    else if (command == QLatin1String("actViewStyleBlack"))
        SetColorScheme(TColorScheme::Black);
    else if (command == QLatin1String("actViewStyleSilver"))
        SetColorScheme(TColorScheme::Silver);
    else if (command == QLatin1String("actAppClose"))
        close();
    else if (command == QLatin1String("actWindowCloseAll"))
        CloseAllChildren();
    else if (command == QLatin1String("actWindowTileHoriz"))
        Arrange([this] {
            // One row per window, full width.
            const auto windows = m_clientArea->subWindowList();
            // qMax keeps the divisor at least 1 when no window is open. With a 600-pixel-high
            // viewport and 4 windows, each is 150 high, placed at y 0, 150, 300 and 450.
            const int height = m_clientArea->viewport()->height() / qMax<qsizetype>(1, windows.size());
            for (int i = 0; i < windows.size(); ++i)
                windows[i]->setGeometry(0, i * height, m_clientArea->viewport()->width(), height);
        });
    else if (command == QLatin1String("actWindowTileVert"))
        Arrange([this] {
            const auto windows = m_clientArea->subWindowList();
            // Same rule across: with an 800-pixel-wide viewport and 3 windows, each is 266 wide,
            // at x 0, 266 and 532.
            const int width = m_clientArea->viewport()->width() / qMax<qsizetype>(1, windows.size());
            for (int i = 0; i < windows.size(); ++i)
                windows[i]->setGeometry(i * width, 0, width, m_clientArea->viewport()->height());
        });
    else if (command == QLatin1String("actWindowCascade"))
        Arrange([this] { m_clientArea->cascadeSubWindows(); });
    else if (command == QLatin1String("actWindowMax")) {
        // The default order of subWindowList is creation order, so the oldest window is maximised.
        if (!m_clientArea->subWindowList().isEmpty())
            m_clientArea->subWindowList().first()->showMaximized();
    } else if (command == QLatin1String("actWindowMin")) {
        for (QMdiSubWindow* window : m_clientArea->subWindowList())
            window->showMinimized();
    } else if (command == QLatin1String("actAppHelp"))
        OpenHelp();
    else if (command == QLatin1String("actSupportOnline"))
        OpenSupport();
}

void TFormMainBrimora::Arrange(const std::function<void()>& arrange)
{
    // The size rule is let go while arranging, so small tiles are allowed, then set again on
    // the sizes the arrangement gave.
    const auto windows = m_clientArea->subWindowList();
    // showNormal first, so maximised or minimised windows take the geometry the arrangement sets.
    for (QMdiSubWindow* window : windows) {
        window->showNormal();
        window->setMinimumSize(0, 0);
    }
    arrange();
    // Each window's minimum is then derived from the size it was given.
    for (QMdiSubWindow* window : windows)
        window->setMinimumSize(ChildMinimumSize(window->size()));
}

bool TFormMainBrimora::CloseAllChildren()
{
    // Every window with work to lose is asked before any closes: one Cancel keeps them all.
    QList<QWidget*> windows;
    // Creation order; the result is true only when no window is left open afterwards.
    for (QMdiSubWindow* window : m_clientArea->subWindowList(QMdiArea::CreationOrder))
        windows.append(window);
    CloseWindows(windows);
    return m_clientArea->subWindowList().isEmpty();
}

void TFormMainBrimora::OpenHelp()
{
    // Language 0 is used when no language module is given.
    const int language = m_env.Language ? m_env.Language->ActiveLanguage() : 0;
    const QString file = UserGuideFile(language);
    if (file.isEmpty()) {
        //% "No help file is available yet."
        ShowInformation(qtTrId("strtxtNoHelpFileAvailableYet"), this);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void TFormMainBrimora::OpenSupport()
{
    const int language = m_env.Language ? m_env.Language->ActiveLanguage() : 0;
    const QString file = SupportToolFile(language);
    if (file.isEmpty()) {
        ShowInformation(qtTrId("strtxtFunctionNotAvailable"), this);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

// Opens a station only for scales marked AutoStart that are not already open. A missing
// ScaleButton factory is logged, and the loop goes on.
void TFormMainBrimora::OpenScales()
{
    if (!IsDatabaseConnected() || !m_env.Scales)
        return;
    for (const auto& scale : m_env.Scales->GetActiveScales()) {
        if (!scale->AutoStart() || ShowChildWindow(StationKey(scale->Id())))
            continue;
        const auto factory = m_factories.constFind(QLatin1String(TMainCommands::ScaleButton));
        if (factory == m_factories.cend()) {
            qCInfo(lcMain) << "scale" << scale->Id()
                           << "starts automatically, but there is no station window yet";
            continue;
        }
        (*factory)(*this, scale->Id());
    }
}

// Settings lists are rebuilt first, then the status bar is updated from the new language.
void TFormMainBrimora::OnLanguageStrings()
{
    if (m_env.Settings)
        m_env.Settings->RebuildLists();
    UpdateStatusBar();
}

// Stores the scheme, then applies it to the palette, the ribbon, the client area and the status
// bar's style sheet. It marks the matching style command as checked and sets the gallery icon.
// Example: a hover background from lighter(130) is the bar colour made 30% lighter.
void TFormMainBrimora::SetColorScheme(TColorScheme scheme)
{
    m_scheme = scheme;
    const TSchemeColors colors = SchemeColors(scheme);
    setPalette(SchemePalette(scheme));
    m_ribbon->ApplyColors(colors);
    m_clientArea->setBackground(colors.ClientArea);
    // The window buttons keep the bar's text colour when pointed at or pressed: the style's own
    // light hover background would hide it.
    statusBar()->setStyleSheet(
        QStringLiteral("QStatusBar { background: %1; color: %2; border-top: 1px solid %3; }"
                       "QStatusBar QLabel { color: %2; }"
                       "QStatusBar QToolButton { color: %2; border: 1px solid transparent; padding: 1px 3px; }"
                       "QStatusBar QToolButton:hover, QStatusBar QToolButton:pressed { background: %4; "
                       "border: 1px solid %3; border-radius: 2px; }")
            .arg(colors.StatusBar.name(), colors.StatusText.name(), colors.RibbonBorder.name(),
                 colors.StatusBar.lighter(130).name()));
    const std::pair<const char*, TColorScheme> choices[] = {{"actViewStyleBlue", TColorScheme::Blue},
                                                            {"actViewStyleBlack", TColorScheme::Black},
                                                            {"actViewStyleSilver", TColorScheme::Silver}};
    for (const auto& [command, choice] : choices)
        if (QAction* action = Action(QLatin1String(command)))
            action->setChecked(choice == scheme);
    if (actViewStyle)
        actViewStyle->setIcon(RibbonIcon(scheme == TColorScheme::Black    ? TRibbonIcon::ColorBlack
                                         : scheme == TColorScheme::Silver ? TRibbonIcon::ColorSilver
                                                                          : TRibbonIcon::ColorBlue));
    // This only changes the settings in memory; closeEvent saves them with SaveColorSchema.
    if (m_env.Settings)
        m_env.Settings->Settings().SetColorSchemaName(ColorSchemeName(scheme));
}

QMdiSubWindow* TFormMainBrimora::AddChildWindow(QWidget* child, const QString& key, bool onWindowsBar,
                                                const QString& placeName)
{
    // Both the child and its sub-window are deleted on close, so closing a window frees it and
    // fires the destroyed handlers below.
    child->setAttribute(Qt::WA_DeleteOnClose);
    // A window that gave itself a size opens at it; any other at the size its layout asks for.
    const QSize asked = child->testAttribute(Qt::WA_Resized) ? child->size() : child->sizeHint();
    QMdiSubWindow* window = m_clientArea->addSubWindow(child);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setMinimumSize(ChildRuleSize);
    PlaceChild(window, placeName, asked);
    m_children.insert(key, window);
    // The key is dropped when the window is destroyed, so ShowChildWindow then returns null and
    // the window can be opened again.
    connect(window, &QObject::destroyed, this, [this, key] { m_children.remove(key); });
    if (onWindowsBar) {
        QAction* button = bmbWindows->addAction(RibbonIcon(TRibbonIcon::Station), child->windowTitle());
        button->setObjectName(QStringLiteral("btnWindow_") + key);
        connect(button, &QAction::triggered, this, [this, key] { ShowChildWindow(key); });
        connect(child, &QWidget::windowTitleChanged, button, &QAction::setText);
        // The button is tied to the window's lifetime and removed from the bar when the window is
        // destroyed; deleteLater avoids deleting it inside a signal.
        connect(window, &QObject::destroyed, button, [this, button] {
            bmbWindows->removeAction(button);
            button->deleteLater();
        });
    }
    return window;
}

QWidget* TFormMainBrimora::ShowChildWindow(const QString& key)
{
    QMdiSubWindow* window = m_children.value(key);
    if (!window)
        return nullptr;
    // A minimised window is restored before it is activated.
    if (window->isMinimized())
        window->showNormal();
    window->show();
    m_clientArea->setActiveSubWindow(window);
    return window->widget();
}

void TFormMainBrimora::NotifyChildren(const QString& className)
{
    // Only children derived from TFormAncestorForMDIChild are refreshed; other windows are
    // skipped.
    for (QMdiSubWindow* window : m_clientArea->subWindowList())
        if (auto* child = qobject_cast<TFormAncestorForMDIChild*>(window->widget()))
            child->RefreshData(className);
}

void TFormMainBrimora::changeEvent(QEvent* event)
{
    // Retranslate runs only once the ribbon exists.
    if (event->type() == QEvent::LanguageChange && m_ribbon)
        Retranslate();
    QMainWindow::changeEvent(event);
}

void TFormMainBrimora::closeEvent(QCloseEvent* event)
{
    // The child windows first: a station may ask whether its weighing may be dropped, and the
    // closing notice must not stand over that question.
    if (!CloseAllChildren()) {
        event->ignore();
        return;
    }
    auto* closing = new TFormAppClosing;
    // Shown and repainted at once, so the notice is visible while the settings are saved
    // synchronously.
    closing->show();
    closing->repaint();
    if (m_env.Settings && !m_env.Settings->SaveColorSchema())
        qCWarning(lcMain) << "colour scheme not saved:" << m_env.Settings->LastError();
    closing->close();
    event->accept();
    // Emitted only after the close has been accepted.
    Q_EMIT Closed();
}

void TFormMainBrimora::FitToScreen()
{
    // A maximised or full-screen window, or one without a screen, is left as it is.
    if (isMaximized() || isFullScreen() || !screen())
        return;
    // The frame's decorations are known once shown; without a window manager there are none.
    const QSize decorations = frameGeometry().size() - geometry().size();
    // Example: a frame of 1296x839 around a 1280x800 geometry gives decorations of 16x39. A free
    // area of 1920x1040 then leaves 1904x1001 for the inner geometry.
    const QRect area = screen()->availableGeometry();
    const QRect inner(area.topLeft(), area.size() - decorations);
    const QRect place = PlaceInside(QRect(geometry().topLeft(), size()), inner);
    // The geometry is set only when PlaceInside changed it.
    if (place != geometry())
        setGeometry(place);
}

void TFormMainBrimora::PlaceChild(QMdiSubWindow* window, const QString& placeName, QSize asked)
{
    // The area is in viewport coordinates, starting at (0, 0).
    const QRect area(QPoint(0, 0), m_clientArea->viewport()->size());
    QRect wanted = m_env.Settings && !placeName.isEmpty() ? m_env.Settings->Settings().WindowPlace(placeName) : QRect();
    if (!wanted.isValid()) {
        // First time (or a window that is not remembered): as large as it asks for, in the top
        // left corner.
        const QSize frame = window->sizeHint() - window->widget()->sizeHint();
        wanted = QRect(QPoint(0, 0), asked + frame);
    }
    window->setGeometry(PlaceInside(wanted, area));
    if (placeName.isEmpty())
        return;
    // Only windows with a placeName are tracked, and their Hide events come to eventFilter.
    m_placeNames.insert(window, placeName);
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, [this, window] { m_placeNames.remove(window); });
}

bool TFormMainBrimora::eventFilter(QObject* watched, QEvent* event)
{
    // A child that keeps its place is noted when it closes (or is hidden), as the operator left it.
    if (event->type() == QEvent::Hide && m_env.Settings) {
        // Geometry is stored only for a window in its normal state, so the remembered place stays
        // the last normal one when a window closes maximised or minimised.
        if (const auto name = m_placeNames.constFind(watched); name != m_placeNames.cend()) {
            auto* window = static_cast<QMdiSubWindow*>(watched);
            if (!window->isMaximized() && !window->isMinimized())
                m_env.Settings->Settings().SetWindowPlace(*name, window->geometry());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

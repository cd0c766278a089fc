#pragma once
#include "helpers/uItemIdAndName.h"

#include <functional>
#include "uColorSchemes.h"

#include <QHash>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;
class TAccessManagers;
class TConnectionFb;
class TFormMainBrimora;
class TManagerElemAttribTypes;
class TManagerScales;
class TManagerSettings;
class TRibbon;
class TRibbonGroup;
class TdmLang;

Q_DECLARE_LOGGING_CATEGORY(lcMain)

// What the main window works with. The program passes its shared instances; a test passes its own.
struct TMainEnvironment {
    TManagerSettings* Settings = nullptr;
    TConnectionFb* Connection = nullptr; // null or closed: the window runs without its database commands
    TAccessManagers* Access = nullptr;   // users and rights; needed when connected
    TManagerScales* Scales = nullptr;
    TManagerElemAttribTypes* ElementTypes = nullptr;
    TdmLang* Language = nullptr;
    // The stored reports shown on the ribbon (id and name); none: the group stays empty.
    std::function<QList<TItemIdAndName>()> MenuReports;
};

// Opens the window of a command. tag is the scale, element type or report template of the button
// that was clicked, 0 for the other commands. Registered per command name with
// RegisterWindowFactory (see uModuleWindows.cpp); a command without one tells the user that the
// function is not available.
using TWindowFactory = std::function<void(TFormMainBrimora& main, int tag)>;

// The program's main window: the ribbon of commands, the client area hosting every module window,
// and the status bar with the database, the user and a button per open weighing station.
class TFormMainBrimora : public QMainWindow {
    Q_OBJECT
public:
    explicit TFormMainBrimora(const TMainEnvironment& environment, QWidget* parent = nullptr);
    ~TFormMainBrimora() override;

    void RegisterWindowFactory(const QString& command, TWindowFactory factory);

    // The start-up continued once the window is visible: the login when the database is
    // connected (false when it was cancelled: the program ends), then the rights, the status
    // bar and the timer that opens the stations set to start automatically.
    bool StartSession();
    // Runs a command as its button does: rights checked, then its window opened.
    void RunCommand(const QString& command, int tag = 0);
    // The stored reports' buttons again, after templates were saved or changed.
    void RebuildReportButtons() { BuildReportButtons(); }
    // The program is told to end (a signal, the end of the session): each station's weighing in
    // progress goes to the log with what was measured (nobody confirmed it, so it is not
    // stored), and the program ends without asking.
    void EndWithoutQuestions(const QString& reason);
    QAction* Action(const QString& command) const;

    // Child windows. key keeps a window unique (e.g. "TFormScale:7"); onWindowsBar adds a
    // button for it to the status bar's bar of open windows, removed when the window closes.
    // The child is owned by the client area and gets the child size rule.
    // The key of the station window of a scale.
    static QString StationKey(int idScale);
    // With a placeName the window opens where it was last left (its size kept in the settings
    // under that name), or else at the size its child asks for; always inside the client area.
    QMdiSubWindow* AddChildWindow(QWidget* child, const QString& key, bool onWindowsBar = false,
                                  const QString& placeName = {});
    // The open child with that key, activated and shown; null when none is open.
    QWidget* ShowChildWindow(const QString& key);
    // Calls RefreshData on every open TFormAncestorForMDIChild.
    void NotifyChildren(const QString& className);
    QMdiArea* ClientArea() const { return m_clientArea; }

    TColorScheme ColorScheme() const { return m_scheme; }
    void SetColorScheme(TColorScheme scheme);
    bool IsDatabaseConnected() const;
    const TMainEnvironment& Environment() const { return m_env; }

    void ApplyAccessRights();
    void DisableAllCommands();
    void UpdateStatusBar();
    // The database file of the settings (server and path in remote mode), as messages name it.
    QString DatabaseName() const;
    void BuildScaleButtons();
    void BuildElementTypeButtons();
    void BuildReportButtons();

Q_SIGNALS:
    // The login was cancelled: the program ends.
    void SessionRefused();
    // The window was closed: the program ends, even while windows of its own outside this one
    // (SQL consoles) are still open.
    void Closed();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The first show: the window lies within the screen's free area (above a task bar).
    void FitToScreen();
    // Sizes and places a new child: where it was last left when it has a placeName (noted again
    // when it closes), else at the asked size in the top left corner; always inside the area.
    void PlaceChild(QMdiSubWindow* window, const QString& placeName, QSize asked);
    // frmMainBrimoraRibbon.cpp
    void BuildRibbon();
    void BuildStatusBar();
    QAction* MakeAction(const QString& command, int icon);
    void Retranslate();

    void RunBuiltIn(const QString& command);
    bool CloseAllChildren();
    void Arrange(const std::function<void()>& arrange);
    void OpenScales();
    void OpenHelp();
    void OpenSupport();
    void OnLanguageStrings();

    TMainEnvironment m_env;
    TRibbon* m_ribbon = nullptr;
    QMdiArea* m_clientArea = nullptr;
    QHash<QString, QAction*> m_actions; // the fixed commands by name
    QList<QAction*> m_buttonActions;    // scale, element type and report buttons built at start
    QHash<QString, TWindowFactory> m_factories;
    QHash<QString, QPointer<QMdiSubWindow>> m_children;
    QHash<QObject*, QString> m_placeNames; // child windows that keep their place
    TRibbonGroup* bmbScales = nullptr;
    TRibbonGroup* bmbWeightings = nullptr;
    TRibbonGroup* bmbElements = nullptr;
    TRibbonGroup* bmbReports = nullptr;
    TRibbonGroup* bmbReportsCustom = nullptr;
    TRibbonGroup* bmbManaging = nullptr;
    TRibbonGroup* bmbSettings = nullptr;
    TRibbonGroup* bmbWindowsMDI = nullptr;
    TRibbonGroup* bmbHelp = nullptr;
    QAction* actViewStyle = nullptr; // the colour gallery's button
    QMenu* m_appMenu = nullptr;
    QAction* m_appMenuHeader = nullptr;
    QLabel* lblDatabaseIcon = nullptr;
    QLabel* lblDatabase = nullptr;
    QLabel* lblUser = nullptr;
    QToolBar* bmbWindows = nullptr;
    QLabel* lblWindows = nullptr;
    QTimer* TimerShowScales = nullptr;
    QTimer* TimerLangStrings = nullptr;
    TColorScheme m_scheme = TColorScheme::Blue;
    bool m_sessionPosted = false;
};

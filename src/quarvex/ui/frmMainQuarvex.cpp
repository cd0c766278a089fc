/*
 * Builds the console's main window: a ribbon of window commands, a tab widget of TFormExecSQL
 * pages, and a status bar that shows the connection. Each page gets its own manager from
 * m_connection and shares the window's m_texts by reference. A language change therefore
 * retranslates the window first and then each page. Ribbon commands are forwarded to the matching
 * action of the current page through a pointer to member. UpdateCommands enables them from the
 * connection state and the current page's run state, and runs again on every tab switch and
 * whenever a page starts or stops running.
 */
#include "frmMainQuarvex.h"

#include "frmExecSQL.h"
#include "uQuarvexIcons.h"
#include "uQuarvexRibbon.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>

namespace {
constexpr char Context[] = "TFormMainQuarvex";
constexpr int ClientWidth = 865;
constexpr int ClientHeight = 534;
constexpr int StatusPanelWidth = 300;
constexpr int LanguageComboWidth = 100;
} // namespace

TFormMainQuarvex::TFormMainQuarvex(quintptr clientHandle, isc_db_handle databaseHandle, int language)
    : m_connection(clientHandle, databaseHandle), m_texts(TFormResources::Normalized(language))
{
    setObjectName(QStringLiteral("FormMainQuarvex"));
    // The window deletes itself once closed, which actClose triggers through close().
    setAttribute(Qt::WA_DeleteOnClose);
    CreateActions();
    CreateRibbon();
    m_pcMain = new QTabWidget(this);
    m_pcMain->setObjectName(QStringLiteral("pcMain"));
    m_pcMain->setDocumentMode(true);
    setCentralWidget(m_pcMain);
    // Switching tabs re-evaluates the commands against the newly current page's run state.
    connect(m_pcMain, &QTabWidget::currentChanged, this, &TFormMainQuarvex::UpdateCommands);
    CreateStatusBar();
    Retranslate();
    UpdateConnectionStatus();
    // This must run before the trigger below, since it sets the new-tab action's enabled state.
    UpdateCommands();
    // Disabled without a connection: a console that is not connected opens without a tab.
    actTabNewAdd->trigger();

    resize(ClientWidth, ClientHeight);
    // The window is centred on the primary screen's usable area. Without a primary screen it stays
    // where it was placed.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TFormMainQuarvex::~TFormMainQuarvex()
{
    // The pages wait for their workers and read the window's texts: they go while the window is
    // still whole, and without telling it about every tab that disappears.
    disconnect(m_pcMain, nullptr, this, nullptr);
    for (TFormExecSQL* page : std::as_const(m_pages))
        disconnect(page, nullptr, this, nullptr);
    // The pages are deleted here while m_texts and m_connection still exist. The QWidget base
    // would only delete them after those members are gone.
    qDeleteAll(m_pages);
    // Cleared so that nothing reads the pointers that were just deleted.
    m_pages.clear();
}

// Same lookup as on the pages, but under the TFormMainQuarvex context.
QString TFormMainQuarvex::Tr(const char* source) const
{
    return m_texts.Caption(Context, source);
}

void TFormMainQuarvex::CreateActions()
{
    auto make = [this](QAction*& action, const char* name, TQuarvexIcon icon) {
        action = new QAction(QuarvexIcon(style(), icon), QString(), this);
        action->setObjectName(QLatin1String(name));
        // Added to the window, so their shortcuts work from anywhere inside it, including inside a
        // page.
        addAction(action);
    };
    make(actClose, "actClose", TQuarvexIcon::Close);
    make(actTabNewAdd, "actTabNewAdd", TQuarvexIcon::NewTab);
    make(actFieldList, "actFieldList", TQuarvexIcon::TableList);
    make(actExecSql, "actExecSql", TQuarvexIcon::ExecuteSql);
    make(actExecScript, "actExecScript", TQuarvexIcon::ExecuteScript);
    make(actLoadFromFile, "actLoadFromFile", TQuarvexIcon::OpenFile);
    make(actSaveToFile, "actSaveToFile", TQuarvexIcon::SaveFile);
    make(actCommitSql, "actCommitSql", TQuarvexIcon::Commit);
    make(actRollbackSql, "actRollbackSql", TQuarvexIcon::Rollback);
    // Ctrl+T opens a tab. Ctrl+Return and F9 run a statement, Ctrl+Shift+Return runs a script, and
    // the platform's Open and Save keys load and save.
    actTabNewAdd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    actExecSql->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::Key_F9)});
    actExecScript->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Return));
    actLoadFromFile->setShortcut(QKeySequence::Open);
    actSaveToFile->setShortcut(QKeySequence::Save);

    connect(actClose, &QAction::triggered, this, &QWidget::close);
    // A new tab becomes the current one at once.
    connect(actTabNewAdd, &QAction::triggered, this, [this] { ActivateTab(AddTab()); });
    // Each ribbon command triggers the page action with the same purpose. For example, Ctrl+Return
    // reaches actDoExecuteSql, and from there Start(TRunKind::Sql).
    connect(actFieldList, &QAction::triggered, this,
            [this] { Forward(&TFormExecSQL::actDoExecuteSqlTableList); });
    connect(actExecSql, &QAction::triggered, this, [this] { Forward(&TFormExecSQL::actDoExecuteSql); });
    connect(actExecScript, &QAction::triggered, this, [this] { Forward(&TFormExecSQL::actDoExecuteScript); });
    connect(actLoadFromFile, &QAction::triggered, this, [this] { Forward(&TFormExecSQL::actLoadFromFile); });
    connect(actSaveToFile, &QAction::triggered, this, [this] { Forward(&TFormExecSQL::actSaveToFile); });
    connect(actCommitSql, &QAction::triggered, this, [this] { Forward(&TFormExecSQL::actCommitTrans); });
    connect(actRollbackSql, &QAction::triggered, this, [this] { Forward(&TFormExecSQL::actRollbackTrans); });
}

void TFormMainQuarvex::CreateRibbon()
{
    m_ribbon = new TQuarvexRibbon(this);
    m_groupActions = m_ribbon->AddGroup(QStringLiteral("bmbActions"));
    m_groupActions->AddButton(actClose);
    m_groupActions->AddSeparator();
    m_groupActions->AddButton(actTabNewAdd);
    m_groupActiveTab = m_ribbon->AddGroup(QStringLiteral("bmbActiveTab"));
    m_groupActiveTab->AddButton(actFieldList);
    m_groupActiveTab->AddSeparator();
    m_groupActiveTab->AddButton(actExecSql);
    m_groupActiveTab->AddSeparator();
    m_groupActiveTab->AddButton(actExecScript);
    m_groupActiveTab->AddSeparator();
    m_groupActiveTab->AddButton(actLoadFromFile);
    m_groupActiveTab->AddButton(actSaveToFile);
    m_groupLanguage = m_ribbon->AddGroup(QStringLiteral("bmbLanguage"));
    m_cmbLang = new QComboBox(m_groupLanguage);
    m_cmbLang->setObjectName(QStringLiteral("cmbLang"));
    m_cmbLang->setFixedWidth(LanguageComboWidth);
    // Each item's data holds the language value, which findData and SetLanguage read back.
    for (int language : {TFormResources::Polish, TFormResources::English, TFormResources::German})
        m_cmbLang->addItem(LanguageIcon(language), TFormResources::LanguageName(language), language);
    // The current language is selected before the signal is connected, so building the combo never
    // calls SetLanguage.
    m_cmbLang->setCurrentIndex(m_cmbLang->findData(m_texts.Language()));
    connect(m_cmbLang, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetLanguage(m_cmbLang->itemData(index).toInt()); });
    m_groupLanguage->AddWidget(m_cmbLang);
    setMenuWidget(m_ribbon);
}

void TFormMainQuarvex::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("rbStatusBar"));
    auto* panel = new QWidget(bar);
    panel->setObjectName(QStringLiteral("pnlStatus"));
    panel->setFixedWidth(StatusPanelWidth);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(6);
    m_statusImage = new QLabel(panel);
    m_statusImage->setObjectName(QStringLiteral("lblStatusImage"));
    m_statusImage->setFixedSize(16, 16);
    layout->addWidget(m_statusImage);
    m_statusText = new QLabel(panel);
    m_statusText->setObjectName(QStringLiteral("lblStatusText"));
    layout->addWidget(m_statusText, 1);
    bar->addWidget(panel);
}

void TFormMainQuarvex::Retranslate()
{
    setWindowTitle(QStringLiteral("Quarvex"));
    m_ribbon->SetTabCaption(Tr(QT_TRANSLATE_NOOP("TFormMainQuarvex", "SQL console")));
    m_groupActions->SetCaption(Tr(QT_TRANSLATE_NOOP("TFormMainQuarvex", "Actions")));
    m_groupActiveTab->SetCaption(Tr(QT_TRANSLATE_NOOP("TFormMainQuarvex", "Active tab")));
    m_groupLanguage->SetCaption(Tr(QT_TRANSLATE_NOOP("TFormMainQuarvex", "Language")));
    const struct {
        QAction* Action;
        const char* Text;
        const char* Hint;
    } captions[] = {
        {actClose, QT_TRANSLATE_NOOP("TFormMainQuarvex", "Close application"),
         QT_TRANSLATE_NOOP("TFormMainQuarvex", "Close this console window")},
        {actTabNewAdd, QT_TRANSLATE_NOOP("TFormMainQuarvex", "Add new tab"),
         QT_TRANSLATE_NOOP("TFormMainQuarvex", "Open one more SQL tab with its own transaction")},
        {actFieldList, QT_TRANSLATE_NOOP("TFormMainQuarvex", "Table list"),
         QT_TRANSLATE_NOOP("TFormMainQuarvex", "List the columns of every table in the active tab")},
        {actExecSql, QT_TRANSLATE_NOOP("TFormMainQuarvex", "Execute SQL"),
         QT_TRANSLATE_NOOP("TFormMainQuarvex",
                           "Run the selected text, or the whole text when nothing is selected")},
        {actExecScript, QT_TRANSLATE_NOOP("TFormMainQuarvex", "Execute script"),
         QT_TRANSLATE_NOOP("TFormMainQuarvex",
                           "Run the text as a script: statements ended by semicolons, all or none")},
        {actLoadFromFile, QT_TRANSLATE_NOOP("TFormMainQuarvex", "Open file"),
         QT_TRANSLATE_NOOP("TFormMainQuarvex", "Load statements from a file into the active tab")},
        {actSaveToFile, QT_TRANSLATE_NOOP("TFormMainQuarvex", "Save to file"),
         QT_TRANSLATE_NOOP("TFormMainQuarvex", "Save the statements of the active tab to a file")},
        {actCommitSql, QT_TRANSLATE_NOOP("TFormMainQuarvex", "Commit changes"),
         QT_TRANSLATE_NOOP("TFormMainQuarvex", "Commit the transaction of the active tab")},
        {actRollbackSql, QT_TRANSLATE_NOOP("TFormMainQuarvex", "Rollback changes"),
         QT_TRANSLATE_NOOP("TFormMainQuarvex", "Roll back the transaction of the active tab")},
    };
    for (const auto& caption : captions) {
        SetRibbonCaption(caption.Action, Tr(caption.Text));
        caption.Action->setToolTip(Tr(caption.Hint));
        caption.Action->setStatusTip(Tr(caption.Hint));
    }
    const QString tabText = m_texts.Message("strtxtFormMainQuarvex_003");
    for (int index = 0; index < m_pcMain->count(); ++index) {
        const QString caption = FormatNumber(tabText, index + 1); // tabs are never removed
        m_pcMain->setTabText(index, caption);
        m_pcMain->setTabToolTip(index, caption);
    }
    // The pages read the same m_texts, which has already switched language by this point.
    for (TFormExecSQL* page : std::as_const(m_pages))
        page->Retranslate();
}

void TFormMainQuarvex::SetLanguage(int language)
{
    // The combo is synced to the normalized value even when the language has not changed. Signals
    // are blocked so that syncing it does not call SetLanguage again.
    language = TFormResources::Normalized(language);
    {
        const QSignalBlocker quiet(m_cmbLang);
        m_cmbLang->setCurrentIndex(m_cmbLang->findData(language));
    }
    // An unchanged language skips the full retranslation.
    if (language == m_texts.Language())
        return;
    m_texts.SetLanguage(language);
    Retranslate();
    UpdateConnectionStatus();
}

int TFormMainQuarvex::AddTab()
{
    // The counter numbers both the page's object name and its caption. It only ever grows.
    ++m_tabCounter;
    // Every tab has its own manager, and therefore its own transaction. The tab widget owns the
    // page.
    auto* page = new TFormExecSQL(m_texts, m_connection.MakeManager(), m_pcMain);
    page->setObjectName(QStringLiteral("FormExecSQL%1").arg(m_tabCounter));
    const QString caption = FormatNumber(m_texts.Message("strtxtFormMainQuarvex_003"), m_tabCounter);
    const int index = m_pcMain->addTab(page, QuarvexIcon(style(), TQuarvexIcon::Tab), caption);
    m_pcMain->setTabToolTip(index, caption);
    m_pages.append(page);
    // When a run starts or ends on any page, the forwarded commands are re-evaluated.
    connect(page, &TFormExecSQL::RunningChanged, this, &TFormMainQuarvex::UpdateCommands);
    // The returned index matches the tab's index only because tabs are only ever appended and
    // never removed.
    return int(m_pages.size()) - 1;
}

bool TFormMainQuarvex::ActivateTab(int index)
{
    // Out-of-range indices, including -1, are rejected.
    if (index < 0 || index >= m_pcMain->count())
        return false;
    m_pcMain->setCurrentIndex(index);
    return true;
}

TFormExecSQL* TFormMainQuarvex::CurrentExecForm() const
{
    const int index = m_pcMain->currentIndex();
    // While the first tab is being added, currentChanged fires before the page is appended to
    // m_pages. The bound check then returns null instead of reading past the list.
    if (index < 0 || index >= m_pages.size())
        return nullptr;
    return m_pages.at(index);
}

void TFormMainQuarvex::Forward(QAction* TFormExecSQL::*command)
{
    // Without a current page, the command does nothing. A page that is running has its own actions
    // disabled, and its Start ignores the call anyway.
    if (TFormExecSQL* page = CurrentExecForm())
        (page->*command)->trigger();
}

void TFormMainQuarvex::UpdateConnectionStatus()
{
    // The icon and the message both follow IsConnected. This runs again after a language change.
    const bool connected = IsConnected();
    m_statusImage->setPixmap(ConnectionIcon(connected).pixmap(16, 16));
    m_statusText->setText(
        m_texts.Message(connected ? "strtxtFormMainQuarvex_001" : "strtxtFormMainQuarvex_002"));
}

void TFormMainQuarvex::UpdateCommands()
{
    const bool connected = IsConnected();
    const TFormExecSQL* page = CurrentExecForm();
    // No current page counts as idle, but the commands stay disabled without a connection.
    const bool idle = !page || !page->IsRunning();
    // A new tab needs only a connection. Running and transaction commands also need the current
    // page to be idle, so they come back when that page emits RunningChanged(false) or when a tab
    // switch lands on an idle page.
    actTabNewAdd->setEnabled(connected);
    for (QAction* action : {actExecSql, actExecScript, actCommitSql, actRollbackSql, actFieldList})
        action->setEnabled(connected && idle);
}

/*
 * Builds one console page: an SQL editor above a results panel made of a status bar, a grid and an
 * error log, with the page's commands as actions. Start reads the editor, prepares the page's own
 * TExecSqlManager and hands a closure to the TSqlRun worker. The worker stores its outcome in
 * m_runOk and m_runError. Its Finished signal brings control back to RunFinished, which publishes
 * the manager's result and renders it through ShowResult. SetRunning switches commands and
 * indicators between idle and running. UpdateRowCount rebuilds the row count whenever the grid,
 * the run state or the language changes.
 */
#include "frmExecSQL.h"

#include "cExecSqlManager.h"
#include "frmResources.h"
#include "uQuarvexIcons.h"
#include "uQuarvexLog.h"
#include "uResultGrid.h"
#include "uSqlEditor.h"
#include "uSqlRun.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSplitter>
#include <QStringDecoder>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr char Context[] = "TFormExecSQL";
// Initial editor height in pixels. CreateLayout pairs it with 400 for the results, and the
// splitter scales that pair to its real height, so the editor keeps roughly a quarter of it.
constexpr int EditorHeight = 129;
constexpr int SplitterWidth = 8;
constexpr int ResultBarHeight = 25;
// The log's height under a grid (a page that failed to read further rows); alone it fills the page.
constexpr int LogUnderGridHeight = 89;

// Style sheets for the result label: green after success, red after failure, grey while a run is
// going on.
const QString OkColour = QStringLiteral("color: #1b7f2a;");
const QString FailColour = QStringLiteral("color: #c62828;");
const QString RunningColour = QStringLiteral("color: #5b6470;");

// Decodes strictly as UTF-8 first. If any byte sequence is invalid, the whole file is decoded
// again as Latin-1, so one stray byte above 0x7F switches the entire text and never just that
// character.
QString DecodeFile(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    // Scripts written on older systems come in a single-byte code page.
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

// The order matters here. CreateLayout must create the grid, labels and log before they are bound
// or hidden. SetRunning(false) then hides the busy bar and the cancel button and disables Cancel.
// Retranslate sets every caption last.
TFormExecSQL::TFormExecSQL(const TFormResources& texts, std::unique_ptr<TExecSqlManager> manager,
                           QWidget* parent)
    : QWidget(parent), m_texts(texts), m_manager(std::move(manager))
{
    m_run = new TSqlRun(this);
    connect(m_run, &TSqlRun::Finished, this, &TFormExecSQL::RunFinished);
    CreateActions();
    CreateLayout();
    m_grid->SetSourceModel(m_manager->GetDataSource());
    // A fetch can fail later, while the grid is being scrolled. The grid stays visible in that
    // case, so ShowLog places the error as a strip under the rows already read.
    connect(m_manager->GetDataSource(), &TSqlResultModel::FetchFailed, this, [this](const QString& error) {
        m_resultLabel->setText(m_texts.Message("strtxtFormExecSql_002"));
        m_resultLabel->setStyleSheet(FailColour);
        ShowLog(error);
        UpdateRowCount(); // no more rows follow
    });
    connect(m_grid, &TResultGrid::RowsChanged, this, &TFormExecSQL::UpdateRowCount);
    m_resultLabel->hide();
    m_rowCount->hide();
    m_log->hide();
    SetRunning(false);
    Retranslate();
}

TFormExecSQL::~TFormExecSQL()
{
    // The worker never calls back into this thread: after the server's cancel it ends on its own.
    m_run->CancelAndWait([this] { m_manager->CancelRun(); });
    // Any RowsChanged emitted while the grid's source is being reset no longer reaches
    // UpdateRowCount on a page that is being destroyed.
    disconnect(m_grid, nullptr, this, nullptr);
    // The grid lets go of the manager's result before the manager goes.
    m_grid->SetSourceModel(nullptr);
}

// Looks captions up in the page's texts under the TFormExecSQL context, in the window's current
// language.
QString TFormExecSQL::Tr(const char* source) const
{
    return m_texts.Caption(Context, source);
}

void TFormExecSQL::CreateActions()
{
    // Each action is owned by the page, named for lookup, and runs the given slot when triggered.
    // This is how the context menu and the main window's Forward reach Start and the other
    // commands.
    auto make = [this](QAction*& action, const char* name, TQuarvexIcon icon, auto slot) {
        action = new QAction(QuarvexIcon(style(), icon), QString(), this);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
    };
    make(actDoExecuteSql, "actDoExecuteSql", TQuarvexIcon::ExecuteSql, [this] { Start(TRunKind::Sql); });
    make(actDoExecuteScript, "actDoExecuteScript", TQuarvexIcon::ExecuteScript,
         [this] { Start(TRunKind::Script); });
    make(actDoExecuteSqlTableList, "actDoExecuteSqlTableList", TQuarvexIcon::TableList,
         [this] { Start(TRunKind::TableList); });
    make(actCommitTrans, "actCommitTrans", TQuarvexIcon::Commit, [this] { EndTransaction(true); });
    make(actRollbackTrans, "actRollbackTrans", TQuarvexIcon::Rollback, [this] { EndTransaction(false); });
    make(actLoadFromFile, "actLoadFromFile", TQuarvexIcon::OpenFile, [this] { LoadFromFile(); });
    make(actSaveToFile, "actSaveToFile", TQuarvexIcon::SaveFile, [this] { SaveToFile(); });
    make(actCancelRun, "actCancelRun", TQuarvexIcon::Cancel, [this] { CancelRun(); });
    // Esc cancels only while focus is inside this page, so other tabs that are running are not
    // affected.
    actCancelRun->setShortcut(QKeySequence(Qt::Key_Escape));
    actCancelRun->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // An action's shortcut only fires once it is added to a widget. The other actions here have no
    // shortcut of their own.
    addAction(actCancelRun);
}

void TFormExecSQL::CreateLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("splSql"));
    splitter->setHandleWidth(SplitterWidth);
    splitter->setChildrenCollapsible(false);
    layout->addWidget(splitter);

    m_editor = new TSqlEditor(splitter);
    m_editor->setObjectName(QStringLiteral("reSql"));
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_editor, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The unique_ptr deletes the menu once exec returns, on every path.
        std::unique_ptr<QMenu> menu(m_editor->createStandardContextMenu());
        menu->addSeparator();
        menu->addActions({actDoExecuteSql, actDoExecuteScript, actDoExecuteSqlTableList});
        menu->addSeparator();
        menu->addActions({actCommitTrans, actRollbackTrans});
        menu->exec(m_editor->viewport()->mapToGlobal(at));
    });

    auto* results = new QWidget(splitter);
    results->setObjectName(QStringLiteral("pnlResults"));
    auto* resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    resultsLayout->setSpacing(0);

    auto* bar = new QWidget(results);
    bar->setObjectName(QStringLiteral("pnlResultBar"));
    bar->setMinimumHeight(ResultBarHeight);
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 1, 4, 1);
    barLayout->setSpacing(12);
    m_resultLabel = new QLabel(bar);
    m_resultLabel->setObjectName(QStringLiteral("lblSqlResult"));
    QFont bold = m_resultLabel->font();
    bold.setBold(true);
    m_resultLabel->setFont(bold);
    barLayout->addWidget(m_resultLabel);
    m_rowCount = new QLabel(bar);
    m_rowCount->setObjectName(QStringLiteral("lblRowCount"));
    barLayout->addWidget(m_rowCount);
    barLayout->addStretch(1);
    m_busy = new QProgressBar(bar);
    m_busy->setObjectName(QStringLiteral("pbRunning"));
    m_busy->setRange(0, 0); // runs without an end known
    m_busy->setTextVisible(false);
    m_busy->setFixedSize(120, 12);
    barLayout->addWidget(m_busy);
    m_cancel = new QToolButton(bar);
    m_cancel->setObjectName(QStringLiteral("btnCancelRun"));
    // The button follows actCancelRun for its text, icon and enabled state, so SetRunning only has
    // to toggle the action.
    m_cancel->setDefaultAction(actCancelRun);
    m_cancel->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_cancel->setAutoRaise(true);
    barLayout->addWidget(m_cancel);
    resultsLayout->addWidget(bar);

    m_grid = new TResultGrid(results);
    m_grid->setObjectName(QStringLiteral("gridSqlResult"));
    // The grid and the log both take stretch 1. When both are visible, ShowLog caps the log's
    // height so that the grid keeps most of the space.
    resultsLayout->addWidget(m_grid, 1);

    m_log = new QPlainTextEdit(results);
    m_log->setObjectName(QStringLiteral("reLog"));
    m_log->setReadOnly(true);
    m_log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont logFont = m_log->font();
    logFont.setBold(true);
    m_log->setFont(logFont);
    m_log->setStyleSheet(QStringLiteral("QPlainTextEdit { color: #c62828; }"));
    resultsLayout->addWidget(m_log, 1);
    // With neither grid nor log (a script's result, a run going on) the bar stays at the top.
    resultsLayout->addStretch(0);

    splitter->addWidget(m_editor);
    splitter->addWidget(results);
    // On resize, only the results grow or shrink; the editor keeps its height.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({EditorHeight, 400});
}

void TFormExecSQL::Retranslate()
{
    // QT_TRANSLATE_NOOP only marks the strings for extraction. Tr translates them at runtime
    // through the page's texts.
    const struct {
        QAction* Action;
        const char* Text;
        const char* Hint;
    } captions[] = {
        {actDoExecuteSql, QT_TRANSLATE_NOOP("TFormExecSQL", "Execute SQL"),
         QT_TRANSLATE_NOOP("TFormExecSQL",
                           "Run the selected text, or the whole text when nothing is selected")},
        {actDoExecuteScript, QT_TRANSLATE_NOOP("TFormExecSQL", "Execute script"),
         QT_TRANSLATE_NOOP("TFormExecSQL",
                           "Run the text as a script: statements ended by semicolons, all or none")},
        {actDoExecuteSqlTableList, QT_TRANSLATE_NOOP("TFormExecSQL", "Table list"),
         QT_TRANSLATE_NOOP("TFormExecSQL", "List the columns of every table with their types and keys")},
        {actCommitTrans, QT_TRANSLATE_NOOP("TFormExecSQL", "Commit"),
         QT_TRANSLATE_NOOP("TFormExecSQL", "Commit transaction")},
        {actRollbackTrans, QT_TRANSLATE_NOOP("TFormExecSQL", "Rollback"),
         QT_TRANSLATE_NOOP("TFormExecSQL", "Rollback transaction")},
        {actLoadFromFile, QT_TRANSLATE_NOOP("TFormExecSQL", "Open file"),
         QT_TRANSLATE_NOOP("TFormExecSQL", "Load statements from a file into the editor")},
        {actSaveToFile, QT_TRANSLATE_NOOP("TFormExecSQL", "Save to file"),
         QT_TRANSLATE_NOOP("TFormExecSQL", "Save the editor's statements to a file")},
        {actCancelRun, QT_TRANSLATE_NOOP("TFormExecSQL", "Cancel"),
         QT_TRANSLATE_NOOP("TFormExecSQL", "Stop the running statement (Esc)")},
    };
    // The hint serves both as the tooltip and as the status bar tip.
    for (const auto& caption : captions) {
        caption.Action->setText(Tr(caption.Text));
        caption.Action->setToolTip(Tr(caption.Hint));
        caption.Action->setStatusTip(Tr(caption.Hint));
    }
    m_grid->SetTexts(m_texts.Message("strtxtFiltering"), m_texts.Message("strtxtNoData"));
    // A label that is already showing a result keeps its text, but the running text is replaced,
    // because it belongs to the current state.
    if (IsRunning())
        m_resultLabel->setText(Tr(QT_TRANSLATE_NOOP("TFormExecSQL", "Running...")));
    UpdateRowCount();
}

bool TFormExecSQL::IsRunning() const
{
    return m_run->IsRunning();
}

void TFormExecSQL::Start(TRunKind kind)
{
    // A second command during a run is ignored, since the worker is still using the manager.
    if (IsRunning())
        return;
    QString statement;
    QStringList lines;
    switch (kind) {
    case TRunKind::Sql:
        // The statement is trimmed and passed on even when empty. Whether it can be run is left to
        // the manager.
        statement = m_editor->StatementText().trimmed();
        break;
    case TRunKind::Script:
        // A script is passed on as raw lines. Splitting it into statements is up to RunScript.
        lines = m_editor->toPlainText().split(QLatin1Char('\n'));
        break;
    case TRunKind::TableList:
        statement = TExecSqlManager::TableListSql();
        break;
    }
    // Set again on every run, so that the manager's not-connected text follows the most recent
    // language change.
    m_manager->SetNotConnectedText(m_texts.Message("strtxtExecSqlManager_001"));
    m_manager->PrepareRun();
    m_runKind = kind;
    m_runOk = false;
    m_runError.clear();
    TExecSqlManager* manager = m_manager.get();
    // The statement and the lines are copied into the closure, so edits made during the run don't
    // affect it. The raw manager pointer stays valid because the destructor waits for the worker
    // before m_manager goes.
    m_run->Start([this, manager, kind, statement, lines] {
        m_runOk = kind == TRunKind::Script ? manager->RunScript(lines, m_runError)
                                           : manager->RunSql(statement, m_runError);
    });
    SetRunning(true); // its end is queued to this thread, so it cannot come before
}

void TFormExecSQL::RunFinished()
{
    // The result is published on this thread before ShowResult, so that the grid and the row count
    // already see the new data.
    m_manager->PublishResult();
    SetRunning(false);
    ShowResult(m_runOk, m_runKind == TRunKind::Script, m_runError);
}

void TFormExecSQL::CancelRun()
{
    // Only asks the manager to cancel. The page stays in the running state until Finished arrives.
    if (IsRunning())
        m_manager->CancelRun();
}

void TFormExecSQL::EndTransaction(bool commit)
{
    // Commit and rollback go through the same manager as the worker, so they wait for the run to
    // end.
    if (IsRunning())
        return;
    // The return value tells whether a transaction was active. If none was, ShowResult shows the
    // failure label with no log and hides the grid.
    const bool wasActive = commit ? m_manager->CommitTransaction() : m_manager->RollbackTransaction();
    ShowResult(wasActive, false, QString());
}

void TFormExecSQL::SetRunning(bool running)
{
    // While a run is going on, every command that would use the manager is disabled, and only
    // Cancel is enabled.
    for (QAction* action :
         {actDoExecuteSql, actDoExecuteScript, actDoExecuteSqlTableList, actCommitTrans, actRollbackTrans})
        action->setEnabled(!running);
    actCancelRun->setEnabled(running);
    m_busy->setVisible(running);
    m_cancel->setVisible(running);
    // On leaving the running state the label is left alone, because ShowResult or the
    // fetch-failure handler sets it next.
    if (running) {
        m_resultLabel->setText(Tr(QT_TRANSLATE_NOOP("TFormExecSQL", "Running...")));
        m_resultLabel->setStyleSheet(RunningColour);
        m_resultLabel->show();
        m_rowCount->hide();
        m_log->hide();
    }
    // The main window listens to this signal to update its forwarded commands for the active tab.
    Q_EMIT RunningChanged(running);
}

void TFormExecSQL::ShowResult(bool ok, bool isScript, const QString& text)
{
    // There are three cases. A statement that succeeded shows the grid with label 001. A script
    // that succeeded hides the grid and shows label 006. A failure hides the grid, shows the log
    // when the error text is not empty, and shows label 007 or 002.
    const bool gridVisible = ok && !isScript;
    const bool logVisible = !ok && !text.isEmpty();
    // The grid's visibility is set before ShowLog so that ShowLog sees it hidden and lets a
    // failure's log fill the results.
    m_grid->setVisible(gridVisible);
    if (logVisible)
        ShowLog(text);
    else
        m_log->hide();
    const char* id = ok ? (isScript ? "strtxtFormExecSql_006" : "strtxtFormExecSql_001")
                        : (isScript ? "strtxtFormExecSql_007" : "strtxtFormExecSql_002");
    m_resultLabel->setText(m_texts.Message(id));
    m_resultLabel->setStyleSheet(ok ? OkColour : FailColour);
    m_resultLabel->show();
    UpdateRowCount();
}

// isHidden checks the explicit hide flag, so the choice is correct even when this page's tab is
// not the current one.
void TFormExecSQL::ShowLog(const QString& text)
{
    // Alone the log fills the results; under a grid it keeps to a strip at the bottom.
    m_log->setMaximumHeight(!m_grid->isHidden() ? LogUnderGridHeight : QWIDGETSIZE_MAX);
    m_log->setPlainText(text);
    m_log->show();
}

void TFormExecSQL::UpdateRowCount()
{
    // The row count is shown only after a run, with the grid and the result label both showing.
    const bool shown = !m_grid->isHidden() && !IsRunning() && !m_resultLabel->isHidden();
    m_rowCount->setVisible(shown);
    if (!shown)
        return;
    const bool more = m_grid->MoreFollow();
    // For example, with 200 rows read, more rows pending and a filter that shows 15, the text is
    // "Rows: 200, more follow when scrolled; shown: 15".
    QString text = more ? Tr(QT_TRANSLATE_NOOP("TFormExecSQL", "Rows: %1, more follow when scrolled"))
                        : Tr(QT_TRANSLATE_NOOP("TFormExecSQL", "Rows: %1"));
    text = text.arg(m_grid->ReadRows());
    if (m_grid->IsFiltered())
        text += QStringLiteral("; ") +
                Tr(QT_TRANSLATE_NOOP("TFormExecSQL", "shown: %1")).arg(m_grid->ShownRows());
    m_rowCount->setText(text);
}

QString TFormExecSQL::AskSqlFile(bool save)
{
    // On the heap: closing the console deletes its children, a dialog inside its exec() among them.
    const QPointer<QFileDialog> dialog =
        new QFileDialog(this, save ? Tr(QT_TRANSLATE_NOOP("TFormExecSQL", "Save as..."))
                                   : Tr(QT_TRANSLATE_NOOP("TFormExecSQL", "Open file...")));
    // Deleting through the QPointer does nothing if the dialog was already deleted together with
    // its parent.
    const auto release = qScopeGuard([&dialog] { delete dialog.data(); });
    dialog->setObjectName(save ? QStringLiteral("dlgSaveFile") : QStringLiteral("dlgOpenFile"));
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setNameFilters({Tr(QT_TRANSLATE_NOOP("TFormExecSQL", "SQL file (*.sql)")),
                            Tr(QT_TRANSLATE_NOOP("TFormExecSQL", "Text file (*.txt)")),
                            Tr(QT_TRANSLATE_NOOP("TFormExecSQL", "Any file (*)"))});
    // The suffix is appended when the user types a name without one, so "orders" is saved as
    // orders.sql.
    dialog->setDefaultSuffix(QStringLiteral("sql"));
    // exec returns first, and only then is the QPointer checked. A dialog that was deleted
    // meanwhile is never touched again.
    if (dialog->exec() != QDialog::Accepted || !dialog || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

void TFormExecSQL::LoadFromFile()
{
    const QString path = AskSqlFile(false);
    if (path.isEmpty())
        return;
    QFile file(path);
    // A path that no longer exists is ignored without any message.
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        ShowLog(
            Tr(QT_TRANSLATE_NOOP("TFormExecSQL", "The file could not be read: %1")).arg(file.errorString()));
        return;
    }
    QString text = DecodeFile(file.readAll());
    // Windows line ends become single newlines, so that the editor and a later split into lines on
    // '\n' see no stray carriage returns.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Replaced as one edit, so that Undo brings the previous statements back.
    QTextCursor cursor(m_editor->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
}

void TFormExecSQL::SaveToFile()
{
    const QString path = AskSqlFile(true);
    if (path.isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves an existing file intact.
    QSaveFile file(path);
    QString text = m_editor->toPlainText();
    // An empty editor is saved as an empty file. Any other text always ends with a newline.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    // The text is always written as UTF-8, so a Latin-1 file that is loaded and saved comes back
    // as UTF-8.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        qCWarning(lcQuarvexUi) << "saving" << file.fileName() << "failed:" << file.errorString();
        ShowLog(
            Tr(QT_TRANSLATE_NOOP("TFormExecSQL", "The file could not be saved: %1")).arg(file.errorString()));
    }
}

#pragma once
#include <QWidget>

#include <memory>

class QAction;
class QFileDialog;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QToolButton;
class TExecSqlManager;
class TFormResources;
class TResultGrid;
class TSqlEditor;
class TSqlRun;

// One tab of a console: the statement editor over the result (label, grid with its filter row,
// red log). Statements and scripts run on a worker thread through the page's own manager; the
// page shows that it runs and can cancel. It renders what the manager answers and decides nothing
// of its own about the database.
class TFormExecSQL : public QWidget {
    Q_OBJECT
public:
    TFormExecSQL(const TFormResources& texts, std::unique_ptr<TExecSqlManager> manager,
                 QWidget* parent = nullptr);
    ~TFormExecSQL() override;

    // The page's commands (objectNames as their members, without the m_).
    QAction* actDoExecuteSql = nullptr;
    QAction* actDoExecuteScript = nullptr;
    QAction* actDoExecuteSqlTableList = nullptr;
    QAction* actCommitTrans = nullptr;
    QAction* actRollbackTrans = nullptr;
    QAction* actLoadFromFile = nullptr;
    QAction* actSaveToFile = nullptr;
    QAction* actCancelRun = nullptr;

    void ShowResult(bool ok, bool isScript, const QString& text);
    bool IsRunning() const;
    // Texts of the window's language: captions, the filter row's and the empty grid's texts, the
    // manager's not-connected text. A result label already shown keeps its language.
    void Retranslate();

Q_SIGNALS:
    void RunningChanged(bool running);

private:
    enum class TRunKind { Sql, Script, TableList };
    void CreateActions();
    void CreateLayout();
    void Start(TRunKind kind);
    void RunFinished();
    void CancelRun();
    void EndTransaction(bool commit);
    void LoadFromFile();
    void SaveToFile();
    // The open and save dialogs' filters: SQL, text, any file.
    // The file to load or save; empty when cancelled or when the window went meanwhile.
    QString AskSqlFile(bool save);
    void SetRunning(bool running);
    void ShowLog(const QString& text);
    void UpdateRowCount();
    QString Tr(const char* source) const;

    const TFormResources& m_texts;
    std::unique_ptr<TExecSqlManager> m_manager;
    TSqlRun* m_run = nullptr;
    TSqlEditor* m_editor = nullptr;
    QLabel* m_resultLabel = nullptr;
    QLabel* m_rowCount = nullptr;
    QProgressBar* m_busy = nullptr;
    QToolButton* m_cancel = nullptr;
    TResultGrid* m_grid = nullptr;
    QPlainTextEdit* m_log = nullptr;
    // Written by the worker, read once it has ended.
    bool m_runOk = false;
    QString m_runError;
    TRunKind m_runKind = TRunKind::Sql;
};

#pragma once
#include "frmResources.h"
#include "uConsoleConnection.h"

#include <QList>
#include <QMainWindow>

class QAction;
class QComboBox;
class QLabel;
class QTabWidget;
class TFormExecSQL;
class TQuarvexRibbon;
class TQuarvexRibbonGroup;

// One console window: a ribbon, the "SQL n" tabs (one editor page each) and a status panel with
// the connection state. Its connection and language are its own; closing it frees its pages and
// their managers.
class TFormMainQuarvex : public QMainWindow {
    Q_OBJECT
public:
    TFormMainQuarvex(quintptr clientHandle, isc_db_handle databaseHandle, int language);
    ~TFormMainQuarvex() override;

    // The window's commands (objectNames as their members).
    QAction* actClose = nullptr;
    QAction* actTabNewAdd = nullptr;
    QAction* actFieldList = nullptr;
    QAction* actExecSql = nullptr;
    QAction* actExecScript = nullptr;
    QAction* actLoadFromFile = nullptr;
    QAction* actSaveToFile = nullptr;
    QAction* actCommitSql = nullptr;
    QAction* actRollbackSql = nullptr;

    // Adds a tab "SQL n" with its page; the page's index.
    int AddTab();
    bool ActivateTab(int index);
    TFormExecSQL* CurrentExecForm() const;
    bool IsConnected() const { return m_connection.IsConnected(); }
    void UpdateConnectionStatus();
    // 1 Polish, 2 English, 3 German; any other id gives English.
    void SetLanguage(int language);
    int Language() const { return m_texts.Language(); }

private:
    void CreateActions();
    void CreateRibbon();
    void CreateStatusBar();
    void Retranslate();
    // Database commands follow the connection, and wait while the current page runs.
    void UpdateCommands();
    void Forward(QAction* TFormExecSQL::*command);
    QString Tr(const char* source) const;

    TConsoleConnection m_connection;
    TFormResources m_texts;
    TQuarvexRibbon* m_ribbon = nullptr;
    TQuarvexRibbonGroup* m_groupActions = nullptr;
    TQuarvexRibbonGroup* m_groupActiveTab = nullptr;
    TQuarvexRibbonGroup* m_groupLanguage = nullptr;
    QComboBox* m_cmbLang = nullptr;
    QTabWidget* m_pcMain = nullptr;
    QLabel* m_statusImage = nullptr;
    QLabel* m_statusText = nullptr;
    int m_tabCounter = 0;
    QList<TFormExecSQL*> m_pages; // in tab order; the tabs own them
};

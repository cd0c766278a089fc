#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;
class TFormMainBrimora;

// Pictures of the SQL console, opened as a technician opens it: the settings window's "SQL
// Console" button, the station's access code typed into the prompt. In the console a select on the
// station's own tables, a failing statement and the table list are run, each in a tab of its own,
// and saved as <prefix>-result.png, <prefix>-error.png and <prefix>-tables.png once it has ended.
class TConsoleShots : public QObject {
    Q_OBJECT
public:
    TConsoleShots(TFormMainBrimora& main, const QString& prefix, QString accessCode, QObject* parent = nullptr);

    void Start();

Q_SIGNALS:
    void Finished(bool ok, const QString& message);

private:
    struct TStep {
        QString Name;
        QString Sql;            // typed and run with "Execute SQL"; empty: the table list
        bool NewTab = false;
    };
    void Poll();
    void RunStep();
    void Finish(bool ok, const QString& message);

    TFormMainBrimora& m_main;
    QString m_prefix;
    QString m_accessCode;
    QTimer m_poll;
    bool m_buttonPressed = false;
    bool m_codeTyped = false;
    QPointer<QWidget> m_console;
    std::vector<TStep> m_steps;
    size_t m_step = 0;
    QStringList m_saved;
};

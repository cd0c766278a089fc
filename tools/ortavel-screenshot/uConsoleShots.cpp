/*
 * Drives the SQL console through the settings window and saves one picture of the console per
 * step. Start opens the settings window. Every 50 ms, Poll then presses the database page's SQL
 * button, types the access code into the prompt and waits for the console window. RunStep then
 * runs each step in turn, waits for the statement to end and saves prefix-name.png. Every outcome
 * ends in Finish, which stops polling and reports through Finished.
 */
#include "uConsoleShots.h"

#include "shell/frmMainBrimora.h"
#include "shell/frmSettings.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {
constexpr int kPollMs = 50;
constexpr int kSettleMs = 400;
constexpr int kRunTimeoutMs = 20000;

// Opens nothing: it finds the visible top-level window of the console's class, or returns null
// while none is shown yet.
QWidget* OpenConsole()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && qstrcmp(widget->metaObject()->className(), "TFormMainQuarvex") == 0)
            return widget;
    return nullptr;
}

// The console window's own command (its pages have commands of the same names).
QAction* WindowAction(QWidget* console, const char* name)
{
    return console->findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

} // namespace

TConsoleShots::TConsoleShots(TFormMainBrimora& main, const QString& prefix, QString accessCode, QObject* parent)
    : QObject(parent), m_main(main), m_prefix(prefix), m_accessCode(std::move(accessCode))
{
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &TConsoleShots::Poll);
    // Steps run in this order: the last two open a new tab, and an empty statement means the table
    // list instead of SQL.
    m_steps = {
        {QStringLiteral("result"),
         QStringLiteral("select s.id, s.name, t.name as weighing_type, st.is_default\n"
                        "from scales s\n"
                        "join scale_weight_types st on st.id_scale = s.id\n"
                        "join weight_types t on t.id = st.id_weighting_type\n"
                        "order by s.id, t.name"),
         false},
        {QStringLiteral("error"), QStringLiteral("update scales set name = null"), true},
        {QStringLiteral("tables"), QString(), true},
    };
}

void TConsoleShots::Start()
{
    m_poll.start();
    // Deferred to the event loop, so Start returns before the settings window opens and runs its
    // own loop.
    QTimer::singleShot(0, &m_main, [this] { m_main.RunCommand(QStringLiteral("actSettings")); });
}

void TConsoleShots::Poll()
{
    // Each flag marks a stage as done, so each 50 ms tick handles only the next pending stage.
    if (!m_buttonPressed) {
        auto* settings = qobject_cast<TFormSettings*>(QApplication::activeModalWidget());
        if (!settings)
            return;
        m_buttonPressed = true;
        settings->tvSettings->setCurrentItem(settings->tvSettings->topLevelItem(TFormSettings::pageDbServer));
        // The prompt runs its own loop: the button is pressed from the event loop, not from here.
        QTimer::singleShot(0, settings->btnSqlManager, &QPushButton::click);
        return;
    }
    if (!m_codeTyped) {
        QWidget* prompt = QApplication::activeModalWidget();
        if (!prompt || prompt->objectName() != QLatin1String("TFormInputText"))
            return;
        m_codeTyped = true;
        prompt->findChild<QLineEdit*>(QStringLiteral("edtValue"))->setText(m_accessCode);
        prompt->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        return;
    }
    if (!m_console) {
        m_console = OpenConsole();
        if (!m_console)
            return;
        m_poll.stop();
        // A fixed size, so each picture is 1000 by 620 pixels.
        m_console->resize(1000, 620);
        QTimer::singleShot(kSettleMs, this, &TConsoleShots::RunStep);
    }
}

void TConsoleShots::RunStep()
{
    if (!m_console)
        return Finish(false, QStringLiteral("the console closed"));
    // After the last step, the console is closed and the settings window rejected before success
    // is reported.
    if (m_step == m_steps.size()) {
        m_console->close();
        if (auto* settings = qobject_cast<TFormSettings*>(QApplication::activeModalWidget()))
            settings->reject();
        return Finish(true, QStringLiteral("saved ") + m_saved.join(QStringLiteral(", ")));
    }
    const TStep& step = m_steps[m_step];
    if (step.NewTab)
        WindowAction(m_console, "actTabNewAdd")->trigger();
    const QList<QPlainTextEdit*> editors = m_console->findChildren<QPlainTextEdit*>(QStringLiteral("reSql"));
    QPlainTextEdit* editor = nullptr;
    // With several tabs, the last visible editor found is used.
    for (QPlainTextEdit* candidate : editors)
        if (candidate->isVisible())
            editor = candidate;
    if (!editor)
        return Finish(false, QStringLiteral("the console shows no editor"));
    if (step.Sql.isEmpty()) {
        WindowAction(m_console, "actFieldList")->trigger();
    } else {
        editor->setPlainText(step.Sql);
        WindowAction(m_console, "actExecSql")->trigger();
    }
    // The page's result label shows once the statement has ended.
    QWidget* page = editor->parentWidget();
    while (page && !page->objectName().startsWith(QLatin1String("FormExecSQL")))
        page = page->parentWidget();
    auto* label = page ? page->findChild<QLabel*>(QStringLiteral("lblSqlResult")) : nullptr;
    auto* running = page ? page->findChild<QWidget*>(QStringLiteral("pbRunning")) : nullptr;
    if (!label || !running)
        return Finish(false, QStringLiteral("the console's page has no result label"));
    auto* wait = new QTimer(this);
    wait->setInterval(kPollMs);
    // Example: 20000 / 50 gives 400 ticks, about 20 seconds, before a statement counts as never
    // ended.
    const int limit = kRunTimeoutMs / kPollMs;
    connect(wait, &QTimer::timeout, this, [this, wait, label, running, tries = 0]() mutable {
        // Done means the result label shows and the running indicator is hidden; tries grows only
        // while not done, so reaching the limit means failure.
        if (!(label->isVisible() && running->isHidden()) && ++tries < limit)
            return;
        wait->deleteLater();
        if (tries >= limit)
            return Finish(false, QStringLiteral("the statement did not end"));
        // Waits 400 ms more so that the result has been drawn before the grab.
        QTimer::singleShot(kSettleMs, this, [this] {
            const QString file = m_prefix + QLatin1Char('-') + m_steps[m_step].Name + QStringLiteral(".png");
            if (!m_console || !m_console->grab().save(file))
                return Finish(false, QStringLiteral("cannot write ") + file);
            m_saved << file;
            // The step counter moves on only after a saved picture, so a failed save stops the
            // series at that step.
            ++m_step;
            RunStep();
        });
    });
    wait->start();
}

void TConsoleShots::Finish(bool ok, const QString& message)
{
    m_poll.stop();
    // Finished is emitted on a later turn of the event loop, after the caller's stack has
    // returned.
    QTimer::singleShot(0, this, [this, ok, message] { Q_EMIT Finished(ok, message); });
}

// The settings window's SQL console on the real console library (build/bin/libquarvex.so, loaded
// with QLibrary as the program loads it): the level and the access code guard it, a console works
// on the program's own attachment, the library is loaded once, a missing one is named to the
// user, and the program with consoles open ends when its main window closes, closing the
// consoles before its connection.
#include "../data/SetupTool.h"
#include "ProgramDriver.h"
#include "SqlHelpers.h"
#include "TestDatabase.h"
#include "data/uAccessRights.h"
#include "data/uConnectionFb.h"
#include "helpers/cManagerSettings.h"
#include "helpers/uIniXml.h"
#include "shell/cManagerDLL.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"
#include "shell/frmMainBrimora.h"
#include "shell/frmSettings.h"
#include "shell/uProgram.h"
#include "shell/uSqlConsoleLauncher.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>

// Texts and outcomes readable in the failure messages.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(TSqlConsoleLauncher::TOutcome outcome, std::ostream* out)
{
    static const char* const names[] = {"NotConnected", "NoAccess",  "Cancelled",
                                        "WrongCode",    "NotLoaded", "Shown"};
    *out << names[int(outcome)];
}

namespace {

using TOutcome = TSqlConsoleLauncher::TOutcome;

QString BinDir()
{
    return qEnvironmentVariable("ORTAVEL_BIN_DIR", QStringLiteral(ORTAVEL_DEFAULT_BIN_DIR));
}

QString ConsoleLibrary()
{
    return BinDir() + QStringLiteral("/libquarvex.so");
}

// The console windows open now.
QList<QWidget*> OpenConsoles()
{
    QList<QWidget*> consoles;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qstrcmp(w->metaObject()->className(), "TFormMainQuarvex") == 0)
            consoles.append(w);
    return consoles;
}

// What the user does with each modal window that opens, in order.
struct TAnswer {
    enum TKind { Type, Cancel, Confirm } Kind;
    QString Text; // typed into the text input dialog
};

// Answers the modal windows opened while it lives, in order, and records what they showed;
// a window beyond the answers is recorded as unexpected and closed.
class TModalScript {
public:
    // except: a modal window already open that is not answered (the one the action runs in).
    explicit TModalScript(QList<TAnswer> answers, QWidget* except = nullptr) : m_answers(std::move(answers))
    {
        if (except)
            m_handled.append(except);
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start();
    }

    bool AllAnswered() const { return m_used == m_answers.size(); }
    QStringList Messages;   // texts of the message windows
    QStringList Prompts;    // caption | label | masked of the text input dialogs
    QStringList Unexpected; // windows nobody expected

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (m_handled.contains(modal)) {
            // An answer that did not close its window (or a window the action itself waits in)
            // would leave the test hanging: after a while it is closed as unexpected.
            if (modal == m_current && m_since.elapsed() > 5000) {
                Unexpected.append(modal->windowTitle() + QStringLiteral(" (left open)"));
                modal->close();
            }
            return;
        }
        m_handled.append(modal);
        m_current = modal;
        m_since.start();
        auto* message = modal->findChild<QLabel*>(QStringLiteral("LblText"));
        auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("edtValue"));
        if (message)
            Messages.append(message->text());
        if (edit)
            Prompts.append(QStringLiteral("%1 | %2 | %3")
                               .arg(modal->windowTitle(),
                                    modal->findChild<QLabel*>(QStringLiteral("lblCaption"))->text(),
                                    edit->echoMode() == QLineEdit::Password ? QStringLiteral("masked")
                                                                            : QStringLiteral("shown")));
        const TAnswer::TKind kind = m_used < m_answers.size() ? m_answers[m_used].Kind : TAnswer::Cancel;
        // Each answer is for its kind of window only.
        const bool fits = m_used < m_answers.size() && (kind == TAnswer::Type      ? edit != nullptr
                                                        : kind == TAnswer::Confirm ? message != nullptr
                                                                                   : true);
        if (!fits) {
            Unexpected.append(modal->windowTitle());
            modal->close();
            return;
        }
        const QString text = m_answers[m_used++].Text;
        switch (kind) {
        case TAnswer::Type:
            QTest::keyClicks(edit, text);
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
            break;
        case TAnswer::Cancel:
            QTest::keyClick(modal, Qt::Key_Escape);
            break;
        case TAnswer::Confirm:
            QTest::keyClick(modal, Qt::Key_Return);
            break;
        }
    }

    QList<TAnswer> m_answers;
    qsizetype m_used = 0;
    QList<QPointer<QWidget>> m_handled;
    QPointer<QWidget> m_current;
    QElapsedTimer m_since;
    QTimer m_poll;
};

TAnswer Typed(const char* text)
{
    return {TAnswer::Type, QString::fromUtf8(text)};
}

const TAnswer Cancelled{TAnswer::Cancel, {}};
const TAnswer Confirmed{TAnswer::Confirm, {}};

class SqlConsoleLauncher : public testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication("test_sqlconsole"); }

    void SetUp() override
    {
        lang.SetActiveLanguage(TManagerLanguages::English);
        const QString file = dir.filePath(QStringLiteral("settings.kvd"));
        {
            TIniXml ini(file);
            ini.WriteBool(QStringLiteral("DATABASE/IS_LOCAL"), true);
            ini.WriteInteger(QStringLiteral("GENERAL/LANGUAGE"), TManagerLanguages::English);
            ASSERT_TRUE(ini.Save());
        }
        settings.SetFileName(file);
        ASSERT_TRUE(settings.LoadSettings());
    }

    void TearDown() override
    {
        consoles.UnloadConsole();
        EXPECT_TRUE(OpenConsoles().isEmpty()) << "unloading left consoles open";
    }

    // Runs the command as the settings window's button does, the modal windows answered in order.
    TOutcome Open(TModalScript& script)
    {
        TSqlConsoleLauncher::TParts parts;
        parts.Consoles = &consoles;
        parts.Connection = &db.Connection();
        parts.Settings = &settings;
        parts.SettingsLevel = [this] { return level; };
        parts.LibraryFile = library;
        const TOutcome outcome = TSqlConsoleLauncher(std::move(parts)).Open(nullptr);
        EXPECT_TRUE(script.AllAnswered()) << "a window the user should have seen did not open";
        EXPECT_TRUE(script.Unexpected.isEmpty()) << script.Unexpected.join(QLatin1Char(',')).toStdString();
        return outcome;
    }

    TdmLang lang;
    TTestDatabase db;
    QTemporaryDir dir;
    TManagerSettings settings;
    TManagerDLL consoles; // after the database: closed before it goes
    int level = TAccessLevels::Full;
    QString library = ConsoleLibrary();
};

// Refusals: nothing is loaded and no console opens.
struct TRefusalCase {
    const char* Name;
    int Level;
    QList<TAnswer> Answers;
    TOutcome Outcome;
    const char* Message; // empty: none
};

class SqlConsoleRefusal : public SqlConsoleLauncher, public testing::WithParamInterface<TRefusalCase> {};

TEST_P(SqlConsoleRefusal, LoadsNothing)
{
    const TRefusalCase& c = GetParam();
    level = c.Level;
    TModalScript script(c.Answers);
    EXPECT_EQ(Open(script), c.Outcome);
    if (*c.Message)
        EXPECT_EQ(script.Messages.join(QLatin1Char('|')).toStdString(), c.Message);
    else
        EXPECT_TRUE(script.Messages.isEmpty()) << script.Messages.join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(consoles.IsLoaded());
    EXPECT_TRUE(OpenConsoles().isEmpty());
}

constexpr const char* WrongCode = "Incorrect password. No access!";
constexpr const char* NoLevel = "The SQL console needs full access to the settings.";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlConsoleRefusal,
    testing::Values(
        TRefusalCase{"WrongCode", TAccessLevels::Full, {Typed("vr4hpxa"), Confirmed}, TOutcome::WrongCode, WrongCode},
        TRefusalCase{"InnerBlank", TAccessLevels::Full, {Typed("vr4h pxaz"), Confirmed}, TOutcome::WrongCode,
                     WrongCode},
        TRefusalCase{"Cancelled", TAccessLevels::Full, {Cancelled}, TOutcome::Cancelled, ""},
        // Below full access the code is not even asked, so it cannot be tried out.
        TRefusalCase{"OwnRecordsLevel", TAccessLevels::OwnRecords, {Confirmed}, TOutcome::NoAccess, NoLevel},
        TRefusalCase{"ReadOnlyLevel", TAccessLevels::ReadOnly, {Confirmed}, TOutcome::NoAccess, NoLevel},
        TRefusalCase{"NoAccessLevel", TAccessLevels::NoAccess, {Confirmed}, TOutcome::NoAccess, NoLevel}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

TEST_F(SqlConsoleLauncher, AsksForTheCodeMaskedUnderTheConsolesCaption)
{
    TModalScript script({Typed("nope"), Confirmed});
    EXPECT_EQ(Open(script), TOutcome::WrongCode);
    EXPECT_EQ(script.Prompts.join(QLatin1Char('/')).toStdString(),
              "SQL Console | Enter the password | masked");
}

TEST_F(SqlConsoleLauncher, WithoutTheDatabaseDoesNothing)
{
    db.Connection().Disconnect();
    TModalScript script({});
    EXPECT_EQ(Open(script), TOutcome::NotConnected);
    EXPECT_FALSE(consoles.IsLoaded());
}

// A library that cannot be used is named to the user and holds nothing, so a later opening with
// the right file works.
TEST_F(SqlConsoleLauncher, UnusableLibraryIsNamedAndTheNextOpeningTriesAgain)
{
    const QString missing = dir.filePath(QStringLiteral("no-console-here/libquarvex.so"));
    const QString broken = dir.filePath(QStringLiteral("libquarvex.so"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a library\n");
    }
    // A real library, but not the console: it has none of the entry points.
    const QString foreign =
        QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
    ASSERT_TRUE(QFile::exists(foreign)) << foreign.toStdString();
    const QString prefix = QStringLiteral("The SQL console cannot be opened: the library ");
    const QList<QPair<QString, QString>> cases{
        {missing, prefix + missing + QStringLiteral(" was not found.")},
        {broken, prefix + broken + QStringLiteral(" could not be loaded (")}, // then the loader's reason
        {foreign, prefix + foreign + QStringLiteral(" has no function InitializeQuarvex.")}};
    for (const auto& [file, message] : cases) {
        library = file;
        TModalScript script({Typed("vr4hpxaz"), Confirmed});
        EXPECT_EQ(Open(script), TOutcome::NotLoaded) << file.toStdString();
        ASSERT_EQ(script.Messages.size(), 1);
        EXPECT_TRUE(script.Messages[0].startsWith(message)) << script.Messages[0].toStdString();
        EXPECT_FALSE(consoles.IsLoaded());
        EXPECT_TRUE(OpenConsoles().isEmpty());
    }

    library = ConsoleLibrary();
    TModalScript script({Typed("vr4hpxaz")});
    EXPECT_EQ(Open(script), TOutcome::Shown);
    EXPECT_TRUE(script.Messages.isEmpty()) << script.Messages.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(consoles.LoadedFile(), library);
    EXPECT_EQ(OpenConsoles().size(), 1);
}

// Runs sql in the console's current page as the technician does (typed, then "Execute SQL") and
// returns the first value of its result grid once the run has ended.
QVariant RunInConsole(QWidget* console, const QString& sql)
{
    auto* editor = console->findChild<QPlainTextEdit*>(QStringLiteral("reSql"));
    auto* grid = console->findChild<QTableView*>(QStringLiteral("gridViewSqlResult"));
    auto* result = console->findChild<QLabel*>(QStringLiteral("lblSqlResult"));
    auto* running = console->findChild<QWidget*>(QStringLiteral("pbRunning"));
    auto* execute = console->findChild<QAction*>(QStringLiteral("actExecSql"));
    if (!editor || !grid || !result || !running || !execute) {
        ADD_FAILURE() << "the console has no editor, grid, result label, run indicator or execute command";
        return {};
    }
    editor->setPlainText(sql);
    execute->trigger();
    if (!QTest::qWaitFor([result, running] { return result->isVisible() && running->isHidden(); }, 10000)) {
        ADD_FAILURE() << "the statement did not end";
        return {};
    }
    EXPECT_TRUE(grid->model() && grid->model()->rowCount() > 0) << result->text().toStdString();
    return grid->model() ? grid->model()->index(0, 0).data() : QVariant();
}

TEST_F(SqlConsoleLauncher, RightCodeAndLevelOpenAConsoleOnTheProgramsOwnAttachmentInItsLanguage)
{
    settings.Settings().SetIdLanguage(TManagerLanguages::German);
    TModalScript script({Typed("  VR4HPXAZ ")});
    ASSERT_EQ(Open(script), TOutcome::Shown);
    EXPECT_TRUE(script.Messages.isEmpty()) << script.Messages.join(QLatin1Char(',')).toStdString();
    const QList<QWidget*> open = OpenConsoles();
    ASSERT_EQ(open.size(), 1);
    auto* language = open[0]->findChild<QComboBox*>(QStringLiteral("cmbLang"));
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(language->currentData().toInt(), TManagerLanguages::German);
    const QVariant own =
        SqlValue(db.Connection(), QStringLiteral("select current_connection from rdb$database"));
    EXPECT_EQ(
        RunInConsole(open[0], QStringLiteral("select current_connection from rdb$database")).toLongLong(),
        own.toLongLong())
        << "the console works on an attachment of its own";
}

// The station's own code (set by its installer) replaces the built-in one.
TEST_F(SqlConsoleLauncher, TheStationsCodeReplacesTheBuiltInOne)
{
    settings.Settings().SetSqlConsoleCode(QStringLiteral("Gate-42"));
    {
        TModalScript script({Typed("vr4hpxaz"), Confirmed});
        EXPECT_EQ(Open(script), TOutcome::WrongCode);
    }
    TModalScript script({Typed("gate-42 ")});
    EXPECT_EQ(Open(script), TOutcome::Shown);
    EXPECT_EQ(OpenConsoles().size(), 1);
}

// Loaded once: the second opening does not look for the file again (here it is gone by then) and
// shows one more console.
TEST_F(SqlConsoleLauncher, OpeningTwiceLoadsOnceAndShowsTwoConsoles)
{
    library = dir.filePath(QStringLiteral("libquarvex.so"));
    ASSERT_TRUE(QFile::copy(ConsoleLibrary(), library));
    for (int opening = 1; opening <= 2; ++opening) {
        TModalScript script({Typed("vr4hpxaz")});
        EXPECT_EQ(Open(script), TOutcome::Shown) << "opening " << opening;
        EXPECT_TRUE(script.Messages.isEmpty()) << script.Messages.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(OpenConsoles().size(), opening);
        EXPECT_EQ(consoles.LoadedFile(), library);
        ASSERT_TRUE(QFile::remove(library) || opening == 2);
    }
    consoles.UnloadConsole();
    EXPECT_FALSE(consoles.IsLoaded());
    EXPECT_TRUE(OpenConsoles().isEmpty());
}

// Clicks the console's "Add new tab" as the user does, through the window system (a window
// blocked by a modal one ignores it); returns the console's number of tabs afterwards.
int ClickAddTab(QWidget* console)
{
    auto* button = console->findChild<QToolButton*>(QStringLiteral("btnTabNewAdd"));
    auto* tabs = console->findChild<QTabWidget*>(QStringLiteral("pcMain"));
    if (!button || !tabs || !console->windowHandle()) {
        ADD_FAILURE() << "the console has no add-tab button or tabs";
        return 0;
    }
    QTest::mouseClick(console->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(console, button->rect().center()));
    QTest::qWait(50);
    return tabs->count();
}

// Run only by the test below, in a process of its own, as the program runs (its own start, its
// own settings window, the library beside the program): the administrator opens two consoles,
// uses one, and closes the main window while both are open.
TEST(SqlConsoleProgramChild, DISABLED_ClosesTheMainWindowWithTwoConsolesOpen)
{
    const QString password = qEnvironmentVariable("ORTAVEL_TEST_ADMIN_PASSWORD");
    ASSERT_FALSE(password.isEmpty());
    EnsureApplication("test_sqlconsole");
    static QtMessageHandler previous = nullptr;
    previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (text.contains(QLatin1String("console library unloaded"))) {
                const TConnectionFb* connection = TConnectionFb::Instance();
                std::printf("consoles closed while the program's connection was %s\n",
                            connection && connection->IsConnected() ? "open" : "gone");
                std::fflush(stdout);
            }
            if (previous)
                previous(type, context, text);
        });

    LogInAs(QStringLiteral("admin"), password);
    qsizetype inSettings = 0, afterSettings = 0;
    int tabsAfterClick = 0;
    QVariant consoleConnection, ownConnection;
    WhenProgramReady(
        [](TFormMainBrimora& main) { return main.Action(QStringLiteral("actSettings"))->isEnabled(); },
        [&](TFormMainBrimora& main) {
            WhenModalShown([&](QWidget* window) {
                auto* settings = qobject_cast<TFormSettings*>(window);
                ASSERT_NE(settings, nullptr);
                settings->ShowPage(TFormSettings::pageDbServer);
                TModalScript codes({Typed(" VR4HPXAZ"), Typed("vr4hpxaz")}, settings);
                for (int i = 0; i < 2; ++i)
                    QTest::mouseClick(settings->btnSqlManager, Qt::LeftButton);
                EXPECT_TRUE(codes.AllAnswered());
                const QList<QWidget*> open = OpenConsoles();
                inSettings = open.size();
                if (!open.isEmpty()) {
                    consoleConnection =
                        RunInConsole(open[0], QStringLiteral("select current_connection from rdb$database"));
                    ownConnection = SqlValue(*TConnectionFb::Instance(),
                                             QStringLiteral("select current_connection from rdb$database"));
                    // A long result read only in part keeps its cursor and transaction
                    // open on the program's attachment until the console closes.
                    if (open.size() > 1)
                        RunInConsole(open[1], QStringLiteral("select a.rdb$field_name from "
                                                             "rdb$fields a cross join rdb$fields b"));
                }
                // The settings window stays open and the consoles take the user's clicks (through
                // the window system, which ignores a window a modal one blocks).
                if (!open.isEmpty())
                    tabsAfterClick = ClickAddTab(open[0]);
                settings->reject();
            });
            main.RunCommand(QStringLiteral("actSettings"));
            afterSettings = OpenConsoles().size();
            main.Action(QStringLiteral("actAppClose"))->trigger();
        });
    EXPECT_EQ(RunOrtavel(), 0);
    EXPECT_EQ(inSettings, 2);
    EXPECT_EQ(afterSettings, 2) << "the consoles closed with the settings window";
    EXPECT_EQ(tabsAfterClick, 2) << "the settings window blocks the consoles";
    EXPECT_TRUE(ownConnection.isValid());
    EXPECT_EQ(consoleConnection.toLongLong(), ownConnection.toLongLong());
    EXPECT_TRUE(TConnectionFb::ShutdownEngine());
}

TEST(SqlConsoleProgram, EndsWhenItsMainWindowClosesWithTwoConsolesOpenAndClosesThemFirst)
{
    EnsureApplication("test_sqlconsole");
    QTemporaryDir dir;
    const TSetupRun setup = RunSetup({QStringLiteral("--data-dir"), dir.path(),
                                      QStringLiteral("--admin-password"), QStringLiteral("console-pass")});
    ASSERT_EQ(setup.ExitCode, 0) << setup.Err.toStdString();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORTAVEL_DATA_DIR"), dir.path());
    environment.insert(QStringLiteral("ORTAVEL_TEST_ADMIN_PASSWORD"), QStringLiteral("console-pass"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=SqlConsoleProgramChild.*")});
    const bool ended = child.waitForFinished(60000);
    if (!ended) {
        child.kill();
        child.waitForFinished(5000);
    }
    const QString said = QString::fromUtf8(child.readAll());
    ASSERT_TRUE(ended) << "the program did not end with consoles open\n" << said.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << said.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("consoles closed while the program's connection was open")))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("[  PASSED  ] 1 test"))) << said.toStdString();
}

} // namespace

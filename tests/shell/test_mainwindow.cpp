// The program's start and its main window, offscreen: no settings file, no database, a user with
// few rights, commands without a window yet, and the colour scheme kept in the settings.
#include "../data/SetupTool.h"
#include "ProgramDriver.h"
#include "SqlHelpers.h"
#include "TestDatabase.h"
#include "access/cAccessManagers.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/ui/uAttributePanelStack.h"
#include "data/uDbSchema.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "helpers/cManagerSettings.h"
#include "helpers/uIniXml.h"
#include "scalelink/cManagerScales.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"
#include "shell/frmMainBrimora.h"
#include "shell/frmSettings.h"
#include "shell/uAncestorForMDIChild.h"
#include "shell/uMainCommands.h"
#include "shell/uProgram.h"
#include "shell/uUnsavedChanges.h"
#include "station/uStationTexts.h"
#include "station/ui/frmScale.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QMenu>
#include <QToolButton>

namespace {

// When the window has no LblText label, a marker text is returned rather than dereferencing null,
// so a wrong window shows up in the failure output.
QString MessageText(QWidget* box)
{
    auto* label = box->findChild<QLabel*>(QStringLiteral("LblText"));
    return label ? label->text() : QStringLiteral("<not a message window>");
}

// Runs command on the main window and returns the text of the message box it shows.
QString MessageOf(TFormMainBrimora& main, const QString& command)
{
    // The handler must be in place before the command, since the box is modal. Escape closes the
    // box so RunCommand can return. The result stays empty when no box opens.
    QString shown;
    WhenModalShown([&](QWidget* box) {
        shown = MessageText(box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    main.RunCommand(command);
    return shown;
}

QString Label(QWidget& main, const char* name)
{
    // Returns an empty string when no label has that name, so a missing label fails the comparison
    // instead of crashing.
    auto* label = main.findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QString();
}

// A settings file of the local (embedded) mode and nothing else.
void WriteLocalSettings(const QString& file)
{
    // Only the local-mode flag is written. Language, server and the rest are left to the program's
    // defaults.
    TIniXml ini(file);
    ini.WriteBool(QStringLiteral("DATABASE/IS_LOCAL"), true);
    // A failed save ends only this helper; the calling test goes on.
    ASSERT_TRUE(ini.Save());
}

// Each test points the program at its own temporary data folder through the environment. TearDown
// removes the variable so it does not reach later tests.
class ProgramStart : public testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication("test_mainwindow"); }
    void SetUp() override { qputenv("ORTAVEL_DATA_DIR", dir.path().toUtf8()); }
    void TearDown() override { qunsetenv("ORTAVEL_DATA_DIR"); }
    QTemporaryDir dir;
};

TEST_F(ProgramStart, WithoutSettingsFileShowsTheErrorAndEndsWithCode1)
{
    QString shown;
    // Registered before RunOrtavel, which only returns once the program ends and so would block on
    // the box otherwise.
    WhenModalShown([&](QWidget* box) {
        shown = MessageText(box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(RunOrtavel(), 1);
    // The settings are missing, so the default language (Polish) speaks.
    EXPECT_EQ(shown, QStringLiteral("Brak pliku ustawień. Nie można uruchomić programu!"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("settings.kvd")))) << "the program never makes it";
}

TEST_F(ProgramStart, UnreachableDatabaseLeavesOnlyTheCommandsWithoutDatabase)
{
    // Local mode, and no database file in the data folder.
    WriteLocalSettings(dir.filePath(QStringLiteral("settings.kvd")));
    bool checked = false;
    QString settingsMessage;
    // The first callback decides when the main window counts as ready, here at once. The second
    // runs the checks and then closes the program.
    WhenProgramReady(
        [](TFormMainBrimora&) { return true; },
        [&](TFormMainBrimora& main) {
            QTest::qWait(50); // the session start is queued after the show
            // No language in the settings and no installation file: English.
            EXPECT_EQ(Label(main, "lblDatabase"), QStringLiteral("Local database - Not connected"));
            // Compared with the translation looked up by the same id, not with a literal.
            EXPECT_EQ(Label(main, "lblUser"), qtTrId("strtxtFormMain003"));
            // Every command that needs the database must be off.
            for (const char* command :
                 {"actWeightings", "actElements", "actReportCreator", "actReportTemplates",
                  "actManagingUsers", "actManagingDictionaries", "actManagingAccess", "actManagingElemTypes",
                  "actManagingWeightTypes"})
                EXPECT_FALSE(main.Action(QLatin1String(command))->isEnabled()) << command;
            // The commands that need no database stay on.
            for (const char* command :
                 {"actSettings", "actViewStyleBlack", "actWindowCascade", "actAppAbout", "actAppClose"})
                EXPECT_TRUE(main.Action(QLatin1String(command))->isEnabled()) << command;
            // No scale buttons are made when there is no database.
            EXPECT_TRUE(
                main.findChildren<QAction*>(QRegularExpression(QStringLiteral("^actScale_"))).isEmpty());
            // The settings stay reachable to mend the connection: their database page.
            WhenModalShown([&](QWidget* dialog) {
                // Only a settings dialog records a page. Any other dialog is just closed, leaving
                // the text empty so the final check fails.
                if (auto* settings = qobject_cast<TFormSettings*>(dialog))
                    settingsMessage = settings->pgMain->currentWidget() == settings->pgMain->widget(
                                                                               TFormSettings::pageDbServer)
                                          ? QStringLiteral("database page")
                                          : QStringLiteral("another page");
                dialog->close();
            });
            main.Action(QStringLiteral("actSettings"))->trigger();
            // Set before closing; if the main window never became ready, this stays false and the
            // message after the run says so.
            checked = true;
            // Closing here makes RunOrtavel return with 0.
            main.Action(QStringLiteral("actAppClose"))->trigger();
        });
    EXPECT_EQ(RunOrtavel(), 0);
    EXPECT_TRUE(checked) << "the main window never came up";
    EXPECT_EQ(settingsMessage, QStringLiteral("database page"));
}

// A second Ortavel on the same station: the first one's embedded engine keeps the database for
// itself, and the second says so in words, naming the file, instead of only "Not connected".
TEST_F(ProgramStart, DatabaseHeldByAnotherProgramIsNamedInTheMessageAndTheStatusBar)
{
    // Creates a real database in the data folder with an administrator password.
    const TSetupRun setup = RunSetup({QStringLiteral("--data-dir"), dir.path(),
                                      QStringLiteral("--admin-password"), QStringLiteral("first-pass")});
    ASSERT_EQ(setup.ExitCode, 0) << setup.Err.toStdString();
    const QString database = dir.filePath(QStringLiteral("database/Brimora.fdb"));

    // The first program waits at its login with the database open.
    QProcess first;
    // The first program gets the same data folder and the offscreen platform, so it runs without a
    // display and opens the same database file.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ORTAVEL_DATA_DIR"), dir.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    first.setProcessEnvironment(environment);
    first.start(qEnvironmentVariable("ORTAVEL_BIN_DIR") + QStringLiteral("/ortavel"), QStringList{});
    // Kills the first program on every way out of the test, failed assertions included, so it
    // never outlives the test holding the database.
    const auto stop = qScopeGuard([&first] {
        first.kill();
        first.waitForFinished(5000);
    });
    QByteArray said;
    // Polls the first program's standard error for up to 20 seconds in 20 ms reads, adding each
    // read to what it said. It stops on "connected to" or when the process has ended, and the
    // assertion below tells the two apart.
    const bool holds = QTest::qWaitFor(
        [&] {
            first.waitForReadyRead(20);
            said += first.readAllStandardError();
            return said.contains("connected to") || first.state() == QProcess::NotRunning;
        },
        20000);
    ASSERT_TRUE(holds && said.contains("connected to"))
        << "the first program did not open the database: " << said.toStdString();

    QString shown, expectedMessage, status, expectedStatus, notConnected;
    WhenModalShown([&](QWidget* box) {
        shown = MessageText(box);
        // The expected text is built inside the handler, while the program runs, because the
        // language is only in place then.
        expectedMessage = DatabaseRefusalText(TConnectionFb::TRefusal::InUseElsewhere, database, 0, {});
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // Ready only once the refusal message was shown, so the status bar is read after the refusal.
    WhenProgramReady([&](TFormMainBrimora&) { return !shown.isEmpty(); },
                     [&](TFormMainBrimora& main) {
                         status = Label(main, "lblDatabase");
                         expectedStatus = DatabaseStatusText(true, false, TConnectionFb::TRefusal::InUseElsewhere);
                         notConnected = DatabaseStatusText(true, false);
                         EXPECT_FALSE(main.Action(QStringLiteral("actWeightings"))->isEnabled());
                         EXPECT_TRUE(main.Action(QStringLiteral("actSettings"))->isEnabled());
                         main.Action(QStringLiteral("actAppClose"))->trigger();
                     });
    EXPECT_EQ(RunOrtavel(), 0);
    EXPECT_EQ(shown, expectedMessage);
    EXPECT_TRUE(shown.contains(database)) << shown.toStdString();
    EXPECT_EQ(status, expectedStatus);
    // The refusal must give its own status text, not the plain two-argument "not connected" one.
    EXPECT_NE(status, notConnected);
}

// A database of another schema version is never worked on: the program names the version and
// what to do (the upgrade command, or a newer program), and keeps the database commands off.
TEST_F(ProgramStart, DatabaseOfAnotherSchemaVersionIsNamedAndLeftAlone)
{
    const TSetupRun setup = RunSetup({QStringLiteral("--data-dir"), dir.path(), QStringLiteral("--admin-password"),
                                      QStringLiteral("station-pass")});
    ASSERT_EQ(setup.ExitCode, 0) << setup.Err.toStdString();
    const QString database = dir.filePath(QStringLiteral("database/Brimora.fdb"));
    const int program = TDbSchema::ProgramVersion();
    // One version below the program's and one above, each with the refusal kind it must produce.
    for (const auto& [version, refusal] : {std::pair{program - 1, TConnectionFb::TRefusal::OlderSchema},
                                          std::pair{program + 1, TConnectionFb::TRefusal::NewerSchema}}) {
        {
            // The writer lives only in this block, so it is gone before the program starts.
            TConnectionFb writer;
            writer.Open(TDbLocation{{}, database, QStringLiteral("SYSDBA"), {}});
            ExecSql(writer, QStringLiteral("update DB_SCHEMA set SCHEMA_VERSION = ?"), {version});
        }
        // The texts are read while the program runs: its language is gone after.
        QString shown, expectedMessage, status, expectedStatus;
        WhenModalShown([&](QWidget* box) {
            shown = MessageText(box);
            expectedMessage = DatabaseRefusalText(refusal, database, version, dir.path());
            QTest::keyClick(box, Qt::Key_Escape);
        });
        WhenProgramReady([&](TFormMainBrimora&) { return !shown.isEmpty(); },
                         [&](TFormMainBrimora& main) {
                             status = Label(main, "lblDatabase");
                             expectedStatus = DatabaseStatusText(true, false, refusal);
                             EXPECT_FALSE(main.Action(QStringLiteral("actWeightings"))->isEnabled());
                             EXPECT_TRUE(main.Action(QStringLiteral("actSettings"))->isEnabled());
                             main.Action(QStringLiteral("actAppClose"))->trigger();
                         });
        EXPECT_EQ(RunOrtavel(), 0);
        EXPECT_EQ(shown.toStdString(), expectedMessage.toStdString());
        EXPECT_TRUE(shown.contains(QString::number(version))) << shown.toStdString();
        EXPECT_EQ(status.toStdString(), expectedStatus.toStdString());
        EXPECT_NE(status, DatabaseStatusText(true, false)) << "more than \"not connected\"";
        // Reopened after the program has ended: the version must still be the one written.
        TConnectionFb reader;
        reader.Open(TDbLocation{{}, database, QStringLiteral("SYSDBA"), {}});
        EXPECT_EQ(SqlValue(reader, QStringLiteral("select SCHEMA_VERSION from DB_SCHEMA")).toInt(), version)
            << "the program changed nothing";
    }
}

// The whole program on a demo station: the real station window behind the scale button, with
// the program's own commit, catalogues and panels, weighs on the test scale and stores it.
TEST_F(ProgramStart, DemoStationWeighsOnTheTestScaleOpenedFromItsButton)
{
    // A demo setup, so the database already holds the scales, types and panels the station window
    // uses.
    const TSetupRun setup = RunSetup({QStringLiteral("--data-dir"), dir.path(), QStringLiteral("--demo"),
                                      QStringLiteral("--admin-password"), QStringLiteral("demo-pass")});
    ASSERT_EQ(setup.ExitCode, 0) << setup.Err.toStdString();
    LogInAs(QStringLiteral("admin"), QStringLiteral("demo-pass"));
    QString status, expected;
    // The scale buttons are enabled once the operator's session has started.
    const auto button = [](TFormMainBrimora& main) {
        return main.findChild<QAction*>(QStringLiteral("actScale_2"));
    };
    WhenProgramReady(
        [&](TFormMainBrimora& main) { return button(main) && button(main)->isEnabled(); },
        [&](TFormMainBrimora& main) {
            // Closes the program on every way out of this callback, failed assertions included, so
            // RunOrtavel returns.
            const auto close =
                qScopeGuard([&main] { main.Action(QStringLiteral("actAppClose"))->trigger(); });
            button(main)->trigger();
            // Asking for the station's key returns the window the button opened, or null when none
            // was opened.
            auto* station = qobject_cast<TFormScale*>(main.ShowChildWindow(TFormMainBrimora::StationKey(2)));
            ASSERT_NE(station, nullptr) << "the button did not open a station window";
            ASSERT_TRUE(QTest::qWaitForWindowExposed(station));
            ASSERT_GT(station->Engine().Weighting().IdWeightingType(), 300) << "the demo type is not chosen";
            ASSERT_FALSE(station->scrollBoxData->Panels().isEmpty());
            // Types the identifier into the first panel's line edit.
            QTest::keyClicks(station->scrollBoxData->Panels()[0]->findChild<QLineEdit*>(),
                             QStringLiteral("DM 101"));
            // On the test scale: start it, give one axis of 5100, add that axis, then weigh.
            station->actTestStart->trigger();
            station->seTestAxisValue->setValue(5100);
            station->actTestAddAxis->trigger();
            station->actDoWeighting->trigger();
            expected = StationTexts::WeightingOk() + QStringLiteral(" - ");
            (void)QTest::qWaitFor([&] { return station->lblStatusText->text().contains(expected); }, 5000);
            status = station->lblStatusText->text();
        });
    EXPECT_EQ(RunOrtavel(), 0);
    // An empty expected text means the callback never got as far as weighing.
    ASSERT_FALSE(expected.isEmpty()) << "the station was never weighed on";
    EXPECT_TRUE(status.contains(expected)) << status.toStdString();

    TConnectionFb connection;
    connection.Open(
        TDbLocation{{}, dir.filePath(QStringLiteral("database/Brimora.fdb")), QStringLiteral("SYSDBA"), {}});
    TFbTransaction t(connection, true);
    TFbQuery stored(t);
    stored.Prepare(QStringLiteral("select ID_SCALE, VALUE_GROSS, trim(WEIGHTING_IDENT) from WEIGHTINGS"));
    stored.Execute();
    // Exactly one row must be stored: scale 2, gross 5100, and the typed identifier trimmed of
    // padding.
    ASSERT_TRUE(stored.Next());
    EXPECT_EQ(stored.Value(0).toInt(), 2);
    EXPECT_DOUBLE_EQ(stored.Value(1).toDouble(), 5100);
    EXPECT_EQ(stored.Value(2).toString(), QStringLiteral("DM 101"));
    EXPECT_FALSE(stored.Next());
}

// A database with one operator, olga, whose group may read weighings (level 8) and has no
// other level (7 everywhere else).
class MainWindowRights : public testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication("test_mainwindow"); }

    // The rows are added in order: the user, a group entry, the user's membership in that group,
    // and two rights rows for that group.
    void SetUp() override
    {
        lang.SetActiveLanguage(TManagerLanguages::English);
        Exec("insert into USERS (ID, LOGIN, SURNAME, FIRST_NAME, IS_ENABLED, ID_AUTHOR) values (?, ?, ?, ?, "
             "1, 1)",
             {301, "olga", "Nowak", "Olga"});
        Exec("insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME) values (?, 1, ?)", {310, "Readers"});
        Exec("insert into ACCESS_GR_USER (ID, ID_USER, ID_GROUP) values (?, ?, ?)", {320, 301, 310});
        Exec("insert into ACCESS_GR_RIGHT (ID, ID_GROUP, ID_RIGHT, ID_STATUS) values (?, ?, ?, ?)",
             {330, 310, 43, 8});
        Exec("insert into ACCESS_GR_RIGHT (ID, ID_GROUP, ID_RIGHT, ID_STATUS) values (?, ?, ?, ?)",
             {331, 310, 44, 7});
        // The password is set while acting as user id 1, then the id returns to 0, so no one is
        // logged in when a test starts.
        managers.Users.CurrentUser().SetId(1);
        ASSERT_TRUE(managers.Users.Service().SetPassword(301, QStringLiteral("secret"), 1).Success);
        managers.Users.CurrentUser().SetId(0);

        // A local-mode settings file, with the last login set in memory only.
        settingsFile = dir.filePath(QStringLiteral("settings.kvd"));
        WriteLocalSettings(settingsFile);
        settings.SetFileName(settingsFile);
        ASSERT_TRUE(settings.LoadSettings());
        settings.Settings().SetLastLogin(QStringLiteral("olga"));

        // The environment only points at fixture members, so each main window built in a test must
        // end before the fixture does.
        environment.Settings = &settings;
        environment.Connection = &db.Connection();
        environment.Access = &managers;
        environment.Scales = &scales;
        environment.ElementTypes = &elementTypes;
        environment.Language = &lang;
    }

    // Each statement runs in its own committed transaction, with parameters bound by position.
    void Exec(const char* sql, const QVariantList& params)
    {
        TFbTransaction t(db.Connection());
        TFbQuery q(t);
        q.Prepare(QString::fromLatin1(sql));
        for (int i = 0; i < params.size(); ++i)
            q.SetParam(i, params[i]);
        q.Execute();
        q.Close();
        t.Commit();
    }

    // The connection is handed over as a callback that reads the test database when called. The
    // current user is always id 1.
    static TManagerScales::TEnvironment ScalesEnvironment(TTestDatabase& db, const QString& file)
    {
        TManagerScales::TEnvironment environment;
        environment.Connection = [&db] { return &db.Connection(); };
        environment.FileName = file;
        environment.CurrentUserId = [] { return 1; };
        return environment;
    }

    TdmLang lang;
    TTestDatabase db;
    TAccessManagers managers{db.Connection()};
    QTemporaryDir dir;
    QString settingsFile;
    TManagerSettings settings;
    // Built from dir.filePath rather than settingsFile, which is still empty when members are
    // constructed. This also needs dir to be declared before scales.
    TManagerScales scales{ScalesEnvironment(db, dir.filePath(QStringLiteral("settings.kvd")))};
    TManagerElemAttribTypes elementTypes{db.Connection(), managers};
    TMainEnvironment environment;
};

TEST_F(MainWindowRights, ReadOnlyUserGetsOnlyTheModulesOfItsLevels)
{
    // The main window is built before the login, and the session starts only after LogInAs.
    TFormMainBrimora main(environment);
    LogInAs(QStringLiteral("olga"), QStringLiteral("secret"));
    ASSERT_TRUE(main.StartSession());

    EXPECT_EQ(Label(main, "lblDatabase"), QStringLiteral("Local database - Connected"));
    EXPECT_EQ(Label(main, "lblUser"), QStringLiteral("Nowak Olga"));
    EXPECT_TRUE(main.Action(QStringLiteral("actWeightings"))->isEnabled()) << "level 8 opens the module";
    // With only the weighings level, every other module is off, settings included.
    for (const char* command :
         {"actReportCreator", "actReportTemplates", "actReport", "actReportExcel", "actElements",
          "actManagingUsers", "actManagingDictionaries", "actManagingAccess", "actManagingElemTypes",
          "actManagingWeightTypes", "actSettings"})
        EXPECT_FALSE(main.Action(QLatin1String(command))->isEnabled()) << command;
    // Element type buttons follow the elements right.
    const auto typeButtons =
        main.findChildren<QAction*>(QRegularExpression(QStringLiteral("^actElementType_")));
    // Each element type button follows the elements right, so every one must be off.
    for (QAction* button : typeButtons)
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    for (const char* command : {"actViewStyleSilver", "actWindowTileVert", "actAppHelp", "actAppClose"})
        EXPECT_TRUE(main.Action(QLatin1String(command))->isEnabled()) << command;

    // Reached anyway (a shortcut, a later change of rights), a module below level 8 is refused.
    EXPECT_EQ(MessageOf(main, QStringLiteral("actReportCreator")),
              QStringLiteral("You have no access to open module!"));
    // A refused command still answers with the same no-access message.
    EXPECT_EQ(MessageOf(main, QStringLiteral("actSettings")),
              QStringLiteral("You have no access to open module!"));
}

TEST_F(MainWindowRights, ScaleButtonsOpenOneStationEachAndAutomaticScalesOpenAfterTheLogin)
{
    // Loads the current list, then adds two active scales on the same port and measurer: the first
    // starts by itself, the second does not.
    scales.GetAllScales();
    auto& working = scales.GetScalesWorkingList();
    for (const auto& [name, autoStart] :
         {std::pair{"Waga wjazdowa", true}, std::pair{"Waga wyjazdowa", false}}) {
        auto scale = std::make_unique<TScale>();
        scale->SetName(QString::fromUtf8(name));
        scale->SetIsActive(true);
        scale->SetAutoStart(autoStart);
        scale->SetPortCom(QStringLiteral("/dev/ttyUSB0"));
        scale->SetIdMeasurer(18);
        scale->SetIdMeasurerConnection(1);
        working.push_back(std::move(scale));
    }
    TResultRec saved;
    scales.SaveScales(saved);
    ASSERT_TRUE(saved.Success) << saved.ErrorMessage.toStdString();
    scales.ReloadScaleList = true;

    TFormMainBrimora main(environment);
    QList<int> opened;
    // A station stand-in, hooked up the way the station window will be.
    main.RegisterWindowFactory(QStringLiteral("actScale"), [&opened](TFormMainBrimora& owner, int id) {
        // The factory records each id it is asked for and adds a plain widget as a station under
        // that id's key. ShowChildWindow can then find it, and later clicks can reuse it.
        opened.append(id);
        auto* station = new QWidget;
        station->setWindowTitle(QString::number(id));
        owner.AddChildWindow(station, TFormMainBrimora::StationKey(id), true)->show();
    });
    // Both scale buttons exist right after construction, before any login.
    const auto buttons = main.findChildren<QAction*>(QRegularExpression(QStringLiteral("^actScale_")));
    ASSERT_EQ(buttons.size(), 2);
    LogInAs(QStringLiteral("olga"), QStringLiteral("secret"));
    ASSERT_TRUE(main.StartSession());
    // The scale set to start by itself must open within 3 seconds of the session start, and only
    // that one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 3000))
        << "the automatic scale did not open";
    ASSERT_EQ(opened.size(), 1);
    const int automatic = opened.first();

    // Picks the button of the other scale by the number its object name ends with.
    QAction* other = buttons[0]->objectName().endsWith(QString::number(automatic)) ? buttons[1] : buttons[0];
    ASSERT_TRUE(other->isEnabled());
    // Two clicks make one window: the second only shows the open station.
    other->trigger();
    other->trigger();
    EXPECT_EQ(opened.size(), 2) << "a second click shows the open station";
    EXPECT_EQ(main.ClientArea()->subWindowList().size(), 2);
    // The automatic scale's button shows its existing window and makes it active; nothing new is
    // opened.
    main.findChild<QAction*>(QStringLiteral("actScale_%1").arg(automatic))->trigger();
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(main.ClientArea()->activeSubWindow()->widget()->windowTitle(), QString::number(automatic));
}

TEST_F(MainWindowRights, StoredReportsGetOneButtonEachThatRunsThemOrTheirExport)
{
    // Reports at level 8 for olga's group.
    Exec("update ACCESS_GR_RIGHT set ID_STATUS = 8 where ID = ?", {331});
    // Two stored reports, so two report buttons are expected, named by id and titled by report
    // name.
    environment.MenuReports = [] {
        return QList<TItemIdAndName>{{501, QStringLiteral("Monthly by customer")}, {502, QStringLiteral("Today")}};
    };
    TFormMainBrimora main(environment);
    QList<std::pair<QString, int>> runs;
    for (const char* command : {"actReport", "actReportExcel"})
        main.RegisterWindowFactory(QLatin1String(command), [&runs, command](TFormMainBrimora&, int tag) {
            runs.append({QLatin1String(command), tag});
        });
    LogInAs(QStringLiteral("olga"), QStringLiteral("secret"));
    ASSERT_TRUE(main.StartSession());
    const auto buttons = main.findChildren<QAction*>(QRegularExpression(QStringLiteral("^actReport_")));
    ASSERT_EQ(buttons.size(), 2);
    QAction* monthly = main.findChild<QAction*>(QStringLiteral("actReport_501"));
    ASSERT_NE(monthly, nullptr);
    EXPECT_EQ(monthly->text(), QStringLiteral("Monthly by customer"));
    ASSERT_TRUE(monthly->isEnabled());
    monthly->trigger();
    // The button's menu: the report, then its export.
    QMenu* menu = nullptr;
    // The report button's menu holds the report and then its export. Triggering the second entry
    // runs the export with the same report id.
    for (QToolButton* b : main.findChildren<QToolButton*>())
        if (b->defaultAction() == monthly)
            menu = b->menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    menu->actions()[1]->trigger();
    EXPECT_EQ(runs, (QList<std::pair<QString, int>>{{QStringLiteral("actReport"), 501},
                                                    {QStringLiteral("actReportExcel"), 501}}));
}

TEST_F(MainWindowRights, CancelledLoginEndsTheSession)
{
    TFormMainBrimora main(environment);
    // Escape cancels the login dialog that StartSession opens.
    WhenModalShown([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    EXPECT_FALSE(main.StartSession());
    EXPECT_EQ(managers.Users.CurrentUser().Id(), 0);
}

TEST_F(MainWindowRights, ColourSchemeIsKeptInTheSettingsWhenTheProgramCloses)
{
    {
        TFormMainBrimora main(environment);
        // Blue is the default scheme. Switching to black changes the window palette and leaves
        // only the black action checked.
        EXPECT_EQ(main.ColorScheme(), TColorScheme::Blue);
        const QColor blueWindow = main.palette().color(QPalette::Window);
        main.Action(QStringLiteral("actViewStyleBlack"))->trigger();
        EXPECT_EQ(main.ColorScheme(), TColorScheme::Black);
        EXPECT_TRUE(main.Action(QStringLiteral("actViewStyleBlack"))->isChecked());
        EXPECT_FALSE(main.Action(QStringLiteral("actViewStyleBlue"))->isChecked());
        EXPECT_NE(main.palette().color(QPalette::Window), blueWindow);
        // Closing the main window writes the scheme to the file, which is then read back from
        // disk.
        main.close();
    }
    TManagerSettings reread;
    reread.SetFileName(settingsFile);
    ASSERT_TRUE(reread.LoadSettings());
    EXPECT_EQ(reread.Settings().ColorSchemaName(), QStringLiteral("Black"));

    // The next start takes it up again.
    settings.Settings().SetColorSchemaName(reread.Settings().ColorSchemaName());
    TFormMainBrimora again(environment);
    EXPECT_EQ(again.ColorScheme(), TColorScheme::Black);
}

// Child windows as the module windows will use them: unique by key, a bar button per station,
// the size rule, and the refresh notice.
class ChildWindows : public testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication("test_mainwindow"); }
    // No database here: the child windows only need settings and a language.
    void SetUp() override
    {
        lang.SetActiveLanguage(TManagerLanguages::English);
        environment.Settings = &settings;
        environment.Language = &lang;
    }

    // Records each class name passed to RefreshData, so tests can see which refresh notices
    // reached the window.
    struct TListWindow : TFormAncestorForMDIChild {
        void RefreshData(const QString& className) override { Refreshed.append(className); }
        QStringList Refreshed;
    };

    TdmLang lang;
    TManagerSettings settings;
    TMainEnvironment environment;
};

TEST_F(ChildWindows, StationsGetABarButtonUntilTheyCloseAndArrangingKeepsSmallTiles)
{
    TFormMainBrimora main(environment);
    main.resize(1000, 700);
    main.show();
    auto* bar = main.findChild<QToolBar*>(QStringLiteral("bmbWindows"));
    ASSERT_NE(bar, nullptr);
    auto barButtons = [bar] { return bar->actions().size(); };

    auto* station = new QWidget;
    station->setWindowTitle(QStringLiteral("Waga 1"));
    // Passing true marks the window as a station, which gives it a bar button and the 400 by 300
    // minimum. The list window added next gets neither.
    QMdiSubWindow* stationWindow = main.AddChildWindow(station, TFormMainBrimora::StationKey(7), true);
    auto* list = new TListWindow;
    main.AddChildWindow(list, QStringLiteral("TFormElements"));
    EXPECT_EQ(barButtons(), 1) << "only the station has a button";
    EXPECT_EQ(bar->actions().first()->text(), QStringLiteral("Waga 1"));
    EXPECT_EQ(stationWindow->minimumSize(), QSize(400, 300));
    EXPECT_EQ(main.ShowChildWindow(TFormMainBrimora::StationKey(7)), station);
    EXPECT_EQ(main.ClientArea()->activeSubWindow(), stationWindow);
    // An unknown key returns null and opens nothing.
    EXPECT_EQ(main.ShowChildWindow(TFormMainBrimora::StationKey(8)), nullptr);

    // The notice with the list's class name reaches its RefreshData exactly once.
    main.NotifyChildren(QStringLiteral("TFormElements"));
    EXPECT_EQ(list->Refreshed, QStringList{QStringLiteral("TFormElements")});

    // Six windows side by side in 1000 pixels: narrower than the rule, and allowed to stay so.
    for (int i = 0; i < 4; ++i)
        main.AddChildWindow(new QWidget, QStringLiteral("extra%1").arg(i));
    // Six windows side by side in 1000 pixels are each about 166 wide. The minimum width drops to
    // the actual width, while the height rule stays at 300.
    main.Action(QStringLiteral("actWindowTileVert"))->trigger();
    EXPECT_LT(stationWindow->width(), 400);
    EXPECT_EQ(stationWindow->minimumSize(), QSize(stationWindow->width(), 300));

    stationWindow->close();
    // Flushes deferred deletions so the closed window is really gone before the bar and the key
    // are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(barButtons(), 0);
    EXPECT_EQ(main.ShowChildWindow(TFormMainBrimora::StationKey(7)), nullptr);
    // Close-all empties the client area.
    main.Action(QStringLiteral("actWindowCloseAll"))->trigger();
    EXPECT_TRUE(main.ClientArea()->subWindowList().isEmpty());
}

// A station window opens at the size its controls need, inside the client area, and where the
// operator left it the time before.
TEST_F(ChildWindows, StationWindowOpensLargeEnoughAndWhereItWasLeft)
{
    TFormMainBrimora main(environment);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    EXPECT_TRUE(main.screen()->availableGeometry().contains(main.frameGeometry()))
        << "the main window, status bar included, lies on the screen";
    // The offscreen screen is small: the window is made a common station screen's size after
    // it was fitted to it.
    main.resize(1366, 740);
    // Runs the pending layout so the viewport size reflects the new window size.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize area = main.ClientArea()->viewport()->size();
    ASSERT_GT(area.width(), 1000);
    // Reports a preferred size of 900 by 660, which the window must at least give its content.
    struct TStation : QWidget {
        QSize sizeHint() const override { return {900, 660}; }
    };
    const QString key = TFormMainBrimora::StationKey(7);
    // The fourth argument names the setting under which the window's place is kept.
    QMdiSubWindow* window = main.AddChildWindow(new TStation, key, true, QStringLiteral("STATION_7"));
    window->show();
    EXPECT_GE(window->widget()->width(), 900);
    EXPECT_LE(window->geometry().bottom(), area.height() - 1) << "it fits the client area";
    EXPECT_LE(window->height(), area.height());
    // Moved and resized, then closed: the place is saved when the window closes.
    window->setGeometry(120, 30, 700, 500);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(settings.Settings().WindowPlace(QStringLiteral("STATION_7")), QRect(120, 30, 700, 500));

    // Opened again with the same name, the window returns to the saved place.
    QMdiSubWindow* again = main.AddChildWindow(new TStation, key, true, QStringLiteral("STATION_7"));
    again->show();
    EXPECT_EQ(again->geometry(), QRect(120, 30, 700, 500));
    again->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A place from a larger screen is moved and shrunk into this one.
    settings.Settings().SetWindowPlace(QStringLiteral("STATION_7"), QRect(1500, 900, 2000, 1200));
    QMdiSubWindow* fitted = main.AddChildWindow(new TStation, key, true, QStringLiteral("STATION_7"));
    fitted->show();
    EXPECT_EQ(fitted->geometry(), QRect(QPoint(0, 0), area));
}

} // namespace

// Closing the program or all windows asks every window with work to lose before any window
// closes: one Cancel (or a refused save) keeps every window open, the program too; answered
// Discard or Save, each window is asked once and then all close.
TEST_F(ChildWindows, EveryWindowIsAskedBeforeAnyClosesAndNoKeepsThemAll)
{
    // A window that has work to lose. It counts the questions and saves, answers with a set
    // choice, and stays unsaved while its save fails.
    struct TEditing : TFormAncestorForMDIChild, TUnsavedChanges {
        bool Unsaved = true;
        bool SaveWorks = true;
        TAnswer Answer = TAnswer::Cancel;
        int Asked = 0;
        int Saves = 0;
        bool HasUnsavedChanges() override { return Unsaved; }
        bool SaveUnsavedChanges() override
        {
            ++Saves;
            Unsaved = !SaveWorks;
            return SaveWorks;
        }
        TAnswer AskBeforeClose(QWidget*) override
        {
            ++Asked;
            return Answer;
        }
    };
    // Four windows: two lists with nothing to lose, then the types window (answering Save) and the
    // station (answering Cancel).
    TFormMainBrimora main(environment);
    main.show();
    auto* list = new TListWindow;
    main.AddChildWindow(list, QStringLiteral("list"));
    QPointer<TEditing> types = new TEditing;
    main.AddChildWindow(types, QStringLiteral("types"));
    QPointer<TEditing> station = new TEditing; // a weighing in progress: kept on Cancel
    main.AddChildWindow(station, QStringLiteral("station"));
    main.AddChildWindow(new TListWindow, QStringLiteral("another"));
    types->Answer = TUnsavedChanges::TAnswer::Save;

    // The station, added last, is asked first. Its Cancel stops the questions before the types are
    // asked, and closing is refused with all four windows open.
    EXPECT_FALSE(main.close());
    EXPECT_EQ(main.ClientArea()->subWindowList().size(), 4) << "nothing closed";
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(station->Asked, 1);
    EXPECT_EQ(types->Asked, 0) << "asked last first: the station's Cancel ends the questions";

    // The station may go, the types are to be saved but their save is refused: still all open.
    station->Answer = TUnsavedChanges::TAnswer::Discard;
    // Close-all with the station answering Discard and the types answering Save: the failed save
    // keeps every window open, after each was asked once more.
    types->SaveWorks = false;
    main.Action(QStringLiteral("actWindowCloseAll"))->trigger();
    EXPECT_EQ(main.ClientArea()->subWindowList().size(), 4);
    EXPECT_EQ(station->Asked, 2);
    EXPECT_EQ(types->Asked, 1);
    EXPECT_EQ(types->Saves, 1);

    // Each asked once more, the types saved, then every window closes without a second question.
    types->SaveWorks = true;
    // With the save working, each window is asked once more, the types are saved, and every window
    // closes. The QPointers turn null once the deferred deletions run.
    EXPECT_TRUE(main.close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main.ClientArea()->subWindowList().isEmpty());
    EXPECT_TRUE(station.isNull());
    EXPECT_TRUE(types.isNull());
}

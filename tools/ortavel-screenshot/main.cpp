// Takes a picture of the main window of a real station: the program's own start-up against the
// station's settings and database, the login dialog answered like an operator would (the
// password is read from standard input), then the window saved as PNG. For documentation only.
#include "data/uConnectionFb.h"
#include "helpers/cManagerSettings.h"
#include "helpers/uHelpFunctions.h"
#include "scalelink/cManagerScales.h"
#include "shell/dmLang.h"
#include "shell/frmMainBrimora.h"
#include "shell/uProgram.h"
#include "shell/uRibbon.h"
#include "shell/uStartup.h"
#include "uConsoleShots.h"
#include "uSettingsShots.h"
#include "uStationShots.h"
#include "uWeighingShots.h"

#include <QCommandLineParser>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// Prints the message to standard error and returns 1, so callers can assign its result straight to
// the exit code.
int Fail(const QString& message)
{
    QTextStream(stderr) << "ortavel-screenshot: " << message << '\n';
    return 1;
}

// Scales for the picture, written as the operator who logged in; a name already there is kept.
bool AddDemoScales(const QStringList& names)
{
    TManagerScales& scales = TManagerScales::Instance();
    // Called before the working list is read, so the check below sees the scales already present.
    scales.GetAllScales();
    auto& working = scales.GetScalesWorkingList();
    for (const QString& name : names) {
        // Duplicates within names are skipped too: with --demo-scale A given twice, the first A is
        // pushed into the working list and the second finds it there.
        if (std::any_of(working.begin(), working.end(), [&](const auto& s) { return s->Name() == name; }))
            continue;
        auto scale = std::make_unique<TScale>();
        scale->SetName(name);
        scale->SetDescription(name);
        scale->SetIsActive(true);
        scale->SetPortCom(QStringLiteral("/dev/ttyUSB0"));
        scale->SetIdMeasurer(18);
        scale->SetIdMeasurerConnection(1);
        working.push_back(std::move(scale));
    }
    TResultRec result;
    scales.SaveScales(result);
    // Set whether or not the save succeeded; only result.Success decides the return value.
    scales.ReloadScaleList = true;
    return result.Success;
}

} // namespace

int main(int argc, char* argv[])
{
    TOrtavelApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Saves a picture of the Ortavel main window"));
    parser.addHelpOption();
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("1 Polish, 2 English, 3 German."), QStringLiteral("ID"),
                                      QStringLiteral("1"));
    const QCommandLineOption login(QStringLiteral("login"), QStringLiteral("Operator's login."),
                                   QStringLiteral("LOGIN"), QStringLiteral("admin"));
    const QCommandLineOption tab(QStringLiteral("tab"), QStringLiteral("Ribbon tab to show (0..5)."),
                                 QStringLiteral("INDEX"), QStringLiteral("0"));
    const QCommandLineOption scheme(QStringLiteral("scheme"), QStringLiteral("Blue, Black or Silver."),
                                    QStringLiteral("NAME"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("PNG file of the main window."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption loginOut(
        QStringLiteral("login-out"), QStringLiteral("PNG file of the login dialog."), QStringLiteral("FILE"));
    const QCommandLineOption demoScale(
        QStringLiteral("demo-scale"),
        QStringLiteral("Adds an active scale of that name after the login (repeatable)."),
        QStringLiteral("NAME"));
    const QCommandLineOption command(
        QStringLiteral("command"),
        QStringLiteral("Runs that command (e.g. actManagingDictionaries) before the picture."),
        QStringLiteral("NAME"));
    const QCommandLineOption station(
        QStringLiteral("station"),
        QStringLiteral("Opens the station of that active scale with indicator-sim on its port and saves a "
                       "picture per state of a weighing as <out>-<state>.png (--out is then a prefix)."),
        QStringLiteral("SCALE"));
    const QCommandLineOption samples(
        QStringLiteral("sample-weighings"),
        QStringLiteral("Stores sample weighings with photos (into FOLDER) before the picture."), QStringLiteral("FOLDER"));
    const QCommandLineOption listPage(
        QStringLiteral("list-page"),
        QStringLiteral("Opens the weighings list on that page (0 list, 1 chart, 2 photos) for the picture."),
        QStringLiteral("INDEX"));
    const QCommandLineOption editPage(
        QStringLiteral("edit-page"),
        QStringLiteral("Opens the list's latest weighing in its edit window on that page (0 data, 1 axles, 2 "
                       "history) for the picture, which is then of the whole screen."),
        QStringLiteral("INDEX"));
    const QCommandLineOption settingsWindow(
        QStringLiteral("settings"),
        QStringLiteral(
            "Stores a sample licensee, opens the settings window and saves a picture per page and per "
            "tab of the first scale's page as <out>-<page>.png (--out is then a prefix)."));
    const QCommandLineOption console(
        QStringLiteral("console"),
        QStringLiteral("Opens the SQL console from the settings window with the station's access code, runs a "
                       "select, a failing statement and the table list, and saves <out>-<step>.png of each "
                       "(--out is then a prefix)."));
    parser.addOptions({language, login, tab, scheme, out, loginOut, demoScale, command, station, samples,
                       listPage, editPage, settingsWindow, console});
    parser.process(app);
    if (!parser.isSet(out))
        return Fail(QStringLiteral("--out is required"));
    // The password is one line of standard input, read before any window opens; empty input gives
    // an empty password.
    const QString password = QTextStream(stdin).readLine();

    TdmLang languages;
    TManagerSettings& settings = TManagerSettings::Instance();
    TStartup startup(settings, languages);
    // Settings come from the program's settings file; on failure the startup's own error text is
    // printed.
    if (!startup.LoadSettings(THelpFunctions::SettingsFile()))
        return Fail(startup.ErrorText());
    // The language id is not checked here: a value that is not a number gives 0.
    languages.SetActiveLanguage(parser.value(language).toInt());
    // The program runs in its settings' language: the settings window shows that one.
    settings.Settings().SetIdLanguage(parser.value(language).toInt());
    settings.RebuildLists();
    TConnectionFb& connection = *TConnectionFb::AccessInstance(TConnectionFb::arCreate);
    if (!startup.ConnectDatabase(connection))
        return Fail(QStringLiteral("database not connected: ") + connection.LastError());

    const TMainEnvironment environment = ProgramEnvironment(settings, connection, languages);

    // Stays 0 unless a failure sets it to 1; a nonzero value wins over the event loop's own result
    // below.
    int code = 0;
    {
        // The window lives in this block, so it is destroyed before FreeSharedManagers runs.
        TFormMainBrimora main(environment);
        if (parser.isSet(scheme))
            main.SetColorScheme(ColorSchemeFromName(parser.value(scheme)));
        // The window fills the primary screen's available area, which sets the size of a picture
        // of the window alone.
        main.setGeometry(app.primaryScreen()->availableGeometry());
        // A refused session ends the program with code 1.
        QObject::connect(&main, &TFormMainBrimora::SessionRefused, &app, [&] {
            code = Fail(QStringLiteral("login refused"));
            app.quit();
        });

        // Answer the login once it is up, then take the picture when the window has settled.
        auto* poll = new QTimer(&app);
        // Polls every 50 ms until the login dialog is the active modal window; other modal windows
        // are ignored.
        poll->setInterval(50);
        QObject::connect(poll, &QTimer::timeout, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog || dialog->objectName() != QLatin1String("TFormLogin"))
                return;
            // Stopped first, so the dialog is answered only once.
            poll->stop();
            // The login and password fields and the OK button are found by object name and used as
            // an operator would use them.
            dialog->findChild<QLineEdit*>(QStringLiteral("edtLogin"))->setText(parser.value(login));
            dialog->findChild<QLineEdit*>(QStringLiteral("edtPassword"))->setText(password);
            if (parser.isSet(loginOut))
                dialog->grab().save(parser.value(loginOut));
            dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            // If no modal window is left 1200 ms after OK, the login passed; any modal window
            // still open counts as a failed login.
            QTimer::singleShot(1200, &main, [&] {
                if (!QApplication::activeModalWidget()) {
                    // With no --demo-scale the list is empty and only the save runs; a failed save
                    // sets the code, but the picture is still taken.
                    if (!AddDemoScales(parser.values(demoScale)))
                        code = Fail(QStringLiteral("demo scales not saved"));
                    // Run after the demo scales are saved, so the buttons are built with them.
                    main.BuildScaleButtons();
                    main.ApplyAccessRights();
                    main.findChild<TRibbon*>()->setCurrentIndex(parser.value(tab).toInt());
                    if (parser.isSet(samples)) {
                        QString error;
                        // A failed store sets the code, but the run goes on to the picture.
                        if (!WeighingShots::StoreSamples(parser.value(samples), error))
                            code = Fail(error);
                    }
                    if (parser.isSet(listPage))
                        WeighingShots::OpenList(main, parser.value(listPage).toInt());
                    if (parser.isSet(editPage))
                        WeighingShots::OpenEdit(main, parser.value(editPage).toInt());
                    // A modal window runs its own loop: the picture's timer is set before it opens.
                    if (parser.isSet(command))
                        QTimer::singleShot(0, &main, [&] { main.RunCommand(parser.value(command)); });
                    // A series of pictures ends the program with its outcome.
                    const auto finished = [&](bool ok, const QString& message) {
                        // Shared by the three series: success prints the message to standard
                        // output and failure records code 1; both then close the window and quit.
                        if (ok)
                            QTextStream(stdout) << message << '\n';
                        else
                            code = Fail(message);
                        main.close();
                        app.quit();
                    };
                    // Only one series runs: the first of --station, --console and --settings that
                    // is set, in that order, and each returns before the single-picture timer
                    // below.
                    if (parser.isSet(station)) {
                        // Parented to main, so the series object goes away with the window.
                        auto* shots = new TStationShots(main, parser.value(out), &main);
                        QObject::connect(shots, &TStationShots::Finished, &app, finished);
                        QString error;
                        // If the station cannot start, the program quits with code 1 and takes no
                        // picture.
                        if (!shots->Start(parser.value(station), error)) {
                            code = Fail(error);
                            app.quit();
                        }
                        // Returns without setting the single-picture timer; the series' Finished
                        // signal ends the program.
                        return;
                    }
                    if (parser.isSet(console)) {
                        auto* shots = new TConsoleShots(main, parser.value(out),
                                                        settings.Settings().SqlConsoleCode(), &main);
                        QObject::connect(shots, &TConsoleShots::Finished, &app, finished);
                        shots->Start();
                        return;
                    }
                    if (parser.isSet(settingsWindow)) {
                        QString error;
                        // Settings pictures need a stored licensee; if storing one fails, the
                        // program quits before the settings window opens.
                        if (!TSettingsShots::AddSampleLicence(error)) {
                            code = Fail(error);
                            app.quit();
                            return;
                        }
                        auto* shots = new TSettingsShots(main, parser.value(out), &main);
                        QObject::connect(shots, &TSettingsShots::Finished, &app, finished);
                        shots->Start();
                        return;
                    }
                    const bool list = parser.isSet(listPage) || parser.isSet(editPage);
                    // The list and edit windows get 1500 ms to settle instead of 300.
                    QTimer::singleShot(list ? 1500 : 300, &main, [&] {
                        // A modal window is a window of its own: the screen shows both.
                        QWidget* modal = QApplication::activeModalWidget();
                        const QPixmap picture =
                            modal ? app.primaryScreen()->grabWindow(0) : main.grab();
                        // A failed save sets code 1, but the windows are still closed.
                        if (!picture.save(parser.value(out)))
                            code = Fail(QStringLiteral("cannot write ") + parser.value(out));
                        if (modal)
                            modal->close();
                        main.close();
                    });
                    return;
                }
                code = Fail(QStringLiteral("the login did not pass"));
                app.quit();
            });
        });
        poll->start();
        const bool longer = parser.isSet(settingsWindow) || parser.isSet(console);
        // Example: --station allows 120 s, --settings or --console 60 s, and anything else 20 s.
        const int limitMs = parser.isSet(station) ? 120000 : longer ? 60000 : 20000;
        QTimer::singleShot(limitMs, &app, [&] {
            // Whatever stage has been reached, the timeout quits with code 1.
            code = Fail(QStringLiteral("timed out"));
            app.quit();
        });
        main.show();
        const int loop = QApplication::exec();
        // A failure already recorded is kept even when the loop itself returns 0.
        if (code == 0)
            code = loop;
    }
    FreeSharedManagers();
    return code;
}

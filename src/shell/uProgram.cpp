/*
 * Starts and runs the program. The application class logs exceptions that escape event handling,
 * ProgramEnvironment gathers the managers the main window works with, and RunOrtavel sets up
 * language, settings, the modal-close rule, signal handling, the splash and the database
 * connection in that order before running the event loop. Managers that need the database enter
 * the environment only when it is connected. The main window is destroyed before the shared
 * managers are freed.
 */
#include "uProgram.h"

#include "access/cAccessManagers.h"
#include "cManagerLanguages.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "data/uConnectionFb.h"
#include "dmLang.h"
#include "frmAppMessages.h"
#include "frmMainBrimora.h"
#include "frmSplashScreen.h"
#include "helpers/cManagerSettings.h"
#include "helpers/uDataFolderAccess.h"
#include "helpers/uExceptionLog.h"
#include "helpers/uHelpFunctions.h"
#include "helpers/uShutdownSignals.h"
#include "reports/cManagerReports.h"
#include "scalelink/cManagerScales.h"
#include "station/cManagerCustomScale.h"
#include "uModalDialog.h"
#include "uRibbonIcons.h"
#include "uStartup.h"

#include <QPointer>
#include <QSessionManager>

#include <memory>

TOrtavelApplication::TOrtavelApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // Every window, child windows included, carries the program's own picture.
    setWindowIcon(RibbonIcon(TRibbonIcon::Scale));
}

bool TOrtavelApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        // An exception leaving an event handler is logged with the receiver and the event counts
        // as not handled, so it does not leave notify and the event loop keeps running.
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        LogException(error, receiver);
    } catch (...) {
        LogException(QStringLiteral("unknown error"), QStringLiteral("unknown"),
                     receiver ? QString::fromLatin1(receiver->metaObject()->className()) : QString());
    }
    return false;
}

TMainEnvironment ProgramEnvironment(TManagerSettings& settings, TConnectionFb& connection, TdmLang& languages)
{
    TMainEnvironment environment;
    environment.Settings = &settings;
    environment.Connection = &connection;
    environment.Language = &languages;
    environment.Scales = &TManagerScales::Instance();
    // Without a connection, access, element types and report menu stay as TMainEnvironment leaves
    // them, and no providers are registered.
    if (connection.IsConnected()) {
        environment.Access = &TAccessManagers::Instance();
        environment.ElementTypes = &TManagerElemAttribTypes::Instance();
        // The list is built on each call, so it shows the templates of that moment: only default
        // ones that are not deleted.
        environment.MenuReports = [] {
            QList<TItemIdAndName> reports;
            for (const auto& item : TManagerReports::Instance().GetTemplates())
                if (item->IsDefault() && !item->IsDeleted())
                    reports.append({item->Id(), item->Name()});
            return reports;
        };
        // The providers read the current user on each call, so a login after this point is seen.
        TManagerScales::SetCurrentUserProvider([] { return TAccessManagers::Instance().CurrentUserId(); });
        TManagerCustomScale::SetCurrentUserProvider(
            [] { return TAccessManagers::Instance().CurrentUserId(); });
        // The weighing types are assigned to the configured scales that the scales manager keeps.
        TManagerWeightingTypes::SetScaleSource([](TItemList<TScaleWeighting>& target) {
            // Each configured scale becomes a new item with its id, name and active flag, appended
            // to target; target is not cleared here.
            for (const auto& scale : TManagerScales::Instance().GetAllScales()) {
                auto item = std::make_unique<TScaleWeighting>();
                item->SetId(scale->Id());
                item->SetName(scale->Name());
                item->SetIsActive(scale->IsActive());
                target.push_back(std::move(item));
            }
        });
    }
    return environment;
}

int RunOrtavel()
{
    TdmLang languages;
    // The settings may be missing: their error is shown in the default language.
    languages.SetActiveLanguage(TManagerLanguages::DefaultLanguage);
    // Both come before any window exists, so every dialog and window opened later falls under
    // them.
    TDataFolderAccess::ShareNewFilesWhenShared(THelpFunctions::DataFolder());
    ModalDialogs::KeepOwnersOpen();
    TManagerSettings& settings = TManagerSettings::Instance();
    TStartup startup(settings, languages);
    if (!startup.LoadSettings(THelpFunctions::SettingsFile())) {
        ShowError(startup.ErrorText());
        // The program ends with code 1 before any event loop runs.
        return 1;
    }

    // SIGTERM, SIGINT and SIGHUP end the program in order at any point: the database client's
    // own answer to them is refused, and ours runs in the event loop.
    TShutdownSignals endRequests;
    // The client's own handling is refused first, then ours installed.
    TConnectionFb::LeaveSignalsToProgram();
    endRequests.Install();
    QPointer<TFormMainBrimora> mainWindow;
    // With a main window the end goes through EndWithoutQuestions; with none yet, or none any
    // more, the event loop is left with code 0.
    const auto end = [&mainWindow](const QString& reason) {
        qCInfo(lcStartup).noquote() << "ending on" << reason;
        if (mainWindow)
            mainWindow->EndWithoutQuestions(reason);
        else
            QCoreApplication::exit(0);
    };
    QObject::connect(&endRequests, &TShutdownSignals::Requested, qApp,
                     [end](int signal) { end(TShutdownSignals::Name(signal)); });
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp,
                     [end](QSessionManager&) { end(QStringLiteral("the end of the session")); });

    // Held in a QPointer because the splash may be gone before it is checked at 881.
    QPointer<TFormSplashScreen> splash = new TFormSplashScreen;
    splash->Start();
    TConnectionFb& connection = *TConnectionFb::AccessInstance(TConnectionFb::arCreate);
    // The connection is made while the splash is shown.
    const bool connected = startup.ConnectDatabase(connection);
    // The client library may have set up its own handlers with the first attachment.
    endRequests.Install();
    // Checked after the second install, the one that counts once the client library is attached.
    if (!endRequests.IsInstalled())
        qCWarning(lcStartup) << "the handlers of SIGTERM, SIGINT and SIGHUP could not be installed";

    if (!connected)
        qCInfo(lcStartup) << "running without the database";
    const TMainEnvironment environment = ProgramEnvironment(settings, connection, languages);

    int code = 0;
    {
        // Scoped to the block so the main window and its children are destroyed when exec returns,
        // before FreeSharedManagers.
        auto main = std::make_unique<TFormMainBrimora>(environment);
        TFormMainBrimora* window = main.get();
        mainWindow = window;
        QObject::connect(window, &TFormMainBrimora::SessionRefused, qApp, [] { QCoreApplication::exit(0); });
        // Not only when the last window closes: an SQL console is a window of its own.
        QObject::connect(window, &TFormMainBrimora::Closed, qApp, [] { QCoreApplication::exit(0); });
        auto showMain = [window, &settings] {
            if (settings.Settings().IsFullScreen())
                window->showMaximized();
            else
                window->showNormal();
        };
        // With the splash still there the window is shown on Finished; the window as context drops
        // the connection if the window goes first.
        if (splash)
            QObject::connect(splash, &TFormSplashScreen::Finished, window, showMain);
        else
            showMain();
        // Every exit set up here passes 0, so the code is 0 unless something else ends the loop.
        code = QApplication::exec();
        // Child windows go with the main window, before any manager they use.
    }
    // Runs only after the main window's block has ended.
    FreeSharedManagers();
    return code;
}

/*
 * Loads the settings file, makes its language active and connects the database. The settings
 * manager and the language module are held by reference. The last error text is kept for the
 * caller. FreeSharedManagers frees the singletons in a fixed order that ends with the connection.
 */
#include "uStartup.h"

#include "access/cAccessManagers.h"
#include "cManagerDLL.h"
#include "cManagerLicence.h"
#include "data/uConnectionFb.h"
#include "dmLang.h"
#include "helpers/cManagerSettings.h"
#include "helpers/uDataFolderAccess.h"
#include "scalelink/cManagerScales.h"
#include "station/cManagerCustomScale.h"
#include "uProgramManagers.h"

#include <QFile>

Q_LOGGING_CATEGORY(lcStartup, "ortavel.shell.startup", QtInfoMsg)

TStartup::TStartup(TManagerSettings& settings, TdmLang& language) : m_settings(settings), m_language(language)
{
}

bool TStartup::LoadSettings(const QString& fileName)
{
    // Each call starts with no error, so ErrorText only ever reports the latest load.
    m_error.clear();
    if (!QFile::exists(fileName)) {
        //% "No settings file. Error while loading application!"
        m_error = qtTrId("strtxtNoSettingsFile");
        qCWarning(lcStartup) << "no settings file" << fileName;
        // A non-empty result names a data folder this user cannot reach, and that explanation is
        // appended to the error.
        const QString outOfReach = TDataFolderAccess::SharedFolderOutOfReach();
        if (!outOfReach.isEmpty()) {
            m_error += QStringLiteral("\n\n") + TDataFolderAccess::OutOfReachText(outOfReach);
            qCWarning(lcStartup) << "the station's data folder" << outOfReach
                                 << "is out of this user's reach";
        }
        return false;
    }
    m_settings.SetFileName(fileName);
    if (!m_settings.LoadSettings()) {
        m_error = m_settings.LastError();
        return false;
    }
    const int language = m_settings.Settings().IdLanguage();
    // SetActiveLanguage returns the language it actually activated; a mismatch is only logged, and
    // the load still succeeds.
    if (m_language.SetActiveLanguage(language) != language)
        qCWarning(lcStartup) << "settings name no known language" << language;
    // The choice lists were made before any language was active.
    m_settings.RebuildLists();
    return true;
}

bool TStartup::ConnectDatabase(TConnectionFb& connection)
{
    if (connection.Connect(m_settings.Settings()))
        return true;
    qCWarning(lcStartup) << "database not connected:" << connection.LastError();
    return false;
}

void FreeSharedManagers()
{
    // The SQL consoles work on the program's attachment: closed before anything detaches it.
    TManagerDLL::FreeInstance();
    TManagerCustomScale::FreeInstance();
    TManagerLicence::FreeInstance();
    FreeCatalogueManagers();
    TManagerScales::FreeInstance();
    TAccessManagers::FreeInstance();
    // The connection is released last, after every manager that may use it.
    TConnectionFb::AccessInstance(TConnectionFb::arForget);
}

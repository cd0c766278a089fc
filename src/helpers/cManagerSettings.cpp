/*
 * Loads and saves the station's settings file through TIniXml. It keeps the current settings, read
 * by the program, and an edit copy for the settings window. The usual order is LoadSettings, then
 * BeginEdit, then SaveSettings, which writes only the edit's modified groups and commits the copy
 * back. The colour scheme and last login are saved on their own from the current settings. A
 * failed load sets m_loadFailed, and both save paths refuse while it is set.
 */
#include "cManagerSettings.h"

#include "uExceptionLog.h"
#include "uHelpFunctions.h"
#include "uIniXml.h"
#include "uSettingsKeys.h"

#include <QFile>

Q_LOGGING_CATEGORY(lcSettings, "ortavel.settings")

using namespace SettingsKeys;

TManagerSettings& TManagerSettings::Instance()
{
    static TManagerSettings instance;
    return instance;
}

// Builds the choice lists at once, so they are never empty, even before a language is installed.
TManagerSettings::TManagerSettings()
{
    RebuildLists();
}

void TManagerSettings::SetFileName(const QString& fileName)
{
    m_fileName = fileName;
    // A new file has not failed to load, so an earlier file's failure no longer blocks writes.
    m_loadFailed = false;
}

// Records the message as LastError, logs it and passes it to LogException. Returning false lets
// callers end with return Fail(...).
bool TManagerSettings::Fail(const QString& message)
{
    m_lastError = message;
    qCWarning(lcSettings) << message;
    LogException(message, QStringLiteral("ESettings"), QStringLiteral("TManagerSettings"));
    return false;
}

bool TManagerSettings::LoadSettings()
{
    m_lastError.clear();
    // A missing file counts as a failed load, which keeps later saves from creating or writing it.
    if (!QFile::exists(m_fileName)) {
        m_loadFailed = true;
        //% "No settings file. Error while loading application!"
        return Fail(qtTrId("strtxtNoSettingsFile") + QStringLiteral(" (") + m_fileName + QLatin1Char(')'));
    }
    TIniXml ini(m_fileName);
    if (!ini.IsLoaded()) {
        m_loadFailed = true;
        return Fail(ini.ErrorString());
    }
    m_loadFailed = false;
    TItemSettings& s = m_settings;
    // Each group is read and adjusted, then its flag is lowered, so the loaded values and any
    // defaults put in do not count as changes to save.
    ReadGroup(ini, {}, Database(), s);
    // An empty local account means the one the embedded database always had.
    if (s.DbLocalUser().isEmpty())
        s.SetDbLocalUser(TItemSettings::DefaultLocalUser());
    if (s.DbLocalPassword().isEmpty())
        s.SetDbLocalPassword(TItemSettings::DefaultLocalPassword());
    s.SetDbIsModified(false);

    ReadGroup(ini, {}, General(), s);
    // The file has no usable language, so the installation's choice is taken and put into the
    // document for the Save below to store.
    if (s.IdLanguage() <= 0) {
        s.SetIdLanguage(InstallationLanguage(THelpFunctions::LanguageFile()));
        ini.WriteInteger(QStringLiteral("GENERAL/LANGUAGE"), s.IdLanguage());
    }
    s.SetGeneralIsModified(false);
    ReadGroup(ini, {}, FormMain(), s);
    s.SetColorIsModified(false);
    ReadGroup(ini, {}, Licence(), s);
    s.SetLicenceIsModified(false);
    ReadGroup(ini, {}, LastLogin(), s);
    s.SetLastLoginIsModified(false);
    ReadGroup(ini, {}, Camera(), s);
    s.SetCameraIsModified(false);
    ReadGroup(ini, {}, Display(), s);
    s.SetDisplayIsModified(false);
    // An empty access code means the one the console always had.
    ReadGroup(ini, {}, SqlConsole(), s);
    if (s.SqlConsoleCode().trimmed().isEmpty())
        s.SetSqlConsoleCode(TItemSettings::DefaultSqlConsoleCode());
    // Saving the keys added while loading is best effort: a failure is only logged, and the load
    // still succeeds.
    if (!ini.Save())
        qCWarning(lcSettings) << "could not add missing keys:" << ini.ErrorString();
    return true;
}

bool TManagerSettings::SaveSettings()
{
    m_lastError.clear();
    // Nothing counted by IsModified changed, but the edit is still committed, carrying a changed
    // colour scheme or last login, with its flag, into the current settings.
    if (!m_edit.IsModified()) {
        CommitEdit();
        return true;
    }
    if (!CanWrite())
        return false;
    TIniXml ini(m_fileName);
    if (!ini.IsLoaded())
        return Fail(ini.ErrorString());
    WriteEdit(ini);
    if (!ini.Save())
        return Fail(ini.ErrorString()); // flags stay: a later save writes the groups again
    // Only after a successful save are the flags lowered and the edit copied into the current
    // settings.
    EditWritten();
    return true;
}

bool TManagerSettings::CanWrite()
{
    if (m_loadFailed)
        return Fail(QStringLiteral("%1 was not loaded; it is left as it is").arg(m_fileName));
    if (!QFile::exists(m_fileName))
        return Fail(qtTrId("strtxtNoSettingsFile") + QStringLiteral(" (") + m_fileName + QLatin1Char(')'));
    return true;
}

void TManagerSettings::WriteEdit(TIniXml& ini) const
{
    // Only the five groups counted by IsModified are written here; the colour scheme and last
    // login have their own saves.
    const TItemSettings& e = m_edit;
    if (e.DbIsModified())
        WriteGroup(ini, {}, Database(), e);
    if (e.GeneralIsModified())
        WriteGroup(ini, {}, General(), e);
    if (e.LicenceIsModified())
        WriteGroup(ini, {}, Licence(), e);
    if (e.CameraIsModified())
        WriteGroup(ini, {}, Camera(), e);
    if (e.DisplayIsModified())
        WriteGroup(ini, {}, Display(), e);
}

void TManagerSettings::EditWritten()
{
    // The flags are lowered before CommitEdit, so the current settings do not inherit them. The
    // Color and LastLogin flags are kept.
    TItemSettings& e = m_edit;
    e.SetDbIsModified(false);
    e.SetGeneralIsModified(false);
    e.SetLicenceIsModified(false);
    e.SetCameraIsModified(false);
    e.SetDisplayIsModified(false);
    CommitEdit();
}

bool TManagerSettings::SaveOwnGroup(const QList<SettingsKeys::TKey>& keys, bool modified, const QString& what)
{
    if (!modified)
        return true;
    if (m_loadFailed || !QFile::exists(m_fileName))
        return Fail(QStringLiteral("%1: %2 not saved").arg(m_fileName, what));
    TIniXml ini(m_fileName);
    if (!WriteGroup(ini, {}, keys, m_settings) || !ini.Save())
        return Fail(ini.ErrorString());
    return true;
}

bool TManagerSettings::SaveColorSchema()
{
    // The flag is lowered only when the write succeeded, so a failed save is tried again the next
    // time.
    if (!SaveOwnGroup(FormMain(), m_settings.ColorIsModified(), QStringLiteral("colour scheme")))
        return false;
    m_settings.SetColorIsModified(false);
    return true;
}

bool TManagerSettings::SaveLastLogin()
{
    if (!SaveOwnGroup(LastLogin(), m_settings.LastLoginIsModified(), QStringLiteral("last login")))
        return false;
    m_settings.SetLastLoginIsModified(false);
    return true;
}

QString TManagerSettings::GetExportSeparator() const
{
    // Example: id 2 gives ","; 1 or any other id gives ";".
    return m_settings.IdExportSeparator() == 2 ? QStringLiteral(",") : QStringLiteral(";");
}

int TManagerSettings::InstallationLanguage(const QString& languageFile)
{
    QFile file(languageFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 2;
    // Only the first line counts, trimmed and uppercased: "de" gives 3, while "EN" and unknown
    // codes fall to 2.
    const QString code = QString::fromUtf8(file.readLine()).trimmed().toUpper();
    if (code == QLatin1String("PL"))
        return 1;
    if (code == QLatin1String("DE"))
        return 3;
    return 2;
}

void TManagerSettings::RebuildLists()
{
    // The translated lists are rebuilt on every call, so a call after a language change renames
    // their entries while the ids stay the same.
    m_componentSizes = {
        //% "Small"
        {1, qtTrId("strtxtComponentSizeSmall")},
        //% "Medium"
        {2, qtTrId("strtxtComponentSizeMedium")},
        //% "Big"
        {3, qtTrId("strtxtComponentSizeBig")},
    };
    m_exportSeparators = {
        //% "Semicolon [;]"
        {1, qtTrId("strtxtExportSemicolon")},
        //% "Comma [,]"
        {2, qtTrId("strtxtExportComma")},
    };
    m_receiptWidths = {
        //% "A4"
        {1, qtTrId("strtxtReceiptWeigthA4")},
        //% "8 cm"
        {2, qtTrId("strtxtReceiptWeigth8cm")},
        //% "10 cm"
        {3, qtTrId("strtxtReceiptWeigth10cm")},
    };
    m_weighingKinds = {
        //% "Axles"
        {0, qtTrId("strtxtManagerSettings001")},
        //% "Wheels"
        {1, qtTrId("strtxtManagerSettings002")},
        //% "Channels"
        {2, qtTrId("strtxtManagerSettings003")},
    };
    // Preview sizes are not translated, so they are built only once. Ids run from 0 in list order,
    // with "160x120" as 0.
    if (m_previewSizes.isEmpty()) {
        static const char* const sizes[] = {
            "160x120", "176x144", "184x144", "184x72",  "188x120", "188x144", "188x60",  "188x72",  "192x120",
            "192x128", "192x144", "192x160", "192x60",  "192x64",  "192x72",  "192x80",  "256x128", "255x160",
            "256x64",  "256x80",  "320x240", "352x240", "352x288", "368x144", "368x288", "376x120", "376x144",
            "376x240", "376x288", "384x120", "384x128", "384x144", "384x160", "384x240", "384x256", "384x288",
            "384x320", "480x288", "480x480", "512x128", "512x160", "512x256", "512x320", "640x480", "704x480",
            "704x576", "720x480", "720x576", "736x288", "736x576", "752x240", "752x288", "752x480", "752x576",
            "768x240", "768x288", "768x480", "768x576"};
        int id = 0;
        for (const char* size : sizes)
            m_previewSizes.push_back({id++, QString::fromLatin1(size)});
    }
}

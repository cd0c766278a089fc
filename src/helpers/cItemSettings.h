/*
 * Holds every station setting as plain values in v and one modified flag per saved group in f.
 * Each is exposed as a Q_PROPERTY, so the settings window can read and write it by name through
 * MetaObject. Most setters go through Set, which raises the group's flag only when the value
 * differs; the character set and console code setters write directly and raise none.
 * TManagerSettings reads the flags to decide which groups to write. CopyFrom carries the flags
 * along with the values, so committing an edit copy also hands its raised flags to the current
 * settings.
 */
#pragma once
#include "uControlBind.h"

#include <QRect>
#include <QString>

// The station's general settings, bound by the settings window by property name. Each group has
// a modified flag raised by its setters when a value really changes, so only changed groups are
// written back.
class TItemSettings : public TBaseControlBind {
    // Q_GADGET gives the class a staticMetaObject without deriving from QObject, which makes the
    // property list below reachable by name.
    Q_GADGET
    Q_PROPERTY(QString DbPath READ DbPath WRITE SetDbPath)
    Q_PROPERTY(QString DbServer READ DbServer WRITE SetDbServer)
    Q_PROPERTY(bool DbIsLocal READ DbIsLocal WRITE SetDbIsLocal)
    Q_PROPERTY(bool DbIsRemote READ DbIsRemote WRITE SetDbIsRemote)
    Q_PROPERTY(QString DbUser READ DbUser WRITE SetDbUser)
    Q_PROPERTY(QString DbPassword READ DbPassword WRITE SetDbPassword)
    Q_PROPERTY(QString DbLocalUser READ DbLocalUser WRITE SetDbLocalUser)
    Q_PROPERTY(QString DbLocalPassword READ DbLocalPassword WRITE SetDbLocalPassword)
    Q_PROPERTY(QString DbCharSet READ DbCharSet WRITE SetDbCharSet)
    Q_PROPERTY(QString SqlConsoleCode READ SqlConsoleCode WRITE SetSqlConsoleCode)
    Q_PROPERTY(bool IsFullScreen READ IsFullScreen WRITE SetIsFullScreen)
    Q_PROPERTY(int IdExportSeparator READ IdExportSeparator WRITE SetIdExportSeparator)
    Q_PROPERTY(int IdLanguage READ IdLanguage WRITE SetIdLanguage)
    Q_PROPERTY(QString LastLogin READ LastLogin WRITE SetLastLogin)
    Q_PROPERTY(QString ColorSchemaName READ ColorSchemaName WRITE SetColorSchemaName)
    Q_PROPERTY(QString WindowPlaces READ WindowPlaces WRITE SetWindowPlaces)
    Q_PROPERTY(int IdLicence READ IdLicence WRITE SetIdLicence)
    Q_PROPERTY(int CameraWindowWidth READ CameraWindowWidth WRITE SetCameraWindowWidth)
    Q_PROPERTY(int CameraWindowHeight READ CameraWindowHeight WRITE SetCameraWindowHeight)
    Q_PROPERTY(int CameraWindowMode READ CameraWindowMode WRITE SetCameraWindowMode)
    Q_PROPERTY(bool CameraWindowModeSymetric READ CameraWindowModeSymetric WRITE SetCameraWindowModeSymetric)
    Q_PROPERTY(
        bool CameraWindowModeVertically READ CameraWindowModeVertically WRITE SetCameraWindowModeVertically)
    Q_PROPERTY(bool CameraWindowModeHorizontally READ CameraWindowModeHorizontally WRITE
                   SetCameraWindowModeHorizontally)
    Q_PROPERTY(bool CameraMultiplex READ CameraMultiplex WRITE SetCameraMultiplex)
    Q_PROPERTY(QString DisplayComPort READ DisplayComPort WRITE SetDisplayComPort)
    Q_PROPERTY(bool DisplayEnabled READ DisplayEnabled WRITE SetDisplayEnabled)
    Q_PROPERTY(bool DisplayShowUnit READ DisplayShowUnit WRITE SetDisplayShowUnit)
    Q_PROPERTY(int DisplayInterval READ DisplayInterval WRITE SetDisplayInterval)
    Q_PROPERTY(int DisplayFontNbr READ DisplayFontNbr WRITE SetDisplayFontNbr)
    Q_PROPERTY(bool IsModified READ IsModified)
public:
    // The embedded database's account, as it always was; a station may change it in its file.
    static QString DefaultLocalUser() { return QStringLiteral("SYSDBA"); }
    static QString DefaultLocalPassword() { return QStringLiteral("quorbidel"); }
    // The SQL console's access code as it always was; an installer may set another one.
    static QString DefaultSqlConsoleCode() { return QStringLiteral("vr4hpxaz"); }

    // Returns this class's own meta-object, so lookups made through the base see the properties
    // declared here.
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    // All values and all flags.
    void CopyFrom(const TItemSettings& source);

    // The Db group: every setter down to the character set raises f.Db, directly or through
    // SetDbIsLocal.
    QString DbPath() const { return v.DbPath; }
    void SetDbPath(const QString& value) { Set(v.DbPath, value, f.Db); }
    QString DbServer() const { return v.DbServer; }
    void SetDbServer(const QString& value) { Set(v.DbServer, value, f.Db); }
    bool DbIsLocal() const { return v.DbIsLocal; }
    void SetDbIsLocal(bool value) { Set(v.DbIsLocal, value, f.Db); }
    // Has no field of its own: remote is the negation of DbIsLocal. Setting remote to true stores
    // local as false, and raises f.Db only if that changed.
    bool DbIsRemote() const { return !v.DbIsLocal; }
    void SetDbIsRemote(bool value) { SetDbIsLocal(!value); }
    QString DbUser() const { return v.DbUser; }
    void SetDbUser(const QString& value) { Set(v.DbUser, value, f.Db); }
    QString DbPassword() const { return v.DbPassword; }
    void SetDbPassword(const QString& value) { Set(v.DbPassword, value, f.Db); }
    QString DbLocalUser() const { return v.DbLocalUser; }
    void SetDbLocalUser(const QString& value) { Set(v.DbLocalUser, value, f.Db); }
    QString DbLocalPassword() const { return v.DbLocalPassword; }
    void SetDbLocalPassword(const QString& value) { Set(v.DbLocalPassword, value, f.Db); }
    QString DbCharSet() const { return v.DbCharSet; }
    void SetDbCharSet(const QString& value) { v.DbCharSet = value; } // from the database, never stored
    // Read from the file only: no window edits it, so it is never written back.
    QString SqlConsoleCode() const { return v.SqlConsoleCode; }
    void SetSqlConsoleCode(const QString& value) { v.SqlConsoleCode = value; }

    // The General group: full screen, export separator and language, all under f.General.
    bool IsFullScreen() const { return v.IsFullScreen; }
    void SetIsFullScreen(bool value) { Set(v.IsFullScreen, value, f.General); }
    int IdExportSeparator() const { return v.IdExportSeparator; }
    // 1 selects a semicolon and 2 a comma, as GetExportSeparator reads it.
    void SetIdExportSeparator(int value) { Set(v.IdExportSeparator, value, f.General); }
    int IdLanguage() const { return v.IdLanguage; }
    // 1 for PL, 2 for EN and 3 for DE, as InstallationLanguage maps the codes. LoadSettings
    // replaces a value of 0 or less.
    void SetIdLanguage(int value) { Set(v.IdLanguage, value, f.General); }
    QString LastLogin() const { return v.LastLogin; }
    // Has a flag of its own, written by SaveLastLogin and left out of IsModified.
    void SetLastLogin(const QString& value) { Set(v.LastLogin, value, f.LastLogin); }
    QString ColorSchemaName() const { return v.ColorSchemaName; }
    void SetColorSchemaName(const QString& value) { Set(v.ColorSchemaName, value, f.Color); }
    // Where child windows were left, by name ("STATION_7"): "NAME=x,y,width,height;...". Saved
    // with the colour scheme, as the main window's own group.
    QString WindowPlaces() const { return v.WindowPlaces; }
    void SetWindowPlaces(const QString& value) { Set(v.WindowPlaces, value, f.Color); }
    QRect WindowPlace(const QString& name) const; // invalid when none is kept
    // Goes through SetWindowPlaces, so it shares the Color flag, which rises only when the whole
    // string changes.
    void SetWindowPlace(const QString& name, const QRect& place);
    int IdLicence() const { return v.IdLicence; }
    // The Licence group, with its own flag.
    void SetIdLicence(int value) { Set(v.IdLicence, value, f.Licence); }

    // The Camera group: size, layout mode and multiplex all raise f.Camera.
    int CameraWindowWidth() const { return v.CameraWindowWidth; }
    void SetCameraWindowWidth(int value) { Set(v.CameraWindowWidth, value, f.Camera); }
    int CameraWindowHeight() const { return v.CameraWindowHeight; }
    void SetCameraWindowHeight(int value) { Set(v.CameraWindowHeight, value, f.Camera); }
    int CameraWindowMode() const { return v.CameraWindowMode; }
    void SetCameraWindowMode(int value) { Set(v.CameraWindowMode, value, f.Camera); }
    // Radio buttons of the settings window: setting one to any value selects its mode.
    bool CameraWindowModeSymetric() const { return v.CameraWindowMode == 1; }
    void SetCameraWindowModeSymetric(bool) { SetCameraWindowMode(1); }
    bool CameraWindowModeVertically() const { return v.CameraWindowMode == 2; }
    void SetCameraWindowModeVertically(bool) { SetCameraWindowMode(2); }
    bool CameraWindowModeHorizontally() const { return v.CameraWindowMode == 3; }
    void SetCameraWindowModeHorizontally(bool) { SetCameraWindowMode(3); }
    bool CameraMultiplex() const { return v.CameraMultiplex; }
    void SetCameraMultiplex(bool value) { Set(v.CameraMultiplex, value, f.Camera); }

    // The Display group, all under f.Display.
    QString DisplayComPort() const { return v.DisplayComPort; }
    void SetDisplayComPort(const QString& value) { Set(v.DisplayComPort, value, f.Display); }
    bool DisplayEnabled() const { return v.DisplayEnabled; }
    void SetDisplayEnabled(bool value) { Set(v.DisplayEnabled, value, f.Display); }
    bool DisplayShowUnit() const { return v.DisplayShowUnit; }
    void SetDisplayShowUnit(bool value) { Set(v.DisplayShowUnit, value, f.Display); }
    int DisplayInterval() const { return v.DisplayInterval; }
    void SetDisplayInterval(int value) { Set(v.DisplayInterval, value, f.Display); }
    int DisplayFontNbr() const { return v.DisplayFontNbr; }
    void SetDisplayFontNbr(int value) { Set(v.DisplayFontNbr, value, f.Display); }

    // Flag accessors. LoadSettings lowers each flag after reading its group, and EditWritten
    // lowers the five counted by IsModified once the file is saved.
    bool DbIsModified() const { return f.Db; }
    void SetDbIsModified(bool value) { f.Db = value; }
    bool GeneralIsModified() const { return f.General; }
    void SetGeneralIsModified(bool value) { f.General = value; }
    bool LicenceIsModified() const { return f.Licence; }
    void SetLicenceIsModified(bool value) { f.Licence = value; }
    bool CameraIsModified() const { return f.Camera; }
    void SetCameraIsModified(bool value) { f.Camera = value; }
    bool DisplayIsModified() const { return f.Display; }
    void SetDisplayIsModified(bool value) { f.Display = value; }
    bool ColorIsModified() const { return f.Color; }
    void SetColorIsModified(bool value) { f.Color = value; }
    bool LastLoginIsModified() const { return f.LastLogin; }
    void SetLastLoginIsModified(bool value) { f.LastLogin = value; }
    // The colour scheme and the last login are saved on their own and do not count here.
    bool IsModified() const { return f.Db || f.General || f.Licence || f.Camera || f.Display; }

private:
    // Comparing first means that writing the value already held leaves the flag down. SetDbPath
    // with the current path changes nothing, while any other path stores it and raises f.Db. The
    // flag is never lowered here.
    template <class T> void Set(T& field, const T& value, bool& flag)
    {
        if (field != value) {
            field = value;
            flag = true;
        }
    }

    // The values a fresh object starts from, before any file is read.
    struct TValues {
        QString DbPath;
        QString DbServer;
        // Starts local, so DbIsRemote is false by default.
        bool DbIsLocal = true;
        QString DbUser;
        QString DbPassword;
        // The local account and console code start from the static functions above, the same ones
        // LoadSettings falls back to when the file leaves them empty.
        QString DbLocalUser = DefaultLocalUser();
        QString DbLocalPassword = DefaultLocalPassword();
        QString DbCharSet;
        QString SqlConsoleCode = DefaultSqlConsoleCode();
        bool IsFullScreen = false;
        // The semicolon separator.
        int IdExportSeparator = 1;
        // EN. LoadSettings replaces 0 or less with the installation's language.
        int IdLanguage = 2;
        QString LastLogin;
        QString ColorSchemaName = QStringLiteral("Blue");
        QString WindowPlaces;
        int IdLicence = 0;
        int CameraWindowWidth = 0;
        int CameraWindowHeight = 0;
        int CameraWindowMode = 0;
        bool CameraMultiplex = false;
        QString DisplayComPort;
        bool DisplayEnabled = false;
        bool DisplayShowUnit = false;
        int DisplayInterval = 1;
        int DisplayFontNbr = 0;
    } v;
    // All flags start down. CopyFrom copies them together with the values, so a copy carries the
    // source's pending changes.
    struct TFlags {
        bool Db = false;
        bool General = false;
        bool Licence = false;
        bool Camera = false;
        bool Display = false;
        bool Color = false;
        bool LastLogin = false;
    } f;
};

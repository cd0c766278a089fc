// ortavel-setup: makes what a station lacks (the database from db/ and settings.kvd pointing at
// it) and never overwrites anything. Every failure ends with a message and a non-zero exit.
#include "access/cServiceUser.h"
#include "data/uConnectionFb.h"
#include "data/uDbBackup.h"
#include "data/uDbSchema.h"
#include "data/uFbClient.h"
#include "helpers/cItemSettings.h"
#include "helpers/uDataFolderAccess.h"
#include "helpers/uHelpFunctions.h"
#include "helpers/uIniXml.h"
#include "helpers/uSettingsKeys.h"
#include "uConsolePassword.h"
#include "uDemoStation.h"
#include "uServerCheck.h"

#include "OrtavelConfig.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTextStream>

#include <ibase.h>

namespace {

// The error type for messages meant for the operator. main catches std::exception, so ESetup and
// database errors alike end as one line on standard error and exit code 1.
class ESetup : public std::runtime_error {
public:
    explicit ESetup(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Qt::endl also flushes, so each line shows before the next, possibly slow, step begins.
void Say(const QString& text)
{
    QTextStream(stdout) << text << Qt::endl;
}

// Used only in messages. Paths handed to the database and settings keep the form they were given
// in.
QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// mkpath also succeeds when the folder already exists, so rerunning on an existing station is
// harmless. The second check catches a folder that exists but cannot be written to.
void MakeFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        throw ESetup(QStringLiteral("Cannot create the folder %1").arg(Native(folder)));
    const QFileInfo info(folder);
    if (!info.isDir() || !info.isWritable())
        throw ESetup(QStringLiteral("The folder %1 is not writable").arg(Native(folder)));
}

// The database values a station's settings hold, or would hold after setup.
struct TWanted {
    // When true, main overwrites Location.Path and Location.User with the local database's values.
    // When false, Location comes from --remote or from the station's existing settings.
    bool IsLocal = true;
    TDbLocation Location;
};

// How an existing database is brought to the scripts' version.
struct TUpgradeOptions {
    // main also turns it off after a restore.
    bool Backup = true; // --no-backup turns it off
};

// For example ("backup", "done") prints "  backup: done", indented under the step that called it.
void ShowProgress(const QString& what, const QString& line)
{
    Say(QStringLiteral("  %1: %2").arg(what, line));
}

// A backup into <data>/backups, named with the version and the time. The database must not be
// open here: the embedded engine keeps its file for itself.
QString MakeBackup(const TWanted& wanted, int version)
{
    const QString folder = QDir(THelpFunctions::DataFolder()).filePath(QStringLiteral("backups"));
    // The backups folder is made on demand, so a station that never backs up never gets one.
    MakeFolder(folder);
    const QString file = TDbBackup::BackupFileName(folder, version, QDateTime::currentDateTime());
    Say(QStringLiteral("Backing up the database to %1 ...").arg(Native(file)));
    // Each line the backup reports is shown as it arrives, labelled "backup".
    TDbBackup::Backup(wanted.Location, file,
                      [](const QString& line) { ShowProgress(QStringLiteral("backup"), line); });
    Say(QStringLiteral("Backup written: %1").arg(Native(file)));
    // The path is returned so UpgradeDatabase can name the kept backup if the upgrade fails.
    return file;
}

// Opens its own connection, which closes when the function returns, so callers hold no open
// connection afterwards. IsOurs's answer is ignored here, and version starts at 0.
int SchemaVersion(const TWanted& wanted)
{
    TConnectionFb connection;
    connection.Open(wanted.Location);
    int version = 0;
    TDbSchema::IsOurs(connection, &version);
    return version;
}

// Takes an older database to the scripts' version, step by step, after a backup.
void UpgradeDatabase(const TWanted& wanted, const QString& scriptFolder, int version, int latest,
                     const TUpgradeOptions& options)
{
    const QString where = wanted.Location.ConnectionString();
    Say(QStringLiteral("Database %1 has schema version %2; these scripts make version %3: upgrading.")
            .arg(where)
            .arg(version)
            .arg(latest));
    QString backup;
    // The backup runs before the connection below is opened, as MakeBackup requires the database
    // to be closed.
    if (options.Backup)
        backup = MakeBackup(wanted, version);
    else
        Say(QStringLiteral("No backup is made (--no-backup)."));
    // Counts the steps this run applied. It stays 0 when Upgrade found nothing left to do.
    int made = 0;
    try {
        TConnectionFb connection;
        connection.Open(wanted.Location);
        TDbSchema::Upgrade(
            connection, scriptFolder,
            [&made](const TUpgradeStep& step) {
                ++made;
                Say(QStringLiteral("Upgraded to version %1 (%2).").arg(step.Version).arg(step.Name()));
            },
            [] {
                Say(QStringLiteral(
                    "The database is busy: another station is upgrading it, or holds rows this "
                    "upgrade changes. Waiting for it ..."));
            });
    } catch (const EDatabaseError& error) {
        // By the time this handler runs, the connection from the try block has been destroyed, so
        // SchemaVersion can open its own. The version is read again because earlier steps may
        // already be in place. If that read also fails, the version from before the upgrade is
        // reported.
        int reached = version;
        try {
            reached = SchemaVersion(wanted);
        } catch (const std::exception&) {
        }
        // The message names the version to resume from and, when one was made, the backup file.
        throw ESetup(QStringLiteral("%1\nThe database stays at schema version %2.%3 Mend the cause and run "
                                    "ortavel-setup again: it goes on from version %2.")
                         .arg(QString::fromUtf8(error.what()))
                         .arg(reached)
                         .arg(backup.isEmpty()
                                  ? QString()
                                  : QStringLiteral(" The backup %1 is kept.").arg(Native(backup))));
    }
    if (made == 0)
        Say(QStringLiteral("Another station upgraded it meanwhile: nothing was left to do here."));
    // Reads the version back from the database rather than printing latest, so the message shows
    // what the database really holds.
    Say(QStringLiteral("Database %1 upgraded to schema version %2.").arg(where).arg(SchemaVersion(wanted)));
}

// Opens the database if it is there, checks that it is ours and upgrades it when the scripts
// make a newer version; creates it when it is missing.
void EnsureDatabase(const TWanted& wanted, const QString& scriptFolder, const TUpgradeOptions& options)
{
    const QString where = wanted.Location.ConnectionString();
    // The target version comes from the script folder, not from the database.
    const int latest = TDbSchema::LatestVersion(scriptFolder);
    int version = 0;
    bool exists = false;
    {
        // The connection lives only in this block, so it is closed before UpgradeDatabase makes a
        // backup.
        TConnectionFb connection;
        if (wanted.IsLocal) {
            // A local database is judged by its file. It is opened only when present, so
            // CreateDatabase below gets a connection that is not yet open.
            exists = QFileInfo::exists(wanted.Location.Path);
            if (exists)
                connection.Open(wanted.Location);
        } else {
            try {
                // A remote database can only be found by trying to open it. An I/O error from the
                // server counts as a missing database and leads to its creation; any other error
                // stops setup.
                connection.Open(wanted.Location);
                exists = true;
            } catch (const EDatabaseError& e) {
                if (e.GdsCode() != isc_io_error) // unreachable server, refused login, ...
                    throw ESetup(QStringLiteral("Cannot reach the database %1: %2")
                                     .arg(where, QString::fromUtf8(e.what())));
            }
        }
        if (!exists) {
            // Made straight at the latest version, so no upgrade or backup follows.
            TDbSchema::CreateDatabase(connection, wanted.Location, scriptFolder);
            Say(QStringLiteral("Database %1 created (schema version %2).").arg(where).arg(latest));
            return;
        }
        QString reason;
        // A database that does not look like Ortavel's stops setup before anything is changed.
        if (!TDbSchema::IsOurs(connection, &version, &reason))
            throw ESetup(QStringLiteral("The database %1 is of another schema: %2. It is left as it is.")
                             .arg(where, reason));
    }
    // For example, with scripts that make version 7: a database at 5 is upgraded, one at 8 is
    // refused, and one at 7 is kept.
    if (version > latest)
        throw ESetup(
            QStringLiteral("The database %1 has schema version %2, newer than these scripts make (%3): "
                           "a newer Ortavel upgraded it. It is left as it is; install that newer "
                           "Ortavel here.")
                .arg(where)
                .arg(version)
                .arg(latest));
    if (version < latest) {
        UpgradeDatabase(wanted, scriptFolder, version, latest, options);
        return;
    }
    Say(QStringLiteral("Database %1 exists (schema version %2); kept as it is.").arg(where).arg(version));
}

// Writes settings.kvd when it is missing; an existing file must already point at this database.
void EnsureSettings(const QString& fileName, const TWanted& wanted)
{
    // An existing file is never written here; it is only compared with the database setup is about
    // to use.
    if (QFileInfo::exists(fileName)) {
        TIniXml ini(fileName);
        if (!ini.IsLoaded())
            throw ESetup(QStringLiteral("The settings file cannot be read: %1. It is left as it is.")
                             .arg(ini.ErrorString()));
        TItemSettings present;
        SettingsKeys::ReadGroup(ini, {}, SettingsKeys::Database(), present);
        const bool incomplete = ini.IsChanged(); // reading made the missing keys
        ini.DiscardChanges();                    // and the file is not ours to fill
        if (incomplete)
            throw ESetup(
                QStringLiteral("The settings file %1 holds no complete database group; it is left as "
                               "it is. Remove it to let setup write a new one.")
                    .arg(Native(fileName)));
        // A local station compares only the mode flag. A remote one compares server and path but
        // not the account, so a different user or password still counts as the same database.
        const bool same = present.DbIsLocal() == wanted.IsLocal &&
                          (wanted.IsLocal || (present.DbServer() == wanted.Location.Server &&
                                              present.DbPath() == wanted.Location.Path));
        if (!same)
            throw ESetup(
                QStringLiteral("The settings file %1 points at another database; it is left as it is.")
                    .arg(Native(fileName)));
        Say(QStringLiteral("Settings %1 exist and point at this database; kept as they are.")
                .arg(Native(fileName)));
        return;
    }
    TItemSettings settings;
    // A local station stores only the mode, because main derives the local path and user itself.
    settings.SetDbIsLocal(wanted.IsLocal);
    if (!wanted.IsLocal) {
        settings.SetDbServer(wanted.Location.Server);
        settings.SetDbPath(wanted.Location.Path);
        settings.SetDbUser(wanted.Location.User);
        settings.SetDbPassword(wanted.Location.Password);
    }
    TIniXml ini(fileName);
    // Short-circuit order: WriteGroup runs only on a loaded file and Save only after a successful
    // write. Any failure reports the file's own error text.
    if (!ini.IsLoaded() || !SettingsKeys::WriteGroup(ini, {}, SettingsKeys::Database(), settings) ||
        !ini.Save())
        throw ESetup(QStringLiteral("Cannot write the settings file: %1").arg(ini.ErrorString()));
    Say(QStringLiteral("Settings %1 written.").arg(Native(fileName)));
}

// The SQL console's access code, scrambled into the settings, replacing the one set before.
void SetSqlConsoleCode(const QString& fileName, const QString& code)
{
    // Only the SQL console group is written. Blanks around the code are trimmed here, matching the
    // help text that says they do not count.
    TItemSettings settings;
    settings.SetSqlConsoleCode(code.trimmed());
    TIniXml ini(fileName);
    if (!ini.IsLoaded() || !SettingsKeys::WriteGroup(ini, {}, SettingsKeys::SqlConsole(), settings) ||
        !ini.Save())
        throw ESetup(QStringLiteral("Cannot write the settings file: %1").arg(ini.ErrorString()));
    Say(QStringLiteral("The SQL console's access code is set."));
}

// The administrator (user 1) ships without a password, so no station has a known one. Sets the
// given password, replacing one that was set before (the way back from a lost password); without
// one asks at a terminal when none is stored yet.
void EnsureAdminPassword(const TWanted& wanted, const QString& given, bool isGiven)
{
    TConnectionFb connection;
    connection.Open(wanted.Location);
    const TServiceUser users(&connection);
    // Read before any change, so the final message can tell a first password from a replaced one.
    const bool hadPassword = users.HasPassword(1);
    QString password = given;
    if (!isGiven) {
        if (hadPassword) {
            Say(QStringLiteral("The administrator's password is set; kept as it is."));
            return;
        }
        // With piped or scripted input nothing can be asked, so setup only warns and still
        // finishes successfully.
        if (!StandardInputIsTerminal()) {
            Say(QStringLiteral(
                "The administrator (login \"admin\") has no password yet, so nobody can log in. "
                "Set one with: ortavel-setup --admin-password PASSWORD"));
            return;
        }
        QString again;
        // If the first prompt reaches end of input, the second is never shown.
        if (!ReadHiddenLine(QStringLiteral("Password for the administrator (login \"admin\"): "), password) ||
            !ReadHiddenLine(QStringLiteral("The same password again: "), again))
            throw ESetup(QStringLiteral("No administrator password was entered"));
        if (password != again)
            throw ESetup(QStringLiteral("The two passwords differ; nothing was set"));
    }
    // A password of only blanks is refused, but a valid one is stored as typed, blanks included.
    if (password.trimmed().isEmpty())
        throw ESetup(QStringLiteral("The administrator's password must not be empty"));
    const TResultRec result = users.SetPassword(1, password, 1);
    if (!result.Success)
        throw ESetup(QStringLiteral("Cannot set the administrator's password: %1").arg(result.ErrorMessage));
    Say(hadPassword
            ? QStringLiteral("The administrator's password is reset: the new one replaces the old one.")
            : QStringLiteral("The administrator's password is set."));
}

// The database of an existing station as its settings name it (remote mode with its account).
void ReadStationDatabase(const QString& settingsFile, TWanted& wanted)
{
    TIniXml ini(settingsFile);
    // An unreadable file leaves wanted as it was. EnsureSettings, which runs later, stops with the
    // reason.
    if (!ini.IsLoaded())
        return; // EnsureSettings says why
    TItemSettings present;
    SettingsKeys::ReadGroup(ini, {}, SettingsKeys::Database(), present);
    ini.DiscardChanges(); // only looked at
    // A local station leaves wanted untouched; main fills in the local path and user afterwards.
    if (present.DbIsLocal())
        return;
    wanted.IsLocal = false;
    // The settings' own account is reused, so an upgrade on a server needs no --user or
    // --password.
    wanted.Location =
        TDbLocation{present.DbServer(), present.DbPath(), present.DbUser(), present.DbPassword()};
}

// Makes the database from a backup file; never over an existing one.
void RestoreDatabase(const TWanted& wanted, const QString& file)
{
    // For a local station, an existing database file stops the restore before anything is read.
    if (wanted.IsLocal && QFileInfo::exists(wanted.Location.Path))
        throw ESetup(QStringLiteral("The station has a database already (%1); a restore never replaces one. "
                                    "Restore into a new station folder (--data-dir).")
                         .arg(Native(wanted.Location.Path)));
    Say(QStringLiteral("Restoring %1 into %2 ...").arg(Native(file), wanted.Location.ConnectionString()));
    try {
        TDbBackup::Restore(file, wanted.Location,
                           [](const QString& line) { ShowProgress(QStringLiteral("restore"), line); });
    } catch (const EDatabaseError& error) {
        // Only database errors are rewrapped, keeping their text. Any other exception reaches main
        // unchanged.
        throw ESetup(QString::fromUtf8(error.what()));
    }
    Say(QStringLiteral("Database %1 restored.").arg(wanted.Location.ConnectionString()));
}

// A password nobody can guess, for a demo station whose administrator has none yet.
QString RandomPassword()
{
    // The alphabet leaves out look-alike characters, giving 56 choices per position.
    static const char kLetters[] = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString password;
    for (int i = 0; i < 12; ++i)
        password += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(int(sizeof(kLetters)) - 1)]);
    return password;
}

// The demo catalogue and scales, and how to log in and feed the scales.
void SetUpDemo(const TWanted& wanted, bool adminPasswordGiven)
{
    const QString portFolder = QDir(THelpFunctions::DataFolder()).filePath(QStringLiteral("ports"));
    MakeFolder(portFolder);
    {
        // The demo rows are written through a connection that closes at the end of this block,
        // before the password step opens its own.
        TConnectionFb connection;
        connection.Open(wanted.Location);
        for (const QString& line : AddDemoStation(connection, THelpFunctions::SettingsFile(), portFolder))
            Say(line);
    }
    QString login = QStringLiteral("Demo login: admin, with the password set before");
    // With true, main has already set the given password before calling this, so there is nothing
    // to do here.
    if (adminPasswordGiven) {
        login = QStringLiteral("Demo login: admin, with the password given");
    } else {
        TConnectionFb connection;
        connection.Open(wanted.Location);
        // A random password is set only when the administrator has none. An existing one is kept,
        // and the login line says so.
        if (!TServiceUser(&connection).HasPassword(1)) {
            const QString password = RandomPassword();
            EnsureAdminPassword(wanted, password, true);
            login = QStringLiteral("Demo login: admin, password %1").arg(password);
        }
    }
    Say(QStringLiteral("Indicators for the demo scales (one terminal each):"));
    int count = 0;
    const TDemoScale* scales = DemoScales(count);
    for (int i = 0; i < count; ++i) {
        // The test scale has measurer 0 and no port, so no indicator is listed for it.
        if (scales[i].IdMeasurer == 0)
            continue;
        Say(QStringLiteral("  indicator-sim --model %1 --link %2")
                .arg(scales[i].IdMeasurer)
                .arg(Native(QDir(portFolder).filePath(QString::fromLatin1(scales[i].Port)))));
    }
    Say(login);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ortavel-setup"));
    // Setup says itself what it does; the database layer's notes would only repeat it.
    QLoggingCategory::setFilterRules(QStringLiteral("ortavel.data.info=false"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORTAVEL_VERSION_LINE));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Sets up an Ortavel station: the database and settings.kvd; upgrades an older database after a "
        "backup. Never overwrites anything."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral("The station's data folder (default: ORTAVEL_DATA_DIR, then the "
                       "program's usual folder)."),
        QStringLiteral("DIR"));
    const QCommandLineOption remote(
        QStringLiteral("remote"),
        QStringLiteral("Use the database PATH on a Firebird server instead of the "
                       "local database."),
        QStringLiteral("HOST[/PORT]:PATH"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Server account (with --remote)."),
                                  QStringLiteral("USER"));
    const QCommandLineOption password(QStringLiteral("password"),
                                      QStringLiteral("Its password (with --remote)."),
                                      QStringLiteral("PASSWORD"));
    const QCommandLineOption scripts(
        QStringLiteral("scripts"),
        QStringLiteral("Folder of the database scripts (default: the shipped db folder)."),
        QStringLiteral("DIR"));
    const QCommandLineOption adminPassword(
        QStringLiteral("admin-password"),
        QStringLiteral(
            "Sets the password of the administrator (login \"admin\"), replacing one that was set (or "
            "lost) before. Without it, setup asks at a terminal when the administrator has none yet."),
        QStringLiteral("PASSWORD"));
    const QCommandLineOption demo(
        QStringLiteral("demo"),
        QStringLiteral("Adds a demo catalogue and demo scales (the test scale and one per indicator family, "
                       "each on a port in <data>/ports for indicator-sim) and prints a demo login."));
    const QCommandLineOption noBackup(
        QStringLiteral("no-backup"),
        QStringLiteral("Upgrades an older database without making a backup of it first."));
    const QCommandLineOption backup(
        QStringLiteral("backup"),
        QStringLiteral(
            "Makes a backup of the station's database into <data>/backups and does nothing else."));
    const QCommandLineOption restore(
        QStringLiteral("restore"),
        QStringLiteral("Makes the station's database from a backup file; the station must not have a "
                       "database yet (a restore never replaces one)."),
        QStringLiteral("FILE"));
    const QCommandLineOption sqlConsoleCode(
        QStringLiteral("sql-console-code"),
        QStringLiteral("Sets the access code of the SQL console (letter case and blanks around it do not "
                       "count), replacing the one set before."),
        QStringLiteral("CODE"));
    const QCommandLineOption server(
        QStringLiteral("server"),
        QStringLiteral(
            "Checks the set-up of several stations on one database server and explains it; changes "
            "nothing. The server is --remote with --user and --password, else the one the station's "
            "settings name. Exit code 0 when every check passed."));
    parser.addOptions({dataDir, remote, user, password, scripts, adminPassword, demo, noBackup, backup,
                       restore, sqlConsoleCode, server});
    // Handles --help and --version, and rejects unknown options, before any of the checks below
    // run.
    parser.process(app);

    // Declared outside the try so the catch can name the database in its message.
    TWanted wanted;
    try {
        if (!parser.positionalArguments().isEmpty())
            throw ESetup(QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first()));
        if (parser.isSet(dataDir))
            qputenv("ORTAVEL_DATA_DIR", QFile::encodeName(QDir(parser.value(dataDir)).absolutePath()));
        // A user outside the group of the station's shared folder would otherwise get a station of
        // their own in their home folder without noticing.
        if (const QString shared = TDataFolderAccess::SharedFolderOutOfReach(); !shared.isEmpty())
            throw ESetup(
                QStringLiteral("The station's data folder %1 belongs to the group \"%2\", and this user is "
                               "not in it. Run ortavel-setup with sudo, or join the group (sudo adduser "
                               "USER %2, then log in again); --data-dir makes a station elsewhere.")
                    .arg(Native(shared), QFileInfo(shared).group()));
        // In the package's shared data folder what setup makes belongs to the operators' group too.
        TDataFolderAccess::ShareNewFilesWhenShared(THelpFunctions::DataFolder());
        if (parser.isSet(remote)) {
            wanted.IsLocal = false;
            // Fills in server and path. The account must come from --user and --password.
            if (!TDbLocation::ParseRemote(parser.value(remote), wanted.Location.Server, wanted.Location.Path))
                throw ESetup(
                    QStringLiteral("--remote wants HOST[/PORT]:PATH, not \"%1\"").arg(parser.value(remote)));
            if (!parser.isSet(user) || !parser.isSet(password))
                throw ESetup(QStringLiteral("--remote needs --user and --password"));
            wanted.Location.User = parser.value(user);
            wanted.Location.Password = parser.value(password);
        } else if (parser.isSet(user) || parser.isSet(password)) {
            throw ESetup(QStringLiteral("--user and --password belong to --remote"));
        }

        if (parser.isSet(server)) {
            // Check mode refuses every option that would change something.
            for (const QCommandLineOption* other :
                 {&scripts, &adminPassword, &demo, &noBackup, &backup, &restore, &sqlConsoleCode})
                if (parser.isSet(*other))
                    throw ESetup(QStringLiteral("--server only checks; it does not go with --%1")
                                     .arg(other->names().first()));
            // Only looks, so it runs before anything below makes a folder or a file.
            QString why;
            // Without --remote, the server is the one named in the station's settings; why
            // explains a failure to read it.
            if (!parser.isSet(remote) &&
                !ServerFromSettings(THelpFunctions::SettingsFile(), wanted.Location, why))
                throw ESetup(why);
            // Exit code 0 only when every check passed.
            return TServerCheck(wanted.Location, Say).Run() ? 0 : 1;
        }
        // Checked early, so an empty code stops setup before any folder or file is made.
        if (parser.isSet(sqlConsoleCode) && parser.value(sqlConsoleCode).trimmed().isEmpty())
            throw ESetup(QStringLiteral("The SQL console's access code must not be empty"));
        if (parser.isSet(backup) && parser.isSet(restore))
            throw ESetup(QStringLiteral("--backup and --restore do not go together"));
        // Without --remote an existing station's own settings say where its database is, so the
        // same command upgrades a station on a server.
        const QString settingsFile = THelpFunctions::SettingsFile();
        // Only for an existing settings file. Without one, wanted stays local unless --remote was
        // given.
        if (!parser.isSet(remote) && QFileInfo::exists(settingsFile))
            ReadStationDatabase(settingsFile, wanted);

        MakeFolder(THelpFunctions::DataFolder());
        // In local mode, path and user are always set here, whatever the settings hold.
        if (wanted.IsLocal) {
            MakeFolder(THelpFunctions::DatabaseFolder());
            wanted.Location.Path = TConnectionFb::LocalDatabasePath();
            wanted.Location.User = TItemSettings::DefaultLocalUser();
        }
        const QString scriptFolder =
            parser.isSet(scripts) ? parser.value(scripts) : TDbSchema::DefaultScriptFolder();
        TUpgradeOptions options;
        options.Backup = !parser.isSet(noBackup);
        if (parser.isSet(backup)) {
            // For a local station, the file's absence stops the backup. A remote one is opened by
            // SchemaVersion, which fails if the database cannot be reached.
            if (wanted.IsLocal && !QFileInfo::exists(wanted.Location.Path))
                throw ESetup(QStringLiteral("There is no database to back up at %1")
                                 .arg(Native(wanted.Location.Path)));
            MakeBackup(wanted, SchemaVersion(wanted));
            // --backup checks neither the settings nor the database version and changes nothing
            // else.
            return 0;
        }
        if (parser.isSet(restore)) {
            // After a restore, setup continues as usual: EnsureDatabase finds the restored
            // database and upgrades it if it is older.
            RestoreDatabase(wanted, parser.value(restore));
            options.Backup = false; // the file it came from is its backup
        }
        // The settings are checked before the database is touched, so a refused file stops early.
        if (QFileInfo::exists(settingsFile)) {
            // The settings must match before the database is touched, so a file pointing elsewhere
            // stops setup early.
            EnsureSettings(settingsFile, wanted);
            EnsureDatabase(wanted, scriptFolder, options);
        } else {
            // On a new station the database comes first, so settings are written only once their
            // database exists.
            EnsureDatabase(wanted, scriptFolder, options);
            EnsureSettings(settingsFile, wanted);
        }
        if (parser.isSet(sqlConsoleCode))
            SetSqlConsoleCode(settingsFile, parser.value(sqlConsoleCode));
        // Demo without --admin-password leaves the password to SetUpDemo, which sets a random one
        // when none exists. Otherwise the password step runs first.
        if (parser.isSet(demo) && !parser.isSet(adminPassword)) {
            SetUpDemo(wanted, false);
        } else {
            EnsureAdminPassword(wanted, parser.value(adminPassword), parser.isSet(adminPassword));
            if (parser.isSet(demo))
                SetUpDemo(wanted, true);
        }
        Say(QStringLiteral("Station ready: %1").arg(Native(THelpFunctions::DataFolder())));
        return 0;
    } catch (const std::exception& error) {
        QString text = QString::fromUtf8(error.what());
        // A database held by another program gets a message that tells the operator what to close.
        if (TConnectionFb::IsInUseElsewhere(error))
            text =
                QStringLiteral("The database %1 is open in another program (Ortavel or a database tool), "
                               "which keeps it for itself. Close that program and run ortavel-setup again.")
                    .arg(Native(wanted.Location.ConnectionString()));
        QTextStream(stderr) << "ortavel-setup: " << text << Qt::endl;
        return 1;
    }
}

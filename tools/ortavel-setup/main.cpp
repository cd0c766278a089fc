// ortavel-setup: makes what a station lacks (the database from db/ and settings.kvd pointing at
// it) and never overwrites anything. Every failure ends with a message and a non-zero exit.
#include "access/cServiceUser.h"
#include "data/uConnectionFb.h"
#include "data/uDbSchema.h"
#include "data/uFbClient.h"
#include "helpers/cItemSettings.h"
#include "helpers/uHelpFunctions.h"
#include "helpers/uIniXml.h"
#include "helpers/uSettingsKeys.h"
#include "uConsolePassword.h"
#include "uDemoStation.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>

#include <ibase.h>

namespace {

class ESetup : public std::runtime_error {
public:
    explicit ESetup(const QString& message) : std::runtime_error(message.toStdString()) {}
};

void Say(const QString& text)
{
    QTextStream(stdout) << text << Qt::endl;
}

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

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
    bool IsLocal = true;
    TDbLocation Location;
};

// Opens the database if it is there and checks that it is ours; creates it when it is missing.
void EnsureDatabase(const TWanted& wanted, const QString& scriptFolder)
{
    TConnectionFb connection;
    const QString where = wanted.Location.ConnectionString();
    bool exists = false;
    if (wanted.IsLocal) {
        exists = QFileInfo::exists(wanted.Location.Path);
        if (exists)
            connection.Open(wanted.Location);
    } else {
        try {
            connection.Open(wanted.Location);
            exists = true;
        } catch (const EDatabaseError& e) {
            if (e.GdsCode() != isc_io_error) // unreachable server, refused login, ...
                throw ESetup(QStringLiteral("Cannot reach the database %1: %2")
                                 .arg(where, QString::fromUtf8(e.what())));
        }
    }
    if (exists) {
        QString reason;
        int version = 0;
        if (!TDbSchema::IsOurs(connection, &version, &reason))
            throw ESetup(QStringLiteral("The database %1 is of another schema: %2. It is left as it is.")
                             .arg(where, reason));
        Say(QStringLiteral("Database %1 exists (schema version %2); kept as it is.").arg(where).arg(version));
        return;
    }
    TDbSchema::CreateDatabase(connection, wanted.Location, scriptFolder);
    Say(QStringLiteral("Database %1 created.").arg(where));
}

// Writes settings.kvd when it is missing; an existing file must already point at this database.
void EnsureSettings(const QString& fileName, const TWanted& wanted)
{
    if (QFileInfo::exists(fileName)) {
        TIniXml ini(fileName);
        if (!ini.IsLoaded())
            throw ESetup(QStringLiteral("The settings file cannot be read: %1. It is left as it is.")
                             .arg(ini.ErrorString()));
        TItemSettings present;
        SettingsKeys::ReadGroup(ini, {}, SettingsKeys::Database(), present);
        if (ini.IsChanged()) // reading made missing keys; a file that lacks them is not ours to fill
            throw ESetup(
                QStringLiteral("The settings file %1 holds no complete database group; it is left as "
                               "it is. Remove it to let setup write a new one.")
                    .arg(Native(fileName)));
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
    settings.SetDbIsLocal(wanted.IsLocal);
    if (!wanted.IsLocal) {
        settings.SetDbServer(wanted.Location.Server);
        settings.SetDbPath(wanted.Location.Path);
        settings.SetDbUser(wanted.Location.User);
        settings.SetDbPassword(wanted.Location.Password);
    }
    TIniXml ini(fileName);
    if (!ini.IsLoaded() || !SettingsKeys::WriteGroup(ini, {}, SettingsKeys::Database(), settings) ||
        !ini.Save())
        throw ESetup(QStringLiteral("Cannot write the settings file: %1").arg(ini.ErrorString()));
    Say(QStringLiteral("Settings %1 written.").arg(Native(fileName)));
}

// The administrator (user 1) ships without a password, so no station has a known one. Sets the
// given password, replacing one that was set before (the way back from a lost password); without
// one asks at a terminal when none is stored yet.
void EnsureAdminPassword(const TWanted& wanted, const QString& given, bool isGiven)
{
    TConnectionFb connection;
    connection.Open(wanted.Location);
    const TServiceUser users(&connection);
    const bool hadPassword = users.HasPassword(1);
    QString password = given;
    if (!isGiven) {
        if (hadPassword) {
            Say(QStringLiteral("The administrator's password is set; kept as it is."));
            return;
        }
        if (!StandardInputIsTerminal()) {
            Say(QStringLiteral(
                "The administrator (login \"admin\") has no password yet, so nobody can log in. "
                "Set one with: ortavel-setup --admin-password PASSWORD"));
            return;
        }
        QString again;
        if (!ReadHiddenLine(QStringLiteral("Password for the administrator (login \"admin\"): "), password) ||
            !ReadHiddenLine(QStringLiteral("The same password again: "), again))
            throw ESetup(QStringLiteral("No administrator password was entered"));
        if (password != again)
            throw ESetup(QStringLiteral("The two passwords differ; nothing was set"));
    }
    if (password.trimmed().isEmpty())
        throw ESetup(QStringLiteral("The administrator's password must not be empty"));
    const TResultRec result = users.SetPassword(1, password, 1);
    if (!result.Success)
        throw ESetup(QStringLiteral("Cannot set the administrator's password: %1").arg(result.ErrorMessage));
    Say(hadPassword
            ? QStringLiteral("The administrator's password is reset: the new one replaces the old one.")
            : QStringLiteral("The administrator's password is set."));
}

// A password nobody can guess, for a demo station whose administrator has none yet.
QString RandomPassword()
{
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
        TConnectionFb connection;
        connection.Open(wanted.Location);
        for (const QString& line : AddDemoStation(connection, THelpFunctions::SettingsFile(), portFolder))
            Say(line);
    }
    QString login = QStringLiteral("Demo login: admin, with the password set before");
    if (adminPasswordGiven) {
        login = QStringLiteral("Demo login: admin, with the password given");
    } else {
        TConnectionFb connection;
        connection.Open(wanted.Location);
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
    QCoreApplication::setApplicationVersion(THelpFunctions::VersionText());

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Sets up an Ortavel station: the database and settings.kvd. Never overwrites anything."));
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
    const QCommandLineOption scripts(QStringLiteral("scripts"),
                                     QStringLiteral("Folder of the database scripts (default: db beside the "
                                                    "program)."),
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
    parser.addOptions({dataDir, remote, user, password, scripts, adminPassword, demo});
    parser.process(app);

    TWanted wanted;
    try {
        if (!parser.positionalArguments().isEmpty())
            throw ESetup(QStringLiteral("Unexpected argument: %1").arg(parser.positionalArguments().first()));
        if (parser.isSet(dataDir))
            qputenv("ORTAVEL_DATA_DIR", QFile::encodeName(QDir(parser.value(dataDir)).absolutePath()));
        if (parser.isSet(remote)) {
            wanted.IsLocal = false;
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

        MakeFolder(THelpFunctions::DataFolder());
        if (wanted.IsLocal) {
            MakeFolder(THelpFunctions::DatabaseFolder());
            wanted.Location.Path = TConnectionFb::LocalDatabasePath();
            wanted.Location.User = TItemSettings::DefaultLocalUser();
        }
        const QString scriptFolder =
            parser.isSet(scripts) ? parser.value(scripts) : TDbSchema::DefaultScriptFolder();
        // The settings are checked before the database is touched, so a refused file stops early.
        const QString settingsFile = THelpFunctions::SettingsFile();
        if (QFileInfo::exists(settingsFile)) {
            EnsureSettings(settingsFile, wanted);
            EnsureDatabase(wanted, scriptFolder);
        } else {
            EnsureDatabase(wanted, scriptFolder);
            EnsureSettings(settingsFile, wanted);
        }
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
        if (TConnectionFb::IsInUseElsewhere(error))
            text =
                QStringLiteral("The database %1 is open in another program (Ortavel or a database tool), "
                               "which keeps it for itself. Close that program and run ortavel-setup again.")
                    .arg(Native(wanted.Location.ConnectionString()));
        QTextStream(stderr) << "ortavel-setup: " << text << Qt::endl;
        return 1;
    }
}

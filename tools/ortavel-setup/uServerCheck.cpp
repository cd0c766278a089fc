/*
 * Checks, step by step, the shared Firebird server that several stations use, and prints what
 * works and what to do about each failure. Run calls the steps in order, and each step needs the
 * one before it. CheckPort splits the server text, resolves the host and opens a TCP connection.
 * CheckLogin attaches, and one attachment then serves CheckSchema and ListStations. CheckPort
 * stores m_host and m_port, which AccountHint later reads. Every finding reaches m_say through Ok
 * or Failed; ServerFromSettings is the separate way to take the server and account from a
 * station's settings file.
 */
#include "uServerCheck.h"

#include "data/uDbSchema.h"
#include "data/uFbClient.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "helpers/cItemSettings.h"
#include "helpers/uIniXml.h"
#include "helpers/uSettingsKeys.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHostInfo>
#include <QLoggingCategory>
#include <QTcpSocket>

#include <ibase.h>

// Quiet unless asked for (QT_LOGGING_RULES): the check prints its own findings.
Q_LOGGING_CATEGORY(lcServerCheck, "ortavel.setup.server", QtWarningMsg)

namespace {

// Firebird's usual port: the one a server text without "/PORT" gets, and the one for which
// AccountHint writes a plain "localhost".
constexpr quint16 kDefaultPort = 3050;

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Where a first run of isql-fb can put a scratch database to hold an account command: beside the
// database, in a folder the server writes anyway.
QString ScratchDatabase(const QString& databasePath)
{
    // Both separators count, so a Windows-style path works too.
    // "/var/lib/firebird/data/ortavel.fdb" gives "/var/lib/firebird/data/ortavel-accounts.fdb". A
    // path with no separator gives cut -1, left(0) is empty, and only the file name remains.
    const qsizetype cut =
        std::max(databasePath.lastIndexOf(QLatin1Char('/')), databasePath.lastIndexOf(QLatin1Char('\\')));
    return databasePath.left(cut + 1) + QStringLiteral("ortavel-accounts.fdb");
}

} // namespace

bool ServerFromSettings(const QString& settingsFile, TDbLocation& location, QString& why)
{
    const QString give = QStringLiteral(
        "Give the server to check: ortavel-setup --server --remote HOST[/PORT]:PATH --user USER --password "
        "PASSWORD (or --data-dir of a station set up for a server).");
    // Each failure below sets why and appends the usage text give, so the caller can print why as
    // it stands.
    if (!QFileInfo::exists(settingsFile)) {
        why = QStringLiteral("There are no station settings at %1, so no server is known here. %2")
                  .arg(Native(settingsFile), give);
        return false;
    }
    TIniXml ini(settingsFile);
    if (!ini.IsLoaded()) {
        why = QStringLiteral("The settings file cannot be read: %1. %2").arg(ini.ErrorString(), give);
        return false;
    }
    TItemSettings present;
    // Only the database keys are read, into a fresh TItemSettings; the file is not written.
    SettingsKeys::ReadGroup(ini, {}, SettingsKeys::Database(), present);
    ini.DiscardChanges(); // only looked at
    if (present.DbIsLocal()) {
        why = QStringLiteral("This station (%1) works alone on its own local database: it uses no server. %2")
                  .arg(Native(settingsFile), give);
        return false;
    }
    // Blank and all-space values both count as missing. Server and path are trimmed here and in
    // the stored location; user and password are kept exactly as read.
    if (present.DbServer().trimmed().isEmpty() || present.DbPath().trimmed().isEmpty()) {
        why = QStringLiteral("The settings %1 are in server mode but name no server or database path. %2")
                  .arg(Native(settingsFile), give);
        return false;
    }
    location = TDbLocation{present.DbServer().trimmed(), present.DbPath().trimmed(), present.DbUser(),
                           present.DbPassword()};
    return true;
}

bool SplitServer(const QString& server, QString& host, quint16& port)
{
    // "db1/3051" gives host "db1", port 3051; "db1" gives port 3050. "db1/", "db1/0", "db1/70000"
    // and "/3050" give false. On such a false the host is still set, and the port keeps 3050.
    const qsizetype slash = server.indexOf(QLatin1Char('/'));
    host = server.left(slash < 0 ? server.size() : slash).trimmed();
    port = kDefaultPort;
    if (slash < 0)
        return !host.isEmpty();
    bool ok = false;
    const uint number = server.mid(slash + 1).trimmed().toUInt(&ok);
    if (!ok || number == 0 || number > 65535)
        return false;
    port = quint16(number);
    return !host.isEmpty();
}

TServerCheck::TServerCheck(TDbLocation location, TSay say, int connectTimeoutMs)
    : m_location(std::move(location)), m_say(std::move(say)), m_timeoutMs(connectTimeoutMs)
{
}

// Each step needs the one before it: no login without an answering port, no schema read without an
// open attachment.
bool TServerCheck::Run()
{
    Explain();
    m_say(QStringLiteral("Checking the server %1, database %2, account %3:")
              .arg(m_location.Server, m_location.Path, m_location.User));
    if (!CheckPort())
        return false;
    // CheckLogin opens this one attachment, and CheckSchema and ListStations reuse it.
    TConnectionFb connection;
    if (!CheckLogin(connection))
        return false;
    const TSchema schema = CheckSchema(connection);
    if (schema == TSchema::Foreign)
        return false;
    ListStations(connection); // worth knowing before an upgrade too
    // An older or newer schema still gets the station list, but Run then returns false and prints
    // no station command.
    if (schema != TSchema::Fits)
        return false;
    ShowStationCommand();
    m_say(QStringLiteral("All checks passed."));
    return true;
}

void TServerCheck::Explain() const
{
    m_say(QStringLiteral("Several stations on one database:"));
    m_say(
        QStringLiteral("  - One computer runs the Firebird server (package firebird3.0-server) and holds the "
                       "database file."));
    m_say(QStringLiteral("  - Every station runs once: ortavel-setup --remote HOST[/PORT]:PATH --user USER "
                         "--password PASSWORD"));
    m_say(QStringLiteral("    (the first one creates the database there) and then works on that database."));
    m_say(QStringLiteral("  - This check only looks: it changes no file, database or setting."));
}

bool TServerCheck::CheckPort()
{
    // m_host and m_port are kept for later steps; AccountHint reads m_port to build its localhost
    // address.
    if (!SplitServer(m_location.Server, m_host, m_port)) {
        Failed(QStringLiteral("\"%1\" is no server: it must be HOST or HOST/PORT, the port a number.")
                   .arg(m_location.Server),
               {QStringLiteral("Give it as --remote HOST[/PORT]:PATH, e.g. --remote server/3050:%1.")
                    .arg(m_location.Path)});
        return false;
    }
    // The name is resolved first, so an unknown name is reported apart from a server that does not
    // answer.
    const QHostInfo found = QHostInfo::fromName(m_host);
    if (found.error() != QHostInfo::NoError || found.addresses().isEmpty()) {
        Failed(QStringLiteral("the host name %1 is not known here (%2).").arg(m_host, found.errorString()),
               {QStringLiteral("Give the server computer's IP address, or a name this computer resolves "
                               "(DNS or /etc/hosts).")});
        return false;
    }
    QTcpSocket socket;
    // waitForConnected blocks for up to m_timeoutMs. A connection only shows that something
    // listens on the port, not that it speaks Firebird.
    socket.connectToHost(m_host, m_port);
    if (!socket.waitForConnected(m_timeoutMs)) {
        qCDebug(lcServerCheck) << "no connection to" << m_host << m_port << socket.error();
        Failed(
            QStringLiteral("no Firebird server answers at %1 on port %2 (%3).")
                .arg(m_host)
                .arg(m_port)
                .arg(socket.errorString()),
            {QStringLiteral("On that computer: install the server (sudo apt install firebird3.0-server);"),
             QStringLiteral("let it listen on the network: in /etc/firebird/3.0/firebird.conf set"),
             QStringLiteral("  RemoteBindAddress ="),
             QStringLiteral("with nothing after it (RemoteServicePort is the port, 3050 unless set), then"),
             QStringLiteral("  sudo systemctl restart firebird3.0"),
             QStringLiteral("and open port %1/tcp in its firewall (e.g. sudo ufw allow %1/tcp).")
                 .arg(m_port)});
        return false;
    }
    // The socket was only a probe; the attach in CheckLogin makes its own connection.
    socket.abort();
    Ok(QStringLiteral("%1 answers on port %2.").arg(m_host).arg(m_port));
    return true;
}

bool TServerCheck::CheckLogin(TConnectionFb& connection)
{
    try {
        connection.Open(m_location);
    } catch (const EDatabaseError& e) {
        // The server's message can span lines; simplified folds it into one for the report.
        const QString said = QString::fromUtf8(e.what());
        qCDebug(lcServerCheck) << "attach refused, code" << e.GdsCode();
        // isc_login is the code for a wrong password or unknown user. AccountHint returns
        // newline-joined text, and splitting it lets Failed indent each line.
        if (e.HasCode(isc_login)) {
            Failed(QStringLiteral("the server refuses the login of %1: the password is wrong or there is no "
                                  "such account.")
                       .arg(m_location.User),
                   QStringList{QStringLiteral("Check the password. To create the account, run on the server "
                                              "computer (SYSDBA's password is in "
                                              "/etc/firebird/3.0/SYSDBA.password):")} +
                       AccountHint().split(QLatin1Char('\n')));
            return false;
        }
        // isc_io_error: the server cannot open the file at that path, either because it is missing
        // or because the server cannot read it.
        if (e.HasCode(isc_io_error)) {
            Failed(
                QStringLiteral("the server has no database %1 it can open (%2).")
                    .arg(m_location.Path, said.simplified()),
                {QStringLiteral("Run once on one station; it creates the database there:"),
                 QStringLiteral("  %1").arg(StationCommand()),
                 QStringLiteral("The account needs the right to create databases (on the server, as SYSDBA: "
                                "grant create database to user %1).")
                     .arg(m_location.User),
                 QStringLiteral("If the file is there, the server (user firebird) must be able to read and "
                                "write it.")});
            return false;
        }
        Failed(QStringLiteral("the database %1 does not open: %2").arg(m_location.Path, said.simplified()),
               {QStringLiteral("Mend what the server says above, then check again.")});
        return false;
    }
    Ok(QStringLiteral("the account %1 logs in and the database %2 opens.")
           .arg(m_location.User, m_location.Path));
    return true;
}

TServerCheck::TSchema TServerCheck::CheckSchema(TConnectionFb& connection)
{
    int version = 0;
    QString reason;
    // When IsOurs says no, calling DB_SCHEMA_SELECT directly serves only to tell one case from
    // another. A refusal with isc_no_priv means the account lacks rights. Success or any other
    // error means the database is not an Ortavel one.
    if (!TDbSchema::IsOurs(connection, &version, &reason)) {
        bool refused = false;
        try {
            TFbTransaction transaction(connection, true);
            TFbQuery query(transaction);
            query.PrepareProcedure("DB_SCHEMA_SELECT");
            query.Execute();
        } catch (const EDatabaseError& e) {
            refused = e.HasCode(isc_no_priv);
        }
        if (refused)
            Failed(QStringLiteral("the account %1 may open the database but not read it (%2).")
                       .arg(m_location.User, reason),
                   {QStringLiteral("Every station must use the account that created the database (its "
                                   "owner); give that one.")});
        else
            Failed(QStringLiteral("%1 is not an Ortavel database: %2.").arg(m_location.Path, reason),
                   {QStringLiteral("Give the path of the Ortavel database; this one is left as it is.")});
        return TSchema::Foreign;
    }
    const int wanted = TDbSchema::ProgramVersion();
    // With a program version of 12, a database at 11 gets the upgrade advice and one at 13 gets
    // the package-update advice; both count as OtherVersion.
    if (version < wanted) {
        Failed(
            QStringLiteral("the database has schema version %1, older than this program's %2.")
                .arg(version)
                .arg(wanted),
            {QStringLiteral("Close Ortavel on every station, then upgrade it once from one station that has "
                            "this program (it makes a backup first):"),
             QStringLiteral("  ortavel-setup          (on a station set up for this server)"),
             QStringLiteral("  %1").arg(StationCommand())});
        return TSchema::OtherVersion;
    }
    if (version > wanted) {
        Failed(QStringLiteral("the database has schema version %1, newer than this program's %2: the "
                              "program on this computer is older than the database.")
                   .arg(version)
                   .arg(wanted),
               {QStringLiteral("Update the package here: sudo apt update && sudo apt install ortavel")});
        return TSchema::OtherVersion;
    }
    Ok(QStringLiteral("it is an Ortavel database at schema version %1, the version this program works with.")
           .arg(version));
    return TSchema::Fits;
}

void TServerCheck::ListStations(TConnectionFb& connection)
{
    QStringList stations;
    try {
        TFbTransaction transaction(connection, true);
        TFbQuery query(transaction);
        // System attachments (the server's own workers) are no stations.
        query.Prepare(QStringLiteral(
            "select MON$REMOTE_ADDRESS, MON$REMOTE_PROCESS, MON$TIMESTAMP, MON$USER from MON$ATTACHMENTS "
            "where MON$ATTACHMENT_ID <> current_connection and MON$SYSTEM_FLAG = 0 order by MON$TIMESTAMP"));
        query.Execute();
        while (query.Next()) {
            // An empty remote address is printed as "on the server itself", and an empty process
            // as "-".
            const QString address = query.Value(0).toString().trimmed();
            const QString process = query.Value(1).toString().trimmed();
            stations << QStringLiteral("    %1  %2  since %3  (%4)")
                            .arg(address.isEmpty() ? QStringLiteral("on the server itself") : address,
                                 process.isEmpty() ? QStringLiteral("-") : Native(process),
                                 query.Value(2).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                 query.Value(3).toString().trimmed());
        }
    } catch (const EDatabaseError& e) {
        // A failure to list is only reported with "ok:" and does not change the result of Run.
        Ok(QStringLiteral("the stations attached now cannot be listed: %1")
               .arg(QString::fromUtf8(e.what()).simplified()));
        return;
    }
    if (stations.isEmpty()) {
        Ok(QStringLiteral("stations attached now: none."));
    } else {
        Ok(QStringLiteral("stations attached now: %1 (address, program, since, account):")
               .arg(stations.size()));
        for (const QString& line : stations)
            m_say(line);
    }
}

void TServerCheck::ShowStationCommand() const
{
    m_say(QStringLiteral("Each further station runs once (with the account's password):"));
    m_say(QStringLiteral("  %1").arg(StationCommand()));
}

// Every step reports through Ok or Failed, so findings begin with "ok: " or "FAILED: ".
void TServerCheck::Ok(const QString& text) const
{
    m_say(QStringLiteral("ok: ") + text);
}

void TServerCheck::Failed(const QString& text, const QStringList& whatToDo) const
{
    m_say(QStringLiteral("FAILED: ") + text);
    // Advice lines are indented two spaces under their FAILED line; lines that start with spaces
    // of their own are indented further.
    for (const QString& line : whatToDo)
        m_say(QStringLiteral("  ") + line);
}

QString TServerCheck::StationCommand() const
{
    // The password appears only as the literal "<password>", so the printed command never holds
    // the real one.
    return QStringLiteral("sudo ortavel-setup --remote %1 --user %2 --password <password>")
        .arg(m_location.ConnectionString(), m_location.User);
}

// Reads m_port, so it gives the right address only after CheckPort has set it; CheckLogin, its
// only caller here, runs after a passed CheckPort. Port 3051 gives "localhost/3051", and 3050
// gives "localhost".
QString TServerCheck::AccountHint() const
{
    // On the server computer itself the server is "localhost", at the port the stations use. An
    // account is made through some attachment; a scratch database serves, as the security database
    // takes no remote attachments.
    const QString server =
        m_port == kDefaultPort ? QStringLiteral("localhost") : QStringLiteral("localhost/%1").arg(m_port);
    // The scratch database is created and dropped in one session: it only provides an attachment
    // in which create user and grant can run. %2 is ScratchDatabase of the stations' path, so it
    // lies in the database's own folder.
    return QStringLiteral("  isql-fb -user SYSDBA -password '<SYSDBA password>'\n"
                          "and type these lines (the scratch database only carries them):\n"
                          "  create database '%1:%2';\n"
                          "  create user %3 password '<password>';\n"
                          "  grant create database to user %3;\n"
                          "  commit;\n"
                          "  drop database;\n"
                          "  quit;")
        .arg(server, ScratchDatabase(m_location.Path), m_location.User);
}

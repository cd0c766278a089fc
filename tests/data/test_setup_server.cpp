// ortavel-setup --server against a Firebird server of the test's own: each fault of a
// multi-station set-up is named with what to do, a working one passes, the advice it prints works
// when followed, and the check neither writes anything nor shows the password.
#include "FbTestServer.h"
#include "SetupTool.h"
#include "SqlHelpers.h"
#include "data/uConnectionFb.h"
#include "data/uDbSchema.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Every station in the suite logs in with this account, and the expected advice texts below spell
// the name out literally, so changing it means changing those strings too.
const QString kUser = QStringLiteral("ORTAVEL");
// Each run's stdout and stderr are searched for this whole text, so it has to be something the
// tool would never print for any other reason.
const QString kPassword = QStringLiteral("St4tion-Pw-q8Zr"); // never to be seen in any output

// SQL given to isql-fb as SYSDBA of the test server; its output when it failed.
QString IsqlAsSysdba(const TTestServer& server, const QString& script)
{
    // Empty result means success; any other text is what the caller prints on failure, so the
    // callers compare the result with an empty string rather than checking a flag.
    QProcess isql;
    isql.start(QStringLiteral("isql-fb"),
               {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                QStringLiteral("-password"), server.Password()});
    // The script goes in on standard input, and closing the write channel gives isql-fb the end of
    // input so it can finish after the last statement.
    isql.write(script.toUtf8());
    isql.closeWriteChannel();
    // A run longer than a minute returns a fixed failure text instead of waiting forever, so a
    // hung isql-fb fails the caller's empty check.
    if (!isql.waitForFinished(60000))
        return QStringLiteral("isql-fb did not finish");
    const QString said = QString::fromUtf8(isql.readAllStandardError());
    // Success needs both a zero exit code and nothing but whitespace on stderr, so a reported
    // error counts as a failure even when the exit code is 0; errorString is appended to explain a
    // process that could not start.
    return isql.exitCode() == 0 && said.trimmed().isEmpty() ? QString() : said + isql.errorString();
}

QStringList Entries(const QString& folder)
{
    // Hidden entries are included and the list is sorted by name, so two listings compare equal
    // only when not a single file or folder was added or removed, including dot files.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

QByteArray ReadAll(const QString& path)
{
    // An absent or unreadable file gives empty bytes instead of an error, so a before-and-after
    // comparison still works when the file never existed.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One server for the suite (starting one takes seconds); every test uses databases of its own.
class SetupServerCheck : public testing::Test {
protected:
    // Runs once for all tests of the suite. When the server fails to start, it returns before
    // making the account, and SetUp then fails every test with the server's own error text.
    static void SetUpTestSuite()
    {
        // The server's databases live where server->Path puts them; the temporary folder below
        // holds only the stations' data folders.
        server = std::make_unique<TTestServer>();
        stations = std::make_unique<QTemporaryDir>();
        if (!server->Started())
            return;
        // The stations' account, made the way the installer's guide says.
        accountError =
            IsqlAsSysdba(*server, QStringLiteral("create database '%1';\n"
                                                 "create user %2 password '%3';\n"
                                                 "grant create database to user %2;\n"
                                                 "commit;\n"
                                                 "drop database;\n")
                                      .arg(server->Remote(QStringLiteral("accounts.fdb")), kUser, kPassword));
    }
    // Releasing the pointers destroys the server object and the temporary folder together with
    // every station folder made in it; the statics are left empty.
    static void TearDownTestSuite()
    {
        server.reset();
        stations.reset();
    }
    // Checked before every test, so that a failed suite setup shows its reason in each test
    // instead of the test failing later on a dead server.
    void SetUp() override
    {
        ASSERT_TRUE(server->Started()) << server->Error().toStdString();
        ASSERT_TRUE(accountError.isEmpty()) << accountError.toStdString();
    }

    // Only a path: nothing is created, which is why the tests can assert that "none" and "empty"
    // never come into existence.
    static QString Station(const QString& name) { return stations->filePath(name); }

    // A station set up on the server the ordinary way; returns its data folder.
    static QString RemoteStation(const QString& name, const QString& file)
    {
        // A station made with --remote, so its database is created on the test server under this
        // account and its settings name that server.
        const QString dir = Station(name);
        const TSetupRun run =
            RunSetup({QStringLiteral("--data-dir"), dir, QStringLiteral("--remote"), server->Remote(file),
                      QStringLiteral("--user"), kUser, QStringLiteral("--password"), kPassword,
                      QStringLiteral("--admin-password"), QStringLiteral("admin-pass")});
        // EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_EQ(run.ExitCode, 0) << run.Out.toStdString() << run.Err.toStdString();
        return dir;
    }

    // The data folder "none" is never created, so the server, account and password come only from
    // these arguments and never from station settings.
    static TSetupRun Check(const QString& file, const QString& password = kPassword,
                           const QString& user = kUser)
    {
        return RunSetup({QStringLiteral("--server"), QStringLiteral("--data-dir"),
                         Station(QStringLiteral("none")), QStringLiteral("--remote"), server->Remote(file),
                         QStringLiteral("--user"), user, QStringLiteral("--password"), password});
    }

    // Rewrites the version number of a working database so that it looks older or newer than the
    // program; the update has no where clause and changes every row of DB_SCHEMA.
    static void SetSchemaVersion(const QString& file, int version)
    {
        TConnectionFb connection;
        connection.Open(TDbLocation{server->Server(), server->Path(file), kUser, kPassword});
        ExecSql(connection, QStringLiteral("update DB_SCHEMA set SCHEMA_VERSION = ?"), {version});
    }

    // Static inline members are shared by all tests of the suite; they are set in SetUpTestSuite
    // and cleared in TearDownTestSuite.
    static inline std::unique_ptr<TTestServer> server;
    static inline std::unique_ptr<QTemporaryDir> stations;
    static inline QString accountError;
};

// Every fault stops the check at its own step with its own advice and exit code 1; what comes
// after that step is not claimed.
TEST_F(SetupServerCheck, EachFaultIsNamedWithWhatToDo)
{
    // The older and newer databases are real ones with only the version number changed, so each of
    // them fails only at the version step.
    RemoteStation(QStringLiteral("older"), QStringLiteral("older.fdb"));
    SetSchemaVersion(QStringLiteral("older.fdb"), TDbSchema::ProgramVersion() - 1);
    RemoteStation(QStringLiteral("newer"), QStringLiteral("newer.fdb"));
    SetSchemaVersion(QStringLiteral("newer.fdb"), TDbSchema::ProgramVersion() + 1);
    {
        // An empty database made by the suite's account: the login step passes, but the step that
        // recognises the schema fails. The block ends the connection object before any check runs.
        TConnectionFb foreign;
        foreign.Create(
            TDbLocation{server->Server(), server->Path(QStringLiteral("foreign.fdb")), kUser, kPassword});
    }
    const int freePort = FreePort();
    const QString nowhere =
        QStringLiteral("127.0.0.1/%1:%2").arg(freePort).arg(server->Path(QStringLiteral("x.fdb")));

    // Said must appear in the order given; NotSaid holds the texts of later steps, which must not
    // appear because the check stops at the fault.
    struct TCase {
        const char* Name;
        QStringList Arguments;
        QStringList Said;    // in this order
        QStringList NotSaid; // the later steps
    };
    // The password is placed as the last argument, and the loop below takes it from there to
    // search the output for it.
    const auto remote = [](const QString& where, const QString& password) {
        return QStringList{QStringLiteral("--remote"),   where,   QStringLiteral("--user"), kUser,
                           QStringLiteral("--password"), password};
    };
    // A wrong password is tried against an existing database and a missing database with the right
    // password, so the login step and the database step are each hit on their own; the .invalid
    // top-level name is reserved and never resolves.
    const TCase cases[] = {
        {"nothing listens",
         remote(nowhere, kPassword),
         {QStringLiteral("FAILED: no Firebird server answers at 127.0.0.1 on port %1").arg(freePort),
          QStringLiteral("install the server (sudo apt install firebird3.0-server)"),
          QStringLiteral("RemoteBindAddress ="), QStringLiteral("sudo ufw allow %1/tcp").arg(freePort)},
         {QStringLiteral("ok:"), QStringLiteral("Each further station")}},
        {"unknown host",
         remote(QStringLiteral("no-such-host.invalid:/srv/ortavel.fdb"), kPassword),
         {QStringLiteral("FAILED: the host name no-such-host.invalid is not known here")},
         {QStringLiteral("ok:"), QStringLiteral("Each further station")}},
        {"wrong password",
         remote(server->Remote(QStringLiteral("older.fdb")), QStringLiteral("not-the-password")),
         {QStringLiteral("ok: 127.0.0.1 answers on port"),
          QStringLiteral("FAILED: the server refuses the login of ORTAVEL"),
          QStringLiteral("isql-fb -user SYSDBA"),
          QStringLiteral("create user ORTAVEL password '<password>';")},
         {QStringLiteral("ok: the account"), QStringLiteral("Each further station")}},
        {"missing database",
         remote(server->Remote(QStringLiteral("missing.fdb")), kPassword),
         {QStringLiteral("ok: 127.0.0.1 answers on port"),
          QStringLiteral("FAILED: the server has no database %1")
              .arg(server->Path(QStringLiteral("missing.fdb"))),
          QStringLiteral("No such file or directory"), QStringLiteral("it creates the database there"),
          QStringLiteral("ortavel-setup --remote %1 --user ORTAVEL --password <password>")
              .arg(server->Remote(QStringLiteral("missing.fdb")))},
         {QStringLiteral("refuses the login"), QStringLiteral("ok: the account"),
          QStringLiteral("Each further station")}},
        {"another program's database",
         remote(server->Remote(QStringLiteral("foreign.fdb")), kPassword),
         {QStringLiteral("ok: the account ORTAVEL logs in"),
          QStringLiteral("FAILED: %1 is not an Ortavel database")
              .arg(server->Path(QStringLiteral("foreign.fdb"))),
          QStringLiteral("left as it is")},
         {QStringLiteral("stations attached now"), QStringLiteral("Each further station")}},
        {"older database",
         remote(server->Remote(QStringLiteral("older.fdb")), kPassword),
         {QStringLiteral("ok: the account ORTAVEL logs in"),
          QStringLiteral("FAILED: the database has schema version %1, older than this program's %2")
              .arg(TDbSchema::ProgramVersion() - 1)
              .arg(TDbSchema::ProgramVersion()),
          QStringLiteral("upgrade it once from one station"),
          QStringLiteral("ok: stations attached now: none.")},
         {QStringLiteral("Each further station"), QStringLiteral("All checks passed")}},
        {"newer database",
         remote(server->Remote(QStringLiteral("newer.fdb")), kPassword),
         {QStringLiteral("FAILED: the database has schema version %1, newer than this program's %2")
              .arg(TDbSchema::ProgramVersion() + 1)
              .arg(TDbSchema::ProgramVersion()),
          QStringLiteral("program on this computer is older than the database"),
          QStringLiteral("Update the package here"), QStringLiteral("ok: stations attached now: none.")},
         {QStringLiteral("Each further station"), QStringLiteral("All checks passed")}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case runs as a single --server call with only the case's own arguments; no
        // --data-dir is given.
        const TSetupRun run = RunSetup(QStringList{QStringLiteral("--server")} + c.Arguments);
        EXPECT_EQ(run.ExitCode, 1) << run.Out.toStdString() << run.Err.toStdString();
        EXPECT_TRUE(run.Out.startsWith(QStringLiteral("Several stations on one database:")))
            << run.Out.toStdString();
        // at is the position of the last text found, so the next text is only looked for from
        // there on. Example: a text found at 40 and the next at 120 moves at to 120. A missing
        // text gives -1, and std::max keeps at at 120, so one miss does not hide the order of the
        // rest.
        qsizetype at = 0;
        for (const QString& text : c.Said) {
            const qsizetype found = run.Out.indexOf(text, at);
            EXPECT_GE(found, 0) << "missing or out of order: " << text.toStdString() << "\n"
                                << run.Out.toStdString();
            at = std::max(at, found);
        }
        for (const QString& text : c.NotSaid)
            EXPECT_FALSE(run.Out.contains(text)) << text.toStdString() << "\n" << run.Out.toStdString();
        // Exactly one verdict fails, because the check stops at its first fault.
        EXPECT_EQ(run.Out.count(QStringLiteral("FAILED:")), 1) << run.Out.toStdString();
        const QString password = c.Arguments.last(); // as remote() puts it
        // Both streams are joined so that the password is caught wherever it might be printed.
        EXPECT_FALSE(QString(run.Out + run.Err).contains(password)) << run.Out.toStdString();
    }
}

// A database made by --remote passes every step, given on the command line or found through a
// station's settings; the stations attached are listed, and the check leaves everything as it was.
TEST_F(SetupServerCheck, WorkingSetUpPassesAndChangesNothing)
{
    // The settings file and the folder listing are captured before anything else runs, so that at
    // the end they can prove the checks wrote nothing.
    const QString station = RemoteStation(QStringLiteral("working"), QStringLiteral("office.fdb"));
    const QString settingsFile = station + QStringLiteral("/settings.kvd");
    const QByteArray settingsBefore = ReadAll(settingsFile);
    const QStringList entriesBefore = Entries(station);
    // The advice for further stations carries a placeholder and never the account's password.
    const QString command =
        QStringLiteral("sudo ortavel-setup --remote %1 --user ORTAVEL --password <password>")
            .arg(server->Remote(QStringLiteral("office.fdb")));

    // Held open while both checks run, so that the server reports one attached station besides the
    // check itself.
    TConnectionFb attached; // a station at work meanwhile
    attached.Open(
        TDbLocation{server->Server(), server->Path(QStringLiteral("office.fdb")), kUser, kPassword});

    // The same database is reached once through command-line details with a data folder that does
    // not exist, and once through the settings file of the station made above.
    const struct {
        const char* Name;
        QStringList Arguments;
    } ways[] = {
        {"given",
         {QStringLiteral("--data-dir"), Station(QStringLiteral("none")), QStringLiteral("--remote"),
          server->Remote(QStringLiteral("office.fdb")), QStringLiteral("--user"), kUser,
          QStringLiteral("--password"), kPassword}},
        {"from the station's settings", {QStringLiteral("--data-dir"), station}},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        const TSetupRun run = RunSetup(QStringList{QStringLiteral("--server")} + way.Arguments);
        EXPECT_EQ(run.ExitCode, 0) << run.Out.toStdString() << run.Err.toStdString();
        const QStringList lines = run.Out.split(QLatin1Char('\n'));
        // Only lines beginning with "ok:" or "FAILED:" are verdicts; a working set-up gives
        // exactly four, all of them ok.
        const QStringList verdicts = lines.filter(QRegularExpression(QStringLiteral("^(ok|FAILED):")));
        ASSERT_EQ(verdicts.size(), 4) << run.Out.toStdString();
        EXPECT_TRUE(verdicts[0].startsWith(QStringLiteral("ok: 127.0.0.1 answers on port")));
        EXPECT_TRUE(
            verdicts[1].startsWith(QStringLiteral("ok: the account ORTAVEL logs in and the database")));
        EXPECT_EQ(verdicts[2],
                  QStringLiteral("ok: it is an Ortavel database at schema version %1, the version "
                                 "this program works with.")
                      .arg(TDbSchema::ProgramVersion()));
        EXPECT_TRUE(verdicts[3].startsWith(QStringLiteral("ok: stations attached now: 1 ")))
            << run.Out.toStdString();
        // The station above: from this address, by this program; the check's own attachment is no station.
        const qsizetype listed = lines.indexOf(verdicts[3]) + 1;
        // The station's line follows the verdict; this guard stops an index past the end when the
        // verdict is the last line of output.
        ASSERT_LT(listed, lines.size());
        EXPECT_TRUE(lines[listed].contains(QStringLiteral("127.0.0.1"))) << lines[listed].toStdString();
        // The attachment was made by this test process, so the program name listed is the test
        // binary's.
        EXPECT_TRUE(lines[listed].contains(QStringLiteral("test_setup_server")))
            << lines[listed].toStdString();
        EXPECT_TRUE(run.Out.contains(
            QStringLiteral("Each further station runs once (with the account's password):\n  ") + command +
            QLatin1Char('\n')))
            << run.Out.toStdString();
        // trimmed() drops the trailing newline, so only the last words of the output count.
        EXPECT_TRUE(run.Out.trimmed().endsWith(QStringLiteral("All checks passed.")));
        EXPECT_FALSE(QString(run.Out + run.Err).contains(kPassword)) << run.Out.toStdString();
    }
    // With the only other attachment gone, the same check must now list no stations at all.
    attached.Disconnect();
    const TSetupRun alone = RunSetup({QStringLiteral("--server"), QStringLiteral("--data-dir"), station});
    EXPECT_EQ(alone.ExitCode, 0) << alone.Out.toStdString();
    EXPECT_TRUE(alone.Out.contains(QStringLiteral("ok: stations attached now: none.")))
        << alone.Out.toStdString();

    // Nothing was changed: not the settings bytes, not the station folder's entries, and no data
    // folder for "none".
    EXPECT_EQ(ReadAll(settingsFile), settingsBefore);
    EXPECT_EQ(Entries(station), entriesBefore);
    EXPECT_FALSE(QFileInfo::exists(Station(QStringLiteral("none")))) << "the check made a data folder";
}

// Without --remote the station's settings must name a server; otherwise the check says what to
// give, exits 1 and makes nothing.
TEST_F(SetupServerCheck, StationWithoutServerIsToldWhatToGive)
{
    // Made without --remote, so its settings name no server and it works on a local database.
    const QString local = Station(QStringLiteral("local"));
    const TSetupRun made = RunSetup({QStringLiteral("--data-dir"), local, QStringLiteral("--admin-password"),
                                     QStringLiteral("admin-pass")});
    ASSERT_EQ(made.ExitCode, 0) << made.Err.toStdString();
    const QStringList localBefore = Entries(local);
    // Only a path that is never created: the "no settings" case must leave it absent.
    const QString empty = Station(QStringLiteral("empty"));
    const QString give =
        QStringLiteral("ortavel-setup --server --remote HOST[/PORT]:PATH --user USER --password "
                       "PASSWORD");

    // Each case exits 1 with its reason on stderr and prints no "ok:" line, because no step runs.
    const struct {
        const char* Name;
        QStringList Arguments;
        QString Said;
    } cases[] = {
        {"local station",
         {QStringLiteral("--data-dir"), local},
         QStringLiteral("works alone on its own local database")},
        {"no settings",
         {QStringLiteral("--data-dir"), empty},
         QStringLiteral("There are no station settings at")},
        {"with another action",
         {QStringLiteral("--data-dir"), local, QStringLiteral("--backup")},
         QStringLiteral("--server only checks; it does not go with --backup")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSetupRun run = RunSetup(QStringList{QStringLiteral("--server")} + c.Arguments);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_TRUE(run.Err.contains(c.Said)) << run.Err.toStdString();
        EXPECT_FALSE(run.Out.contains(QStringLiteral("ok:"))) << run.Out.toStdString();
    }
    // The local-station case is run once more to see that it also prints the exact form of the
    // command to give.
    const TSetupRun run = RunSetup({QStringLiteral("--server"), QStringLiteral("--data-dir"), local});
    EXPECT_TRUE(run.Err.contains(give)) << run.Err.toStdString();
    EXPECT_EQ(Entries(local), localBefore);
    EXPECT_FALSE(QFileInfo::exists(empty)) << "the check made a data folder";
}

// The advice works when followed to the letter: the account commands printed for a refused login
// make the account, and the command printed for a missing database makes a station whose
// database then passes the check.
TEST_F(SetupServerCheck, AdviceWorksWhenFollowed)
{
    // An account the server does not know yet, so the first check is refused at the login step.
    const QString user = QStringLiteral("SCALEHOUSE");
    const QString password = QStringLiteral("Sc4le-House-pw");
    const QString file = QStringLiteral("followed.fdb");

    const TSetupRun refused = Check(file, password, user);
    ASSERT_EQ(refused.ExitCode, 1);
    ASSERT_TRUE(refused.Out.contains(QStringLiteral("refuses the login of SCALEHOUSE")))
        << refused.Out.toStdString();
    const QStringList lines = refused.Out.split(QLatin1Char('\n'));
    QStringList typed;
    // Starts on the line after the one containing "type these lines". When that line is absent,
    // indexOf gives -1, i starts at 0, the i > 0 test stops the loop at once, and the size assert
    // below fails. Copying stops before "quit;", and each <password> becomes the real password.
    for (qsizetype i = lines.indexOf(QRegularExpression(QStringLiteral(".*type these lines.*"))) + 1;
         i > 0 && i < lines.size() && lines[i].trimmed() != QLatin1String("quit;"); ++i)
        typed << lines[i].trimmed().replace(QStringLiteral("<password>"), password);
    ASSERT_EQ(typed.size(), 5) << refused.Out.toStdString();
    // The copied lines are run exactly as printed, as SYSDBA; an empty result means every
    // statement succeeded.
    ASSERT_EQ(IsqlAsSysdba(*server, typed.join(QLatin1Char('\n')) + QLatin1Char('\n')), QString());

    // The account now logs in, so the same check moves on and fails on the database file, which
    // does not exist yet.
    const TSetupRun missing = Check(file, password, user);
    ASSERT_EQ(missing.ExitCode, 1);
    ASSERT_TRUE(missing.Out.contains(QStringLiteral("FAILED: the server has no database")))
        << missing.Out.toStdString();
    // Captures the arguments from --remote up to the placeholder password; after splitting on
    // single spaces, "--remote HOST/PORT:PATH --user SCALEHOUSE" becomes four arguments.
    const QRegularExpressionMatch command =
        QRegularExpression(QStringLiteral("sudo ortavel-setup (--remote .*) --password <password>"))
            .match(missing.Out);
    ASSERT_TRUE(command.hasMatch()) << missing.Out.toStdString();
    // A new station's data folder, the captured arguments and the real password make the station,
    // and with it the database on the server.
    const TSetupRun made = RunSetup(
        QStringList{QStringLiteral("--data-dir"), Station(QStringLiteral("followed")),
                    QStringLiteral("--admin-password"), QStringLiteral("admin-pass")} +
        command.captured(1).split(QLatin1Char(' ')) + QStringList{QStringLiteral("--password"), password});
    ASSERT_EQ(made.ExitCode, 0) << made.Out.toStdString() << made.Err.toStdString();

    const TSetupRun passed = Check(file, password, user);
    EXPECT_EQ(passed.ExitCode, 0) << passed.Out.toStdString();
    EXPECT_TRUE(passed.Out.contains(QStringLiteral("All checks passed."))) << passed.Out.toStdString();

    // Another account may log in but cannot read a database it did not create: said so.
    const TSetupRun other = Check(QStringLiteral("followed.fdb"));
    // The suite's account can log in but cannot read a database that SCALEHOUSE created, and the
    // check must say exactly that.
    EXPECT_EQ(other.ExitCode, 1);
    EXPECT_TRUE(other.Out.contains(
        QStringLiteral("FAILED: the account ORTAVEL may open the database but not read it")))
        << other.Out.toStdString();
}

} // namespace

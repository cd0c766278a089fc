/*
 * Builds and upgrades the program's database from numbered SQL scripts. The base scripts of a
 * folder run in name order, then the upgrade/ steps run in version order, each under the DB_SCHEMA
 * marker row. That row is locked for the step's transaction, so stations upgrading the same
 * database take turns. IsOurs reads the marker through a procedure, and CreateDatabase needs it
 * before any upgrade step runs. Every failure is raised as EDatabaseError.
 */
#include "uDbSchema.h"

#include "OrtavelConfig.h"

#include "helpers/uHelpFunctions.h"
#include "uConnectionFb.h"
#include "uFbClient.h"
#include "uFbQuery.h"
#include "uFbTransaction.h"
#include "uSchemaScript.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <algorithm>
#include <ibase.h>

namespace {
// An upgrade waits for a lock a second at a time, so that a wait can be told at once; a long
// upgrade elsewhere (or rows a station holds) is waited for up to ten minutes.
constexpr int LockSliceSeconds = 1;
// With one-second slices, 600 attempts is the ten-minute limit. The attempt count is shared by
// marker waits and step retries of the same step.
constexpr int MaxLockAttempts = 600;

QString ReadScript(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EDatabaseError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    // Scripts are read as UTF-8 whatever the system locale is.
    return QString::fromUtf8(file.readAll());
}

bool IsBusy(const EDatabaseError& error)
{
    // HasCode looks through the whole status vector, so a lock conflict reported behind a more
    // general first code still counts as busy.
    return error.HasCode(isc_lock_conflict) || error.HasCode(isc_lock_timeout) ||
           error.HasCode(isc_update_conflict) || error.HasCode(isc_deadlock);
}

// The marker's version, its row locked for this transaction: one upgrade at a time.
int LockMarker(TFbTransaction& transaction)
{
    TFbQuery query(transaction);
    // "with lock" makes a second station's LockMarker wait or fail with a lock error until this
    // transaction ends.
    query.Prepare(QStringLiteral("select SCHEMA_VERSION from DB_SCHEMA where SCHEMA_NAME = ? with lock"));
    query.SetParam(0, QString::fromLatin1(TDbSchema::SchemaName));
    query.Execute();
    if (!query.Next())
        throw EDatabaseError(QStringLiteral("The database has no schema marker"));
    // Only the first row is read; a missing row is an error rather than version 0.
    return query.Value(0).toInt();
}

void SetMarker(TFbTransaction& transaction, int version)
{
    TFbQuery query(transaction);
    // The update runs in the caller's transaction, so it commits or vanishes together with the
    // step's script.
    query.Prepare(QStringLiteral("update DB_SCHEMA set SCHEMA_VERSION = ? where SCHEMA_NAME = ?"));
    query.SetParam(0, version);
    query.SetParam(1, QString::fromLatin1(TDbSchema::SchemaName));
    query.Execute();
}
} // namespace

QString TDbSchema::DefaultScriptFolder()
{
    // The folder name is appended with no separator of its own.
    return THelpFunctions::ShippedDataFolder() + QStringLiteral("db");
}

QStringList TDbSchema::ScriptFiles(const QString& folder)
{
    const QDir dir(folder);
    QStringList files;
    // QDir::Name sorts by file name, so "001_..." runs before "002_..."; numbers need leading
    // zeros to sort right here.
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    if (files.isEmpty())
        throw EDatabaseError(
            QStringLiteral("No database scripts (*.sql) in %1").arg(QDir::toNativeSeparators(folder)));
    return files;
}

QString TUpgradeStep::Name() const
{
    return QFileInfo(File).fileName();
}

QList<TUpgradeStep> TDbSchema::UpgradeSteps(const QString& folder)
{
    // The number must start the name and be followed by an underscore; "002_tables.sql" gives
    // version 2.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)_[^/]*\\.sql$"));
    const QDir dir(QDir(folder).filePath(QStringLiteral("upgrade")));
    QList<TUpgradeStep> steps;
    // A missing upgrade/ folder lists no files and gives an empty list, which is valid.
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (!match.hasMatch())
            throw EDatabaseError(QStringLiteral("Upgrade script %1 is not named NNN_subject.sql").arg(name));
        steps.append({match.captured(1).toInt(), dir.filePath(name)});
    }
    // The steps are sorted by number, because name order puts "10_x.sql" before "9_x.sql".
    std::sort(steps.begin(), steps.end(),
              [](const TUpgradeStep& a, const TUpgradeStep& b) { return a.Version < b.Version; });
    // Each position must hold exactly version i + 2. With "002_a" and "004_b", position 1 expects
    // 3 and raises; a duplicate "002_b" fails the same way.
    for (int i = 0; i < steps.size(); ++i)
        if (steps[i].Version != i + 2)
            throw EDatabaseError(
                QStringLiteral("Upgrade script %1 should take the database to version %2: the steps run "
                               "2, 3, ... without gaps or repeats")
                    .arg(steps[i].Name())
                    .arg(i + 2));
    return steps;
}

int TDbSchema::LatestVersion(const QString& folder)
{
    // Each step adds one to the base version 1, so two upgrade steps give version 3.
    return 1 + int(UpgradeSteps(folder).size());
}

int TDbSchema::ProgramVersion()
{
    return ORTAVEL_SCHEMA_VERSION;
}

void TDbSchema::CreateDatabase(TConnectionFb& connection, const TDbLocation& location,
                               const QString& scriptFolder, bool forcedWrites)
{
    // Both read before anything is created.
    const QStringList files = ScriptFiles(scriptFolder);
    // The call is made only to validate the step names, so a badly named folder raises before an
    // empty database file exists.
    UpgradeSteps(scriptFolder);
    connection.Create(location, forcedWrites);
    try {
        for (const QString& path : files)
            TSchemaScriptRunner::Run(connection, ReadScript(path), QFileInfo(path).fileName());
        // The upgrade steps need the marker the base scripts write, since the first step expects
        // version 1.
        if (!IsOurs(connection))
            throw EDatabaseError(
                QStringLiteral("The scripts in %1 wrote no schema marker").arg(scriptFolder));
        Upgrade(connection, scriptFolder);
    } catch (...) {
        try {
            // If dropping also fails, the connection is at least closed, so it is not left open on
            // the half-made file. The original error is rethrown either way.
            connection.Drop();
        } catch (const std::exception&) {
            connection.Disconnect();
        }
        throw;
    }
}

void TDbSchema::Upgrade(TConnectionFb& connection, const QString& scriptFolder,
                        const std::function<void(const TUpgradeStep&)>& done,
                        const std::function<void()>& waiting)
{
    bool saidWaiting = false;
    // The wait lambda returns true to retry. It calls the waiting callback only on the first wait
    // of the whole Upgrade call, not once per step.
    const auto wait = [&](int attempt, const EDatabaseError& e, const char* why) {
        if (!IsBusy(e) || attempt >= MaxLockAttempts)
            return false;
        qCInfo(lcDatabase) << why << "; waiting";
        if (waiting && !saidWaiting)
            waiting();
        saidWaiting = true;
        return true;
    };
    const QList<TUpgradeStep> steps = UpgradeSteps(scriptFolder);
    for (const TUpgradeStep& step : steps) {
        const QString script = ReadScript(step.File);
        for (int attempt = 0;; ++attempt) {
            // Each attempt makes a new transaction, because continue leaves this scope
            // uncommitted.
            TFbTransaction transaction(connection, false, LockSliceSeconds);
            int version = 0;
            try {
                version = LockMarker(transaction);
            } catch (const EDatabaseError& e) {
                // Another station holds the marker while it upgrades: wait for it to finish.
                if (wait(attempt, e, "the schema marker is held by another upgrade"))
                    continue;
                throw;
            }
            if (version >= step.Version)
                break; // made before, or by another station meanwhile
            // A marker two or more below the step means a step is missing between them, and that
            // is not skipped silently.
            if (version != step.Version - 1)
                throw EDatabaseError(QStringLiteral("The database is at version %1, below the step %2")
                                         .arg(version)
                                         .arg(step.Name()));
            try {
                TSchemaScriptRunner::RunInTransaction(transaction, script, step.Name());
                SetMarker(transaction, step.Version);
                transaction.Commit();
            } catch (const EDatabaseError& e) {
                // Rows the step changes are held by a station's open work: the step rolls back
                // whole and runs again when they are free.
                if (wait(attempt, e, "rows of the step are held by another transaction"))
                    continue;
                // The new error carries only the first engine code, not the full code list.
                throw EDatabaseError(QStringLiteral("Upgrade step %1 failed: %2")
                                         .arg(step.Name(), QString::fromUtf8(e.what())),
                                     e.GdsCode());
            }
            qCInfo(lcDatabase) << "schema upgraded to version" << step.Version << "by" << step.Name();
            if (done)
                done(step);
            break;
        }
    }
}

bool TDbSchema::IsOurs(TConnectionFb& connection, int* version, QString* reason)
{
    try {
        // The query runs in a read-only transaction; the marker is only read here.
        TFbTransaction transaction(connection, true);
        TFbQuery query(transaction);
        query.PrepareProcedure("DB_SCHEMA_SELECT");
        query.Execute();
        if (!query.Next()) {
            if (reason)
                *reason = QStringLiteral("the database has no schema marker (its creation did not finish)");
            return false;
        }
        const QString name = query.Value("SCHEMA_NAME").toString().trimmed();
        // The version is filled before the name is checked, so a caller gets it even for a foreign
        // marker.
        if (version)
            *version = query.Value("SCHEMA_VERSION").toInt();
        if (name != QLatin1String(SchemaName)) {
            if (reason)
                *reason = QStringLiteral("the database belongs to another program (%1)").arg(name);
            return false;
        }
        return true;
    } catch (const EDatabaseError& e) {
        if (reason)
            *reason = QStringLiteral("the database is not one of this program: %1")
                          .arg(QString::fromUtf8(e.what()));
        return false;
    }
}

#include "uDbBackup.h"

#include "uFbClient.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {
QString Tool()
{
    // ORTAVEL_GBAK names another copy of the tool (for a station that keeps it elsewhere).
    const QString given = qEnvironmentVariable("ORTAVEL_GBAK");
    const QString tool = given.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("gbak")) : given;
    if (tool.isEmpty() || !QFile::exists(tool))
        throw EDatabaseError(QStringLiteral("The database backup tool gbak was not found (it comes with the "
                                            "Firebird utilities, firebird3.0-utils)"));
    return tool;
}

// Runs the tool, passing the lines about data on; the account goes by the environment, never on
// a command line that every user of the computer can read.
void Run(const QStringList& arguments, const TDbLocation& database, const QString& what,
         const TDbBackup::TProgress& progress)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ISC_USER"), database.User);
    if (!database.Password.isEmpty())
        environment.insert(QStringLiteral("ISC_PASSWORD"), database.Password);
    else
        environment.remove(QStringLiteral("ISC_PASSWORD"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(Tool(), arguments);
    if (!process.waitForStarted())
        throw EDatabaseError(QStringLiteral("%1: gbak did not start: %2").arg(what, process.errorString()));
    QStringList said;
    QByteArray pending;
    QString currentTable;
    const auto readLines = [&] {
        pending += process.readAll();
        qsizetype end = 0;
        while ((end = pending.indexOf('\n')) >= 0) {
            QString line = QString::fromLocal8Bit(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            if (line.startsWith(QLatin1String("gbak:")))
                line = line.mid(5).trimmed();
            said << line;
            // "writing data for table X" then "N records written" (now and then on the way):
            // one line per table and count, "X: N records".
            static const QRegularExpression table(QStringLiteral("data for table (\\S+)"));
            static const QRegularExpression records(QStringLiteral("^(\\d+) records"));
            if (const QRegularExpressionMatch match = table.match(line); match.hasMatch())
                currentTable = match.captured(1);
            else if (const QRegularExpressionMatch count = records.match(line); count.hasMatch() && progress)
                progress(QStringLiteral("%1: %2 %3")
                             .arg(currentTable, count.captured(1),
                                  count.captured(1) == QLatin1String("1") ? QStringLiteral("record")
                                                                          : QStringLiteral("records")));
        }
    };
    while (!process.waitForFinished(200))
        readLines();
    pending += '\n';
    readLines();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        // The tool's last words say why.
        QStringList last;
        for (const QString& line : std::as_const(said))
            if (!line.isEmpty())
                last << line;
        throw EDatabaseError(QStringLiteral("%1 failed: %2").arg(what, last.mid(qMax(0, last.size() - 3)).join(QLatin1Char(' '))));
    }
}
} // namespace

QString TDbBackup::BackupFileName(const QString& folder, int version, const QDateTime& when)
{
    return QDir(folder).filePath(QStringLiteral("Brimora-v%1-%2.fbk")
                                     .arg(version)
                                     .arg(when.toString(QStringLiteral("yyyyMMdd-HHmmss"))));
}

void TDbBackup::Backup(const TDbLocation& database, const QString& file, const TProgress& progress)
{
    if (QFile::exists(file))
        throw EDatabaseError(QStringLiteral("The backup file %1 exists already").arg(QDir::toNativeSeparators(file)));
    try {
        // -g: the old record versions are not collected meanwhile; the copy is the same.
        Run({QStringLiteral("-b"), QStringLiteral("-g"), QStringLiteral("-verbint"), QStringLiteral("20000"),
             database.ConnectionString(), QDir::toNativeSeparators(file)},
            database, QStringLiteral("The backup of %1").arg(database.ConnectionString()), progress);
    } catch (...) {
        QFile::remove(file);
        throw;
    }
}

void TDbBackup::Restore(const QString& file, const TDbLocation& database, const TProgress& progress)
{
    if (!QFile::exists(file))
        throw EDatabaseError(QStringLiteral("The backup file %1 does not exist").arg(QDir::toNativeSeparators(file)));
    // -c creates the database and refuses when one is there: a restore never replaces one.
    Run({QStringLiteral("-c"), QStringLiteral("-verbint"), QStringLiteral("20000"), QDir::toNativeSeparators(file),
         database.ConnectionString()},
        database, QStringLiteral("The restore of %1").arg(QDir::toNativeSeparators(file)), progress);
}

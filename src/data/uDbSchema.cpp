#include "uDbSchema.h"

#include "helpers/uHelpFunctions.h"
#include "uConnectionFb.h"
#include "uFbClient.h"
#include "uFbQuery.h"
#include "uFbTransaction.h"
#include "uSqlScript.h"

#include <QDir>
#include <QFile>

QString TDbSchema::DefaultScriptFolder()
{
    return THelpFunctions::ProgramFolder() + QStringLiteral("db");
}

QStringList TDbSchema::ScriptFiles(const QString& folder)
{
    const QDir dir(folder);
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    if (files.isEmpty())
        throw EDatabaseError(
            QStringLiteral("No database scripts (*.sql) in %1").arg(QDir::toNativeSeparators(folder)));
    return files;
}

void TDbSchema::CreateDatabase(TConnectionFb& connection, const TDbLocation& location,
                               const QString& scriptFolder, bool forcedWrites)
{
    const QStringList files = ScriptFiles(scriptFolder); // before anything is created
    connection.Create(location, forcedWrites);
    try {
        for (const QString& path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                throw EDatabaseError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
            TSqlScriptRunner::Run(connection, QString::fromUtf8(file.readAll()), QFileInfo(path).fileName());
        }
        if (!IsOurs(connection))
            throw EDatabaseError(
                QStringLiteral("The scripts in %1 wrote no schema marker").arg(scriptFolder));
    } catch (...) {
        try {
            connection.Drop();
        } catch (const std::exception&) {
            connection.Disconnect();
        }
        throw;
    }
}

bool TDbSchema::IsOurs(TConnectionFb& connection, int* version, QString* reason)
{
    try {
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

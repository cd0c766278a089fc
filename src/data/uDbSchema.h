#pragma once
#include <QString>
#include <QStringList>

class TConnectionFb;
struct TDbLocation;

// The database as the program ships it: ordered scripts in one folder (001_....sql, ...), run
// in file-name order into a new database, and a marker row that says the database is ours.
class TDbSchema {
public:
    static constexpr const char* SchemaName = "ORTAVEL";

    // The scripts installed beside the program ("db" in the program's folder).
    static QString DefaultScriptFolder();
    // The .sql files of a folder in name order; raises EDatabaseError when there are none.
    static QStringList ScriptFiles(const QString& folder);

    // Creates the database and runs every script; leaves the connection open on it. A creation
    // that fails removes the half-made database again, so no unmarked file is left behind.
    static void CreateDatabase(TConnectionFb& connection, const TDbLocation& location,
                               const QString& scriptFolder, bool forcedWrites = true);

    // Whether the open database carries our marker; version and a reason when it does not.
    static bool IsOurs(TConnectionFb& connection, int* version = nullptr, QString* reason = nullptr);
};

#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TConnectionFb;
struct TDbLocation;

// One numbered change of the schema: the script upgrade/NNN_subject.sql takes a database from
// version NNN - 1 to NNN.
struct TUpgradeStep {
    int Version = 0;
    QString File;
    QString Name() const;
};

// The database as the program ships it: the base scripts of version 1 in one folder
// (001_....sql, ...), run in file-name order, then every upgrade step of its upgrade/ folder in
// order. A new database and an upgraded one are made by the same steps, so they cannot differ.
// The marker row of DB_SCHEMA says the database is ours and which version it has.
class TDbSchema {
public:
    static constexpr const char* SchemaName = "ORTAVEL";

    // The scripts shipped with the program ("db" in THelpFunctions::ShippedDataFolder()).
    static QString DefaultScriptFolder();
    // The base .sql files of a folder in name order; raises EDatabaseError when there are none.
    static QStringList ScriptFiles(const QString& folder);
    // The upgrade steps of a script folder in order. Their numbers must run 2, 3, ... without a
    // gap or a repeat; raises EDatabaseError otherwise.
    static QList<TUpgradeStep> UpgradeSteps(const QString& folder);
    // The version the scripts of a folder build.
    static int LatestVersion(const QString& folder);
    // The version this program works with (the scripts it was built with).
    static int ProgramVersion();

    // Creates the database, runs the base scripts and then every upgrade step; leaves the
    // connection open on it. A creation that fails removes the half-made database again, so no
    // unmarked file is left behind.
    static void CreateDatabase(TConnectionFb& connection, const TDbLocation& location,
                               const QString& scriptFolder, bool forcedWrites = true);

    // Whether the open database carries our marker; version and a reason when it does not.
    static bool IsOurs(TConnectionFb& connection, int* version = nullptr, QString* reason = nullptr);

    // Runs the steps above the database's version, each in one transaction together with the
    // new version in the marker, and calls done after each. A step already made by someone else
    // meanwhile (another station upgrading the same database) is skipped; while they hold the
    // marker, or rows a step changes are locked, this waits (up to ten minutes) and calls waiting
    // once. A failing step raises EDatabaseError naming the step; the database then stays at the
    // last step that succeeded.
    static void Upgrade(TConnectionFb& connection, const QString& scriptFolder,
                        const std::function<void(const TUpgradeStep&)>& done = {},
                        const std::function<void()>& waiting = {});
};

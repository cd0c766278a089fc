#pragma once
#include "uConnectionFb.h"

#include <QDateTime>
#include <QString>

#include <functional>

// Backups of a station's database with the engine's own backup tool (gbak): a whole-database
// copy that a restore turns back into a database. A local (embedded) database must not be open
// in this process or another while it is backed up or restored: the embedded engine keeps its
// file for itself. A remote one is copied through the server into a file on this computer.
class TDbBackup {
public:
    // The tool's count of the rows of one table so far, "TABLE: N records".
    using TProgress = std::function<void(const QString& line)>;

    // <folder>/Brimora-v<version>-<yyyyMMdd-HHmmss>.fbk
    static QString BackupFileName(const QString& folder, int version, const QDateTime& when);
    // Both raise EDatabaseError with the tool's own words when it fails; a failed backup leaves
    // no file behind, a failed restore no database.
    static void Backup(const TDbLocation& database, const QString& file, const TProgress& progress = {});
    static void Restore(const QString& file, const TDbLocation& database, const TProgress& progress = {});
};

#pragma once
#include <QFileDevice>
#include <QString>

// A data folder that the operators of a station share through a group: the package makes
// /var/lib/kelvard/ortavel owned by the group "ortavel", group-writable and set-group-id, so what one
// operator's program makes there (database, settings, logos, backups) belongs to the group and the
// next operator can use it. A folder that grants its group nothing stays its owner's alone.
class TDataFolderAccess {
public:
    // Whether the folder gives its group write access.
    static bool IsGroupShared(const QString& folder);
    // In a group-shared data folder, the files and folders this process makes from now on are the
    // group's too (never anybody else's): the process's file mode mask becomes 007. Elsewhere nothing
    // changes. Called once at start-up, before anything is written.
    static void ShareNewFilesWhenShared(const QString& dataFolder);
    // The station's shared data folder when it exists but this user may not use it (not in its
    // group), so the program fell back to the user's own folder; empty otherwise, and when
    // ORTAVEL_DATA_DIR chooses the folder.
    static QString SharedFolderOutOfReach();
    // What to tell such a user: the folder, its group and the command that adds them to it.
    static QString OutOfReachText(const QString& folder);
    // The settings file holds scrambled secrets: its owner's, and its group's in a shared data folder.
    static QFileDevice::Permissions SettingsPermissions(const QString& folder);
};

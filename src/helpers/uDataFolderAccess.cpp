#include "uDataFolderAccess.h"

#include "uHelpFunctions.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

bool TDataFolderAccess::IsGroupShared(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.permission(QFileDevice::WriteGroup);
}

void TDataFolderAccess::ShareNewFilesWhenShared(const QString& dataFolder)
{
    if (!IsGroupShared(dataFolder))
        return;
#ifdef Q_OS_UNIX
    umask(S_IRWXO);
#endif
}

QString TDataFolderAccess::SharedFolderOutOfReach()
{
    if (!qEnvironmentVariableIsEmpty("ORTAVEL_DATA_DIR"))
        return {};
    const QString folder = THelpFunctions::SharedDataFolder();
    const QFileInfo info(folder);
    if (!info.exists() || (info.isDir() && info.isWritable() && info.isExecutable()))
        return {};
    return folder;
}

QString TDataFolderAccess::OutOfReachText(const QString& folder)
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = QStringLiteral("USER");
    //% "The station's data folder %1 belongs to the group \"%2\", and this user (%3) is not in it,
    //% so the program cannot use it. An administrator adds the user with: sudo adduser %3 %2 - then log
    //% out and in again."
    return qtTrId("strtxtDataFolderNotInGroup").arg(folder, QFileInfo(folder).group(), user);
}

QFileDevice::Permissions TDataFolderAccess::SettingsPermissions(const QString& folder)
{
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (IsGroupShared(folder))
        permissions |= QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    return permissions;
}

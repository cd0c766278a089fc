#include "uDataFolderAccess.h"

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

QFileDevice::Permissions TDataFolderAccess::SettingsPermissions(const QString& folder)
{
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (IsGroupShared(folder))
        permissions |= QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    return permissions;
}

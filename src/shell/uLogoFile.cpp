#include "uLogoFile.h"

#include "helpers/uExceptionLog.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>

#include <cmath>

Q_LOGGING_CATEGORY(lcLogo, "ortavel.settings.logo")

QString TLogoCheck::Check(const QString& path)
{
    const QFileInfo file(path);
    // Kilobytes rounded, as the limit is shown to the user.
    if (file.isFile() && std::llround(double(file.size()) / 1024.0) > MaxKilobytes) {
        //% "File size exceeds 500 KB!"
        return qtTrId("strtxtFormOneScaleSettings001");
    }
    QImageReader reader(path);
    if (!file.isFile() || reader.read().isNull()) {
        const QString reason = file.isFile() ? reader.errorString() : QStringLiteral("no such file");
        qCWarning(lcLogo).noquote() << "logo not taken:" << path << "-" << reason;
        LogException(QStringLiteral("Logo %1 cannot be read: %2").arg(path, reason), QStringLiteral("EInvalidGraphic"),
                     QStringLiteral("TFormOneScaleSettings"));
        //% "An error has occurred while downloading the file!"
        return qtTrId("strtxtFormOneScaleSettings002");
    }
    return {};
}

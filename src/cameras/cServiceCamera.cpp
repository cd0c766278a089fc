#include "cServiceCamera.h"

#include "helpers/uExceptionLog.h"
#include "helpers/uIniXml.h"
#include "helpers/uSettingsKeys.h"

#include <QFileInfo>

Q_LOGGING_CATEGORY(lcCameras, "ortavel.cameras")

void TServiceCamera::LoadCameras(const QString& fileName, TItemList<TCamera>& list)
{
    if (!QFileInfo::exists(fileName))
        return;
    TIniXml ini(fileName);
    if (!ini.IsLoaded()) {
        LogException(ini.ErrorString(), QStringLiteral("EXMLError"), QStringLiteral("TServiceCamera"));
        return;
    }
    for (int n = 1; n <= CameraCount; ++n) {
        auto camera = std::make_unique<TCamera>();
        camera->SetId(n);
        SettingsKeys::ReadGroup(ini, SettingsKeys::CameraPrefix(n), SettingsKeys::CameraDevice(), *camera);
        camera->SetIsModified(false);
        list.push_back(std::move(camera));
    }
}

TResultRec TServiceCamera::WriteCameras(const QString& fileName, TItemList<TCamera>& list)
{
    TResultRec result;
    if (!QFileInfo::exists(fileName)) {
        result.Success = true; // nothing to configure without a settings file
        return result;
    }
    TIniXml ini(fileName);
    if (!ini.IsLoaded() || !WriteCameraGroups(ini, list) || !ini.Save()) {
        result.ErrorMessage = ini.ErrorString();
        LogException(result.ErrorMessage, QStringLiteral("EXMLError"), QStringLiteral("TServiceCamera"));
        return result;
    }
    for (auto& camera : list)
        camera->SetIsModified(false);
    result.Success = true;
    return result;
}

bool TServiceCamera::WriteCameraGroups(TIniXml& document, const TItemList<TCamera>& list)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!SettingsKeys::WriteGroup(document, SettingsKeys::CameraPrefix(int(i) + 1),
                                      SettingsKeys::CameraDevice(), *list[i]))
            return false;
    return true;
}

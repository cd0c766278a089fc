/*
 * Reads and writes the camera groups of the XML settings file. Loading builds four camera records
 * from their key groups, forces unset index keys to -1, and discards the changes that reading
 * makes. Writing puts each record under its 1-based group and saves once. Modified marks are
 * cleared only after a successful save.
 */
#include "cServiceCamera.h"

#include "helpers/uExceptionLog.h"
#include "helpers/uIniXml.h"
#include "helpers/uSettingsKeys.h"

#include <QFileInfo>

Q_LOGGING_CATEGORY(lcCameras, "ortavel.cameras")

void TServiceCamera::LoadCameras(const QString& fileName, TItemList<TCamera>& list)
{
    // A missing file leaves the list as it was, which is empty when called from Cameras.
    if (!QFileInfo::exists(fileName))
        return;
    TIniXml ini(fileName);
    if (!ini.IsLoaded()) {
        LogException(ini.ErrorString(), QStringLiteral("EXMLError"), QStringLiteral("TServiceCamera"));
        return;
    }
    // Every number 1..4 gets a record even when its group is absent, so list position n-1 holds
    // camera n.
    for (int n = 1; n <= CameraCount; ++n) {
        auto camera = std::make_unique<TCamera>();
        camera->SetId(n);
        const QString prefix = SettingsKeys::CameraPrefix(n);
        SettingsKeys::ReadGroup(ini, prefix, SettingsKeys::CameraDevice(), *camera);
        // An index not written yet is "none chosen", not the first entry.
        const auto unset = [&](const char* key) { return ini.ReadString(prefix + QLatin1String(key)).trimmed().isEmpty(); };
        if (unset("VIDEO_SOURCE"))
            camera->SetVideoSource(-1);
        if (unset("VIDEO_STANDARD"))
            camera->SetVideoStandard(-1);
        if (unset("VIDEO_INPUT"))
            camera->SetVideoInput(-1);
        if (unset("VIDEO_SIZE"))
            camera->SetVideoSize(-1);
        // The values were read through the setters, so the mark is cleared and the record starts
        // as unchanged.
        camera->SetIsModified(false);
        list.push_back(std::move(camera));
    }
    // Reading made the missing keys; only a save writes the file.
    ini.DiscardChanges();
}

TResultRec TServiceCamera::WriteCameras(const QString& fileName, TItemList<TCamera>& list)
{
    TResultRec result;
    if (!QFileInfo::exists(fileName)) {
        result.Success = true; // nothing to configure without a settings file
        return result;
    }
    TIniXml ini(fileName);
    // Short-circuit: a load failure skips writing and a failed group write skips the save, so the
    // file is left as it was; the error text comes from the document in each case.
    if (!ini.IsLoaded() || !WriteCameraGroups(ini, list) || !ini.Save()) {
        result.ErrorMessage = ini.ErrorString();
        LogException(result.ErrorMessage, QStringLiteral("EXMLError"), QStringLiteral("TServiceCamera"));
        return result;
    }
    // Marks are cleared only after the save succeeded, so a failed write keeps them for another
    // try.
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

#include "cManagerCamera.h"

#include "helpers/cManagerSettings.h"
#include "scalelink/cItemScale.h"

#include <QRegularExpression>

TManagerCamera& TManagerCamera::Instance()
{
    static TManagerCamera manager([] { return TManagerSettings::Instance().FileName(); });
    return manager;
}

TManagerCamera::TManagerCamera(std::function<QString()> settingsFile) : m_settingsFile(std::move(settingsFile)) {}

TItemList<TCamera>& TManagerCamera::Cameras()
{
    if (ReloadCameras) {
        m_cameras.clear();
        TServiceCamera::LoadCameras(m_settingsFile(), m_cameras);
        ReloadCameras = false;
    }
    return m_cameras;
}

TItemList<TCamera>& TManagerCamera::EditCameras()
{
    m_edit = CloneList(Cameras());
    return m_edit;
}

TResultRec TManagerCamera::SaveCameras()
{
    const TResultRec result = TServiceCamera::WriteCameras(m_settingsFile(), m_edit);
    if (result.Success)
        ReloadCameras = true;
    return result;
}

const QStringList& TManagerCamera::Rotations()
{
    static const QStringList rotations{QStringLiteral("---"),
                                       QStringLiteral("90°"),
                                       QStringLiteral("180°"),
                                       QStringLiteral("270°"),
                                       QStringLiteral("0°   mirror"),
                                       QStringLiteral("90°  mirror"),
                                       QStringLiteral("180° mirror"),
                                       QStringLiteral("270° mirror")};
    return rotations;
}

const QStringList& TManagerCamera::IpSizes()
{
    static const QStringList sizes{QStringLiteral("320x240"),   QStringLiteral("640x480"),
                                   QStringLiteral("752x480"),   QStringLiteral("1280x720"),
                                   QStringLiteral("1280x1024"), QStringLiteral("1600x1200"),
                                   QStringLiteral("1920x1080"), QStringLiteral("2048x1536"),
                                   QStringLiteral("2560x2048")};
    return sizes;
}

QString TManagerCamera::GetIpSize(int index)
{
    return index >= 0 && index < IpSizes().size() ? IpSizes()[index] : QString();
}

QSize TManagerCamera::IpFrameSize(int index)
{
    static const QRegularExpression size(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch match = size.match(GetIpSize(index));
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize(0, 0);
}

bool TManagerCamera::HasCameraForScale(const TScale& scale)
{
    const bool flags[] = {scale.Camera1Enabled(), scale.Camera2Enabled(), scale.Camera3Enabled(),
                          scale.Camera4Enabled()};
    const TItemList<TCamera>& cameras = Cameras();
    for (int n = 1; n <= TServiceCamera::CameraCount; ++n)
        if (flags[n - 1] && int(cameras.size()) >= n && cameras[std::size_t(n - 1)]->IsEnabled())
            return true;
    return false;
}

/*
 * The camera manager keeps a list loaded lazily from the settings file named by a callback. It
 * also keeps an edit copy that is written back, after which a reload is forced, plus fixed choice
 * lists for rotation and IP frame size. It turns camera records into source settings for capture.
 * For a scale, it gathers which of cameras 1..4 the scale uses and are enabled, reading camera n
 * from list position n-1.
 */
#include "cManagerCamera.h"

#include "helpers/cItemSettings.h"
#include "helpers/cManagerSettings.h"
#include "scalelink/cItemScale.h"

#include <QRegularExpression>

namespace {

// Whether the scale uses camera n (1..4).
bool ScaleUsesCamera(const TScale& scale, int n)
{
    // A number outside 1..4 counts as unused.
    switch (n) {
    case 1:
        return scale.Camera1Enabled();
    case 2:
        return scale.Camera2Enabled();
    case 3:
        return scale.Camera3Enabled();
    case 4:
        return scale.Camera4Enabled();
    default:
        return false;
    }
}

} // namespace

TManagerCamera& TManagerCamera::Instance()
{
    // The function-local static is built on the first call; the file name is asked for on each
    // load and save, not fixed here, so a changed settings file name is followed.
    static TManagerCamera manager([] { return TManagerSettings::Instance().FileName(); });
    return manager;
}

TManagerCamera::TManagerCamera(std::function<QString()> settingsFile) : m_settingsFile(std::move(settingsFile)) {}

TItemList<TCamera>& TManagerCamera::Cameras()
{
    // ReloadCameras starts true, so the first call reads the file; clearing first keeps a reload
    // from appending a second set of four. When the file is missing the list stays empty.
    if (ReloadCameras) {
        m_cameras.clear();
        TServiceCamera::LoadCameras(m_settingsFile(), m_cameras);
        ReloadCameras = false;
    }
    return m_cameras;
}

TItemList<TCamera>& TManagerCamera::EditCameras()
{
    // Each call replaces the edit list with new copies, dropping unsaved edits; it may read the
    // file first if a reload is pending.
    m_edit = CloneList(Cameras());
    return m_edit;
}

TResultRec TManagerCamera::SaveCameras()
{
    // Only m_edit is written; m_cameras stays as it was until a successful write sets the reload
    // flag, and a failed write leaves it in use.
    const TResultRec result = TServiceCamera::WriteCameras(m_settingsFile(), m_edit);
    if (result.Success)
        ReloadCameras = true;
    return result;
}

const QStringList& TManagerCamera::Rotations()
{
    // The index is the stored VideoRotation value: 1..3 turn by 90 degrees each, 4..7 mirror after
    // turning; RotateFrame uses the same numbering.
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
    // Example: index 1 gives 640x480; -1 (no size chosen) or 9 give an empty string.
    return index >= 0 && index < IpSizes().size() ? IpSizes()[index] : QString();
}

QSize TManagerCamera::IpFrameSize(int index)
{
    // Static, so the pattern is compiled once; only a whole string of two digit runs joined by x
    // matches.
    static const QRegularExpression size(QStringLiteral("^(\\d+)x(\\d+)$"));
    const QRegularExpressionMatch match = size.match(GetIpSize(index));
    // Example: index 3 gives QSize(1280, 720); an empty string fails the match and gives 0 x 0,
    // which SourceSettings skips.
    return match.hasMatch() ? QSize(match.captured(1).toInt(), match.captured(2).toInt()) : QSize(0, 0);
}

bool TManagerCamera::HasCameraForScale(const TScale& scale)
{
    const TItemList<TCamera>& cameras = Cameras();
    // Bounded by both the list size and CameraCount, so an empty list (settings file missing)
    // gives false without indexing.
    for (int n = 1; n <= int(cameras.size()) && n <= TServiceCamera::CameraCount; ++n)
        if (ScaleUsesCamera(scale, n) && cameras[std::size_t(n - 1)]->IsEnabled())
            return true;
    return false;
}

bool TManagerCamera::OpensCaptureWindow(const TScale& scale)
{
    // The window opens when camera handling is on, it either stores photos or opens by itself, and
    // at least one used camera is enabled; the camera list is read only once the scale settings
    // pass.
    return scale.CameraHandlingEnabled() && (scale.CameraSavePictures() || scale.CameraAutoOpenWindow()) &&
           HasCameraForScale(scale);
}

TCameraSourceSettings TManagerCamera::SourceSettings(const TCamera& camera)
{
    TCameraSourceSettings source;
    // Only Analog is local; any other type, including an unset 0, is treated as an IP camera.
    if (camera.CameraType() == TCamera::Analog) {
        source.Kind = TCameraSourceSettings::TKind::Local;
        source.DeviceIndex = camera.VideoSource();
    } else {
        source.Kind = TCameraSourceSettings::TKind::Ip;
        source.Url = camera.Url().trimmed();
        source.Login = camera.Login();
        source.Password = camera.Password();
        source.ConnectionTimeoutMs = camera.ConnectionTimeout();
        source.ReceiveTimeoutMs = camera.ReceiveTimeout();
        const QSize size = IpFrameSize(camera.VideoSize());
        // A size of 0 x 0 (none chosen or not parsed) is not set.
        if (!size.isEmpty())
            source.FrameSize = size;
    }
    // A negative rate becomes 0, which FrameIntervalMs replaces with its default rate.
    source.Fps = qMax(0, camera.Fps());
    // A rotation outside the list, such as -1, falls back to 0, no rotation.
    source.Rotation = camera.VideoRotation() >= 0 && camera.VideoRotation() < Rotations().size()
                          ? camera.VideoRotation()
                          : 0;
    return source;
}

TGrabSettings TManagerCamera::GrabSettings(const TScale& scale, const TItemSettings& general)
{
    TGrabSettings grab;
    // Preview size and arrangement come from the general settings and are shared by every camera
    // of the window.
    grab.Preview = GrabLayout::PreviewSize(general.CameraWindowWidth(), general.CameraWindowHeight());
    grab.Mode = general.CameraWindowMode();
    const TItemList<TCamera>& cameras = Cameras();
    // Cameras keep their numbers and order; disabled or unused ones are skipped, so numbers may
    // have gaps, e.g. cameras 1 and 3 give two entries numbered 1 and 3.
    for (int n = 1; n <= int(cameras.size()) && n <= TServiceCamera::CameraCount; ++n) {
        const TCamera& camera = *cameras[std::size_t(n - 1)];
        if (camera.IsEnabled() && ScaleUsesCamera(scale, n))
            grab.Cameras.append({n, SourceSettings(camera), camera.JpegQuality()});
    }
    // The photo options below are filled regardless of TakesPhotos.
    grab.TakesPhotos = scale.CameraHandlingEnabled() && scale.CameraSavePictures();
    grab.Photos.ToDisk = scale.CameraSavePictureToDisk();
    grab.Photos.Folder = scale.CameraPicturesPath();
    grab.Photos.ScaleId = scale.Id();
    return grab;
}

#pragma once
#include "cServiceCamera.h"
#include "uCameraSource.h"
#include "uPhotoCapture.h"

#include <QSize>
#include <QStringList>

#include <functional>

class TItemSettings;
class TScale;

// What the capture window of a scale shows and photographs.
struct TGrabCamera {
    int Number = 0; // 1..4
    TCameraSourceSettings Source;
    int JpegQuality = 0;
};
struct TGrabSettings {
    QSize Preview;           // one camera's picture in the window
    int Mode = 0;            // arrangement: 1 balanced, 2 vertical, 3 horizontal
    QList<TGrabCamera> Cameras;
    bool TakesPhotos = false; // camera handling and photo storage both on
    TPhotoOptions Photos;
};

// The cameras of this computer: read from the settings file when first needed and again after a
// reload request, copies for the settings window, and the lists their pages choose from.
class TManagerCamera {
public:
    // The program's: the station's settings file.
    static TManagerCamera& Instance();
    explicit TManagerCamera(std::function<QString()> settingsFile);

    bool ReloadCameras = true;

    TItemList<TCamera>& Cameras();
    // Fresh copies of the cameras for editing; EditCamerasList is the list as edited since.
    TItemList<TCamera>& EditCameras();
    TItemList<TCamera>& EditCamerasList() { return m_edit; }
    void ClearEditCameras() { m_edit.clear(); }
    // The copies to the settings file (one write); the cameras are read again next time.
    TResultRec SaveCameras();

    // The rotations in the order of their values: none, 90, 180, 270 degrees, then mirrored.
    static const QStringList& Rotations();
    // The frame sizes an IP camera may be asked for, "WxH".
    static const QStringList& IpSizes();
    // The IpSizes entry of the index; empty outside the list.
    static QString GetIpSize(int index);
    // Its width and height; 0 x 0 when there is none or it does not parse.
    static QSize IpFrameSize(int index);

    // Whether the scale uses a camera that exists and is enabled.
    bool HasCameraForScale(const TScale& scale);
    // Whether a station of the scale opens its capture window.
    bool OpensCaptureWindow(const TScale& scale);
    // The source of a camera's pictures, from its settings.
    static TCameraSourceSettings SourceSettings(const TCamera& camera);
    // The capture window of the scale: its enabled cameras in order, the preview size and
    // arrangement of the general settings, and where photos go.
    TGrabSettings GrabSettings(const TScale& scale, const TItemSettings& general);

private:
    std::function<QString()> m_settingsFile;
    TItemList<TCamera> m_cameras;
    TItemList<TCamera> m_edit;
};

/*
 * A settings record for one camera. Every field lives in the private struct v; each getter reads
 * it and most setters go through the base's Assign. The Q_PROPERTY list lets property-based code
 * read and write the fields by name. The two boolean type properties are views of CameraType for a
 * pair of radio buttons. Copying goes through CopyFrom, so the base part and v are both taken
 * over.
 */
#pragma once
#include "data/uItemDbBase.h"

#include <QString>

// One of the four cameras of this computer (Id 1..4), as the settings file keeps it: a local
// capture device or an IP camera, and how its pictures are taken.
class TCamera : public TItemDBBase {
    // Q_GADGET gives the static meta-object that MetaObject returns without making TCamera a
    // QObject, so records stay copyable.
    Q_GADGET
    Q_PROPERTY(bool IsEnabled READ IsEnabled WRITE SetIsEnabled)
    Q_PROPERTY(int CameraType READ CameraType WRITE SetCameraType)
    Q_PROPERTY(bool CameraTypeIsAnalog READ CameraTypeIsAnalog WRITE SetCameraTypeIsAnalog)
    Q_PROPERTY(bool CameraTypeIsIP READ CameraTypeIsIP WRITE SetCameraTypeIsIP)
    Q_PROPERTY(int VideoSource READ VideoSource WRITE SetVideoSource)
    Q_PROPERTY(QString Url READ Url WRITE SetUrl)
    Q_PROPERTY(int VideoStandard READ VideoStandard WRITE SetVideoStandard)
    Q_PROPERTY(int VideoInput READ VideoInput WRITE SetVideoInput)
    Q_PROPERTY(int VideoRotation READ VideoRotation WRITE SetVideoRotation)
    Q_PROPERTY(int JpegQuality READ JpegQuality WRITE SetJpegQuality)
    Q_PROPERTY(int ConnectionTimeout READ ConnectionTimeout WRITE SetConnectionTimeout)
    Q_PROPERTY(int Fps READ Fps WRITE SetFps)
    Q_PROPERTY(int ReceiveTimeout READ ReceiveTimeout WRITE SetReceiveTimeout)
    Q_PROPERTY(int Brightness READ Brightness WRITE SetBrightness)
    Q_PROPERTY(int Saturation READ Saturation WRITE SetSaturation)
    Q_PROPERTY(int Contrast READ Contrast WRITE SetContrast)
    Q_PROPERTY(int ColorPalette READ ColorPalette WRITE SetColorPalette)
    Q_PROPERTY(QString Login READ Login WRITE SetLogin)
    Q_PROPERTY(QString Password READ Password WRITE SetPassword)
    Q_PROPERTY(int VideoSize READ VideoSize WRITE SetVideoSize)
public:
    // The values of CameraType; SourceSettings treats anything but Analog, including an unset 0,
    // as an IP camera.
    static constexpr int Analog = 1;
    static constexpr int Ip = 2;

    TCamera() = default;
    // The base is default-constructed, then CopyFrom takes both the base fields and v from the
    // source; inside this constructor the call resolves to TCamera::CopyFrom.
    TCamera(const TCamera& source) : TItemDBBase() { CopyFrom(source); }
    // Exposes the property list above through the base's virtual MetaObject.
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    bool IsEnabled() const { return v.IsEnabled; }
    void SetIsEnabled(bool value) { Assign(v.IsEnabled, value); }
    int CameraType() const { return v.CameraType; }
    void SetCameraType(int value) { Assign(v.CameraType, value); }
    // The radio buttons of the type: choosing one is not a change of its own.
    bool CameraTypeIsAnalog() const { return v.CameraType == Analog; }
    // False is ignored, so unchecking one button leaves the type to the one being checked.
    // Example: moving from Analog to IP writes 2 through SetCameraTypeIsIP(true), while
    // SetCameraTypeIsAnalog(false) changes nothing.
    void SetCameraTypeIsAnalog(bool value)
    {
        if (value)
            v.CameraType = Analog;
    }
    bool CameraTypeIsIP() const { return v.CameraType == Ip; }
    void SetCameraTypeIsIP(bool value)
    {
        if (value)
            v.CameraType = Ip;
    }
    int VideoSource() const { return v.VideoSource; }
    void SetVideoSource(int value) { Assign(v.VideoSource, value); }
    // Returns a reference into v, so a caller holding it sees later sets.
    const QString& Url() const { return v.Url; }
    void SetUrl(const QString& value) { Assign(v.Url, value); }
    int VideoStandard() const { return v.VideoStandard; }
    void SetVideoStandard(int value) { Assign(v.VideoStandard, value); }
    int VideoInput() const { return v.VideoInput; }
    void SetVideoInput(int value) { Assign(v.VideoInput, value); }
    int VideoRotation() const { return v.VideoRotation; }
    void SetVideoRotation(int value) { Assign(v.VideoRotation, value); }
    int JpegQuality() const { return v.JpegQuality; }
    void SetJpegQuality(int value) { Assign(v.JpegQuality, value); }
    int ConnectionTimeout() const { return v.ConnectionTimeout; }
    void SetConnectionTimeout(int value) { Assign(v.ConnectionTimeout, value); }
    int Fps() const { return v.Fps; }
    void SetFps(int value) { Assign(v.Fps, value); }
    int ReceiveTimeout() const { return v.ReceiveTimeout; }
    void SetReceiveTimeout(int value) { Assign(v.ReceiveTimeout, value); }
    int Brightness() const { return v.Brightness; }
    void SetBrightness(int value) { Assign(v.Brightness, value); }
    int Saturation() const { return v.Saturation; }
    void SetSaturation(int value) { Assign(v.Saturation, value); }
    int Contrast() const { return v.Contrast; }
    void SetContrast(int value) { Assign(v.Contrast, value); }
    int ColorPalette() const { return v.ColorPalette; }
    void SetColorPalette(int value) { Assign(v.ColorPalette, value); }
    const QString& Login() const { return v.Login; }
    void SetLogin(const QString& value) { Assign(v.Login, value); }
    const QString& Password() const { return v.Password; }
    void SetPassword(const QString& value) { Assign(v.Password, value); }
    int VideoSize() const { return v.VideoSize; }
    void SetVideoSize(int value) { Assign(v.VideoSize, value); }

    void CopyFrom(const TItemDBBase& source) override;

private:
    struct TValues {
        bool IsEnabled = false;
        int CameraType = 0;
        // -1 marks "no index chosen" here and in VideoStandard, VideoInput and VideoSize;
        // LoadCameras puts them back to -1 when their keys are unset.
        int VideoSource = -1;
        QString Url;
        int VideoStandard = -1;
        int VideoInput = -1;
        // 0 is the first Rotations entry, no rotation; values 4..7 are the mirrored ones.
        int VideoRotation = 0;
        int JpegQuality = 0;
        int ConnectionTimeout = 0;
        int Fps = 0;
        int ReceiveTimeout = 0;
        int Brightness = 0;
        int Saturation = 0;
        int Contrast = 0;
        int ColorPalette = 0;
        QString Login;
        QString Password;
        int VideoSize = -1;
    } v;
};

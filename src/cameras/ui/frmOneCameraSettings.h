#pragma once
#include <QSize>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TCamera;

// One camera's page of the settings window, edited on its copy: a local capture device or an IP
// camera (snapshot or MJPEG URL, or RTSP), and how its pictures are taken. "Test" shows its live
// picture at the preview size being edited.
class TFormOneCameraSettings : public QWidget {
    Q_OBJECT
public:
    TFormOneCameraSettings(TCamera& camera, QWidget* parent = nullptr);
    ~TFormOneCameraSettings() override;

    TCamera& Camera() const { return m_camera; }
    // The checks of "Test" in their order; empty when the camera can be tested (the focus goes
    // to the field that is missing otherwise).
    QString CheckForTest();
    // The preview size the test window uses (the settings window's size fields).
    void SetPreviewSize(std::function<QSize()> size) { m_previewSize = std::move(size); }

public Q_SLOTS:
    void ActTest();

public:
    QCheckBox* chbCameraEnabled = nullptr;
    QRadioButton* rbCameraAnalog = nullptr;
    QRadioButton* rbCameraIP = nullptr;
    QComboBox* cmbVideoSource = nullptr;
    QComboBox* cmbVideoInput = nullptr;
    QComboBox* cmbVideoStandard = nullptr;
    QComboBox* cmbVideoSize = nullptr;
    QLineEdit* edtUrl = nullptr;
    QLineEdit* edtLogin = nullptr;
    QLineEdit* edtPassword = nullptr;
    QComboBox* cmbVideoRotation = nullptr;
    QSpinBox* seJpegQuality = nullptr;
    QSpinBox* seConnectionTimeout = nullptr;
    QSpinBox* seFps = nullptr;
    QSpinBox* seReceiveTimeout = nullptr;
    QSpinBox* seBrightness = nullptr;
    QSpinBox* seSaturation = nullptr;
    QSpinBox* seContrast = nullptr;
    QSpinBox* seColorPalette = nullptr;
    QPushButton* btnTest = nullptr;

private:
    void TypeChanged();
    void FillSizes();

    TCamera& m_camera;
    std::function<QSize()> m_previewSize;
};

/*
 * Builds one camera's settings page in code and keeps it tied to the TCamera it edits. Most fields
 * are joined to camera properties by name through BindControl. The source type, the device and the
 * picture size depend on each other, so the signal handlers write them by hand. TypeChanged
 * enables the fields that fit the chosen type. ActTest runs CheckForTest before it opens the
 * preview dialog. The destructor unbinds every child widget from the camera.
 */
#include "frmOneCameraSettings.h"

#include "cameras/cManagerCamera.h"
#include "frmVideoPreview.h"
#include "helpers/uControlBindWidgets.h"
#include "shell/frmAppMessages.h"
#include "shell/uModalDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Sets the object name and hands back the same pointer with its own type, so a widget can be made,
// named and stored in one expression.
template <class T> T* Named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Every spin box starts its range at 0 and is at most 120 px wide.
QSpinBox* Spin(const char* name, int maximum, QWidget* parent)
{
    auto* spin = Named(new QSpinBox(parent), name);
    spin->setRange(0, maximum);
    spin->setMaximumWidth(120);
    return spin;
}

} // namespace

TFormOneCameraSettings::TFormOneCameraSettings(TCamera& camera, QWidget* parent) : QWidget(parent), m_camera(camera)
{
    setObjectName(QStringLiteral("TFormOneCameraSettings"));
    chbCameraEnabled = Named(new QCheckBox(tr("Camera enabled"), this), "chbCameraEnabled");
    rbCameraAnalog = Named(new QRadioButton(tr("Capture device of this computer"), this), "rbCameraAnalog");
    rbCameraIP = Named(new QRadioButton(tr("IP camera"), this), "rbCameraIP");
    cmbVideoSource = Named(new QComboBox(this), "cmbVideoSource");
    // Each item's data is its position in LocalCameraDevices(), since count() is read before the
    // item is added. VideoSource holds that number and is found again with findData.
    for (const TLocalCameraDevice& device : LocalCameraDevices())
        cmbVideoSource->addItem(device.Description, cmbVideoSource->count());
    // Inputs and standards belong to analog capture cards; the devices of this system offer none.
    cmbVideoInput = Named(new QComboBox(this), "cmbVideoInput");
    cmbVideoStandard = Named(new QComboBox(this), "cmbVideoStandard");
    cmbVideoSize = Named(new QComboBox(this), "cmbVideoSize");
    edtUrl = Named(new QLineEdit(this), "edtUrl");
    edtUrl->setPlaceholderText(QStringLiteral("http://192.168.1.20/video.mjpg"));
    edtLogin = Named(new QLineEdit(this), "edtLogin");
    edtPassword = Named(new QLineEdit(this), "edtPassword");
    edtPassword->setEchoMode(QLineEdit::Password);
    cmbVideoRotation = Named(new QComboBox(this), "cmbVideoRotation");
    // Each rotation's data is its index in TManagerCamera::Rotations().
    for (int i = 0; i < TManagerCamera::Rotations().size(); ++i)
        cmbVideoRotation->addItem(TManagerCamera::Rotations()[i], i);
    seJpegQuality = Spin("seJpegQuality", 100, this);
    // The time-outs are in milliseconds and go up to 600000 (ten minutes).
    seConnectionTimeout = Spin("seConnectionTimeout", 600000, this);
    seFps = Spin("seFps", 60, this);
    seReceiveTimeout = Spin("seReceiveTimeout", 600000, this);
    seBrightness = Spin("seBrightness", 255, this);
    seSaturation = Spin("seSaturation", 255, this);
    seContrast = Spin("seContrast", 255, this);
    seColorPalette = Spin("seColorPalette", 255, this);
    btnTest = Named(new QPushButton(tr("Test"), this), "btnTest");

    auto* source = new QGroupBox(tr("Source"), this);
    auto* sourceForm = new QFormLayout(source);
    sourceForm->addRow(rbCameraAnalog);
    sourceForm->addRow(tr("Device"), cmbVideoSource);
    sourceForm->addRow(tr("Input"), cmbVideoInput);
    sourceForm->addRow(tr("Standard"), cmbVideoStandard);
    sourceForm->addRow(rbCameraIP);
    sourceForm->addRow(tr("URL"), edtUrl);
    sourceForm->addRow(tr("Login"), edtLogin);
    sourceForm->addRow(tr("Password"), edtPassword);
    sourceForm->addRow(tr("Connection time-out [ms]"), seConnectionTimeout);
    sourceForm->addRow(tr("Receive time-out [ms]"), seReceiveTimeout);
    auto* picture = new QGroupBox(tr("Picture"), this);
    auto* pictureForm = new QFormLayout(picture);
    pictureForm->addRow(tr("Size"), cmbVideoSize);
    pictureForm->addRow(tr("Rotation"), cmbVideoRotation);
    pictureForm->addRow(tr("Frames per second"), seFps);
    pictureForm->addRow(tr("JPEG quality"), seJpegQuality);
    pictureForm->addRow(tr("Brightness"), seBrightness);
    pictureForm->addRow(tr("Saturation"), seSaturation);
    pictureForm->addRow(tr("Contrast"), seContrast);
    pictureForm->addRow(tr("Colour palette"), seColorPalette);
    auto* columns = new QHBoxLayout;
    // The source column gets three parts of the width and the picture column two.
    columns->addWidget(source, 3);
    columns->addWidget(picture, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chbCameraEnabled);
    layout->addLayout(columns);
    layout->addWidget(btnTest, 0, Qt::AlignLeft);
    layout->addStretch();

    // The widget and the camera property name that BindControl is given for it. The radio buttons,
    // the device and the size are not in this list; the handlers below write them.
    const std::pair<QWidget*, const char*> bindings[] = {
        {chbCameraEnabled, "IsEnabled"},    {edtUrl, "Url"},
        {edtLogin, "Login"},                {edtPassword, "Password"},
        {cmbVideoRotation, "VideoRotation"}, {seJpegQuality, "JpegQuality"},
        {seConnectionTimeout, "ConnectionTimeout"}, {seFps, "Fps"},
        {seReceiveTimeout, "ReceiveTimeout"}, {seBrightness, "Brightness"},
        {seSaturation, "Saturation"},       {seContrast, "Contrast"},
        {seColorPalette, "ColorPalette"},
    };
    for (const auto& [widget, property] : bindings)
        BindControl(m_camera, widget, QLatin1String(property));
    // This runs before the handlers are connected, so setting the initial state writes nothing
    // back to the camera. findData gives -1 for a device that is no longer listed, which leaves
    // the combo with no selection.
    rbCameraAnalog->setChecked(m_camera.CameraType() == TCamera::Analog);
    rbCameraIP->setChecked(m_camera.CameraType() == TCamera::Ip);
    cmbVideoSource->setCurrentIndex(cmbVideoSource->findData(m_camera.VideoSource()));
    FillSizes();
    TypeChanged();
    // Comes after all of the initial filling, so opening the page on its own leaves the camera
    // unmodified.
    m_camera.SetIsModified(false);

    connect(rbCameraAnalog, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        m_camera.SetCameraType(TCamera::Analog);
        FillSizes();
        TypeChanged();
    });
    connect(rbCameraIP, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        m_camera.SetCameraType(TCamera::Ip);
        // Switching to IP drops the device: the camera gets -1 and the combo no selection. The
        // source handler ignores index -1, so it does not overwrite that.
        m_camera.SetVideoSource(-1);
        cmbVideoSource->setCurrentIndex(-1);
        FillSizes();
        TypeChanged();
    });
    connect(cmbVideoSource, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_camera.SetVideoSource(cmbVideoSource->itemData(index).toInt());
    });
    connect(cmbVideoSize, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The size is stored as the index into TManagerCamera::IpSizes(). A negative index, as
        // when the combo is cleared, is not written.
        if (index >= 0)
            m_camera.SetVideoSize(index);
    });
    connect(btnTest, &QPushButton::clicked, this, &TFormOneCameraSettings::ActTest);
}

TFormOneCameraSettings::~TFormOneCameraSettings()
{
    // Each child widget is unbound from the camera before the widgets are destroyed.
    for (QWidget* child : findChildren<QWidget*>())
        m_camera.UnbindControl(child);
}

void TFormOneCameraSettings::FillSizes()
{
    // Without the block, clear() and then addItems() would move the index to 0 and make the
    // handler store size 0 over the camera's value. A stored size past the list, e.g. 7 with five
    // sizes, shows no selection.
    const QSignalBlocker block(cmbVideoSize);
    cmbVideoSize->clear();
    cmbVideoSize->addItems(TManagerCamera::IpSizes());
    cmbVideoSize->setCurrentIndex(m_camera.VideoSize() < cmbVideoSize->count() ? m_camera.VideoSize() : -1);
}

void TFormOneCameraSettings::TypeChanged()
{
    const bool analog = m_camera.CameraType() == TCamera::Analog;
    const bool ip = m_camera.CameraType() == TCamera::Ip;
    cmbVideoSource->setEnabled(analog);
    // The input and standard combos are only enabled for analog devices that offer items. This
    // page adds none, so they stay disabled.
    cmbVideoInput->setEnabled(analog && cmbVideoInput->count() > 0);
    cmbVideoStandard->setEnabled(analog && cmbVideoStandard->count() > 0);
    for (QWidget* w : std::initializer_list<QWidget*>{edtUrl, edtLogin, edtPassword, seConnectionTimeout, seReceiveTimeout})
        w->setEnabled(ip);
}

QString TFormOneCameraSettings::CheckForTest()
{
    // Only analog cameras are checked. IP cameras pass at once.
    if (m_camera.CameraType() != TCamera::Analog)
        return {};
    // Puts the focus on the field that is missing and returns the translated text for its id. The
    // //% lines give the source text.
    const auto missing = [](QWidget* field, const char* key) {
        field->setFocus();
        return qtTrId(key);
    };
    //% "Select the source!"
    if (cmbVideoSource->currentIndex() < 0)
        return missing(cmbVideoSource, "strtxtFormOneCameraSettings001");
    //% "Select the size!"
    if (cmbVideoSize->currentIndex() < 0)
        return missing(cmbVideoSize, "strtxtFormOneCameraSettings002");
    // Only a device that has inputs and standards needs one chosen.
    //% "Select the input!"
    if (cmbVideoInput->count() > 0 && cmbVideoInput->currentIndex() < 0)
        return missing(cmbVideoInput, "strtxtFormOneCameraSettings003");
    //% "Select the standard!"
    if (cmbVideoStandard->count() > 0 && cmbVideoStandard->currentIndex() < 0)
        return missing(cmbVideoStandard, "strtxtFormOneCameraSettings004");
    return {};
}

void TFormOneCameraSettings::ActTest()
{
    if (const QString missing = CheckForTest(); !missing.isEmpty()) {
        ShowWarning(missing, this);
        return;
    }
    // With no preview-size function set, an invalid QSize is passed on.
    const QSize size = m_previewSize ? m_previewSize() : QSize();
    //% "Camera no. %d"
    const QString title = qtTrId("strtxtFormSettings013").replace(QLatin1String("%d"), QString::number(m_camera.Id()));
    // The dialog is built from the camera as edited on this page, and runs modally until it is
    // closed.
    TModalDialog<TFormVideoPreview>(TManagerCamera::SourceSettings(m_camera), size, title, this).Exec();
}

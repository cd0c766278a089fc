#pragma once
#include "helpers/uItemIdAndName.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QFormLayout;
class QTableWidget;
class QTabWidget;
class TManagerSettings;
class TScale;

// The lists a scale's page chooses from, filled by the settings window.
struct TScalePageLists {
    QList<TItemIdAndName> Units;
    QStringList Printers;    // the system's printers
    QStringList SerialPorts; // the ports the system lists; any typed device path is taken too
};

// One scale's settings, edited on its copy in the working list: the scale and its indicator link,
// the receipt, the weighing options and the cameras.
class TFormOneScaleSettings : public QWidget {
    Q_OBJECT
public:
    TFormOneScaleSettings(TScale& scale, const TScalePageLists& lists, TManagerSettings& settings,
                          QWidget* parent = nullptr);
    ~TFormOneScaleSettings() override;

    TScale& Scale() const { return m_scale; }
    // A picture file for the receipt logo, as "Load logo" takes it after its dialog; false (with
    // the reason shown) when the file is refused and the logo stays as it was.
    bool LoadLogo(const QString& path);

    QTabWidget* pcScale = nullptr;
    QLineEdit* edtName = nullptr;
    QPlainTextEdit* reNote = nullptr;
    QCheckBox* chbActive = nullptr;
    QCheckBox* chBoxAutomaticStart = nullptr;
    QComboBox* cmbMeasure = nullptr;
    QDoubleSpinBox* spPlotValue = nullptr;
    QComboBox* cmbUnit = nullptr;
    QDoubleSpinBox* spLoadValue = nullptr;
    QComboBox* cmbMeasureConn = nullptr;
    QComboBox* cmbPortCom = nullptr;
    QLabel* lblNoComPorts = nullptr;
    QLineEdit* edtTcpIp = nullptr;
    QSpinBox* spTcpIpPort = nullptr;
    QSpinBox* seAccuracy = nullptr;
    QLabel* mScaleSettings = nullptr;
    QTableWidget* lvScaleSettings = nullptr;

    QCheckBox* chBoxReceiptAutoPrint = nullptr;
    QCheckBox* chBoxReceiptDefaultPrinter = nullptr;
    QComboBox* cmbBoxReceiptPrinters = nullptr;
    QSpinBox* seReceiptCopyNbr = nullptr;
    QRadioButton* rbPrintGraphic = nullptr;
    QRadioButton* rbPrintText = nullptr;
    QComboBox* cmbBoxReceiptWeight = nullptr;
    QLineEdit* edtReceiptFooter1 = nullptr;
    QLineEdit* edtReceiptFooter2 = nullptr;
    QLineEdit* edtReceiptFooter3 = nullptr;
    QCheckBox* chBoxReceiptPrintLogo = nullptr;
    QLabel* imgLogo = nullptr;
    QPushButton* btnLogoAdd = nullptr;

    QComboBox* cmbBoxComponentSize = nullptr;
    QCheckBox* chBoxClearValues = nullptr;
    QCheckBox* chbSwitchModeEnabled = nullptr;
    QComboBox* cmbAxisWheelCanal = nullptr;
    QSpinBox* spMaxAxisTime = nullptr;
    QSpinBox* seAxisStartTreshold = nullptr;
    QSpinBox* seAxisStopTreshold = nullptr;
    QCheckBox* chbFilterWeight = nullptr;
    QSpinBox* spMaxMeasureTime = nullptr;
    QCheckBox* chbWeighAutoStart = nullptr;
    QCheckBox* chbWeighSingleDouble = nullptr;
    QCheckBox* chbSearchOnly2Weight = nullptr;
    QCheckBox* chbWeighManualAxis = nullptr;

    QCheckBox* chbCameraEnabled = nullptr;
    QCheckBox* chbCameraNbr[4] = {};
    QCheckBox* chbCameraAutoStartPreview = nullptr;
    QCheckBox* chbCameraSavePictures = nullptr;
    QRadioButton* rbCameraPhotoDB = nullptr;
    QRadioButton* rbCameraPhotoFile = nullptr;
    QLineEdit* bedtCameraPhotoFolder = nullptr;
    QPushButton* btnCameraPhotoFolder = nullptr;
    QCheckBox* chbCameraOnePhoto = nullptr;
    QCheckBox* chbCameraEveryPhoto = nullptr;

private:
    QWidget* BuildScalePage(const TScalePageLists& lists);
    QWidget* BuildReceiptPage(const TScalePageLists& lists);
    QWidget* BuildWeighingPage();
    QWidget* BuildCameraPage();
    void Bind();
    void ModelChanged();
    void ConnectionChanged(int index);
    void ShowLogo(const QString& path);
    void ActLogoAdd();
    void UpdateEnabled();

    TScale& m_scale;
    TManagerSettings& m_settings;
    int m_openedConnection = 0; // the connection kind read from the settings
    QFormLayout* m_scaleForm = nullptr;
};

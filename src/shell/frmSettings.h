#pragma once
#include "frmOneScaleSettings.h"
#include "uAncestorForDialog.h"
#include "uUnsavedChanges.h"

#include <QList>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QVBoxLayout;
class TConnectionFb;
class TFormOneLicenceSettings;
class TFormOneCameraSettings;
class TManagerCamera;
class TManagerLicence;
class TManagerScales;
class TManagerSettings;

// What the settings window works on and with.
struct TSettingsWindowContext {
    TManagerSettings* Settings = nullptr;
    TManagerScales* Scales = nullptr;
    TManagerLicence* Licences = nullptr;
    TManagerCamera* Cameras = nullptr;      // none: no camera pages
    TConnectionFb* Connection = nullptr;    // closed or none: only the database page works
    std::function<int()> SettingsLevel;     // the user's level for the settings right
    TScalePageLists Lists;                  // units, printers, serial ports
    std::function<void(QWidget*)> OpenSqlConsole; // none: not available in this version
};

// Everything of this station that is not a catalogue, edited on copies and stored only by Ok:
// the general options, the database connection, the scales, the licensee records and the camera
// window. Below full access the window shows everything and stores nothing. Cancelled or closed
// with changes, it asks whether to store them.
class TFormSettings : public TFormAncestorForDialog, public TUnsavedChanges {
    Q_OBJECT
public:
    enum TPage { pageMain, pageDbServer, pageScales, pageLicence, pageCameraList };

    explicit TFormSettings(TSettingsWindowContext context, QWidget* parent = nullptr);
    ~TFormSettings() override;

    bool CanSave() const { return m_canSave; }
    int CurrentPage() const;
    void ShowPage(int page);
    QList<TFormOneScaleSettings*> ScalePages() const { return m_scalePages; }
    QList<TFormOneLicenceSettings*> LicenceFrames() const { return m_licenceFrames; }
    QList<TFormOneCameraSettings*> CameraPages() const { return m_cameraPages; }

    bool HasUnsavedChanges() override;
    bool SaveUnsavedChanges() override { return Save(); }

public Q_SLOTS:
    void ActOk();
    void ActDbTestConnection();
    void ActLicenceAdd();

public:
    QTreeWidget* tvSettings = nullptr;
    QStackedWidget* pgMain = nullptr;
    QCheckBox* chBoxMainFullScreen = nullptr;
    QComboBox* cmbMainExportSeparator = nullptr;
    QComboBox* cmbBoxMainLanguage = nullptr;
    QRadioButton* rbDbLocal = nullptr;
    QRadioButton* rbDbRemote = nullptr;
    QLineEdit* edtDbSerwer = nullptr;
    QLineEdit* edtDbPath = nullptr;
    QLineEdit* edtDbUser = nullptr;
    QLineEdit* edtDbPassword = nullptr;
    QLabel* lblDbCharset = nullptr;
    QPushButton* btnDbTestConnection = nullptr;
    QPushButton* btnSqlManager = nullptr;
    QTabWidget* pcScales = nullptr;
    QScrollArea* scrollBoxLicence = nullptr;
    QPushButton* btnLicenceAdd = nullptr;
    QSpinBox* seCameraWindowWidth = nullptr;
    QSpinBox* seCameraWindowHeight = nullptr;
    QComboBox* cmbCameraWindowSize = nullptr;
    QRadioButton* rbCameraWindowSymetric = nullptr;
    QRadioButton* rbCameraWindowVertically = nullptr;
    QRadioButton* rbCameraWindowHorizontally = nullptr;
    QCheckBox* chbCameraMultiplexInput = nullptr;
    QTabWidget* pcCameras = nullptr;
    QLabel* lblNoAccess = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Save();
    // Everything the window edits, to tell a change from none.
    QVariantList State() const;
    QWidget* BuildMainPage();
    QWidget* BuildDbPage();
    QWidget* BuildScalesPage();
    QWidget* BuildLicencePage();
    QWidget* BuildCameraListPage();
    void BindSettings();
    void DbModeChanged();
    void RebuildLicenceFrames();
    void ReleaseBindings();
    bool IsConnected() const;

    TSettingsWindowContext m_context;
    bool m_canSave = false;
    bool m_warned = false;
    QVBoxLayout* m_licenceLayout = nullptr;
    QList<TFormOneScaleSettings*> m_scalePages;
    QList<TFormOneLicenceSettings*> m_licenceFrames;
    QList<TFormOneCameraSettings*> m_cameraPages;
    QVariantList m_savedState; // what Cancel compares with
};

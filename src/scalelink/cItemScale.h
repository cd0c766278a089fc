/*
 * Holds one weighing place's settings in a single value struct, each exposed as a Qt property with
 * a getter and a change-only setter. Every setter goes through Set, which writes only when the
 * value differs. It then raises the base item's modified flag plus one of two flags of its own:
 * the database flag for Description and WeighAxisWheelCanal, the settings flag for the rest. Name
 * and deletion changes, copying of the struct with both flags, and clearing the database flag
 * after a load are defined in the matching source.
 */
#pragma once
#include "data/uItemDbBase.h"

#include <QString>

// One weighing place. Its identity (Id, name, description, entry kind) is the database row that
// every station shares; everything else is this computer's settings group of the scale. Two
// flags say which of the two a save must write.
class TScale : public TItemDBBase {
    // Each property names a getter and setter of this class, so code working through the
    // metaobject can read and write settings by property name; a setting added to TValues needs
    // its own line here to be reachable that way.
    Q_GADGET
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(int IdMeasurer READ IdMeasurer WRITE SetIdMeasurer)
    Q_PROPERTY(int IdMeasurerConnection READ IdMeasurerConnection WRITE SetIdMeasurerConnection)
    Q_PROPERTY(QString PortCom READ PortCom WRITE SetPortCom)
    Q_PROPERTY(QString TcpIp READ TcpIp WRITE SetTcpIp)
    Q_PROPERTY(double PlotValue READ PlotValue WRITE SetPlotValue)
    Q_PROPERTY(int IdUnit READ IdUnit WRITE SetIdUnit)
    Q_PROPERTY(double LoadValue READ LoadValue WRITE SetLoadValue)
    Q_PROPERTY(int TcpIpPort READ TcpIpPort WRITE SetTcpIpPort)
    Q_PROPERTY(bool IsActive READ IsActive WRITE SetIsActive)
    Q_PROPERTY(bool AutoStart READ AutoStart WRITE SetAutoStart)
    Q_PROPERTY(int MaxAxisInterval READ MaxAxisInterval WRITE SetMaxAxisInterval)
    Q_PROPERTY(int AxisStartTreshold READ AxisStartTreshold WRITE SetAxisStartTreshold)
    Q_PROPERTY(int AxisStopTreshold READ AxisStopTreshold WRITE SetAxisStopTreshold)
    Q_PROPERTY(bool DoFilteringValues READ DoFilteringValues WRITE SetDoFilteringValues)
    Q_PROPERTY(bool ReceiptAutoPrint READ ReceiptAutoPrint WRITE SetReceiptAutoPrint)
    Q_PROPERTY(bool ReceiptDefaultPrinter READ ReceiptDefaultPrinter WRITE SetReceiptDefaultPrinter)
    Q_PROPERTY(QString ReceiptPrinterName READ ReceiptPrinterName WRITE SetReceiptPrinterName)
    Q_PROPERTY(int ReceiptCopyNbr READ ReceiptCopyNbr WRITE SetReceiptCopyNbr)
    Q_PROPERTY(QString ReceiptFooter1 READ ReceiptFooter1 WRITE SetReceiptFooter1)
    Q_PROPERTY(QString ReceiptFooter2 READ ReceiptFooter2 WRITE SetReceiptFooter2)
    Q_PROPERTY(QString ReceiptFooter3 READ ReceiptFooter3 WRITE SetReceiptFooter3)
    Q_PROPERTY(bool ReceiptPrintGraphic READ ReceiptPrintGraphic WRITE SetReceiptPrintGraphic)
    Q_PROPERTY(int IdReceiptWeight READ IdReceiptWeight WRITE SetIdReceiptWeight)
    Q_PROPERTY(int Accuracy READ Accuracy WRITE SetAccuracy)
    Q_PROPERTY(QString LogoPath READ LogoPath WRITE SetLogoPath)
    Q_PROPERTY(QString LogoNewPath READ LogoNewPath WRITE SetLogoNewPath)
    Q_PROPERTY(bool LogoPrint READ LogoPrint WRITE SetLogoPrint)
    Q_PROPERTY(int IdComponentSize READ IdComponentSize WRITE SetIdComponentSize)
    Q_PROPERTY(bool ClearValuesAfterWeight READ ClearValuesAfterWeight WRITE SetClearValuesAfterWeight)
    Q_PROPERTY(bool SwitchModeEnabled READ SwitchModeEnabled WRITE SetSwitchModeEnabled)
    Q_PROPERTY(int MaxAxisMeasureTime READ MaxAxisMeasureTime WRITE SetMaxAxisMeasureTime)
    Q_PROPERTY(
        bool SearchOnlyFirstWeightings READ SearchOnlyFirstWeightings WRITE SetSearchOnlyFirstWeightings)
    Q_PROPERTY(bool AutoStartWeighing READ AutoStartWeighing WRITE SetAutoStartWeighing)
    Q_PROPERTY(
        bool WeighSingleDoubleIsEnabled READ WeighSingleDoubleIsEnabled WRITE SetWeighSingleDoubleIsEnabled)
    Q_PROPERTY(int WeighAxisWheelCanal READ WeighAxisWheelCanal WRITE SetWeighAxisWheelCanal)
    Q_PROPERTY(bool WeighManualAxisIsEnabled READ WeighManualAxisIsEnabled WRITE SetWeighManualAxisIsEnabled)
    Q_PROPERTY(bool CameraHandlingEnabled READ CameraHandlingEnabled WRITE SetCameraHandlingEnabled)
    Q_PROPERTY(bool Camera1Enabled READ Camera1Enabled WRITE SetCamera1Enabled)
    Q_PROPERTY(bool Camera2Enabled READ Camera2Enabled WRITE SetCamera2Enabled)
    Q_PROPERTY(bool Camera3Enabled READ Camera3Enabled WRITE SetCamera3Enabled)
    Q_PROPERTY(bool Camera4Enabled READ Camera4Enabled WRITE SetCamera4Enabled)
    Q_PROPERTY(bool CameraAutoOpenWindow READ CameraAutoOpenWindow WRITE SetCameraAutoOpenWindow)
    Q_PROPERTY(bool CameraSavePictures READ CameraSavePictures WRITE SetCameraSavePictures)
    Q_PROPERTY(bool CameraSavePictureToDisk READ CameraSavePictureToDisk WRITE SetCameraSavePictureToDisk)
    Q_PROPERTY(bool CameraSavePictureToDB READ CameraSavePictureToDB WRITE SetCameraSavePictureToDB)
    Q_PROPERTY(QString CameraPicturesPath READ CameraPicturesPath WRITE SetCameraPicturesPath)
    Q_PROPERTY(bool CameraOnlyOnePhoto READ CameraOnlyOnePhoto WRITE SetCameraOnlyOnePhoto)
public:
    // Entries of a weighing (WeighAxisWheelCanal).
    enum TEntryKind { ekAxles = 0, ekWheels = 1, ekChannels = 2 };
    // The scale without a link whose axle values are typed in.
    static constexpr int TestScaleId = 2;

    // Returns this class's static metaobject, so base-class code asking through the virtual sees
    // the property list above rather than the base's.
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    // Overridden to mark this class's flags too: a name change marks the database flag, deletion
    // marks both.
    void SetName(const QString& value) override;
    void SetIsDeleted(bool value) override;

    const QString& Description() const { return v.Description; }
    // Marks the database flag, not the settings flag: the description is a column of the shared
    // row, read back from DESCRIPTION by LoadFromQuery.
    void SetDescription(const QString& value) { Set(v.Description, value, m_isDbModified); }
    int IdMeasurer() const { return v.IdMeasurer; }
    // Holds the indicator model id, the Id of a TMeasurer entry.
    void SetIdMeasurer(int value) { Set(v.IdMeasurer, value, m_isSettingsModified); }
    int IdMeasurerConnection() const { return v.IdMeasurerConnection; }
    // Connection kind as TMeasurerConnection numbers it: 1 serial port, 2 TCP/IP, 3 virtual; 0,
    // the default, matches none of them.
    void SetIdMeasurerConnection(int value) { Set(v.IdMeasurerConnection, value, m_isSettingsModified); }
    const QString& PortCom() const { return v.PortCom; }
    void SetPortCom(const QString& value) { Set(v.PortCom, value, m_isSettingsModified); }
    const QString& TcpIp() const { return v.TcpIp; }
    void SetTcpIp(const QString& value) { Set(v.TcpIp, value, m_isSettingsModified); }
    double PlotValue() const { return v.PlotValue; }
    void SetPlotValue(double value) { Set(v.PlotValue, value, m_isSettingsModified); }
    int IdUnit() const { return v.IdUnit; }
    void SetIdUnit(int value) { Set(v.IdUnit, value, m_isSettingsModified); }
    double LoadValue() const { return v.LoadValue; }
    void SetLoadValue(double value) { Set(v.LoadValue, value, m_isSettingsModified); }
    int TcpIpPort() const { return v.TcpIpPort; }
    void SetTcpIpPort(int value) { Set(v.TcpIpPort, value, m_isSettingsModified); }
    bool IsActive() const { return v.IsActive; }
    void SetIsActive(bool value) { Set(v.IsActive, value, m_isSettingsModified); }
    bool AutoStart() const { return v.AutoStart; }
    void SetAutoStart(bool value) { Set(v.AutoStart, value, m_isSettingsModified); }
    int MaxAxisInterval() const { return v.MaxAxisInterval; }
    void SetMaxAxisInterval(int value) { Set(v.MaxAxisInterval, value, m_isSettingsModified); }
    int AxisStartTreshold() const { return v.AxisStartTreshold; }
    // The setters do not check start against stop; each stores what it is given.
    void SetAxisStartTreshold(int value) { Set(v.AxisStartTreshold, value, m_isSettingsModified); }
    int AxisStopTreshold() const { return v.AxisStopTreshold; }
    void SetAxisStopTreshold(int value) { Set(v.AxisStopTreshold, value, m_isSettingsModified); }
    bool DoFilteringValues() const { return v.DoFilteringValues; }
    void SetDoFilteringValues(bool value) { Set(v.DoFilteringValues, value, m_isSettingsModified); }
    bool ReceiptAutoPrint() const { return v.ReceiptAutoPrint; }
    void SetReceiptAutoPrint(bool value) { Set(v.ReceiptAutoPrint, value, m_isSettingsModified); }
    bool ReceiptDefaultPrinter() const { return v.ReceiptDefaultPrinter; }
    void SetReceiptDefaultPrinter(bool value) { Set(v.ReceiptDefaultPrinter, value, m_isSettingsModified); }
    const QString& ReceiptPrinterName() const { return v.ReceiptPrinterName; }
    void SetReceiptPrinterName(const QString& value)
    {
        Set(v.ReceiptPrinterName, value, m_isSettingsModified);
    }
    int ReceiptCopyNbr() const { return v.ReceiptCopyNbr; }
    void SetReceiptCopyNbr(int value) { Set(v.ReceiptCopyNbr, value, m_isSettingsModified); }
    const QString& ReceiptFooter1() const { return v.ReceiptFooter1; }
    void SetReceiptFooter1(const QString& value) { Set(v.ReceiptFooter1, value, m_isSettingsModified); }
    const QString& ReceiptFooter2() const { return v.ReceiptFooter2; }
    void SetReceiptFooter2(const QString& value) { Set(v.ReceiptFooter2, value, m_isSettingsModified); }
    const QString& ReceiptFooter3() const { return v.ReceiptFooter3; }
    void SetReceiptFooter3(const QString& value) { Set(v.ReceiptFooter3, value, m_isSettingsModified); }
    bool ReceiptPrintGraphic() const { return v.ReceiptPrintGraphic; }
    void SetReceiptPrintGraphic(bool value) { Set(v.ReceiptPrintGraphic, value, m_isSettingsModified); }
    int IdReceiptWeight() const { return v.IdReceiptWeight; }
    void SetIdReceiptWeight(int value) { Set(v.IdReceiptWeight, value, m_isSettingsModified); }
    int Accuracy() const { return v.Accuracy; }
    void SetAccuracy(int value) { Set(v.Accuracy, value, m_isSettingsModified); }
    const QString& LogoPath() const { return v.LogoPath; }
    void SetLogoPath(const QString& value) { Set(v.LogoPath, value, m_isSettingsModified); }
    const QString& LogoNewPath() const { return v.LogoNewPath; }
    void SetLogoNewPath(const QString& value) { Set(v.LogoNewPath, value, m_isSettingsModified); }
    bool LogoPrint() const { return v.LogoPrint; }
    void SetLogoPrint(bool value) { Set(v.LogoPrint, value, m_isSettingsModified); }
    int IdComponentSize() const { return v.IdComponentSize; }
    void SetIdComponentSize(int value) { Set(v.IdComponentSize, value, m_isSettingsModified); }
    bool ClearValuesAfterWeight() const { return v.ClearValuesAfterWeight; }
    void SetClearValuesAfterWeight(bool value) { Set(v.ClearValuesAfterWeight, value, m_isSettingsModified); }
    bool SwitchModeEnabled() const { return v.SwitchModeEnabled; }
    void SetSwitchModeEnabled(bool value) { Set(v.SwitchModeEnabled, value, m_isSettingsModified); }
    int MaxAxisMeasureTime() const { return v.MaxAxisMeasureTime; }
    void SetMaxAxisMeasureTime(int value) { Set(v.MaxAxisMeasureTime, value, m_isSettingsModified); }
    bool SearchOnlyFirstWeightings() const { return v.SearchOnlyFirstWeightings; }
    void SetSearchOnlyFirstWeightings(bool value)
    {
        Set(v.SearchOnlyFirstWeightings, value, m_isSettingsModified);
    }
    bool AutoStartWeighing() const { return v.AutoStartWeighing; }
    void SetAutoStartWeighing(bool value) { Set(v.AutoStartWeighing, value, m_isSettingsModified); }
    bool WeighSingleDoubleIsEnabled() const { return v.WeighSingleDoubleIsEnabled; }
    void SetWeighSingleDoubleIsEnabled(bool value)
    {
        Set(v.WeighSingleDoubleIsEnabled, value, m_isSettingsModified);
    }
    int WeighAxisWheelCanal() const { return v.WeighAxisWheelCanal; }
    // Like Description, this marks the database flag, since it is stored in the AXIS_TO_WHEEL
    // column; its values are the TEntryKind numbers (0 axles, 1 wheels, 2 channels), with 0 as the
    // default.
    void SetWeighAxisWheelCanal(int value) { Set(v.WeighAxisWheelCanal, value, m_isDbModified); }
    bool WeighManualAxisIsEnabled() const { return v.WeighManualAxisIsEnabled; }
    void SetWeighManualAxisIsEnabled(bool value)
    {
        Set(v.WeighManualAxisIsEnabled, value, m_isSettingsModified);
    }
    bool CameraHandlingEnabled() const { return v.CameraHandlingEnabled; }
    void SetCameraHandlingEnabled(bool value) { Set(v.CameraHandlingEnabled, value, m_isSettingsModified); }
    bool Camera1Enabled() const { return v.Camera1Enabled; }
    void SetCamera1Enabled(bool value) { Set(v.Camera1Enabled, value, m_isSettingsModified); }
    bool Camera2Enabled() const { return v.Camera2Enabled; }
    void SetCamera2Enabled(bool value) { Set(v.Camera2Enabled, value, m_isSettingsModified); }
    bool Camera3Enabled() const { return v.Camera3Enabled; }
    void SetCamera3Enabled(bool value) { Set(v.Camera3Enabled, value, m_isSettingsModified); }
    bool Camera4Enabled() const { return v.Camera4Enabled; }
    void SetCamera4Enabled(bool value) { Set(v.Camera4Enabled, value, m_isSettingsModified); }
    bool CameraAutoOpenWindow() const { return v.CameraAutoOpenWindow; }
    void SetCameraAutoOpenWindow(bool value) { Set(v.CameraAutoOpenWindow, value, m_isSettingsModified); }
    bool CameraSavePictures() const { return v.CameraSavePictures; }
    void SetCameraSavePictures(bool value) { Set(v.CameraSavePictures, value, m_isSettingsModified); }
    bool CameraSavePictureToDisk() const { return v.CameraSavePictureToDisk; }
    void SetCameraSavePictureToDisk(bool value)
    {
        // Also reached through SetCameraSavePictureToDB, so both properties share this change
        // check.
        Set(v.CameraSavePictureToDisk, value, m_isSettingsModified);
    }
    // Has no field of its own: it reads the inverse of CameraSavePictureToDisk, so the two
    // properties are never both true or both false.
    bool CameraSavePictureToDB() const { return !v.CameraSavePictureToDisk; }
    // Writes through the disk setter, so the change check and settings flag come from there; for
    // example, SetCameraSavePictureToDB(true) stores CameraSavePictureToDisk = false and marks the
    // settings flag only if that field was true.
    void SetCameraSavePictureToDB(bool value) { SetCameraSavePictureToDisk(!value); }
    const QString& CameraPicturesPath() const { return v.CameraPicturesPath; }
    void SetCameraPicturesPath(const QString& value)
    {
        Set(v.CameraPicturesPath, value, m_isSettingsModified);
    }
    bool CameraOnlyOnePhoto() const { return v.CameraOnlyOnePhoto; }
    void SetCameraOnlyOnePhoto(bool value) { Set(v.CameraOnlyOnePhoto, value, m_isSettingsModified); }

    // MaxAxisMeasureTime is in seconds, as the settings window labels it.
    qint64 MaxAxisMeasureTimeMs() const { return qint64(v.MaxAxisMeasureTime) * 1000; }
    // True only for the scale whose Id equals TestScaleId (2), whatever its settings.
    bool IsTestScale() const { return Id() == TestScaleId; }

    // These four are plain reads and writes: unlike Set, the setters raise nothing else, so
    // changing a flag here leaves the base modified flag as it is.
    bool IsDbModified() const { return m_isDbModified; }
    void SetIsDbModified(bool value) { m_isDbModified = value; }
    bool IsSettingsModified() const { return m_isSettingsModified; }
    void SetIsSettingsModified(bool value) { m_isSettingsModified = value; }

    // The base copy, every setting and both flags. Every copy of a scale goes through here.
    void CopyFrom(const TItemDBBase& source) override;
    // ID, NAME, DESCRIPTION, AXIS_TO_WHEEL and the audit columns; clears IsDbModified.
    void LoadFromQuery(const IDbRow& row, bool withName = true) override;

private:
    // Writes and marks only on a real change, using the field type's !=. For example, Accuracy is
    // 2 by default, so SetAccuracy(2) marks nothing, while SetAccuracy(3) stores 3, sets the
    // settings flag and calls SetIsModified(true). A flag set here stays set; Set never clears it.
    template <class T> void Set(T& field, const T& value, bool& flag)
    {
        // For double fields the comparison is exact, so a value differing only in its last bit
        // still counts as a change.
        if (field != value) {
            field = value;
            flag = true;
            SetIsModified(true);
        }
    }

    // All settings live in this one struct, so CopyFrom copies them with a single assignment; a
    // setting added here is copied automatically, while one added as a separate member would not
    // be.
    struct TValues {
        // With WeighAxisWheelCanal, the only field whose setter marks the database flag; every
        // other field's setter marks the settings flag.
        QString Description;
        int IdMeasurer = 0;
        int IdMeasurerConnection = 0;
        QString PortCom;
        QString TcpIp;
        double PlotValue = 0;
        int IdUnit = 0;
        double LoadValue = 0;
        int TcpIpPort = 0;
        bool IsActive = false;
        bool AutoStart = false;
        int MaxAxisInterval = 0;
        // Both thresholds start at 500, so a new scale has equal start and stop levels.
        int AxisStartTreshold = 500;
        int AxisStopTreshold = 500;
        bool DoFilteringValues = false;
        bool ReceiptAutoPrint = false;
        // Defaults that are not zero or false: default printer on, one receipt copy, graphic
        // printed, and 2 for Accuracy.
        bool ReceiptDefaultPrinter = true;
        QString ReceiptPrinterName;
        int ReceiptCopyNbr = 1;
        QString ReceiptFooter1;
        QString ReceiptFooter2;
        QString ReceiptFooter3;
        bool ReceiptPrintGraphic = true;
        int IdReceiptWeight = 0;
        int Accuracy = 2;
        QString LogoPath;
        QString LogoNewPath;
        bool LogoPrint = false;
        int IdComponentSize = 0;
        bool ClearValuesAfterWeight = false;
        bool SwitchModeEnabled = false;
        // Seconds; MaxAxisMeasureTimeMs widens to qint64 before multiplying by 1000, so for
        // example 3,000,000 gives 3,000,000,000 ms instead of overflowing int. The default 0 gives
        // 0 ms.
        int MaxAxisMeasureTime = 0;
        bool SearchOnlyFirstWeightings = false;
        bool AutoStartWeighing = false;
        bool WeighSingleDoubleIsEnabled = false;
        int WeighAxisWheelCanal = 0;
        bool WeighManualAxisIsEnabled = false;
        bool CameraHandlingEnabled = false;
        bool Camera1Enabled = false;
        bool Camera2Enabled = false;
        bool Camera3Enabled = false;
        bool Camera4Enabled = false;
        bool CameraAutoOpenWindow = false;
        bool CameraSavePictures = false;
        // Also the store of CameraSavePictureToDB: with the default false, that property reads
        // true.
        bool CameraSavePictureToDisk = false;
        QString CameraPicturesPath;
        bool CameraOnlyOnePhoto = false;
    } v;
    // Set when a column of the shared row changes (Description, WeighAxisWheelCanal, name,
    // deletion); LoadFromQuery clears it and CopyFrom copies it from the source.
    bool m_isDbModified = false;
    // Set when a value of this computer's settings group changes, and on deletion; besides Set,
    // only SetIsSettingsModified and CopyFrom change it, and LoadFromQuery leaves it as it is.
    bool m_isSettingsModified = false;
};

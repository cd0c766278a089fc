/*
 * Builds a four-tab editor for one scale: scale and link, receipt printing, weighing, and camera.
 * The Build*Page methods create and name the widgets and connect their signals. Bind then ties
 * most widgets to the scale's properties by name, and sets by hand the values the binding leaves
 * out: the paired radio buttons and checkboxes, the serial port, the printer and the logo.
 * ModelChanged refreshes the indicator's caption and parameter table from the scale's meter and
 * connection. ConnectionChanged shows only the link rows that fit the chosen connection, and
 * UpdateEnabled greys out controls that depend on a checkbox.
 */
#include "frmOneScaleSettings.h"

#include "frmAppMessages.h"
#include "helpers/cManagerSettings.h"
#include "helpers/uControlBindWidgets.h"
#include "scalelink/cItemMeasurer.h"
#include "scalelink/cItemScale.h"
#include "scalelink/cManagerMeasurers.h"
#include "uFileDialogs.h"
#include "uLogoFile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Sets the object name and hands back the same typed pointer. A widget can then be created, named
// and assigned to its field in one expression.
template <class T> T* Named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Each entry becomes an item whose text is the Name and whose item data is the Id.
void Fill(QComboBox* combo, const QList<TItemIdAndName>& entries)
{
    for (const TItemIdAndName& entry : entries)
        combo->addItem(entry.Name, entry.Id);
}

// Creates a checkbox with its text, parent and object name in one call.
QCheckBox* Check(const QString& text, const char* name, QWidget* parent)
{
    return Named(new QCheckBox(text, parent), name);
}

} // namespace

// m_openedConnection remembers the connection kind the scale had when the page opened;
// ConnectionChanged compares against it. The pages must be built before Bind, and Bind must run
// before UpdateEnabled, which reads checkbox states set by the binding.
TFormOneScaleSettings::TFormOneScaleSettings(TScale& scale, const TScalePageLists& lists,
                                             TManagerSettings& settings, QWidget* parent)
    : QWidget(parent), m_scale(scale), m_settings(settings), m_openedConnection(scale.IdMeasurerConnection())
{
    setObjectName(QStringLiteral("TFormOneScaleSettings"));
    pcScale = Named(new QTabWidget(this), "pcScale");
    pcScale->addTab(BuildScalePage(lists), tr("Scale"));
    pcScale->addTab(BuildReceiptPage(lists), tr("Weighing receipt"));
    pcScale->addTab(BuildWeighingPage(), tr("Weighing"));
    pcScale->addTab(BuildCameraPage(), tr("Camera support"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pcScale);
    Bind();
    ModelChanged();
    UpdateEnabled();
}

// findChildren searches recursively, so widgets on all four tabs are unbound, including widgets
// that were never bound.
TFormOneScaleSettings::~TFormOneScaleSettings()
{
    // The scale may outlive the page (it is a copy in the working list): let go of its editors.
    for (QWidget* child : findChildren<QWidget*>())
        m_scale.UnbindControl(child);
}

QWidget* TFormOneScaleSettings::BuildScalePage(const TScalePageLists& lists)
{
    auto* page = new QWidget;
    edtName = Named(new QLineEdit(page), "edtName");
    reNote = Named(new QPlainTextEdit(page), "reNote");
    // The description box is tall enough for three lines in the current font plus a fixed
    // allowance for its frame.
    reNote->setFixedHeight(reNote->fontMetrics().lineSpacing() * 3 + 12);
    chbActive = Check(tr("Active"), "chbActive", page);
    chBoxAutomaticStart = Check(tr("Open scale window after program start"), "chBoxAutomaticStart", page);
    cmbMeasure = Named(new QComboBox(page), "cmbMeasure");
    // The empty first item carries no item data.
    cmbMeasure->addItem(QString()); // no meter (the test scale)
    for (const auto& model : TManagerMeasurers::Instance().GetMeasurers())
        cmbMeasure->addItem(model->Name(), model->Id());
    spPlotValue = Named(new QDoubleSpinBox(page), "spPlotValue");
    spPlotValue->setDecimals(3);
    spPlotValue->setRange(0, 1000);
    cmbUnit = Named(new QComboBox(page), "cmbUnit");
    Fill(cmbUnit, lists.Units);
    spLoadValue = Named(new QDoubleSpinBox(page), "spLoadValue");
    spLoadValue->setDecimals(0);
    spLoadValue->setRange(0, 1000000);
    seAccuracy = Named(new QSpinBox(page), "seAccuracy");
    seAccuracy->setRange(0, 3);
    cmbMeasureConn = Named(new QComboBox(page), "cmbMeasureConn");
    for (const auto& connection : TManagerMeasurers::Instance().GetConnections())
        cmbMeasureConn->addItem(connection->Name(), connection->Id());

    // The link: a serial port (listed, or any device path typed), or TCP/IP.
    cmbMeasureConn->insertItem(0, QString()); // no link (the test scale)
    // The port combo and its "No COM ports" label share one container. ConnectionChanged can then
    // hide them as a single form row, found through cmbPortCom->parentWidget().
    auto* port = new QWidget(page);
    cmbPortCom = Named(new QComboBox(port), "cmbPortCom");
    // Editable, so a device path missing from the list can be typed. The text reaches the scale
    // through the currentTextChanged connection below, not through BindControl.
    cmbPortCom->setEditable(true);
    cmbPortCom->addItems(lists.SerialPorts);
    cmbPortCom->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    //% "No COM ports"
    lblNoComPorts = Named(new QLabel(qtTrId("strtxtFormSettings014"), port), "lblNoComPorts");
    // The hint is shown only when the system listed no serial ports.
    lblNoComPorts->setVisible(lists.SerialPorts.isEmpty());
    auto* portLayout = new QHBoxLayout(port);
    portLayout->setContentsMargins(0, 0, 0, 0);
    portLayout->addWidget(cmbPortCom, 1);
    portLayout->addWidget(lblNoComPorts);
    edtTcpIp = Named(new QLineEdit(page), "edtTcpIp");
    spTcpIpPort = Named(new QSpinBox(page), "spTcpIpPort");
    spTcpIpPort->setRange(0, 65535);

    mScaleSettings = Named(new QLabel(page), "mScaleSettings");
    mScaleSettings->setWordWrap(true);
    // Starts with no rows; ModelChanged fills it. The table is display-only.
    lvScaleSettings = Named(new QTableWidget(0, 2, page), "lvScaleSettings");
    //% "Parameter"
    //% "Value"
    lvScaleSettings->setHorizontalHeaderLabels({qtTrId("strtxtFormOneScaleSettings019"),
                                                qtTrId("strtxtFormOneScaleSettings020")});
    lvScaleSettings->verticalHeader()->hide();
    lvScaleSettings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvScaleSettings->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lvScaleSettings->horizontalHeader()->setStretchLastSection(true);

    // The form is kept in m_scaleForm so that ConnectionChanged can hide and show its rows.
    auto* form = m_scaleForm = new QFormLayout;
    form->addRow(tr("Name"), edtName);
    form->addRow(tr("Description"), reNote);
    form->addRow(QString(), chbActive);
    form->addRow(QString(), chBoxAutomaticStart);
    form->addRow(tr("Meter"), cmbMeasure);
    form->addRow(tr("Connection"), cmbMeasureConn);
    form->addRow(tr("Port"), port);
    form->addRow(tr("IP"), edtTcpIp);
    form->addRow(tr("Port number"), spTcpIpPort);
    form->addRow(tr("Division"), spPlotValue);
    form->addRow(tr("Unit"), cmbUnit);
    form->addRow(tr("Lift capacity"), spLoadValue);
    form->addRow(tr("Accuracy"), seAccuracy);
    auto* indicator = new QGroupBox(tr("Settings of the indicator"), page);
    auto* indicatorLayout = new QVBoxLayout(indicator);
    indicatorLayout->addWidget(mScaleSettings);
    indicatorLayout->addWidget(lvScaleSettings);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(left, 1);
    layout->addWidget(indicator, 1);

    // The lambda ignores the index. ModelChanged reads the meter and connection from the scale,
    // not from the combos.
    connect(cmbMeasure, &QComboBox::currentIndexChanged, this, [this] { ModelChanged(); });
    connect(cmbMeasureConn, &QComboBox::currentIndexChanged, this, &TFormOneScaleSettings::ConnectionChanged);
    connect(cmbPortCom, &QComboBox::currentTextChanged, this,
            [this](const QString& port) { m_scale.SetPortCom(port.trimmed()); });
    return page;
}

QWidget* TFormOneScaleSettings::BuildReceiptPage(const TScalePageLists& lists)
{
    auto* page = new QWidget;
    chBoxReceiptAutoPrint = Check(tr("Automatically print receipt after weighing"), "chBoxReceiptAutoPrint", page);
    chBoxReceiptDefaultPrinter =
        Check(tr("Print weighing receipt on default printer"), "chBoxReceiptDefaultPrinter", page);
    // This combo is not bound. The connection below writes the chosen name into the scale, and
    // Bind selects the stored name.
    cmbBoxReceiptPrinters = Named(new QComboBox(page), "cmbBoxReceiptPrinters");
    cmbBoxReceiptPrinters->addItems(lists.Printers);
    seReceiptCopyNbr = Named(new QSpinBox(page), "seReceiptCopyNbr");
    // At least one copy is always printed.
    seReceiptCopyNbr->setRange(1, 99);
    rbPrintGraphic = Named(new QRadioButton(tr("Print in graphics mode"), page), "rbPrintGraphic");
    rbPrintText = Named(new QRadioButton(tr("Print in text mode"), page), "rbPrintText");
    cmbBoxReceiptWeight = Named(new QComboBox(page), "cmbBoxReceiptWeight");
    Fill(cmbBoxReceiptWeight, m_settings.ReceiptWidths());
    edtReceiptFooter1 = Named(new QLineEdit(page), "edtReceiptFooter1");
    edtReceiptFooter2 = Named(new QLineEdit(page), "edtReceiptFooter2");
    edtReceiptFooter3 = Named(new QLineEdit(page), "edtReceiptFooter3");
    chBoxReceiptPrintLogo = Check(tr("Print logo on weighing receipt"), "chBoxReceiptPrintLogo", page);
    imgLogo = Named(new QLabel(page), "imgLogo");
    imgLogo->setFixedSize(200, 90);
    imgLogo->setFrameShape(QFrame::StyledPanel);
    imgLogo->setAlignment(Qt::AlignCenter);
    btnLogoAdd = Named(new QPushButton(tr("Load logo"), page), "btnLogoAdd");

    auto* form = new QFormLayout;
    form->addRow(QString(), chBoxReceiptAutoPrint);
    form->addRow(QString(), chBoxReceiptDefaultPrinter);
    form->addRow(tr("Select receipt printer"), cmbBoxReceiptPrinters);
    form->addRow(tr("Number of copies"), seReceiptCopyNbr);
    form->addRow(QString(), rbPrintGraphic);
    form->addRow(QString(), rbPrintText);
    form->addRow(tr("Receipt width"), cmbBoxReceiptWeight);
    form->addRow(tr("Footer line 1"), edtReceiptFooter1);
    form->addRow(tr("Footer line 2"), edtReceiptFooter2);
    form->addRow(tr("Footer line 3"), edtReceiptFooter3);
    auto* logo = new QGroupBox(tr("Logo"), page);
    auto* logoLayout = new QVBoxLayout(logo);
    logoLayout->addWidget(chBoxReceiptPrintLogo);
    logoLayout->addWidget(imgLogo);
    logoLayout->addWidget(btnLogoAdd, 0, Qt::AlignLeft);
    logoLayout->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addLayout(form, 1);
    layout->addWidget(logo);

    connect(chBoxReceiptDefaultPrinter, &QCheckBox::toggled, this, [this] { UpdateEnabled(); });
    connect(cmbBoxReceiptPrinters, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index -1, meaning no selection, stores an empty printer name.
        m_scale.SetReceiptPrinterName(index < 0 ? QString() : cmbBoxReceiptPrinters->itemText(index));
    });
    connect(btnLogoAdd, &QPushButton::clicked, this, &TFormOneScaleSettings::ActLogoAdd);
    return page;
}

QWidget* TFormOneScaleSettings::BuildWeighingPage()
{
    auto* page = new QWidget;
    cmbBoxComponentSize = Named(new QComboBox(page), "cmbBoxComponentSize");
    // The choice lists of this page come from the settings manager, not from the scale.
    Fill(cmbBoxComponentSize, m_settings.ComponentSizes());
    chBoxClearValues = Check(tr("Null or zero values after weighing"), "chBoxClearValues", page);
    chbSwitchModeEnabled = Check(tr("Mode without saving to database"), "chbSwitchModeEnabled", page);
    cmbAxisWheelCanal = Named(new QComboBox(page), "cmbAxisWheelCanal");
    Fill(cmbAxisWheelCanal, m_settings.WeighingKinds());
    spMaxAxisTime = Named(new QSpinBox(page), "spMaxAxisTime");
    spMaxAxisTime->setRange(0, 600);
    seAxisStartTreshold = Named(new QSpinBox(page), "seAxisStartTreshold");
    seAxisStartTreshold->setRange(0, 1000000);
    seAxisStopTreshold = Named(new QSpinBox(page), "seAxisStopTreshold");
    seAxisStopTreshold->setRange(0, 1000000);
    chbFilterWeight = Check(tr("Filtering weigh values"), "chbFilterWeight", page);
    spMaxMeasureTime = Named(new QSpinBox(page), "spMaxMeasureTime");
    spMaxMeasureTime->setRange(0, 3600);
    chbWeighAutoStart = Check(tr("Automatic start measuring"), "chbWeighAutoStart", page);
    chbWeighSingleDouble = Check(tr("Single and double weighing enabled"), "chbWeighSingleDouble", page);
    chbSearchOnly2Weight = Check(tr("Search only first weighing"), "chbSearchOnly2Weight", page);
    chbWeighManualAxis = Check(tr("Manual add axis mode"), "chbWeighManualAxis", page);

    auto* form = new QFormLayout(page);
    form->addRow(tr("Components size"), cmbBoxComponentSize);
    form->addRow(tr("Type (axis, wheels, channel)"), cmbAxisWheelCanal);
    form->addRow(tr("Max. time between axes [s]"), spMaxAxisTime);
    form->addRow(tr("Measurement beginning threshold"), seAxisStartTreshold);
    form->addRow(tr("Measurement end threshold"), seAxisStopTreshold);
    form->addRow(tr("Max. time axes on scale [s]"), spMaxMeasureTime);
    // The checkboxes follow the numeric fields as rows without labels, in this order.
    for (QCheckBox* box : {chBoxClearValues, chbSwitchModeEnabled, chbFilterWeight, chbWeighAutoStart,
                           chbWeighSingleDouble, chbSearchOnly2Weight, chbWeighManualAxis})
        form->addRow(QString(), box);
    return page;
}

QWidget* TFormOneScaleSettings::BuildCameraPage()
{
    auto* page = new QWidget;
    chbCameraEnabled = Check(tr("Camera support enabled"), "chbCameraEnabled", page);
    auto* cameras = new QHBoxLayout;
    // Fields 0 to 3 show as cameras 1 to 4 and are named chbCameraNbr1 to chbCameraNbr4. Bind ties
    // field i to Camera(i+1)Enabled.
    for (int i = 0; i < 4; ++i) {
        chbCameraNbr[i] = new QCheckBox(tr("Camera %1").arg(i + 1), page);
        chbCameraNbr[i]->setObjectName(QStringLiteral("chbCameraNbr%1").arg(i + 1));
        cameras->addWidget(chbCameraNbr[i]);
    }
    cameras->addStretch();
    chbCameraAutoStartPreview = Check(tr("Open the camera window with the scale"), "chbCameraAutoStartPreview", page);
    chbCameraSavePictures = Check(tr("Store photos during weighing"), "chbCameraSavePictures", page);
    rbCameraPhotoDB = Named(new QRadioButton(tr("Database"), page), "rbCameraPhotoDB");
    rbCameraPhotoFile = Named(new QRadioButton(tr("Folder path on disk"), page), "rbCameraPhotoFile");
    bedtCameraPhotoFolder = Named(new QLineEdit(page), "bedtCameraPhotoFolder");
    btnCameraPhotoFolder = Named(new QPushButton(QStringLiteral("..."), page), "btnCameraPhotoFolder");
    chbCameraOnePhoto = Check(tr("Photo only for first axis"), "chbCameraOnePhoto", page);
    chbCameraEveryPhoto = Check(tr("Photo for every axis"), "chbCameraEveryPhoto", page);

    auto* folder = new QHBoxLayout;
    folder->addWidget(bedtCameraPhotoFolder, 1);
    folder->addWidget(btnCameraPhotoFolder);
    auto* form = new QFormLayout(page);
    form->addRow(QString(), chbCameraEnabled);
    form->addRow(tr("Cameras"), cameras);
    form->addRow(QString(), chbCameraAutoStartPreview);
    form->addRow(QString(), chbCameraSavePictures);
    form->addRow(QString(), rbCameraPhotoDB);
    form->addRow(QString(), rbCameraPhotoFile);
    form->addRow(tr("Path to folder with pictures"), folder);
    form->addRow(QString(), chbCameraOnePhoto);
    form->addRow(QString(), chbCameraEveryPhoto);

    connect(chbCameraSavePictures, &QCheckBox::toggled, this, [this] { UpdateEnabled(); });
    // One photo or one per axle: ticking one unticks the other.
    connect(chbCameraOnePhoto, &QCheckBox::toggled, this, [this](bool on) {
        // Only ticking acts, so both boxes can still be unticked together. Only chbCameraOnePhoto
        // is bound; Bind sets the other box as its inverse.
        if (on)
            chbCameraEveryPhoto->setChecked(false);
    });
    connect(chbCameraEveryPhoto, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            chbCameraOnePhoto->setChecked(false);
    });
    // An empty answer from the folder dialog leaves the typed path as it was.
    connect(btnCameraPhotoFolder, &QPushButton::clicked, this, [this] {
        const QString folder =
            FileDialogs::AskFolder(this, tr("Path to folder with pictures"), bedtCameraPhotoFolder->text());
        if (!folder.isEmpty())
            bedtCameraPhotoFolder->setText(folder);
    });
    return page;
}

void TFormOneScaleSettings::Bind()
{
    // Each widget is bound to the scale property of the same row. rbPrintText and
    // chbCameraEveryPhoto are missing on purpose, because their values follow from their partners.
    const std::pair<QWidget*, const char*> bindings[] = {
        {edtName, "Name"},
        {reNote, "Description"},
        {chbActive, "IsActive"},
        {chBoxAutomaticStart, "AutoStart"},
        {cmbMeasure, "IdMeasurer"},
        {spPlotValue, "PlotValue"},
        {cmbUnit, "IdUnit"},
        {spLoadValue, "LoadValue"},
        {cmbMeasureConn, "IdMeasurerConnection"},
        {edtTcpIp, "TcpIp"},
        {spTcpIpPort, "TcpIpPort"},
        {seAccuracy, "Accuracy"},
        {chBoxReceiptAutoPrint, "ReceiptAutoPrint"},
        {chBoxReceiptDefaultPrinter, "ReceiptDefaultPrinter"},
        {seReceiptCopyNbr, "ReceiptCopyNbr"},
        {rbPrintGraphic, "ReceiptPrintGraphic"},
        {cmbBoxReceiptWeight, "IdReceiptWeight"},
        {edtReceiptFooter1, "ReceiptFooter1"},
        {edtReceiptFooter2, "ReceiptFooter2"},
        {edtReceiptFooter3, "ReceiptFooter3"},
        {chBoxReceiptPrintLogo, "LogoPrint"},
        {cmbBoxComponentSize, "IdComponentSize"},
        {chBoxClearValues, "ClearValuesAfterWeight"},
        {chbSwitchModeEnabled, "SwitchModeEnabled"},
        {cmbAxisWheelCanal, "WeighAxisWheelCanal"},
        {spMaxAxisTime, "MaxAxisInterval"},
        {seAxisStartTreshold, "AxisStartTreshold"},
        {seAxisStopTreshold, "AxisStopTreshold"},
        {chbFilterWeight, "DoFilteringValues"},
        {spMaxMeasureTime, "MaxAxisMeasureTime"},
        {chbWeighAutoStart, "AutoStartWeighing"},
        {chbWeighSingleDouble, "WeighSingleDoubleIsEnabled"},
        {chbSearchOnly2Weight, "SearchOnlyFirstWeightings"},
        {chbWeighManualAxis, "WeighManualAxisIsEnabled"},
        {chbCameraEnabled, "CameraHandlingEnabled"},
        {chbCameraNbr[0], "Camera1Enabled"},
        {chbCameraNbr[1], "Camera2Enabled"},
        {chbCameraNbr[2], "Camera3Enabled"},
        {chbCameraNbr[3], "Camera4Enabled"},
        {chbCameraAutoStartPreview, "CameraAutoOpenWindow"},
        {chbCameraSavePictures, "CameraSavePictures"},
        {rbCameraPhotoDB, "CameraSavePictureToDB"},
        {rbCameraPhotoFile, "CameraSavePictureToDisk"},
        {bedtCameraPhotoFolder, "CameraPicturesPath"},
        {chbCameraOnePhoto, "CameraOnlyOnePhoto"},
    };
    // The radio buttons of one choice: the unchecked one gets its value from the checked one.
    rbPrintText->setChecked(!m_scale.ReceiptPrintGraphic());
    // Binding rbPrintGraphic after rbPrintText has been set lets the auto-exclusive radio buttons
    // of the page settle on the stored choice.
    for (const auto& [widget, property] : bindings)
        BindControl(m_scale, widget, QLatin1String(property));
    // Set after binding, so that when the one-photo flag is off, ticking this box runs its toggled
    // lambda without clearing a stored true.
    chbCameraEveryPhoto->setChecked(!m_scale.CameraOnlyOnePhoto());
    // When neither storage flag is set, the database is chosen, so one of the two radio buttons is
    // always checked.
    if (!m_scale.CameraSavePictureToDB() && !m_scale.CameraSavePictureToDisk())
        rbCameraPhotoDB->setChecked(true);

    // The stored port and printer are shown even when the system does not list them now.
    if (cmbPortCom->findText(m_scale.PortCom()) < 0 && !m_scale.PortCom().isEmpty())
        cmbPortCom->addItem(m_scale.PortCom());
    // On the editable combo this sets the edit text. That fires currentTextChanged, which writes
    // the same trimmed value back to the scale.
    cmbPortCom->setCurrentText(m_scale.PortCom());
    const QString printer = m_scale.ReceiptPrinterName();
    // findText returns -1 when the name is missing or empty, which clears the selection. For a
    // stored printer that is no longer installed, the name is then added at the end and selected.
    // The selection lambda thus ends up storing that same name.
    cmbBoxReceiptPrinters->setCurrentIndex(cmbBoxReceiptPrinters->findText(printer));
    if (!printer.isEmpty() && cmbBoxReceiptPrinters->currentIndex() < 0) {
        cmbBoxReceiptPrinters->addItem(printer);
        cmbBoxReceiptPrinters->setCurrentIndex(cmbBoxReceiptPrinters->count() - 1);
    }
    // A logo picked in this session but not yet saved takes precedence over the stored one.
    ShowLogo(m_scale.LogoNewPath().isEmpty() ? m_scale.LogoPath() : m_scale.LogoNewPath());
    // Called once by hand so the link rows match the bound connection from the start.
    ConnectionChanged(cmbMeasureConn->currentIndex());
}

// The caption label is hidden when the meter has no caption. The table is resized to the new list,
// which also drops surplus rows, and every cell is replaced; setItem gives ownership of each item
// to the table.
void TFormOneScaleSettings::ModelChanged()
{
    const int model = m_scale.IdMeasurer();
    const int connection = m_scale.IdMeasurerConnection();
    TManagerMeasurers& measurers = TManagerMeasurers::Instance();
    mScaleSettings->setText(measurers.GetMeasurerCaption(model, connection));
    mScaleSettings->setVisible(!mScaleSettings->text().isEmpty());
    std::vector<TItemMeasurerSetting> list;
    measurers.GetMeasurerSettings(model, connection, list);
    lvScaleSettings->setRowCount(int(list.size()));
    for (int row = 0; row < int(list.size()); ++row) {
        lvScaleSettings->setItem(row, 0, new QTableWidgetItem(list[std::size_t(row)].Parameter));
        lvScaleSettings->setItem(row, 1, new QTableWidgetItem(list[std::size_t(row)].SettingValue));
    }
}

void TFormOneScaleSettings::ConnectionChanged(int index)
{
    // No selection, and the empty first item that has no data, both give kind 0.
    const int kind = index < 0 ? 0 : cmbMeasureConn->itemData(index).toInt();
    // TCP/IP and virtual links are kept when the settings have them, never newly chosen: the
    // program has no link of those kinds.
    if ((kind == TMeasurerConnection::TcpIp || kind == TMeasurerConnection::Virtual) && kind != m_openedConnection) {
        //% "Chosen option is unavailable in current version!"
        const QPointer<TFormOneScaleSettings> self(this);
        // ShowWarning may let the page be deleted while the message is up. The QPointer is then
        // null and the reset is skipped.
        ShowWarning(qtTrId("strtxtFunctionNotAvailable"), this);
        if (self)
            cmbMeasureConn->setCurrentIndex(cmbMeasureConn->findData(TMeasurerConnection::SerialPort));
        // setCurrentIndex re-enters this method with the serial kind, and that call updates the
        // rows and the model, so nothing is left to do here. If no serial entry exists, findData
        // gives -1 and the re-entry sees kind 0.
        return;
    }
    // Rows are found by their field widget. Each kind shows only its own rows; kind 0 shows no
    // link rows.
    m_scaleForm->setRowVisible(cmbPortCom->parentWidget(), kind == TMeasurerConnection::SerialPort);
    m_scaleForm->setRowVisible(edtTcpIp, kind == TMeasurerConnection::TcpIp);
    m_scaleForm->setRowVisible(spTcpIpPort, kind == TMeasurerConnection::TcpIp);
    ModelChanged();
}

void TFormOneScaleSettings::UpdateEnabled()
{
    // A printer can be chosen only when the default printer is not used.
    cmbBoxReceiptPrinters->setEnabled(!chBoxReceiptDefaultPrinter->isChecked());
    const bool photos = chbCameraSavePictures->isChecked();
    // Storage place, folder and photo-count options mean nothing unless photos are stored.
    for (QWidget* w : std::initializer_list<QWidget*>{rbCameraPhotoDB, rbCameraPhotoFile, bedtCameraPhotoFolder,
                                                      btnCameraPhotoFolder, chbCameraOnePhoto, chbCameraEveryPhoto})
        w->setEnabled(photos);
}

void TFormOneScaleSettings::ShowLogo(const QString& path)
{
    const QPixmap picture(path);
    // An empty path or an unreadable file yields a null pixmap; the label then shows text instead.
    if (path.isEmpty() || picture.isNull()) {
        imgLogo->setPixmap({});
        imgLogo->setText(tr("No logo"));
        return;
    }
    // The picture keeps its aspect ratio inside the label less 4 pixels each way, for example 196
    // by 86 in the 200 by 90 label.
    imgLogo->setPixmap(picture.scaled(imgLogo->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool TFormOneScaleSettings::LoadLogo(const QString& path)
{
    // An empty error text means the file passed the check; otherwise the error is shown and
    // nothing is stored.
    const QString error = TLogoCheck::Check(path);
    if (!error.isEmpty()) {
        ShowError(error, this);
        return false;
    }
    // Only the new-path property changes, stored as an absolute path; the saved logo path stays as
    // it was.
    m_scale.SetLogoNewPath(QFileInfo(path).absoluteFilePath());
    ShowLogo(path);
    return true;
}

void TFormOneScaleSettings::ActLogoAdd()
{
    const QString path = FileDialogs::AskOpenFile(this, tr("Load logo"), QString(),
                                                  tr("Pictures (*.bmp *.jpeg *.jpg *.png *.ico)"));
    // An empty path, as from a cancelled dialog, changes nothing.
    if (!path.isEmpty())
        LoadLogo(path);
}

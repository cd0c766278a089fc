/*
 * A settings dialog in which a tree on the left selects one of five stacked pages: general,
 * database server, weighing meters, licences and cameras. The constructor opens an edit session on
 * the settings manager. It binds the general, database and camera-window widgets to properties of
 * EditSettings(). It also builds one sub-form for each scale, licence and camera held in the
 * managers' working lists. State() takes a snapshot of all of these, which HasUnsavedChanges()
 * compares with the snapshot taken at the end of the constructor. Save() passes every manager to
 * TSettingsSave and, on failure, jumps to the page of the step that failed.
 */
#include "frmSettings.h"

#include "cManagerLanguages.h"
#include "cameras/cManagerCamera.h"
#include "cameras/ui/frmOneCameraSettings.h"
#include "cManagerLicence.h"
#include "frmAppMessages.h"
#include "frmOneLicenceSettings.h"
#include "helpers/cManagerSettings.h"
#include "helpers/uControlBindWidgets.h"
#include "data/uConnectionFb.h"
#include "scalelink/cManagerScales.h"
#include "uSettingsSave.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Sets the object name and returns the same pointer, so a widget can be created, named and stored
// in one expression.
template <class T> T* Named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The lowest SettingsLevel() value that still allows saving while a database connection is open.
constexpr int FullLevel = 10;

} // namespace

TFormSettings::TFormSettings(TSettingsWindowContext context, QWidget* parent)
    : TFormAncestorForDialog(parent), m_context(std::move(context))
{
    setObjectName(QStringLiteral("TFormSettings"));
    //% "Settings"
    setWindowTitle(qtTrId("strtxtFormSettings001"));
    TManagerSettings& settings = *m_context.Settings;
    // The edit session has to start before anything below reads EditSettings(), which both the
    // bindings and the state snapshot do.
    settings.BeginEdit();
    const bool connected = IsConnected();
    // Saving is allowed when offline (so the database settings can be repaired), when no level
    // callback is given, or at level 10 or above; connected at level 5, for example, leaves OK
    // disabled and the warning shown.
    m_canSave = !connected || !m_context.SettingsLevel || m_context.SettingsLevel() >= FullLevel;

    tvSettings = Named(new QTreeWidget(this), "tvSettings");
    tvSettings->setHeaderHidden(true);
    tvSettings->setRootIsDecorated(false);
    tvSettings->setFixedWidth(190);
    //% "General"
    //% "Database server"
    //% "Weighing meters"
    //% "Licence"
    //% "List of cameras"
    for (const char* key : {"strtxtFormSettings008", "strtxtFormSettings009", "strtxtFormSettings010",
                            "strtxtFormSettings011", "strtxtFormSettings012"})
        new QTreeWidgetItem(tvSettings, {qtTrId(key)});
    // The pages are added in the same order as the tree items, because the tree's item index is
    // used as the stack index and pageDbServer, pageScales and pageLicence index this stack.
    pgMain = Named(new QStackedWidget(this), "pgMain");
    pgMain->addWidget(BuildMainPage());
    pgMain->addWidget(BuildDbPage());
    pgMain->addWidget(BuildScalesPage());
    pgMain->addWidget(BuildLicencePage());
    pgMain->addWidget(BuildCameraListPage());

    //% "You have no access to edit settings!"
    lblNoAccess = Named(new QLabel(qtTrId("strtxtFormSettings007"), this), "lblNoAccess");
    lblNoAccess->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    lblNoAccess->setVisible(!m_canSave);
    auto* buttons = new QDialogButtonBox(this);
    btnOk = Named(buttons->addButton(tr("Ok"), QDialogButtonBox::AcceptRole), "btnOk");
    btnCancel = Named(buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole), "btnCancel");
    btnOk->setEnabled(m_canSave);
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &TFormSettings::ActOk);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(tvSettings);
    top->addWidget(pgMain, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblNoAccess, 1);
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    // Runs only after every page exists, since it binds widgets from the general, database and
    // camera pages.
    BindSettings();
    // The bindings showed the values: nothing has changed yet.
    TItemSettings& edit = settings.EditSettings();
    edit.SetDbIsModified(false);
    edit.SetGeneralIsModified(false);
    edit.SetCameraIsModified(false);

    // Without a connection only the database settings can be changed.
    for (int page = 0; page < tvSettings->topLevelItemCount(); ++page) {
        QTreeWidgetItem* item = tvSettings->topLevelItem(page);
        // Offline, every page except the database one is disabled, and the handler below ignores
        // disabled items, so the stack cannot be switched to them.
        if (!connected && page != pageDbServer)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    connect(tvSettings, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item && (item->flags() & Qt::ItemIsEnabled))
            pgMain->setCurrentIndex(tvSettings->indexOfTopLevelItem(item));
    });
    // Opens on the database page, which is the only page enabled in every case.
    ShowPage(pageDbServer);
    // Room for the tabs of five scales at 1366 x 768.
    resize(1120, 660);
    // Taken last, after the modified flags are reset and all sub-forms are built, so an untouched
    // dialog compares equal to this snapshot.
    m_savedState = State();
}

QVariantList TFormSettings::State() const
{
    // Licence and camera states are appended only when their managers exist; that does not change
    // while the dialog is open, so two snapshots always have the same length.
    QVariantList state{QVariant(m_context.Settings->EditSettings().State()),
                       QVariant(ListState(m_context.Scales->ScalesWorkingList()))};
    if (m_context.Licences)
        state.append(QVariant(ListState(m_context.Licences->LicencesWorkingList())));
    if (m_context.Cameras)
        state.append(QVariant(ListState(m_context.Cameras->EditCamerasList())));
    return state;
}

bool TFormSettings::HasUnsavedChanges()
{
    setFocus(); // the focused editor hands over its value first
    // A dialog that cannot save never reports changes, however its fields were edited.
    return m_canSave && State() != m_savedState;
}

TFormSettings::~TFormSettings()
{
    // Sub-forms hold references into the working lists, so they must be destroyed before the lists
    // are cleared below.
    ReleaseBindings();
    m_context.Scales->ClearWorkingList();
    if (m_context.Licences)
        m_context.Licences->ClearWorkingList();
    if (m_context.Cameras)
        m_context.Cameras->ClearEditCameras();
}

void TFormSettings::ReleaseBindings()
{
    // The pages go before the working lists they are bound to.
    for (QWidget* child : findChildren<QWidget*>())
        m_context.Settings->EditSettings().UnbindControl(child);
    qDeleteAll(m_licenceFrames);
    // Clearing after deleting means a second call finds nothing left to delete.
    m_licenceFrames.clear();
    qDeleteAll(m_scalePages);
    m_scalePages.clear();
    qDeleteAll(m_cameraPages);
    m_cameraPages.clear();
}

bool TFormSettings::IsConnected() const
{
    // A missing connection object counts as not connected.
    return m_context.Connection && m_context.Connection->IsConnected();
}

int TFormSettings::CurrentPage() const
{
    return pgMain->currentIndex();
}

void TFormSettings::ShowPage(int page)
{
    // Setting the tree item fires currentItemChanged, but that handler skips disabled items, so
    // the stack index is also set directly.
    tvSettings->setCurrentItem(tvSettings->topLevelItem(page));
    pgMain->setCurrentIndex(page);
}

void TFormSettings::showEvent(QShowEvent* event)
{
    TFormAncestorForDialog::showEvent(event);
    if (!m_canSave && !m_warned) {
        m_warned = true;
        // Shown only once per dialog, and deferred to the event loop so the message box appears
        // after the dialog itself rather than inside showEvent.
        QTimer::singleShot(0, this, [this] { ShowWarning(qtTrId("strtxtFormSettings007"), this); });
    }
}

QWidget* TFormSettings::BuildMainPage()
{
    auto* page = new QWidget;
    chBoxMainFullScreen = Named(new QCheckBox(tr("Full screen mode"), page), "chBoxMainFullScreen");
    cmbMainExportSeparator = Named(new QComboBox(page), "cmbMainExportSeparator");
    for (const TItemIdAndName& entry : m_context.Settings->ExportSeparators())
        cmbMainExportSeparator->addItem(entry.Name, entry.Id);
    cmbBoxMainLanguage = Named(new QComboBox(page), "cmbBoxMainLanguage");
    for (const auto& language : TManagerLanguages::Instance().Languages())
        cmbBoxMainLanguage->addItem(language->Name(), language->Id());
    // The language is chosen at installation.
    cmbBoxMainLanguage->setEnabled(false);
    auto* form = new QFormLayout(page);
    form->addRow(QString(), chBoxMainFullScreen);
    form->addRow(tr("Export separator"), cmbMainExportSeparator);
    form->addRow(tr("Application language"), cmbBoxMainLanguage);
    return page;
}

QWidget* TFormSettings::BuildDbPage()
{
    auto* page = new QWidget;
    rbDbLocal = Named(new QRadioButton(tr("Local database server"), page), "rbDbLocal");
    rbDbRemote = Named(new QRadioButton(tr("Remote database server (LAN)"), page), "rbDbRemote");
    edtDbSerwer = Named(new QLineEdit(page), "edtDbSerwer");
    edtDbPath = Named(new QLineEdit(page), "edtDbPath");
    edtDbUser = Named(new QLineEdit(page), "edtDbUser");
    edtDbPassword = Named(new QLineEdit(page), "edtDbPassword");
    edtDbPassword->setEchoMode(QLineEdit::Password);
    // The stored password is never shown; a typed one replaces it.
    edtDbPassword->setPlaceholderText(tr("(unchanged)"));
    btnDbTestConnection = Named(new QPushButton(tr("Test connection"), page), "btnDbTestConnection");
    lblDbCharset = Named(new QLabel(page), "lblDbCharset");
    //% "SQL Console"
    btnSqlManager = Named(new QPushButton(qtTrId("strtxtFormSettings015"), page), "btnSqlManager");
    // Decided once, when the page is built; the SQL console needs an open connection.
    btnSqlManager->setEnabled(IsConnected());
    auto* note = new QLabel(tr("Changes of the database parameters take effect after the program is closed and started again."),
                            page);
    note->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Server IP address"), edtDbSerwer);
    form->addRow(tr("Database file path"), edtDbPath);
    form->addRow(tr("User"), edtDbUser);
    form->addRow(tr("Password"), edtDbPassword);
    form->addRow(QString(), btnDbTestConnection);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // A fixed size policy keeps AllNonFixedFieldsGrow from stretching the button across the field
    // column.
    btnDbTestConnection->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    form->addRow(tr("Character set"), lblDbCharset);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(rbDbLocal);
    layout->addWidget(rbDbRemote);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addStretch();
    layout->addWidget(btnSqlManager, 0, Qt::AlignLeft);

    for (QLineEdit* edit : {edtDbSerwer, edtDbPath, edtDbUser, edtDbPassword})
        edit->installEventFilter(this);
    // Radio buttons that share a parent are mutually exclusive, so rbDbLocal toggles on every
    // switch and a single connection covers both buttons.
    connect(rbDbLocal, &QRadioButton::toggled, this, [this] { DbModeChanged(); });
    connect(btnDbTestConnection, &QPushButton::clicked, this, &TFormSettings::ActDbTestConnection);
    // The password is not among the bound properties. textEdited fires only when the user types,
    // never on setText, so only real typing changes it.
    connect(edtDbPassword, &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (!typed.isEmpty())
            m_context.Settings->EditSettings().SetDbPassword(typed);
        else // emptied again: the stored one stays
            m_context.Settings->EditSettings().SetDbPassword(m_context.Settings->Settings().DbPassword());
    });
    connect(btnSqlManager, &QPushButton::clicked, this, [this] {
        // The console is an optional callback in the context; without it the user is told the
        // option is unavailable.
        if (m_context.OpenSqlConsole)
            m_context.OpenSqlConsole(this);
        else
            //% "Chosen option is unavailable in current version!"
            ShowInformation(qtTrId("strtxtFunctionNotAvailable"), this);
    });
    return page;
}

QWidget* TFormSettings::BuildScalesPage()
{
    auto* page = new QWidget;
    pcScales = Named(new QTabWidget(page), "pcScales");
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(pcScales);
    // Offline, the page stays an empty tab widget and no scales are loaded.
    if (!IsConnected())
        return page;
    m_context.Scales->GetAllScales(); // loaded again when it was flagged
    for (auto& scale : m_context.Scales->GetScalesWorkingList()) {
        // Each page edits its scale in the working list by reference; the tab widget owns the
        // page, and m_scalePages lets ReleaseBindings delete it before that list is cleared.
        auto* one = new TFormOneScaleSettings(*scale, m_context.Lists, *m_context.Settings);
        const int tab = pcScales->addTab(one, scale->Name());
        pcScales->setTabToolTip(tab, scale->Description());
        m_scalePages.append(one);
    }
    return page;
}

QWidget* TFormSettings::BuildLicencePage()
{
    auto* page = new QWidget;
    //% "Add new licence"
    btnLicenceAdd = Named(new QPushButton(tr("Add new licence"), page), "btnLicenceAdd");
    // Adding requires the right to save, an open connection and a licence manager.
    btnLicenceAdd->setEnabled(m_canSave && IsConnected() && m_context.Licences);
    scrollBoxLicence = Named(new QScrollArea(page), "scrollBoxLicence");
    scrollBoxLicence->setWidgetResizable(true);
    auto* frames = new QWidget;
    m_licenceLayout = new QVBoxLayout(frames);
    // The stretch is added first; frames are inserted at index 0, above it, so the stretch stays
    // at the bottom and keeps the frames packed at the top.
    m_licenceLayout->addStretch();
    scrollBoxLicence->setWidget(frames);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(btnLicenceAdd, 0, Qt::AlignLeft);
    layout->addWidget(scrollBoxLicence, 1);
    connect(btnLicenceAdd, &QPushButton::clicked, this, &TFormSettings::ActLicenceAdd);
    // Licences are loaded and shown only when connected and a licence manager exists.
    if (IsConnected() && m_context.Licences) {
        m_context.Licences->GetLicences();
        RebuildLicenceFrames();
    }
    return page;
}

QWidget* TFormSettings::BuildCameraListPage()
{
    auto* page = new QWidget;
    seCameraWindowWidth = Named(new QSpinBox(page), "seCameraWindowWidth");
    seCameraWindowHeight = Named(new QSpinBox(page), "seCameraWindowHeight");
    for (QSpinBox* size : {seCameraWindowWidth, seCameraWindowHeight})
        size->setRange(0, 4096);
    cmbCameraWindowSize = Named(new QComboBox(page), "cmbCameraWindowSize");
    for (const TItemIdAndName& entry : m_context.Settings->PreviewSizes())
        cmbCameraWindowSize->addItem(entry.Name, entry.Id);
    // Leaves no preset selected, so the width and height come from the bindings; this runs before
    // the text handler is connected.
    cmbCameraWindowSize->setCurrentIndex(-1);
    rbCameraWindowSymetric = Named(new QRadioButton(tr("Balanced"), page), "rbCameraWindowSymetric");
    rbCameraWindowVertically = Named(new QRadioButton(tr("Vertical"), page), "rbCameraWindowVertically");
    rbCameraWindowHorizontally = Named(new QRadioButton(tr("Horizontal"), page), "rbCameraWindowHorizontally");
    chbCameraMultiplexInput = Named(new QCheckBox(tr("Multiplexed video inputs"), page), "chbCameraMultiplexInput");
    auto* modes = new QGroupBox(tr("Arrangement of the previews"), page);
    auto* modesLayout = new QVBoxLayout(modes);
    for (QRadioButton* mode : {rbCameraWindowSymetric, rbCameraWindowVertically, rbCameraWindowHorizontally})
        modesLayout->addWidget(mode);
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(seCameraWindowWidth);
    sizes->addWidget(new QLabel(QStringLiteral("x"), page));
    sizes->addWidget(seCameraWindowHeight);
    sizes->addWidget(cmbCameraWindowSize);
    sizes->addStretch();
    auto* form = new QFormLayout;
    form->addRow(tr("Preview size"), sizes);
    pcCameras = Named(new QTabWidget(page), "pcCameras");
    if (m_context.Cameras) {
        for (auto& camera : m_context.Cameras->EditCameras()) {
            auto* one = new TFormOneCameraSettings(*camera);
            // Reads the spin boxes each time it is called, so a camera page always sees the
            // current preview size.
            one->SetPreviewSize([this] { return QSize(seCameraWindowWidth->value(), seCameraWindowHeight->value()); });
            //% "Camera no. %d"
            pcCameras->addTab(one, qtTrId("strtxtFormSettings013").replace(QLatin1String("%d"), QString::number(camera->Id())));
            m_cameraPages.append(one);
        }
    }
    auto* top = new QHBoxLayout;
    auto* general = new QVBoxLayout;
    general->addLayout(form);
    general->addWidget(chbCameraMultiplexInput);
    general->addStretch();
    top->addLayout(general, 1);
    top->addWidget(modes);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addWidget(pcCameras, 1);
    // "640x480": the width before the x, the height after it; anything else is ignored.
    connect(cmbCameraWindowSize, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // Compiled once; spaces and a capital X are accepted, so " 800 X 600 " gives 800 and 600,
        // and any value above 4096 is clamped by the spin box ranges.
        static const QRegularExpression size(QStringLiteral("^\\s*(\\d+)\\s*[xX]\\s*(\\d+)\\s*$"));
        const QRegularExpressionMatch match = size.match(text);
        if (!match.hasMatch())
            return;
        seCameraWindowWidth->setValue(match.captured(1).toInt());
        seCameraWindowHeight->setValue(match.captured(2).toInt());
    });
    return page;
}

void TFormSettings::BindSettings()
{
    TItemSettings& edit = m_context.Settings->EditSettings();
    // The password and the local/remote choice are not in this table; the password has its own
    // textEdited handler and the radio buttons are set just below.
    const std::pair<QWidget*, const char*> bindings[] = {
        {chBoxMainFullScreen, "IsFullScreen"},
        {cmbMainExportSeparator, "IdExportSeparator"},
        {cmbBoxMainLanguage, "IdLanguage"},
        {edtDbSerwer, "DbServer"},
        {edtDbPath, "DbPath"},
        {edtDbUser, "DbUser"},
        {seCameraWindowWidth, "CameraWindowWidth"},
        {seCameraWindowHeight, "CameraWindowHeight"},
        {rbCameraWindowSymetric, "CameraWindowModeSymetric"},
        {rbCameraWindowVertically, "CameraWindowModeVertically"},
        {rbCameraWindowHorizontally, "CameraWindowModeHorizontally"},
        {chbCameraMultiplexInput, "CameraMultiplex"},
    };
    for (const auto& [widget, property] : bindings)
        BindControl(edit, widget, QLatin1String(property));
    (edit.DbIsLocal() ? rbDbLocal : rbDbRemote)->setChecked(true);
    DbModeChanged();
    // The character set is shown only when connected; otherwise the label stays empty.
    lblDbCharset->setText(IsConnected() ? edit.DbCharSet() : QString());
}

void TFormSettings::DbModeChanged()
{
    const bool local = rbDbLocal->isChecked();
    // The radio buttons are not bound, so the choice is written into the edit settings here.
    m_context.Settings->EditSettings().SetDbIsLocal(local);
    for (QWidget* w : std::initializer_list<QWidget*>{edtDbSerwer, edtDbPath, edtDbUser, edtDbPassword,
                                                      btnDbTestConnection})
        w->setEnabled(!local);
    // Overrides the loop above: testing also requires the right to save.
    btnDbTestConnection->setEnabled(!local && m_canSave);
}

bool TFormSettings::eventFilter(QObject* watched, QEvent* event)
{
    // Enter moves down the connection fields and on to "Test connection".
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Only the four connection fields have this filter installed; from the password field
            // Enter moves on to the test button. Returning true consumes the key, so the default
            // OK button is not triggered.
            QWidget* next = watched == edtDbSerwer ? static_cast<QWidget*>(edtDbPath)
                            : watched == edtDbPath ? static_cast<QWidget*>(edtDbUser)
                            : watched == edtDbUser ? static_cast<QWidget*>(edtDbPassword)
                                                   : static_cast<QWidget*>(btnDbTestConnection);
            next->setFocus();
            return true;
        }
    }
    return TFormAncestorForDialog::eventFilter(watched, event);
}

void TFormSettings::ActDbTestConnection()
{
    const TItemSettings& edit = m_context.Settings->EditSettings();
    QString error;
    // Tests the values currently in the edit settings rather than the live connection; if it
    // fails, the reason is shown after a blank line below "No connection".
    if (TConnectionFb::TestConnection(edit.DbServer(), edit.DbPath(), edit.DbUser(), edit.DbPassword(), &error)) {
        //% "Connection OK"
        ShowInformation(qtTrId("strtxtFormSettings002"), this);
        return;
    }
    //% "No connection"
    ShowError(qtTrId("strtxtFormSettings003") + QStringLiteral("\n\n") + error, this);
}

void TFormSettings::ActLicenceAdd()
{
    // Checked here as well as on the button, so the action does nothing without a manager or the
    // right to save.
    if (!m_context.Licences || !m_canSave)
        return;
    m_context.Licences->AddLicence();
    RebuildLicenceFrames();
    // Scrolls to the top, where the newest frame is placed.
    scrollBoxLicence->verticalScrollBar()->setValue(0);
}

void TFormSettings::RebuildLicenceFrames()
{
    // Rebuilt from scratch. Names follow list position and each frame is inserted at index 0, so
    // with three licences the order from the top is "Licence 3", "Licence 2", "Licence 1".
    qDeleteAll(m_licenceFrames);
    m_licenceFrames.clear();
    TItemList<TLicence>& licences = m_context.Licences->LicencesWorkingList();
    for (std::size_t i = 0; i < licences.size(); ++i) {
        TLicence& licence = *licences[i];
        //% "Licence %d"
        licence.SetLicenceName(qtTrId("strtxtFormSettings006").replace(QLatin1String("%d"), QString::number(i + 1)));
        auto* frame = new TFormOneLicenceSettings(licence, scrollBoxLicence->widget());
        frame->SetReadOnly(!m_canSave);
        // The newest at the top.
        m_licenceLayout->insertWidget(0, frame);
        m_licenceFrames.append(frame);
        // A raw pointer into the working list; it stays valid only while that licence remains in
        // the list.
        TLicence* record = &licence;
        connect(frame, &TFormOneLicenceSettings::DeleteRequested, this, [this, record] {
            // Read before deleting, because the record may be gone afterwards; deleting the active
            // licence resets the licence Id to 0.
            const bool wasActive = record->IsActive();
            const TResultRec result = m_context.Licences->DeleteLicence(*record);
            if (!result.Success) {
                ShowError(result.ErrorMessage, this);
                return;
            }
            if (wasActive)
                m_context.Settings->EditSettings().SetIdLicence(0);
            // Deferred because this handler runs inside a signal from a frame that rebuilding
            // would delete.
            QTimer::singleShot(0, this, [this] { RebuildLicenceFrames(); });
        });
        connect(frame, &TFormOneLicenceSettings::SetActiveRequested, this, [this, record] {
            const TResultRec result = m_context.Licences->SetActiveLicence(*record);
            if (!result.Success) {
                ShowWarning(result.ErrorMessage, this);
                return;
            }
            QTimer::singleShot(0, this, [this] { RebuildLicenceFrames(); });
        });
    }
}

void TFormSettings::ActOk()
{
    if (Save())
        accept();
}

bool TFormSettings::Save()
{
    // A read-only dialog never saves, so ActOk never accepts it.
    if (!m_canSave)
        return false;
    // The focused editor hands over its value first.
    setFocus();
    TSettingsSave::TParts parts;
    parts.Connection = m_context.Connection;
    parts.Scales = m_context.Scales;
    parts.Licences = m_context.Licences;
    parts.Cameras = m_context.Cameras;
    parts.Settings = m_context.Settings;
    const TSettingsSave::TOutcome outcome = TSettingsSave::Save(parts);
    // Message boxes run a nested event loop in which the dialog may be destroyed; once that
    // happens, no member is touched.
    const QPointer<TFormSettings> self(this);
    if (!outcome.Result.Success) {
        ShowError(outcome.Result.ErrorMessage, this);
        if (!self)
            return false;
        // Jumps to the failing scale's tab only when its index is within the tab range; any other
        // index leaves the current page as it is.
        if (outcome.FailedStep == TSettingsSave::TStep::Scales && outcome.ScaleIndex >= 0 &&
            outcome.ScaleIndex < pcScales->count()) {
            ShowPage(pageScales);
            pcScales->setCurrentIndex(outcome.ScaleIndex);
        } else if (outcome.FailedStep == TSettingsSave::TStep::Licences) {
            ShowPage(pageLicence);
        }
        return false;
    }
    if (!outcome.Result.Message.isEmpty())
        ShowInformation(outcome.Result.Message, this);
    // Returns false if the dialog was destroyed while the message was shown, so ActOk never calls
    // accept on a deleted object.
    return !self.isNull();
}

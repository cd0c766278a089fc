/*
 * Shows one licence record as a titled group box: four line edits bound to the record's fields,
 * plus Delete and Set-active buttons. The buttons' actions do not act on the record. Their
 * triggers are forwarded as the DeleteRequested and SetActiveRequested signals for the owner to
 * handle. The edits are bound in the constructor and unbound in the destructor, while the record
 * itself belongs to the caller. UpdateLook sets the title and background from the record's current
 * marks, and Retranslate sets the texts at start and again on each language change.
 */
#include "frmOneLicenceSettings.h"

#include "cItemLicence.h"
#include "helpers/uControlBindWidgets.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Light enough for the black captions and the white edits to stay readable on them.
const QColor DeletedColour(0xEF, 0x53, 0x50);
const QColor ActiveColour(0x87, 0xCE, 0xEB);
} // namespace

// Order matters here. Labels and actions must exist before Retranslate, and the edits before
// BindControl. UpdateLook runs last so the title reflects the bound record.
TFormOneLicenceSettings::TFormOneLicenceSettings(TLicence& licence, QWidget* parent)
    : QWidget(parent), m_licence(licence)
{
    setObjectName(QStringLiteral("TFormOneLicenceSettings"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    gbLicence = new QGroupBox(this);
    gbLicence->setObjectName(QStringLiteral("gbLicence"));
    outer->addWidget(gbLicence);

    auto* grid = new QGridLayout(gbLicence);
    grid->setContentsMargins(10, 8, 10, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    // Puts the label in column 0 and the edit in column 1. The buddy link lets the label's
    // shortcut focus the edit. maxLength stops typing at the column length, for example at 100
    // characters for the name.
    auto addField = [&](int row, QLabel*& label, QLineEdit*& edit, const char* name, int maxLength) {
        label = new QLabel(gbLicence);
        edit = new QLineEdit(gbLicence);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(maxLength);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
    };
    // The lengths of the stored columns.
    addField(0, lblName, edtName, "edtName", 100);
    addField(1, lblAddress, edtAddress, "edtAddress", 500);
    addField(2, lblPhone, edtPhone, "edtPhone", 100);
    addField(3, lblLocation, edtLocation, "edtLocation", 100);
    // Only the edit column grows when the frame widens.
    grid->setColumnStretch(1, 1);

    actLicenceDel = new QAction(this);
    actLicenceDel->setObjectName(QStringLiteral("actLicenceDel"));
    // triggered(bool) is connected straight to a signal with no arguments; Qt drops the extra
    // bool.
    connect(actLicenceDel, &QAction::triggered, this, &TFormOneLicenceSettings::DeleteRequested);
    actLicenceSetActive = new QAction(this);
    actLicenceSetActive->setObjectName(QStringLiteral("actLicenceSetActive"));
    connect(actLicenceSetActive, &QAction::triggered, this, &TFormOneLicenceSettings::SetActiveRequested);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    auto makeButton = [&](QAction* action, const char* name) {
        auto* button = new QToolButton(gbLicence);
        button->setObjectName(QLatin1String(name));
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setMinimumWidth(90);
        buttons->addWidget(button);
        return button;
    };
    btnLicenceDel = makeButton(actLicenceDel, "btnLicenceDel");
    btnLicenceSetActive = makeButton(actLicenceSetActive, "btnLicenceSetActive");
    // Row 4 spans both columns. The stretch added first pushes both buttons to the right edge.
    grid->addLayout(buttons, 4, 0, 1, 2);

    // Each edit is bound by property name to the record held by reference.
    BindControl(m_licence, edtName, QStringLiteral("Name"));
    BindControl(m_licence, edtAddress, QStringLiteral("Address"));
    BindControl(m_licence, edtPhone, QStringLiteral("Phone"));
    BindControl(m_licence, edtLocation, QStringLiteral("Location"));

    Retranslate();
    UpdateLook();
}

// Each of the four edits is unbound while it still exists. ~QWidget deletes the children only
// after this body has run.
TFormOneLicenceSettings::~TFormOneLicenceSettings()
{
    // The record belongs to the manager's working list and outlives the frame.
    for (QLineEdit* edit : {edtName, edtAddress, edtPhone, edtLocation})
        m_licence.UnbindControl(edit);
}

// Read-only edits still allow selecting and copying text. Disabling the actions also disables both
// buttons, because they take their state from setDefaultAction.
void TFormOneLicenceSettings::SetReadOnly(bool readOnly)
{
    for (QLineEdit* edit : {edtName, edtAddress, edtPhone, edtLocation})
        edit->setReadOnly(readOnly);
    actLicenceDel->setEnabled(!readOnly);
    actLicenceSetActive->setEnabled(!readOnly);
}

void TFormOneLicenceSettings::UpdateLook()
{
    // The group-box title follows the record's name.
    gbLicence->setTitle(m_licence.LicenceName());
    // Only the two roles are set; everything else stays inherited from the window.
    QPalette look;
    // A default-constructed QPalette starts from the application palette, so an unmarked record
    // loses any earlier colour.
    const bool marked = m_licence.IsDeleted() || m_licence.IsActive();
    if (marked) {
        // The deleted mark wins: a record both deleted and active is shown red.
        look.setColor(QPalette::Window, m_licence.IsDeleted() ? DeletedColour : ActiveColour);
        look.setColor(QPalette::WindowText, Qt::black);
    }
    gbLicence->setPalette(look);
    // Without auto-fill the group box does not paint its Window colour, so only marked records get
    // a coloured background.
    gbLicence->setAutoFillBackground(marked);
}

void TFormOneLicenceSettings::Retranslate()
{
    lblName->setText(tr("Name"));
    lblAddress->setText(tr("Address"));
    lblPhone->setText(tr("Phone/fax"));
    lblLocation->setText(tr("City/town"));
    actLicenceDel->setText(tr("Delete"));
    actLicenceDel->setToolTip(tr("Delete licence"));
    actLicenceSetActive->setText(tr("Set active"));
    actLicenceSetActive->setToolTip(tr("Set licence as active"));
}

// LanguageChange reaches the widget when a translator is installed or removed. The base handler
// still runs for every event.
void TFormOneLicenceSettings::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

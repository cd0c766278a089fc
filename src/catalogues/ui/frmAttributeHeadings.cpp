/*
 * Builds two heading panels of an attribute form: the weighing-type chooser of a weighing at a
 * scale, and the name, active flag and type of an element. Each panel binds its editors to the
 * item's properties, unbinds them in its destructor, and calls m_typeChanged when another type is
 * picked, but not while the item reports IsBinding. The weighing panel takes its choices from the
 * scale's weighing types and can be refreshed with Ctrl+R through m_refresh.
 */
#include "frmAttributeHeadings.h"

#include "catalogues/cItemElement.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "helpers/uControlBindWidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {
// This weighing property holds the chosen weighing type and is bound to the combo.
const QString kTypeProperty = QStringLiteral("IdWeightingType");
}

TFormAttributeWeight::TFormAttributeWeight(TItemDBBase& weighing, int idScale, TManagerWeightingTypes& types,
                                           int componentSize, QWidget* parent)
    : TFormAncestorForAttribute(parent), m_weighing(weighing), m_idScale(idScale), m_types(types)
{
    setObjectName(QStringLiteral("TFormAttributeWeight"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 5);
    layout->setSpacing(6);
    lblCaption = new QLabel(this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    QFont bold = lblCaption->font();
    bold.setBold(true);
    lblCaption->setFont(bold);
    layout->addWidget(lblCaption);
    cmbElemType = new QComboBox(this);
    cmbElemType->setObjectName(QStringLiteral("cmbElemType"));
    cmbElemType->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(cmbElemType, 1);
    actRefresh = new QAction(this);
    actRefresh->setObjectName(QStringLiteral("actRefresh"));
    actRefresh->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    actRefresh->setShortcutContext(Qt::WindowShortcut);
    addAction(actRefresh);
    // Refresh does nothing until a callback has been set in m_refresh.
    connect(actRefresh, &QAction::triggered, this, [this] {
        if (m_refresh)
            m_refresh();
    });
    btnRefeshData = new QToolButton(this);
    btnRefeshData->setObjectName(QStringLiteral("btnRefeshData"));
    btnRefeshData->setDefaultAction(actRefresh);
    btnRefeshData->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(btnRefeshData);
    ApplyComponentSize(componentSize, {lblCaption, cmbElemType, btnRefeshData});
    HookEditor(cmbElemType);

    RebuildEntries();
    BindControl(m_weighing, cmbElemType, kTypeProperty);
    connect(cmbElemType, &QComboBox::currentIndexChanged, this, [this] {
        // The callback is skipped while the weighing reports IsBinding. It gets the type read back
        // from the weighing, not from the combo's data.
        if (m_typeChanged && !m_weighing.IsBinding())
            m_typeChanged(m_weighing.ReadProperty(kTypeProperty).toInt());
    });
    Retranslate();
    UpdateEnabled();
}

TFormAttributeWeight::~TFormAttributeWeight()
{
    // The combo is unbound before it is destroyed with the panel.
    m_weighing.UnbindControl(cmbElemType);
}

void TFormAttributeWeight::RebuildEntries()
{
    const QSignalBlocker blocker(cmbElemType);
    // The current type is read before the list is cleared and set back afterwards. It is also
    // passed, with the scale, to GetScaleWeightingTypes.
    const int current = m_weighing.ReadProperty(kTypeProperty).toInt();
    cmbElemType->clear();
    TItemList<TWeightingForScale> assignments;
    m_types.GetScaleWeightingTypes(m_idScale, current, assignments);
    for (const auto& assignment : assignments)
        cmbElemType->addItem(assignment->Name(), assignment->IdWeightingType());
    m_weighing.SetControlValue(kTypeProperty, current);
    // This list has no empty entry to fall back on, so without a type the selection is set to none
    // (index -1) rather than left on the first type.
    if (current <= 0)
        cmbElemType->setCurrentIndex(-1);
}

void TFormAttributeWeight::UpdateEnabled()
{
    // At the station a stored weighing (a first pass being completed) has its type for good.
    const bool locked =
        !m_storedTypeChangeable && m_weighing.ReadProperty(kTypeProperty).toInt() > 0 && m_weighing.Id() > 0;
    // For example, with the flag off, a weighing with Id 5 and type 3 is locked and its combo
    // stays disabled even while m_enabled is set. Refresh follows m_enabled alone.
    cmbElemType->setEnabled(m_enabled && !locked);
    actRefresh->setEnabled(m_enabled);
}

void TFormAttributeWeight::EnableChooser(bool enable)
{
    m_enabled = enable;
    UpdateEnabled();
}

void TFormAttributeWeight::SetStoredTypeChangeable(bool changeable)
{
    m_storedTypeChangeable = changeable;
    UpdateEnabled();
}

void TFormAttributeWeight::FocusEditor()
{
    // A disabled chooser is skipped, so the focus never goes to a combo that cannot be changed.
    if (cmbElemType->isEnabled())
        cmbElemType->setFocus(Qt::TabFocusReason);
}

void TFormAttributeWeight::Retranslate()
{
    lblCaption->setText(tr("Type"));
    // The button shows the shortcut itself as its text, and the tooltip names the action.
    actRefresh->setText(tr("Ctrl+R"));
    actRefresh->setToolTip(tr("Refresh"));
}

void TFormAttributeWeight::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFormAncestorForAttribute::changeEvent(event);
}

TFormAttributeMain::TFormAttributeMain(TCustomElement& element, TManagerElemAttribTypes& types,
                                       int componentSize, QWidget* parent)
    : TFormAncestorForAttribute(parent), m_element(element)
{
    setObjectName(QStringLiteral("TFormAttributeMain"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 4, 0, 5);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(1);
    lblName = new QLabel(this);
    edtElementName = new QLineEdit(this);
    edtElementName->setObjectName(QStringLiteral("edtElementName"));
    edtElementName->setMaxLength(MaxNameLength);
    chBoxElementActive = new QCheckBox(this);
    chBoxElementActive->setObjectName(QStringLiteral("chBoxElementActive"));
    lblType = new QLabel(this);
    cmbElemType = new QComboBox(this);
    cmbElemType->setObjectName(QStringLiteral("cmbElemType"));
    layout->addWidget(lblName, 0, 0);
    layout->addWidget(edtElementName, 1, 0);
    layout->addWidget(chBoxElementActive, 1, 1);
    layout->addWidget(lblType, 2, 0);
    layout->addWidget(cmbElemType, 3, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    ApplyComponentSize(componentSize, {lblName, edtElementName, chBoxElementActive, lblType, cmbElemType});
    HookEditor(edtElementName);
    HookEditor(cmbElemType);

    TItemList<TElementType> elementTypes;
    types.GetActiveElementTypes(m_element.IdElementType(), elementTypes);
    // The empty first entry lets an element without a type show no type.
    cmbElemType->addItem(QString());
    for (const auto& type : elementTypes)
        cmbElemType->addItem(type->Name(), type->Id());
    BindControl(m_element, edtElementName, QStringLiteral("Name"));
    BindControl(m_element, chBoxElementActive, QStringLiteral("IsActive"));
    BindControl(m_element, cmbElemType, QStringLiteral("IdElementType"));
    // The flag is cleared after binding, so setting up the panel leaves the element unmodified.
    m_element.SetIsModified(false);
    // A type can be chosen only while the element has none. Once it has one, the combo stays
    // disabled.
    cmbElemType->setEnabled(m_element.IdElementType() <= 0);
    connect(cmbElemType, &QComboBox::currentIndexChanged, this, [this] {
        if (m_typeChanged && !m_element.IsBinding())
            m_typeChanged(m_element.IdElementType());
    });
    Retranslate();
}

TFormAttributeMain::~TFormAttributeMain()
{
    // All three bound editors are unbound before the panel's widgets go away.
    for (QWidget* w : std::initializer_list<QWidget*>{edtElementName, chBoxElementActive, cmbElemType})
        m_element.UnbindControl(w);
}

bool TFormAttributeMain::EditorKey(QWidget* editor, int key)
{
    // Enter in the name goes on to the type.
    if (editor == edtElementName && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        cmbElemType->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}

void TFormAttributeMain::FocusEditor()
{
    edtElementName->setFocus(Qt::TabFocusReason);
}

void TFormAttributeMain::Retranslate()
{
    lblName->setText(tr("Name"));
    chBoxElementActive->setText(tr("Active"));
    lblType->setText(tr("Type"));
}

void TFormAttributeMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFormAncestorForAttribute::changeEvent(event);
}

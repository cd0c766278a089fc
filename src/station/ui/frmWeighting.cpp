/*
 * Loads one stored weighing through the context's manager, builds a modal tabbed window around it
 * and saves changes of its type and attribute values back. The constructor runs Load first and
 * builds widgets only when the load succeeded, so a failed load leaves every widget pointer null
 * and Edit reports LoadError instead of showing the window. Once the window is built, the
 * weighing's edit state is kept in m_loadedState. HasUnsavedChanges compares the current state
 * with it, and a successful Save replaces it. A change of weighing type clears the attribute
 * panels, replaces the values they were bound to, then rebuilds the panels and checks again
 * whether saving is allowed.
 */
#include "frmWeighting.h"

#include "access/cManagerUsers.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/ui/frmAttributeHeadings.h"
#include "catalogues/ui/uAttributePanelStack.h"
#include "data/uServiceBase.h"
#include "records/cDataSourceWeightAxis.h"
#include "scalelink/cManagerScales.h"
#include "shell/frmAppMessages.h"
#include "shell/uModalDialog.h"
#include "station/cManagerCustomScale.h"
#include "station/uWeighingEdit.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcWeighingWindow, "ortavel.station.weighingwindow")

namespace {
// Replaces every %d in the translated text with the id, so the message names the requested
// weighing even when the id is zero or negative.
QString MissingText(int idWeighting)
{
    //% "Weighing No. %d does not exist!"
    return qtTrId("strtxtServiceCustomScale006").replace(QLatin1String("%d"), QString::number(idWeighting));
}
} // namespace

TFormWeighting::TFormWeighting(int idWeighting, TWeighingWindowContext context, int idAxis, QWidget* parent)
    : TFormAncestorForDialog(parent), m_context(std::move(context)), m_idAxisToShow(idAxis)
{
    setObjectName(QStringLiteral("TFormWeighting"));
    setModal(true);
    setSizeGripEnabled(true);
    // An owned source takes precedence over the borrowed pointer, so m_source points into
    // m_context and stays valid for as long as m_context holds OwnedSource.
    m_source = m_context.OwnedSource ? m_context.OwnedSource.get() : m_context.Source;
    Load(idWeighting);
    // A failed load returns before any widget exists; callers must check IsLoaded before showing
    // or using the window.
    if (!m_loaded)
        return;

    // The action is created before BuildActualDataPage, which connects the save button's click to
    // it.
    actSaveWeighting = new QAction(this);
    actSaveWeighting->setObjectName(QStringLiteral("actSaveWeighting"));
    actSaveWeighting->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    actSaveWeighting->setShortcutContext(Qt::WindowShortcut);
    connect(actSaveWeighting, &QAction::triggered, this, &TFormWeighting::ActSaveWeighting);
    addAction(actSaveWeighting);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    pcMain = new QTabWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    // The pages read m_scale's axles, history and accuracy, so they can only be built after Load
    // has filled it.
    tsActualData = BuildActualDataPage();
    tsAxisDetails = BuildAxisPage();
    tsHistory = BuildHistoryPage();
    pcMain->addTab(tsActualData, QString());
    pcMain->addTab(tsAxisDetails, QString());
    pcMain->addTab(tsHistory, QString());
    // Changes are kept by the database; without any there is nothing to show.
    pcMain->setTabVisible(pcMain->indexOf(tsHistory), !m_scale.WeightingItem().History().empty());
    layout->addWidget(pcMain);

    // Without weighing types no type editor is created and FormAttributeWeight stays null; the
    // later code and the destructor check for that.
    if (m_context.Types) {
        FormAttributeWeight = new TFormAttributeWeight(m_scale.WeightingItem(), m_scale.Id(),
                                                       *m_context.Types, m_scale.IdComponentSize(), this);
        FormAttributeWeight->SetStoredTypeChangeable(true);
        FormAttributeWeight->SetTypeChangedHandler([this](int id) { ChangeType(id); });
        // A refresh rebuilds the type list and applies the current type again, which clears and
        // rebuilds the attribute panels through ChangeType.
        FormAttributeWeight->SetRefreshHandler([this] {
            FormAttributeWeight->RebuildEntries();
            ChangeType(m_scale.WeightingItem().IdWeightingType());
        });
        // Enter in the type editor moves to the first attribute editor, or straight to the save
        // button when there are no panels.
        FormAttributeWeight->OnEditorKeyDown = [this](QWidget*, int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                scrollBoxData->Panels().isEmpty() ? btnSaveWeighting->setFocus()
                                                  : scrollBoxData->FocusFirst();
        };
        // Index 0 of the editors column built in BuildActualDataPage puts the type editor above
        // the read-only notice and the attribute panels.
        qobject_cast<QVBoxLayout*>(scrollBoxData->parentWidget()->layout())
            ->insertWidget(0, FormAttributeWeight);
    }
    connect(scrollBoxData, &TAttributePanelStack::LastPanelEntered, this,
            [this] { btnSaveWeighting->setFocus(); });

    // Retranslate fills m_view, and FillAxes reads m_view for the axle list title.
    // BuildAttributeEditors then sets the tab order that ends at the save button, and
    // UpdateActions enables saving only when it is allowed.
    Retranslate();
    FillAxes();
    BuildAttributeEditors();
    UpdateActions();
    // Selecting an axle switches to the axle page, so showEvent focuses the axle list instead of
    // the first editor.
    if (m_idAxisToShow > 0)
        SelectAxis(m_idAxisToShow);
    // The baseline is taken after every editor is built, so building the window never counts as an
    // unsaved change.
    m_loadedState = WeighingEdit::EditState(m_scale);
    // Shown whole, changed nowhere: deleted, or the user may only read it.
    if (!m_mayEdit) {
        if (FormAttributeWeight)
            FormAttributeWeight->setEnabled(false);
        scrollBoxData->setEnabled(false);
        btnSaveWeighting->hide();
    }
}

TFormWeighting::~TFormWeighting()
{
    // The panels are bound to the weighing's values, which go before the window's children.
    if (scrollBoxData)
        scrollBoxData->Clear();
    // Deleting a null pointer does nothing, which covers windows built without a type editor.
    delete FormAttributeWeight;
    FormAttributeWeight = nullptr;
}

bool TFormWeighting::Edit(int idWeighting, int idAxis, QWidget* parent)
{
    // Uses the program's own connection and managers.
    return Edit(idWeighting, idAxis, TWeighingWindowContext::Program(), parent);
}

bool TFormWeighting::Edit(int idWeighting, int idAxis, TWeighingWindowContext context, QWidget* parent)
{
    // A load failure is reported over the parent and returns false without showing the window.
    // Otherwise the result is whether the dialog ended accepted, which ActSaveWeighting does only
    // after a successful save.
    TModalDialog<TFormWeighting> window(idWeighting, std::move(context), idAxis, parent);
    if (!window->IsLoaded()) {
        ShowError(window->LoadError(), parent);
        return false;
    }
    return window.Accepted();
}

void TFormWeighting::Load(int idWeighting)
{
    // Each failure sets m_loadError and leaves m_loaded false. Ids of zero or below are refused
    // before any manager call, and a missing manager is reported as no connection.
    if (idWeighting <= 0) {
        m_loadError = MissingText(idWeighting);
        return;
    }
    if (!m_context.Manager) {
        m_loadError = TServiceBase::NotConnectedText();
        return;
    }
    m_scale.WeightingItem().SetId(idWeighting);
    const TResultRec result = m_context.Manager->LoadWeighting(m_scale, false);
    if (!result.Success) {
        // A failure without its own message is shown with the not-connected text, so the error is
        // never empty.
        m_loadError = result.ErrorMessage.isEmpty() ? TServiceBase::NotConnectedText() : result.ErrorMessage;
        qCWarning(lcWeighingWindow) << "weighing" << idWeighting << "not loaded:" << m_loadError;
        return;
    }
    // The weighing's scale is looked up among the program's scales only when a scale manager is
    // given; otherwise ApplyScale receives null.
    const TScale* programScale =
        m_context.Scales ? m_context.Scales->FindScale(m_scale.WeightingItem().IdScale()) : nullptr;
    WeighingEditView::ApplyScale(m_scale, programScale);
    m_scale.SetIdComponentSize(1);
    // Editing needs an access object in the panel context and MayEdit's consent for this weighing.
    // Without an access object the whole window is read-only.
    m_mayEdit =
        m_context.Panels.Access && WeighingEdit::MayEdit(*m_context.Panels.Access, m_scale.WeightingItem());
    // The unit name is needed by NameAxles, and later as the title of the chart's value axis.
    m_unit = m_source ? m_source->UnitName(m_scale.WeightingItem().IdUnit()) : QString();
    WeighingEditView::NameAxles(m_scale, m_unit);
    m_loaded = true;
}

QSize TFormWeighting::sizeHint() const
{
    // Fits a 1366x768 screen with the window's frame and the desktop's panel.
    return TFormAncestorForDialog::sizeHint().expandedTo(QSize(1040, 640)).boundedTo(QSize(1300, 680));
}

QString TFormWeighting::UserName(int idUser) const
{
    // With no user manager, or an id of zero or below, the name is empty.
    return m_context.Users && idUser > 0 ? m_context.Users->GetUserName(idUser) : QString();
}

QString TFormWeighting::AttributeName(int idAttributeType) const
{
    // Looks in three places in turn. Id 0 is the weighing type itself, then the attribute type
    // catalogue is tried, then the weighing's own attribute values. When none of them knows the
    // id, the number itself is shown, so 17 is shown as "17".
    if (idAttributeType == 0)
        return tr("Weighing type");
    if (m_context.AttributeTypes)
        if (const TAttributeType* type = m_context.AttributeTypes->FindAttributeType(idAttributeType))
            return type->Name();
    for (const auto& value : m_scale.ListAttributeValues())
        if (value->IdAttributeType() == idAttributeType)
            return value->Name();
    return QString::number(idAttributeType);
}

void TFormWeighting::BuildAttributeEditors()
{
    // Build clears every value's mark; a value changed before a change of type must still be stored.
    QList<TWeightingAttribTypeValue*> changed;
    for (const auto& value : m_scale.ListAttributeValues())
        if (value->IsModified())
            changed << value.get();
    TAttributePanelStack::TOptions options;
    options.ComponentSize = m_scale.IdComponentSize();
    scrollBoxData->Build(nullptr, m_scale.ListAttributeValues(), options, m_context.Panels);
    for (TWeightingAttribTypeValue* value : changed)
        value->SetIsModified(true);

    // Tab goes the way Enter does: from editor to editor, then to the save button.
    QWidget* previous =
        FormAttributeWeight ? static_cast<QWidget*>(FormAttributeWeight->cmbElemType) : nullptr;
    // The chain starts at the type combo box when there is one, links each panel's editor in panel
    // order, skips panels that have no editor, and ends at the save button. With no type editor
    // and no editors, no order is set.
    for (TFormAncestorForAttribute* panel : scrollBoxData->Panels()) {
        auto* value = qobject_cast<TFormAttributeValue*>(panel);
        QWidget* editor = value ? value->Editor() : nullptr;
        if (!editor)
            continue;
        if (previous)
            setTabOrder(previous, editor);
        previous = editor;
    }
    if (previous)
        setTabOrder(previous, btnSaveWeighting);
}

void TFormWeighting::ChangeType(int idWeightingType)
{
    scrollBoxData->Clear(); // the panels are bound to the values being replaced
    // With a source, WeighingEdit changes the type using the source's data; without one, only the
    // type id is changed.
    if (m_source)
        WeighingEdit::ChangeType(m_scale, idWeightingType, *m_source);
    else
        m_scale.WeightingItem().SetIdWeightingType(idWeightingType);
    BuildAttributeEditors();
    UpdateActions();
}

void TFormWeighting::UpdateActions()
{
    // Saving needs both the edit right found at load and MaySave for the weighing as it stands
    // now, so a change of type can turn saving on or off.
    const bool allowed = m_mayEdit && m_context.Panels.Access &&
                         WeighingEdit::MaySave(*m_context.Panels.Access, m_scale.WeightingItem());
    actSaveWeighting->setEnabled(allowed);
    btnSaveWeighting->setEnabled(allowed);
}

bool TFormWeighting::Save()
{
    // Refuses when saving is disabled or there is no manager.
    if (!actSaveWeighting->isEnabled() || !m_context.Manager)
        return false;
    // The editor being typed in hands over its value before the save reads it.
    btnSaveWeighting->setFocus();
    const TResultRec result = m_context.Manager->SaveEditedWeighting(m_scale);
    if (!result.Success) {
        // Nothing typed is lost: the window stays with the values for another try.
        ShowWarning(result.ErrorMessage, this);
        return false;
    }
    // The saved state becomes the new baseline, so HasUnsavedChanges stays false until the next
    // edit.
    m_loadedState = WeighingEdit::EditState(m_scale);
    return true;
}

void TFormWeighting::ActSaveWeighting()
{
    if (!Save())
        return;
    //% "Weighing changed successfully!"
    const QPointer<TFormWeighting> self(this);
    ShowInformation(qtTrId("strtxtFormWeighting001"), this);
    if (self)
        accept();
}

bool TFormWeighting::HasUnsavedChanges()
{
    // Counts as unsaved only when the window loaded, may be edited, saving is allowed now, and the
    // current edit state differs from the baseline. A read-only window never reports changes.
    return m_loaded && m_mayEdit && actSaveWeighting->isEnabled() &&
           !WeighingEdit::SameEdit(m_loadedState, WeighingEdit::EditState(m_scale));
}

bool TFormWeighting::SaveUnsavedChanges()
{
    // Returns Save's result: false when saving is disabled, there is no manager, or the manager
    // reports a failure.
    return Save();
}

void TFormWeighting::Retranslate()
{
    // m_view is rebuilt first because the caption, the read-only notice, the axle page title and
    // the display labels all come from it.
    m_view = WeighingEditView::Make(
        m_scale, m_unit, [this](int id) { return UserName(id); }, m_mayEdit);
    setWindowTitle(m_view.Caption);
    lblReadOnly->setText(m_view.ReadOnlyNotice);
    // The notice is visible only when the view gives a text for it.
    lblReadOnly->setVisible(!m_view.ReadOnlyNotice.isEmpty());
    pcMain->setTabText(pcMain->indexOf(tsActualData), tr("Actual data"));
    pcMain->setTabText(pcMain->indexOf(tsAxisDetails),
                       m_view.AxlePageTitle.isEmpty() ? tr("Axle details") : m_view.AxlePageTitle);
    pcMain->setTabText(pcMain->indexOf(tsHistory), tr("History"));
    actSaveWeighting->setText(tr("SAVE WEIGHING"));
    // The tooltip is the action's text followed by its shortcut in the platform's own notation, in
    // parentheses.
    actSaveWeighting->setToolTip(actSaveWeighting->text() + QStringLiteral(" (") +
                                 actSaveWeighting->shortcut().toString(QKeySequence::NativeText) +
                                 QLatin1Char(')'));
    btnSaveWeighting->setText(actSaveWeighting->text());
    btnSaveWeighting->setToolTip(actSaveWeighting->toolTip());
    RenderDisplay();
}

void TFormWeighting::changeEvent(QEvent* event)
{
    // The axles are named again before Retranslate so that the view and the axle list use the new
    // language. Before a successful load there are no widgets to translate.
    if (event->type() == QEvent::LanguageChange && m_loaded) {
        WeighingEditView::NameAxles(m_scale, m_unit);
        Retranslate();
        FillAxes();
    }
    TFormAncestorForDialog::changeEvent(event);
}

void TFormWeighting::showEvent(QShowEvent* event)
{
    TFormAncestorForDialog::showEvent(event);
    // An unloaded window has no widgets to focus.
    if (!m_loaded)
        return;
    // Focus goes where the operator continues: the preselected axle, else the first editor.
    if (m_idAxisToShow > 0 && pcMain->currentWidget() == tsAxisDetails)
        tvAxis->setFocus();
    else
        scrollBoxData->FocusFirst();
}

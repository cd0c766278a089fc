/*
 * Shows one scale's weighing station as a window over a TWeighingEngine. The window owns the
 * engine and turns each button, shortcut and field edit into an engine command. It redraws from
 * the engine's TStationView whenever the engine emits Changed. Other engine signals drive the axle
 * table, the status bar, the saved notice and the attribute editors; those editors are bound to
 * the engine's attribute values, so they are cleared before those values are replaced or freed.
 * Render keeps the last drawn view and rewrites the controls only when something other than the
 * mass changed, and the engine is started on the first show only.
 */
#include "frmScale.h"

#include "catalogues/cManagerWeightingTypes.h"
#include "catalogues/ui/frmAttributeHeadings.h"
#include "catalogues/ui/uAttributePanelStack.h"
#include "data/uItemDbBase.h"
#include "helpers/uHelpFunctions.h"
#include "records/cServiceSearcher.h"
#include "records/ui/frmSearcherWeight.h"
#include "shell/frmAppMessages.h"
#include "shell/uModalDialog.h"
#include "station/uStationTexts.h"
#include "uMassDisplay.h"

#include <QAction>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

Q_LOGGING_CATEGORY(lcStationWindow, "ortavel.station.window")

namespace {
// Colours of the mass display by state: readable from a distance, the state visible at a glance.
struct TMassColors {
    const char* Background;
    const char* Text;
};
// Any state not listed, the stable reading included, gets a white background with green text.
TMassColors MassColors(TMassState state)
{
    switch (state) {
    case TMassState::Unstable:
        return {"#fff3c4", "#9a5b00"};
    case TMassState::OutOfRange:
        return {"#c62828", "#ffeb3b"};
    case TMassState::NoCommunication:
        return {"#4a4a4a", "#bdbdbd"};
    default:
        return {"#ffffff", "#0b6b1f"};
    }
}

} // namespace

TFormScale::TFormScale(std::unique_ptr<TWeighingEngine> engine, TStationWindowContext context,
                       QWidget* parent)
    : TFormAncestorForMDIChild(parent), m_source(std::move(context.OwnedSource)), m_engine(std::move(engine)),
      m_context(std::move(context))
{
    setObjectName(QStringLiteral("TFormScale"));
    // The actions come first, and the pages, the status bar and the info label are all built
    // before Retranslate and Render at the end, which write into every one of them.
    CreateActions();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->setSpacing(4);
    pcMain = new QStackedWidget(this);
    pcMain->setObjectName(QStringLiteral("pcMain"));
    tsWeightingMode = BuildBeforePage();
    tsWeightInProgress = BuildInProgressPage();
    pcMain->addWidget(tsWeightingMode);
    pcMain->addWidget(tsWeightInProgress);
    // Unmissable while it lasts: nothing weighed now is stored.
    lblSavingDisabled = new QLabel(this);
    lblSavingDisabled->setObjectName(QStringLiteral("lblSavingDisabled"));
    lblSavingDisabled->setAlignment(Qt::AlignCenter);
    lblSavingDisabled->setWordWrap(true);
    lblSavingDisabled->setStyleSheet(
        QStringLiteral("QLabel { background:#c62828; color:white; font-weight:bold; padding:4px; }"));
    lblSavingDisabled->hide();
    layout->addWidget(lblSavingDisabled);
    layout->addWidget(pcMain, 1);
    pnlScaleInfo = new QLabel(this);
    pnlScaleInfo->setObjectName(QStringLiteral("pnlScaleInfo"));
    pnlScaleInfo->setAlignment(Qt::AlignCenter);
    pnlScaleInfo->setMinimumHeight(34);
    // The info line is bold and 1.3 times the default size, e.g. a 9 pt font becomes 11.7 pt.
    QFont infoFont = pnlScaleInfo->font();
    infoFont.setBold(true);
    infoFont.setPointSizeF(infoFont.pointSizeF() * 1.3);
    pnlScaleInfo->setFont(infoFont);
    layout->addWidget(pnlScaleInfo);
    layout->addWidget(BuildStatusBar());

    const TCustomScale& scale = m_engine->Scale();
    // Without a types catalogue there is no weighing type chooser and FormAttributeWeight stays
    // null; every later use of it checks for that.
    if (m_context.Types) {
        FormAttributeWeight = new TFormAttributeWeight(m_engine->Weighting(), scale.Id(), *m_context.Types,
                                                       scale.IdComponentSize(), this);
        FormAttributeWeight->SetTypeChangedHandler([this](int id) { m_engine->SetWeightingType(id); });
        // Focus leaves the old editors before they are rebuilt; ClearAxles then ends a cycle under
        // way unstored, so the axles never belong to a type other than the one shown.
        FormAttributeWeight->SetRefreshHandler([this] {
            scrollBoxData->setFocus();
            BuildAttributeEditors();
            m_engine->ClearAxles();
        });
        // The chooser goes at the top of the layout that holds the attribute panels, above them.
        qobject_cast<QVBoxLayout*>(scrollBoxData->parentWidget()->layout())
            ->insertWidget(0, FormAttributeWeight);
    }

    connect(m_engine.get(), &TWeighingEngine::Changed, this, &TFormScale::Render);
    connect(m_engine.get(), &TWeighingEngine::AxlesChanged, this, &TFormScale::FillAxes);
    connect(m_engine.get(), &TWeighingEngine::StatusMessage, this, &TFormScale::ShowStatusMessage);
    connect(m_engine.get(), &TWeighingEngine::WeighingSaved, this, &TFormScale::ShowSavedNotice);
    connect(m_engine.get(), &TWeighingEngine::AttributesReset, this,
            [this](bool clear) { scrollBoxData->ResetValues(clear); });
    // Connected to the panel stack itself, so the editors let go of the engine's values before the
    // engine frees them; AttributesRebuilt then builds editors for the new values.
    connect(m_engine.get(), &TWeighingEngine::AttributesAboutToBeReplaced, scrollBoxData,
            &TAttributePanelStack::Clear);
    connect(m_engine.get(), &TWeighingEngine::AttributesRebuilt, this, &TFormScale::BuildAttributeEditors);
    connect(m_engine.get(), &TWeighingEngine::FocusFirstAttribute, this, [this] { FocusAttributeEditor(1); });
    connect(m_engine.get(), &TWeighingEngine::FocusVehicleNumber, this, &TFormScale::FocusVehicleNumber);
    // Leaving the last attribute panel puts focus on btnDoWeighting, the button that carries the
    // END WEIGHING command.
    connect(scrollBoxData, &TAttributePanelStack::LastPanelEntered, this,
            [this] { btnDoWeighting->setFocus(); });

    lblMass->SetUnit(m_engine->UnitName());
    lblMass2->SetUnit(m_engine->UnitName());
    Retranslate();
    Render();
}

TFormScale::~TFormScale()
{
    // The panels are bound to the engine's values: free them first.
    scrollBoxData->Clear();
    // The chooser holds the engine's weighting. m_engine is destroyed with the members, before the
    // base class deletes the child widgets, so the chooser is deleted here while the engine still
    // exists.
    delete FormAttributeWeight;
    FormAttributeWeight = nullptr;
}

QSize TFormScale::sizeHint() const
{
    // The window asks for at least 900 by 660 pixels, more if its layout needs it.
    return TFormAncestorForMDIChild::sizeHint().expandedTo(QSize(900, 660));
}

int TFormScale::ScaleId() const
{
    return m_engine->Scale().Id();
}

void TFormScale::CreateActions()
{
    // Each action is added to the window with a WidgetWithChildrenShortcut context, so its keys
    // work only while focus is inside this station window. That matters when several scales have
    // windows open at once.
    auto make = [this](const char* name, auto slot) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    actDoWeighting = make("actDoWeighting", [this] { m_engine->DoWeighting(); });
    // Both key sequences fire the save command, and Retranslate lists both of them in its caption.
    actDoWeighting->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Space), QKeySequence(QLatin1String(SaveShortcut2))});
    actFinishWeighting = make("actFinishWeighting", [this] { m_engine->FinishWeighting(); });
    actManualAxis = make("actManualAxis", [this] { m_engine->ManualAxis(); });
    actManualStart = make("actManualStart", [this] { m_engine->ManualStart(); });
    actSearcher = make("actSearcher", [this] { ActSearcher(); });
    actSearcher->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    actSwitchMode = make("actSwitchMode", [this] { m_engine->SwitchMode(); });
    actSwitchMode->setCheckable(true);
    actTestStart = make("actTestStart", [this] { m_engine->TestStart(); });
    // The test axle's weight is read from the spin box when the action fires, not when the action
    // is made.
    actTestAddAxis = make("actTestAddAxis", [this] { m_engine->TestAddAxis(seTestAxisValue->value()); });
    actWeightTypeAxis = make("actWeightTypeAxis", [this] { m_engine->WeightTypeAxis(); });
    actWeightTypeAxis->setCheckable(true);
    actWeightTypeVehicle = make("actWeightTypeVehicle", [this] { m_engine->WeightTypeVehicle(); });
    actWeightTypeVehicle->setCheckable(true);
    actRefreshIdent = make("actRefreshIdent", [] {});
}

void TFormScale::Retranslate()
{
    lblPageBefore->setText(tr("WEIGHING MODE"));
    lblPageInProgress->setText(tr("WEIGHING IN PROGRESS"));
    // The caption shows every shortcut of the save action in the platform's native text, joined by
    // ", ", so a change of keys changes the caption too.
    QStringList keys;
    for (const QKeySequence& key : actDoWeighting->shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    const QString both = keys.join(QStringLiteral(", "));
    actDoWeighting->setText(tr("DO WEIGHING (%1)").arg(both));
    actDoWeighting->setToolTip(actDoWeighting->text());
    btnSaveWeighting->setText(actDoWeighting->text());
    actFinishWeighting->setText(tr("END WEIGHING"));
    // btnDoWeighting shows and follows the finish command, while btnSaveWeighting shows the save
    // command; RenderControls enables each of them by the same command it shows.
    btnDoWeighting->setText(actFinishWeighting->text());
    actManualAxis->setToolTip(tr("Add another axle"));
    actManualStart->setText(tr("Start measurement"));
    actSearcher->setText(tr("Search for weighing (Ctrl+F)"));
    actTestStart->setText(tr("Start TEST"));
    actTestAddAxis->setText(tr("Add axle"));
    actWeightTypeVehicle->setText(tr("Vehicle weighing"));
    actWeightTypeVehicle->setToolTip(actWeightTypeVehicle->text());
    actRefreshIdent->setToolTip(tr("Refresh"));
    lblTare->setText(tr("Vehicle tare"));
    lblTimer->setText(tr("Time to next axle"));
    lblTestAxis->setText(tr("Axle weight"));
    gridAxes->setHorizontalHeaderLabels({QString(), tr("Axle no."), tr("The measured value"), tr("Unit")});
    // The stored view equals the engine's view, so without this reset the next Render would skip
    // RenderControls and keep the captions of the old language.
    m_rendered.reset(); // the captions of the new language
    Render();
}

// The mass texts and the mass state are copied into a second view from the last drawn one, so the
// comparison ignores them. For example, a reading that goes from 1520 to 1540 in the same state
// redraws only the mass, not the controls.
void TFormScale::Render()
{
    const TStationView& v = m_engine->View();
    // A moving load changes the mass with every reading; the controls only now and then.
    TStationView controls = v;
    if (m_rendered) {
        controls.MassText = m_rendered->MassText;
        controls.MassText2 = m_rendered->MassText2;
        controls.Mass = m_rendered->Mass;
    }
    if (!m_rendered || !(controls == *m_rendered)) {
        RenderControls(v);
        m_rendered = v;
    }
    // The tare field follows the engine, but is not rewritten while it already shows its value.
    if (seTare->minimum() != v.TareMinimum || seTare->value() != m_engine->Tare()) {
        const QSignalBlocker blocker(seTare);
        seTare->setMinimum(v.TareMinimum);
        seTare->setValue(m_engine->Tare());
    }
    RenderMass();
}

void TFormScale::RenderControls(const TStationView& v)
{
    setWindowTitle(v.Caption);
    pcMain->setCurrentWidget(v.Page == TStationPage::InProgress ? tsWeightInProgress : tsWeightingMode);
    // The display page index is the TDisplayPage value as a number, so the pages of pcDisplay must
    // be in the enum's order; pcDisplay2 has only the test page (1) and the other (0).
    pcDisplay->setCurrentIndex(int(v.Display));
    pcDisplay2->setCurrentIndex(v.Display == TDisplayPage::TestScale ? 1 : 0);
    pnlDisplayTimer->setText(v.CountdownText);
    // Without a countdown the operator ends the weighing: no timer to show.
    pnlTimerAddAxis->setVisible(v.CountdownVisible);
    lblAxlesTotal->setText(v.TotalText);
    lblSavingDisabled->setText(v.StoringRefused ? StationTexts::StoringRefusedBand()
                                                : StationTexts::SavingDisabledBand());
    // m_rendered is still the previous view here, because Render stores the new one only after
    // this call. The style sheets are rewritten only on the first render or when the flag flips.
    if (!m_rendered || m_rendered->SavingDisabled != v.SavingDisabled) {
        lblSavingDisabled->setVisible(v.SavingDisabled);
        btnMode->setStyleSheet(
            v.SavingDisabled
                ? QStringLiteral("QToolButton { background:#c62828; color:white; font-weight:bold; }")
                : QString());
    }
    pnlScaleInfo->setText(v.InfoText);
    if (!m_rendered || m_rendered->InfoIsError != v.InfoIsError) {
        pnlScaleInfo->setStyleSheet(v.InfoIsError ? QStringLiteral("background:#d32f2f; color:#ffeb3b;")
                                                  : QStringLiteral("color:#1b7a2b;"));
        pnlScaleInfo->setAutoFillBackground(v.InfoIsError);
    }

    const TStationActions& a = v.Actions;
    actDoWeighting->setEnabled(a.DoWeighting);
    actFinishWeighting->setEnabled(a.FinishWeighting);
    btnDoWeighting->setEnabled(a.FinishWeighting);
    btnSaveWeighting->setEnabled(a.DoWeighting);
    actManualAxis->setEnabled(a.ManualAxis);
    actManualStart->setEnabled(a.ManualStart);
    actTestStart->setEnabled(a.TestStart);
    actTestAddAxis->setEnabled(a.TestAddAxis);
    actWeightTypeAxis->setEnabled(a.WeightTypeAxis);
    actWeightTypeVehicle->setEnabled(a.WeightTypeVehicle);
    actSearcher->setEnabled(a.Searcher);
    actSwitchMode->setEnabled(a.SwitchMode);
    actRefreshIdent->setEnabled(a.RefreshIdent);

    pnlVehicle->setVisible(v.VehicleControlsVisible);
    btnWeighTypeVehicle->setVisible(v.VehicleControlsVisible);
    PnlMeasure->setVisible(v.ModeVisible);
    actSwitchMode->setText(v.ModeCaption);
    actSwitchMode->setToolTip(v.ModeCaption);
    actSwitchMode->setChecked(v.ModeDown);
    seTare->setEnabled(v.TareEnabled);
    // The type chooser is enabled only when the view allows a type choice and the settings area is
    // enabled too.
    scrollBoxData->setEnabled(a.SettingsArea);
    if (FormAttributeWeight)
        FormAttributeWeight->EnableChooser(v.WeightTypeChoiceEnabled && a.SettingsArea);
    actWeightTypeAxis->setChecked(v.KindAxisActive);
    actWeightTypeVehicle->setChecked(!v.KindAxisActive);
    // Each kind button is bold while its action is checked, so the active kind stands out.
    for (QToolButton* b : {btnWeighTypeAxis, btnWeighTypeVehicle}) {
        QFont f = b->font();
        f.setBold(b->defaultAction()->isChecked());
        b->setFont(f);
    }
    // The engine names wheels and channels; axles keep the window's own captions.
    pnlAxisListTitle->setText(v.AxisListTitle.isEmpty() ? tr("AXLE LIST") : v.AxisListTitle);
    const QString kindCaption = v.AxisWeighingCaption.isEmpty() ? tr("Axle weighing") : v.AxisWeighingCaption;
    actWeightTypeAxis->setText(kindCaption);
    actWeightTypeAxis->setToolTip(kindCaption);
    actManualAxis->setText(tr("WEIGH AXLE"));
}

TMassState TFormScale::MassState() const
{
    return m_engine->View().Mass;
}

void TFormScale::RenderMass()
{
    const TStationView& v = m_engine->View();
    const TMassState state = MassState();
    const TMassColors colors = MassColors(state);
    for (TMassDisplay* display : {lblMass, lblMass2}) {
        const QString& text = display == lblMass ? v.MassText : v.MassText2;
        display->setText(text.isEmpty() ? QStringLiteral("---") : text);
        display->SetColors(QColor(QLatin1String(colors.Background)), QColor(QLatin1String(colors.Text)));
    }
}

// Every row is rebuilt with new items; setRowCount drops the rows beyond the axle count. Values
// use the scale's accuracy as decimals, e.g. 2 shows 1520.5 as 1520.50.
void TFormScale::FillAxes(int focusRow)
{
    const auto& axles = m_engine->Weighting().Axles();
    const int decimals = m_engine->Scale().Accuracy();
    gridAxes->setRowCount(int(axles.size()));
    for (int row = 0; row < int(axles.size()); ++row) {
        const TItemWeightAxis& axle = *axles[std::size_t(row)];
        const QStringList texts{axle.Caption(), QString::number(axle.AxisNumber()),
                                THelpFunctions::FormatWeight(decimals, axle.ValueReal()), axle.UnitText()};
        for (int column = 0; column < AxisColumnCount; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            // Only the value and unit columns are right-aligned.
            if (column >= columnAxisValue)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // An overloaded or unstable channel stands out.
            if (axle.ChannelStatus() < 0) {
                item->setBackground(QColor(QStringLiteral("#ffcdd2")));
                item->setForeground(QColor(QStringLiteral("#b71c1c")));
            }
            gridAxes->setItem(row, column, item);
        }
    }
    // A focus row of -1, or one past the table, leaves the selection as it was.
    if (focusRow >= 0 && focusRow < gridAxes->rowCount())
        gridAxes->selectRow(focusRow);
}

void TFormScale::BuildAttributeEditors()
{
    // A weighting type id of 0 or less means no type is chosen, so no editors are shown.
    if (m_engine->Weighting().IdWeightingType() <= 0) {
        scrollBoxData->Clear();
        return;
    }
    TAttributePanelStack::TOptions options;
    options.ComponentSize = m_engine->Scale().IdComponentSize();
    options.FunctionKeys = true;
    scrollBoxData->Build(nullptr, m_engine->Scale().ListAttributeValues(), options, m_context.Panels);
}

// 0 focuses the type chooser, when there is one, and 1 to the panel count focuses that panel,
// counting from 1. Any other number does nothing; FocusFirstAttribute passes 1.
void TFormScale::FocusAttributeEditor(int n)
{
    if (n == 0 && FormAttributeWeight)
        FormAttributeWeight->FocusEditor();
    else if (n >= 1 && n <= scrollBoxData->Panels().size())
        scrollBoxData->Panels()[n - 1]->FocusEditor();
}

// The first panel whose value is of the vehicle number type is scrolled into view and focused;
// when there is none, focus stays where it is.
void TFormScale::FocusVehicleNumber()
{
    for (TFormAncestorForAttribute* panel : scrollBoxData->Panels()) {
        auto* value = qobject_cast<TFormAttributeValue*>(panel);
        auto* attribute = value ? dynamic_cast<TWeightingAttribTypeValue*>(value->Value()) : nullptr;
        if (attribute && attribute->IdAttributeType() == TCustomScale::VehicleNumberType) {
            scrollBoxData->ensureWidgetVisible(panel);
            panel->FocusEditor();
            return;
        }
    }
}

// The kind and the detail are kept so that a double click on the status line (see eventFilter) can
// open the detail as an error or as information.
void TFormScale::ShowStatusMessage(int kind, const QString& text, const QString& detail)
{
    m_statusDetail = detail;
    m_statusKind = kind;
    lblStatusText->setStyleSheet(kind == skError ? QStringLiteral("color:#c62828;") : QString());
    lblStatusText->setText(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) +
                           QStringLiteral(": ") + text);
    const QStyle::StandardPixmap icon =
        kind == skError ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxInformation;
    lblStatusImage->setPixmap(style()->standardIcon(icon).pixmap(16, 16));
}

void TFormScale::ShowSavedNotice(const QString& detail)
{
    // Not modal: the station goes on reading while the notice closes itself.
    auto* notice = new TFormAppMessages(TMessageKind::Saved, detail, this);
    // The notice deletes itself when it closes, and it is also a child of the window, so it cannot
    // outlive it.
    notice->setAttribute(Qt::WA_DeleteOnClose);
    notice->show();
}

void TFormScale::ActSearcher()
{
    const TSearcherInput input = m_engine->SearcherInput();
    TItemIdAndName result;
    bool chosen = false;
    // The station may be gone when the search returns.
    const QPointer<TFormScale> self(this);
    // A search function from the context comes first. Otherwise the built-in dialog is used only
    // when both catalogues exist; with neither, nothing is chosen and the engine is not called.
    if (m_context.Search) {
        chosen = m_context.Search(this, input, result);
    } else if (m_context.Panels.Dictionaries && m_context.Panels.Elements) {
        const TServiceSearcher service(m_context.Panels.Connection, *m_context.Panels.Dictionaries,
                                       *m_context.Panels.Elements);
        TModalDialog<TFormSearcherWeight> searcher(result, input, service,
                                                   TFormSearcherWeight::ProgramKindNames(), this);
        chosen = searcher.Accepted();
    }
    // self is null if the window was deleted while the modal search ran, and then the engine is
    // left untouched.
    if (chosen && self)
        m_engine->LoadFirstWeighing(result.Id, result.Name);
}

void TFormScale::RefreshData(const QString& className)
{
    // Only changes from the weighing types window matter here: they rebuild the type chooser's
    // entries.
    if (className == QLatin1String("TFormWeightingTypes") && FormAttributeWeight)
        FormAttributeWeight->RebuildEntries();
}

void TFormScale::showEvent(QShowEvent* event)
{
    TFormAncestorForMDIChild::showEvent(event);
    // Show events repeat on every hide and show, so m_shown limits Start, which opens the link, to
    // the first one.
    if (m_shown)
        return;
    m_shown = true;
    m_engine->Start();
    if (FormAttributeWeight)
        FormAttributeWeight->RebuildEntries(); // the scale's default type is chosen now
    Render();
}

bool TFormScale::HasUnsavedChanges()
{
    return m_engine->HasWeighingInProgress();
}

TUnsavedChanges::TAnswer TFormScale::AskBeforeClose(QWidget* window)
{
    // A yes discards the weighing in progress; any other answer cancels the close.
    return AskQuestion(StationTexts::DiscardQuestion(m_engine->Scale().Name()), window) ? TAnswer::Discard
                                                                                        : TAnswer::Cancel;
}

void TFormScale::changeEvent(QEvent* event)
{
    // The window's own texts are rewritten before the base class handles the change.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFormAncestorForMDIChild::changeEvent(event);
}

bool TFormScale::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == seTestAxisValue && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // interpretText commits the typed digits before the action reads value(), and
            // selectAll lets the next weight overwrite this one. Returning true keeps Enter from
            // reaching the spin box.
            seTestAxisValue->interpretText();
            actTestAddAxis->trigger();
            seTestAxisValue->selectAll();
            return true;
        }
    }
    // A double click on the status text or its container is consumed even when there is no detail
    // to show.
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == lblStatusText || watched == lblStatusText->parent())) {
        if (!m_statusDetail.isEmpty()) {
            if (m_statusKind == skError)
                ShowError(m_statusDetail, this);
            else
                ShowInformation(m_statusDetail, this);
        }
        return true;
    }
    return TFormAncestorForMDIChild::eventFilter(watched, event);
}

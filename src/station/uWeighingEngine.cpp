/*
 * Runs a weighing station's cycle. A TWeighingCapture reads the scale link and calls back through
 * ICaptureCycle, axles gather on the scale's weighing, a one-second countdown ends the cycle after
 * the last axle, and CommitWeighing stores the result through the environment's committer. All
 * display state lives in m_view, and Changed is emitted whenever it moves; StationView and
 * WeighingRules supply the texts, actions and kind rules. Start must follow construction to open
 * the link and choose the kind and default type. m_armed decides whether axles are taken, and
 * m_actionError holds a refusal on the info line until the next command clears it.
 */
#include "uWeighingEngine.h"

#include "catalogues/uAttributeValue.h"
#include "helpers/uHelpFunctions.h"
#include "scalelink/uIndicatorDrivers.h"
#include "uStationTexts.h"
#include "uWeighingRules.h"

#include <QStringList>

#include <cmath>

Q_LOGGING_CATEGORY(lcStation, "ortavel.station")

namespace {
// The program's environment for whatever the caller left empty.
TWeighingEngine::TEnvironment WithSystemDefaults(TWeighingEngine::TEnvironment environment)
{
    // Only the parts the caller left empty are filled, so a caller's own clock can be combined
    // with the system timers.
    const TLinkEnvironment system = TLinkEnvironment::System();
    if (!environment.Clock)
        environment.Clock = system.Clock;
    if (!environment.Timers)
        environment.Timers = system.Timers;
    if (!environment.CreateLink)
        environment.CreateLink = TWeighingEngine::SystemLinks();
    return environment;
}
} // namespace

TWeighingEngine::TLinkFactory TWeighingEngine::SystemLinks()
{
    // Every link this factory builds uses the system environment, whatever clock or timers the
    // engine itself was given.
    return [](int idMeasurer) { return CreateSerialTransmission(idMeasurer, TLinkEnvironment::System()); };
}

// The capture gets this engine as its cycle, so everything it measures comes back through
// AxleMeasured, ChannelsRead and the other ICaptureCycle methods.
TWeighingEngine::TWeighingEngine(std::unique_ptr<TCustomScale> scale, TEnvironment environment,
                                 QObject* parent)
    : QObject(parent), m_scale(std::move(scale)), m_env(WithSystemDefaults(std::move(environment))),
      m_timerOneSec(m_env.Timers->CreateTimer()),
      m_capture(std::make_unique<TWeighingCapture>(*m_scale, static_cast<ICaptureCycle&>(*this), *m_env.Clock,
                                                   *m_env.Timers, m_env.CreateLink))
{
    m_timerOneSec->SetInterval(TimerInterval);
    m_timerOneSec->OnTimeout = [this] { TimerOneSecTimer(); };

    // The scale settings are read before the first clear and refresh, which depend on them; the
    // link itself is opened only in Start.
    ConfigureFromScale();
    m_view.ModeCaption = StationTexts::SavingEnabled();
    m_view.ModeDown = true;
    WatchAttributeValues();
    ClearWeighingData(false, false);
    RefreshMassState();
    RefreshActions();
}

TWeighingEngine::~TWeighingEngine()
{
    m_timerOneSec->Stop();
    // The attribute handlers capture this, so each one is cleared afterwards and no later edit
    // reaches a destroyed engine.
    m_capture.reset(); // its link reports to this engine
    for (auto& value : m_scale->ListAttributeValues())
        value->OnChangeProperty = nullptr;
}

bool TWeighingEngine::HasWeighingInProgress() const
{
    // A sampled axle being measured counts even before the cycle is marked in progress.
    return m_inProgress || m_capture->CurrentAxis();
}

QString TWeighingEngine::UnfinishedSummary() const
{
    QStringList axles;
    int readings = 0;
    for (const auto& axle : m_scale->WeightingItem().Axles()) {
        // Decimals are bounded to 0..4, so an accuracy of 6 prints 4 decimals and -1 prints none.
        axles << QString::number(axle->ValueReal(), 'f', qBound(0, m_scale->Accuracy(), 4));
        readings += int(axle->Details().size());
    }
    if (const TItemWeightAxis* current = m_capture->CurrentAxis()) {
        axles << QStringLiteral("(axle being weighed)");
        readings += int(current->Details().size());
    }
    return QStringLiteral("scale \"%1\" (id %2): %3 axle(s) [%4] %5, %6 reading(s), vehicle \"%7\"")
        .arg(m_scale->Name())
        .arg(m_scale->Id())
        .arg(m_scale->WeightingItem().Axles().size())
        .arg(axles.join(QStringLiteral(", ")), m_unitName)
        .arg(readings)
        .arg(m_scale->CarNbr());
}

void TWeighingEngine::Start()
{
    // Told before the first vehicle, not refused after it was weighed.
    if (m_env.MayStore && !m_env.MayStore()) {
        m_storingRefused = true;
        m_savingDisabled = true;
        m_view.SavingDisabled = true;
        m_view.StoringRefused = true;
        m_view.ModeCaption = StationTexts::SavingDisabled();
        m_view.ModeDown = false;
        qCInfo(lcStation) << "the operator may only read weighings: nothing is stored at this station";
    }
    ConnectTransmission();
    WeightTypeAxis();
    SelectDefaultWeighingType();
    Q_EMIT FocusFirstAttribute();
}

void TWeighingEngine::SelectDefaultWeighingType()
{
    if (!m_env.Source || Weighting().IdWeightingType() > 0)
        return;
    // A default is chosen only when a source exists and no type is set. An id of 0 or less from
    // the source leaves the weighing without a type.
    if (const int id = m_env.Source->DefaultWeighingType(m_scale->Id()); id > 0)
        SetWeightingType(id);
}

TSearcherInput TWeighingEngine::SearcherInput() const
{
    TSearcherInput input;
    input.Selector = m_scale->Id();
    input.Source = m_scale->SearchOnlyFirstWeightings() ? 2 : 0;
    input.OnlyActive = true;
    input.ComponentSize = m_scale->IdComponentSize();
    return input;
}

void TWeighingEngine::ClearAxles()
{
    BeginCommand();
    m_timerOneSec->Stop();
    // The countdown and the capture are stopped before the list is cleared, so neither a running
    // axle nor a pending manual request can land in the emptied weighing.
    m_capture->Reset();
    Weighting().Axles().clear();
    Weighting().SetIsModified(true);
    RecalcTotals();
    Q_EMIT AxlesChanged(-1);
    ResetForNextWeighing();
    ApplyPendingScale();
}

// ---- Building the weighing -------------------------------------------------------------

double TWeighingEngine::Round(double value) const
{
    return THelpFunctions::RoundToAccuracy(m_scale->Accuracy(), value);
}

// ---- The link -----------------------------------------------------------------------------

void TWeighingEngine::ConnectTransmission()
{
    m_linkWanted = true;
    // A port that fails to open is reported, but the link keeps trying, so the mass state and info
    // line are refreshed in both cases.
    if (!m_capture->Connect())
        ShowStatusMessage(skError, StationTexts::PortError(),
                          StationTexts::PortOpenError(m_scale->PortCom()));
    RefreshMassState();
    UpdateStatus();
}

void TWeighingEngine::DisconnectTransmission()
{
    m_linkWanted = false;
    m_capture->Disconnect();
}

void TWeighingEngine::RefreshMassState()
{
    m_view.Mass = StationView::Mass(*m_scale, m_capture->State());
}

int TWeighingEngine::AxleCount() const
{
    return int(m_scale->WeightingItem().Axles().size());
}

void TWeighingEngine::AxleMeasured(std::unique_ptr<TItemWeightAxis> axis)
{
    AddAxis(std::move(axis));
    RecalcTotals();
}

bool TWeighingEngine::SampledAxleBegins()
{
    // A sampled axle is refused unless the cycle is armed and a type is chosen. Otherwise the
    // countdown stops and the cycle is marked in progress before any reading arrives.
    if (!m_armed || Weighting().IdWeightingType() <= 0)
        return false;
    m_timerOneSec->Stop();
    m_view.CountdownText = QStringLiteral("---");
    SetInProgress(true);
    return true;
}

void TWeighingEngine::SampledAxleTooLong()
{
    // The error is set before clearing, so the info line rebuilt by ResetForNextWeighing shows it.
    // SetInProgress(false) does not clear it.
    m_actionError = StationTexts::TimeExceeded();
    ClearWeighingData(true, false);
    ResetForNextWeighing();
}

void TWeighingEngine::ChannelsRead(std::span<const TChannelReading> channels)
{
    auto& axles = Weighting().Axles();
    // If fewer channels arrive than axles exist, the list is rebuilt; otherwise axles are reused
    // by index and missing ones appended. For example, 4 axles and 2 channels give two new axles,
    // while 2 axles and 3 channels update two and add one.
    if (channels.size() < axles.size())
        axles.clear();
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const TChannelReading& channel = channels[i];
        if (i >= axles.size())
            axles.push_back(NewAxis(channel.ChannelNumber));
        TItemWeightAxis& axis = *axles[i];
        const double value = Round(channel.ChannelValue);
        // Each reading is added to the axle's details and also becomes its current value, so the
        // list mirrors the latest channel values.
        axis.AddReading(true, channel.ChannelTime, value);
        axis.SetValueReal(value);
        axis.SetChannelStatus(channel.ChannelStatus);
    }
    RecalcTotals();
    ShowMass(Weighting().ValueGross());
    Q_EMIT AxlesChanged(-1);
}

void TWeighingEngine::ShowMass(std::optional<double> weight)
{
    SetMassTexts(weight ? THelpFunctions::FormatWeight(m_scale->Accuracy(), *weight) : QStringLiteral("---"));
}

void TWeighingEngine::ReadingChanged(bool status)
{
    RefreshMassState();
    // The information line follows the link's state whatever the kind of indicator.
    if (status || m_capture->State() != m_statusLinkState)
        UpdateStatus();
    else
        Q_EMIT Changed();
}

std::unique_ptr<TItemWeightAxis> TWeighingEngine::NewAxis(int number) const
{
    auto axis = std::make_unique<TItemWeightAxis>();
    axis->SetCaption(StationView::AxisCaption(*m_scale));
    axis->SetUnitText(m_unitName);
    axis->SetAxisNumber(number);
    // An axle added while the weighing awaits its second pass belongs to weighing 2.
    axis->SetWeighingNumber(m_scale->WeightingItem().IsAwaitingSecond() ? 2 : 1);
    return axis;
}

void TWeighingEngine::AddAxis(std::unique_ptr<TItemWeightAxis> axis)
{
    TCustomWeighting& weighting = Weighting();
    // An axle that arrives while the cycle is not armed or has no type is dropped, together with
    // its readings.
    if (!m_armed || weighting.IdWeightingType() <= 0)
        return;
    m_timerOneSec->Stop();
    SetInProgress(true);
    auto& axles = weighting.Axles();
    axles.push_back(std::move(axis));
    // With only-one-photo set, only the first axle gets photos.
    const bool photos = m_scale->CameraHandlingEnabled() && m_scale->CameraSavePictures() &&
                        (!m_scale->CameraOnlyOnePhoto() || axles.size() == 1);
    if (photos && m_camera)
        m_camera->TakePhotos(*axles.back());
    weighting.SetIsModified(true);
    Q_EMIT AxlesChanged(int(axles.size()) - 1);
    // Each new axle restarts the countdown. A negative interval counts as 0, and with 0 the timer
    // is not started, so the cycle waits for a finish or a save.
    m_countdown = std::max(m_scale->MaxAxisInterval(), 0);
    ShowCountdown();
    if (m_countdown > 0)
        m_timerOneSec->Start();
}

void TWeighingEngine::AddStaticAxis(double value)
{
    auto axis = NewAxis(int(Weighting().Axles().size()) + 1);
    // The raw value is kept in the details, while the axle's value is rounded to the scale's
    // accuracy.
    axis->AddReading(false, m_env.Clock->Now(), value);
    axis->SetValueReal(Round(value));
    AddAxis(std::move(axis));
    RecalcTotals();
}

void TWeighingEngine::RecalcTotals()
{
    // The total text is empty when there are no axles, even though a sum is still computed.
    const double sum = WeighingRules::ComputeTotals(Weighting(), m_tare, m_scale->Accuracy());
    m_view.TotalText = Weighting().Axles().empty() ? QString() : StationTexts::Total(WeightText(sum));
    Q_EMIT Changed();
}

QString TWeighingEngine::WeightText(double value) const
{
    const QString weight = THelpFunctions::FormatWeight(m_scale->Accuracy(), value);
    return m_unitName.isEmpty() ? weight : weight + QLatin1Char(' ') + m_unitName;
}

// ---- Starting and ending a cycle ---------------------------------------------------------

void TWeighingEngine::ManualStart()
{
    BeginCommand();
    const int kind = Weighting().WeightingKind();
    // Single and double weighings need a vehicle number before the cycle is armed; the focus moves
    // to its field.
    if ((kind == wkSingle || kind == wkDouble) && m_scale->CarNbr().isEmpty()) {
        ShowActionError(StationTexts::VehicleNumberMissing());
        Q_EMIT FocusVehicleNumber();
        return;
    }
    m_armed = true;
    SetInProgress(true);
}

void TWeighingEngine::TestStart()
{
    BeginCommand();
    if (!m_scale->IsTestScale())
        return;
    m_armed = true;
    // A cycle like any other, so that it can also be ended before an axle was added.
    SetInProgress(true);
}

void TWeighingEngine::TestAddAxis(int value)
{
    BeginCommand();
    // Every command is gated on the view's action flags, so a call from a disabled button does
    // nothing beyond clearing the old refusal.
    if (!m_view.Actions.TestAddAxis)
        return;
    if (Weighting().IdWeightingType() <= 0) {
        ShowActionError(StationTexts::SelectType());
        return;
    }
    AddStaticAxis(value);
}

void TWeighingEngine::ManualAxis()
{
    BeginCommand();
    if (!m_view.Actions.ManualAxis)
        return;
    m_capture->RequestManualAxle();
}

void TWeighingEngine::TimerOneSecTimer()
{
    // The timer is stopped and restarted on each tick. With an interval of 3, the countdown shows
    // 2, then 1, then 0, and the cycle ends.
    m_timerOneSec->Stop();
    --m_countdown;
    ShowCountdown();
    if (m_countdown > 0) {
        m_timerOneSec->Start();
        return;
    }
    EndCycle();
}

void TWeighingEngine::FinishWeighting()
{
    BeginCommand();
    // Finishing is refused while an axle is still being measured or no cycle runs.
    if (m_capture->CurrentAxis() || !m_inProgress)
        return;
    // Setting the count to 1 and ticking once by hand ends the cycle at once, through the same
    // path as an expired countdown.
    m_countdown = 1;
    TimerOneSecTimer();
}

void TWeighingEngine::DoWeighting()
{
    // Saving ends the cycle the same way as finishing, so the axles of this vehicle can never be
    // stored a second time by a later countdown.
    if (!m_view.Actions.DoWeighting) {
        BeginCommand();
        return;
    }
    // On a static scale with no axle yet, the weight standing on it is the vehicle's: taken when
    // stable, otherwise the operator waits for it and the cycle goes on.
    if (Weighting().Axles().empty() && m_capture->IsStatic() && !m_capture->CurrentAxis() &&
        !m_capture->TakeStableAxle()) {
        BeginCommand();
        ShowActionError(StationTexts::WaitForStableWeight());
        return;
    }
    FinishWeighting();
}

void TWeighingEngine::EndCycle()
{
    m_timerOneSec->Stop();
    // This is taken before the commit. A failed commit with axles keeps the weighing for another
    // save, while a failed commit with nothing measured still clears and resets.
    const bool hadAxles = !Weighting().Axles().empty();
    if (!CommitWeighing() && hadAxles) {
        // Nothing measured is thrown away: the weighing stays, in progress, for another save.
        m_countdown = std::max(m_scale->MaxAxisInterval(), 0);
        m_view.CountdownText = QStringLiteral("---");
        RefreshActions();
        return;
    }
    ClearWeighingData(true, false);
    ResetForNextWeighing();
    // The next cycle is armed only when the scale starts weighings automatically; otherwise a
    // manual start is needed.
    m_armed = m_scale->AutoStartWeighing();
    // Settings that waited for this weighing. Only where the link is not on the stack: an axle
    // abandoned by the link itself leaves them for the next end of a cycle.
    ApplyPendingScale();
    Q_EMIT FocusFirstAttribute();
}

bool TWeighingEngine::CommitWeighing()
{
    TCustomWeighting& weighting = Weighting();
    if (weighting.Axles().empty()) {
        ShowStatusMessage(skError, StationTexts::WeightingError(), StationTexts::NoAxleWeighing());
        ShowActionError(StationTexts::NoAxleEnded());
        return false;
    }
    // What is stored, told before the weighing's own state moves on.
    const QString resultText = ResultText();
    const TScale& s = *m_scale;
    // The vehicle as it is stored: a set of photos on the last axle unless it has its own
    // already (a set per axle would otherwise be taken twice for it).
    if (s.CameraHandlingEnabled() && s.CameraSavePictures() && weighting.Axles().back()->Photos().empty() &&
        m_camera)
        m_camera->TakePhotos(*weighting.Axles().back());

    TResultRec result;
    // With saving disabled, the commit counts as successful without calling the committer, and the
    // result is shown as not stored. Without a committer, the commit fails with the general
    // process error.
    if (m_savingDisabled) {
        result.Success = true;
    } else if (m_env.Commit) {
        result = m_env.Commit->CommitWeighing(*m_scale);
    } else {
        result.ErrorMessage = StationTexts::ProcessError();
    }
    if (!result.Success) {
        // An empty error message falls back to the general process error text.
        const QString detail =
            result.ErrorMessage.isEmpty() ? StationTexts::ProcessError() : result.ErrorMessage;
        qCWarning(lcStation) << "weighing not stored:" << detail;
        ShowStatusMessage(skError, StationTexts::WeightingError(), detail);
        ShowActionError(detail);
        return false;
    }
    const QString separator = QStringLiteral(" - ");
    if (m_savingDisabled) {
        ShowStatusMessage(skInformation2, StationTexts::NotStored() + separator + resultText,
                          StationTexts::NotStored() + QLatin1Char('\n') + resultText);
    } else {
        ShowStatusMessage(skInformation, StationTexts::WeightingOk() + separator + resultText,
                          StationTexts::WeightingOkDetail() + QLatin1Char('\n') + resultText);
        Q_EMIT WeighingSaved(StationTexts::WeightingOkDetail() + QLatin1Char('\n') + resultText);
        if (!result.Message.isEmpty()) {
            // Stored, but the driver leaves without a receipt unless the operator prints it again.
            qCWarning(lcStation) << result.Message;
            ShowActionError(result.Message);
        }
    }
    // The next cycle starts a new weighing with the same type, kind and attribute values.
    ResetWeighingIdentity();
    return true;
}

void TWeighingEngine::ResetWeighingIdentity()
{
    TCustomWeighting& weighting = Weighting();
    // Zeroing the id, authors and dates makes the next store create a new record instead of
    // updating this one.
    weighting.SetId(0);
    weighting.SetIdAuthor(0);
    weighting.SetCreationDate({});
    weighting.SetIdEditor(0);
    weighting.SetEditDate({});
    weighting.SetIdAuthor2(0);
    weighting.SetDateAuthor2({});
    // The values belong to the stored weighing; the new one stores its own rows of them.
    for (auto& value : m_scale->ListAttributeValues()) {
        value->SetId(0);
        // A value with content is marked modified so that it is written again as a row of the new
        // weighing; null values are not.
        value->SetIsModified(!AttributeValue::IsNull(value->AttrValue()));
    }
    m_firstWeighingIdent.clear();
    m_firstPassGross = 0;
    // A new weighing chooses its type: the lock of a first pass being completed ends with it.
    m_view.WeightTypeChoiceEnabled = true;
}

QString TWeighingEngine::ResultText() const
{
    const TCustomWeighting& weighting = m_scale->WeightingItem();
    bool isError = false;
    QString kind = StationView::KindText(*m_scale, m_firstWeighingIdent, isError);
    if (isError)
        kind = weighting.WeightingKind() == wkDouble ? StationTexts::DoubleFirst() : QString();
    if (weighting.WeightingKind() == wkDouble && !weighting.IsAwaitingSecond())
        return StationTexts::FirstPassResult(kind, WeightText(weighting.ValueGross()));
    if (weighting.IsAwaitingSecond()) {
        // The second pass weighs the tare; the gross is the first pass's, as the database pairs them.
        const double tare = weighting.ValueTare();
        // The net is the absolute rounded difference: a first pass of 18000 with a tare of 7000
        // gives 11000, and with a tare of 19000 it gives 1000.
        return StationTexts::Result(kind, WeightText(m_firstPassGross), WeightText(tare),
                                    WeightText(std::fabs(Round(m_firstPassGross - tare))));
    }
    return StationTexts::Result(kind, WeightText(weighting.ValueGross()), WeightText(weighting.ValueTare()),
                                WeightText(weighting.ValueNet()));
}

void TWeighingEngine::ClearWeighingData(bool afterCommit, bool keepAttributes)
{
    // Values are emptied only after a commit and only where the scale clears values after a
    // weighing. AttributesReset is emitted whenever attributes are not kept, telling the window
    // whether they were emptied.
    const bool clear = afterCommit && m_scale->ClearValuesAfterWeight();
    if (!keepAttributes) {
        if (clear) {
            for (auto& value : m_scale->ListAttributeValues()) {
                value->SetAttrValue(QVariant());
                // An empty value of a weighing not stored yet is nothing to write.
                if (value->Id() == 0)
                    value->SetIsModified(false);
            }
        }
        Q_EMIT AttributesReset(clear);
    }
    if (clear) {
        m_view.WeightTypeChoiceEnabled = true;
        SetTare(0);
    }
    Weighting().Axles().clear();
    Weighting().SetIsModified(true);
    m_view.TotalText.clear();
    Q_EMIT AxlesChanged(-1);
}

void TWeighingEngine::ResetForNextWeighing()
{
    m_view.CountdownText = QStringLiteral("---");
    SetInProgress(false);
    UpdateStatus();
    // The countdown is reloaded so the next cycle starts from the full interval; a negative
    // setting counts as 0.
    m_countdown = std::max(m_scale->MaxAxisInterval(), 0);
}

// ---- Kinds and tare ----------------------------------------------------------------------

void TWeighingEngine::WeightTypeAxis()
{
    BeginCommand();
    SetWeightingKind(wkAxle);
}

void TWeighingEngine::WeightTypeVehicle()
{
    BeginCommand();
    if (!m_scale->WeighSingleDoubleIsEnabled())
        return;
    SetWeightingKind(WeighingRules::VehicleKind(m_scale->HasVehicleNumberAttribute(), m_tare));
}

void TWeighingEngine::SetWeightingKind(int kind)
{
    Weighting().SetWeightingKind(kind);
    ApplyTareEdit();
    m_view.KindAxisActive = kind == wkAxle;
    RefreshActions();
    UpdateStatus();
}

void TWeighingEngine::ApplyTareEdit()
{
    const WeighingRules::TTareEdit edit =
        WeighingRules::TareEdit(Weighting(), m_scale->HasVehicleNumberAttribute(), m_tare);
    m_view.TareEnabled = edit.Enabled;
    m_view.TareMinimum = edit.Minimum;
    m_tare = edit.Tare;
}

void TWeighingEngine::SetTare(double value)
{
    // The minimum applies only while tare editing is enabled. If the clamped tare changes the
    // kind, SetWeightingKind emits the change itself.
    const double minimum = m_view.TareEnabled ? m_view.TareMinimum : 0;
    m_tare = std::clamp(value, minimum, TareMaximum);
    const int kind = Weighting().WeightingKind();
    if (const int next = WeighingRules::KindAfterTare(kind, m_tare); next != kind)
        SetWeightingKind(next);
    else
        Q_EMIT Changed();
}

void TWeighingEngine::SetWeightingType(int idWeightingType)
{
    TCustomWeighting& weighting = Weighting();
    BeginCommand();
    weighting.SetIdWeightingType(idWeightingType);
    // The window is told before the list is refilled and after it is rebuilt. The new values need
    // WatchAttributeValues to get their handlers.
    Q_EMIT AttributesAboutToBeReplaced();
    if (m_env.Source)
        m_env.Source->FillAttributeValues(idWeightingType, m_scale->ListAttributeValues());
    WatchAttributeValues();
    Q_EMIT AttributesRebuilt();
    SetWeightingKind(
        WeighingRules::KindForType(weighting.WeightingKind(), m_scale->HasVehicleNumberAttribute()));
}

void TWeighingEngine::LoadFirstWeighing(int id, const QString& ident)
{
    BeginCommand();
    // A first weighing cannot be loaded during a cycle or on a scale without single and double
    // weighings.
    if (!m_scale->WeighSingleDoubleIsEnabled() || m_inProgress)
        return;
    TCustomWeighting& weighting = Weighting();
    const int previousType = weighting.IdWeightingType();
    // Loading replaces the attribute values whatever it finds.
    Q_EMIT AttributesAboutToBeReplaced();
    bool loaded = false;
    if (id > 0 && m_env.Source) {
        m_firstWeighingIdent = ident;
        weighting.SetId(id);
        // A load counts only if it succeeds and the loaded type belongs to this scale.
        loaded = m_env.Source->LoadWeighing(*m_scale) &&
                 m_env.Source->IsWeighingTypeOfScale(m_scale->Id(), weighting.IdWeightingType());
    }
    if (loaded) {
        // A complete or single weighing only lends its values: a new weighing of its own.
        if (!weighting.IsAwaitingSecond())
            ResetWeighingIdentity();
        // A first pass that awaits its second keeps its id, so storing completes it, and its type
        // stays locked. Its gross is kept for the result text.
        m_view.WeightTypeChoiceEnabled = !weighting.IsAwaitingSecond();
        if (weighting.IsAwaitingSecond()) {
            m_firstWeighingIdent = ident;
            m_firstPassGross = weighting.ValueGross();
        }
    } else {
        // Nothing usable was picked: never keep the picked id on the weighing being made.
        ResetWeighingIdentity();
        // After a failed pick, the previous type is restored and its attribute values are refilled
        // from the source.
        weighting.SetIdWeightingType(previousType);
        if (m_env.Source)
            m_env.Source->FillAttributeValues(previousType, m_scale->ListAttributeValues());
        m_view.WeightTypeChoiceEnabled = true;
    }
    WatchAttributeValues();
    Q_EMIT AttributesRebuilt();
    // Attributes are kept only when a first pass is being completed.
    ClearWeighingData(false, weighting.IsAwaitingSecond());
    SetWeightingKind(weighting.WeightingKind());
}

void TWeighingEngine::SwitchMode()
{
    BeginCommand();
    if (!m_view.Actions.SwitchMode || m_storingRefused)
        return;
    m_savingDisabled = !m_savingDisabled;
    m_view.ModeCaption = m_savingDisabled ? StationTexts::SavingDisabled() : StationTexts::SavingEnabled();
    m_view.ModeDown = !m_savingDisabled;
    m_view.SavingDisabled = m_savingDisabled;
    Q_EMIT Changed();
}

// ---- What the window shows ----------------------------------------------------------------

void TWeighingEngine::SetInProgress(bool on)
{
    if (m_inProgress != on) {
        m_inProgress = on;
        if (on)
            m_actionError.clear(); // an old error never stays on the line of the next weighing
        // The page and caption change only on a real change of state, but the actions are
        // refreshed on every call.
        m_view.Caption = on ? StationTexts::InProgressCaption(m_baseCaption) : m_baseCaption;
        m_view.Page = on ? TStationPage::InProgress : TStationPage::BeforeWeighing;
    }
    RefreshActions();
}

void TWeighingEngine::RefreshActions()
{
    m_view.Actions = StationView::Actions(*m_scale, m_inProgress);
    // After a refusal to store, the mode switch stays off whatever the view rules allow.
    if (m_storingRefused)
        m_view.Actions.SwitchMode = false;
    Q_EMIT Changed();
}

void TWeighingEngine::ShowCountdown()
{
    m_view.CountdownText = QString::number(m_countdown);
    Q_EMIT Changed();
}

void TWeighingEngine::SetMassTexts(const QString& text)
{
    m_view.MassText = text;
    m_view.MassText2 = text;
}

void TWeighingEngine::UpdateStatus()
{
    bool isError = false;
    m_statusLinkState = m_capture->State();
    m_view.InfoText =
        StationView::InfoLine(*m_scale, m_statusLinkState, m_actionError, m_firstWeighingIdent, isError);
    m_view.InfoIsError = isError;
    Q_EMIT Changed();
}

void TWeighingEngine::ShowStatusMessage(int kind, const QString& text, const QString& detail)
{
    Q_EMIT StatusMessage(kind, text, detail);
}

void TWeighingEngine::ShowActionError(const QString& text)
{
    m_actionError = text;
    UpdateStatus();
}

void TWeighingEngine::BeginCommand()
{
    // The info line is rebuilt only when a refusal was actually shown.
    if (m_actionError.isEmpty())
        return;
    m_actionError.clear();
    UpdateStatus();
}

void TWeighingEngine::WatchAttributeValues()
{
    // An edited value is the operator's answer: a refusal it answers (a missing vehicle number)
    // goes, and the kind text follows the vehicle number.
    for (auto& value : m_scale->ListAttributeValues())
        value->OnChangeProperty = [this](const QString&) {
            m_actionError.clear();
            UpdateStatus();
        };
}

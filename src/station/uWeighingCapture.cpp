// The link side of the weighing engine: opening the scale's link and turning what each kind of
// indicator delivers into axles.
#include "helpers/uHelpFunctions.h"
#include "scalelink/cItemMeasurer.h"
#include "uStationTexts.h"
#include "uWeighingEngine.h"

namespace {
const QString NoValue = QStringLiteral("---");
}

void TWeighingEngine::ConnectTransmission()
{
    const TCustomScale& s = *m_scale;
    if (s.IsTestScale() || s.IdMeasurerConnection() != TMeasurerConnection::SerialPort || m_link)
        return;
    m_link = m_env.CreateLink(s.IdMeasurer());
    if (!m_link)
        return; // a model without a driver gets no link
    // Every notification first tells whether the reading is current; then the kind's handler.
    const auto notify = [this](void (TWeighingEngine::*handler)()) {
        return [this, handler] {
            LinkNotified();
            (this->*handler)();
        };
    };
    switch (m_link->Output()) {
    case TLinkOutput::AxleRecords:
        m_link->OnData = notify(&TWeighingEngine::OnDynamicRecord);
        break;
    case TLinkOutput::SampledAxles:
        m_link->OnData = notify(&TWeighingEngine::OnSampleData);
        m_link->OnAxisStart = [this] { OnDynamicAxisStart(); };
        m_link->OnAxisEnd = [this] { OnDynamicAxisEnd(); };
        m_link->SetAxisThresholds(s.AxisStartTreshold(), s.AxisStopTreshold());
        break;
    case TLinkOutput::Channels:
        m_link->OnData = notify(&TWeighingEngine::OnChannelData);
        break;
    case TLinkOutput::StaticWeight:
        m_link->OnData = notify(&TWeighingEngine::OnStaticData);
        break;
    }
    m_link->PortName = s.PortCom();
    if (!m_link->Connect())
        ShowStatusMessage(skError, StationTexts::PortError(), StationTexts::PortOpenError(s.PortCom()));
    RefreshMassState();
    UpdateStatus();
}

void TWeighingEngine::LinkNotified()
{
    m_readingOverdue = false;
    // A dynamic indicator sends a record now and then: its silence is no overdue answer.
    if (m_link->IsCommunicating && m_link->Profile().Cycle != TLinkCycle::Pushed)
        m_readingTimer->Start();
    else
        m_readingTimer->Stop();
    RefreshMassState();
}

void TWeighingEngine::ReadingOverdue()
{
    // The link still waits for its answer (and retries), but the shown weight is not current.
    m_readingOverdue = true;
    m_manualAxisRequested = false;
    SetMassTexts(NoValue);
    RefreshMassState();
    UpdateStatus();
}

void TWeighingEngine::RefreshMassState()
{
    m_view.Mass = StationView::Mass(*m_scale, LinkState());
}

void TWeighingEngine::DisconnectTransmission()
{
    if (!m_link)
        return;
    m_link->OnAxisStart = nullptr;
    m_link->OnAxisEnd = nullptr;
    m_link->OnData = nullptr;
    m_readingTimer->Stop();
    m_link->Disconnect();
}

// Static indicators: one weight; an axle only on the operator's request, at the first stable
// and valid reading.
void TWeighingEngine::OnStaticData()
{
    const TSerialTransmission& link = *m_link;
    if (!link.IsCommunicating || link.IsOutOfRange) {
        SetMassTexts(NoValue);
        m_manualAxisRequested = false;
    } else {
        SetMassTexts(THelpFunctions::FormatWeight(m_scale->Accuracy(), link.WeightGross));
        if (m_manualAxisRequested && link.IsStable && link.IsValid) {
            m_manualAxisRequested = false;
            AddStaticAxis(link.WeightGross);
        }
    }
    UpdateStatus();
}

// One record per axle from the indicator's dynamic program.
void TWeighingEngine::OnDynamicRecord()
{
    const TSerialTransmission& link = *m_link;
    if (!link.IsCommunicating || link.Channel <= 0)
        return;
    auto axis = NewAxis(link.Channel);
    axis->AddReading(false, link.DynamicTime, link.DynamicWeight);
    axis->SetValueReal(Round(link.DynamicWeight));
    AddAxis(std::move(axis));
    RecalcTotals();
}

void TWeighingEngine::OnDynamicAxisStart()
{
    if (!m_armed || !m_link || Weighting().IdWeightingType() <= 0 || !m_link->IsCommunicating)
        return;
    m_timerOneSec->Stop();
    m_view.CountdownText = NoValue;
    SetInProgress(true);
    m_currentAxis = NewAxis(int(Weighting().Axles().size()) + 1);
    m_dynamicAxisStartMs = m_env.Clock->MonotonicMs();
}

void TWeighingEngine::OnSampleData()
{
    const TSerialTransmission& link = *m_link;
    if (!link.IsCommunicating || !link.AxisInProgress()) {
        SetMassTexts(NoValue);
        Q_EMIT Changed();
        return;
    }
    if (m_currentAxis) {
        const qint64 limitMs = m_scale->MaxAxisMeasureTimeMs();
        const qint64 elapsedMs = m_env.Clock->MonotonicMs() - m_dynamicAxisStartMs;
        if (m_dynamicAxisStartMs >= 0 && limitMs > 0 && elapsedMs > limitMs) {
            m_currentAxis.reset();
            m_dynamicAxisStartMs = -1;
            m_actionError = StationTexts::TimeExceeded();
            ClearWeighingData(true, false);
            ResetForNextWeighing();
            return;
        }
        const QDateTime start = link.AxisStartTime();
        for (const TWeightSample& sample : link.Samples())
            m_currentAxis->AddReading(false, start.addMSecs(sample.Ms), sample.Value);
    }
    if (!link.Samples().empty())
        SetMassTexts(THelpFunctions::FormatWeight(m_scale->Accuracy(), link.Samples().back().Value));
    Q_EMIT Changed();
}

void TWeighingEngine::OnDynamicAxisEnd()
{
    if (m_armed && m_link && m_currentAxis && m_link->IsCommunicating) {
        const TScale& s = *m_scale;
        // The peak of the (optionally smoothed) curve; a curve the filter cannot take is used raw.
        m_currentAxis->SetValueReal(
            Round(m_currentAxis->CalcAxisValue(s.DoFilteringValues(), s.PlotValue())));
        AddAxis(std::move(m_currentAxis));
        RecalcTotals();
    }
    SetMassTexts(NoValue);
    m_currentAxis.reset();
    m_dynamicAxisStartMs = -1;
    Q_EMIT Changed();
}

// The axle list mirrors the indicator's channels; the operator starts and ends the cycle.
void TWeighingEngine::OnChannelData()
{
    const std::span<const TChannelReading> channels = m_link->Channels();
    auto& axles = Weighting().Axles();
    if (channels.size() < axles.size())
        axles.clear();
    m_channelsStable = !channels.empty();
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const TChannelReading& channel = channels[i];
        m_channelsStable = m_channelsStable && channel.ChannelStatus > 0;
        if (i >= axles.size())
            axles.push_back(NewAxis(channel.ChannelNumber));
        TItemWeightAxis& axis = *axles[i];
        const double value = Round(channel.ChannelValue);
        axis.AddReading(true, channel.ChannelTime, value);
        axis.SetValueReal(value);
        axis.SetChannelStatus(channel.ChannelStatus);
    }
    RecalcTotals();
    RefreshMassState();
    SetMassTexts(THelpFunctions::FormatWeight(m_scale->Accuracy(), Weighting().ValueGross()));
    Q_EMIT AxlesChanged(-1);
    UpdateStatus();
}

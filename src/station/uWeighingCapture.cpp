#include "uWeighingCapture.h"

#include "helpers/uHelpFunctions.h"
#include "scalelink/cItemMeasurer.h"

TWeighingCapture::TWeighingCapture(const TCustomScale& scale, ICaptureCycle& cycle, const ILinkClock& clock,
                                   ILinkTimerFactory& timers, TLinkFactory createLink)
    : m_scale(scale), m_cycle(cycle), m_clock(clock), m_createLink(std::move(createLink)),
      m_readingTimer(timers.CreateTimer())
{
    m_readingTimer->SetInterval(ReadingOverdueMs);
    m_readingTimer->OnTimeout = [this] { ReadingOverdue(); };
}

TWeighingCapture::~TWeighingCapture()
{
    Disconnect();
}

bool TWeighingCapture::Connect()
{
    const TCustomScale& s = m_scale;
    if (s.IsTestScale() || s.IdMeasurerConnection() != TMeasurerConnection::SerialPort || m_link)
        return true;
    m_link = m_createLink(s.IdMeasurer());
    if (!m_link)
        return true; // a model without a driver gets no link
    // Every notification first tells whether the reading is current; then the output's handler.
    const auto notify = [this](void (TWeighingCapture::*handler)()) {
        return [this, handler] {
            Notified();
            (this->*handler)();
        };
    };
    switch (m_link->Output()) {
    case TLinkOutput::AxleRecords:
        m_link->OnData = notify(&TWeighingCapture::OnAxleRecord);
        break;
    case TLinkOutput::SampledAxles:
        m_link->OnData = notify(&TWeighingCapture::OnSampleData);
        m_link->OnAxisStart = [this] { OnSampledAxleStart(); };
        m_link->OnAxisEnd = [this] { OnSampledAxleEnd(); };
        m_link->SetAxisThresholds(s.AxisStartTreshold(), s.AxisStopTreshold());
        break;
    case TLinkOutput::Channels:
        m_link->OnData = notify(&TWeighingCapture::OnChannelData);
        break;
    case TLinkOutput::StaticWeight:
        m_link->OnData = notify(&TWeighingCapture::OnStaticData);
        break;
    }
    m_link->PortName = s.PortCom();
    return m_link->Connect();
}

void TWeighingCapture::Disconnect()
{
    m_readingTimer->Stop();
    if (!m_link)
        return;
    m_link->OnAxisStart = nullptr;
    m_link->OnAxisEnd = nullptr;
    m_link->OnData = nullptr;
    m_link->Disconnect();
}

TLinkState TWeighingCapture::State() const
{
    TLinkState state;
    state.Present = m_link != nullptr;
    if (m_link) {
        state.Communicating = m_link->IsCommunicating;
        state.Overdue = m_readingOverdue;
        state.OutOfRange = m_link->IsOutOfRange;
        // A channel indicator is as stable as its channels, each of which says so itself.
        state.Stable = m_link->Output() == TLinkOutput::Channels ? m_channelsStable : m_link->IsStable;
    }
    return state;
}

void TWeighingCapture::Reset()
{
    m_currentAxis.reset();
    m_axleStartMs = -1;
    m_manualAxleRequested = false;
}

double TWeighingCapture::Round(double value) const
{
    return THelpFunctions::RoundToAccuracy(m_scale.Accuracy(), value);
}

void TWeighingCapture::Notified()
{
    m_readingOverdue = false;
    // Only a link whose every answer carries the weight can be late with it. Axle records and
    // sampled axles come with vehicles: their quiet between vehicles is normal, and a line that
    // is really lost is noticed by the link itself.
    const TLinkOutput output = m_link->Output();
    const bool answersCarryTheWeight = output == TLinkOutput::StaticWeight || output == TLinkOutput::Channels;
    if (m_link->IsCommunicating && answersCarryTheWeight)
        m_readingTimer->Start();
    else
        m_readingTimer->Stop();
}

void TWeighingCapture::ReadingOverdue()
{
    // The link still waits for its answer (and retries), but the shown weight is not current.
    m_readingOverdue = true;
    m_manualAxleRequested = false;
    m_cycle.ShowMass(std::nullopt);
    m_cycle.ReadingChanged(true);
}

// Static indicators: one weight; an axle only on the operator's request, at the first stable
// and valid reading.
void TWeighingCapture::OnStaticData()
{
    const TSerialTransmission& link = *m_link;
    if (!link.IsCommunicating || link.IsOutOfRange) {
        m_cycle.ShowMass(std::nullopt);
        m_manualAxleRequested = false;
    } else {
        m_cycle.ShowMass(link.WeightGross);
        if (m_manualAxleRequested && link.IsStable && link.IsValid) {
            m_manualAxleRequested = false;
            auto axis = m_cycle.NewAxis(m_cycle.AxleCount() + 1);
            axis->AddReading(false, m_clock.Now(), link.WeightGross);
            axis->SetValueReal(Round(link.WeightGross));
            m_cycle.AxleMeasured(std::move(axis));
        }
    }
    m_cycle.ReadingChanged(true);
}

bool TWeighingCapture::IsStatic() const
{
    return m_link && m_link->Output() == TLinkOutput::StaticWeight;
}

bool TWeighingCapture::TakeStableAxle()
{
    if (!IsStatic())
        return false;
    const TSerialTransmission& link = *m_link;
    if (!link.IsCommunicating || link.IsOutOfRange || !link.IsStable || !link.IsValid || m_readingOverdue)
        return false;
    const int before = m_cycle.AxleCount();
    auto axis = m_cycle.NewAxis(before + 1);
    axis->AddReading(false, m_clock.Now(), link.WeightGross);
    axis->SetValueReal(Round(link.WeightGross));
    m_cycle.AxleMeasured(std::move(axis));
    return m_cycle.AxleCount() > before;
}

// One record per axle from the indicator's dynamic program.
void TWeighingCapture::OnAxleRecord()
{
    const TSerialTransmission& link = *m_link;
    if (link.IsCommunicating && link.Channel > 0) {
        auto axis = m_cycle.NewAxis(link.Channel);
        axis->AddReading(false, link.DynamicTime, link.DynamicWeight);
        axis->SetValueReal(Round(link.DynamicWeight));
        m_cycle.AxleMeasured(std::move(axis));
    }
    m_cycle.ReadingChanged(false);
}

void TWeighingCapture::OnSampledAxleStart()
{
    if (!m_link->IsCommunicating || !m_cycle.SampledAxleBegins())
        return;
    m_currentAxis = m_cycle.NewAxis(m_cycle.AxleCount() + 1);
    m_axleStartMs = m_clock.MonotonicMs();
}

void TWeighingCapture::OnSampleData()
{
    const TSerialTransmission& link = *m_link;
    if (!link.IsCommunicating || !link.AxisInProgress()) {
        m_cycle.ShowMass(std::nullopt);
        m_cycle.ReadingChanged(false);
        return;
    }
    if (m_currentAxis) {
        const qint64 limitMs = m_scale.MaxAxisMeasureTimeMs();
        if (m_axleStartMs >= 0 && limitMs > 0 && m_clock.MonotonicMs() - m_axleStartMs > limitMs) {
            Reset();
            m_cycle.SampledAxleTooLong();
            return;
        }
        const QDateTime start = link.AxisStartTime();
        for (const TWeightSample& sample : link.Samples())
            m_currentAxis->AddReading(false, start.addMSecs(sample.Ms), sample.Value);
    }
    if (!link.Samples().empty())
        m_cycle.ShowMass(link.Samples().back().Value);
    m_cycle.ReadingChanged(false);
}

void TWeighingCapture::OnSampledAxleEnd()
{
    if (m_currentAxis && m_link->IsCommunicating) {
        // The peak of the (optionally smoothed) curve; a curve the filter cannot take is used raw.
        m_currentAxis->SetValueReal(
            Round(m_currentAxis->CalcAxisValue(m_scale.DoFilteringValues(), m_scale.PlotValue())));
        m_cycle.AxleMeasured(std::move(m_currentAxis));
    }
    Reset();
    m_cycle.ShowMass(std::nullopt);
    m_cycle.ReadingChanged(false);
}

// The axle list mirrors the indicator's channels; the operator starts and ends the cycle.
void TWeighingCapture::OnChannelData()
{
    const std::span<const TChannelReading> channels = m_link->Channels();
    m_channelsStable = !channels.empty();
    for (const TChannelReading& channel : channels)
        m_channelsStable = m_channelsStable && channel.ChannelStatus > 0;
    m_cycle.ChannelsRead(channels);
    m_cycle.ReadingChanged(true);
}

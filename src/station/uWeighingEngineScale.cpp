// The scale's settings in the engine: taken when the engine is made, and again when the settings
// window changes them while the station is open.
#include "uWeighingEngine.h"

#include "scalelink/uIndicatorDrivers.h"
#include "uStationTexts.h"

#include <algorithm>

// The countdown starts at the scale's maximum axle interval, but never below 0: an interval of -5
// gives a countdown of 0, and CountdownVisible stays false.
void TWeighingEngine::ConfigureFromScale()
{
    const TCustomScale& s = *m_scale;
    m_baseCaption = s.Name();
    m_unitName = m_env.Source ? m_env.Source->UnitName(s.IdUnit()) : QString();
    m_armed = s.AutoStartWeighing();
    m_countdown = std::max(s.MaxAxisInterval(), 0);

    m_view.Caption = m_baseCaption;
    // Channels never start a cycle by themselves: the operator starts it, whatever the setting.
    const bool startsByHand =
        !s.AutoStartWeighing() || IndicatorOutput(s.IdMeasurer()) == TLinkOutput::Channels;
    // A test scale always gets the test page. Otherwise, a scale without automatic start, or one
    // whose indicator outputs channels, gets the manual start page.
    m_view.Display = s.IsTestScale() ? TDisplayPage::TestScale
                     : startsByHand  ? TDisplayPage::ManualStart
                                     : TDisplayPage::Display;
    m_view.VehicleControlsVisible = s.WeighSingleDoubleIsEnabled();
    m_view.ModeVisible = s.SwitchModeEnabled();
    m_view.CountdownVisible = s.MaxAxisInterval() > 0;
    StationView::AxisListTexts(s, m_view);
}

void TWeighingEngine::UpdateScale(const TScale& scale)
{
    // Each call replaces any settings still waiting, so only the latest settings are ever applied.
    m_pendingScale = std::make_unique<TScale>();
    m_pendingScale->CopyFrom(scale);
    if (HasWeighingInProgress()) {
        qCInfo(lcStation).noquote() << "scale" << m_scale->Name()
                                    << ": the new settings are taken once the weighing in progress has ended";
        return;
    }
    ApplyPendingScale();
}

void TWeighingEngine::ApplyPendingScale()
{
    if (!m_pendingScale || HasWeighingInProgress())
        return;
    // The settings are moved out first, so HasPendingScale is false from here on, even if a later
    // step leads back into this method.
    const std::unique_ptr<TScale> next = std::move(m_pendingScale);
    const bool reconnect = m_linkWanted;
    // The old capture was built on *m_scale, so it is closed and destroyed before the settings are
    // overwritten. The scale keeps its own Id, because CopyFrom would overwrite it.
    m_capture->Disconnect();
    m_capture.reset();
    const int id = m_scale->Id();
    m_scale->CopyFrom(*next);
    m_scale->SetId(id);
    m_capture = std::make_unique<TWeighingCapture>(*m_scale, static_cast<ICaptureCycle&>(*this), *m_env.Clock,
                                                   *m_env.Timers, m_env.CreateLink);
    ConfigureFromScale();
    qCInfo(lcStation).noquote() << "scale" << m_scale->Name() << "works with its new settings";
    // The link is reopened only if the window had asked for it before; otherwise it stays closed
    // until ConnectTransmission.
    if (reconnect)
        ConnectTransmission();
    RefreshMassState();
    RefreshActions();
    Q_EMIT AxlesChanged(-1);
    Q_EMIT Changed();
}

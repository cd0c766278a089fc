/*
 * Derives each part of the station window from the scale, its current weighing and the link state.
 * These are free functions that keep no state, so the engine can call them in any order each time
 * it rebuilds its TStationView.
 */
#include "uStationView.h"

#include "uStationTexts.h"

namespace StationView {

// The checks run in a fixed order: a missing type is an error before anything else. Single and
// axle weighings never need a vehicle number, and a second pass takes its identity from the first.
// Only a new double first pass is checked for the number. isError is reset first, so only those
// two cases report an error.
QString KindText(const TCustomScale& scale, const QString& firstWeighingIdent, bool& isError)
{
    const TCustomWeighting& weighting = scale.WeightingItem();
    isError = false;
    if (weighting.IdWeightingType() <= 0) {
        isError = true;
        return StationTexts::SelectType();
    }
    if (weighting.WeightingKind() == wkSingle)
        return StationTexts::WeighingSingle();
    if (weighting.WeightingKind() == wkAxle)
        return StationTexts::AxleKind(scale.WeighAxisWheelCanal());
    if (weighting.IsAwaitingSecond())
        return StationTexts::DoubleSecond(firstWeighingIdent);
    // The database refuses a first pass without a vehicle number: say so before it is weighed.
    if (scale.CarNbr().isEmpty()) {
        isError = true;
        return StationTexts::DoubleFirst() + QStringLiteral(" - ") + StationTexts::VehicleNumberMissing();
    }
    return StationTexts::DoubleFirst();
}

// While a cycle runs, the before-cycle commands are off and only finishing and weighing are
// offered. Weighing also needs a chosen type. ManualAxis, TestStart and TestAddAxis ignore
// inProgress; they depend only on the scale's settings and whether it is a test scale.
TStationActions Actions(const TCustomScale& scale, bool inProgress)
{
    const TCustomWeighting& weighting = scale.WeightingItem();
    const bool off = !inProgress;
    TStationActions a;
    a.SettingsArea = off;
    a.WeightTypeVehicle = off && scale.WeighSingleDoubleIsEnabled();
    a.Searcher = off;
    a.RefreshIdent = off;
    a.FinishWeighting = inProgress;
    a.WeightTypeAxis = off && !weighting.IsAwaitingSecond();
    a.DoWeighting = inProgress && weighting.IdWeightingType() > 0;
    a.SwitchMode = off && scale.SwitchModeEnabled();
    a.ManualAxis = scale.WeighManualAxisIsEnabled() && !scale.IsTestScale();
    a.ManualStart = off && !scale.IsTestScale();
    a.TestStart = scale.IsTestScale();
    a.TestAddAxis = scale.IsTestScale();
    return a;
}

// A test scale has no link, so its weight always counts as stable. Otherwise a missing, silent or
// overdue link outranks out-of-range, which outranks stability.
TMassState Mass(const TCustomScale& scale, const TLinkState& link)
{
    if (scale.IsTestScale())
        return TMassState::Stable;
    if (!link.Present || !link.Communicating || link.Overdue)
        return TMassState::NoCommunication;
    if (link.OutOfRange)
        return TMassState::OutOfRange;
    return link.Stable ? TMassState::Stable : TMassState::Unstable;
}

// isError starts true, so a refused command and the link's troubles are shown as errors. Only the
// KindText branches overwrite it. A test scale skips the link checks and always gets the test
// suffix.
QString InfoLine(const TCustomScale& scale, const TLinkState& link, const QString& actionError,
                 const QString& firstWeighingIdent, bool& isError)
{
    isError = true;
    if (!actionError.isEmpty())
        return actionError;
    if (scale.IsTestScale())
        return KindText(scale, firstWeighingIdent, isError) + StationTexts::TestSuffix();
    if (!link.Present || !link.Communicating || link.Overdue)
        return StationTexts::NoTransmission();
    if (link.OutOfRange)
        return StationTexts::BeyondRange();
    return KindText(scale, firstWeighingIdent, isError);
}

// Any value other than wheels or channels, including axle weighing, gets the axle caption.
QString AxisCaption(const TCustomScale& scale)
{
    switch (scale.WeighAxisWheelCanal()) {
    case TScale::ekWheels:
        return StationTexts::WheelCaption();
    case TScale::ekChannels:
        return StationTexts::ChannelCaption();
    default:
        return StationTexts::AxisCaption();
    }
}

// For axle weighing nothing is set, so the view keeps whatever title and caption it already holds.
void AxisListTexts(const TCustomScale& scale, TStationView& view)
{
    switch (scale.WeighAxisWheelCanal()) {
    case TScale::ekWheels:
        view.AxisListTitle = StationTexts::WheelList();
        view.AxisWeighingCaption = StationTexts::WheelWeighing();
        break;
    case TScale::ekChannels:
        view.AxisListTitle = StationTexts::ChannelList();
        view.AxisWeighingCaption = StationTexts::ChannelWeighing();
        break;
    default:
        break; // the window's own captions
    }
}

} // namespace StationView

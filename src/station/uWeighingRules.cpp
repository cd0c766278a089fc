/*
 * Pure rules for a weighing's kind, its tare field and its totals, taking the weighing, whether a
 * vehicle number is present and the typed tare. Only ComputeTotals writes back into the weighing.
 */
#include "uWeighingRules.h"

#include "helpers/uHelpFunctions.h"
#include "records/cItemWeightAxis.h"

#include <cmath>

namespace WeighingRules {

TTareEdit TareEdit(const TCustomWeighting& weighting, bool hasVehicleNumber, double tare)
{
    switch (weighting.WeightingKind()) {
    case wkAxle:
        return {false, 0, 0};
    case wkSingle:
        // With no vehicle number and a tare of 0, this gives a minimum of 1 and a tare of 1.
        return {true, hasVehicleNumber ? 0.0 : 1.0, tare <= 0 ? 1.0 : tare};
    default:
        return {!weighting.IsAwaitingSecond(), 0, 0};
    }
}

int VehicleKind(bool hasVehicleNumber, double tare)
{
    return hasVehicleNumber && tare == 0 ? wkDouble : wkSingle;
}

int KindAfterTare(int kind, double tare)
{
    if (kind == wkSingle && tare == 0)
        return wkDouble;
    if (kind == wkDouble && tare > 0)
        return wkSingle;
    return kind;
}

int KindForType(int kind, bool hasVehicleNumber)
{
    return kind == wkDouble && !hasVehicleNumber ? wkAxle : kind;
}

double ComputeTotals(TCustomWeighting& weighting, double tare, int accuracy)
{
    const auto round = [accuracy](double value) { return THelpFunctions::RoundToAccuracy(accuracy, value); };
    double sum = 0;
    for (const auto& axis : weighting.Axles())
        sum += axis->ValueReal();
    weighting.SetValueReal(round(sum));
    weighting.SetValueGross(round(sum));
    // Axles of 3000 and 4500 with a single weighing's tare of 2000 give gross 7500, tare 2000 and
    // net 5500. A second pass takes its whole sum as the tare, and fabs keeps the net from being
    // negative.
    if (weighting.IsAwaitingSecond())
        weighting.SetValueTare(round(sum));
    else if (weighting.WeightingKind() == wkSingle)
        weighting.SetValueTare(round(tare));
    else
        weighting.SetValueTare(0);
    weighting.SetValueNet(std::fabs(round(weighting.ValueGross() - weighting.ValueTare())));
    return sum;
}

} // namespace WeighingRules

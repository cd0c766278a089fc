#pragma once
// The rules of the weighing kinds, the vehicle tare and the totals, without state of their own.
#include "records/cItemWeighting.h"

namespace WeighingRules {

// The tare field for the weighing's kind and the tare kept with it: none for axle weighings; a
// typed tare of at least 1 (0 allowed where a vehicle number can find a stored tare) for a single
// weighing; none but editable for a first pass of a double weighing.
struct TTareEdit {
    bool Enabled = false;
    double Minimum = 0;
    double Tare = 0;
};
TTareEdit TareEdit(const TCustomWeighting& weighting, bool hasVehicleNumber, double tare);

// The kind of a vehicle weighing: a double weighing (two passes) when the vehicle's tare is not
// known and a vehicle number can find its first pass, else a single one.
int VehicleKind(bool hasVehicleNumber, double tare);

// The kind once the operator typed a tare: a tare makes a double weighing single, none makes a
// single one double.
int KindAfterTare(int kind, double tare);

// The kind kept when the weighing type changes: a double weighing needs a vehicle number.
int KindForType(int kind, bool hasVehicleNumber);

// Gross, tare and net of the weighing from its axles, rounded to the scale's accuracy (a second
// pass weighs the tare; a single weighing has the typed one). Returns the axles' sum.
double ComputeTotals(TCustomWeighting& weighting, double tare, int accuracy);

} // namespace WeighingRules

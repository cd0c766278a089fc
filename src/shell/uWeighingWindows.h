#pragma once

#include "helpers/uItemIdAndName.h"

#include <QList>

class TFormMainBrimora;

// The weighing types assigned to a scale, by name; every type for 0.
QList<TItemIdAndName> ProgramWeightingTypesOfScale(int idScale);

// Hooks the weighings list (and the windows it opens) to the main window's commands, over the
// program's managers; a weighing stored by any station of this program reads the list again.
void RegisterWeighingWindows(TFormMainBrimora& main);

#pragma once

class TFormMainBrimora;

// Hooks the weighings list (and the windows it opens) to the main window's commands, over the
// program's managers; a weighing stored by any station of this program reads the list again.
void RegisterWeighingWindows(TFormMainBrimora& main);

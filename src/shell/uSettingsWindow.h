#pragma once

class TFormMainBrimora;

// The settings window on the program's managers (actSettings). After Ok the scale buttons follow
// and every open station takes its scale's new settings (after its weighing in progress).
void RegisterSettingsWindow(TFormMainBrimora& main);

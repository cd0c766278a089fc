#pragma once

class TFormMainBrimora;

// Hooks the report creator and the stored reports' ribbon buttons to the main window's commands.
void RegisterReportWindows(TFormMainBrimora& main);

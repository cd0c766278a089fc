#pragma once

class TFormMainBrimora;

// Hooks the module windows to the main window's commands: one RegisterWindowFactory line per
// window that exists. A command without a line tells the user it is not available yet. The
// windows get the program's managers here (TAttributePanelContext::Program is defined beside).
void RegisterModuleWindows(TFormMainBrimora& main);

#pragma once

class TFormMainBrimora;

// The users and access-rights windows and the change of one's own password, hooked to the main
// window's commands.
void RegisterAccessWindows(TFormMainBrimora& main);

#pragma once
#include <QString>

#include <functional>

class TFormMainBrimora;
struct TElementWindowsContext;

// The element list and element windows of the main window: the all-elements command and the
// element type buttons open the list (one at a time, for the type asked for); the list opens
// element windows as child windows (one per element); the combo panels open an element as a
// dialog, or bring its open window forward. Saving or deleting an element refreshes the list.
void RegisterElementWindows(TFormMainBrimora& main);
// The same over other managers (a test's own database). context is asked each time a window opens.
void RegisterElementWindows(TFormMainBrimora& main, std::function<TElementWindowsContext()> context);
// The key of the child window of a stored element.
QString ElementWindowKey(int idElement);

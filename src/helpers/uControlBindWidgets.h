#pragma once
#include <QString>

class QWidget;
class TBaseControlBind;

// Binds an editor widget to a published property of an item: edits flow into the item, and
// SetControlValue shows new values in the widget. Subclassed widgets are recognised by their
// base kind. A widget of another kind (a tab page, say) is recorded but carries no value.
// Returns false when the item has no such property.
bool BindControl(TBaseControlBind& item, QWidget* control, const QString& propertyName);

// A date or time editor shows its minimum as an empty field; that is how "no date" is edited.
void MakeDateTimeEditNullable(QWidget* control);

#pragma once
#include <QString>
#include <QVariant>

class TItemDBBase;

// What the attribute editor panels decide about a value, kept apart from the widgets.
namespace AttributePanel {

// Data types that get an editor panel (20 files and 22 pictures do not).
bool HasPanel(int dataType);
// The value a panel puts into a cleared value: 0, an empty text, false, or null for dates.
QVariant EmptyValue(int dataType);
// Whether a value kept for the next weighing is to be stored with it again: numbers and yes/no
// always, dates, dictionary entries and elements unless null or 0, texts unless null or empty.
bool KeptValueIsModified(int dataType, const QVariant& value);
// Prepares a value (a weighing's or an element's) for a new record: Id 0, and either the empty
// value with IsModified cleared, or the kept value with IsModified by the rule above. Returns
// the value to show in the editor. Objects of any other kind are left alone.
QVariant ResetValue(TItemDBBase& value, bool clear);
// The value objects the panels edit: a weighing's or an element's attribute value.
bool IsAttributeValue(const TItemDBBase& item);
int DataTypeOf(const TItemDBBase& item);
int KindOf(const TItemDBBase& item);

// Function keys of the k-th combo panel of a station (k from 1): F2 to F12 for the search and
// Shift+F2 to Shift+F12 for the add command; empty from the twelfth on.
QString SearchShortcut(int k);
QString AddShortcut(int k);

} // namespace AttributePanel

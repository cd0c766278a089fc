#pragma once
#include <QList>
#include <QString>

// The rows shipped with every database (ids 1..300, db/090_default_rows.sql) carry Polish names.
// The program shows them in the user's language as long as the stored name is still the shipped
// one; a shipped row that someone renamed shows its own name, in every language. The stored name
// itself never changes by this: an item remembers it and a save writes it back
// (TItemDBBase::NameToStore).
enum class TShippedTable { None, Dictionaries, DictionaryItems, AttributeTypes };

// Which shipped row an item shows the name of; Table None for items of other kinds.
struct TShippedRow {
    TShippedTable Table = TShippedTable::None;
    int Id = 0;
};

namespace ShippedNames {

// The name the database ships for the row; empty for a row shipped without a translatable name
// (the weight units "kg" and "t" read the same in every language) or not shipped at all.
QString StoredName(const TShippedRow& row);
// The name in the active language; empty when no language catalogue is installed.
QString TranslatedName(const TShippedRow& row);
// The name to show for a row whose stored name is `stored`.
QString ShownName(const TShippedRow& row, const QString& stored);
// Every row with a translated name, in the order of db/.
QList<TShippedRow> Rows();

} // namespace ShippedNames

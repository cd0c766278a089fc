/*
 * Keeps a fixed table of the shipped rows whose names are translated, each given by table and id,
 * with the name as stored and the catalogue key of its translation. Every lookup goes through
 * Find, a linear scan of that table. StoredName and TranslatedName read the two texts of the
 * match, and ShownName weighs them against the name actually read from the database to pick what
 * to display. Rows lists the table's rows in table order, and nothing here writes or caches
 * anything.
 */
#include "uShippedNames.h"

#include <QCoreApplication>

namespace {

// One row of the table. Stored must equal the database text after trimming for ShownName to
// translate it, and Key must have a translation in the catalogue, or TranslatedName gives empty.
struct TShippedName {
    TShippedTable Table;
    int Id;
    const char* Stored; // as db/090_default_rows.sql writes it
    const char* Key;    // its text in each language
};

using T = TShippedTable;

// Their texts in each language are messages of the catalogues (translations/ortavel_*.ts).
const TShippedName kNames[] = {
    {T::Dictionaries, 1, "Grupy dostępu", "strtxtShippedNamesDictionary001"},
    {T::Dictionaries, 2, "Uprawnienia", "strtxtShippedNamesDictionary002"},
    {T::Dictionaries, 3, "Poziomy dostępu", "strtxtShippedNamesDictionary003"},
    {T::Dictionaries, 4, "Typy danych atrybutów", "strtxtShippedNamesDictionary004"},
    {T::Dictionaries, 5, "Jednostki wagi", "strtxtShippedNamesDictionary005"},
    {T::DictionaryItems, 1, "Administratorzy", "strtxtShippedNamesDictionaryItem001"},
    {T::DictionaryItems, 2, "Operatorzy", "strtxtShippedNamesDictionaryItem002"},
    {T::DictionaryItems, 3, "Ustawienia", "strtxtShippedNamesDictionaryItem003"},
    {T::DictionaryItems, 4, "Słowniki", "strtxtShippedNamesDictionaryItem004"},
    {T::DictionaryItems, 5, "Prawa dostępu", "strtxtShippedNamesDictionaryItem005"},
    {T::DictionaryItems, 6, "Użytkownicy", "strtxtShippedNamesDictionaryItem006"},
    {T::DictionaryItems, 7, "Brak dostępu", "strtxtShippedNamesDictionaryItem007"},
    {T::DictionaryItems, 8, "Tylko odczyt", "strtxtShippedNamesDictionaryItem008"},
    {T::DictionaryItems, 9, "Własne rekordy", "strtxtShippedNamesDictionaryItem009"},
    {T::DictionaryItems, 10, "Pełny dostęp", "strtxtShippedNamesDictionaryItem010"},
    {T::DictionaryItems, 11, "Liczba całkowita", "strtxtShippedNamesDictionaryItem011"},
    {T::DictionaryItems, 12, "Liczba dziesiętna", "strtxtShippedNamesDictionaryItem012"},
    {T::DictionaryItems, 13, "Data", "strtxtShippedNamesDictionaryItem013"},
    {T::DictionaryItems, 14, "Data i czas", "strtxtShippedNamesDictionaryItem014"},
    {T::DictionaryItems, 15, "Czas", "strtxtShippedNamesDictionaryItem015"},
    {T::DictionaryItems, 16, "Element słownika", "strtxtShippedNamesDictionaryItem016"},
    {T::DictionaryItems, 17, "Tekst krótki", "strtxtShippedNamesDictionaryItem017"},
    {T::DictionaryItems, 18, "Tekst długi", "strtxtShippedNamesDictionaryItem018"},
    {T::DictionaryItems, 19, "Tak/Nie", "strtxtShippedNamesDictionaryItem019"},
    {T::DictionaryItems, 20, "Plik", "strtxtShippedNamesDictionaryItem020"},
    {T::DictionaryItems, 21, "Element", "strtxtShippedNamesDictionaryItem021"},
    {T::DictionaryItems, 22, "Obraz", "strtxtShippedNamesDictionaryItem022"},
    {T::DictionaryItems, 43, "Ważenia", "strtxtShippedNamesDictionaryItem043"},
    {T::DictionaryItems, 44, "Raporty", "strtxtShippedNamesDictionaryItem044"},
    {T::DictionaryItems, 45, "Elementy", "strtxtShippedNamesDictionaryItem045"},
    {T::DictionaryItems, 46, "Typy elementów i atrybuty", "strtxtShippedNamesDictionaryItem046"},
    {T::DictionaryItems, 47, "Typy ważeń", "strtxtShippedNamesDictionaryItem047"},
    {T::AttributeTypes, 13, "Numer rejestracyjny", "strtxtShippedNamesAttributeType013"},
};

// Returns the first entry with the same table and id, or nullptr. A row with Table None never
// matches, because no entry uses None. The pointer points into the static table, so it stays valid
// for the whole run.
const TShippedName* Find(const TShippedRow& row)
{
    for (const TShippedName& name : kNames)
        if (name.Table == row.Table && name.Id == row.Id)
            return &name;
    return nullptr;
}

} // namespace

namespace ShippedNames {

QString StoredName(const TShippedRow& row)
{
    const TShippedName* name = Find(row);
    // The literals are decoded as UTF-8 to keep their Polish letters. A row not in the table gives
    // an empty QString.
    return name ? QString::fromUtf8(name->Stored) : QString();
}

QString TranslatedName(const TShippedRow& row)
{
    const TShippedName* name = Find(row);
    if (!name)
        return {};
    // Without any catalogue (the setup tool, a test without languages) qtTrId gives the key back.
    const QString text = qtTrId(name->Key);
    // A result equal to the key means no translation was found. Empty is returned instead, so
    // ShownName keeps the stored name rather than showing a key.
    return text == QLatin1String(name->Key) ? QString() : text;
}

// Example: row {DictionaryItems, 2} read as "Operatorzy " trims to the shipped name, so its
// catalogue text is shown. Read as any other text, it differs and comes back unchanged, spaces
// included.
QString ShownName(const TShippedRow& row, const QString& stored)
{
    // Only a name still as shipped is translated: a renamed row is the user's own.
    if (row.Table == TShippedTable::None || stored.trimmed() != StoredName(row))
        return stored;
    // No catalogue, or a key the catalogue lacks, gives empty here, and then the stored name is
    // shown as it is.
    const QString translated = TranslatedName(row);
    return translated.isEmpty() ? stored : translated;
}

QList<TShippedRow> Rows()
{
    QList<TShippedRow> rows;
    // One TShippedRow per entry, in table order, without the texts.
    for (const TShippedName& name : kNames)
        rows.append({name.Table, name.Id});
    return rows;
}

} // namespace ShippedNames

// The rows shipped with the database (ids 1..300) in the user's language: read through the
// managers in Polish, English and German, saved back with their stored names untouched, and a
// renamed shipped row keeping its own name.
#include "CatalogueTestUtil.h"
#include "access/cAccessManagers.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "catalogues/cServiceDictionary.h"
#include "data/uShippedNames.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace CatalogueTest;

namespace {

constexpr int VehicleNumber = 13; // attribute type
constexpr int ShortText = 17;     // entry of the attribute data types
constexpr int Operators = 2;      // entry of the access groups
constexpr int AttributeNameColumn = 1;
constexpr int AttributeIsActiveColumn = 4;

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "test_shippednames_db";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

template <class T> const T* FindById(const TItemList<T>& list, int id)
{
    for (const auto& item : list)
        if (item->Id() == id)
            return item.get();
    return nullptr;
}

QString Stored(TConnectionFb& c, const char* table, int id)
{
    return Scalar(c, QStringLiteral("select NAME from %1 where ID = ?").arg(QLatin1String(table)), {id})
        .toString();
}

// A weighing type asking for the vehicle number, so its attribute link carries that name.
void AddTypeWithVehicleNumber(TConnectionFb& c)
{
    Exec(c, "insert into WEIGHT_TYPES (ID, NAME) values (301, 'Delivery')");
    Exec(c, "insert into WEIGHT_ATTR_TYPES (ID, ID_WEIGHTING_TYPE, ID_ATTRIBUTE_TYPE, NUMBER_ON_LIST) "
            "values (301, 301, 13, 1)");
}

// What the managers of a fresh start give for the shipped rows the tests look at.
struct TShown {
    QString VehicleNumber;
    QString VehicleNumberLink; // on the weighing type's list of attributes
    QString ShortText;
    QString DataTypes; // the dictionary
    QString Operators; // the access group
};

TShown ReadThroughManagers(TConnectionFb& c)
{
    TAccessManagers access(c);
    access.Users.CurrentUser().SetId(1);
    TManagerElemAttribTypes catalogue(c, access);
    TManagerWeightingTypes weighingTypes(c, access, catalogue, {});
    TShown shown;
    if (const auto* type = FindById(catalogue.GetAttributeTypes(), VehicleNumber))
        shown.VehicleNumber = type->Name();
    TItemList<TWeightingAttribType> links;
    weighingTypes.GetTypeAttributes(301, links);
    if (!links.empty())
        shown.VehicleNumberLink = links[0]->Name();
    TItemList<TDictionaryItem> entries;
    access.Dictionaries.GetDictionaryEntries(entries, TDictionary::DataTypes);
    if (const auto* entry = FindById(entries, ShortText))
        shown.ShortText = entry->Name();
    if (const auto* dictionary = FindById(access.Dictionaries.GetDictionaries(), TDictionary::DataTypes))
        shown.DataTypes = dictionary->Name();
    access.Dictionaries.GetDictionaryEntries(entries, TDictionary::AccessGroups);
    if (const auto* group = FindById(entries, Operators))
        shown.Operators = group->Name();
    return shown;
}

} // namespace

// The program's table of shipped names is the database's: every shipped row with a word for a
// name is in it with its stored name, and every language gives it a text (Polish: the stored one).
TEST(ShippedNames, TableMatchesTheShippedRowsAndEveryLanguageNamesThem)
{
    EnsureApplication();
    TTestDatabase db;
    struct {
        const char* Table;
        TShippedTable Kind;
    } const tables[] = {{"DICTIONARIES", TShippedTable::Dictionaries},
                        {"DICTIONARY_ITEMS", TShippedTable::DictionaryItems},
                        {"ATTRIBUTE_TYPES", TShippedTable::AttributeTypes}};
    int named = 0;
    for (const auto& table : tables) {
        TFbTransaction t(db.Connection(), true);
        TFbQuery rows(t);
        rows.Prepare(QStringLiteral("select ID, NAME from %1 where ID <= 300 order by ID")
                         .arg(QLatin1String(table.Table)));
        rows.Execute();
        while (rows.Next()) {
            const TShippedRow row{table.Kind, rows.Value(0).toInt()};
            const QString name = rows.Value(1).toString();
            const std::string where = std::string(table.Table) + " " + std::to_string(row.Id);
            if (name == QLatin1String("kg") || name == QLatin1String("t")) {
                EXPECT_TRUE(ShippedNames::StoredName(row).isEmpty()) << where;
                continue;
            }
            EXPECT_EQ(ShippedNames::StoredName(row), name) << where;
            ++named;
        }
    }
    EXPECT_EQ(ShippedNames::Rows().size(), named) << "the table names rows the database does not ship";

    TdmLang lang;
    for (int language : {TManagerLanguages::Polish, TManagerLanguages::English, TManagerLanguages::German}) {
        lang.SetActiveLanguage(language);
        for (const TShippedRow& row : ShippedNames::Rows()) {
            const QString text = ShippedNames::TranslatedName(row);
            EXPECT_FALSE(text.isEmpty()) << "row " << row.Id << " in language " << language;
            if (language == TManagerLanguages::Polish) {
                EXPECT_EQ(text, ShippedNames::StoredName(row)) << "row " << row.Id;
            }
        }
    }
}

TEST(ShippedNames, ManagersGiveTheShippedRowsInTheUsersLanguage)
{
    EnsureApplication();
    TTestDatabase db;
    AddTypeWithVehicleNumber(db.Connection());
    struct {
        int Language;
        TShown Expected;
    } const cases[] = {
        {TManagerLanguages::Polish,
         {"Numer rejestracyjny", "Numer rejestracyjny", "Tekst krótki", "Typy danych atrybutów",
          "Operatorzy"}},
        {TManagerLanguages::English,
         {"Vehicle number", "Vehicle number", "Short text", "Attribute data types", "Operators"}},
        {TManagerLanguages::German,
         {"Kennzeichen", "Kennzeichen", "Kurztext", "Datentypen der Attribute", "Bediener"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        TdmLang lang;
        ASSERT_EQ(lang.SetActiveLanguage(c.Language), c.Language);
        const TShown shown = ReadThroughManagers(db.Connection());
        EXPECT_EQ(shown.VehicleNumber, c.Expected.VehicleNumber);
        EXPECT_EQ(shown.VehicleNumberLink, c.Expected.VehicleNumberLink);
        EXPECT_EQ(shown.ShortText, c.Expected.ShortText);
        EXPECT_EQ(shown.DataTypes, c.Expected.DataTypes);
        EXPECT_EQ(shown.Operators, c.Expected.Operators);
    }
    // Without any language (a tool, a test) the stored names come as they are.
    EXPECT_EQ(ReadThroughManagers(db.Connection()).VehicleNumber, QStringLiteral("Numer rejestracyjny"));
}

// Saving a shipped row shown in English stores its Polish name as it was; a row renamed by the
// user stores and shows that name, in every language.
TEST(ShippedNames, SavesKeepTheStoredNameAndARenamedRowKeepsItsOwn)
{
    EnsureApplication();
    TTestDatabase db;
    TConnectionFb& c = db.Connection();
    AddTypeWithVehicleNumber(c);
    TdmLang lang;
    lang.SetActiveLanguage(TManagerLanguages::English);
    TAccessManagers access(c);
    access.Users.CurrentUser().SetId(1);

    // The attribute type edited in its catalogue window: deactivated, its name untouched.
    {
        TManagerElemAttribTypes catalogue(c, access);
        TDataSourceAttributeTypes& source = *catalogue.GetAttributeTypesSource();
        ASSERT_EQ(source.data(source.index(0, AttributeNameColumn), Qt::DisplayRole).toString(),
                  QStringLiteral("Vehicle number"));
        ASSERT_TRUE(source.setData(source.index(0, AttributeIsActiveColumn), false, Qt::EditRole));
        const TResultRec saved = catalogue.SaveCatalogue(2);
        ASSERT_TRUE(saved.Success) << saved.ErrorMessage.toStdString();
    }
    EXPECT_EQ(Stored(c, "ATTRIBUTE_TYPES", VehicleNumber), QStringLiteral("Numer rejestracyjny"));
    EXPECT_EQ(Scalar(c, "select IS_ACTIVE from ATTRIBUTE_TYPES where ID = 13").toInt(), 0);

    // A shipped dictionary entry saved on its own, as the access groups do.
    {
        const TServiceDictionary service(&c);
        TItemList<TDictionaryItem> groups;
        service.LoadEntries(TDictionary::AccessGroups, groups);
        TDictionaryItem* group = nullptr;
        for (auto& entry : groups)
            if (entry->Id() == Operators)
                group = entry.get();
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->Name(), QStringLiteral("Operators"));
        const auto copy = CloneItem(*group); // windows edit copies
        copy->SetIsModified(true);
        const TResultRec saved = service.SaveEntry(*copy, 1);
        ASSERT_TRUE(saved.Success) << saved.ErrorMessage.toStdString();
    }
    EXPECT_EQ(Stored(c, "DICTIONARY_ITEMS", Operators), QStringLiteral("Operatorzy"));

    // Renamed by the user: the new name is stored and is the row's name from then on.
    {
        TManagerElemAttribTypes catalogue(c, access);
        TDataSourceAttributeTypes& source = *catalogue.GetAttributeTypesSource();
        ASSERT_TRUE(
            source.setData(source.index(0, AttributeNameColumn), QStringLiteral("Plate"), Qt::EditRole));
        const TResultRec saved = catalogue.SaveCatalogue(2);
        ASSERT_TRUE(saved.Success) << saved.ErrorMessage.toStdString();
    }
    EXPECT_EQ(Stored(c, "ATTRIBUTE_TYPES", VehicleNumber), QStringLiteral("Plate"));
    for (int language : {TManagerLanguages::English, TManagerLanguages::Polish, TManagerLanguages::German}) {
        lang.SetActiveLanguage(language);
        const TShown shown = ReadThroughManagers(c);
        EXPECT_EQ(shown.VehicleNumber, QStringLiteral("Plate")) << language;
        EXPECT_EQ(shown.VehicleNumberLink, QStringLiteral("Plate")) << language;
    }

    // Renamed back to the shipped name: translated again.
    Exec(c, "update ATTRIBUTE_TYPES set NAME = 'Numer rejestracyjny' where ID = 13");
    lang.SetActiveLanguage(TManagerLanguages::English);
    EXPECT_EQ(ReadThroughManagers(c).VehicleNumber, QStringLiteral("Vehicle number"));
}

// The rows of the search windows over a real database (dictionary entries, contractors and
// products with their additional texts, other elements, weighings by search kind), the column
// rules, and the filter row's matching.
#include "../catalogues/CatalogueTestUtil.h"
#include "access/cAccessManagers.h"
#include "catalogues/cManagerElements.h"
#include "records/cServiceSearcher.h"
#include "records/uFilterRowModel.h"

#include <QCoreApplication>
#include <QStandardItemModel>
#include <gtest/gtest.h>

using namespace CatalogueTest;

namespace {
// Members are built in declaration order: the database first, then the managers and the elements
// on its connection. The service comes last, as it takes the connection, the dictionaries manager
// and the elements.
struct TSearcherFixture {
    TTestDatabase db;
    TAccessManagers managers{db.Connection()};
    TManagerElements elements{db.Connection()};
    TServiceSearcher service{&db.Connection(), managers.Dictionaries, elements};

    // Loads the hits for input and returns their names in order, checking that no freshly loaded
    // hit reports itself modified.
    QStringList Names(const TSearcherInput& input) const
    {
        TItemList<TItemSearcher> hits;
        service.LoadSearchList(input, hits);
        QStringList names;
        for (const auto& hit : hits) {
            EXPECT_FALSE(hit->IsModified());
            names << hit->Name();
        }
        return names;
    }
    // kind goes to ID_KIND. For the dictionary attribute in these tests it holds the dictionary
    // id; otherwise it stays null.
    void AddAttribute(int id, const QString& name, int dataType, QVariant kind = {})
    {
        Exec(db.Connection(),
             "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE, ID_KIND) values (?, ?, ?, ?)",
             {id, name, dataType, kind});
    }
    // order is stored as NUMBER_ON_LIST, which decides which of an element's values are listed
    // first.
    void Link(int id, int elementType, int attribute, int order)
    {
        Exec(db.Connection(),
             "insert into ELEM_ATTR_TYPES (ID, ID_ELEMENT_TYPE, ID_ATTRIBUTE_TYPE, NUMBER_ON_LIST) values "
             "(?, ?, ?, ?)",
             {id, elementType, attribute, order});
    }
    // Elements are active unless active is given as 0.
    void Element(int id, int type, const QString& name, int active = 1)
    {
        Exec(db.Connection(),
             "insert into ELEMENTS (ID, NAME, ID_ELEMENT_TYPE, IS_ACTIVE) values (?, ?, ?, ?)",
             {id, name, type, active});
    }
    // Stores a text value of an element's attribute in VALUE_TEXT_100.
    void Text(int id, int element, int attribute, const QString& text)
    {
        Exec(db.Connection(),
             "insert into ELEM_ATTR_VALUES (ID, ID_ELEMENT, ID_ATTRIBUTE_TYPE, VALUE_TEXT_100) values (?, ?, "
             "?, ?)",
             {id, element, attribute, text});
    }
};

// Selector and Source mean different things per call. For search lists they are the data type and
// the dictionary or element type; for weighings they are the scale and the weighing kind.
TSearcherInput Input(int selector, int source, bool onlyActive = true)
{
    TSearcherInput input;
    input.Selector = selector;
    input.Source = source;
    input.OnlyActive = onlyActive;
    return input;
}
} // namespace

TEST(ServiceSearcher, DictionaryEntriesAndOrdinaryElementsComeFromTheManagers)
{
    TSearcherFixture f;
    Exec(f.db.Connection(), "insert into DICTIONARIES (ID, NAME) values (301, 'Colours')");
    Exec(f.db.Connection(),
         "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, IS_ACTIVE) values (302, 301, 'Red', 1)");
    Exec(f.db.Connection(),
         "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, IS_ACTIVE) values (303, 301, 'Grey', 0)");
    Exec(f.db.Connection(), "insert into ELEMENT_TYPES (ID, NAME) values (5, 'Drivers')");
    f.Element(401, 5, QStringLiteral("Adam"));
    f.Element(402, 5, QStringLiteral("Ewa"), 0);

    // Selector 16 reads the entries of dictionary 301, and selector 21 the elements of type 5.
    // Only active ones are returned unless onlyActive is false.
    EXPECT_EQ(f.Names(Input(16, 301)), QStringList({"Red"}));
    EXPECT_EQ(f.Names(Input(16, 301, false)), QStringList({"Red", "Grey"}));
    EXPECT_EQ(f.Names(Input(21, 5)), QStringList({"Adam"}));
    EXPECT_EQ(f.Names(Input(21, 5, false)), QStringList({"Adam", "Ewa"}));
    // Other data types and unknown sources give nothing.
    EXPECT_TRUE(f.Names(Input(17, 301)).isEmpty());
    EXPECT_TRUE(f.Names(Input(16, 999)).isEmpty());

    // A dictionary entry carries its id and no additional texts.
    TItemList<TItemSearcher> hits;
    f.service.LoadSearchList(Input(16, 301), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->Id(), 302);
    EXPECT_TRUE(hits[0]->Additional1().isEmpty());
}

TEST(ServiceSearcher, ContractorsAndProductsCarryTheirFirstFourValuesAsTexts)
{
    TSearcherFixture f;
    Exec(f.db.Connection(), "insert into ELEMENT_TYPES (ID, NAME) values (1, 'Contractors')");
    Exec(f.db.Connection(), "insert into ELEMENT_TYPES (ID, NAME) values (2, 'Products')");
    Exec(f.db.Connection(), "insert into DICTIONARIES (ID, NAME) values (301, 'Towns')");
    Exec(f.db.Connection(),
         "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME) values (302, 301, '00-950 Warszawa')");
    // Type 17 is a text, 16 is a dictionary item whose dictionary is given through ID_KIND, and 20
    // is a file.
    f.AddAttribute(311, QStringLiteral("Code"), 17);
    f.AddAttribute(312, QStringLiteral("Contract"), 20); // a file: no value, skipped
    f.AddAttribute(313, QStringLiteral("Address"), 17);
    f.AddAttribute(314, QStringLiteral("Town"), 16, 301);
    f.AddAttribute(315, QStringLiteral("Tax number"), 17);
    f.AddAttribute(316, QStringLiteral("Remark"), 17); // a fifth value: not listed
    // Links all six attributes to contractors in list order 1 to 6. Products get only Code.
    int order = 0;
    for (int attribute : {311, 312, 313, 314, 315, 316}) {
        ++order;
        f.Link(320 + order, 1, attribute, order);
    }
    f.Link(330, 2, 311, 1);
    f.Element(401, 1, QStringLiteral("Kruszbet"));
    f.Element(402, 1, QStringLiteral("Old firm"), 0);
    f.Element(403, 2, QStringLiteral("Sand"));
    f.Text(501, 401, 311, QStringLiteral("K-01"));
    f.Text(502, 401, 313, QStringLiteral("Polna 3"));
    Exec(f.db.Connection(), "insert into ELEM_ATTR_VALUES (ID, ID_ELEMENT, ID_ATTRIBUTE_TYPE, "
                            "VALUE_ID_DICT_ITEM) values (503, 401, 314, 302)");
    f.Text(504, 401, 315, QStringLiteral("525-000-11-22"));
    f.Text(505, 401, 316, QStringLiteral("not shown"));
    f.Text(506, 403, 311, QStringLiteral("P-7"));

    TItemList<TItemSearcher> hits;
    f.service.LoadSearchList(Input(21, 1), hits);
    ASSERT_EQ(hits.size(), 1u);
    const TItemSearcher& hit = *hits[0];
    EXPECT_EQ(hit.Id(), 401);
    EXPECT_EQ(hit.Name(), QStringLiteral("Kruszbet"));
    // The four values, in list order, skip the file attribute and show the town by its dictionary
    // item's name. Remark would be a fifth value and is dropped.
    EXPECT_EQ(QStringList({hit.Additional1(), hit.Additional2(), hit.Additional3(), hit.Additional4()}),
              QStringList({"K-01", "Polna 3", "00-950 Warszawa", "525-000-11-22"}));
    EXPECT_FALSE(hit.IsModified());

    // Loads contractors including inactive ones. The list is replaced, not added to: it ends with
    // two hits, where adding would give three.
    f.service.LoadElementHits(1, false, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1]->Name(), QStringLiteral("Old firm"));
    EXPECT_TRUE(hits[1]->Additional1().isEmpty()); // no values stored: empty texts

    // Products link only Code, so only the first text is filled.
    f.service.LoadSearchList(Input(21, 2), hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->Additional1(), QStringLiteral("P-7"));
    EXPECT_TRUE(hits[0]->Additional2().isEmpty());
}

TEST(ServiceSearcher, WeighingsBySearchKind)
{
    TSearcherFixture f;
    auto& c = f.db.Connection();
    Exec(c, "insert into SCALES (ID, NAME) values (7, 'Seven')");
    Exec(c, "insert into SCALES (ID, NAME) values (8, 'Eight')");
    Exec(c, "insert into WEIGHT_TYPES (ID, NAME) values (301, 'Delivery')");
    // id, scale, kind, ident, deleted, second pass author, minutes ago
    struct TRow {
        int Id, Scale, Kind;
        const char* Ident;
        int Deleted;
        QVariant Author2;
        int Age;
    };
    // Scale 7 with kind 2 keeps only 401: 402 has its second pass, 404 is deleted, and 405 is on
    // scale 8.
    const TRow rows[] = {{401, 7, 2, "WA 1234", 0, {}, 30}, // first pass awaiting its second
                         {402, 7, 2, "KR 555", 0, 1, 20},   // completed double weighing
                         {403, 7, 0, "PO 9", 0, {}, 10},    // axle weighing
                         {404, 7, 2, "GD 77", 1, {}, 5},    // deleted
                         {405, 8, 2, "WA 1234", 0, {}, 1}}; // another scale
    for (const TRow& r : rows)
        Exec(c,
             "insert into WEIGHTINGS (ID, ID_SCALE, ID_WEIGHTING_TYPE, WEIGHTING_KIND, WEIGHTING_IDENT, "
             "IS_DELETED, "
             "ID_AUTHOR_2, CREATION_DATE) values (?, ?, 301, ?, ?, ?, ?, ?)",
             {r.Id, r.Scale, r.Kind, QString::fromLatin1(r.Ident), r.Deleted, r.Author2,
              QDateTime::currentDateTime().addSecs(-60 * r.Age)});

    struct TCase {
        int Scale, Kind;
        QList<int> Ids;
    };
    // Kind 0 lists the three undeleted weighings of scale 7 whatever their kind, newest first (10,
    // 20, then 30 minutes old). The unknown scale 9 gives none.
    for (const TCase& t :
         {TCase{7, 2, {401}}, TCase{7, 0, {403, 402, 401}}, TCase{8, 2, {405}}, TCase{9, 0, {}}}) {
        TItemList<TItemSearcherWeight> list;
        f.service.OpenWeighingIdents(Input(t.Scale, t.Kind), list);
        QList<int> ids;
        for (const auto& row : list)
            ids << row->Id();
        EXPECT_EQ(ids, t.Ids) << t.Scale << "/" << t.Kind;
    }
    TItemList<TItemSearcherWeight> list;
    f.service.OpenWeighingIdents(Input(7, 2), list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->Name(), QStringLiteral("WA 1234"));
    // WeightingType comes back as the type's name, not its id.
    EXPECT_EQ(list[0]->WeightingType(), QStringLiteral("Delivery"));
    EXPECT_EQ(list[0]->WeightingKind(), 2);
    EXPECT_TRUE(list[0]->CreationDate().isValid());
}

TEST(ServiceSearcher, AdditionalColumnsByElementType)
{
    // The application object is static, and so are argc and argv, which must stay valid for as
    // long as it lives. The qtTrId lookups below run with it in place, and it is built only once
    // however often the test runs.
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    struct TCase {
        int DataType, Source;
        QList<bool> Visible;
        QString First;
    };
    // Contractors show all four columns, products one, and other element types and non-element
    // data types none. A column that is not used is titled "Additional 1".
    for (const TCase& t : {TCase{21, 1, {true, true, true, true}, qtTrId("strtxtFormSearcher005")},
                           TCase{21, 2, {true, false, false, false}, qtTrId("strtxtFormSearcher004")},
                           TCase{21, 5, {false, false, false, false}, QStringLiteral("Additional 1")},
                           TCase{16, 1, {false, false, false, false}, QStringLiteral("Additional 1")}}) {
        const QList<TSearcherColumn> columns = SearcherAdditionalColumns(t.DataType, t.Source);
        ASSERT_EQ(columns.size(), 4);
        QList<bool> visible;
        for (const TSearcherColumn& column : columns)
            visible << column.Visible;
        EXPECT_EQ(visible, t.Visible) << t.DataType << "/" << t.Source;
        EXPECT_EQ(columns[0].Title, t.First) << t.DataType << "/" << t.Source;
    }
    // The fourth contractor column has its own translated title as well.
    EXPECT_EQ(SearcherAdditionalColumns(21, 1)[3].Title, qtTrId("strtxtFormSearcher003"));
}

TEST(FilterRow, ContainsRuleAndPatternMatching)
{
    struct TRule {
        const char* Typed;
        const char* Stored;
    };
    // ContainsRule puts a % in front unless the text already starts with one. An empty text stays
    // empty, so no rule is set.
    for (const TRule& r : {TRule{"", ""}, TRule{"abc", "%abc"}, TRule{"%abc", "%abc"}, TRule{"a%c", "%a%c"}})
        EXPECT_EQ(TFilterRowModel::ContainsRule(QString::fromUtf8(r.Typed)), QString::fromUtf8(r.Stored))
            << r.Typed;

    struct TMatch {
        const char* Pattern;
        const char* Text;
        bool Matches;
    };
    // % stands for any run of characters and _ for exactly one; everything else is literal and
    // compared without regard to case. So "a.c" needs a real dot and "(1)" its brackets. Matching
    // is anchored only at the start, so "abc" matches "AbCd" but not "xabc".
    for (const TMatch& m :
         {TMatch{"%abc", "xxABCyy", true}, TMatch{"abc", "xabc", false}, TMatch{"abc", "AbCd", true},
          TMatch{"%a_c", "zaXc", true}, TMatch{"%a%c", "a123c9", true}, TMatch{"a.c", "abc", false},
          TMatch{"%(1)", "x(1)", true}, TMatch{"%ż", "ŻÓŁW ż", true}, TMatch{"", "", true}})
        EXPECT_EQ(TFilterRowModel::Matches(QString::fromUtf8(m.Pattern), QString::fromUtf8(m.Text)),
                  m.Matches)
            << m.Pattern << " ~ " << m.Text;
}

TEST(FilterRow, FiltersAtOnceByColumnRuleAndDateAlone)
{
    // Three columns: the vehicle, the timestamp kept as a QDateTime, and the weighing type.
    QStandardItemModel source(0, 3);
    const QDateTime morning(QDate(2026, 3, 14), QTime(7, 15));
    const QDateTime evening(QDate(2026, 3, 15), QTime(19, 40));
    for (const auto& [vehicle, when, type] :
         {std::tuple{"WA 1234", morning, "Delivery"}, std::tuple{"KR 1234", evening, "Dispatch"},
          std::tuple{"PO 555", evening, "Delivery"}}) {
        auto* date = new QStandardItem;
        date->setData(when, Qt::DisplayRole);
        source.appendRow({new QStandardItem(QString::fromLatin1(vehicle)), date,
                          new QStandardItem(QString::fromLatin1(type))});
    }
    TFilterRowModel filter;
    filter.setSourceModel(&source);
    // Only column 0 turns typed text into a contains rule. Other columns match from the start of
    // the text.
    filter.SetContainsColumns({0});
    auto shown = [&] {
        QStringList names;
        for (int row = 0; row < filter.rowCount(); ++row)
            names << filter.index(row, 0).data().toString();
        return names;
    };
    filter.SetFilterValue(0, QStringLiteral("1234"));
    EXPECT_EQ(filter.FilterValue(0), QStringLiteral("%1234"));
    EXPECT_EQ(shown(), QStringList({"WA 1234", "KR 1234"}));
    filter.SetFilterValue(2, QStringLiteral("del")); // not a "contains" column: from the start
    EXPECT_EQ(filter.FilterValue(2), QStringLiteral("del"));
    // Rules on different columns combine: "1234" on column 0 and "del" on column 2 leave only WA
    // 1234.
    EXPECT_EQ(shown(), QStringList({"WA 1234"}));
    filter.SetFilterValue(2, QStringLiteral("livery"));
    // "livery" is inside "Delivery" but not at its start, so no row is left.
    EXPECT_TRUE(shown().isEmpty());
    filter.ClearFilter();
    // The date is typed as the default locale's short date. The 19:40 time on that day does not
    // stop the two evening rows from matching.
    filter.SetFilterValue(1, QLocale().toString(evening.date(), QLocale::ShortFormat));
    EXPECT_EQ(shown(), QStringList({"KR 1234", "PO 555"})); // the time of day does not count
    // An empty value lifts that column's filter, bringing back all three rows.
    filter.SetFilterValue(1, QString());
    EXPECT_EQ(filter.rowCount(), 3);
}

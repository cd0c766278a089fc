// The two search windows offscreen over a real database: the filter row with its "%" rule,
// choosing with Enter, Ok or a double click, rows without id ignored, Escape, the columns by
// element type and the sizes by component size.
#include "../access/AccessFixture.h"
#include "../shell/ModalDriver.h"
#include "Waits.h"
#include "access/cAccessManagers.h"
#include "catalogues/cItemAttributeType.h"
#include "catalogues/cManagerElements.h"
#include "records/cServiceSearcher.h"
#include "records/ui/frmSearcherWeight.h"
#include "records/ui/uFilterGrid.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// Each test gets a fresh test database seeded with one dictionary of four items and three element
// types, and a searcher service built over it. Forms are created per test and destroyed at scope
// end.
class SearcherWindows : public testing::Test {
protected:
    // The application object is made once for the whole suite, since widgets cannot exist before
    // it.
    static void SetUpTestSuite() { EnsureApplication("test_searcherwindows_gui"); }
    void SetUp() override
    {
        // English is made active so the placeholder and header texts can be compared against
        // English strings.
        lang.SetActiveLanguage(TManagerLanguages::English);
        auto& c = db.Connection();
        // Item ids are pre-incremented from 301, so Gravel is 302, Sand ABC 303, Crushed abc stone
        // 304 and Cement 305; the first test expects 305 after choosing Cement.
        ExecSql(c, "insert into DICTIONARIES (ID, NAME) values (301, 'Products')");
        int id = 301;
        for (const char* name : {"Gravel", "Sand ABC", "Crushed abc stone", "Cement"})
            ExecSql(c, "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME) values (?, 301, ?)",
                    {++id, QString::fromLatin1(name)});
        // These three element types are the Type values the column and size cases loop over.
        for (const auto& [type, name] :
             {std::pair{1, "Contractors"}, std::pair{2, "Goods"}, std::pair{5, "Drivers"}})
            ExecSql(c, "insert into ELEMENT_TYPES (ID, NAME) values (?, ?)",
                    {type, QString::fromLatin1(name)});
    }
    // Component size defaults to 1, which the size cases pair with no growth and the application's
    // own font.
    TSearcherInput Input(int selector, int source, int size = 1) const
    {
        TSearcherInput input;
        input.Selector = selector;
        input.Source = source;
        input.ComponentSize = size;
        return input;
    }
    // Reads the given column of every row the view's model holds now, in view order, so rows
    // removed by the filter are absent from the list.
    static QStringList Shown(TFilterGrid* grid, int column)
    {
        QStringList names;
        for (int row = 0; row < grid->View()->model()->rowCount(); ++row)
            names << grid->View()->model()->index(row, column).data().toString();
        return names;
    }

    // Members are built in declaration order: the database must precede the managers, elements and
    // service that take its connection, and the managers and elements must precede the service
    // that uses them.
    TdmLang lang;
    TTestDatabase db;
    TAccessManagers managers{db.Connection()};
    TManagerElements elements{db.Connection()};
    TServiceSearcher service{&db.Connection(), managers.Dictionaries, elements};
};
} // namespace

// The dictionary id set on the value (301) is the one seeded in SetUp, so the form lists its four
// items; 16 and 301 are passed to the input as selector and source as well.
TEST_F(SearcherWindows, TypedTextMatchesAnywhereAndEnterChooses)
{
    TWeightingAttribTypeValue value;
    value.SetIdDictDataType(16);
    value.SetIdKind(301);
    TFormSearcher form(value, Input(16, 301), service);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    TFilterGrid* grid = form.Grid();
    QLineEdit* name = grid->FilterEdit(TFormSearcher::ColumnName);
    // Focus follows the activation asynchronously on some platforms: wait for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == name; }, TestWaits::PatienceMs));
    EXPECT_EQ(name->placeholderText(), QStringLiteral("Filtering"));
    // The edit puts a "%" before the typed text, so "abc" matches anywhere in the name and in
    // either case: both "Sand ABC" and "Crushed abc stone" stay, in their insertion order.
    QTest::keyClicks(name, QStringLiteral("abc"));
    EXPECT_EQ(name->text(), QStringLiteral("%abc"));
    EXPECT_EQ(Shown(grid, TFormSearcher::ColumnName), QStringList({"Sand ABC", "Crushed abc stone"}));
    // A value typed with its own "%" stays as typed.
    name->clear();
    // "%ce%t" is left as typed; only "Cement" has "ce" followed later by "t".
    QTest::keyClicks(name, QStringLiteral("%ce%t"));
    EXPECT_EQ(name->text(), QStringLiteral("%ce%t"));
    EXPECT_EQ(Shown(grid, TFormSearcher::ColumnName), QStringList({"Cement"}));

    // Down moves from the filter edit into the grid onto the one row left, and Return there
    // accepts the dialog with that row.
    QTest::keyClick(name, Qt::Key_Down);
    QTest::keyClick(grid->View(), Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // The chosen item's id lands in the value and marks it modified.
    EXPECT_EQ(value.AttrValue(), QVariant(305));
    EXPECT_TRUE(value.IsModified());
}

TEST_F(SearcherWindows, ColumnsSizesAndOtherTargets)
{
    // One case per element type: the component size passed in, which of the four additional
    // columns are visible, growth over the 520x340 base size, and the grid's font point size.
    struct TCase {
        int Type, Size;
        QList<bool> Shown; // Additional 1..4
        QSize Grown;
        int Points;
    };
    const QFont designed = QApplication::font();
    // Size 1 keeps the application font and base size; sizes 2 and 3 grow the window by 100x50 and
    // 200x100 and set 12 and 16 point fonts.
    for (const TCase& c : {TCase{1, 1, {true, true, true, true}, {0, 0}, designed.pointSize()},
                           TCase{2, 2, {true, false, false, false}, {100, 50}, 12},
                           TCase{5, 3, {false, false, false, false}, {200, 100}, 16}}) {
        // These forms are never shown: size, font and column visibility are checked straight after
        // construction.
        TItemDBBase target;
        TFormSearcher form(target, Input(21, c.Type, c.Size), service);
        const QSize base(520, 340);
        EXPECT_EQ(form.size(), base + c.Grown) << c.Type;
        EXPECT_EQ(form.Grid()->font().pointSize(), c.Points) << c.Type;
        QTableView* view = form.Grid()->View();
        // The id column stays hidden whatever the element type.
        EXPECT_TRUE(view->isColumnHidden(TFormSearcher::ColumnId));
        QList<bool> shown;
        for (int column : {TFormSearcher::ColumnAdditional1, TFormSearcher::ColumnAdditional2,
                           TFormSearcher::ColumnAdditional3, TFormSearcher::ColumnAdditional4})
            shown << !view->isColumnHidden(column);
        EXPECT_EQ(shown, c.Shown) << c.Type;
    }
    TItemDBBase nothing;
    // Element type 1 titles its first additional column with the contractor code header.
    TFormSearcher contractors(nothing, Input(21, 1), service);
    EXPECT_EQ(
        contractors.Grid()->View()->model()->headerData(TFormSearcher::ColumnAdditional1, Qt::Horizontal),
        QVariant(QStringLiteral("Contractor code")));

    // Any other item takes the chosen id and name; a click on Ok without a row keeps the window.
    ExecSql(db.Connection(), "insert into ELEMENTS (ID, NAME, ID_ELEMENT_TYPE) values (401, 'Nowak', 5)");
    // Element 401 is the only element of type 5, so it is row 0 of this form.
    TItemDBBase target;
    TFormSearcher form(target, Input(21, 5), service);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // With no current row, Ok does nothing and the window stays open.
    form.Grid()->View()->setCurrentIndex({});
    form.ActOk();
    EXPECT_TRUE(form.isVisible());
    const QModelIndex row = form.Grid()->View()->model()->index(0, TFormSearcher::ColumnName);
    const QPoint at = form.Grid()->View()->visualRect(row).center();
    // A single click first makes row 0 current; the double click at the same point then accepts
    // with that row's id and name.
    QTest::mouseClick(form.Grid()->View()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(form.Grid()->View()->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(target.Id(), 401);
    EXPECT_EQ(target.Name(), QStringLiteral("Nowak"));
}

TEST_F(SearcherWindows, WeighingSearchFillsTheResult)
{
    auto& c = db.Connection();
    ExecSql(c, "insert into SCALES (ID, NAME) values (7, 'Seven')");
    ExecSql(c, "insert into WEIGHT_TYPES (ID, NAME) values (301, 'Delivery')");
    const QDateTime when(QDate(2026, 3, 14), QTime(9, 45));
    // Ids run 401 to 403 and each creation time is the base time plus the id in seconds, so 403 is
    // the newest; the filter below lists 403 before 401, newest first.
    int id = 400;
    for (const char* ident : {"WA 1234", "KR 777", "WA 99"})
        ExecSql(c,
                "insert into WEIGHTINGS (ID, ID_SCALE, ID_WEIGHTING_TYPE, WEIGHTING_KIND, WEIGHTING_IDENT, "
                "IS_DELETED, "
                "CREATION_DATE) values (?, 7, 301, 2, ?, 0, ?)",
                {++id, QString::fromLatin1(ident), when.addSecs(id)});
    TItemIdAndName result;
    // The callback turns the stored kind number into the text shown in the kind column; all three
    // rows have kind 2.
    TFormSearcherWeight form(result, Input(7, 2), service,
                             [](int kind) { return QStringLiteral("kind %1").arg(kind); });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    TFilterGrid* grid = form.Grid();
    EXPECT_EQ(grid->View()->model()->headerData(TFormSearcherWeight::ColumnVehicle, Qt::Horizontal),
              QVariant(QStringLiteral("Vehicle no.")));
    EXPECT_EQ(Shown(grid, TFormSearcherWeight::ColumnKind), QStringList({"kind 2", "kind 2", "kind 2"}));
    QLineEdit* vehicle = grid->FilterEdit(TFormSearcherWeight::ColumnVehicle);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == vehicle; }, TestWaits::PatienceMs));
    QTest::keyClicks(vehicle, QStringLiteral("wa"));
    EXPECT_EQ(Shown(grid, TFormSearcherWeight::ColumnVehicle), QStringList({"WA 99", "WA 1234"}));
    // Return in the filter edit accepts with the first shown row, 403 "WA 99", without first
    // moving into the grid.
    QTest::keyClick(vehicle, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(result.Id, 403);
    EXPECT_EQ(result.Name, QStringLiteral("WA 99"));

    // Escape leaves the result alone.
    TItemIdAndName untouched;
    // An empty kind callback is passed here; the window is only opened and escaped.
    TFormSearcherWeight again(untouched, Input(7, 2), service, {});
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
    QLineEdit* againVehicle = again.Grid()->FilterEdit(TFormSearcherWeight::ColumnVehicle);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::focusWidget() == againVehicle; }, TestWaits::PatienceMs));
    QTest::keyClick(againVehicle, Qt::Key_Escape);
    EXPECT_EQ(again.result(), QDialog::Rejected);
    // The result keeps its default id 0 because a rejected window writes nothing.
    EXPECT_EQ(untouched.Id, 0);
}

// The object store over a real database: an object with sub-objects written as a tree and read
// back, locale-independent values, refusals, a failing row failing the whole save, root rows.
#include "../access/AccessFixture.h"
#include "../access/EnglishTexts.h"
#include "data/cServiceSerializeDb.h"
#include "data/uPropertyText.h"
#include "helpers/uControlBind.h"

#include <QLocale>
#include <gtest/gtest.h>

// Gadgets for the meta-object compiler live outside the anonymous namespace.
class TSample : public TBaseControlBind {
    // TSample is a gadget with one property of each kind the store converts (int, double, bool,
    // string, date-time, enum and flags), and MetaObject hands the service staticMetaObject so
    // that it can walk these properties by name.
    Q_GADGET
    Q_PROPERTY(int Count MEMBER Count)
    Q_PROPERTY(double Factor MEMBER Factor)
    Q_PROPERTY(bool Enabled MEMBER Enabled)
    Q_PROPERTY(QString Title MEMBER Title)
    Q_PROPERTY(QDateTime From MEMBER From)
    Q_PROPERTY(TKind Kind MEMBER Kind)
    Q_PROPERTY(TParts Parts READ GetParts WRITE SetParts)
public:
    // Q_ENUM lets Kind be stored by enumerator name, so kMonthly is saved as the text "kMonthly"
    // rather than the number 2, and an unknown name can be told apart on load.
    enum TKind { kNone, kDaily, kMonthly };
    Q_ENUM(TKind)
    enum TPart { pHeader = 1, pBody = 2, pFooter = 4 };
    // Parts is a flags property reached through GetParts/SetParts rather than MEMBER, so the
    // accessor path is covered too; pHeader|pFooter (1|4 = 5) is stored as "pHeader,pFooter".
    Q_DECLARE_FLAGS(TParts, TPart)
    Q_FLAG(TParts)

    const QMetaObject* MetaObject() const override { return &staticMetaObject; }
    TParts GetParts() const { return Parts; }
    void SetParts(TParts value) { Parts = value; }

    // These defaults are what a loaded object keeps when a row is excluded or skipped: Count stays
    // 0 in the round trip, and Factor 0 and Kind kNone stay when stored values no longer parse.
    int Count = 0;
    double Factor = 0;
    bool Enabled = false;
    QString Title;
    QDateTime From;
    TKind Kind = kNone;
    TParts Parts;
};

// TField is the sub-object type: each instance goes into a TSerializeSubObjects list with a string
// key, and the tests give each one its IdField as that key.
class TField : public TBaseControlBind {
    Q_GADGET
    Q_PROPERTY(int IdField MEMBER IdField)
    Q_PROPERTY(QString Caption MEMBER Caption)
    Q_PROPERTY(int Width MEMBER Width)
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }
    int IdField = 0;
    QString Caption;
    int Width = 0;
};
// Without these operators TSample::pHeader | TSample::pFooter would not yield a TParts for Fill to
// assign.
Q_DECLARE_OPERATORS_FOR_FLAGS(TSample::TParts)

namespace {
// Root rows are grouped by this item type: LoadItems with parent 0 lists only roots of this type,
// and the same name under another type does not clash.
const QString kType = QStringLiteral("ReportTemplate");
// The list type is written as the VALUE_STR of the LIST row that holds the sub-objects.
const QString kListType = QStringLiteral("TObjectList<cItemReports.TReportField>");

// db is declared before service, and members are built in declaration order, so the connection
// exists when the service takes its address.
struct TStoreFixture {
    TTestDatabase db;
    TServiceSerializeDB service{&db.Connection()};
    // English texts are installed so that refusal messages can be compared with fixed English
    // strings.
    TStoreFixture() { TEnglishTexts::Install(); }
    // Count runs a one-value query on the test database and returns it as an int, 0 if the value
    // is not a number.
    int Count(const QString& sql, const QVariantList& params = {})
    {
        return SqlValue(db.Connection(), sql, params).toInt();
    }
};

// Each of the seven properties gets a value that differs from its default, so a property that
// fails to load shows up.
void Fill(TSample& s)
{
    s.Count = -12;
    // 1234.5625 is 1234 + 9/16, exact in binary, so its text form and the value read back can be
    // compared exactly.
    s.Factor = 1234.5625;
    s.Enabled = true;
    // The title holds a semicolon and single quotes, characters with meaning in SQL text and in
    // lists.
    s.Title = QStringLiteral("Net weights; 'monthly'");
    s.From = QDateTime(QDate(2026, 3, 1), QTime(6, 30));
    s.Kind = TSample::kMonthly;
    s.Parts = TSample::pHeader | TSample::pFooter;
}
} // namespace

// Saves an object with two sub-objects, lists the written rows, then loads it into fresh objects.
TEST(SerializeStore, AnObjectWithSubObjectsRoundTrips)
{
    TStoreFixture f;
    TSample sample;
    Fill(sample);
    TField a, b;
    a.IdField = 7;
    a.Caption = QStringLiteral("Gross");
    a.Width = 80;
    b.IdField = 9;
    b.Caption = QStringLiteral("Net");
    b.Width = 60;
    TSerializeSubObjects fields{kListType, {&a, &b}, {QStringLiteral("7"), QStringLiteral("9")}};
    TResultRec result;
    // Count is excluded by name, and the two true flags come back below as IsDefault and
    // IsChangeable on the root; user 1 saves.
    f.service.SaveObject(QStringLiteral("Monthly"), true, result, {QStringLiteral("Count")}, &fields, &sample,
                         kType, true, 1);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    // On success Status holds the id of the new root row, and its property rows use that id as
    // parent.
    const int root = result.Status;
    EXPECT_GT(root, 300);

    TItemList<TItemSerializeDb> roots;
    // Parent 0 lists root rows only, so exactly the one saved object is expected.
    f.service.LoadItems(kType, 0, roots);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->Name(), QStringLiteral("Monthly"));
    EXPECT_TRUE(roots[0]->IsDefault());
    EXPECT_TRUE(roots[0]->IsChangeable());
    EXPECT_FALSE(roots[0]->IsModified());
    TItemList<TItemSerializeDb> rows;
    // Passing the root id lists its child rows in the order they were saved: six properties, then
    // the LIST row.
    f.service.LoadItems(kType, root, rows);
    QStringList names;
    for (const auto& row : rows)
        names << row->Name();
    EXPECT_EQ(names,
              (QStringList{"Factor", "Enabled", "Title", "From", "Kind", "Parts", "LIST"})); // Count excluded
    // A double is kept as plain decimal text and a bool as "True", the same on every machine.
    EXPECT_EQ(rows[0]->ValueStr, QStringLiteral("1234.5625"));
    EXPECT_EQ(rows[1]->ValueStr, QStringLiteral("True"));
    EXPECT_EQ(rows[4]->ValueStr, QStringLiteral("kMonthly"));
    EXPECT_EQ(rows[5]->ValueStr, QStringLiteral("pHeader,pFooter"));
    EXPECT_TRUE(rows[6]->IsList);
    EXPECT_EQ(rows[6]->ValueStr, kListType);

    TSample loaded;
    TField la, lb;
    // The target list is in reverse order, so a match by position would swap the two captions.
    lb.IdField = 9; // found by key, whatever the order
    la.IdField = 7;
    TSerializeSubObjects target{kListType, {&lb, &la}, {QStringLiteral("9"), QStringLiteral("7")}};
    // LoadObject fills loaded from the property rows and each sub-object whose key matches a
    // stored one.
    f.service.LoadObject(kType, root, &target, &loaded);
    // Count was excluded from the save, so the loaded object keeps its default.
    EXPECT_EQ(loaded.Count, 0);
    EXPECT_EQ(loaded.Factor, sample.Factor);
    EXPECT_TRUE(loaded.Enabled);
    EXPECT_EQ(loaded.Title, sample.Title);
    EXPECT_EQ(loaded.From, sample.From);
    EXPECT_EQ(loaded.Kind, TSample::kMonthly);
    EXPECT_EQ(loaded.Parts, sample.Parts);
    EXPECT_EQ(la.Caption, QStringLiteral("Gross"));
    EXPECT_EQ(la.Width, 80);
    EXPECT_EQ(lb.Caption, QStringLiteral("Net"));
}

// A sub-object list whose key count differs from its object count is left out, but the rest of the
// object still saves.
TEST(SerializeStore, SubObjectsNeedOneKeyEach)
{
    TStoreFixture f;
    TSample sample;
    Fill(sample);
    TField a, b;
    TResultRec result;
    // This first save passes no sub-objects at all, so it writes no LIST row either.
    f.service.SaveObject(QStringLiteral("Plain"), false, result, {}, nullptr, &sample, kType, false, 1);
    ASSERT_TRUE(result.Success);
    TSerializeSubObjects fields{kListType, {&a, &b}, {QStringLiteral("7")}}; // two fields, one key
    f.service.SaveObject(QStringLiteral("Twins"), false, result, {}, &fields, &sample, kType, false, 1);
    ASSERT_TRUE(result.Success);
    // No LIST row anywhere: neither the plain save nor the save with two objects and one key wrote
    // one.
    EXPECT_EQ(f.Count("select count(*) from SERIALIZATION where NAME = 'LIST'"), 0);
    // Seven child rows are the seven properties, Count included, since nothing is excluded here.
    EXPECT_EQ(f.Count("select count(*) from SERIALIZATION where ID_PARENT = ?", {result.Status}), 7);
}

TEST(SerializeStore, ValuesDoNotDependOnTheLocale)
{
    TStoreFixture f;
    // The default locale is restored before the ASSERT, so a failing save cannot leave German as
    // the default for later tests.
    const QLocale saved;
    // German writes decimals with a comma, so a value formatted through the default locale would
    // read 1234,5625.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TSample sample;
    Fill(sample);
    TResultRec result;
    f.service.SaveObject(QStringLiteral("German"), false, result, {}, nullptr, &sample, kType, false, 1);
    QLocale::setDefault(saved);
    ASSERT_TRUE(result.Success);
    EXPECT_EQ(
        SqlValue(f.db.Connection(), "select VALUE_STR from SERIALIZATION where NAME = 'Factor'").toString(),
        QStringLiteral("1234.5625"));
    // 2026-03-01 06:30 as a day number: 46082 days and a quarter plus 1/48.
    EXPECT_EQ(
        SqlValue(f.db.Connection(), "select VALUE_STR from SERIALIZATION where NAME = 'From'").toString(),
        QStringLiteral("46082.270833333336"));

    // Rows written with a decimal comma still load.
    ExecSql(f.db.Connection(), "update SERIALIZATION set VALUE_STR = '2,5' where NAME = 'Factor'");
    // Comma forms are read too: '2,5' gives 2.5, and '46082,5' is the same day plus half a day,
    // that is 12:00.
    ExecSql(f.db.Connection(), "update SERIALIZATION set VALUE_STR = '46082,5' where NAME = 'From'");
    TSample loaded;
    // No sub-object list is passed, so only the properties of loaded are filled.
    f.service.LoadObject(kType, result.Status, nullptr, &loaded);
    EXPECT_EQ(loaded.Factor, 2.5);
    EXPECT_EQ(loaded.From, QDateTime(QDate(2026, 3, 1), QTime(12, 0)));
}

TEST(SerializeStore, StoredValuesThatNoLongerFitAreSkipped)
{
    TStoreFixture f;
    TSample sample;
    Fill(sample);
    TResultRec result;
    f.service.SaveObject(QStringLiteral("Old"), false, result, {}, nullptr, &sample, kType, false, 1);
    ASSERT_TRUE(result.Success);
    // A row whose name matches no property is ignored, so Title keeps the value set before
    // loading.
    ExecSql(f.db.Connection(), "update SERIALIZATION set NAME = 'Vanished' where NAME = 'Title'");
    // Text that does not parse as a double and an enumerator name TKind lacks leave those
    // properties at their defaults.
    ExecSql(f.db.Connection(), "update SERIALIZATION set VALUE_STR = 'many' where NAME = 'Factor'");
    ExecSql(f.db.Connection(), "update SERIALIZATION set VALUE_STR = 'kWeekly' where NAME = 'Kind'");
    TSample loaded;
    loaded.Title = QStringLiteral("kept");
    f.service.LoadObject(kType, result.Status, nullptr, &loaded);
    EXPECT_EQ(loaded.Title, QStringLiteral("kept"));
    EXPECT_EQ(loaded.Factor, 0.0);
    EXPECT_EQ(loaded.Kind, TSample::kNone);
    // One bad row does not stop the rest of the object from loading.
    EXPECT_TRUE(loaded.Enabled); // the others are loaded
    EXPECT_EQ(loaded.From, sample.From);
}

TEST(SerializeStore, ASaveFailsAsAWhole)
{
    TStoreFixture f;
    TSample sample;
    Fill(sample);
    TResultRec result;
    f.service.SaveObject(QStringLiteral("Monthly"), false, result, {}, nullptr, &sample, kType, false, 1);
    ASSERT_TRUE(result.Success);
    // The row count after one good save is the baseline for what the refused saves may leave.
    const int before = f.Count("select count(*) from SERIALIZATION");

    // A duplicate name writes nothing below the refused root.
    f.service.SaveObject(QStringLiteral("MONTHLY "), false, result, {}, nullptr, &sample, kType, false, 1);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("Template MONTHLY exists. Correct the name."));
    // The same name under another item type is another object.
    f.service.SaveObject(QStringLiteral("Monthly"), false, result, {}, nullptr, &sample,
                         QStringLiteral("Other"), false, 1);
    EXPECT_TRUE(result.Success);
    const int withOther = f.Count("select count(*) from SERIALIZATION");

    // A property row the database cannot take: the root written before it is undone too.
    sample.Title = QString(9000, QLatin1Char('x'));
    f.service.SaveObject(QStringLiteral("Too long"), false, result, {}, nullptr, &sample, kType, false, 1);
    EXPECT_FALSE(result.Success);
    EXPECT_FALSE(result.ErrorMessage.isEmpty());
    // The count is back to withOther: the root row of the failed save was removed along with the
    // failing row.
    EXPECT_EQ(f.Count("select count(*) from SERIALIZATION"), withOther);
    EXPECT_GT(withOther, before);

    // Without the reports right nothing is written.
    AddUser(f.db.Connection(), 301, "plain");
    sample.Title = QStringLiteral("ok");
    f.service.SaveObject(QStringLiteral("Mine"), false, result, {}, nullptr, &sample, kType, false, 301);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("You have no access to edit selected element."));
    EXPECT_EQ(f.Count("select count(*) from SERIALIZATION"), withOther);
}

TEST(SerializeStore, RootRowsAreEditedAsAList)
{
    TStoreFixture f;
    TSample sample;
    Fill(sample);
    TResultRec result;
    // Three roots, each written with seven property rows, so eight rows apiece.
    for (const char* name : {"First", "Second", "Third"})
        f.service.SaveObject(QString::fromLatin1(name), false, result, {}, nullptr, &sample, kType, false, 1);
    TItemList<TItemSerializeDb> roots;
    f.service.LoadItems(kType, 0, roots);
    ASSERT_EQ(roots.size(), 3u);

    // A list with no modified items saves without error.
    f.service.SaveItems(roots, result, 1); // nothing modified
    EXPECT_TRUE(result.Success);

    roots[0]->SetName(QStringLiteral("Renamed"));
    roots[0]->SetIsDefault(true);
    roots[1]->SetIsDeleted(true);
    roots[2]->SetName(QStringLiteral("renamed")); // clashes: nothing of the save stays
    f.service.SaveItems(roots, result, 1);
    EXPECT_FALSE(result.Success);
    // Status 2 matches the position of the clashing root in the list.
    EXPECT_EQ(result.Status, 2);
    // The rename of the first root did not reach the database, so the whole save was undone.
    EXPECT_EQ(f.Count("select count(*) from SERIALIZATION where NAME = 'Renamed'"), 0);
    // The modified flags survive the failed save, so the next SaveItems writes these changes
    // again.
    EXPECT_TRUE(roots[0]->IsModified());
    EXPECT_TRUE(roots[1]->IsModified());

    // With the clash removed, the same list saves all three pending changes.
    roots[2]->SetName(QStringLiteral("Third"));
    f.service.SaveItems(roots, result, 1);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    f.service.LoadItems(kType, 0, roots);
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->Name(), QStringLiteral("Renamed"));
    // With two roots left, the 16 rows counted next are 2 × (one root row + seven property rows).
    EXPECT_TRUE(roots[0]->IsDefault());
    // The deleted root took its rows along.
    EXPECT_EQ(f.Count("select count(*) from SERIALIZATION"), 2 * 8);
}

// A connection that was never opened makes every call fail without writing anything, even
// SaveItems with an empty list.
TEST(SerializeStore, NothingHappensWithoutAConnection)
{
    TConnectionFb closed;
    TServiceSerializeDB service(&closed);
    TItemList<TItemSerializeDb> list;
    service.LoadItems(kType, 0, list);
    EXPECT_TRUE(list.empty());
    TResultRec result;
    service.SaveItems(list, result, 1);
    EXPECT_FALSE(result.Success);
    TSample sample;
    Fill(sample);
    service.SaveObject(QStringLiteral("x"), false, result, {}, nullptr, &sample, kType, false, 1);
    EXPECT_FALSE(result.Success);
}

#include "test_serializestore_db.moc"

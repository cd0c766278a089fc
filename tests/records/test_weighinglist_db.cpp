// Weighings written by the station's commit and read back through the station's loads and the
// weighings list, search, chart and photos, against a real database.
#include "TempDir.h"
#include "TestDatabase.h"
#include "access/cAccessManagers.h"
#include "catalogues/cItemWeightingType.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "helpers/uHelpFunctions.h"
#include "records/cManagerChartWeightingList.h"
#include "records/cManagerPhotoWeightingList.h"
#include "records/cManagerWeightingList.h"
#include "station/cServiceCustomScale.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace {
// Set as the current user in the constructor; stored weighings carry it as author and history
// entries as editor.
constexpr int kAdmin = 1;
constexpr int kReader = 7; // read-only for weighings
constexpr int kScaleA = 401;
constexpr int kScaleB = 402;
constexpr int kType = 401;
constexpr int kGravel = 4011;
constexpr int kAcme = 501;

// Runs one statement in its own committed transaction, so each insert is visible to the managers'
// own queries that follow. Parameters bind by position in list order.
void Exec(TConnectionFb& connection, const QString& sql, const QVariantList& params = {})
{
    TFbTransaction t(connection);
    TFbQuery q(t);
    q.Prepare(sql);
    for (int i = 0; i < params.size(); ++i)
        q.SetParam(i, params[i]);
    q.Execute();
    q.Close();
    t.Commit();
}

// Returns the first column of the first row, or a null QVariant when the query yields no row.
QVariant Scalar(TConnectionFb& connection, const QString& sql, const QVariantList& params = {})
{
    TFbTransaction t(connection, true);
    TFbQuery q(t);
    q.Prepare(sql);
    for (int i = 0; i < params.size(); ++i)
        q.SetParam(i, params[i]);
    q.Execute();
    const QVariant value = q.Next() ? q.Value(0) : QVariant();
    q.Close();
    t.Commit();
    return value;
}

// Hour 10 by default; Day(d, 0) is midnight, used as the start of periods so a day's 10 o'clock
// weighing falls inside.
QDateTime Day(int day, int hour = 10)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, 0));
}

// One attribute of the test weighing type: what the station sets, what a load gives back, what
// the list shows.
struct TAttr {
    // Attribute type id, also the key used to set and find values.
    int Id;
    int DataType;
    int Kind;
    // Loaded can differ from Set: attribute 419 is set to true and loads as 1.
    QVariant Set;
    QVariant Loaded;
    // Listed differs for the dictionary attribute (the item's name) and the element attribute (its
    // name and its three texts joined by carriage returns).
    QVariant Listed;
};

// The same time value is expected from the set, the load and the list.
const QDateTime kTimeValue(QDate(1899, 12, 30), QTime(11, 12, 13));
// Attribute type 13 is not inserted by the fixture; its value comes back as the station's CarNbr
// and as the list row's Name.
const std::vector<TAttr> kAttrs = {
    {13, 17, 0, QStringLiteral("WX 1234"), QStringLiteral("WX 1234"), QStringLiteral("WX 1234")},
    {411, 11, 0, 42, 42, 42},
    {412, 12, 0, 7.25, 7.25, 7.25},
    {413, 13, 0, Day(4, 0), Day(4, 0), Day(4, 0)},
    {414, 14, 0, QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)),
     QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)), QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30))},
    {415, 15, 0, kTimeValue, kTimeValue, kTimeValue},
    {416, 16, 401, kGravel, kGravel, QStringLiteral("Gravel")},
    {417, 17, 0, QStringLiteral("Sand delivery"), QStringLiteral("Sand delivery"),
     QStringLiteral("Sand delivery")},
    {418, 18, 0, QStringLiteral("Long remark"), QStringLiteral("Long remark"), QStringLiteral("Long remark")},
    {419, 19, 0, true, 1, 1},
    {421, 21, 1, kAcme, kAcme, QStringLiteral("Acme\rStreet 1\rCity\rTax 123")},
};

class WeighingListDb : public ::testing::Test {
protected:
    // The commit service reads the connection, user id, types and active scales through lambdas
    // over this fixture, so later changes to these members, such as scales pushed in a test, are
    // seen. Members initialize in declaration order, so db exists before access, commit and list
    // use its connection.
    WeighingListDb()
        : access(db.Connection()), commit({[this] { return &db.Connection(); }, [this] { return idUser; }},
                                          {[this]() -> const TItemList<TWeightingType>& { return types; },
                                           [this]() -> const TItemList<TScale>& { return activeScales; }}),
          list(db.Connection(), access)
    {
        // Stores, deletes and edits run as the admin until a test switches user.
        access.Users.CurrentUser().SetId(kAdmin);
        auto& c = db.Connection();
        Exec(c, "insert into SCALES (ID, NAME, AXIS_TO_WHEEL) values (?, 'Bridge A', 0)", {kScaleA});
        Exec(c, "insert into SCALES (ID, NAME, AXIS_TO_WHEEL) values (?, 'Bridge B', 1)", {kScaleB});
        Exec(c, "insert into DICTIONARIES (ID, NAME) values (401, 'Goods')");
        Exec(c, "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME) values (?, 401, 'Gravel')",
             {kGravel});
        // Element type 1 shows its elements' texts with them.
        Exec(c, "insert into ELEMENT_TYPES (ID, NAME) values (1, 'Customers')");
        Exec(c, "insert into ELEMENTS (ID, NAME, ID_ELEMENT_TYPE) values (?, 'Acme', 1)", {kAcme});
        // Three text attributes 431 to 433 with list numbers 0 to 2 give the element's texts in
        // this order, which is the order of the lines in attribute 421's listed value.
        const QStringList texts = {QStringLiteral("Street 1"), QStringLiteral("City"),
                                   QStringLiteral("Tax 123")};
        for (int i = 0; i < texts.size(); ++i) {
            Exec(c, "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE) values (?, ?, 17)",
                 {431 + i, QStringLiteral("Text %1").arg(i)});
            Exec(
                c,
                "insert into ELEM_ATTR_TYPES (ID, ID_ELEMENT_TYPE, ID_ATTRIBUTE_TYPE, NUMBER_ON_LIST) values "
                "(?, 1, ?, ?)",
                {431 + i, 431 + i, i});
            Exec(c,
                 "insert into ELEM_ATTR_VALUES (ID, ID_ELEMENT, ID_ATTRIBUTE_TYPE, VALUE_TEXT_100) values "
                 "(?, ?, ?, ?)",
                 {431 + i, kAcme, 431 + i, texts[i]});
        }
        Exec(c, "insert into WEIGHT_TYPES (ID, NAME) values (?, 'Delivery')", {kType});
        // An in-memory type mirroring the rows just written, with one attribute link per kAttrs
        // entry (ids 600 onward, in kAttrs order); FillAttributeValues builds a station's values
        // from it.
        auto type = std::make_unique<TWeightingType>();
        type->SetId(kType);
        for (size_t i = 0; i < kAttrs.size(); ++i) {
            const TAttr& a = kAttrs[i];
            if (a.Id != 13)
                Exec(c,
                     "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE, ID_KIND) values (?, ?, ?, ?)",
                     {a.Id, QStringLiteral("Attr %1").arg(a.Id), a.DataType,
                      a.Kind > 0 ? QVariant(a.Kind) : QVariant()});
            Exec(c,
                 "insert into WEIGHT_ATTR_TYPES (ID, ID_WEIGHTING_TYPE, ID_ATTRIBUTE_TYPE, NUMBER_ON_LIST) "
                 "values "
                 "(?, ?, ?, ?)",
                 {int(600 + i), kType, a.Id, int(i)});
            // The link copies the data type and kind so filled values carry them; the first test
            // checks both after a load.
            auto link = std::make_unique<TWeightingAttribType>();
            link->SetId(int(600 + i));
            link->SetIdWeightingType(kType);
            link->SetIdAttributeType(a.Id);
            link->SetIdDictDataType(a.DataType);
            link->SetIdKind(a.Kind);
            type->Attributes().push_back(std::move(link));
        }
        types.push_back(std::move(type));
        // A user whose group may only read weighings.
        Exec(c, "insert into USERS (ID, LOGIN, SURNAME, FIRST_NAME) values (?, 'reader', 'S', 'F')",
             {kReader});
        Exec(c, "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME) values (507, 1, 'Readers')");
        Exec(c, "insert into ACCESS_GR_USER (ID, ID_USER, ID_GROUP) values (507, ?, 507)", {kReader});
        // Gives the reader's group its right, so the delete test can check a refusal.
        Exec(c, "insert into ACCESS_GR_RIGHT (ID, ID_GROUP, ID_RIGHT, ID_STATUS) values (507, 507, 43, 8)");
    }

    // A station's scale with the type's values filled from `values` (attribute id -> value).
    std::unique_ptr<TCustomScale> Station(int idScale, const std::map<int, QVariant>& values,
                                          bool photosOnDisk)
    {
        // Unit 23 and scale id are what the loads later report back for the weighing.
        auto scale = std::make_unique<TCustomScale>();
        scale->SetId(idScale);
        scale->SetIdUnit(23);
        scale->SetAccuracy(1);
        scale->SetCameraHandlingEnabled(true);
        scale->SetCameraSavePictures(true);
        // With photos off disk the first test reads the picture content back with an empty path;
        // with them on disk the photo test gets the path and reads the content from the file.
        scale->SetCameraSavePictureToDisk(photosOnDisk);
        scale->WeightingItem().SetIdWeightingType(kType);
        // One value is made for each of the type's attributes; only those named in the map get a
        // value, the others stay null.
        commit.FillAttributeValues(kType, scale->ListAttributeValues());
        for (auto& value : scale->ListAttributeValues())
            if (values.count(value->IdAttributeType()))
                value->SetAttrValue(values.at(value->IdAttributeType()));
        return scale;
    }

    // Stores a single weighing of two axles (three readings and one photo each), made on `day`.
    int Store(TCustomScale& scale, const QDateTime& day, double first = 1200.5)
    {
        auto& w = scale.WeightingItem();
        w.SetWeightingKind(1);
        // The ident comes from the station's vehicle number, which attribute 13 supplies.
        w.SetWeightingIdent(scale.CarNbr());
        const QList<double> axles = {first, 2300};
        for (int a = 0; a < axles.size(); ++a) {
            auto axle = std::make_unique<TItemWeightAxis>();
            axle->SetAxisNumber(a + 1);
            axle->SetValueReal(axles[a]);
            // Readings rise to the axle value in steps of 10: for 1200.5 they are 1180.5, 1190.5
            // and 1200.5, at seconds 1 to 3 of minute a.
            for (int r = 1; r <= 3; ++r)
                axle->AddReading(false, QDateTime(QDate(2026, 3, 1), QTime(8, a, r)),
                                 axles[a] - 10 * (3 - r));
            auto photo = std::make_unique<TPhotoDB>();
            photo->SetCameraNbr(a + 1);
            // The counter runs across all stores of a test, so every photo file and content is
            // unique: the first store writes "jpeg1" for axle 1 and "jpeg2" for axle 2.
            ++photoCount;
            photo->SetFilePath(dir.WriteFile(QStringLiteral("p%1_%2.jpg").arg(photoCount).arg(a),
                                             QByteArray("jpeg") + QByteArray::number(photoCount)));
            axle->Photos().push_back(std::move(photo));
            w.Axles().push_back(std::move(axle));
        }
        // Gross and real are the axle sum (3500.5 for the default), net is that less the 500 tare
        // (3000.5).
        w.SetValueGross(first + 2300);
        w.SetValueReal(first + 2300);
        w.SetValueTare(500);
        w.SetValueNet(first + 1800);
        // On success Status holds the weighing's id.
        const TResultRec result = commit.SaveWeighting(scale, nullptr);
        EXPECT_TRUE(result.Success) << result.ErrorMessage.toStdString();
        // Creation and edit dates are overwritten after the save so the period and order checks
        // use fixed days.
        Exec(db.Connection(), "update WEIGHTINGS set CREATION_DATE = ?, EDIT_DATE = ? where ID = ?",
             {day, day, result.Status});
        return result.Status;
    }

    // Ids in the order the list model holds its rows.
    std::vector<int> ListedIds()
    {
        std::vector<int> ids;
        for (const auto& row : list.Model().Rows())
            ids.push_back(row.Id);
        return ids;
    }

    TTestDatabase db;
    TTestDir dir;
    TAccessManagers access;
    // Handed to the commit service as the acting user through its lambda.
    int idUser = kAdmin;
    int photoCount = 0;
    // Filled by the constructor and read by the commit service for type attributes.
    TItemList<TWeightingType> types;
    // Empty unless a test adds scales; LoadScale only accepts scales found here.
    TItemList<TScale> activeScales;
    TServiceCustomScale commit;
    TManagerWeightingList list;
};

std::map<int, QVariant> AllValues()
{
    std::map<int, QVariant> values;
    for (const auto& a : kAttrs)
        values[a.Id] = a.Set;
    return values;
}

// Returns null when no value has that attribute type, so callers assert before dereferencing.
const TWeightingAttribTypeValue* Find(const TItemList<TWeightingAttribTypeValue>& values, int idAttributeType)
{
    for (const auto& v : values)
        if (v->IdAttributeType() == idAttributeType)
            return v.get();
    return nullptr;
}
} // namespace

TEST_F(WeighingListDb, StoredWeighingReadsBackThroughLoadsAndList)
{
    auto station = Station(kScaleA, AllValues(), false);
    const int id = Store(*station, Day(2));
    ASSERT_GT(id, 300);

    // The station's load of the stored weighing, scale and all.
    TCustomScale loaded;
    loaded.WeightingItem().SetId(id);
    // False asks for the full load with axles and history; the edit test shows true gives the
    // attributes only.
    const TResultRec result = commit.LoadWeighting(loaded, false);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    const TCustomWeighting& w = loaded.WeightingItem();
    EXPECT_EQ(loaded.Id(), kScaleA);
    EXPECT_EQ(loaded.Name(), QStringLiteral("Bridge A"));
    EXPECT_EQ(loaded.IdUnit(), 23);
    EXPECT_EQ(w.IdScale(), kScaleA);
    EXPECT_EQ(w.IdWeightingType(), kType);
    EXPECT_EQ(w.WeightingKind(), 1);
    EXPECT_EQ(w.IdAuthor(), kAdmin);
    // The creation date is the one written by Store's update, not the save time.
    EXPECT_EQ(w.CreationDate(), Day(2));
    EXPECT_EQ(w.IdAuthor2(), 0);
    EXPECT_FALSE(w.DateAuthor2().isValid());
    EXPECT_DOUBLE_EQ(w.ValueGross(), 3500.5);
    EXPECT_DOUBLE_EQ(w.ValueReal(), 3500.5);
    EXPECT_DOUBLE_EQ(w.ValueTare(), 500);
    EXPECT_DOUBLE_EQ(w.ValueNet(), 3000.5);
    EXPECT_EQ(w.IdUnit(), 23);
    EXPECT_FALSE(w.IsDeleted());
    EXPECT_FALSE(w.IsModified());
    EXPECT_TRUE(w.History().empty());
    ASSERT_EQ(w.Axles().size(), 2u);
    for (int a = 0; a < 2; ++a) {
        const auto& axle = *w.Axles()[size_t(a)];
        // The save wrote the new axle ids back into the station's own axles, so both lists agree.
        EXPECT_EQ(axle.Id(), station->WeightingItem().Axles()[size_t(a)]->Id());
        EXPECT_EQ(axle.AxisNumber(), a + 1);
        EXPECT_EQ(axle.WeighingNumber(), 1);
        EXPECT_EQ(axle.IdWeighting(), id);
        EXPECT_FALSE(axle.IsModified());
    }
    EXPECT_DOUBLE_EQ(w.Axles()[0]->ValueReal(), 1200.5);
    EXPECT_DOUBLE_EQ(w.Axles()[1]->ValueReal(), 2300);
    ASSERT_EQ(loaded.ListAttributeValues().size(), kAttrs.size());

    // The list's values of the same weighing: names for dictionary entries and elements, and the
    // customer element's texts on lines of their own.
    TItemList<TWeightingAttribTypeValue> listed;
    // The list's values go through its own query, which gives names for the dictionary and element
    // attributes instead of their ids.
    ASSERT_TRUE(list.LoadAttributeValues(id, listed));
    ASSERT_EQ(listed.size(), kAttrs.size());
    for (const TAttr& a : kAttrs) {
        const auto* value = Find(loaded.ListAttributeValues(), a.Id);
        ASSERT_NE(value, nullptr) << a.Id;
        EXPECT_EQ(value->AttrValue(), a.Loaded) << a.Id << " " << value->AttrValue().toString().toStdString();
        EXPECT_EQ(value->IdDictDataType(), a.DataType) << a.Id;
        EXPECT_EQ(value->IdKind(), a.Kind) << a.Id;
        EXPECT_GT(value->Id(), 300) << a.Id;
        EXPECT_FALSE(value->IsModified()) << a.Id;
        const auto* shown = Find(listed, a.Id);
        ASSERT_NE(shown, nullptr) << a.Id;
        EXPECT_EQ(shown->AttrValue(), a.Listed) << a.Id << " " << shown->AttrValue().toString().toStdString();
        EXPECT_EQ(shown->IdWeightingType(), kType);
    }
    // The loaded vehicle number comes from attribute 13's stored value.
    EXPECT_EQ(loaded.CarNbr(), QStringLiteral("WX 1234"));

    // Readings and photos of the first axle.
    const int idAxle = w.Axles()[0]->Id();
    TItemList<TItemWeightAxisDetail> details;
    ASSERT_TRUE(commit.LoadAxisDetails(idAxle, false, details));
    ASSERT_EQ(details.size(), 3u);
    // Readings come back ordered by index 1 to 3 with the values and times Store wrote: 1180.5,
    // 1190.5, 1200.5 at seconds 1, 2, 3.
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(details[size_t(r)]->ItemIndex(), r + 1);
        EXPECT_DOUBLE_EQ(details[size_t(r)]->ValueReal(), 1200.5 - 10 * (2 - r));
        EXPECT_EQ(details[size_t(r)]->MeasureTime(), QDateTime(QDate(2026, 3, 1), QTime(8, 0, r + 1)));
        EXPECT_EQ(details[size_t(r)]->IdWeightingAxes(), idAxle);
    }
    TItemList<TItemWeightAxisDetail> smoothed;
    // The smoothed load still returns all three readings.
    ASSERT_TRUE(commit.LoadAxisDetails(idAxle, true, smoothed));
    ASSERT_EQ(smoothed.size(), 3u);
    for (const auto& d : smoothed)
        EXPECT_GT(d->ValueReal(), 1000) << "a smoothed reading is never zeroed";
    TItemList<TFilePicture> pictures;
    ASSERT_TRUE(commit.LoadAxisPhotos(idAxle, pictures));
    ASSERT_EQ(pictures.size(), 1u);
    // The first photo stored had content "jpeg1"; it was not kept on disk, so no path is returned.
    EXPECT_EQ(pictures[0]->Content(), QByteArray("jpeg1"));
    EXPECT_TRUE(pictures[0]->FilePath().isEmpty());
    // The description is the translated text with "%d" replaced by the camera number 1.
    EXPECT_EQ(pictures[0]->Description(),
              qtTrId("strtxtServiceCustomScale004").replace(QLatin1String("%d"), QStringLiteral("1")));

    // The list row and the list's axles.
    ASSERT_TRUE(list.OpenList({}, {}));
    ASSERT_EQ(list.Model().rowCount(), 1);
    const TWeightingListRow& row = list.Model().Rows()[0];
    EXPECT_EQ(row.Id, id);
    EXPECT_EQ(row.Name, QStringLiteral("WX 1234"));
    EXPECT_EQ(row.CreationDate, Day(2));
    EXPECT_FALSE(row.CreationDate2.isValid());
    EXPECT_EQ(row.IdAuthor, kAdmin);
    EXPECT_EQ(row.IdAuthor2, 0);
    EXPECT_EQ(row.IdScale, kScaleA);
    EXPECT_EQ(row.IdWeightingType, kType);
    EXPECT_EQ(row.WeightingKind, 1);
    EXPECT_DOUBLE_EQ(row.ValueGross, 3500.5);
    EXPECT_DOUBLE_EQ(row.ValueTare, 500);
    EXPECT_DOUBLE_EQ(row.ValueNet, 3000.5);
    EXPECT_DOUBLE_EQ(row.ValueReal, 3500.5);
    EXPECT_EQ(row.IdUnit, 23);
    EXPECT_FALSE(row.IsDeleted);
    EXPECT_FALSE(row.IsModified);
    // The net column's display value is the number itself.
    EXPECT_EQ(list.Model().data(list.Model().index(0, TWeightingListModel::colValueNet), Qt::DisplayRole),
              3000.5);
    TItemList<TItemWeightAxis> axles;
    ASSERT_TRUE(list.LoadAxles(id, axles));
    ASSERT_EQ(axles.size(), 2u);
    EXPECT_DOUBLE_EQ(axles[1]->ValueReal(), 2300);

    // A weighing that is not there is an error, not an empty success.
    TCustomScale missing;
    missing.WeightingItem().SetId(id + 100);
    // True or false, loading an id with no row must fail.
    EXPECT_FALSE(commit.LoadWeighting(missing, true).Success);
}

TEST_F(WeighingListDb, SearchByTextNumberAndPeriod)
{
    // Three weighings on days 1, 5 and 10; the third vehicle holds a literal "%".
    auto s1 = Station(kScaleA, {{13, QStringLiteral("WX 1234")}, {416, kGravel}, {421, kAcme}}, false);
    const int w1 = Store(*s1, Day(1));
    auto s2 = Station(kScaleA, {{13, QStringLiteral("KR 555")}, {417, QStringLiteral("Empty")}}, false);
    const int w2 = Store(*s2, Day(5));
    auto s3 =
        Station(kScaleA, {{13, QStringLiteral("GD 100%")}, {418, QStringLiteral("see wx note")}}, false);
    const int w3 = Store(*s3, Day(10));

    struct TCase {
        const char* Name;
        bool WithDates;
        QDateTime Start, Stop;
        QString Text;
        bool WithId;
        int Id;
        std::vector<int> Expected;
    };
    // Midnight of day 1 to day 31 covers all three weighings.
    const QDateTime all0 = Day(1, 0), all1 = Day(31);
    // "wx" finds w1's vehicle and w3's long remark in any case; "%" and "_" are matched literally,
    // so only w3 has "%"; number and text must both match, which w2 fails; the number and the
    // period count only with their flags set.
    const TCase cases[] = {
        {"vehicle or long text, any case", true, all0, all1, QStringLiteral("wx"), false, 0, {w1, w3}},
        {"dictionary entry name", true, all0, all1, QStringLiteral("gRAVEL"), false, 0, {w1}},
        {"element name", true, all0, all1, QStringLiteral("acme"), false, 0, {w1}},
        {"short text", true, all0, all1, QStringLiteral("empt"), false, 0, {w2}},
        {"percent is no wildcard", true, all0, all1, QStringLiteral("%"), false, 0, {w3}},
        {"underscore is no wildcard", true, all0, all1, QStringLiteral("_"), false, 0, {}},
        {"number", true, all0, all1, QString(), true, w2, {w2}},
        {"number and text", true, all0, all1, QStringLiteral("wx"), true, w2, {}},
        {"number ignored without its tick", true, all0, all1, QString(), false, w2, {w1, w2, w3}},
        {"period", true, Day(4), all1, QString(), false, 0, {w2, w3}},
        {"period ignored without dates", false, Day(4), Day(4), QString(), false, 0, {w1, w2, w3}},
        {"open start", true, {}, Day(6), QString(), false, 0, {w1, w2}},
    };
    for (const TCase& c : cases) {
        // Searcher settings persist between cases; each case sets all four so none carries over.
        TWeightingSearcher& searcher = list.Searcher();
        searcher.SetWithDates(c.WithDates);
        searcher.SetSearchText(c.Text);
        searcher.SetWithIdWeighting(c.WithId);
        searcher.SetIdWeighting(c.Id);
        ASSERT_TRUE(list.OpenSearch(c.Start, c.Stop)) << c.Name;
        EXPECT_EQ(ListedIds(), c.Expected) << c.Name;
    }
    // The list of a period with no start lists from the beginning.
    ASSERT_TRUE(list.OpenList({}, Day(6)));
    EXPECT_EQ(ListedIds(), (std::vector<int>{w1, w2}));
    // Closing the list empties its model.
    list.CloseList();
    EXPECT_EQ(list.Model().rowCount(), 0);
}

TEST_F(WeighingListDb, EditedValuesLeaveTheirHistory)
{
    auto station =
        Station(kScaleA, {{417, QStringLiteral("Old")}, {419, false}, {412, 1.5}, {416, kGravel}}, false);
    const int id = Store(*station, Day(2));
    // A second dictionary item to switch attribute 416 to.
    Exec(db.Connection(),
         "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME) values (4012, 401, 'Sand')");
    for (auto& value : station->ListAttributeValues()) {
        if (value->IdAttributeType() == 417)
            value->SetAttrValue(QStringLiteral("New"));
        if (value->IdAttributeType() == 419)
            value->SetAttrValue(true);
        if (value->IdAttributeType() == 412)
            value->SetAttrValue(2.5);
        if (value->IdAttributeType() == 416)
            value->SetAttrValue(4012);
    }
    // The station still holds the stored weighing's id, so this save edits it instead of adding
    // one.
    const TResultRec saved = commit.SaveWeighting(*station, nullptr);
    ASSERT_TRUE(saved.Success) << saved.ErrorMessage.toStdString();

    TCustomScale loaded;
    loaded.WeightingItem().SetId(id);
    ASSERT_TRUE(commit.LoadWeighting(loaded, false).Success);
    std::map<int, QString> history;
    // One history entry per changed attribute, keyed here by attribute type and holding the old
    // value as text.
    for (const auto& item : loaded.WeightingItem().History()) {
        history[item.IdAttributeType] = item.ValueText;
        EXPECT_EQ(item.IdEditor, kAdmin);
        EXPECT_EQ(item.IdWeighting, id);
        EXPECT_TRUE(item.EditDate.isValid());
    }
    // Old values as texts: the number formatted by Format2, the dictionary item by name, the text
    // as is, and the old false as the service's translated text.
    const std::map<int, QString> expected = {{412, THelpFunctions::Format2(1.5)},
                                             {416, QStringLiteral("Gravel")},
                                             {417, QStringLiteral("Old")},
                                             {419, qtTrId("strtxtServiceCustomScale003")}};
    EXPECT_EQ(history, expected);
    EXPECT_EQ(Find(loaded.ListAttributeValues(), 417)->AttrValue(), QStringLiteral("New"));
    // Only the attributes of the station's load: no history, no axles.
    TCustomScale attributesOnly;
    attributesOnly.WeightingItem().SetId(id);
    // True loads attributes only: history and axles stay empty.
    ASSERT_TRUE(commit.LoadWeighting(attributesOnly, true).Success);
    EXPECT_TRUE(attributesOnly.WeightingItem().History().empty());
    EXPECT_TRUE(attributesOnly.WeightingItem().Axles().empty());
    EXPECT_EQ(attributesOnly.ListAttributeValues().size(), kAttrs.size());
    ASSERT_TRUE(list.OpenList({}, {}));
    // After an edit the list row is flagged modified.
    EXPECT_TRUE(list.Model().Rows()[0].IsModified);
}

TEST_F(WeighingListDb, ChartSplitsDeletedAndFiltersByBoundScale)
{
    auto s1 = Station(kScaleA, {}, false);
    // Net is the first axle plus 1800: w1 2800, w2 3800, w3 4800.
    const int w1 = Store(*s1, Day(1), 1000);
    auto s2 = Station(kScaleB, {}, false);
    const int w2 = Store(*s2, Day(5), 2000);
    auto s3 = Station(kScaleA, {}, false);
    const int w3 = Store(*s3, Day(10), 3000);
    // Deletes both scale-A weighings, leaving only w2 undeleted.
    for (int id : {w1, w3}) {
        TResultRec result;
        list.DeleteWeighing(id, result);
        ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    }

    TManagerChartWeightingList chart(db.Connection());
    chart.Filter().SetIdScale(kScaleA); // only deleted weighings there
    // Scale A has only deleted weighings: the normal list is empty and the deleted list holds two,
    // from day 1 to day 10, and the first net is w1's 2800.
    ASSERT_TRUE(chart.Refresh(Day(1, 0), Day(31)));
    EXPECT_TRUE(chart.List().empty());
    ASSERT_EQ(chart.DeletedList().size(), 2u);
    EXPECT_EQ(chart.FirstDate(), Day(1));
    EXPECT_EQ(chart.LastDate(), Day(10));
    EXPECT_DOUBLE_EQ(chart.FirstNet(), 2800);
    EXPECT_FALSE(chart.HasSinglePoint());

    chart.Filter().SetIdScale(kScaleB);
    ASSERT_TRUE(chart.Refresh(Day(1, 0), Day(31)));
    ASSERT_EQ(chart.List().size(), 1u);
    EXPECT_EQ(chart.List()[0]->Id(), w2);
    EXPECT_EQ(chart.List()[0]->IdScale(), kScaleB);
    EXPECT_DOUBLE_EQ(chart.FirstNet(), 3800);
    // With one weighing the chart reports a single point.
    EXPECT_TRUE(chart.HasSinglePoint());

    chart.Filter().SetIdScale(0);
    chart.Filter().SetIdWeightingType(kType);
    ASSERT_TRUE(chart.Refresh(Day(1, 0), Day(31)));
    EXPECT_EQ(chart.List().size() + chart.DeletedList().size(), 3u);
    EXPECT_EQ(chart.FirstDate(), Day(1));
    EXPECT_EQ(chart.LastDate(), Day(10));

    // A type with no weighings falls back to the requested bounds for first and last date, with
    // first net 0.
    chart.Filter().SetIdWeightingType(kType + 1);
    ASSERT_TRUE(chart.Refresh(Day(1, 0), Day(31)));
    EXPECT_EQ(chart.FirstDate(), Day(1, 0));
    EXPECT_EQ(chart.LastDate(), Day(31));
    EXPECT_DOUBLE_EQ(chart.FirstNet(), 0);
    // Clear also empties the deleted list.
    chart.Clear();
    EXPECT_TRUE(chart.DeletedList().empty());
}

TEST_F(WeighingListDb, PhotosOfAPeriodAndAFileGoneFromDisk)
{
    // Scale A has AXIS_TO_WHEEL 0 and scale B 1; both stations keep photos on disk.
    auto axles = Station(kScaleA, {}, true);
    const int w1 = Store(*axles, Day(2));
    auto wheels = Station(kScaleB, {}, true);
    const int w2 = Store(*wheels, Day(3));
    const auto& first = *axles->WeightingItem().Axles()[0];
    // Removes the first photo file of w1 so its picture must come back without content.
    ASSERT_TRUE(QFile::remove(first.Photos()[0]->FilePath()));

    TManagerPhotoWeightingList photos(db.Connection());
    ASSERT_TRUE(photos.Refresh(Day(1), Day(31)));
    // Two axles with one photo each for two weighings give four pictures.
    ASSERT_EQ(photos.Pictures().size(), 4u);
    const auto text = [](const char* id, int n) {
        return qtTrId(id).replace(QLatin1String("%d"), QString::number(n));
    };
    // The picture with the removed file keeps its path and ids but has empty content.
    const auto& gone = *photos.Pictures()[0];
    EXPECT_EQ(gone.IdWeighting(), w1);
    EXPECT_EQ(gone.IdAxis(), first.Id());
    EXPECT_TRUE(gone.Content().isEmpty());
    EXPECT_EQ(gone.FilePath(), first.Photos()[0]->FilePath());
    EXPECT_EQ(gone.Description(), text("strtxtServicePhotoWeightingList003", 1) + QLatin1Char('\n') +
                                      text("strtxtServicePhotoWeightingList001", 1) + QStringLiteral(" - ") +
                                      text("strtxtServicePhotoWeightingList002", 1));
    // The second w1 photo is still on disk and reads back as "jpeg2".
    EXPECT_EQ(photos.Pictures()[1]->Content(), QByteArray("jpeg2"));
    // The first scale-B picture's description has only two of the three texts, without the " - "
    // part.
    EXPECT_EQ(photos.Pictures()[2]->IdWeighting(), w2);
    EXPECT_EQ(photos.Pictures()[2]->Description(), text("strtxtServicePhotoWeightingList003", 1) +
                                                       QLatin1Char('\n') +
                                                       text("strtxtServicePhotoWeightingList002", 1));
    EXPECT_EQ(photos.Source().rowCount(), 4);

    // Filtering by scale B leaves that weighing's two pictures.
    photos.Filter().SetIdScale(kScaleB);
    ASSERT_TRUE(photos.Refresh(Day(1), Day(31)));
    EXPECT_EQ(photos.Pictures().size(), 2u);

    TItemList<TFilePicture> pictures;
    // Loading the axle's photos directly also gives empty content for the removed file.
    ASSERT_TRUE(commit.LoadAxisPhotos(first.Id(), pictures));
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures[0]->Content().isEmpty());
}

TEST_F(WeighingListDb, DeleteOnlyMarksAndNeedsTheRight)
{
    auto station = Station(kScaleA, {{13, QStringLiteral("WX 1")}}, false);
    const int id = Store(*station, Day(2));

    // The reader's delete is refused: Status still carries the id, the message is the service's
    // refusal text, and the row stays undeleted.
    access.Users.CurrentUser().SetId(kReader);
    TResultRec refused;
    list.DeleteWeighing(id, refused);
    EXPECT_FALSE(refused.Success);
    EXPECT_EQ(refused.Status, id);
    EXPECT_EQ(refused.ErrorMessage, qtTrId("strtxtServiceWeightingList001"));
    EXPECT_EQ(Scalar(db.Connection(), "select IS_DELETED from WEIGHTINGS where ID = ?", {id}).toInt(), 0);

    access.Users.CurrentUser().SetId(kAdmin);
    TResultRec deleted;
    list.DeleteWeighing(id, deleted);
    ASSERT_TRUE(deleted.Success) << deleted.ErrorMessage.toStdString();
    EXPECT_EQ(deleted.Status, 3);
    // Deleting only sets the flag: the net value and both axle rows remain.
    EXPECT_EQ(Scalar(db.Connection(), "select IS_DELETED from WEIGHTINGS where ID = ?", {id}).toInt(), 1);
    EXPECT_EQ(Scalar(db.Connection(), "select VALUE_NET from WEIGHTINGS where ID = ?", {id}).toDouble(),
              3000.5);
    EXPECT_EQ(
        Scalar(db.Connection(), "select count(*) from WEIGHT_AXES where ID_WEIGHTING = ?", {id}).toInt(), 2);
    ASSERT_TRUE(list.OpenList({}, {}));
    EXPECT_TRUE(list.Model().Rows()[0].IsDeleted);
    // The deleted flag is also exposed through the model's own role.
    EXPECT_EQ(list.Model().data(list.Model().index(0, 0), TWeightingListModel::IsDeletedRole), true);
}

TEST_F(WeighingListDb, ScaleAndTypeValuesFromTheCatalogues)
{
    // Pushed after the fixture is built; the commit service sees it through its lambda.
    auto active = std::make_unique<TScale>();
    active->SetId(kScaleA);
    active->SetName(QStringLiteral("Bridge A"));
    active->SetAccuracy(2);
    activeScales.push_back(std::move(active));

    TCustomScale station;
    station.SetId(kScaleB); // not active: nothing changes
    station.SetAccuracy(0);
    EXPECT_FALSE(commit.LoadScale(station).Success);
    EXPECT_EQ(station.Accuracy(), 0);

    station.SetId(kScaleA);
    station.WeightingItem().SetIdWeightingType(kType);
    // LoadScale copies name and accuracy from the active scale and builds one empty value per type
    // attribute, in kAttrs order, each with id 0, a null value and not modified.
    ASSERT_TRUE(commit.LoadScale(station).Success);
    EXPECT_EQ(station.Name(), QStringLiteral("Bridge A"));
    EXPECT_EQ(station.Accuracy(), 2);
    ASSERT_EQ(station.ListAttributeValues().size(), kAttrs.size());
    for (size_t i = 0; i < kAttrs.size(); ++i) {
        const auto& value = *station.ListAttributeValues()[i];
        EXPECT_EQ(value.IdAttributeType(), kAttrs[i].Id);
        EXPECT_EQ(value.Id(), 0);
        EXPECT_TRUE(value.AttrValue().isNull());
        EXPECT_FALSE(value.IsModified());
    }
    // A type with no attributes clears the list.
    commit.FillAttributeValues(kType + 1, station.ListAttributeValues());
    EXPECT_TRUE(station.ListAttributeValues().empty());
    TCustomScale none;
    // A scale with no id set still loads successfully.
    EXPECT_TRUE(commit.LoadScale(none).Success);
}

// An edit of a stored weighing, as the edit window makes it: loaded through the station's loads,
// changed (type, vehicle number, attributes) and saved through the edit path — against a real
// database. What was measured stays as it was, and every change is in the history.
#include "../access/AccessFixture.h"
#include "StationDb.h"
#include "access/cAccessManagers.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "station/cManagerCustomScale.h"
#include "station/uStationSource.h"
#include "station/uWeighingEdit.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace StationDb;

namespace {
// Ids for the scale's measurer, connection and unit, set by hand on the scale that StoreFirstPass
// saves through the station's path.
constexpr int kEpd1 = 18;
constexpr int kSerial = 1;
constexpr int kKg = 23;
constexpr int kDelivery = 801;
constexpr int kScrap = 802;
constexpr int kRemark = 803; // a short text attribute both types ask for
constexpr int kEditor = 810; // an operator with level 9: only his own weighings

// Each test gets a fresh database holding one scale, one remark attribute type, two weighing types
// and an editor who has a level only through his group.
class WeighingEditDb : public ::testing::Test {
protected:
    WeighingEditDb()
    {
        auto& c = db.Connection();
        scaleId = InsertScale(c, QStringLiteral("Bridge"));
        Exec(c, QStringLiteral("insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE) values (?, 'Remark', 17)"),
             {kRemark});
        Exec(c, QStringLiteral("insert into WEIGHT_TYPES (ID, NAME) values (?, 'Delivery')"), {kDelivery});
        Exec(c, QStringLiteral("insert into WEIGHT_TYPES (ID, NAME) values (?, 'Scrap')"), {kScrap});
        // The link rows take ids 820, 821 and 822. Delivery asks for attribute 13 first and the
        // remark second, and Scrap asks only for the remark. The tests reach values by position,
        // so Delivery's index 0 is the value read back as WEIGHTING_IDENT and index 1 is the
        // remark.
        int link = 820;
        for (const auto& [type, attribute, number] :
             {std::tuple{kDelivery, 13, 1}, {kDelivery, kRemark, 2}, {kScrap, kRemark, 1}})
            Exec(c,
                 QStringLiteral("insert into WEIGHT_ATTR_TYPES (ID, ID_WEIGHTING_TYPE, ID_ATTRIBUTE_TYPE, "
                                "NUMBER_ON_LIST) values (?, ?, ?, ?)"),
                 {link++, type, attribute, number});
        // The editor has no level of his own. Membership in group 811 gives him level 9, and
        // HistoryKeepsWhoWhenOldAndNewOfEveryChange relies on that to have a save refused.
        AddUser(c, kEditor, QStringLiteral("editor"));
        AddGroup(c, 811, QStringLiteral("Office"));
        AddMember(c, 812, kEditor, 811);
        SetLevel(c, 813, 811, 43, 9);
    }

    // A double weighing's first pass of `gross` stored by the station as the admin.
    int StoreFirstPass(const QString& vehicle, double gross)
    {
        TCustomScale scale;
        scale.SetId(scaleId);
        scale.SetIdMeasurer(kEpd1);
        scale.SetIdMeasurerConnection(kSerial);
        scale.SetIdUnit(kKg);
        // ChangeType builds the attribute list from Delivery's link rows, so it must run before
        // the two writes by index below.
        WeighingEdit::ChangeType(scale, kDelivery, source);
        scale.ListAttributeValues()[0]->SetAttrValue(vehicle);
        scale.ListAttributeValues()[1]->SetAttrValue(QStringLiteral("wet sand"));
        auto& w = scale.WeightingItem();
        w.SetWeightingKind(wkDouble);
        auto axle = std::make_unique<TItemWeightAxis>();
        axle->SetAxisNumber(1);
        axle->SetValueReal(gross);
        axle->AddReading(false, QDateTime::currentDateTime(), gross);
        axle->SetIsModified(true);
        w.Axles().push_back(std::move(axle));
        w.SetValueReal(gross);
        w.SetValueGross(gross);
        w.SetIsModified(true);
        TResultRec result;
        // This goes through the station's save, not the edit path, so the stored row starts as a
        // first pass the way the station would leave it.
        manager.SaveWeighting(scale, result);
        EXPECT_TRUE(result.Success) << result.ErrorMessage.toStdString();
        // On success the tests take Status as the new weighing's id.
        return result.Status;
    }

    // The weighing as the edit window loads it.
    std::unique_ptr<TCustomScale> Load(int id)
    {
        auto scale = std::make_unique<TCustomScale>();
        // Only the id is set, and LoadWeighting fills in the rest. EXPECT rather than ASSERT lets
        // a failed load still return the scale, so the caller's later checks report what is
        // missing.
        scale->WeightingItem().SetId(id);
        EXPECT_TRUE(manager.LoadWeighting(*scale, false).Success);
        return scale;
    }

    // Columns come back by position: 0 gross, 1 tare, 2 net, 3 ID_AUTHOR_2, 4 ident, 5 type, 6
    // editor. An id with no row gives an empty list.
    QVariantList Row(int id)
    {
        TFbTransaction t(db.Connection(), true);
        TFbQuery q(t);
        q.Prepare(QStringLiteral("select VALUE_GROSS, VALUE_TARE, VALUE_NET, ID_AUTHOR_2, WEIGHTING_IDENT, "
                                 "ID_WEIGHTING_TYPE, ID_EDITOR from WEIGHTINGS where ID = ?"));
        q.SetParam(0, id);
        q.Execute();
        QVariantList row;
        if (q.Next())
            for (int i = 0; i < 7; ++i)
                row << q.Value(i);
        return row;
    }

    TTestDatabase db;
    TAccessManagers access{db.Connection()};
    TManagerElemAttribTypes catalogue{db.Connection(), access};
    TManagerWeightingTypes types{db.Connection(), access, catalogue, {}};
    int currentUser = kAdmin;
    // Both lambdas run at each call. A test can therefore change currentUser between saves, and
    // each save uses whoever is current at that moment.
    TManagerCustomScale manager{{{[this] { return &db.Connection(); }, [this] { return currentUser; }}, nullptr}};
    // Declared after types, access and manager because members are built in declaration order, and
    // the source takes all three.
    TStationSource source{types, access.Dictionaries, manager.Service()};
    int scaleId = 0;
};

TEST_F(WeighingEditDb, EditOfAFirstPassChangesOnlyWhatWasTypedAndKeepsThePassOpen)
{
    const int id = StoreFirstPass(QStringLiteral("WX 1"), 12000);
    auto scale = Load(id);
    ASSERT_TRUE(scale->WeightingItem().IsAwaitingSecond());
    // The scale of an edit has no indicator: the station's link rules do not apply.
    ASSERT_EQ(scale->IdMeasurer(), 0);
    scale->ListAttributeValues()[0]->SetAttrValue(QStringLiteral("WX 2"));
    const TResultRec saved = manager.SaveEditedWeighting(*scale);
    ASSERT_TRUE(saved.Success) << saved.ErrorMessage.toStdString();
    EXPECT_EQ(saved.Status, id);

    const QVariantList row = Row(id);
    // The gross of 12000 measured by the first pass and its tare of 0 survive the edit untouched.
    EXPECT_EQ(row[0].toDouble(), 12000);
    EXPECT_EQ(row[1].toDouble(), 0);
    EXPECT_TRUE(row[3].isNull()) << "the edit completed the first pass";
    EXPECT_EQ(row[4].toString(), QStringLiteral("WX 2"));

    // The second pass still comes, under the corrected number.
    auto second = Load(id);
    auto& w = second->WeightingItem();
    ASSERT_TRUE(w.IsAwaitingSecond());
    // A loaded weighing has measurer 0, so before the station's save it needs the same measurer,
    // connection and unit that StoreFirstPass used.
    second->SetIdMeasurer(kEpd1);
    second->SetIdMeasurerConnection(kSerial);
    second->SetIdUnit(kKg);
    auto axle = std::make_unique<TItemWeightAxis>();
    axle->SetAxisNumber(1);
    // Weighing number 2 marks this axle as the second pass.
    axle->SetWeighingNumber(2);
    axle->SetValueReal(3500);
    axle->SetIsModified(true);
    w.Axles().push_back(std::move(axle));
    w.SetValueTare(3500);
    w.SetIsModified(true);
    TResultRec result;
    manager.SaveWeighting(*second, result);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    // Net is the first pass's gross minus this pass's tare: 12000 - 3500 = 8500.
    EXPECT_EQ(Row(id)[2].toDouble(), 8500);
}

TEST_F(WeighingEditDb, HistoryKeepsWhoWhenOldAndNewOfEveryChange)
{
    const int id = StoreFirstPass(QStringLiteral("WX 1"), 12000);
    auto scale = Load(id);
    currentUser = kEditor; // level 9: his own weighings only, and this one is the admin's
    scale->ListAttributeValues()[0]->SetAttrValue(QStringLiteral("WX 9"));
    // The weighing's author is the admin, so the level-9 editor is refused.
    TResultRec refused = manager.SaveEditedWeighting(*scale);
    EXPECT_FALSE(refused.Success);
    EXPECT_EQ(refused.ErrorMessage, qtTrId("strtxtServiceCustomScale005"));
    EXPECT_EQ(Row(id)[4].toString(), QStringLiteral("WX 1"));
    EXPECT_TRUE(scale->ListAttributeValues()[0]->IsModified()) << "a refused save must be repeatable";

    currentUser = kAdmin;
    // Scrap asks only for the remark: the remark keeps its value and row, the vehicle number
    // attribute goes, and the identification stays.
    WeighingEdit::ChangeType(*scale, kScrap, source);
    ASSERT_EQ(scale->ListAttributeValues().size(), 1u);
    EXPECT_EQ(scale->ListAttributeValues()[0]->AttrValue().toString(), QStringLiteral("wet sand"));
    // An id above 0 means the remark still refers to its stored row.
    EXPECT_GT(scale->ListAttributeValues()[0]->Id(), 0);
    scale->ListAttributeValues()[0]->SetAttrValue(QStringLiteral("dry sand"));
    const TResultRec saved = manager.SaveEditedWeighting(*scale);
    ASSERT_TRUE(saved.Success) << saved.ErrorMessage.toStdString();
    const QVariantList row = Row(id);
    // The ident stays "WX 1" even though the value that supplied it is gone from the list.
    EXPECT_EQ(row[4].toString(), QStringLiteral("WX 1"));
    EXPECT_EQ(row[5].toInt(), kScrap);
    // Exactly one remark row: the save updated the existing row rather than adding a second one.
    EXPECT_EQ(Scalar(db.Connection(), QStringLiteral("select count(*) from WEIGHT_ATTR_VALUES where "
                                                     "ID_WEIGHTING = ? and ID_ATTRIBUTE_TYPE = ?"),
                     {id, kRemark})
                  .toInt(),
              1);

    auto reloaded = Load(id);
    const auto& history = reloaded->WeightingItem().History();
    // Two entries: the remark change and the type change. The refused save and the dropped vehicle
    // value add none.
    ASSERT_EQ(history.size(), 2u);
    // Keyed by attribute type so the checks do not depend on the order of the history.
    std::map<int, TWeightingHistoryItem> byAttribute;
    for (const auto& item : history) {
        byAttribute[item.IdAttributeType] = item;
        EXPECT_EQ(item.IdEditor, kAdmin);
        EXPECT_TRUE(item.EditDate.isValid());
    }
    EXPECT_EQ(byAttribute[kRemark].ValueText, QStringLiteral("wet sand"));
    EXPECT_EQ(byAttribute[kRemark].NewValueText, QStringLiteral("dry sand"));
    // The type change is recorded under attribute type 0, with the types' names as old and new
    // text.
    EXPECT_EQ(byAttribute[0].ValueText, QStringLiteral("Delivery"));
    EXPECT_EQ(byAttribute[0].NewValueText, QStringLiteral("Scrap"));
    EXPECT_EQ(reloaded->WeightingItem().IdWeightingType(), kScrap);
}
} // namespace

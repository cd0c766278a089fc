// Storing a finished weighing in one transaction, against a real database.
#include "SqlHelpers.h"
#include "StationDb.h"
#include "TempDir.h"
#include "TestDatabase.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "station/cServiceCustomScale.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {
// The current user's id for the fixture's service; every stored reading is expected to carry it as
// ID_AUTHOR.
constexpr int kAdmin = 1;
// The tables one weighing's commit can write to; the failure and refusal tests expect each of them
// to stay empty.
const char* const kTables[] = {"WEIGHTINGS", "WEIGHT_ATTR_VALUES", "WEIGHT_AXES", "WEIGHT_AXES_DETAILS",
                               "WEIGHT_AXES_PHOTOS"};

// Each test gets its own test database with one scale row, a service that reaches that database as
// kAdmin, and a temporary directory that holds the photo files.
class CommitWeighingDb : public ::testing::Test {
protected:
    // The service asks for its connection and user through these lambdas. db is declared before
    // service, so the captured fixture's database already exists when the service is built.
    CommitWeighingDb() : service({[this] { return &db.Connection(); }, [] { return kAdmin; }})
    {
        // The scale row is committed before any weighing is measured, so every weighing's ID_SCALE
        // refers to a stored row. NEW_ID must be read before Close.
        TFbTransaction t(db.Connection());
        TFbQuery q(t);
        q.PrepareProcedure("SCALE_INSERT_UPDATE");
        q.SetParam("ID", 0);
        q.SetParam("NAME", QStringLiteral("Bridge"));
        q.SetParam("ID_USER", kAdmin);
        q.SetParam("IS_DELETED", 0);
        q.Execute();
        scaleId = q.Value("NEW_ID").toInt();
        q.Close();
        t.Commit();
        // Replaces the default-built scale with a configured one that has no weighing yet.
        FreshScale(1);
    }

    // The station's scale with no weighing yet; photos go into the database.
    void FreshScale(int accuracy)
    {
        // A new object drops the previous weighing with its ids and marks, so the next Measure
        // starts a new weighing on the same scale row.
        scale = std::make_unique<TCustomScale>();
        scale->SetId(scaleId);
        scale->SetIdUnit(23);
        // With accuracy 1 the stored values come back rounded to one decimal: the first test
        // stores 1234.56 and reads 1234.6.
        scale->SetAccuracy(accuracy);
        scale->SetCameraHandlingEnabled(true);
        scale->SetCameraSavePictures(true);
    }

    // A measured weighing: kind, vehicle number, axles of readings and one photo per axle.
    void Measure(int kind, const QString& vehicle, const QList<double>& axles, int readings = 3)
    {
        // Axles are appended to the current weighing, so two calls without FreshScale in between
        // would give one weighing with the axles of both.
        auto& w = scale->WeightingItem();
        w.SetWeightingKind(kind);
        w.SetWeightingIdent(vehicle);
        double sum = 0;
        for (int a = 0; a < axles.size(); ++a) {
            auto axle = std::make_unique<TItemWeightAxis>();
            axle->SetAxisNumber(a + 1);
            axle->SetValueReal(axles[a]);
            // The kind is set above, so IsAwaitingSecond already sees it. Axles of a loaded first
            // pass that awaits its second get number 2, which the double-weighing test counts.
            axle->SetWeighingNumber(w.IsAwaitingSecond() ? 2 : 1);
            for (int r = 0; r < readings; ++r) {
                auto reading = std::make_unique<TItemWeightAxisDetail>();
                reading->SetItemIndex(r);
                // Readings are the axle value plus their index: for 5000 with 3 readings they are
                // 5000, 5001 and 5002.
                reading->SetValueReal(axles[a] + r);
                // Fixed times 1250 ms apart, 08:00:00.000, 08:00:01.250 and 08:00:02.500, so the
                // stored MEASURE_TIME can be compared exactly.
                reading->SetMeasureTime(QDateTime(QDate(2026, 3, 1), QTime(8, 0)).addMSecs(r * 1250));
                reading->SetIsModified(true);
                axle->Details().push_back(std::move(reading));
            }
            auto photo = std::make_unique<TPhotoDB>();
            photo->SetCameraNbr(1);
            // Each photo file holds "jpeg" followed by the axle index, so axle 0's stored
            // FILE_PHOTO must read "jpeg0".
            photo->SetFilePath(dir.WriteFile(QStringLiteral("axle%1.jpg").arg(a),
                                             QByteArray("jpeg") + QByteArray::number(a)));
            photo->SetIsModified(true);
            axle->Photos().push_back(std::move(photo));
            axle->SetIsModified(true);
            w.Axles().push_back(std::move(axle));
            sum += axles[a];
        }
        // Gross and real are the sum of the axles: {1234.56, 2000.04} gives 3234.6.
        w.SetValueGross(sum);
        w.SetValueReal(sum);
        // When the weighing awaits its second pass, this pass's sum goes to tare and net stays 0.
        // Otherwise tare is 0 and net is the whole sum.
        w.SetValueTare(w.IsAwaitingSecond() ? sum : 0);
        w.SetValueNet(w.IsAwaitingSecond() ? 0 : sum);
        auto value = std::make_unique<TWeightingAttribTypeValue>();
        value->SetIdAttributeType(TCustomScale::VehicleNumberType);
        value->SetIdDictDataType(17);
        value->SetAttrValue(vehicle);
        // Clearing keeps exactly one vehicle-number value. The checks below read it through
        // front(), so they need at least one.
        scale->ListAttributeValues().clear();
        scale->ListAttributeValues().push_back(std::move(value));
        w.SetIsModified(true);
    }

    // One row of WEIGHT_AXES_DETAILS, with the fields in the column order of the select below.
    struct TStoredReading {
        int Id;
        double ValueReal;
        QDateTime MeasureTime;
        int ItemIndex;
        int IdAuthor;
        int IsDeleted;
    };
    // The stored readings of an axle in the order of their ids.
    std::vector<TStoredReading> StoredReadings(int idAxis)
    {
        // Reads in a transaction of its own, apart from the one CommitWeighing used.
        TFbTransaction t(db.Connection(), true);
        TFbQuery q(t);
        // Ordering by ID lines up row i with the axle's reading i, because a block's ids follow
        // the readings' order.
        q.Prepare(QStringLiteral("select ID, VALUE_REAL, MEASURE_TIME, ITEM_INDEX, ID_AUTHOR, IS_DELETED "
                                 "from WEIGHT_AXES_DETAILS where ID_WEIGHTING_AXES = ? order by ID"));
        q.SetParam(0, idAxis);
        q.Execute();
        std::vector<TStoredReading> rows;
        while (q.Next())
            rows.push_back({q.Value(0).toInt(), q.Value(1).toDouble(), q.Value(2).toDateTime(),
                            q.Value(3).toInt(), q.Value(4).toInt(), q.Value(5).toInt()});
        return rows;
    }

    // Id, parent id and mark of every item of the weighing, to compare before and after a save.
    std::vector<std::tuple<int, int, bool>> ItemStates()
    {
        auto& w = scale->WeightingItem();
        // Only axles and photos get a real parent id here, because those links are the ones a
        // commit fills in. The weighing, values and readings use 0 instead.
        std::vector<std::tuple<int, int, bool>> states{{w.Id(), 0, w.IsModified()}};
        for (const auto& value : scale->ListAttributeValues())
            states.emplace_back(value->Id(), 0, value->IsModified());
        for (const auto& axle : w.Axles()) {
            states.emplace_back(axle->Id(), axle->IdWeighting(), axle->IsModified());
            for (const auto& r : axle->Details())
                states.emplace_back(r->Id(), 0, r->IsModified());
            for (const auto& p : axle->Photos())
                states.emplace_back(p->Id(), p->IdWeightingAxes(), p->IsModified());
        }
        return states;
    }

    // The table name is spliced into the SQL, so it is only called with the fixed names of this
    // file.
    int Count(const char* table)
    {
        return SqlValue(db.Connection(), QStringLiteral("select count(*) from %1").arg(table)).toInt();
    }

    // True while any item still carries its mark, or any axle, reading or photo already has an id.
    bool AnyModified()
    {
        auto& w = scale->WeightingItem();
        bool any = w.IsModified() || scale->ListAttributeValues().front()->IsModified();
        for (const auto& axle : w.Axles()) {
            any = any || axle->IsModified() || axle->Id() != 0;
            for (const auto& r : axle->Details())
                any = any || r->IsModified() || r->Id() != 0;
            for (const auto& p : axle->Photos())
                any = any || p->IsModified() || p->Id() != 0;
        }
        return any;
    }

    // Written and clean means: every item has an id above 300, the same bar the procedure check
    // below uses, no item keeps its mark, and each photo points at its own axle's id.
    bool AllWrittenAndClean()
    {
        auto& w = scale->WeightingItem();
        bool ok = w.Id() > 300 && !w.IsModified() && !scale->ListAttributeValues().front()->IsModified() &&
                  scale->ListAttributeValues().front()->Id() > 300;
        for (const auto& axle : w.Axles()) {
            ok = ok && axle->Id() > 300 && !axle->IsModified();
            for (const auto& r : axle->Details())
                ok = ok && r->Id() > 300 && !r->IsModified();
            for (const auto& p : axle->Photos())
                ok = ok && p->Id() > 300 && !p->IsModified() && p->IdWeightingAxes() == axle->Id();
        }
        return ok;
    }

    // db must come before service, whose connection lambda reads it.
    TTestDatabase db;
    TTestDir dir;
    TServiceCustomScale service;
    std::unique_ptr<TCustomScale> scale = std::make_unique<TCustomScale>();
    int scaleId = 0;
};

// Accuracy 1 rounds the stored values: axle 1234.56 is stored as 1234.6, and gross 1234.56 +
// 2000.04 is stored as 3234.6. Status carries the new weighing's id.
TEST_F(CommitWeighingDb, StoresEveryRowRoundedAndReturnsTheId)
{
    Measure(1, QStringLiteral("AB 1"), {1234.56, 2000.04});
    const auto result = service.CommitWeighing(*scale);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_EQ(result.Status, scale->WeightingItem().Id());
    EXPECT_TRUE(AllWrittenAndClean());
    EXPECT_EQ(Count("WEIGHT_AXES"), 2);
    EXPECT_EQ(Count("WEIGHT_AXES_DETAILS"), 6);
    EXPECT_EQ(Count("WEIGHT_AXES_PHOTOS"), 2);
    const int firstAxle = scale->WeightingItem().Axles().front()->Id();
    EXPECT_DOUBLE_EQ(
        SqlValue(db.Connection(), "select VALUE_REAL from WEIGHT_AXES where ID = ?", {firstAxle}).toDouble(),
        1234.6);
    EXPECT_DOUBLE_EQ(SqlValue(db.Connection(), "select VALUE_GROSS from WEIGHTINGS").toDouble(), 3234.6);
    EXPECT_EQ(SqlValue(db.Connection(), "select VALUE_TEXT_100 from WEIGHT_ATTR_VALUES").toString(),
              QStringLiteral("AB 1"));
    EXPECT_EQ(SqlValue(db.Connection(),
                       "select FILE_PHOTO from WEIGHT_AXES_PHOTOS where ID_WEIGHTING_AXES = ?", {firstAxle})
                  .toByteArray(),
              QByteArray("jpeg0"));

    // Nothing modified: a second commit writes nothing new.
    ASSERT_TRUE(service.CommitWeighing(*scale).Success);
    // Every mark was cleared by the first commit, so the repeated commit adds no weighing and no
    // reading.
    EXPECT_EQ(Count("WEIGHTINGS"), 1);
    EXPECT_EQ(Count("WEIGHT_AXES_DETAILS"), 6);
}

TEST_F(CommitWeighingDb, FailureInTheMiddleStoresNothingAndKeepsTheWeighingForARetry)
{
    // A real procedure failure after the weighing, its values, an axle and its readings.
    ExecSql(db.Connection(), "create table TEST_FAULT (ON_AXIS integer)");
    // Once TEST_FAULT has a row, the trigger raises before each photo insert. Photos come after
    // the weighing, its values, the axle and its readings, so the fault strikes in the middle of
    // the commit.
    ExecSql(db.Connection(), "create exception E_TEST_FAULT 'injected fault'");
    ExecSql(db.Connection(), "create trigger TEST_FAULT_PHOTOS for WEIGHT_AXES_PHOTOS before insert as begin "
                             "if (exists(select 1 from TEST_FAULT)) then exception E_TEST_FAULT; end");
    ExecSql(db.Connection(), "insert into TEST_FAULT values (1)");

    // Each axle's readings fill more than one block, all written before the photo fails.
    const int readings = TServiceCustomScale::DetailBlockSlots + 1;
    // Three axles, each with DetailBlockSlots + 1 readings, so every axle needs two reading blocks
    // before its photo fails.
    Measure(0, QStringLiteral("F 1"), {5000, 6000, 7000}, readings);
    // All five tables are empty afterwards: everything written before the fault went away with the
    // same transaction.
    const auto failed = service.CommitWeighing(*scale);
    EXPECT_FALSE(failed.Success);
    EXPECT_NE(failed.ErrorMessage.indexOf(QLatin1String("injected fault")), -1)
        << failed.ErrorMessage.toStdString();
    for (const char* table : kTables) {
        SCOPED_TRACE(table);
        EXPECT_EQ(Count(table), 0);
    }
    // The weighing is as it was before the attempt: no ids, every mark still set.
    EXPECT_EQ(scale->WeightingItem().Id(), 0);
    // Ids, parent links and marks are restored, so the same object can simply be committed again.
    EXPECT_TRUE(scale->WeightingItem().IsModified());
    EXPECT_EQ(scale->ListAttributeValues().front()->Id(), 0);
    for (const auto& axle : scale->WeightingItem().Axles()) {
        EXPECT_EQ(axle->Id(), 0);
        EXPECT_TRUE(axle->IsModified());
        for (const auto& r : axle->Details())
            EXPECT_TRUE(r->Id() == 0 && r->IsModified());
        for (const auto& p : axle->Photos())
            EXPECT_TRUE(p->Id() == 0 && p->IsModified() && p->IdWeightingAxes() == 0);
    }

    // Without the fault row the trigger passes. The retry stores each item exactly once: 3 axles,
    // 3 × readings readings and 3 photos.
    ExecSql(db.Connection(), "delete from TEST_FAULT");
    const auto retried = service.CommitWeighing(*scale);
    ASSERT_TRUE(retried.Success) << retried.ErrorMessage.toStdString();
    EXPECT_TRUE(AllWrittenAndClean());
    EXPECT_EQ(Count("WEIGHTINGS"), 1);
    EXPECT_EQ(Count("WEIGHT_ATTR_VALUES"), 1);
    EXPECT_EQ(Count("WEIGHT_AXES"), 3);
    EXPECT_EQ(Count("WEIGHT_AXES_DETAILS"), 3 * readings);
    EXPECT_EQ(Count("WEIGHT_AXES_PHOTOS"), 3);
}

TEST_F(CommitWeighingDb, NewReadingsGoInBlocksWithContiguousIdsInTheirOrder)
{
    const int n = TServiceCustomScale::DetailBlockSlots;
    // The counts cover no reading, one, exactly one full block, one over a block, and three blocks
    // where the last holds 3 (n, n, 3).
    for (const int count : {0, 1, n, n + 1, 2 * n + 3}) {
        SCOPED_TRACE(count);
        // Each round is a new weighing, but earlier rounds' rows stay in the database. That is why
        // the rows are read by the axle's id.
        FreshScale(1);
        Measure(0, QStringLiteral("B %1").arg(count), {5000}, count);
        auto& axle = *scale->WeightingItem().Axles().front();
        for (int i = 0; i < count; ++i) {
            // With accuracy 1, 1000.26 + i is stored as 1000.3 + i. The odd ItemIndex 2i + 1 shows
            // the stored index comes from the item and not from its position.
            axle.Details()[i]->SetValueReal(1000.26 + i);
            axle.Details()[i]->SetItemIndex(2 * i + 1);
        }
        if (count > 1)
            axle.Details()[1]->SetMeasureTime({}); // an empty value stays empty in its slot
        const auto result = service.CommitWeighing(*scale);
        ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();

        const auto rows = StoredReadings(axle.Id());
        ASSERT_EQ(int(rows.size()), count);
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            const auto& detail = *axle.Details()[i];
            // Ids are checked as contiguous only inside a block. At i = n a new block starts, and
            // no order is asserted across that boundary.
            if (i % n != 0) { // one block's ids are contiguous
                EXPECT_EQ(rows[i].Id, rows[i - 1].Id + 1);
            }
            // The commit writes each row's id back into its reading, in order.
            EXPECT_EQ(detail.Id(), rows[i].Id);
            EXPECT_FALSE(detail.IsModified());
            EXPECT_NEAR(rows[i].ValueReal, 1000.3 + i, 1e-9);
            EXPECT_EQ(rows[i].MeasureTime, detail.MeasureTime());
            EXPECT_EQ(rows[i].MeasureTime.isValid(), i != 1);
            EXPECT_EQ(rows[i].ItemIndex, 2 * i + 1);
            EXPECT_EQ(rows[i].IdAuthor, kAdmin);
            EXPECT_EQ(rows[i].IsDeleted, 0);
        }
    }
}

TEST_F(CommitWeighingDb, EditedReadingsKeepTheirRowsBesideNewOnes)
{
    Measure(0, QStringLiteral("E 1"), {4000});
    ASSERT_TRUE(service.CommitWeighing(*scale).Success);
    auto& axle = *scale->WeightingItem().Axles().front();
    // After the first commit: reading 0 gets a new value, reading 1 is marked deleted, and a
    // fourth reading is added with its own mark and its axle's mark.
    const int changedId = axle.Details()[0]->Id();
    const int deletedId = axle.Details()[1]->Id();
    axle.Details()[0]->SetValueReal(4100);
    axle.Details()[1]->SetIsDeleted(true);
    axle.AddReading(false, QDateTime(QDate(2026, 3, 1), QTime(8, 1)), 4200);
    axle.Details().back()->SetIsModified(true);
    axle.SetIsModified(true);
    const auto result = service.CommitWeighing(*scale);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();

    const auto rows = StoredReadings(axle.Id());
    // Three kept rows plus one new row. The deleted reading keeps its row with IS_DELETED 1, and
    // rows[2], the untouched reading, keeps its row too.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].Id, changedId);
    EXPECT_DOUBLE_EQ(rows[0].ValueReal, 4100);
    EXPECT_EQ(rows[1].Id, deletedId);
    EXPECT_EQ(rows[1].IsDeleted, 1);
    EXPECT_EQ(rows[3].Id, axle.Details().back()->Id());
    EXPECT_DOUBLE_EQ(rows[3].ValueReal, 4200);
    EXPECT_TRUE(AllWrittenAndClean());
    EXPECT_EQ(Count("WEIGHT_AXES"), 1);
}

TEST_F(CommitWeighingDb, RefusedReadingsStoreNothingAndLeaveTheItemsAsTheyWere)
{
    // The operator loses the right once the axle is written, so only the readings are refused.
    constexpr int kOperator = 301;
    // The operator is added to the database, and then this trigger removes the operator's
    // ACCESS_GR_USER rows once an axle is inserted. The weighing and the axle pass, and the first
    // reading procedure refuses with STATUS -1.
    StationDb::AddOperator(db.Connection(), kOperator, QStringLiteral("op"));
    ExecSql(db.Connection(),
            QStringLiteral("create trigger TEST_REVOKE for WEIGHT_AXES after insert as begin "
                           "delete from ACCESS_GR_USER where ID_USER = %1; end")
                .arg(kOperator));
    // A second service over the same database that acts as the operator.
    TServiceCustomScale asOperator({[this] { return &db.Connection(); }, [] { return kOperator; }});
    Measure(0, QStringLiteral("R 1"), {3000, 3500});
    const auto before = ItemStates();
    const auto refused = asOperator.CommitWeighing(*scale);
    EXPECT_FALSE(refused.Success);
    EXPECT_NE(refused.ErrorMessage.indexOf(QLatin1String("STATUS -1")), -1)
        << refused.ErrorMessage.toStdString();
    for (const char* table : kTables)
        EXPECT_EQ(Count(table), 0) << table;
    // Even the weighing and the axle, which were written before the refusal, get back their ids of
    // 0, their zero parent links and their marks.
    EXPECT_EQ(ItemStates(), before);

    // Unknown users are refused too, by both reading procedures.
    TFbTransaction t(db.Connection());
    // The inner InsertRow stores a weighing with only ID_SCALE set, and its id becomes the axle's
    // ID_WEIGHTING. Both rows live only in t.
    const int idAxis =
        InsertRow(t, "WEIGHTING_AXES_INSERT_UPDATE",
                  {{"ID_WEIGHTING", InsertRow(t, "WEIGHTING_INSERT_UPDATE", {{"ID_SCALE", scaleId}})},
                   {"AXIS_NUMBER", 1}});
    ASSERT_GT(idAxis, 300);
    // A null ID_USER must be refused by both the block procedure and the single-row procedure.
    for (const QByteArray name : {"WEIGHT_AXES_DET_INSERT_BLOCK", "WEIGHT_AXES_DET_INSERT_UPDATE"}) {
        SCOPED_TRACE(name.constData());
        TFbQuery q(t);
        q.PrepareProcedure(name);
        q.SetParam("ID_WEIGHTING_AXES", idAxis);
        // The block procedure takes a count of readings, and the single-row procedure takes one
        // reading's index.
        q.SetParam(name.endsWith("BLOCK") ? "ITEM_COUNT" : "ITEM_INDEX", 1);
        q.SetParam("ID_USER", QVariant());
        q.Execute();
        ASSERT_TRUE(q.Next());
        EXPECT_EQ(q.Value("STATUS").toInt(), -1);
    }
}

TEST_F(CommitWeighingDb, APhotoWhosePictureIsGoneIsLeftOutAndTheWeighingIsStored)
{
    Measure(0, QStringLiteral("P 1"), {1000, 1100});
    auto& axles = scale->WeightingItem().Axles();
    // The last axle's photo file is gone from disk.
    QFile::remove(axles.back()->Photos().front()->FilePath());
    // A photo taken for the database keeps its bytes itself and needs no file.
    auto& kept = *axles.front()->Photos().front();
    // The first photo has no file path, only bytes in memory, and those bytes are what gets
    // stored.
    QFile::remove(kept.FilePath());
    kept.SetFilePath(QString());
    kept.SetContent(QByteArray("\xff\xd8 in memory"));
    const auto result = service.CommitWeighing(*scale);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_EQ(Count("WEIGHTINGS"), 1);
    EXPECT_EQ(Count("WEIGHT_AXES"), 2) << "the measured axles are stored";
    EXPECT_EQ(Count("WEIGHT_AXES_PHOTOS"), 1) << "only the photo that exists";
    EXPECT_EQ(SqlValue(db.Connection(), QStringLiteral("select FILE_PHOTO from WEIGHT_AXES_PHOTOS")).toByteArray(),
              QByteArray("\xff\xd8 in memory"));
}

TEST_F(CommitWeighingDb, DoubleWeighingRefusalsCarryTheirMessages)
{
    // A double weighing's first pass: gross is 8000 + 9000 = 17000.
    Measure(2, QStringLiteral("DW 7"), {8000, 9000});
    ASSERT_TRUE(service.CommitWeighing(*scale).Success);
    const int firstId = scale->WeightingItem().Id();

    // Another new weighing of the same vehicle while it owes its second pass.
    FreshScale(1);
    // The same vehicle written in lower case is still refused, so the open first pass is matched
    // without regard to case.
    Measure(2, QStringLiteral("dw 7"), {7000});
    auto refused = service.CommitWeighing(*scale);
    EXPECT_FALSE(refused.Success);
    EXPECT_EQ(refused.ErrorMessage, TServiceCustomScale::NewWhileAwaitingSecondText());
    EXPECT_EQ(Count("WEIGHTINGS"), 1);

    // The second pass of the stored first one, as the station loads it.
    FreshScale(0);
    // Id, author and creation date make this weighing the stored first pass, as a station loads
    // it. Accuracy 0 keeps the values unrounded.
    auto& w = scale->WeightingItem();
    w.SetId(firstId);
    w.SetIdAuthor(kAdmin);
    w.SetCreationDate(QDateTime::currentDateTime());
    Measure(2, QStringLiteral("DW 7"), {3000, 2000});
    ASSERT_TRUE(w.IsAwaitingSecond());
    const auto stored = service.CommitWeighing(*scale);
    ASSERT_TRUE(stored.Success) << stored.ErrorMessage.toStdString();
    EXPECT_EQ(stored.Status, firstId);
    // Net is the first pass minus the second: 17000 − (3000 + 2000) = 12000.
    EXPECT_DOUBLE_EQ(
        SqlValue(db.Connection(), "select VALUE_NET from WEIGHTINGS where ID = ?", {firstId}).toDouble(),
        12000);
    EXPECT_EQ(
        SqlValue(db.Connection(), "select count(*) from WEIGHT_AXES where WEIGHTING_NUMBER = 2").toInt(), 2);

    // A station that loaded the same first pass earlier tries to complete it again.
    FreshScale(0);
    // Built from the same first pass, as a station would have loaded it before it was completed.
    scale->WeightingItem().SetId(firstId);
    scale->WeightingItem().SetIdAuthor(kAdmin);
    scale->WeightingItem().SetCreationDate(QDateTime::currentDateTime());
    Measure(2, QStringLiteral("DW 7"), {4000});
    refused = service.CommitWeighing(*scale);
    EXPECT_FALSE(refused.Success);
    EXPECT_EQ(refused.ErrorMessage, TServiceCustomScale::SecondRefusedText(firstId));
    // Two first-pass axles plus two second-pass axles. The refused attempt stores no axle.
    EXPECT_EQ(Count("WEIGHT_AXES"), 4);
}

TEST_F(CommitWeighingDb, NotConnectedStoresNothing)
{
    // The connection lambda yields null: the commit fails with a message and leaves the weighing's
    // mark set.
    TServiceCustomScale offline({[] { return static_cast<TConnectionFb*>(nullptr); }, [] { return kAdmin; }});
    Measure(1, QStringLiteral("N 1"), {100});
    const auto result = offline.CommitWeighing(*scale);
    EXPECT_FALSE(result.Success);
    EXPECT_FALSE(result.ErrorMessage.isEmpty());
    EXPECT_TRUE(scale->WeightingItem().IsModified());
}
} // namespace

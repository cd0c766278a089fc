// The station's save of a weighing: its rules, the vehicle number as the weighing's identifier,
// and the receipt that follows a completed weighing — against a real database.
#include "StationDb.h"
#include "TestDatabase.h"
#include "station/cManagerCustomScale.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace StationDb;

namespace {
// Ids used for the scale's measurer connection, measurer and unit. The rule cases set them or 0,
// and 0 is what the rules refuse.
constexpr int kSerial = 1;
constexpr int kEpd1 = 18;
constexpr int kKg = 23;

// One scale setup with the message id it must produce. Name also becomes the test's name.
struct TRuleCase {
    const char* Name;
    int ScaleId;
    int IdMeasurer;
    int IdMeasurerConnection;
    int IdUnit;
    int Kind;
    const char* Ident;
    // A null message id means the setup is valid.
    const char* Expected; // message id; null: valid
};

class ValidateWeighting : public ::testing::TestWithParam<TRuleCase> {};

TEST_P(ValidateWeighting, FirstBrokenRuleWins)
{
    const TRuleCase& c = GetParam();
    TCustomScale scale;
    scale.SetId(c.ScaleId);
    scale.SetIdMeasurer(c.IdMeasurer);
    scale.SetIdMeasurerConnection(c.IdMeasurerConnection);
    scale.SetIdUnit(c.IdUnit);
    scale.WeightingItem().SetWeightingKind(c.Kind);
    scale.WeightingItem().SetWeightingIdent(QString::fromUtf8(c.Ident));
    TResultRec result;
    // Filled in beforehand, so the test shows that validation replaces the message or clears it on
    // success.
    result.ErrorMessage = QStringLiteral("left over");
    // Called statically: validation needs no manager and no database.
    TManagerCustomScale::ValidateWeighting(scale, result);
    if (c.Expected) {
        EXPECT_FALSE(result.Success);
        EXPECT_EQ(result.ErrorMessage, qtTrId(c.Expected));
    } else {
        EXPECT_TRUE(result.Success);
        EXPECT_TRUE(result.ErrorMessage.isEmpty());
    }
}

// The cases fix the order of the rules: a missing indicator is reported before a missing
// connection or unit, and a missing vehicle before a missing unit. Scale id 2 skips the indicator
// and connection rules but not the unit rule, and a whitespace-only vehicle counts as none.
INSTANTIATE_TEST_SUITE_P(
    Rules, ValidateWeighting,
    ::testing::Values(
        TRuleCase{"Valid", 7, kEpd1, kSerial, kKg, wkAxle, "", nullptr},
        TRuleCase{"NoIndicator", 7, 0, kSerial, kKg, wkAxle, "", "strtxtManagerCustomScale001"},
        TRuleCase{"NoConnection", 7, kEpd1, 0, kKg, wkAxle, "", "strtxtManagerCustomScale002"},
        TRuleCase{"IndicatorBeforeUnit", 7, 0, 0, 0, wkAxle, "", "strtxtManagerCustomScale001"},
        TRuleCase{"TestScaleNeedsNoIndicator", 2, 0, 0, kKg, wkAxle, "", nullptr},
        TRuleCase{"TestScaleStillNeedsAUnit", 2, 0, 0, 0, wkAxle, "", "strtxtManagerCustomScale003"},
        TRuleCase{"DoubleWithoutVehicle", 7, kEpd1, kSerial, kKg, wkDouble, "  ",
                  "strtxtManagerCustomScale004"},
        TRuleCase{"VehicleBeforeUnit", 7, kEpd1, kSerial, 0, wkDouble, "", "strtxtManagerCustomScale004"},
        TRuleCase{"DoubleWithVehicle", 7, kEpd1, kSerial, kKg, wkDouble, "WX 1", nullptr},
        TRuleCase{"SingleNeedsNoVehicle", 7, kEpd1, kSerial, kKg, wkSingle, "", nullptr},
        TRuleCase{"NoUnit", 7, kEpd1, kSerial, 0, wkSingle, "WX 1", "strtxtManagerCustomScale003"}),
    [](const ::testing::TestParamInfo<TRuleCase>& info) { return std::string(info.param.Name); });

// One scale row, and a manager whose service reaches the test database as kAdmin and records
// receipts instead of printing them.
class ManagerCustomScaleDb : public ::testing::Test {
protected:
    ManagerCustomScaleDb()
    {
        scaleId = InsertScale(db.Connection(), QStringLiteral("Bridge"));
        TManagerCustomScale::TEnvironment env;
        env.Service.Connection = [this] { return &db.Connection(); };
        env.Service.CurrentUserId = [] { return kAdmin; };
        env.Receipt = &receipt;
        // The lambdas capture the fixture, which outlives the manager because the manager is its
        // member.
        manager = std::make_unique<TManagerCustomScale>(std::move(env));
    }

    // A configured scale with a measured weighing of one axle; the vehicle number is an
    // attribute value, as the station has it.
    std::unique_ptr<TCustomScale> Measured(int kind, const QString& vehicle, double axle,
                                           bool autoPrint = true)
    {
        // The vehicle number is set only as an attribute value. The weighing's ident is left for
        // the manager to fill from it.
        auto scale = std::make_unique<TCustomScale>();
        scale->SetId(scaleId);
        scale->SetIdMeasurer(kEpd1);
        scale->SetIdMeasurerConnection(kSerial);
        scale->SetIdUnit(kKg);
        scale->SetAccuracy(0);
        scale->SetReceiptAutoPrint(autoPrint);
        auto value = std::make_unique<TWeightingAttribTypeValue>();
        value->SetIdAttributeType(TCustomScale::VehicleNumberType);
        value->SetIdDictDataType(17);
        value->SetAttrValue(vehicle);
        scale->ListAttributeValues().push_back(std::move(value));
        auto& w = scale->WeightingItem();
        w.SetWeightingKind(kind);
        auto a = std::make_unique<TItemWeightAxis>();
        a->SetAxisNumber(1);
        a->SetValueReal(axle);
        a->AddReading(false, QDateTime::currentDateTime(), axle);
        a->SetIsModified(true);
        w.Axles().push_back(std::move(a));
        w.SetValueReal(axle);
        w.SetValueGross(axle);
        w.SetIsModified(true);
        return scale;
    }

    // The station's weighing after it picked the stored first pass `id`.
    std::unique_ptr<TCustomScale> SecondPass(int id, const QString& vehicle, double axle)
    {
        // Id, author and creation date make this the stored weighing `id`. Its single axle is
        // numbered 2 and its value is the tare.
        auto scale = Measured(wkDouble, vehicle, axle);
        auto& w = scale->WeightingItem();
        w.SetId(id);
        w.SetIdAuthor(kAdmin);
        w.SetCreationDate(QDateTime::currentDateTime());
        w.Axles().front()->SetWeighingNumber(2);
        w.SetValueTare(axle);
        return scale;
    }

    int Weighings()
    {
        return Scalar(db.Connection(), QStringLiteral("select count(*) from WEIGHTINGS")).toInt();
    }

    TTestDatabase db;
    TRecordingReceipt receipt;
    std::unique_ptr<TManagerCustomScale> manager;
    int scaleId = 0;
};

TEST_F(ManagerCustomScaleDb, ReceiptFollowsOnlyACompletedWeighingAndOnlyOnce)
{
    struct TCase {
        const char* Name;
        int Kind;
        bool AutoPrint;
        bool Printed;
    };
    const TCase cases[] = {{"axle weighing", wkAxle, true, true},
                           {"single weighing", wkSingle, true, true},
                           {"first pass of a double weighing", wkDouble, true, false},
                           {"printing off", wkSingle, false, false}};
    // Each case weighs a new vehicle, R 1 to R 4, so the double first pass is never refused as a
    // duplicate. R 3 is that first pass, which is completed below.
    int vehicle = 0;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        receipt.Printed.clear();
        auto scale = Measured(c.Kind, QStringLiteral("R %1").arg(++vehicle), 5000, c.AutoPrint);
        TResultRec result;
        manager->SaveWeighting(*scale, result);
        ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
        EXPECT_EQ(result.Status, scale->WeightingItem().Id());
        if (c.Printed)
            EXPECT_EQ(receipt.Printed, (std::vector<std::pair<int, bool>>{{result.Status, true}}));
        else
            EXPECT_TRUE(receipt.Printed.empty());
    }

    // The second pass of the stored first pass gets its receipt, with the first pass's id.
    const int firstId =
        Scalar(db.Connection(), QStringLiteral("select ID from WEIGHTINGS where WEIGHTING_KIND = 2")).toInt();
    receipt.Printed.clear();
    auto second = SecondPass(firstId, QStringLiteral("R 3"), 3000);
    TResultRec result;
    manager->SaveWeighting(*second, result);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    // The receipt carries the first pass's id, since the second pass is stored under that id.
    EXPECT_EQ(receipt.Printed, (std::vector<std::pair<int, bool>>{{firstId, true}}));

    // Completing it again is refused: no receipt either.
    receipt.Printed.clear();
    // The first pass is already completed, so this save is refused.
    auto again = SecondPass(firstId, QStringLiteral("R 3"), 3100);
    manager->SaveWeighting(*again, result);
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(receipt.Printed.empty());
}

TEST_F(ManagerCustomScaleDb, VehicleNumberBecomesTheIdentAndABrokenRuleStoresNothing)
{
    // The spaces around the vehicle number are trimmed, and the result replaces the stale ident
    // both on the object and in the row.
    auto scale = Measured(wkDouble, QStringLiteral("  KR 12345 "), 8000);
    scale->WeightingItem().SetWeightingIdent(QStringLiteral("stale"));
    TResultRec result;
    manager->SaveWeighting(*scale, result);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_EQ(scale->WeightingItem().WeightingIdent(), QStringLiteral("KR 12345"));
    EXPECT_EQ(Scalar(db.Connection(), QStringLiteral("select WEIGHTING_IDENT from WEIGHTINGS where ID = ?"),
                     {result.Status})
                  .toString(),
              QStringLiteral("KR 12345"));

    // A double weighing whose vehicle number is empty: refused before the database is asked.
    auto noVehicle = Measured(wkDouble, QStringLiteral("   "), 8000);
    // Refused by the rules, with no row added and the weighing's mark kept.
    manager->SaveWeighting(*noVehicle, result);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, qtTrId("strtxtManagerCustomScale004"));
    EXPECT_EQ(Weighings(), 1);
    EXPECT_TRUE(noVehicle->WeightingItem().IsModified());
    EXPECT_TRUE(receipt.Printed.empty());

    // Through the engine's port the same rules hold.
    auto noUnit = Measured(wkSingle, QStringLiteral("KR 2"), 100);
    noUnit->SetIdUnit(0);
    // CommitWeighing applies the same rules, so a unit of 0 is refused with message 003 and
    // nothing is stored.
    const TResultRec viaPort = manager->CommitWeighing(*noUnit);
    EXPECT_FALSE(viaPort.Success);
    EXPECT_EQ(viaPort.ErrorMessage, qtTrId("strtxtManagerCustomScale003"));
    EXPECT_EQ(Weighings(), 1);
}

TEST_F(ManagerCustomScaleDb, CompletedWeighingIsSavedWithoutRulesAndWithoutReceipt)
{
    auto scale = Measured(wkSingle, QStringLiteral("E 1"), 4000);
    TResultRec result;
    manager->SaveWeighting(*scale, result);
    ASSERT_TRUE(result.Success);
    receipt.Printed.clear();

    // The edit window saves the stored weighing with a new vehicle number; this station's
    // scale has lost its indicator meanwhile, which does not matter for a stored weighing.
    auto& w = scale->WeightingItem();
    // With author and creation date set, the weighing counts as stored and completed.
    w.SetIdAuthor(kAdmin);
    w.SetCreationDate(QDateTime::currentDateTime());
    ASSERT_TRUE(w.IsCompleted());
    // Without an indicator a new weighing would fail rule 001, but a completed weighing is saved
    // without the rules.
    scale->SetIdMeasurer(0);
    scale->ListAttributeValues().front()->SetAttrValue(QStringLiteral("E 2"));
    manager->SaveWeighting(*scale, result);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    // The save updates the existing row: same id, still one weighing, the ident now E 2, and no
    // receipt.
    EXPECT_EQ(result.Status, w.Id());
    EXPECT_TRUE(receipt.Printed.empty());
    EXPECT_EQ(Weighings(), 1);
    EXPECT_EQ(Scalar(db.Connection(), QStringLiteral("select WEIGHTING_IDENT from WEIGHTINGS")).toString(),
              QStringLiteral("E 2"));
}
} // namespace

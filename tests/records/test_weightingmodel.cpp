/*
 * Unit tests for the weighing records: an axle's readings and the value computed from them, the
 * padded caption and unit texts and their editing through a list model, the pass states of single,
 * axle and double weighings, the edit and modification flags, and deep copying and loading from a
 * database row. Each test builds its own objects, so none depends on another's state.
 */
#include "data/uDbRow.h"
#include "records/cItemWeighting.h"

#include <gtest/gtest.h>

namespace {
// Builds an axle whose readings are appended, never replaced, each 20 ms after the previous one:
// three readings land at start + 20, + 40 and + 60 ms, since ms is increased before it is used.
std::unique_ptr<TItemWeightAxis> Axle(std::initializer_list<double> readings)
{
    auto axle = std::make_unique<TItemWeightAxis>();
    const QDateTime start(QDate(2026, 1, 5), QTime(10, 0));
    int ms = 0;
    for (const double r : readings)
        axle->AddReading(false, start.addMSecs(ms += 20), r);
    return axle;
}
} // namespace

TEST(WeightAxis, ValueFromReadings)
{
    const auto axle = Axle({1200, 1540, 1530});
    EXPECT_DOUBLE_EQ(axle->CalcAxisValue(false, 20), 1540);
    EXPECT_DOUBLE_EQ(axle->CalcAxisValue(false, 50), 1550);
    EXPECT_DOUBLE_EQ(axle->CalcAxisValue(false, 0), 1540);
    EXPECT_DOUBLE_EQ(Axle({1530})->CalcAxisValue(true, 0), 1530) << "one reading is never filtered";
    EXPECT_DOUBLE_EQ(Axle({})->CalcAxisValue(true, 20), 0);
}

TEST(WeightAxis, ReadingsAppendOrReplace)
{
    TItemWeightAxis axle;
    const QDateTime t0(QDate(2026, 1, 5), QTime(10, 0));
    axle.AddReading(true, t0, 100); // nothing to replace yet
    axle.AddReading(false, t0.addSecs(1), 200);
    ASSERT_EQ(axle.Details().size(), 2u);
    EXPECT_EQ(axle.Details()[1]->ItemIndex(), 2);
    // Asking to replace once readings exist overwrites the first entry's value and time but keeps
    // its index 1 and the count of two.
    axle.AddReading(true, t0.addSecs(2), 300);
    ASSERT_EQ(axle.Details().size(), 2u);
    EXPECT_EQ(axle.Details()[0]->ValueReal(), 300);
    EXPECT_EQ(axle.Details()[0]->MeasureTime(), t0.addSecs(2));
    EXPECT_EQ(axle.Details()[0]->ItemIndex(), 1);
}

TEST(WeightAxis, CaptionAndUnitPaddingAndGridEdits)
{
    TItemList<TItemWeightAxis> axles;
    axles.push_back(std::make_unique<TItemWeightAxis>());
    axles[0]->SetCaption("Axle 1");
    axles[0]->SetUnitText("kg");
    // Setting the caption prefixes two spaces and the unit gets two trailing spaces, and the
    // getters return the padded form.
    EXPECT_EQ(axles[0]->Caption(), "  Axle 1");
    EXPECT_EQ(axles[0]->UnitText(), "kg  ");

    using TModel = TItemListModel<TItemWeightAxis>;
    TModel model(axles, TItemWeightAxis::Columns(), TModel::CanAppend | TModel::CanDelete);
    ASSERT_EQ(model.columnCount(), 4);
    // An edit of the padded text keeps one padding, not two.
    model.setData(model.index(0, 0), model.data(model.index(0, 0), Qt::EditRole), Qt::EditRole);
    EXPECT_EQ(axles[0]->Caption(), "  Axle 1");
    model.setData(model.index(0, 2), QVariant(), Qt::EditRole);
    EXPECT_EQ(axles[0]->ValueReal(), 0);
    model.setData(model.index(0, 2), 7450.5, Qt::EditRole);
    EXPECT_EQ(axles[0]->ValueReal(), 7450.5);
    EXPECT_EQ(model.Append(), 1);
    // Delete keeps the item in the list and only marks it deleted, so axles[0] is still valid
    // afterwards.
    EXPECT_TRUE(model.Delete(0));
    EXPECT_TRUE(axles[0]->IsDeleted());
}

// The pass state follows from stored fields: a double weighing with no id, author or date is on
// its first pass, id, author and creation date make it await the second, and a second author and
// date complete it.
TEST(Weighting, DoubleWeighingPassesThroughItsKinds)
{
    TCustomWeighting w;
    w.SetWeightingKind(wkDouble);
    EXPECT_TRUE(w.IsFirstOfDouble());
    EXPECT_FALSE(w.IsAwaitingSecond());
    EXPECT_FALSE(w.IsCompleted());

    // First pass stored.
    w.SetId(301);
    w.SetIdAuthor(4);
    w.SetCreationDate(QDateTime(QDate(2026, 2, 1), QTime(9, 0)));
    EXPECT_TRUE(w.IsAwaitingSecond());
    EXPECT_FALSE(w.IsFirstOfDouble());
    EXPECT_FALSE(w.IsCompleted());

    // Second pass stored.
    w.SetIdAuthor2(5);
    w.SetDateAuthor2(QDateTime(QDate(2026, 2, 1), QTime(9, 40)));
    EXPECT_FALSE(w.IsAwaitingSecond());
    EXPECT_TRUE(w.IsCompleted());
}

TEST(Weighting, SingleKindsAndCompletion)
{
    const struct {
        int Kind;
        int IdAuthor;
        bool Single;
        bool Completed;
    } cases[] = {{wkAxle, 0, true, false}, {wkAxle, 3, true, true}, {wkSingle, 3, true, true}, {wkDouble, 3, false, false}};
    for (const auto& c : cases) {
        TWeighting w;
        w.SetWeightingKind(c.Kind);
        w.SetIdAuthor(c.IdAuthor);
        EXPECT_EQ(w.IsSingleKind(), c.Single) << c.Kind;
        EXPECT_EQ(w.IsCompleted(), c.Completed) << c.Kind << " " << c.IdAuthor;
    }
}

TEST(Weighting, EditedOnlyWhenTheSecondDiffers)
{
    TWeighting w;
    const QDateTime made(QDate(2026, 2, 1), QTime(9, 0, 5, 100));
    w.SetCreationDate(made);
    // 9:00:05.100 plus 400 ms is 9:00:05.500, the same second, so this is not an edit, while plus
    // 4 s gives 9:00:09.100.
    w.SetEditDate(made.addMSecs(400)); // same second
    EXPECT_FALSE(w.IsEdited());
    w.SetEditDate(made.addSecs(4));
    EXPECT_TRUE(w.IsEdited());
}

TEST(Weighting, WeightsAlwaysCountAsAChange)
{
    TWeighting w;
    w.SetValueGross(1000);
    w.SetIsModified(false);
    // Setting the gross weight marks the record modified even when the value is unchanged, while
    // IdScale 0 here leaves it unmodified.
    w.SetValueGross(1000);
    EXPECT_TRUE(w.IsModified());
    w.SetIsModified(false);
    w.SetIdScale(0);
    EXPECT_FALSE(w.IsModified());
}

TEST(Weighting, DeepCopyAndLoad)
{
    TCustomWeighting source;
    source.SetWeightingIdent("WX 12345");
    source.Axles().push_back(Axle({1000, 2000}));
    source.Axles()[0]->Photos().push_back(std::make_unique<TPhotoDB>());
    source.Axles()[0]->Photos()[0]->SetCameraNbr(3);
    source.History().push_back({7, {}, 1, 301, 13, 17, "WX 1234", "WX 1243"});
    // CloneItem copies deeply: the axle is a new object, and its readings, its photo, the history
    // entry and the ident are carried over.
    const auto copy = CloneItem(source);
    ASSERT_EQ(copy->Axles().size(), 1u);
    EXPECT_NE(copy->Axles()[0].get(), source.Axles()[0].get());
    EXPECT_EQ(copy->Axles()[0]->Details().size(), 2u);
    EXPECT_EQ(copy->Axles()[0]->Photos()[0]->CameraNbr(), 3);
    EXPECT_EQ(copy->History().at(0).ValueText, "WX 1234");
    EXPECT_EQ(copy->History().at(0).NewValueText, "WX 1243");
    EXPECT_EQ(copy->WeightingIdent(), "WX 12345");

    TMemoryRow row;
    row.Set("ID", 310);
    row.Set("ID_SCALE", 7);
    row.Set("VALUE_GROSS", 40120.0);
    row.Set("VALUE_TARE", 14000.0);
    row.Set("VALUE_NET", 26120.0);
    row.Set("WEIGHTING_KIND", 2);
    // Null second-pass author and date, with the first author and date set, make the loaded
    // weighing await its second pass.
    row.Set("WEIGHT_ID_AUTHOR_2", QVariant());
    row.Set("WEIGHT_CREATION_DATE_2", QVariant());
    row.Set("ID_AUTHOR", 2);
    row.Set("CREATION_DATE", QDateTime(QDate(2026, 2, 1), QTime(9, 0)));
    TWeighting loaded;
    loaded.LoadFromQuery(row);
    EXPECT_EQ(loaded.Id(), 310);
    EXPECT_EQ(loaded.ValueNet(), 26120.0);
    EXPECT_TRUE(loaded.IsAwaitingSecond());
}

// The weighings' write procedures against a real database.
#include "SqlHelpers.h"
#include "TestDatabase.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {
constexpr int kAdmin = 1;
constexpr int kStranger = 999; // in no group: no right to write weighings

// The procedures' STATUS and NEW_ID outputs; in these tests 1 is an insert, 2 an update or
// completed second pass, 3 a deletion mark, 4 a deactivated scale, -1 no right, -2 a refused
// second pass and -3 a vehicle still owing its second pass.
struct TWriteAnswer {
    int Status = 0;
    int NewId = 0;
};

using TParams = QList<QPair<QByteArray, QVariant>>;

// Runs a stored procedure inside the caller's transaction, binds each parameter by name, reads
// both outputs and closes the query; committing is left to the caller.
TWriteAnswer Call(TFbTransaction& t, const QByteArray& procedure, const TParams& params)
{
    TFbQuery q(t);
    q.PrepareProcedure(procedure);
    for (const auto& [name, value] : params)
        q.SetParam(name, value);
    q.Execute();
    TWriteAnswer answer{q.Value("STATUS").toInt(), q.Value("NEW_ID").toInt()};
    q.Close();
    return answer;
}

class WeightingsDb : public ::testing::Test {
protected:
    // Every test gets a scale inserted (ID 0) and committed first; its id feeds each weighing
    // through Weighing.
    WeightingsDb()
    {
        TFbTransaction t(db.Connection());
        scaleId = Call(t, "SCALE_INSERT_UPDATE",
                       {{"ID", 0}, {"NAME", QStringLiteral("Bridge")}, {"ID_USER", kAdmin}, {"IS_DELETED", 0}})
                      .NewId;
        t.Commit();
    }

    // Builds the write parameters: gross goes in as both the reading and the gross, and net is
    // gross minus tare, e.g. 25000 and 7000 give 18000. The weighing type is always null.
    TParams Weighing(int id, int kind, const QString& ident, double gross, double tare, bool second = false,
                     int user = kAdmin, int deleted = 0) const
    {
        return {{"ID", id},
                {"IS_DELETED", deleted},
                {"ID_SCALE", scaleId},
                {"ID_WEIGHTING_TYPE", QVariant()},
                {"ID_USER", user},
                {"VALUE_REAL", gross},
                {"VALUE_TARE", tare},
                {"VALUE_GROSS", gross},
                {"VALUE_NET", gross - tare},
                {"ID_UNIT", 23},
                {"WEIGHTING_KIND", kind},
                {"WEIGHTING_IDENT", ident},
                {"IS_SECOND", second ? 1 : 0}};
    }

    // Each write runs in its own transaction and is committed at once, so a later write or Column
    // sees it.
    TWriteAnswer Write(const TParams& params)
    {
        TFbTransaction t(db.Connection());
        const auto answer = Call(t, "WEIGHTING_INSERT_UPDATE", params);
        t.Commit();
        return answer;
    }

    // The column name is put into the SQL text and only the id is bound, so callers may pass an
    // expression such as trim(...).
    QVariant Column(const QString& column, int id)
    {
        return SqlValue(db.Connection(), QStringLiteral("select %1 from WEIGHTINGS where ID = ?").arg(column), {id});
    }

    TTestDatabase db;
    int scaleId = 0;
};

TEST_F(WeightingsDb, DoubleWeighingRefusesANewPassUntilCompletedAndCompletesOnce)
{
    // Kind 2 is the kind that owes a second pass in these tests; the vehicle number is given with
    // spaces around it.
    const auto first = Write(Weighing(0, 2, QStringLiteral(" AB 123 "), 30000, 0));
    ASSERT_EQ(first.Status, 1);
    EXPECT_GT(first.NewId, 300);
    // The number is stored without its surrounding spaces.
    EXPECT_EQ(Column("WEIGHTING_IDENT", first.NewId).toString(), QStringLiteral("AB 123"));

    // The same vehicle, written another way, still owes its second pass.
    EXPECT_EQ(Write(Weighing(0, 2, QStringLiteral("ab 123"), 12000, 0)).Status, -3);
    EXPECT_EQ(Write(Weighing(0, 1, QStringLiteral("AB 123"), 12000, 500)).Status, -3);
    // Another vehicle is not held up.
    EXPECT_EQ(Write(Weighing(0, 2, QStringLiteral("CD 9"), 12000, 0)).Status, 1);

    // The second pass passes its sum as gross and tare; the first pass stays the gross.
    const auto second = Write(Weighing(first.NewId, 2, QStringLiteral("AB 123"), 11000, 11000, true, 1));
    EXPECT_EQ(second.Status, 2);
    EXPECT_DOUBLE_EQ(Column("VALUE_GROSS", first.NewId).toDouble(), 30000);
    // Tare takes the 11000 and net becomes 30000 - 11000 = 19000, with the completing user as
    // second author.
    EXPECT_DOUBLE_EQ(Column("VALUE_TARE", first.NewId).toDouble(), 11000);
    EXPECT_DOUBLE_EQ(Column("VALUE_NET", first.NewId).toDouble(), 19000);
    EXPECT_EQ(Column("ID_AUTHOR_2", first.NewId).toInt(), kAdmin);
    EXPECT_FALSE(Column("CREATION_DATE_2", first.NewId).isNull());

    // Completing it again (a second station that loaded it earlier) is refused and changes nothing.
    EXPECT_EQ(Write(Weighing(first.NewId, 2, QStringLiteral("AB 123"), 9000, 9000, true)).Status, -2);
    EXPECT_DOUBLE_EQ(Column("VALUE_TARE", first.NewId).toDouble(), 11000);
    // The vehicle is free for a new weighing.
    EXPECT_EQ(Write(Weighing(0, 2, QStringLiteral("AB 123"), 31000, 0)).Status, 1);
}

TEST_F(WeightingsDb, SecondPassOfARemovedOrMissingOrSingleWeighingIsRefused)
{
    // Passing deleted = 1 for an existing id marks it deleted, status 3.
    const int removed = Write(Weighing(0, 2, QStringLiteral("X1"), 20000, 0)).NewId;
    EXPECT_EQ(Write(Weighing(removed, 2, QStringLiteral("X1"), 0, 0, false, kAdmin, 1)).Status, 3);
    const int single = Write(Weighing(0, 1, QStringLiteral("X2"), 20000, 5000)).NewId;
    // A deleted double weighing, a kind-1 weighing and an id never stored all refuse a second pass
    // with -2.
    for (const int id : {removed, single, 123456}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Write(Weighing(id, 2, QStringLiteral("X"), 8000, 8000, true)).Status, -2);
    }
    // A removed first pass no longer holds the vehicle.
    EXPECT_EQ(Write(Weighing(0, 2, QStringLiteral("X1"), 20000, 0)).Status, 1);
}

TEST_F(WeightingsDb, DeleteOnlyMarksAndKeepsTheStoredValues)
{
    const int id = Write(Weighing(0, 1, QStringLiteral("KEEP"), 25000, 7000)).NewId;
    // The deletion call carries empty values, yet the row keeps everything stored before.
    EXPECT_EQ(Write(Weighing(id, 0, QString(), 0, 0, false, kAdmin, 1)).Status, 3);
    EXPECT_EQ(Column("IS_DELETED", id).toInt(), 1);
    EXPECT_DOUBLE_EQ(Column("VALUE_GROSS", id).toDouble(), 25000);
    EXPECT_DOUBLE_EQ(Column("VALUE_TARE", id).toDouble(), 7000);
    EXPECT_DOUBLE_EQ(Column("VALUE_NET", id).toDouble(), 18000);
    EXPECT_EQ(Column("WEIGHTING_IDENT", id).toString(), QStringLiteral("KEEP"));
    EXPECT_EQ(Column("WEIGHTING_KIND", id).toInt(), 1);
}

TEST_F(WeightingsDb, UpdateOfAMissingRowRaises)
{
    // Updating or deleting an id that was never stored raises rather than returning a status.
    EXPECT_ANY_THROW(Write(Weighing(98765, 1, QStringLiteral("Z"), 1, 0)));
    EXPECT_ANY_THROW(Write(Weighing(98765, 1, QStringLiteral("Z"), 1, 0, false, kAdmin, 1)));
}

TEST_F(WeightingsDb, UserWithoutTheRightIsRefusedEverywhere)
{
    // The stranger is refused an insert with -1.
    EXPECT_EQ(Write(Weighing(0, 0, QStringLiteral("R"), 1000, 0, false, kStranger)).Status, -1);
    const int id = Write(Weighing(0, 0, QStringLiteral("R"), 1000, 0)).NewId;
    // And the deletion mark: the row stays undeleted.
    EXPECT_EQ(Write(Weighing(id, 0, QStringLiteral("R"), 1000, 0, false, kStranger, 1)).Status, -1);
    EXPECT_EQ(Column("IS_DELETED", id).toInt(), 0);

    // The child procedures refuse him the same way, both inside one transaction.
    TFbTransaction t(db.Connection());
    EXPECT_EQ(Call(t, "WEIGHTING_AXES_INSERT_UPDATE",
                   {{"ID", 0}, {"ID_WEIGHTING", id}, {"AXIS_NUMBER", 1}, {"VALUE_REAL", 500.0},
                    {"IS_DELETED", 0}, {"ID_USER", kStranger}, {"WEIGHTING_NUMBER", 1}})
                  .Status,
              -1);
    EXPECT_EQ(Call(t, "WEIGHT_ATTR_VALUE_INSERT_UPDATE",
                   {{"ID", 0}, {"ID_WEIGHTING", id}, {"ID_ATTRIBUTE_TYPE", 13}, {"IS_DELETED", 0},
                    {"ID_USER", kStranger}, {"VALUE_TEXT_100", QStringLiteral("R")}})
                  .Status,
              -1);
    t.Commit();
}

TEST_F(WeightingsDb, ChildRowsWriteUpdateMarkAndCascadeWithTheWeighing)
{
    const int id = Write(Weighing(0, 0, QStringLiteral("AX"), 9000, 0)).NewId;
    TFbTransaction t(db.Connection());
    // Each child procedure inserts with ID 0 and returns the new row's id, which links the
    // readings and photos to the axle.
    const auto axle = Call(t, "WEIGHTING_AXES_INSERT_UPDATE",
                           {{"ID", 0}, {"ID_WEIGHTING", id}, {"AXIS_NUMBER", 1}, {"VALUE_REAL", 4500.0},
                            {"IS_DELETED", 0}, {"ID_USER", kAdmin}, {"WEIGHTING_NUMBER", 1}});
    ASSERT_EQ(axle.Status, 1);
    const auto reading = Call(t, "WEIGHT_AXES_DET_INSERT_UPDATE",
                              {{"ID", 0}, {"ID_WEIGHTING_AXES", axle.NewId}, {"VALUE_REAL", 4490.0},
                               {"MEASURE_TIME", QDateTime(QDate(2026, 3, 1), QTime(8, 0))},
                               {"ITEM_INDEX", 0}, {"IS_DELETED", 0}, {"ID_USER", kAdmin}});
    ASSERT_EQ(reading.Status, 1);
    // The photo bytes are given an explicit length, so the literal is not cut at its embedded zero
    // byte.
    const auto photo = Call(t, "WEIGHT_AXES_PHOTO_INSERT_UPDATE",
                            {{"ID", 0}, {"ID_WEIGHTING_AXES", axle.NewId}, {"CAMERA_NBR", 1},
                             {"FILE_PATH", QVariant()}, {"FILE_PHOTO", QByteArray("\x89PNG\0bytes", 10)},
                             {"IS_DELETED", 0}, {"ID_USER", kAdmin}});
    ASSERT_EQ(photo.Status, 1);
    const auto value = Call(t, "WEIGHT_ATTR_VALUE_INSERT_UPDATE",
                            {{"ID", 0}, {"ID_WEIGHTING", id}, {"ID_ATTRIBUTE_TYPE", 13}, {"IS_DELETED", 0},
                             {"ID_USER", kAdmin}, {"VALUE_TEXT_100", QStringLiteral("AX")}});
    ASSERT_EQ(value.Status, 1);
    // Calling again with the axle's id updates it: status 2 and the value becomes 4600.
    EXPECT_EQ(Call(t, "WEIGHTING_AXES_INSERT_UPDATE",
                   {{"ID", axle.NewId}, {"ID_WEIGHTING", id}, {"AXIS_NUMBER", 1}, {"VALUE_REAL", 4600.0},
                    {"IS_DELETED", 0}, {"ID_USER", kAdmin}, {"WEIGHTING_NUMBER", 1}})
                  .Status,
              2);
    // Marking a reading deleted needs only its id, parent, the flag and the user.
    EXPECT_EQ(Call(t, "WEIGHT_AXES_DET_INSERT_UPDATE",
                   {{"ID", reading.NewId}, {"ID_WEIGHTING_AXES", axle.NewId}, {"IS_DELETED", 1},
                    {"ID_USER", kAdmin}})
                  .Status,
              3);
    t.Commit();

    EXPECT_DOUBLE_EQ(SqlValue(db.Connection(), "select VALUE_REAL from WEIGHT_AXES where ID = ?", {axle.NewId}).toDouble(),
                     4600);
    EXPECT_EQ(SqlValue(db.Connection(), "select IS_DELETED from WEIGHT_AXES_DETAILS where ID = ?", {reading.NewId}).toInt(),
              1);
    // The photo bytes read back exactly, including the part after the zero byte.
    EXPECT_EQ(SqlValue(db.Connection(), "select FILE_PHOTO from WEIGHT_AXES_PHOTOS where ID = ?", {photo.NewId})
                  .toByteArray(),
              QByteArray("\x89PNG\0bytes", 10));

    // The rows belong to their weighing: removing it from the table takes them all.
    TFbTransaction del(db.Connection());
    // A plain delete bypasses the write procedures to show the cascade.
    TFbQuery q(del);
    q.Prepare(QStringLiteral("delete from WEIGHTINGS where ID = ?"));
    q.SetParam(0, id);
    q.Execute();
    q.Close();
    del.Commit();
    // Whole tables are counted, so this relies on these child rows being the only ones in the
    // fresh database.
    for (const char* table : {"WEIGHT_AXES", "WEIGHT_AXES_DETAILS", "WEIGHT_AXES_PHOTOS", "WEIGHT_ATTR_VALUES"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(SqlValue(db.Connection(), QStringLiteral("select count(*) from %1").arg(table)).toInt(), 0);
    }
}

TEST_F(WeightingsDb, ScaleWithWeighingsIsDeactivatedNotDeleted)
{
    const int id = Write(Weighing(0, 0, QStringLiteral("S"), 1000, 0)).NewId;
    ASSERT_GT(id, 0);
    TFbTransaction t(db.Connection());
    // A deletion request for a scale that still has weighings returns 4 instead of 3.
    const auto answer =
        Call(t, "SCALE_INSERT_UPDATE", {{"ID", scaleId}, {"ID_USER", kAdmin}, {"IS_DELETED", 1}});
    t.Commit();
    EXPECT_EQ(answer.Status, 4);
    // The scale is only made inactive, and its weighing is still there.
    EXPECT_EQ(SqlValue(db.Connection(), "select IS_ACTIVE from SCALES where ID = ?", {scaleId}).toInt(), 0);
    EXPECT_EQ(SqlValue(db.Connection(), "select count(*) from WEIGHTINGS where ID_SCALE = ?", {scaleId}).toInt(), 1);
}
} // namespace

// Two stations, each with its own connection to the one database file, complete the same first
// pass of a double weighing: exactly one of them stores its second pass.
#include "StationDb.h"
#include "TestDatabase.h"
#include "Waits.h"
#include "station/cManagerCustomScale.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace StationDb;

namespace {
constexpr int kOperator = 301;
constexpr int kKg = 23;

// The attachment's id as the monitoring tables know it.
int AttachmentId(TConnectionFb& connection)
{
    return Scalar(connection, QStringLiteral("select current_connection from rdb$database")).toInt();
}

// Whether the attachment is held up by a row another transaction has locked: the engine counts a
// record wait as the wait begins, and the waiting statement stays active until the lock goes.
// Each call reads in a transaction of its own, so every call sees a fresh snapshot.
bool IsWaitingForARow(TConnectionFb& monitor, int idAttachment)
{
    return Scalar(monitor,
                  QStringLiteral("select count(*) from MON$ATTACHMENTS a "
                                 "join MON$RECORD_STATS r on r.MON$STAT_ID = a.MON$STAT_ID "
                                 "where a.MON$ATTACHMENT_ID = ? and r.MON$RECORD_WAITS > 0 and exists("
                                 "select 1 from MON$STATEMENTS s "
                                 "where s.MON$ATTACHMENT_ID = a.MON$ATTACHMENT_ID and s.MON$STATE = 1)"),
                  {idAttachment})
               .toInt() == 1;
}

// A station: its own attachment and its own manager, acting as one operator.
struct TRaceStation {
    TRaceStation(const TDbLocation& location, int idScale, int idUser)
        : Manager({{[this] { return &Connection; }, [idUser] { return idUser; }}, &Receipt})
    {
        Connection.Open(location);
        IdScale = idScale;
    }

    // The station's weighing after it picked the stored first pass and measured one axle.
    std::unique_ptr<TCustomScale> SecondPass(int idFirst, const QString& vehicle, double axle) const
    {
        auto scale = std::make_unique<TCustomScale>();
        scale->SetId(IdScale);
        scale->SetIdMeasurer(15);
        scale->SetIdMeasurerConnection(1);
        scale->SetIdUnit(kKg);
        scale->SetReceiptAutoPrint(true);
        auto value = std::make_unique<TWeightingAttribTypeValue>();
        value->SetIdAttributeType(TCustomScale::VehicleNumberType);
        value->SetIdDictDataType(17);
        value->SetAttrValue(vehicle);
        value->SetIsModified(false);
        scale->ListAttributeValues().push_back(std::move(value));
        auto& w = scale->WeightingItem();
        w.SetId(idFirst);
        w.SetWeightingKind(wkDouble);
        w.SetIdAuthor(kAdmin);
        w.SetCreationDate(QDateTime::currentDateTime());
        auto a = std::make_unique<TItemWeightAxis>();
        a->SetAxisNumber(1);
        a->SetWeighingNumber(2);
        a->SetValueReal(axle);
        a->AddReading(false, QDateTime::currentDateTime(), axle);
        a->SetIsModified(true);
        w.Axles().push_back(std::move(a));
        w.SetValueGross(axle);
        w.SetValueTare(axle);
        w.SetIsModified(true);
        return scale;
    }

    TConnectionFb Connection;
    TRecordingReceipt Receipt;
    TManagerCustomScale Manager;
    int IdScale = 0;
};

class CommitRaceDb : public ::testing::Test {
protected:
    CommitRaceDb()
    {
        AddOperator(db.Connection(), kOperator, QStringLiteral("anna"));
        entry = InsertScale(db.Connection(), QStringLiteral("Entry"));
        a = std::make_unique<TRaceStation>(db.Location(), InsertScale(db.Connection(), QStringLiteral("A")),
                                           kAdmin);
        b = std::make_unique<TRaceStation>(db.Location(), InsertScale(db.Connection(), QStringLiteral("B")),
                                           kOperator);
    }

    // A stored first pass of the vehicle; returns its id.
    int FirstPass(const QString& vehicle)
    {
        TFbTransaction t(db.Connection());
        TFbQuery q(t);
        q.PrepareProcedure("WEIGHTING_INSERT_UPDATE");
        const QList<QPair<QByteArray, QVariant>> params{{"ID", 0},
                                                        {"IS_DELETED", 0},
                                                        {"ID_SCALE", entry},
                                                        {"ID_USER", kAdmin},
                                                        {"VALUE_REAL", 9000},
                                                        {"VALUE_TARE", 0},
                                                        {"VALUE_GROSS", 9000},
                                                        {"VALUE_NET", 9000},
                                                        {"ID_UNIT", kKg},
                                                        {"WEIGHTING_KIND", 2},
                                                        {"WEIGHTING_IDENT", vehicle},
                                                        {"IS_SECOND", 0}};
        for (const auto& [name, value] : params)
            q.SetParam(name, value);
        q.Execute();
        const int id = q.Value("NEW_ID").toInt();
        q.Close();
        t.Commit();
        return id;
    }

    // Exactly one second pass is stored, the winner's, and the loser's weighing is unchanged.
    void ExpectOneWinner(int idFirst, const TResultRec& ra, const TResultRec& rb, const TCustomScale& sa,
                         const TCustomScale& sb, std::size_t receipts)
    {
        ASSERT_NE(ra.Success, rb.Success)
            << "a: " << ra.ErrorMessage.toStdString() << " b: " << rb.ErrorMessage.toStdString();
        const bool aWon = ra.Success;
        const TResultRec& lost = aWon ? rb : ra;
        const TCustomScale& loser = aWon ? sb : sa;
        // Whichever way the race went, the loser hears that the first pass is already completed.
        EXPECT_EQ(lost.ErrorMessage.toStdString(),
                  TServiceCustomScale::SecondRefusedText(idFirst).toStdString());
        EXPECT_EQ(Scalar(db.Connection(), QStringLiteral("select ID_AUTHOR_2 from WEIGHTINGS where ID = ?"),
                         {idFirst})
                      .toInt(),
                  aWon ? kAdmin : kOperator);
        EXPECT_DOUBLE_EQ(Scalar(db.Connection(),
                                QStringLiteral("select VALUE_TARE from WEIGHTINGS where ID = ?"), {idFirst})
                             .toDouble(),
                         aWon ? 3000 : 4000);
        EXPECT_EQ(
            Scalar(db.Connection(),
                   QStringLiteral(
                       "select count(*) from WEIGHT_AXES where ID_WEIGHTING = ? and WEIGHTING_NUMBER = 2"),
                   {idFirst})
                .toInt(),
            1);
        EXPECT_EQ(loser.WeightingItem().Id(), idFirst);
        EXPECT_TRUE(loser.WeightingItem().IsModified());
        EXPECT_EQ(loser.WeightingItem().Axles().front()->Id(), 0);
        EXPECT_EQ(a->Receipt.Printed.size() + b->Receipt.Printed.size(), receipts);
    }

    TTestDatabase db;
    int entry = 0;
    std::unique_ptr<TRaceStation> a;
    std::unique_ptr<TRaceStation> b;
};

TEST_F(CommitRaceDb, SecondStationWaitingOnTheLockedFirstPassFails)
{
    const int idFirst = FirstPass(QStringLiteral("RC 1"));
    auto sa = a->SecondPass(idFirst, QStringLiteral("RC 1"), 3000);
    auto sb = b->SecondPass(idFirst, QStringLiteral("RC 1"), 4000);

    // A has completed the first pass but not committed yet; B's save runs meanwhile and must
    // wait on the row A locked. A holds its transaction until B is seen waiting, well inside B's
    // lock time-out; the ceiling only bounds how long B may take to reach the row.
    TFbTransaction held(a->Connection);
    const TResultRec ra = a->Manager.Service().SaveWeighting(*sa, &held);
    ASSERT_TRUE(ra.Success) << ra.ErrorMessage.toStdString();
    const int bAttachment = AttachmentId(b->Connection);
    std::atomic<bool> bDone = false;
    TResultRec rb;
    std::thread other([&] {
        b->Manager.SaveWeighting(*sb, rb);
        bDone = true;
    });
    const bool sawWaiting =
        TestWaits::PollUntil([&] { return bDone || IsWaitingForARow(db.Connection(), bAttachment); }) &&
        !bDone;
    const bool doneBeforeCommit = bDone;
    held.Commit();
    other.join();
    EXPECT_TRUE(sawWaiting) << "B was never seen waiting on A's row; B "
                            << (doneBeforeCommit ? "ended before A's commit: " : "did not end: ")
                            << rb.ErrorMessage.toStdString();
    ExpectOneWinner(idFirst, ra, rb, *sa, *sb, 0); // A saved through the service; B lost

    // Once A has committed, B's retry meets the completed first pass: STATUS -2.
    b->Manager.SaveWeighting(*sb, rb);
    EXPECT_FALSE(rb.Success);
    EXPECT_EQ(rb.ErrorMessage, TServiceCustomScale::SecondRefusedText(idFirst));
}

TEST_F(CommitRaceDb, StationsSavingAtTheSameMomentNeverBothStore)
{
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        a->Receipt.Printed.clear();
        b->Receipt.Printed.clear();
        const QString vehicle = QStringLiteral("RC %1").arg(100 + round);
        const int idFirst = FirstPass(vehicle);
        auto sa = a->SecondPass(idFirst, vehicle, 3000);
        auto sb = b->SecondPass(idFirst, vehicle, 4000);
        TResultRec ra, rb;
        std::atomic<int> ready = 0;
        auto save = [&](TRaceStation& station, TCustomScale& scale, TResultRec& result) {
            ++ready;
            while (ready < 2)
                std::this_thread::yield();
            station.Manager.SaveWeighting(scale, result);
        };
        std::thread ta([&] { save(*a, *sa, ra); });
        std::thread tb([&] { save(*b, *sb, rb); });
        ta.join();
        tb.join();
        ExpectOneWinner(idFirst, ra, rb, *sa, *sb, 1);
    }
}
} // namespace

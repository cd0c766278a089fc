/*
 * Tests the serial link controller in virtual time. Each test builds a TLinkRig: it creates the
 * link for one indicator model over a fake port, connects it and moves the fake clock forward. It
 * also feeds indicator frames and then checks the link's fields, the port's counters and the
 * OnData calls the rig recorded. In the timings used here, the first request follows 300 ms after
 * connecting, every answer time-out lasts 1500 ms, and a model gives up after a set number of
 * retries.
 */
#include "FakeLinkEnvironment.h"
#include "IndicatorFrames.h"
#include "scalelink/indSerial_Dini_3590E_Dynamic.h"
#include "scalelink/indSerial_Dini_DFWKR.h"
#include "scalelink/indSerial_Flintec_LDU_78_1.h"
#include "scalelink/indSerial_RhewaEPD1.h"
#include "scalelink/uIndicatorDrivers.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace Frames;
namespace IM = IndicatorModel;

namespace {
// What the owner saw in one OnData call.
struct TSeen {
    // Virtual monotonic time of the notification, in milliseconds.
    qint64 Ms;
    // The remaining fields are read inside OnData itself, so a test can check that the link had
    // already reset them before it notified.
    bool Communicating;
    double Gross;
    qint32 Channel;
    bool Valid;
};

// A link over the fake port in virtual time, with the owner's notifications written down.
class TLinkRig : public TFakeLinkEnvironment {
public:
    // With withOnData false no callback is installed, so the same timing checks show the link does
    // not depend on an owner listening.
    explicit TLinkRig(int model, bool withOnData = true)
    {
        // The link is built on the rig's environment, whose Time and Port the tests drive.
        Link = CreateSerialTransmission(model, Environment());
        // Set before Connect; ConnectOnAnOpenPortChangesNothing checks that the port kept this
        // name.
        Link->PortName = "/dev/fake0";
        if (withOnData)
            Link->OnData = [this] {
                Seen.push_back({Time.MonotonicMs(), Link->IsCommunicating, Link->WeightGross, Link->Channel,
                                Link->IsValid});
            };
    }
    std::unique_ptr<TSerialTransmission> Link;
    std::vector<TSeen> Seen;
};

// One model's valid answer, how many retries it makes before reporting the loss, and whether the
// loss also clears IsValid.
struct TAnswerCase {
    int model;
    QByteArray answer;
    int retries;
    bool invalidOnLoss;
};

// DiniDFWKR gives up after two retries and keeps IsValid. TScaleBWSMAuto is fed SatisF1 frames.
const TAnswerCase kAnswers[] = {
    {IM::DiniDFWKR, DiniDFWKR({{"ST", "1500"}, {"ST", "1600"}}), 2, false},
    {IM::RhewaEPD1, RhewaEPD1("1234.5"), 3, true},
    {IM::RhewaDisplay, RhewaDisplay("1234"), 3, true},
    {IM::SatisF1, SatisF1("ST", ' ', "1234"), 3, true},
    {IM::SatisF2, SatisF2("1234"), 3, true},
    {IM::TScaleBWSM, TScaleBWSM("ST", ' ', "1234"), 3, true},
    {IM::TScaleBWSMAuto, SatisF1("ST", ' ', "1234"), 3, true},
};
} // namespace

TEST(LinkController, FirstLostNotificationAfterTheRetries)
{
    for (const auto& c : kAnswers) {
        for (const bool withOnData : {true, false}) {
            TLinkRig rig(c.model, withOnData);
            ASSERT_TRUE(rig.Link->Connect());
            // 400 is past the first request at 300, so the answer arrives while a request is
            // outstanding.
            rig.Time.AdvanceTo(400);
            rig.Port->Feed(c.answer);
            if (withOnData) {
                ASSERT_EQ(rig.Seen.size(), 1u) << c.model;
                EXPECT_TRUE(rig.Seen[0].Communicating) << "a fresh frame is reported as communicating";
            }
            // The loss is expected at 400 + 300 + (retries + 1) × 1500. That is 6700 ms for three
            // retries and 5200 ms for the DFWKR's two.
            const qint64 lostAt = 400 + 300 + (c.retries + 1) * 1500;
            rig.Time.AdvanceTo(lostAt - 1);
            if (withOnData) {
                EXPECT_EQ(rig.Seen.size(), 1u) << c.model << ": single misses are silent";
            }
            // The flag has already dropped one millisecond before the loss is notified, so
            // IsCommunicating falls silently first.
            EXPECT_FALSE(rig.Link->IsCommunicating);
            // One more time-out past the loss, so a second loss notification can be counted.
            rig.Time.AdvanceTo(lostAt + 1500);
            EXPECT_EQ(rig.Link->WeightGross, 0) << c.model;
            EXPECT_EQ(rig.Link->Channel, -1);
            if (c.invalidOnLoss) {
                EXPECT_FALSE(rig.Link->IsValid) << c.model;
            }
            // Only the three polling models are expected to write. Their count is 1 + 1 + retries
            // + 2, which gives 7 for RhewaEPD1 and 6 for DiniDFWKR. Every other model must have
            // written nothing at all.
            const int requests =
                c.model == IM::RhewaEPD1 || c.model == IM::TScaleBWSM || c.model == IM::DiniDFWKR
                    ? 1 + 1 + c.retries + 2
                    : 0;
            EXPECT_EQ(rig.Port->Writes, requests) << c.model;
            if (!withOnData)
                continue;
            // The fresh frame first, then one loss at lostAt and another 1500 ms later.
            ASSERT_EQ(rig.Seen.size(), 3u) << c.model;
            for (int i = 1; i < 3; ++i) {
                const TSeen& lost = rig.Seen[std::size_t(i)];
                // Entry 1 must come at lostAt and entry 2 at lostAt + 1500.
                EXPECT_EQ(lost.Ms, lostAt + (i - 1) * 1500) << c.model;
                EXPECT_FALSE(lost.Communicating);
                // Reset before the notification: never the old weight on a lost link.
                EXPECT_EQ(lost.Gross, 0) << c.model;
                EXPECT_EQ(lost.Channel, -1);
                if (c.invalidOnLoss) {
                    EXPECT_FALSE(lost.Valid);
                }
            }
        }
    }
}

TEST(LinkController, DfwkrGivingUpEmptiesTheChannels)
{
    TLinkRig rig(IM::DiniDFWKR);
    rig.Link->Connect();
    rig.Time.AdvanceTo(400);
    rig.Port->Feed(DiniDFWKR({{"ST", "1500"}, {"US", "1600"}}));
    // The cast relies on the factory building that driver type for this model id.
    auto& dfwkr = static_cast<TSerial_Dini_DFWKR&>(*rig.Link);
    EXPECT_EQ(dfwkr.Channels().size(), 2u);
    EXPECT_EQ(rig.Port->Written.left(6), "REXT\r\n");
    // 400 + 300 + 3 × 1500 = 5200 is the DFWKR's loss point with two retries. At that moment the
    // list is cleared and the loss is notified.
    rig.Time.AdvanceTo(400 + 300 + 3 * 1500);
    EXPECT_EQ(rig.Seen.size(), 2u);
    EXPECT_TRUE(dfwkr.Channels().empty());
}

TEST(LinkController, AnswerInTwoPiecesGetsAFullPeriodForTheRest)
{
    const QByteArray answer = RhewaEPD1("1234.5");
    for (const bool secondPieceArrives : {true, false}) {
        TLinkRig rig(IM::RhewaEPD1);
        rig.Link->Connect();
        rig.Time.AdvanceTo(300);
        // The first request goes out 300 ms after Connect.
        EXPECT_EQ(rig.Port->Written, "<GB1>");
        rig.Time.AdvanceTo(1300);
        // Six bytes arrive at 1300, an answer not yet complete.
        rig.Port->Feed(answer.first(6));
        rig.Time.AdvanceTo(2700); // past the first request's time-out, inside the new one
        // The first request would have timed out at 1800. The partial answer restarted the wait,
        // so the new deadline is 1300 + 1500 = 2800 and nothing is resent at 2700.
        EXPECT_EQ(rig.Port->Writes, 1);
        if (secondPieceArrives) {
            rig.Port->Feed(answer.sliced(6));
            ASSERT_EQ(rig.Seen.size(), 1u);
            EXPECT_EQ(rig.Seen[0].Gross, 1234.5);
            EXPECT_EQ(rig.Link->RetryCount, 0);
        } else {
            // At the restarted deadline of 2800 a retry is counted and the request is written a
            // second time.
            rig.Time.AdvanceTo(2800);
            EXPECT_EQ(rig.Link->RetryCount, 1);
            EXPECT_EQ(rig.Port->Writes, 2);
        }
    }
}

TEST(LinkController, PortClosedFromOutsideIsReopenedWithoutARetry)
{
    TLinkRig rig(IM::RhewaEPD1);
    rig.Link->Connect();
    rig.Time.AdvanceTo(400);
    rig.Port->Feed(RhewaEPD1("10"));
    rig.Time.AdvanceTo(500);
    // The port closes at 500, while the link is communicating.
    rig.Port->CloseFromOutside();
    EXPECT_FALSE(rig.Link->IsCommunicating);
    // The reopen is due exactly one time-out after the close, at 500 + 1500 = 2000 and not a
    // millisecond earlier.
    rig.Time.AdvanceTo(1999);
    EXPECT_EQ(rig.Port->OpenCount, 1);
    rig.Time.AdvanceTo(2000);
    EXPECT_EQ(rig.Port->OpenCount, 2);
    // Reopening the port does not count as a retry of the request.
    EXPECT_EQ(rig.Link->RetryCount, 0);
    rig.Time.AdvanceTo(2300);
    EXPECT_EQ(rig.Port->Written, "<GB1><GB1>") << "requests resume 300 after the reopen";
    rig.Port->Feed(RhewaEPD1("11"));
    EXPECT_TRUE(rig.Link->IsCommunicating);
    EXPECT_EQ(rig.Link->WeightGross, 11);
}

TEST(LinkController, AFailedReopenIsRetriedAtEveryTimeoutAndReported)
{
    for (const TIndicatorDriver& driver : IndicatorDrivers()) {
        const int model = driver.Id;
        TLinkRig rig(model);
        ASSERT_TRUE(rig.Link->Connect());
        rig.Time.AdvanceTo(500);
        // Every open attempt from now on fails. CloseFromOutside then drops the port that is
        // currently open.
        rig.Port->OpenFails = true;
        rig.Port->CloseFromOutside();
        rig.Time.AdvanceTo(500 + 3 * 1500);
        // The one open from Connect, plus one attempt per time-out at 2000, 3500 and 5000.
        EXPECT_EQ(rig.Port->OpenAttempts, 1 + 3) << model;
        // Each failed reopen is notified, as not communicating with gross 0.
        ASSERT_EQ(rig.Seen.size(), 3u) << model;
        for (const TSeen& seen : rig.Seen) {
            EXPECT_FALSE(seen.Communicating);
            EXPECT_EQ(seen.Gross, 0);
        }
        rig.Port->OpenFails = false;
        // The next time-out, at 6500, finds opening allowed again.
        rig.Time.AdvanceTo(500 + 4 * 1500);
        EXPECT_TRUE(rig.Port->IsOpen()) << model;
        EXPECT_EQ(rig.Seen.size(), 3u) << "a successful reopen is quiet";
    }
}

TEST(LinkController, AFailingPortIsClosedAndReopenedAtTheTimeoutPace)
{
    for (const TIndicatorDriver& driver : IndicatorDrivers()) {
        const int model = driver.Id;
        TLinkRig rig(model);
        rig.Link->Connect();
        rig.Time.AdvanceTo(100);
        rig.Port->OpenFails = true;
        // A reported port failure closes the port at once, and open attempts fail from here on.
        rig.Port->ReportFailure();
        EXPECT_FALSE(rig.Port->IsOpen()) << model;
        EXPECT_FALSE(rig.Link->IsCommunicating);
        rig.Time.AdvanceTo(100 + 15000);
        // 15000 ms hold ten time-outs of 1500, so ten attempts follow the first open.
        EXPECT_EQ(rig.Port->OpenAttempts, 1 + 10) << model << ": one attempt per time-out, no spinning";
        rig.Port->OpenFails = false;
        // One more time-out gives an attempt that succeeds.
        rig.Time.Advance(1500);
        EXPECT_TRUE(rig.Port->IsOpen()) << model;
    }
}

TEST(LinkController, ConnectOnAnOpenPortChangesNothing)
{
    TLinkRig rig(IM::RhewaEPD1);
    ASSERT_TRUE(rig.Link->Connect());
    rig.Time.AdvanceTo(400);
    rig.Port->Feed(RhewaEPD1("10"));
    EXPECT_TRUE(rig.Link->IsCommunicating);
    // Changing PortName and calling Connect again must not reopen the port while it is open.
    rig.Link->PortName = "/dev/other";
    EXPECT_TRUE(rig.Link->Connect());
    EXPECT_EQ(rig.Port->OpenCount, 1);
    EXPECT_EQ(rig.Port->PortName(), "/dev/fake0");
    EXPECT_TRUE(rig.Link->IsCommunicating);
}

TEST(LinkController, LineSettingsAndFirstRequestPerModel)
{
    const struct {
        int model;
        qint32 baud;
        QByteArray firstWrite;
        // The models marked true report communicating as soon as Connect returns, before any
        // frame.
        bool communicatingOnConnect;
    } cases[] = {
        {IM::Dini3590E, 9600, "", true},         {IM::FlintecLDU781, 115200, "SG\r", true},
        {IM::DiniDFWKR, 9600, "REXT\r\n", true}, {IM::RhewaEPD1, 9600, "<GB1>", false},
        {IM::RhewaDisplay, 9600, "", false},     {IM::SatisF1, 9600, "", false},
        {IM::SatisF2, 9600, "", false},          {IM::TScaleBWSM, 9600, "R", false},
        {IM::TScaleBWSMAuto, 9600, "", false},
    };
    for (const auto& c : cases) {
        TLinkRig rig(c.model);
        ASSERT_TRUE(rig.Link->Connect());
        EXPECT_EQ(rig.Port->Settings.BaudRate, c.baud) << c.model;
        EXPECT_EQ(rig.Link->IsCommunicating, c.communicatingOnConnect) << c.model;
        rig.Time.AdvanceTo(300);
        // Compares only the prefix, so a model may have written more after its first request by
        // 300. The next check still requires models expected to write nothing to have written
        // nothing.
        EXPECT_EQ(rig.Port->Written.left(c.firstWrite.size()), c.firstWrite) << c.model;
        EXPECT_EQ(rig.Port->Written.isEmpty(), c.firstWrite.isEmpty()) << c.model;
    }
}

TEST(LinkController, Dini3590ENeverPollsNorGivesUpAndDropsAHalfRecordOnTimeout)
{
    TLinkRig rig(IM::Dini3590E);
    rig.Link->Connect();
    const QByteArray record = Dini3590E("2", "7000");
    rig.Time.AdvanceTo(100);
    // Only the first 13 bytes of a record arrive.
    rig.Port->Feed(record.first(13));
    // One time-out later the half record is dropped, so the full record fed next is decoded on its
    // own.
    rig.Time.Advance(1500);
    EXPECT_EQ(rig.Link->BufferedBytes(), 0);
    rig.Port->Feed(record);
    ASSERT_EQ(rig.Seen.size(), 1u);
    EXPECT_EQ(rig.Link->Channel, 2);
    EXPECT_EQ(rig.Link->DynamicWeight, 7000);
    // DynamicTime is stamped with the clock time at which the record arrived.
    EXPECT_EQ(rig.Link->DynamicTime, rig.Time.Now());
    // A minute with nothing sent changes nothing: no notification, no loss, no request.
    rig.Time.Advance(60000);
    EXPECT_EQ(rig.Seen.size(), 1u);
    EXPECT_TRUE(rig.Link->IsCommunicating);
    EXPECT_TRUE(rig.Port->Written.isEmpty());
}

TEST(LinkController, FlintecSilentAfterTheFirstPieceIsStillSupervised)
{
    TLinkRig rig(IM::FlintecLDU781);
    auto& flintec = static_cast<TSerial_Flintec_LDU_78_1&>(*rig.Link);
    // A reading of 2000 crosses the start threshold of 1000 and opens an axle.
    flintec.StartTreshold() = 1000;
    flintec.StopTreshold() = 500;
    int axisEnds = 0;
    flintec.OnAxisEnd = [&] { ++axisEnds; };
    ASSERT_TRUE(rig.Link->Connect());
    EXPECT_EQ(rig.Port->Written, "SG\r") << "requested at once";
    rig.Time.AdvanceTo(400);
    rig.Port->Feed(Flintec(2000));
    EXPECT_TRUE(flintec.AxisInProgress());
    ASSERT_EQ(rig.Seen.size(), 1u);
    // The silence is reported at 400 + 4 × 1500 = 6400 ms, so four time-outs pass without an
    // answer.
    rig.Time.AdvanceTo(400 + 4 * 1500 - 1);
    EXPECT_EQ(rig.Seen.size(), 1u);
    rig.Time.AdvanceTo(400 + 4 * 1500);
    ASSERT_EQ(rig.Seen.size(), 2u);
    EXPECT_FALSE(rig.Seen[1].Communicating);
    EXPECT_FALSE(flintec.AxisInProgress()) << "the open axle is abandoned";
    EXPECT_EQ(axisEnds, 0);
    // 10 lies below the stop threshold of 500. It restores communication but does not close the
    // abandoned axle.
    rig.Port->Feed(Flintec(10));
    EXPECT_TRUE(rig.Link->IsCommunicating);
    EXPECT_EQ(axisEnds, 0) << "no end of an abandoned axle";
}

TEST(LinkController, DisconnectStopsEverything)
{
    TLinkRig rig(IM::TScaleBWSM);
    rig.Link->Connect();
    rig.Time.AdvanceTo(400);
    rig.Port->Feed(TScaleBWSM("ST", ' ', "5"));
    rig.Link->Disconnect();
    EXPECT_FALSE(rig.Port->IsOpen());
    EXPECT_FALSE(rig.Link->IsCommunicating);
    EXPECT_FALSE(rig.Link->IsValid);
    const int writes = rig.Port->Writes;
    rig.Time.Advance(20000);
    EXPECT_EQ(rig.Port->Writes, writes);
    // Only the open from Connect. After Disconnect no timer reopens the port or sends a request.
    EXPECT_EQ(rig.Port->OpenAttempts, 1) << "a closed link stays closed";
}

TEST(LinkController, ClosingErrorsNeverLeaveADestructor)
{
    {
        TLinkRig rig(IM::RhewaEPD1);
        rig.Link->Connect();
        // From here on, closing the fake port throws std::runtime_error.
        rig.Port->CloseThrows = true;
        EXPECT_THROW(rig.Link->Disconnect(), std::runtime_error) << "this model lets its caller see it";
        EXPECT_NO_THROW(rig.Link.reset());
    }
    {
        TLinkRig rig(IM::DiniDFWKR);
        rig.Link->Connect();
        rig.Port->CloseThrows = true;
        EXPECT_NO_THROW(rig.Link->Disconnect());
        EXPECT_NO_THROW(rig.Link.reset());
    }
}

// The station turns a link's readings into axles by what the link says it delivers, never by its
// model: each model must say what it really sends, and say it before a link exists.
TEST(LinkController, EachModelSaysWhatItDelivers)
{
    // The three models with dynamic output. Every other driver is expected to report StaticWeight.
    const std::map<int, TLinkOutput> dynamic{{IM::Dini3590E, TLinkOutput::AxleRecords},
                                             {IM::FlintecLDU781, TLinkOutput::SampledAxles},
                                             {IM::DiniDFWKR, TLinkOutput::Channels}};
    for (const TIndicatorDriver& driver : IndicatorDrivers()) {
        TLinkRig rig(driver.Id);
        const auto expected = dynamic.find(driver.Id);
        EXPECT_EQ(rig.Link->Output(),
                  expected == dynamic.end() ? TLinkOutput::StaticWeight : expected->second)
            << driver.Name;
        // IndicatorOutput answers from the model id alone and must agree with the link built for
        // that id.
        EXPECT_EQ(IndicatorOutput(driver.Id), rig.Link->Output()) << driver.Name;
        EXPECT_NE(CreateFrameParser(driver.Id, rig.Link->Time), nullptr) << driver.Name;
    }
    // Id 0 has no driver, yet IndicatorOutput still answers StaticWeight for it.
    EXPECT_EQ(IndicatorOutput(0), TLinkOutput::StaticWeight) << "a model without a driver";
    EXPECT_EQ(FindIndicatorDriver(0), nullptr);
}

// The drivers against indicator-sim over real pseudo-terminals, with real timers.
#include "IndicatorSimProcess.h"
#include "Waits.h"
#include "scalelink/indSerial_Dini_DFWKR.h"
#include "scalelink/indSerial_Flintec_LDU_78_1.h"
#include "scalelink/uIndicatorDrivers.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <ctime>

namespace IM = IndicatorModel;

namespace {
// The longest wait for any condition in these tests, in milliseconds.
constexpr int kPatience = TestWaits::PatienceMs;
// Builds one QCoreApplication on the first call and returns it on every later call. argc and argv
// are static because the application keeps references to them for its whole life.
QCoreApplication& App()
{
    static int argc = 1;
    static char name[] = "test_scalelink_pty";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

struct TLinkUnderTest {
    // Starts the simulator first, then creates a link on the real system environment, pointed at
    // the device path the simulator publishes.
    explicit TLinkUnderTest(int model, const QStringList& startCommands = {})
        : Sim(model, startCommands), Link(CreateSerialTransmission(model, TLinkEnvironment::System()))
    {
        QString error;
        // Kept so that each test can stop with ASSERT_TRUE when the simulator did not start.
        Started = Sim.Start(error);
        EXPECT_TRUE(Started) << error.toStdString();
        Link->PortName = Sim.LinkPath();
        Link->OnData = [this] { ++Notifications; };
    }
    // Members initialise in declaration order, so this runs before Sim and Link are built.
    QCoreApplication& Application = App(); // before anything that asks for the program's name
    TIndicatorSimProcess Sim;
    std::unique_ptr<TSerialTransmission> Link;
    bool Started = false;
    int Notifications = 0;
};

// Hangs the simulator up and waits for the link to come back on the new device; the link must
// not burn the processor meanwhile.
void HangUpAndExpectReconnect(TLinkUnderTest& t, const std::function<bool()>& backWithNewData)
{
    // Process CPU time is compared with wall time over the whole hang-up, to catch a busy loop.
    const std::clock_t cpuBefore = std::clock();
    QElapsedTimer wall;
    wall.start();
    t.Sim.Send(QStringLiteral("hangup 300"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !t.Link->IsCommunicating; }, kPatience))
        << "hang-up not noticed";
    // Waits for the simulator to publish its second device, the one that replaces the device that
    // was hung up.
    EXPECT_TRUE(t.Sim.WaitForPublished(2, kPatience)) << "no new device after the hang-up";
    EXPECT_TRUE(QTest::qWaitFor(backWithNewData, kPatience)) << "no reconnection";
    const double cpuMs = 1000.0 * double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    // For example, a 4000 ms wait may use at most 2000 ms of CPU.
    EXPECT_LT(cpuMs, 0.5 * double(wall.elapsed())) << "the link spun while the device was gone";
}
} // namespace

TEST(ScaleLinkPty, StaticModelsSettleDecodeThroughNoiseAndReconnectAfterAHangUp)
{
    for (const int model :
         {IM::RhewaEPD1, IM::RhewaDisplay, IM::SatisF1, IM::SatisF2, IM::TScaleBWSM, IM::TScaleBWSMAuto}) {
        SCOPED_TRACE(model);
        // The simulator starts out sending a static weight of 1234.5.
        TLinkUnderTest t(model, {QStringLiteral("static 1234.5 0")});
        ASSERT_TRUE(t.Started);
        ASSERT_TRUE(t.Link->Connect());
        const auto& link = *t.Link;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return link.IsCommunicating && link.WeightGross == 1234.5 && link.IsStable && link.IsValid;
            },
            kPatience))
            << "gross " << link.WeightGross << " stable " << link.IsStable;

        // Sends 64 bytes of noise, then frames cut into pieces. The weight of 2000 must still be
        // decoded.
        t.Sim.Send(QStringLiteral("garbage 64"));
        t.Sim.Send(QStringLiteral("split 5"));
        t.Sim.Send(QStringLiteral("static 2000 0"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return link.WeightGross == 2000 && link.IsCommunicating; }, kPatience))
            << "split frames after garbage";

        // A silent indicator is noticed at the answer time-out, and so is its return.
        t.Sim.Send(QStringLiteral("split 0"));
        t.Sim.Send(QStringLiteral("static 3000 0"));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return link.WeightGross == 3000 && link.IsCommunicating; }, kPatience));
        t.Sim.Send(QStringLiteral("silence"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !link.IsCommunicating; }, kPatience))
            << "silence not noticed";
        t.Sim.Send(QStringLiteral("resume"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return link.IsCommunicating; }, kPatience)) << "return not noticed";
        // After reconnecting, the last weight the simulator set, 3000, must come back.
        HangUpAndExpectReconnect(t, [&] { return link.IsCommunicating && link.WeightGross == 3000; });
        t.Link->Disconnect();
    }
}

TEST(ScaleLinkPty, Dini3590EDeliversOneRecordPerAxleAndReconnects)
{
    TLinkUnderTest t(IM::Dini3590E);
    ASSERT_TRUE(t.Started);
    std::vector<std::pair<int, double>> records;
    // Replaces the constructor's counter and records the channel and dynamic weight of each
    // record.
    t.Link->OnData = [&] { records.emplace_back(t.Link->Channel, t.Link->DynamicWeight); };
    ASSERT_TRUE(t.Link->Connect());
    t.Sim.Send(QStringLiteral("vehicle 5000 7000 6000"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return records.size() >= 3; }, kPatience));
    // One record per axle, with channels numbered from 1 in the order of the weights sent.
    EXPECT_EQ(records, (std::vector<std::pair<int, double>>{{1, 5000}, {2, 7000}, {3, 6000}}));

    // This model is only listened to, so being back is judged by its port being open again.
    HangUpAndExpectReconnect(t, [&] { return t.Link->ComPort().IsOpen(); });
    t.Sim.Send(QStringLiteral("vehicle 4000.5"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return records.size() >= 4; }, kPatience));
    ASSERT_EQ(records.size(), 4u);
    // Channel numbering starts again at 1 for the new vehicle.
    EXPECT_EQ(records[3], std::make_pair(1, 4000.5));
}

TEST(ScaleLinkPty, FlintecFindsEveryAxleOfAVehicleAndReconnects)
{
    TLinkUnderTest t(IM::FlintecLDU781);
    ASSERT_TRUE(t.Started);
    auto& flintec = static_cast<TSerial_Flintec_LDU_78_1&>(*t.Link);
    flintec.StartTreshold() = 1000;
    flintec.StopTreshold() = 500;
    std::vector<double> peaks;
    double peak = 0;
    // A new axle resets the peak. Every sample delivered after that raises it, and the axle's end
    // stores it.
    flintec.OnAxisStart = [&] { peak = 0; };
    flintec.OnData = [&] {
        for (const auto& sample : flintec.Samples())
            peak = std::max(peak, sample.Value);
    };
    flintec.OnAxisEnd = [&] { peaks.push_back(peak); };
    ASSERT_TRUE(t.Link->Connect());
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.Link->IsCommunicating; }, kPatience));
    t.Sim.Send(QStringLiteral("vehicle 5000 7000"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return peaks.size() >= 2; }, kPatience));
    ASSERT_EQ(peaks.size(), 2u);
    // Each peak must lie within 50 of the weight the simulator sent for that axle.
    EXPECT_NEAR(peaks[0], 5000, 50);
    EXPECT_NEAR(peaks[1], 7000, 50);

    HangUpAndExpectReconnect(t, [&] { return t.Link->IsCommunicating && t.Link->ComPort().IsOpen(); });
    t.Sim.Send(QStringLiteral("vehicle 3000"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return peaks.size() >= 3; }, kPatience));
}

TEST(ScaleLinkPty, DfwkrChannelSetsWithOverloadAndReconnects)
{
    // The start command sets five channels, some of them with overload, underload and status
    // markers.
    TLinkUnderTest t(IM::DiniDFWKR, {QStringLiteral("channels 100 OL 300.5 UL US:50")});
    ASSERT_TRUE(t.Started);
    auto& dfwkr = static_cast<TSerial_Dini_DFWKR&>(*t.Link);
    ASSERT_TRUE(t.Link->Connect());
    EXPECT_TRUE(QTest::qWaitFor([&] { return dfwkr.Channels().size() == 5; }, kPatience));
    std::vector<std::pair<double, int>> seen;
    for (const auto& c : dfwkr.Channels())
        seen.emplace_back(c.ChannelValue, c.ChannelStatus);
    // Plain numbers read with status 1, OL and UL as weight 0 with status -1, and US:50 as weight
    // 50 with status -2.
    EXPECT_EQ(seen, (std::vector<std::pair<double, int>>{{100, 1}, {0, -1}, {300.5, 1}, {0, -1}, {50, -2}}));
    EXPECT_TRUE(t.Link->IsOutOfRange);

    // The new channel set is sent before the hang-up, so the reconnection is recognised by the
    // first channel reading 7.
    t.Sim.Send(QStringLiteral("channels 7 8"));
    HangUpAndExpectReconnect(t, [&] {
        return t.Link->IsCommunicating && !dfwkr.Channels().empty() && dfwkr.Channels()[0].ChannelValue == 7;
    });
    // The new set has no marked channels, so IsOutOfRange must clear.
    EXPECT_FALSE(t.Link->IsOutOfRange);
}

// indicator-sim as a process: however it ends, it takes away the device link it published, but
// never a link that another simulator published at the same path since.
#include "IndicatorSimProcess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

// One QCoreApplication for the whole binary, made on first call; argc and argv are static because
// the application keeps using them for its lifetime.
QCoreApplication& App()
{
    static int argc = 1;
    static char name[] = "test_indicatorsim";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

bool IsLink(const QString& path)
{
    // A link whose target device is gone still counts, so a dangling link left behind is caught.
    return QFileInfo(path).isSymLink();
}

struct TEndCase {
    const char* How;
    std::function<void(TIndicatorSimProcess&)> End;
};

TEST(IndicatorSim, RemovesItsLinkHoweverItEnds)
{
    App();
    const TEndCase cases[] = {
        {"quit command", [](TIndicatorSimProcess& sim) { sim.Send(QStringLiteral("quit")); }},
        {"SIGTERM", [](TIndicatorSimProcess& sim) { sim.Signal(SIGTERM); }},
        {"SIGINT", [](TIndicatorSimProcess& sim) { sim.Signal(SIGINT); }},
        {"SIGHUP (its terminal closed)", [](TIndicatorSimProcess& sim) { sim.Signal(SIGHUP); }},
        {"end of input, later SIGTERM",
         [](TIndicatorSimProcess& sim) {
             // The end of its input does not end it: the device stays for its clients.
             sim.CloseInput();
             // Waiting while processing events gives the process time to react to its closed input
             // before the link is checked.
             QTest::qWait(300);
             EXPECT_TRUE(IsLink(sim.LinkPath())) << "the link went with the end of input";
             EXPECT_FALSE(sim.DevicePath().isEmpty());
             sim.Signal(SIGTERM);
         }},
        {"SIGTERM between a hang-up and the new device",
         [](TIndicatorSimProcess& sim) {
             sim.Send(QStringLiteral("hangup 10000"));
             // Once the process has answered with a "hangup" line, the old link must still be
             // there until the new device appears.
             ASSERT_TRUE(sim.WaitForLine("hangup"));
             ASSERT_TRUE(IsLink(sim.LinkPath())) << "the old link is still there during the gap";
             sim.Signal(SIGTERM);
         }},
    };
    for (const TEndCase& c : cases) {
        SCOPED_TRACE(c.How);
        TIndicatorSimProcess sim(18);
        QString error;
        ASSERT_TRUE(sim.Start(error)) << error.toStdString();
        ASSERT_TRUE(IsLink(sim.LinkPath()));
        c.End(sim);
        // Each way of ending must let the process exit on its own with code 0 and remove its link.
        EXPECT_TRUE(sim.WaitForCleanEnd()) << "it did not end by itself with exit code 0";
        EXPECT_FALSE(IsLink(sim.LinkPath())) << "the link is left behind";
    }
}

// Both processes publish at one path; the second replaces the first's link, so the first must
// remove the link only while it still points to its own device.
TEST(IndicatorSim, LeavesALinkThatAnotherSimulatorTookOver)
{
    App();
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("scale"));
    TIndicatorSimProcess first(18);
    TIndicatorSimProcess second(15);
    first.SetLinkPath(link);
    second.SetLinkPath(link);
    QString error;
    ASSERT_TRUE(first.Start(error)) << error.toStdString();
    const QString firstDevice = first.DevicePath();
    ASSERT_TRUE(second.Start(error)) << error.toStdString();
    const QString secondDevice = second.DevicePath();
    // Distinct devices let the symLinkTarget check below tell the two links apart.
    ASSERT_NE(firstDevice, secondDevice);

    first.Signal(SIGTERM);
    EXPECT_TRUE(first.WaitForCleanEnd());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), secondDevice) << "the first took the second's link away";

    second.Send(QStringLiteral("quit"));
    EXPECT_TRUE(second.WaitForCleanEnd());
    EXPECT_FALSE(IsLink(link));
}

} // namespace

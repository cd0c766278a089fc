// ortavel-scalemon as installers run it, against indicator-sim.
#include "IndicatorSimProcess.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {
struct TRun {
    int ExitCode = -1;
    QList<QJsonObject> Lines;
    QString Errors;
};

TRun Collect(QProcess& monitor)
{
    TRun run;
    EXPECT_TRUE(monitor.waitForFinished(15000));
    run.ExitCode = monitor.exitStatus() == QProcess::NormalExit ? monitor.exitCode() : -1;
    run.Errors = QString::fromUtf8(monitor.readAllStandardError());
    for (const QByteArray& line : monitor.readAllStandardOutput().split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        run.Lines.append(doc.object());
    }
    return run;
}

void StartMonitor(QProcess& monitor, const QStringList& arguments)
{
    monitor.start(BuiltProgram(QStringLiteral("ortavel-scalemon")), arguments);
    ASSERT_TRUE(monitor.waitForStarted());
}
} // namespace

TEST(ScaleMon, APortThatCannotBeOpenedIsReportedWithExitCode1)
{
    QProcess monitor;
    StartMonitor(monitor, {"--model", "18", "--port", "/nonexistent/ttyX", "--duration", "1"});
    const TRun run = Collect(monitor);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Errors.trimmed().toStdString(),
              "An error has occurred while attempting to open port "
              "/nonexistent/ttyX. Check that the port is not used by another program");
    EXPECT_TRUE(run.Lines.isEmpty());
}

TEST(ScaleMon, StaticReadingsAsJsonUntilTheDurationEnds)
{
    TIndicatorSimProcess sim(18, {"static 1234.5 0"});
    QString error;
    ASSERT_TRUE(sim.Start(error)) << error.toStdString();
    QProcess monitor;
    // Long enough for several polls also when a busy machine is slow to start the monitor.
    StartMonitor(monitor, {"--model", "18", "--port", sim.LinkPath(), "--duration", "4"});
    const TRun run = Collect(monitor);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    ASSERT_GE(run.Lines.size(), 2);
    const QJsonObject& last = run.Lines.last();
    EXPECT_EQ(last.keys(), (QStringList{"channel", "communicating", "dynamic_weight", "gross", "ms", "net",
                                        "out_of_range", "stable", "tare", "valid"}));
    EXPECT_EQ(last["gross"].toDouble(), 1234.5);
    EXPECT_EQ(last["net"].toDouble(), 1234.5);
    EXPECT_TRUE(last["communicating"].toBool());
    EXPECT_TRUE(last["valid"].toBool());
    EXPECT_EQ(last["channel"].toInt(), -1);
    EXPECT_GE(last["ms"].toInt(), run.Lines.first()["ms"].toInt());
}

TEST(ScaleMon, FlintecAxleEventsAndSamplesAndAnExitOnSigterm)
{
    TIndicatorSimProcess sim(16);
    QString error;
    ASSERT_TRUE(sim.Start(error)) << error.toStdString();
    QProcess monitor;
    StartMonitor(monitor, {"--model", "16", "--port", sim.LinkPath(), "--start-threshold", "1000",
                           "--stop-threshold", "500"});
    QByteArray seen;
    sim.Send("vehicle 5000");
    for (int i = 0; i < 100 && !seen.contains("axis_end"); ++i) {
        monitor.waitForReadyRead(100);
        seen += monitor.peek(1 << 20);
    }
    monitor.terminate();
    const TRun run = Collect(monitor);
    EXPECT_EQ(run.ExitCode, 0);
    QStringList events;
    double peak = 0;
    for (const QJsonObject& line : run.Lines) {
        if (line.contains("event"))
            events << line["event"].toString();
        for (const QJsonValue sample : line["samples"].toArray())
            peak = std::max(peak, sample.toDouble());
    }
    EXPECT_EQ(events, (QStringList{"axis_start", "axis_end"}));
    EXPECT_NEAR(peak, 5000, 50);
}

TEST(ScaleMon, DfwkrLinesCarryTheChannels)
{
    TIndicatorSimProcess sim(17, {"channels 100 OL"});
    QString error;
    ASSERT_TRUE(sim.Start(error)) << error.toStdString();
    QProcess monitor;
    StartMonitor(monitor, {"--model", "17", "--port", sim.LinkPath(), "--duration", "3"});
    const TRun run = Collect(monitor);
    EXPECT_EQ(run.ExitCode, 0);
    ASSERT_FALSE(run.Lines.isEmpty());
    const QJsonArray channels = run.Lines.last()["channels"].toArray();
    ASSERT_EQ(channels.size(), 2);
    EXPECT_EQ(channels[0].toObject(), (QJsonObject{{"channel", 1}, {"weight", 100}, {"status", 1}}));
    EXPECT_EQ(channels[1].toObject(), (QJsonObject{{"channel", 2}, {"weight", 0}, {"status", -1}}));
    EXPECT_TRUE(run.Lines.last()["out_of_range"].toBool());
}

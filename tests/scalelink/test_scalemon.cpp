// ortavel-scalemon as installers run it, against indicator-sim.
#include "IndicatorSimProcess.h"
#include "Waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {
struct TRun {
    // Stays -1 when the monitor did not exit normally, for example after a crash.
    int ExitCode = -1;
    QList<QJsonObject> Lines;
    QString Errors;
};

// Splits the output at newlines and skips empty lines. A line that is not JSON adds a test failure
// and is kept as an empty object.
QList<QJsonObject> ParseLines(const QByteArray& output)
{
    QList<QJsonObject> lines;
    for (const QByteArray& line : output.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
        lines.append(doc.object());
    }
    return lines;
}

// Waits for the monitor to finish, then reads all of its standard error and standard output.
TRun Collect(QProcess& monitor)
{
    TRun run;
    EXPECT_TRUE(monitor.waitForFinished(TestWaits::PatienceMs));
    run.ExitCode = monitor.exitStatus() == QProcess::NormalExit ? monitor.exitCode() : -1;
    run.Errors = QString::fromUtf8(monitor.readAllStandardError());
    run.Lines = ParseLines(monitor.readAllStandardOutput());
    return run;
}

// The first line the running monitor prints that holds; waits for it as long as the ceiling
// allows. The lines stay unread, so Collect still sees all of them.
std::optional<QJsonObject> WaitForLine(QProcess& monitor,
                                       const std::function<bool(const QJsonObject&)>& holds)
{
    QElapsedTimer waited;
    waited.start();
    do {
        // peek leaves the bytes in the buffer. Cutting after the last newline keeps a line still
        // being written out of the parse, and output with no newline becomes empty.
        QByteArray complete = monitor.peek(monitor.bytesAvailable());
        complete.truncate(complete.lastIndexOf('\n') + 1);
        // Every pass parses all complete lines again from the start, so the first line that holds
        // is the one returned.
        for (const QJsonObject& line : ParseLines(complete))
            if (holds(line))
                return line;
        if (monitor.state() == QProcess::NotRunning)
            return std::nullopt;
        // Waits at most 100 ms for more output before checking again.
        monitor.waitForReadyRead(100);
    } while (waited.elapsed() < TestWaits::PatienceMs);
    return std::nullopt;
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
    // Model 18 on a path that cannot exist, with a one-second limit in case the monitor kept
    // running.
    StartMonitor(monitor, {"--model", "18", "--port", "/nonexistent/ttyX", "--duration", "1"});
    const TRun run = Collect(monitor);
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Errors.trimmed().toStdString(),
              "An error has occurred while attempting to open port "
              "/nonexistent/ttyX. Check that the port is not used by another program");
    // The failure goes only to standard error. Standard output stays empty.
    EXPECT_TRUE(run.Lines.isEmpty());
}

TEST(ScaleMon, StaticReadingsAsJsonUntilInterrupted)
{
    TIndicatorSimProcess sim(18, {"static 1234.5 0"});
    QString error;
    ASSERT_TRUE(sim.Start(error)) << error.toStdString();
    QProcess monitor;
    StartMonitor(monitor, {"--model", "18", "--port", sim.LinkPath()});
    // Waits for a line carrying the simulator's weight while the link is communicating and valid.
    const std::optional<QJsonObject> reading = WaitForLine(monitor, [](const QJsonObject& line) {
        return line["gross"].toDouble() == 1234.5 && line["communicating"].toBool() && line["valid"].toBool();
    });
    // The monitor is stopped by a signal, and it must still exit with code 0.
    monitor.terminate();
    const TRun run = Collect(monitor);
    ASSERT_TRUE(reading.has_value()) << run.Errors.toStdString();
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    // The exact set of fields a reading line carries, in the order keys() gives.
    EXPECT_EQ(reading->keys(), (QStringList{"channel", "communicating", "dynamic_weight", "gross", "ms",
                                            "net", "out_of_range", "stable", "tare", "valid"}));
    EXPECT_EQ((*reading)["net"].toDouble(), 1234.5);
    EXPECT_EQ((*reading)["channel"].toInt(), -1);
    ASSERT_FALSE(run.Lines.isEmpty());
    // The ms stamps of successive lines must never go back.
    for (qsizetype i = 1; i < run.Lines.size(); ++i)
        EXPECT_GE(run.Lines[i]["ms"].toInt(), run.Lines[i - 1]["ms"].toInt()) << "line " << i;
}

// The run ends by itself once its duration is over, and not before.
TEST(ScaleMon, TheDurationEndsTheRun)
{
    TIndicatorSimProcess sim(18, {"static 1234.5 0"});
    QString error;
    ASSERT_TRUE(sim.Start(error)) << error.toStdString();
    QProcess monitor;
    QElapsedTimer running;
    running.start();
    // The duration is given in seconds, so 1.5 must keep the monitor running for at least 1500 ms.
    StartMonitor(monitor, {"--model", "18", "--port", sim.LinkPath(), "--duration", "1.5"});
    const TRun run = Collect(monitor);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    EXPECT_GE(running.elapsed(), 1500);
}

TEST(ScaleMon, FlintecAxleEventsAndSamplesAndAnExitOnSigterm)
{
    TIndicatorSimProcess sim(16);
    QString error;
    ASSERT_TRUE(sim.Start(error)) << error.toStdString();
    QProcess monitor;
    // The thresholds put a 5000 axle above the start level, so the vehicle makes exactly one axle.
    StartMonitor(monitor, {"--model", "16", "--port", sim.LinkPath(), "--start-threshold", "1000",
                           "--stop-threshold", "500"});
    sim.Send("vehicle 5000");
    EXPECT_TRUE(WaitForLine(monitor, [](const QJsonObject& line) { return line["event"] == "axis_end"; }));
    monitor.terminate();
    const TRun run = Collect(monitor);
    EXPECT_EQ(run.ExitCode, 0);
    QStringList events;
    double peak = 0;
    for (const QJsonObject& line : run.Lines) {
        if (line.contains("event"))
            events << line["event"].toString();
        // Samples come in arrays on the lines. The highest of them must be close to the axle
        // weight.
        for (const QJsonValue sample : line["samples"].toArray())
            peak = std::max(peak, sample.toDouble());
    }
    EXPECT_EQ(events, (QStringList{"axis_start", "axis_end"}));
    EXPECT_NEAR(peak, 5000, 50);
}

TEST(ScaleMon, DfwkrLinesCarryTheChannels)
{
    // Model 17 with one plain channel and one marked OL.
    TIndicatorSimProcess sim(17, {"channels 100 OL"});
    QString error;
    ASSERT_TRUE(sim.Start(error)) << error.toStdString();
    QProcess monitor;
    StartMonitor(monitor, {"--model", "17", "--port", sim.LinkPath()});
    const std::optional<QJsonObject> reading =
        WaitForLine(monitor, [](const QJsonObject& line) { return line["channels"].toArray().size() == 2; });
    monitor.terminate();
    const TRun run = Collect(monitor);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    ASSERT_TRUE(reading.has_value()) << run.Errors.toStdString();
    const QJsonArray channels = (*reading)["channels"].toArray();
    // The monitor numbers channels from 1. The OL channel reads weight 0 with status -1, the same
    // as through the link directly.
    EXPECT_EQ(channels[0].toObject(), (QJsonObject{{"channel", 1}, {"weight", 100}, {"status", 1}}));
    EXPECT_EQ(channels[1].toObject(), (QJsonObject{{"channel", 2}, {"weight", 0}, {"status", -1}}));
    EXPECT_TRUE((*reading)["out_of_range"].toBool());
}

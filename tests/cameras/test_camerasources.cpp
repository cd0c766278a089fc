// The camera sources: the MJPEG parser on byte streams cut every way, the frame rotations, and
// the sources against camera-sim on loopback with real sockets and timers (its faults, its
// login), a local device that is not there and addresses no source can open.
#include "CameraSimProcess.h"
#include "cameras/uCameraSource.h"
#include "cameras/uMjpegParser.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <mutex>

namespace {
using TError = TMjpegParser::TError;

QGuiApplication& App()
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_camerasources";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

// Waits on a real network end as soon as they hold; the ceiling only matters when something is wrong.
constexpr int kPatience = 15000;
// Room on top of a source's own time-outs for a busy machine to notice them.
constexpr int kSlackMs = 3000;

QByteArray Part(const QByteArray& body, bool withLength = true, const QByteArray& eol = "\r\n")
{
    QByteArray part = "--frame" + eol + "Content-Type: image/jpeg" + eol;
    if (withLength)
        part += "Content-Length: " + QByteArray::number(body.size()) + eol;
    return part + eol + body + eol;
}

struct TParserCase {
    const char* Name;
    QByteArray ContentType;
    QByteArray Stream;
    QList<QByteArray> Parts;
    TError Error = TError::None;
    qsizetype Limit = TMjpegParser::kDefaultLimit;
    bool Finished = false;
};

// Feeds the stream in pieces of `piece` bytes (0: at once), checking the buffer's bound after each.
QList<QByteArray> FeedInPieces(TMjpegParser& parser, const QByteArray& stream, qsizetype piece)
{
    QList<QByteArray> parts;
    const qsizetype step = piece > 0 ? piece : std::max<qsizetype>(1, stream.size());
    for (qsizetype at = 0; at < stream.size(); at += step) {
        parts += parser.Feed(QByteArrayView(stream).sliced(at, std::min(step, stream.size() - at)));
        EXPECT_LE(parser.BufferedBytes(), parser.MaxBufferedBytes()) << "at byte " << at;
    }
    return parts;
}

TEST(MjpegParser, CutsStreamsIntoPicturesHoweverTheBytesArrive)
{
    const QByteArray a = "\xFF\xD8"
                         "first picture"
                         "\xFF\xD9";
    // Looks like boundaries inside a picture: longer words, and a real boundary line that only a
    // Content-Length can keep apart from the picture.
    const QByteArray b = "\xFF\xD8"
                         "second\r\n--framework\r\n--frame-x\r\nx--frame"
                         "\xFF\xD9";
    const QByteArray inside = "\xFF\xD8"
                              "\r\n--frame\r\n"
                              "\xFF\xD9";
    const QByteArray type = "multipart/x-mixed-replace; boundary=frame";
    const QByteArray big(1000, 'x');

    const TParserCase cases[] = {
        {"CRLF with Content-Length", type, Part(a) + Part(inside), {a, inside}},
        {"boundary named with its dashes",
         "multipart/x-mixed-replace;boundary=--frame",
         Part(a) + Part(b),
         {a, b}},
        {"quoted boundary", "multipart/x-mixed-replace; boundary=\"frame\"", Part(a) + Part(b), {a, b}},
        {"no Content-Length", type, Part(a, false) + Part(b, false) + "--frame\r\n", {a, b}},
        {"LF line ends, no Content-Length",
         type,
         Part(a, false, "\n") + Part(b, false, "\n") + "--frame\n",
         {a, b}},
        {"parts without headers",
         type,
         "--frame\r\n" + a + "\r\n--frame\r\n" + b + "\r\n--frame\r\n",
         {a, b}},
        {"preamble and a text part passed over",
         type,
         "some preamble\r\n--frame\r\nContent-Type: text/plain\r\nContent-Length: 5\r\n\r\nhello\r\n" +
             Part(a),
         {a}},
        {"boundary learned from the stream",
         "multipart/x-mixed-replace",
         Part(a) + Part(inside),
         {a, inside}},
        {"closing boundary ends the stream",
         type,
         Part(a) + "--frame--\r\n" + Part(b),
         {a},
         TError::None,
         TMjpegParser::kDefaultLimit,
         true},
        {"a part of exactly the limit", type, Part(a) + Part(a), {a, a}, TError::None, a.size()},
        {"a part over the limit by its length", type, Part(a) + Part(big), {a}, TError::PartTooLarge, 64},
        {"a part over the limit without length",
         type,
         Part(a) + "--frame\r\n\r\n" + big,
         {a},
         TError::PartTooLarge,
         64},
        {"a part over the limit before its boundary",
         type,
         Part(a) + "--frame\r\n\r\n" + big + "\r\n--frame\r\n",
         {a},
         TError::PartTooLarge,
         64},
        {"garbage without a boundary", type, QByteArray(300, '\x55'), {}, TError::NoBoundary, 64},
        {"endless part headers",
         type,
         "--frame\r\nX-Padding: " + QByteArray(20000, 'p'),
         {},
         TError::HeadersTooLong},
    };
    for (const TParserCase& c : cases) {
        for (const qsizetype piece :
             {qsizetype(0), qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(7), qsizetype(64)}) {
            SCOPED_TRACE(std::string(c.Name) + ", pieces of " + std::to_string(piece));
            TMjpegParser parser(TMjpegParser::BoundaryOf(c.ContentType), c.Limit);
            const QList<QByteArray> parts = FeedInPieces(parser, c.Stream, piece);
            EXPECT_EQ(parts, c.Parts);
            EXPECT_EQ(parser.Error(), c.Error);
            EXPECT_EQ(parser.IsFinished(), c.Finished);
            if (parser.IsFailed()) {
                EXPECT_EQ(parser.BufferedBytes(), 0);
                EXPECT_TRUE(parser.Feed(Part(a)).isEmpty()) << "a failed parser takes nothing more";
            }
        }
    }
}

TEST(MjpegParser, FindsTheBoundaryInTheContentType)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"multipart/x-mixed-replace; boundary=frame", "frame"},
        {"multipart/x-mixed-replace;boundary=--myboundary", "--myboundary"},
        {"multipart/x-mixed-replace; charset=x; BOUNDARY=\"ab cd\"", "ab cd"},
        {"multipart/x-mixed-replace", ""},
        {"image/jpeg", ""},
    };
    for (const auto& [contentType, boundary] : cases)
        EXPECT_EQ(TMjpegParser::BoundaryOf(contentType), boundary) << contentType.constData();
}

// A 3x2 picture of six colours, written row by row as letters ("abc/def").
QImage Letters(const QString& rows)
{
    const QStringList lines = rows.split(u'/');
    QImage image(int(lines[0].size()), int(lines.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int i = lines[y][x].unicode() - 'a';
            image.setPixel(x, y, qRgb(40 * i, 255 - 40 * i, 7 * i));
        }
    return image;
}

QString LettersOf(const QImage& image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x)
            row += QChar(u'a' + qRed(image.pixel(x, y)) / 40);
        rows << row;
    }
    return rows.join(u'/');
}

TEST(CameraSource, RotateFrameTurnsClockwiseThenMirrors)
{
    const QImage source = Letters(QStringLiteral("abc/def"));
    const std::pair<int, const char*> cases[] = {
        {0, "abc/def"}, {1, "da/eb/fc"}, {2, "fed/cba"}, {3, "cf/be/ad"}, {4, "cba/fed"}, {5, "ad/be/cf"},
        {6, "def/abc"}, {7, "fc/eb/da"}, {8, "abc/def"}, {-1, "abc/def"}, // out of range: as delivered
    };
    for (const auto& [rotation, expected] : cases)
        EXPECT_EQ(LettersOf(RotateFrame(source, rotation)), QString::fromLatin1(expected)) << rotation;
    EXPECT_TRUE(RotateFrame(QImage(), 1).isNull());
}

TEST(CameraSource, UrlForLogLeavesOutCredentials)
{
    const std::pair<const char*, const char*> cases[] = {
        {"http://admin:s3cret@10.0.0.5:8080/snapshot.jpg", "http://10.0.0.5:8080/snapshot.jpg"},
        {"http://10.0.0.5/cgi-bin/snap.cgi?user=admin&pwd=s3cret&channel=1",
         "http://10.0.0.5/cgi-bin/snap.cgi?user=***&pwd=***&channel=1"},
        {"rtsp://admin:s3cret@cam/live?token=s3cret&u=admin#part", "rtsp://cam/live?token=***&u=***"},
        {"https://cam.local/mjpeg?resolution=640x480", "https://cam.local/mjpeg?resolution=640x480"},
    };
    for (const auto& [url, expected] : cases) {
        const QString shown = UrlForLog(QUrl(QString::fromLatin1(url)));
        EXPECT_EQ(shown, QString::fromLatin1(expected));
        EXPECT_FALSE(shown.contains(QStringLiteral("s3cret"))) << url;
    }
}

// The largest pause of a 50 ms timer while a source works: a source that blocked the event loop
// until its time-out shows here.
class TLoopWatch {
public:
    TLoopWatch()
    {
        m_clock.start();
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_largestGapMs = std::max(m_largestGapMs, m_clock.restart()); });
        m_timer.start(50);
    }
    qint64 LargestGapMs() const { return std::max(m_largestGapMs, m_clock.elapsed()); }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_largestGapMs = 0;
};

struct TRunningSource {
    explicit TRunningSource(const TCameraSourceSettings& settings)
        : Source(TCameraSource::Create(settings)), Frames(Source.get(), &TCameraSource::FrameReady),
          Failures(Source.get(), &TCameraSource::Failed)
    {
        Source->Start();
    }
    bool WaitForFrames(qsizetype count)
    {
        return QTest::qWaitFor([&] { return Frames.size() >= count; }, kPatience);
    }
    QString LastError() const { return Failures.isEmpty() ? QString() : Failures.last().at(0).toString(); }

    std::unique_ptr<TCameraSource> Source;
    QSignalSpy Frames;
    QSignalSpy Failures;
};

TCameraSourceSettings IpSettings(const QString& url, int timeoutMs = 0)
{
    TCameraSourceSettings settings;
    settings.Url = url;
    settings.ConnectionTimeoutMs = timeoutMs;
    settings.ReceiveTimeoutMs = timeoutMs;
    return settings;
}

// The simulator's red square marks the top left corner of its picture.
bool IsRedAt(const QImage& image, QPoint at)
{
    const QRgb pixel = image.pixel(at);
    return qRed(pixel) > 200 && qGreen(pixel) < 70 && qBlue(pixel) < 70;
}

struct TSceneCase {
    const char* Path;
    QSize FrameSize;
    int Rotation;
    QSize Expected;
    QPoint Marker; // where the top left corner of the scene ends up, in the delivered frame
};

TEST(CameraSourceSim, SnapshotAndStreamDeliverTheSimulatedSceneSizedAndRotated)
{
    App();
    TCameraSimProcess sim(
        {QStringLiteral("--size"), QStringLiteral("320x240"), QStringLiteral("--fps"), QStringLiteral("20")});
    QString error;
    ASSERT_TRUE(sim.Start(error)) << error.toStdString();
    const TSceneCase cases[] = {
        {"/snapshot.jpg", {}, 0, {320, 240}, {3, 3}},
        {"/mjpeg", {}, 0, {320, 240}, {3, 3}},
        {"/snapshot.jpg", {160, 120}, 1, {120, 160}, {116, 3}},
        {"/mjpeg", {160, 120}, 2, {160, 120}, {156, 116}},
        {"/mjpeg", {}, 7, {240, 320}, {236, 316}},
    };
    for (const TSceneCase& c : cases) {
        SCOPED_TRACE(std::string(c.Path) + " rotation " + std::to_string(c.Rotation));
        TCameraSourceSettings settings = IpSettings(sim.Url(QString::fromLatin1(c.Path)));
        settings.FrameSize = c.FrameSize;
        settings.Rotation = c.Rotation;
        TRunningSource s(settings);
        ASSERT_TRUE(s.WaitForFrames(1)) << s.LastError().toStdString();
        const QImage first = s.Source->LatestFrame();
        EXPECT_GT(s.Source->LatestFrameMs(), 0);
        ASSERT_TRUE(s.WaitForFrames(2)) << s.LastError().toStdString();
        const QImage second = s.Source->LatestFrame();
        EXPECT_EQ(first.size(), c.Expected);
        EXPECT_EQ(second.size(), c.Expected);
        EXPECT_NE(first, second) << "the scene moves from frame to frame";
        EXPECT_TRUE(IsRedAt(second, c.Marker)) << "the scene's top left corner is not where expected";
        EXPECT_FALSE(s.Source->IsFailed());
        EXPECT_TRUE(s.Failures.isEmpty()) << s.LastError().toStdString();
    }
}

TEST(CameraSourceSim, TakesNoMoreFramesThanItsRateFromAFasterStream)
{
    App();
    TCameraSimProcess sim(
        {QStringLiteral("--size"), QStringLiteral("160x120"), QStringLiteral("--fps"), QStringLiteral("25")});
    QString error;
    ASSERT_TRUE(sim.Start(error)) << error.toStdString();
    for (const char* path : {"/mjpeg", "/snapshot.jpg"}) {
        SCOPED_TRACE(path);
        TCameraSourceSettings settings = IpSettings(sim.Url(QString::fromLatin1(path)));
        settings.Fps = 4;
        TRunningSource s(settings);
        ASSERT_TRUE(s.WaitForFrames(1)) << s.LastError().toStdString();
        QElapsedTimer window;
        window.start();
        const qsizetype before = s.Frames.size();
        QTest::qWait(2500);
        const qint64 frames = s.Frames.size() - before;
        // 250 ms apart at most 4 per second, whatever the camera sends.
        EXPECT_LE(frames, window.elapsed() / 250 + 1);
        EXPECT_GE(frames, 2) << "the source stopped taking frames";
    }
}

struct TAuthCase {
    const char* Name;
    QString Login, Password;
    bool InAddress; // the credentials written into the address instead of the settings
    bool Accepted;
};

TEST(CameraSourceSim, SendsItsLoginAndNeverShowsThePassword)
{
    App();
    const QString right = QStringLiteral("Gate-Pw-4417");
    const QString wrong = QStringLiteral("Wrong-Pw-9920");
    TCameraSimProcess sim(
        {QStringLiteral("--user"), QStringLiteral("operator"), QStringLiteral("--password"), right});
    QString error;
    ASSERT_TRUE(sim.Start(error)) << error.toStdString();

    // Everything the program logs meanwhile is looked at too.
    static std::mutex logMutex;
    static QStringList log;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            const std::lock_guard lock(logMutex);
            log << text;
        });
    const TAuthCase cases[] = {
        {"right password", QStringLiteral("operator"), right, false, true},
        {"right password in the address", QStringLiteral("operator"), right, true, true},
        {"wrong password", QStringLiteral("operator"), wrong, false, false},
        {"wrong password in the address", QStringLiteral("operator"), wrong, true, false},
        {"no login", {}, {}, false, false},
    };
    for (const TAuthCase& c : cases) {
        for (const char* path : {"/snapshot.jpg", "/mjpeg"}) {
            SCOPED_TRACE(std::string(c.Name) + " " + path);
            QUrl url(sim.Url(QString::fromLatin1(path)));
            TCameraSourceSettings settings = IpSettings({}, 2000);
            if (c.InAddress) {
                url.setUserName(c.Login);
                url.setPassword(c.Password);
            } else {
                settings.Login = c.Login;
                settings.Password = c.Password;
            }
            settings.Url = url.toString();
            TRunningSource s(settings);
            if (c.Accepted) {
                EXPECT_TRUE(s.WaitForFrames(2)) << s.LastError().toStdString();
                EXPECT_FALSE(s.Source->IsFailed());
                continue;
            }
            ASSERT_TRUE(s.Failures.wait(2000 + kSlackMs));
            EXPECT_TRUE(s.Source->IsFailed());
            EXPECT_TRUE(s.Source->ErrorText().contains(QStringLiteral("HTTP 401")))
                << s.LastError().toStdString();
            EXPECT_TRUE(s.Source->ErrorText().contains(
                QStringLiteral(":%1%2").arg(sim.Port()).arg(QString::fromLatin1(path))))
                << "the address is named";
            EXPECT_TRUE(s.Frames.isEmpty());
        }
    }
    qInstallMessageHandler(previous);
    const std::lock_guard lock(logMutex);
    EXPECT_FALSE(log.isEmpty()) << "the failures were logged";
    for (const QString& line : log) {
        EXPECT_FALSE(line.contains(right)) << line.toStdString();
        EXPECT_FALSE(line.contains(wrong)) << line.toStdString();
    }
}

struct TFaultCase {
    const char* Fault;
    const char* Path;
    const char* Reason; // part of the error text
};

TEST(CameraSourceSim, EachFaultFailsWithinTheTimeOutsWithoutBlockingAndPicturesComeBack)
{
    App();
    TCameraSimProcess sim(
        {QStringLiteral("--size"), QStringLiteral("160x120"), QStringLiteral("--fps"), QStringLiteral("10")});
    QString error;
    ASSERT_TRUE(sim.Start(error)) << error.toStdString();
    constexpr int kTimeoutMs = 1500;
    const TFaultCase cases[] = {
        {"silent", "/snapshot.jpg", "no answer within 1500 ms"},
        {"silent", "/mjpeg", "no answer within 1500 ms"},
        {"close-mid-frame", "/snapshot.jpg", "ended before the picture was complete"},
        {"close-mid-frame", "/mjpeg", "the stream ended"},
        {"garbage", "/snapshot.jpg", "not a complete JPEG picture"},
        {"garbage", "/mjpeg", "no picture within 1500 ms"},
        {"wrong-type", "/snapshot.jpg", "\"text/html; charset=utf-8\""},
        {"wrong-type", "/mjpeg", "\"text/html; charset=utf-8\""},
    };
    for (const TFaultCase& c : cases) {
        SCOPED_TRACE(std::string(c.Fault) + " " + c.Path);
        ASSERT_TRUE(sim.SetFault(QString::fromLatin1(c.Fault)));
        const TLoopWatch watch;
        TRunningSource s(IpSettings(sim.Url(QString::fromLatin1(c.Path)), kTimeoutMs));
        ASSERT_TRUE(s.Failures.wait(2 * kTimeoutMs + kSlackMs)) << "no failure";
        EXPECT_TRUE(s.Source->IsFailed());
        EXPECT_TRUE(s.Source->ErrorText().contains(QString::fromLatin1(c.Reason)))
            << s.LastError().toStdString();
        EXPECT_TRUE(s.Source->LatestFrame().isNull());
        // Blocking until a time-out would pause the timer for the whole time-out.
        EXPECT_LT(watch.LargestGapMs(), kTimeoutMs * 2 / 3) << "the event loop stood still";

        ASSERT_TRUE(sim.SetFault(QStringLiteral("none")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !s.Frames.isEmpty() && !s.Source->IsFailed(); }, kPatience))
            << "no pictures after the fault ended: " << s.Source->ErrorText().toStdString();
        EXPECT_TRUE(s.Source->ErrorText().isEmpty());
    }
}

TEST(CameraSourceSim, StreamThatStallsOrBreaksOffFailsAndReconnects)
{
    App();
    TCameraSimProcess sim({QStringLiteral("--size"), QStringLiteral("160x120")});
    QString error;
    ASSERT_TRUE(sim.Start(error)) << error.toStdString();
    constexpr int kTimeoutMs = 1500;
    const std::pair<const char*, const char*> cases[] = {
        {"silent", "no picture within 1500 ms"},
        {"garbage", "no picture within 1500 ms"},
        {"close-mid-frame", "the stream ended"},
        {"wrong-type", "text/html"},
    };
    TRunningSource s(IpSettings(sim.Url(QStringLiteral("/mjpeg")), kTimeoutMs));
    for (const auto& [fault, reason] : cases) {
        SCOPED_TRACE(fault);
        ASSERT_TRUE(s.WaitForFrames(s.Frames.size() + 2)) << s.LastError().toStdString();
        const qsizetype failures = s.Failures.size();
        ASSERT_TRUE(sim.SetFault(QString::fromLatin1(fault)));
        // A closed stream first ends, then the camera's new answer shows what is wrong.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return s.Failures.size() > failures && s.LastError().contains(QString::fromLatin1(reason));
            },
            2 * kTimeoutMs + kSlackMs + 1000))
            << s.LastError().toStdString();
        ASSERT_TRUE(sim.SetFault(QStringLiteral("none")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !s.Source->IsFailed(); }, kPatience));
    }
    // Stopped, it asks no more.
    s.Source->Stop();
    const qsizetype frames = s.Frames.size();
    QTest::qWait(600);
    EXPECT_EQ(s.Frames.size(), frames);
    EXPECT_FALSE(s.Source->LatestFrame().isNull()) << "the last frame stays readable";
}

struct TUnusableCase {
    const char* Name;
    std::function<TCameraSourceSettings(quint16 simPort, quint16 closedPort)> Settings;
    const char* Reason;
};

TEST(CameraSource, SourcesThatCannotOpenFailCleanlyAndKeepTheLoopRunning)
{
    App();
    TCameraSimProcess sim;
    QString error;
    ASSERT_TRUE(sim.Start(error)) << error.toStdString();
    // A port nobody listens on: the simulator's, once it has ended.
    TCameraSimProcess ended;
    ASSERT_TRUE(ended.Start(error)) << error.toStdString();
    const quint16 closedPort = ended.Port();
    ended.Signal(SIGTERM);
    ASSERT_TRUE(ended.WaitForCleanEnd());

    constexpr int kTimeoutMs = 1500;
    const auto local = [](QByteArray id, int index) {
        TCameraSourceSettings settings;
        settings.Kind = TCameraSourceSettings::TKind::Local;
        settings.DeviceId = id;
        settings.DeviceIndex = index;
        settings.ConnectionTimeoutMs = settings.ReceiveTimeoutMs = kTimeoutMs;
        return settings;
    };
    const int devices = int(LocalCameraDevices().size());
    const TUnusableCase cases[] = {
        {"local device by an unknown id", [&](quint16, quint16) { return local("no-such-camera", 0); },
         devices == 0 ? "no video input" : "no-such-camera"},
        {"local device past the last one", [&](quint16, quint16) { return local({}, devices + 3); },
         devices == 0 ? "no video input" : "is not connected"},
        {"no address", [](quint16, quint16) { return IpSettings({}); }, "no address"},
        {"not a camera address",
         [](quint16, quint16) { return IpSettings(QStringLiteral("ftp://cam/pic.jpg")); },
         "ftp://cam/pic.jpg"},
        {"nothing listening",
         [](quint16, quint16 closed) {
             return IpSettings(QStringLiteral("http://127.0.0.1:%1/mjpeg").arg(closed), kTimeoutMs);
         },
         "refused"},
        {"a path the camera does not have",
         [](quint16 port, quint16) {
             return IpSettings(QStringLiteral("http://127.0.0.1:%1/video.cgi").arg(port), kTimeoutMs);
         },
         "HTTP 404"},
        {"RTSP with nothing listening",
         [](quint16, quint16 closed) {
             return IpSettings(QStringLiteral("rtsp://127.0.0.1:%1/live").arg(closed), kTimeoutMs);
         },
         "rtsp://127.0.0.1"},
    };
    for (const TUnusableCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TLoopWatch watch;
        TRunningSource s(c.Settings(sim.Port(), closedPort));
        ASSERT_TRUE(s.Failures.wait(2 * kTimeoutMs + kSlackMs)) << "no failure";
        EXPECT_TRUE(s.Source->IsFailed());
        EXPECT_TRUE(s.Source->ErrorText().contains(QString::fromLatin1(c.Reason), Qt::CaseInsensitive))
            << s.LastError().toStdString();
        EXPECT_LT(watch.LargestGapMs(), kTimeoutMs * 2 / 3) << "the event loop stood still";
        s.Source->Stop();
    }
}

TEST(CameraSim, EndsCleanlyOnQuitSigtermAndSigint)
{
    App();
    const std::pair<const char*, std::function<void(TCameraSimProcess&)>> cases[] = {
        {"quit", [](TCameraSimProcess& sim) { sim.Send(QStringLiteral("quit")); }},
        {"SIGTERM", [](TCameraSimProcess& sim) { sim.Signal(SIGTERM); }},
        {"SIGINT", [](TCameraSimProcess& sim) { sim.Signal(SIGINT); }},
    };
    for (const auto& [how, end] : cases) {
        SCOPED_TRACE(how);
        TCameraSimProcess sim;
        QString error;
        ASSERT_TRUE(sim.Start(error)) << error.toStdString();
        // With a stream running, as in the demo.
        TRunningSource s(IpSettings(sim.Url(QStringLiteral("/mjpeg"))));
        ASSERT_TRUE(s.WaitForFrames(1)) << s.LastError().toStdString();
        end(sim);
        EXPECT_TRUE(sim.WaitForCleanEnd());
    }
}
} // namespace

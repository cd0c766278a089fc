// camera-sim: an IP camera on loopback (JPEG snapshots and an MJPEG stream of a generated scene),
// with faults on request, for tests and the demo.
#include "SimCamera.h"
#include "uQuitSignals.h"
#include "uStdinLines.h"

#include "OrtavelConfig.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTextStream>

namespace {
// Only "WxH" with one to four digits per side passes, after trimming the ends, and each side must
// be at least 16. "640x480" gives 640 by 480, while "8x8" or "640 x 480" fail. size is assigned
// before the minimum check, so it can hold a rejected value when false is returned.
bool ParseSize(const QString& text, QSize& size)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^(\\d{1,4})x(\\d{1,4})$")).match(text.trimmed());
    if (!match.hasMatch())
        return false;
    size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    return size.width() >= 16 && size.height() >= 16;
}
} // namespace

int main(int argc, char* argv[])
{
    // Pictures are drawn with fonts, which need a GUI application, but never shown: no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable is set above because the platform plugin is chosen when this object is
    // constructed.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("camera-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORTAVEL_VERSION_LINE));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulates an IP camera on 127.0.0.1: GET /snapshot.jpg (one JPEG) and GET /mjpeg (an MJPEG "
        "stream).\n"
        "Prints the port it listens on as its first line.\n"
        "Commands (standard input): fault none|silent|close-mid-frame|garbage|wrong-type | quit"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("TCP port (0: any free one)."),
                                  QStringLiteral("PORT"), QStringLiteral("0"));
    const QCommandLineOption fps(QStringLiteral("fps"), QStringLiteral("Pictures per second of the stream."),
                                 QStringLiteral("N"), QStringLiteral("10"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Picture size."),
                                  QStringLiteral("WxH"), QStringLiteral("640x480"));
    const QCommandLineOption name(QStringLiteral("name"), QStringLiteral("Camera name shown in the picture."),
                                  QStringLiteral("TEXT"), QStringLiteral("camera-sim"));
    const QCommandLineOption user(QStringLiteral("user"),
                                  QStringLiteral("Require HTTP basic auth with this user."),
                                  QStringLiteral("USER"));
    const QCommandLineOption password(QStringLiteral("password"),
                                      QStringLiteral("Require HTTP basic auth with this password."),
                                      QStringLiteral("PASSWORD"));
    const QCommandLineOption fault(QStringLiteral("fault"),
                                   QStringLiteral("none, silent, close-mid-frame, garbage or wrong-type."),
                                   QStringLiteral("NAME"), QStringLiteral("none"));
    parser.addOptions({port, fps, size, name, user, password, fault});
    // process() handles --help and --version itself and exits on an unknown option.
    parser.process(app);

    TSimCameraOptions options;
    bool portOk = false;
    bool fpsOk = false;
    // The port is parsed as unsigned and cast before the range check, but a value over 65535 is
    // never used because the check below returns first.
    const uint portNumber = parser.value(port).toUInt(&portOk);
    options.Port = quint16(portNumber);
    options.Fps = parser.value(fps).toInt(&fpsOk);
    options.Name = parser.value(name);
    options.User = parser.value(user);
    options.Password = parser.value(password);
    // Every invalid option ends with status 2 before anything listens. fps must be between 1 and
    // 100, and size and fault must parse.
    if (!portOk || portNumber > 65535 || !fpsOk || options.Fps < 1 || options.Fps > 100 ||
        !ParseSize(parser.value(size), options.Size) || !ParseFault(parser.value(fault), options.Fault)) {
        QTextStream(stderr) << "camera-sim: wrong option (see --help)" << Qt::endl;
        return 2;
    }

    // The signal handlers are in place before the camera listens, so SIGINT, SIGTERM or SIGHUP
    // ends through app.exec() and the camera is destroyed normally.
    TQuitSignals quitSignals;
    QObject::connect(&quitSignals, &TQuitSignals::Quit, &app, &QCoreApplication::quit);
    TSimCamera camera(options);
    QString error;
    // A listen failure exits with status 1, which keeps it apart from the option errors that exit
    // with 2.
    if (!camera.Listen(error)) {
        QTextStream(stderr) << "camera-sim: " << error << Qt::endl;
        return 1;
    }
    // The port from camera.Port() is the first stdout line, as the help text promises. With --port
    // 0, this line is where a caller learns the port the system chose.
    QTextStream(stdout) << camera.Port() << Qt::endl;
    QObject::connect(&camera, &TSimCamera::QuitRequested, &app, &QCoreApplication::quit);
    TStdinLines input;
    // Each non-empty, trimmed line from standard input goes to Execute. A refused command only
    // prints its message and the simulator keeps running.
    QObject::connect(&input, &TStdinLines::Line, &camera, [&camera](const QString& line) {
        QString message;
        if (!camera.Execute(line, message))
            QTextStream(stderr) << "camera-sim: " << message << Qt::endl;
    });
    // The exit status comes from the event loop, which ends on a quit signal or on the camera's
    // QuitRequested.
    return app.exec();
}

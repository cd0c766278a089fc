// ortavel-scalemon: opens the link of one indicator and prints every reading as a JSON line.
#include "ScaleMonitor.h"
#include "uQuitSignals.h"

#include "OrtavelConfig.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

namespace {
// The English text of strtxtCOM_Open_Error.
QString ComOpenError(const QString& port)
{
    return QStringLiteral(
               "An error has occurred while attempting to open port %1. Check that the port is not used by "
               "another program")
        .arg(port);
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ortavel-scalemon"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORTAVEL_VERSION_LINE));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints every reading of a weighing indicator as a JSON line."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption model(QStringLiteral("model"), QStringLiteral("Indicator model id."),
                                   QStringLiteral("ID"));
    const QCommandLineOption port(
        QStringLiteral("port"), QStringLiteral("Serial port (device path or name)."), QStringLiteral("PATH"));
    // The thresholds default to 1000 and 500, and the monitor passes them on only to links that
    // sample axles.
    const QCommandLineOption start(QStringLiteral("start-threshold"),
                                   QStringLiteral("Flintec: an axle starts above this weight."),
                                   QStringLiteral("N"), QStringLiteral("1000"));
    const QCommandLineOption stop(QStringLiteral("stop-threshold"),
                                  QStringLiteral("Flintec: an axle ends below this weight."),
                                  QStringLiteral("N"), QStringLiteral("500"));
    const QCommandLineOption duration(
        QStringLiteral("duration"),
        QStringLiteral("Stop after this many seconds (default: until interrupted)."),
        QStringLiteral("SECONDS"));
    parser.addOptions({model, port, start, stop, duration});
    parser.process(app);

    QTextStream err(stderr);
    bool modelOk = false;
    bool startOk = false;
    bool stopOk = false;
    // Starts true so that a missing --duration passes the check below; the other flags are set
    // only by a successful parse.
    bool durationOk = true;
    const int modelId = parser.value(model).toInt(&modelOk);
    const int startTreshold = parser.value(start).toInt(&startOk);
    const int stopTreshold = parser.value(stop).toInt(&stopOk);
    // -1 means no time limit; the timer below is set only for zero or more.
    const double seconds = parser.isSet(duration) ? parser.value(duration).toDouble(&durationOk) : -1;
    // --model has no default, so leaving it out gives an empty value whose parse fails.
    if (!modelOk || !parser.isSet(port) || !startOk || !stopOk || !durationOk) {
        err << "ortavel-scalemon: --model ID and --port PATH are required; thresholds and duration are "
               "numbers"
            << Qt::endl;
        return 2;
    }

    QTextStream out(stdout);
    TScaleMonitor monitor(modelId, parser.value(port), startTreshold, stopTreshold, out);
    // An unknown model is refused before any port is touched.
    if (!monitor.IsKnownModel()) {
        err << "ortavel-scalemon: no driver for indicator model " << modelId << Qt::endl;
        return 2;
    }
    if (!monitor.Connect()) {
        err << ComOpenError(parser.value(port)) << Qt::endl;
        return 1;
    }
    TQuitSignals quitSignals;
    // The quit signals become a Qt signal, so the loop ends normally and the link is still
    // disconnected below.
    QObject::connect(&quitSignals, &TQuitSignals::Quit, &app, &QCoreApplication::quit);
    // Example: --duration 2.5 quits after 2500 ms, and 0 quits on the loop's first turn.
    if (seconds >= 0)
        QTimer::singleShot(qint64(seconds * 1000), &app, &QCoreApplication::quit);
    // Runs until SIGINT, SIGTERM or the duration timer quits the loop; meanwhile readings print
    // from the link's callbacks.
    const int result = app.exec();
    // The link is disconnected only after the loop has ended, whichever way it ended.
    monitor.Disconnect();
    return result;
}

// indicator-sim: one weighing indicator on a pseudo-terminal, for tests, demos and training.
#include "SimIndicator.h"
#include "uQuitSignals.h"

#include "OrtavelConfig.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

namespace {
// Commands typed on standard input, one per line.
class TCommandReader : public QObject {
public:
    // File descriptor 0 is standard input.
    explicit TCommandReader(TSimIndicator& sim) : m_sim(sim), m_notifier(0, QSocketNotifier::Read)
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { Read(); });
    }

private:
    void Read()
    {
        if (!ReadAvailable(0, m_pending)) {
            // m_pending already holds this read's bytes, so complete lines are still executed
            // below.
            m_notifier.setEnabled(false); // end of input: keep running until killed or "quit"
        }
        for (qsizetype nl = m_pending.indexOf('\n'); nl >= 0; nl = m_pending.indexOf('\n')) {
            // Lines are not trimmed here because Execute collapses whitespace itself, and an empty
            // line returns true.
            const QString line = QString::fromUtf8(m_pending.left(nl));
            m_pending.remove(0, nl + 1);
            QString message;
            // A refused command only prints its message, and reading goes on.
            if (!m_sim.Execute(line, message))
                QTextStream(stderr) << message << Qt::endl;
        }
    }
    TSimIndicator& m_sim;
    QSocketNotifier m_notifier;
    QByteArray m_pending;
};
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("indicator-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ORTAVEL_VERSION_LINE));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulates a weighing indicator on a pseudo-terminal published at --link.\n"
        "Commands (standard input or --exec): static W [RAMP_MS] | vehicle A1 A2 ... | records A1 A2 ... | "
        "samples V1 V2 ... | "
        "channels V|US:V|OL|UL ... | overload | underload | silence | resume | garbage [N] | "
        "split N | hangup [MS] | quit"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption model(
        QStringLiteral("model"), QStringLiteral("Indicator model id (15-19, 27-30)."), QStringLiteral("ID"));
    const QCommandLineOption link(QStringLiteral("link"), QStringLiteral("Path of the device symlink."),
                                  QStringLiteral("PATH"));
    const QCommandLineOption period(QStringLiteral("period"),
                                    QStringLiteral("Milliseconds between frames of continuous models."),
                                    QStringLiteral("MS"), QStringLiteral("100"));
    const QCommandLineOption split(QStringLiteral("split"),
                                   QStringLiteral("Send frames in pieces of N bytes."), QStringLiteral("N"),
                                   QStringLiteral("0"));
    const QCommandLineOption exec(QStringLiteral("exec"),
                                  QStringLiteral("Run a command at start (repeatable)."),
                                  QStringLiteral("COMMAND"));
    parser.addOptions({model, link, period, split, exec});
    parser.process(app);

    TSimOptions options;
    bool ok = false;
    options.Model = parser.value(model).toInt(&ok);
    options.LinkPath = parser.value(link);
    // A missing, unparsable or smaller period becomes 10 ms. A negative or unparsable split
    // becomes 0, which means whole frames.
    options.PeriodMs = qMax(10, parser.value(period).toInt());
    options.SplitBytes = qMax(0, parser.value(split).toInt());
    // Status 2 marks bad options: a model id that did not parse, one outside SimModel::IsKnown, or
    // no --link.
    if (!ok || !SimModel::IsKnown(options.Model) || options.LinkPath.isEmpty()) {
        QTextStream(stderr) << "indicator-sim: --model with a known id and --link are required" << Qt::endl;
        return 2;
    }
    // Every way of ending goes through the event loop, so the simulator takes its link away; the
    // handlers are in place before the link appears.
    TQuitSignals quitSignals;
    // Connected before the indicator is created, so its destructor runs and removes the symlink
    // when a signal ends the loop.
    QObject::connect(&quitSignals, &TQuitSignals::Quit, &app, &QCoreApplication::quit);
    TSimIndicator sim(options);
    QString error;
    // Status 1 means the pty or symlink could not be set up.
    if (!sim.Start(error)) {
        QTextStream(stderr) << "indicator-sim: " << error << Qt::endl;
        return 1;
    }
    // --exec commands run in the order given, after the device is ready and before the event loop.
    // A refused one aborts with status 2. Steps that rely on timers, such as vehicle or hangup,
    // only take effect once app.exec runs.
    for (const QString& command : parser.values(exec)) {
        QString message;
        if (!sim.Execute(command, message)) {
            QTextStream(stderr) << "indicator-sim: " << message << Qt::endl;
            return 2;
        }
    }
    QObject::connect(&sim, &TSimIndicator::QuitRequested, &app, &QCoreApplication::quit);
    // The reader is created last, so commands from standard input come after all --exec commands.
    TCommandReader reader(sim);
    // The loop ends on a quit signal or on a quit command typed on standard input.
    return app.exec();
}

/*
 * Drives one station window through a weighing fed by a simulated indicator and saves a picture at
 * each planned state. Start finds the active scale by name, plans steps for its indicator model,
 * launches indicator-sim on the scale's port and waits for its ready line. It then opens the
 * station through the scale's button command and calls NextStep. NextStep writes the step's
 * command to the simulator and starts the poll timer. Poll checks the step's Shown predicate every
 * 50 ms; once it holds, it waits for the repaint, grabs the main window and moves on. Fail or the
 * last step ends the run with Finished, and the destructor asks the simulator to quit.
 */
#include "uStationShots.h"

#include "cameras/ui/frmVideoGrab.h"
#include "catalogues/ui/uAttributePanelStack.h"
#include "scalelink/cManagerScales.h"
#include "scalelink/uIndicatorDrivers.h"
#include "shell/frmMainBrimora.h"
#include "shell/uMainCommands.h"
#include "station/uStationTexts.h"
#include "station/ui/frmScale.h"
#include "station/ui/uMassDisplay.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTableWidget>

namespace {
constexpr int kPollMs = 50;
// Each step gets 20000 / 50 = 400 polls to reach its state before Fail is called.
constexpr int kStepTimeoutMs = 20000;
constexpr int kSettleMs = 400; // the repaint after the state was reached

// Two axles that crossed the platform and a third one on it, 10 ms a sample.
QString FlintecCommand()
{
    // Each axle ramps up in ten samples to w, then holds for plateau samples jittered by
    // ((i*7)%11-5)*w/1000, within five thousandths of w. An axle that leaves ramps down in ten
    // samples and is followed by 40 zeros. For w = 7150 the ramp is 715, 1430, ... 7150, and the
    // first plateau samples are 7114 and 7164.
    QStringList samples;
    const auto axle = [&](double w, int plateau, bool off) {
        for (int i = 1; i <= 10; ++i)
            samples << QString::number(std::lround(w * i / 10));
        for (int i = 0; i < plateau; ++i)
            samples << QString::number(std::lround(w + ((i * 7) % 11 - 5) * w / 1000));
        if (!off)
            return;
        for (int i = 9; i >= 0; --i)
            samples << QString::number(std::lround(w * i / 10));
        samples << QStringList(40, QStringLiteral("0"));
    };
    axle(7150, 60, true);
    axle(11480, 60, true);
    // The third axle stays loaded for 3000 samples (30 s at 10 ms each), longer than a step's 20 s
    // timeout.
    axle(9630, 3000, false);
    // Sent as one line: "samples" followed by every value, separated by spaces.
    return QStringLiteral("samples ") + samples.join(QLatin1Char(' '));
}

// True only for text that parses as a whole int; it tells a displayed weight or countdown from a
// display showing no number.
bool IsNumber(const QString& text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}
} // namespace

TStationShots::TStationShots(TFormMainBrimora& main, const QString& prefix, QObject* parent)
    : QObject(parent), m_main(main), m_prefix(prefix)
{
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &TStationShots::Poll);
}

TStationShots::~TStationShots()
{
    // Nothing to stop when the simulator never started or has already exited.
    if (m_sim.state() == QProcess::NotRunning)
        return;
    // Asked to quit over its standard input first, killed if it has not ended within 2 s, then
    // waited on again so the process has ended before QProcess is destroyed.
    m_sim.write("quit\n");
    if (!m_sim.waitForFinished(2000))
        m_sim.kill();
    m_sim.waitForFinished(2000);
}

bool TStationShots::Start(const QString& scaleName, QString& error)
{
    const TScale* scale = nullptr;
    // If several active scales share the name, the last one found is used.
    for (const auto& s : TManagerScales::Instance().GetActiveScales())
        if (s->Name() == scaleName)
            scale = s.get();
    if (!scale) {
        error = QStringLiteral("no active scale named \"%1\"").arg(scaleName);
        return false;
    }
    PlanSteps(scale->IdMeasurer());
    // An indicator model with no plan ends the run here, before the simulator is started.
    if (m_steps.empty()) {
        error = QStringLiteral("no pictures are planned for indicator model %1").arg(scale->IdMeasurer());
        return false;
    }
    if (!StartSimulator(*scale, error))
        return false;
    m_main.RunCommand(QLatin1String(TMainCommands::ScaleButton), scale->Id());
    // Searched right after the command without waiting, so the station form has to exist once
    // RunCommand returns.
    m_station = m_main.findChild<TFormScale*>();
    if (!m_station) {
        error = QStringLiteral("the station window did not open");
        return false;
    }
    // The station as it opens for the operator, at its own size.
    NextStep();
    return true;
}

bool TStationShots::StartSimulator(const TScale& scale, QString& error)
{
    const QString program =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("indicator-sim"));
    // Standard error goes straight to this program's stderr; only standard output is read, for the
    // ready line.
    m_sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_sim.start(program, {QStringLiteral("--model"), QString::number(scale.IdMeasurer()),
                          QStringLiteral("--link"), scale.PortCom()});
    // One 5 s budget covers all reads, and each wait gets only the time left. Output accumulates,
    // so a ready line split across reads is still found.
    const QDeadlineTimer deadline(5000);
    QByteArray output;
    while (!output.contains("ready ")) {
        if (deadline.hasExpired() || !m_sim.waitForReadyRead(int(deadline.remainingTime()))) {
            error = QStringLiteral("indicator-sim did not start on %1").arg(scale.PortCom());
            return false;
        }
        output += m_sim.readAllStandardOutput();
    }
    return true;
}

void TStationShots::PlanSteps(int model)
{
    // Both helpers read m_station when called, not when built, so planning can happen before the
    // station opens.
    const auto state = [this](TMassState s) { return m_station->MassState() == s; };
    const auto inProgress = [this] {
        return m_station->pcMain->currentWidget() == m_station->tsWeightInProgress;
    };
    switch (model) {
    // Axle-record model: "before" waits for the data panels, "axles" waits for four axle rows and
    // a numeric countdown, and "after" waits for the success text in the status line.
    case IndicatorModel::Dini3590E:
        // Before, during and after one weighing.
        m_steps = {
            {QStringLiteral("before"), QString(),
             [this, inProgress] { return !inProgress() && !m_station->scrollBoxData->Panels().isEmpty(); }},
            {QStringLiteral("axles"), QStringLiteral("vehicle 7200 11500 9800 9800"),
             [this, inProgress] {
                 // Four rows match the four axle weights in the vehicle command.
                 return inProgress() && m_station->gridAxes->rowCount() == 4 &&
                        IsNumber(m_station->pnlDisplayTimer->text());
             }},
            {QStringLiteral("after"), QString(), [this, inProgress] {
                 return !inProgress() && m_station->lblStatusText->text().contains(StationTexts::WeightingOk());
             }}};
        return;
    case IndicatorModel::FlintecLDU781:
        // Two grid rows plus a current axle match two axles that have crossed and a third on the
        // platform.
        m_steps = {{QStringLiteral("axle"), FlintecCommand(), [this, inProgress] {
                        return inProgress() && m_station->gridAxes->rowCount() == 2 &&
                               m_station->Engine().CurrentAxis() && IsNumber(m_station->lblMass2->text());
                    }}};
        return;
    case IndicatorModel::DiniDFWKR:
        // m_steps stays empty, so Start reports that no pictures are planned.
        return; // channels are started by hand
    default:
        m_steps = {
            {QStringLiteral("stable"), QStringLiteral("static 12340 0"),
             [this, state] {
                 return state(TMassState::Stable) && m_station->lblMass->text() == QLatin1String("12340");
             }},
            {QStringLiteral("unstable"), QStringLiteral("static 18660 8000"),
             [this, state] {
                 // A weight other than 12340 is required as well, so the picture is not taken
                 // while the previous stable value still shows.
                 return state(TMassState::Unstable) && IsNumber(m_station->lblMass->text()) &&
                        m_station->lblMass->text() != QLatin1String("12340");
             }},
            {QStringLiteral("overload"), QStringLiteral("overload"),
             [state] { return state(TMassState::OutOfRange); }},
            {QStringLiteral("nocomm"), QStringLiteral("silence"),
             [this, state] {
                 // Both the mass state and the info line's text must agree before the picture is
                 // taken.
                 return state(TMassState::NoCommunication) &&
                        m_station->pnlScaleInfo->text() == StationTexts::NoTransmission();
             }},
        };
        return;
    }
}

void TStationShots::NextStep()
{
    // After the last step, every visible capture window is grabbed to <prefix>-capture.png.
    if (m_step >= m_steps.size()) {
        // A scale with cameras has its capture window beside the station: pictured as it is now.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* capture = qobject_cast<TFormVideoGrab*>(window); capture && capture->isVisible()) {
                const QString file = m_prefix + QStringLiteral("-capture.png");
                if (!capture->grab().save(file)) {
                    Fail(QStringLiteral("cannot write ") + file);
                    return;
                }
                m_saved << file;
            }
        // The pictures' weighing is thrown away with its window, so that the program closes
        // without asking about it.
        if (m_station->Engine().HasWeighingInProgress()) {
            // Deleting the station's parent widget discards the unfinished weighing; m_station is
            // cleared so nothing touches the deleted form.
            delete m_station->parentWidget();
            m_station = nullptr;
        }
        // Success carries the saved files, one per line.
        Q_EMIT Finished(true, m_saved.join(QLatin1Char('\n')));
        return;
    }
    // The operator has typed the vehicle number by now.
    const auto& panels = m_station->scrollBoxData->Panels();
    // Only the first line edit of the first panel is filled, and only while it is empty, so a
    // value already typed stays.
    if (!panels.isEmpty())
        if (auto* edit = panels.front()->findChild<QLineEdit*>(); edit && edit->text().isEmpty())
            edit->setText(QStringLiteral("WX 4711K"));
    // A static scale's weighing is started by hand; its live weight shows on the running page.
    if (m_step == 0 && m_station->Engine().View().Display == TDisplayPage::ManualStart)
        m_station->actManualStart->trigger();
    const TStep& step = m_steps[m_step];
    // Steps without a command, such as "before" and "after", only wait for the window.
    if (!step.Command.isEmpty())
        m_sim.write(step.Command.toUtf8() + '\n');
    // The timeout counts per step.
    m_waitedMs = 0;
    m_poll.start();
}

void TStationShots::Poll()
{
    const TStep& step = m_steps[m_step];
    m_waitedMs += kPollMs;
    if (!step.Shown()) {
        if (m_waitedMs > kStepTimeoutMs)
            Fail(QStringLiteral("step %1: the station did not show it (info line: %2)")
                     .arg(step.Name, m_station->pnlScaleInfo->text()));
        return;
    }
    // Polling stops before the settle delay, so no second picture of the same step is queued.
    m_poll.stop();
    QTimer::singleShot(kSettleMs, this, [this] {
        const QString file = QStringLiteral("%1-%2.png").arg(m_prefix, m_steps[m_step].Name);
        // The whole main window is grabbed, not only the station form.
        if (!m_main.grab().save(file)) {
            Fail(QStringLiteral("cannot write ") + file);
            return;
        }
        m_saved << file;
        ++m_step;
        NextStep();
    });
}

void TStationShots::Fail(const QString& message)
{
    // Only polling stops here; the simulator keeps running until this object is destroyed.
    m_poll.stop();
    Q_EMIT Finished(false, message);
}

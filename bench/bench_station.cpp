// CPU of a weighing station while a vehicle rolls over a Flintec LDU 78.1 streaming at 115200
// baud: the real station window, shown (offscreen, so it paints), on a real temporary database,
// its link on a pseudo-terminal fed by indicator-sim. The figure is the station process's CPU time
// (every thread, user + system) over the wall time of the pass, in % of one core. The simulator is
// a process of its own: its CPU is not in that figure and is printed apart. The floor is the bare
// link on the same stream (port, driver, parser; no engine, no window).
//   Arg: the simulator's period in ms; 10 hands over every sample on its own, 100 ten at a time.
#include "IndicatorSimProcess.h"
#include "SqlHelpers.h"
#include "TestDatabase.h"
#include "access/cAccessManagers.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerElements.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "scalelink/indSerial_Flintec_LDU_78_1.h"
#include "scalelink/uIndicatorDrivers.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"
#include "station/cManagerCustomScale.h"
#include "station/uStationSource.h"
#include "station/ui/frmScale.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <unistd.h>

namespace {
constexpr int kAdmin = 1;
constexpr int kKg = 23;
constexpr int kType = 701;
constexpr int kSampleMs = 10; // the simulator's Flintec sends a sample every 10 ms
const QList<double> kAxles{6500, 9800, 8200, 8200, 8200}; // a five-axle articulated truck

// The offscreen platform warns at every shown window that it cannot pass size hints on.
QtMessageHandler g_messages = nullptr;
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.contains(QLatin1String("propagateSizeHints")) && g_messages)
        g_messages(type, context, text);
}

// The samples of one pass, 10 ms apart: each axle rolls on, crosses the platform with a little
// noise, rolls off, then the platform stays empty until the next axle (about 1.8 s per axle).
QString PassCommand()
{
    QStringList samples;
    int n = 0;
    for (const double w : kAxles) {
        for (int i = 1; i <= 20; ++i)
            samples << QString::number(std::lround(w * i / 20));
        for (int i = 0; i < 80; ++i, ++n)
            samples << QString::number(std::lround(w + ((n * 7) % 11 - 5) * w / 1000));
        for (int i = 19; i >= 0; --i)
            samples << QString::number(std::lround(w * i / 20));
        for (int i = 0; i < 60; ++i)
            samples << QStringLiteral("0");
    }
    return QStringLiteral("samples ") + samples.join(QLatin1Char(' '));
}

qint64 ProcessCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// User + system CPU of another process, from /proc (clock ticks).
qint64 OtherProcessCpuNs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // Fields after the command name in parentheses: state is field 3, utime 14, stime 15.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    const qint64 ticks = fields[11].toLongLong() + fields[12].toLongLong();
    return ticks * 1000000000 / sysconf(_SC_CLK_TCK);
}

// Runs the event loop until done() or the time-out; polls rarely so that it costs next to nothing.
bool WaitFor(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    const QDeadlineTimer deadline(timeoutMs);
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    poll.start();
    loop.exec();
    return done();
}

void Pause(int ms)
{
    WaitFor([] { return false; }, ms);
}

// CPU of both processes over one measured span.
class TCpuSpan {
public:
    explicit TCpuSpan(qint64 simPid)
        : m_simPid(simPid), m_cpu(ProcessCpuNs()), m_simCpu(OtherProcessCpuNs(simPid))
    {
        m_wall.start();
    }
    void Report(benchmark::State& state, int samples)
    {
        const double wallNs = double(m_wall.nsecsElapsed());
        const double cpu = double(ProcessCpuNs() - m_cpu);
        const double simCpu = double(OtherProcessCpuNs(m_simPid) - m_simCpu);
        state.SetIterationTime(wallNs / 1e9);
        state.counters["station_cpu_pct"] = 100.0 * cpu / wallNs;
        state.counters["sim_cpu_pct"] = 100.0 * simCpu / wallNs;
        state.counters["samples_per_s"] = samples * 1e9 / wallNs;
    }

private:
    qint64 m_simPid;
    qint64 m_cpu;
    qint64 m_simCpu;
    QElapsedTimer m_wall;
};

// One database for the whole run: a scale with a default weighing type asking the vehicle number.
struct TBenchStation {
    TdmLang Lang;
    TTestDatabase Db;
    int IdScale = 0;
    TAccessManagers Managers{Db.Connection()};
    TManagerElements Elements{Db.Connection()};
    TManagerElemAttribTypes Catalogue{Db.Connection(), Managers};
    TManagerWeightingTypes Types{Db.Connection(), Managers, Catalogue,
                                 [this](TItemList<TScaleWeighting>& list) {
                                     auto scale = std::make_unique<TScaleWeighting>();
                                     scale->SetId(IdScale);
                                     list.push_back(std::move(scale));
                                 }};
    TManagerCustomScale Commit{{{[this] { return &Db.Connection(); }, [] { return kAdmin; }}, nullptr}};

    TBenchStation()
    {
        Lang.SetActiveLanguage(TManagerLanguages::English);
        TConnectionFb& c = Db.Connection();
        {
            TFbTransaction t(c);
            IdScale = InsertRow(t, "SCALE_INSERT_UPDATE", {{"NAME", "Flintec"}, {"IS_DELETED", 0}});
            t.Commit();
        }
        ExecSql(c, QStringLiteral("insert into WEIGHT_TYPES (ID, NAME) values (?, 'Delivery')"), {kType});
        ExecSql(c,
                QStringLiteral("insert into WEIGHT_ATTR_TYPES (ID, ID_WEIGHTING_TYPE, ID_ATTRIBUTE_TYPE, "
                               "NUMBER_ON_LIST) values (702, ?, 13, 1)"),
                {kType});
        ExecSql(c,
                QStringLiteral("insert into SCALE_WEIGHT_TYPES (ID, ID_WEIGHTING_TYPE, ID_SCALE, IS_DEFAULT) "
                               "values (703, ?, ?, 1)"),
                {kType, IdScale});
        Managers.Users.CurrentUser().SetId(kAdmin);
    }

    std::unique_ptr<TCustomScale> Scale(const QString& port) const
    {
        auto scale = std::make_unique<TCustomScale>();
        scale->SetId(IdScale);
        scale->SetName(QStringLiteral("Flintec"));
        scale->SetIsActive(true);
        scale->SetIdUnit(kKg);
        scale->SetAccuracy(0);
        scale->SetAutoStartWeighing(true);
        scale->SetMaxAxisInterval(2);
        scale->SetIdMeasurer(IndicatorModel::FlintecLDU781);
        scale->SetIdMeasurerConnection(1);
        scale->SetPortCom(port);
        scale->SetAxisStartTreshold(500);
        scale->SetAxisStopTreshold(300);
        scale->SetDoFilteringValues(true);
        scale->SetPlotValue(20);
        return scale;
    }

    std::unique_ptr<TFormScale> Window(const QString& port)
    {
        TStationWindowContext context;
        context.Types = &Types;
        context.Panels.Connection = &Db.Connection();
        context.Panels.Dictionaries = &Managers.Dictionaries;
        context.Panels.Elements = &Elements;
        context.Panels.Access = &Managers;
        context.OwnedSource =
            std::make_unique<TStationSource>(Types, Managers.Dictionaries, Commit.Service());
        TWeighingEngine::TEnvironment environment;
        environment.Commit = &Commit;
        environment.Source = context.OwnedSource.get();
        auto engine = std::make_unique<TWeighingEngine>(Scale(port), std::move(environment));
        auto window = std::make_unique<TFormScale>(std::move(engine), std::move(context));
        window->resize(1366, 768);
        window->show();
        return window;
    }
};

// Made on first use, freed by main while the application still exists.
std::unique_ptr<TBenchStation> g_station;

TBenchStation& Station()
{
    if (!g_station)
        g_station = std::make_unique<TBenchStation>();
    return *g_station;
}

std::unique_ptr<TIndicatorSimProcess> StartSimulator(benchmark::State& state)
{
    Station(); // the database before the simulator, as a station starts
    auto sim = std::make_unique<TIndicatorSimProcess>(
        IndicatorModel::FlintecLDU781, QStringList{},
        QStringList{QStringLiteral("--period"), QString::number(state.range(0))});
    QString error;
    if (!sim->Start(error)) {
        state.SkipWithError(error.toStdString().c_str());
        return nullptr;
    }
    return sim;
}

int PassSamples()
{
    return int(PassCommand().count(QLatin1Char(' ')));
}

// Floor: the link alone, on the same stream.
void BM_FlintecPassBareLink(benchmark::State& state)
{
    auto sim = StartSimulator(state);
    if (!sim)
        return;
    TSerial_Flintec_LDU_78_1 link;
    int axles = 0;
    int frames = 0;
    link.OnData = [&] { ++frames; };
    link.OnAxisEnd = [&] { ++axles; };
    link.StartTreshold() = 500;
    link.StopTreshold() = 300;
    link.PortName = sim->LinkPath();
    if (!link.Connect()) {
        state.SkipWithError("the link did not open");
        return;
    }
    Pause(500); // the stream has started
    const QString pass = PassCommand();
    for (auto _ : state) {
        axles = 0;
        TCpuSpan span(sim->ProcessId());
        sim->Send(pass);
        if (!WaitFor([&] { return axles == int(kAxles.size()); }, 30000)) {
            state.SkipWithError("the pass did not end");
            break;
        }
        span.Report(state, PassSamples());
    }
    link.Disconnect();
}

bool Idle(TFormScale& w)
{
    return w.pcMain->currentWidget() == w.tsWeightingMode && w.Engine().Armed();
}

// The station window on the simulator, reading and waiting for a vehicle; null when it does not.
std::unique_ptr<TFormScale> OpenStation(benchmark::State& state, const TIndicatorSimProcess& sim)
{
    auto window = Station().Window(sim.LinkPath());
    TFormScale& w = *window;
    if (!WaitFor([&] { return w.MassState() != TMassState::NoCommunication && Idle(w); }, 5000)) {
        state.SkipWithError("the station did not start reading");
        return nullptr;
    }
    Pause(500);
    return window;
}

// The station window during the pass: from the first sample to the last axle in the grid.
void BM_FlintecPassStationWindow(benchmark::State& state)
{
    auto sim = StartSimulator(state);
    auto window = sim ? OpenStation(state, *sim) : nullptr;
    if (!window)
        return;
    TFormScale& w = *window;
    const QString pass = PassCommand();
    for (auto _ : state) {
        TCpuSpan span(sim->ProcessId());
        sim->Send(pass);
        if (!WaitFor([&] { return w.gridAxes->rowCount() == int(kAxles.size()); }, 30000)) {
            state.SkipWithError("the axles did not arrive");
            break;
        }
        span.Report(state, PassSamples());
        // The countdown stores the weighing and the station waits for the next vehicle.
        state.PauseTiming();
        const bool ready = WaitFor([&] { return Idle(w); }, 10000);
        state.ResumeTiming();
        if (!ready) {
            state.SkipWithError("the weighing did not end");
            break;
        }
    }
}

// The station window with an empty platform: the indicator streams zeros, as all day long.
void BM_FlintecIdleStationWindow(benchmark::State& state)
{
    constexpr int kIdleMs = 5000;
    auto sim = StartSimulator(state);
    auto window = sim ? OpenStation(state, *sim) : nullptr;
    if (!window)
        return;
    for (auto _ : state) {
        TCpuSpan span(sim->ProcessId());
        Pause(kIdleMs);
        span.Report(state, kIdleMs / kSampleMs);
    }
}

// Each with the simulator's period of 10 and of 100 ms, three runs of one pass.
void Runs(benchmark::internal::Benchmark* b)
{
    b->Arg(10)->Arg(100)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_FlintecPassBareLink)->Apply(Runs);
BENCHMARK(BM_FlintecPassStationWindow)->Apply(Runs);
BENCHMARK(BM_FlintecIdleStationWindow)->Apply(Runs);
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_messages = qInstallMessageHandler(QuietMessages);
    {
        QApplication app(argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        g_station.reset();
    }
    benchmark::Shutdown();
    return 0;
}

// Start-up of the real program: the wall time from starting the `ortavel` process (offscreen
// platform) until it logs "waiting for the login", the moment its login dialog opens. Two
// stations made by ortavel-setup --demo: one as made (the floor, an empty station) and one with
// 100,000 weighings added by the data generator. The rounds alternate the two (ABBA order, so a
// drift of the machine's load falls on both); each start is ended with SIGTERM once the login
// is up. Prints the median of each station and their ratio.
//   Arg: the number of rounds (each starts both stations once).
#include "data/uConnectionFb.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "uWeighingDataGenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kCount = 100000;
constexpr int kTimeoutMs = 60000;  // a start that never reaches the login
constexpr int kEndGraceMs = 10000; // after SIGTERM, before SIGKILL
const char* const kLoginLine = "waiting for the login";
const char* const kConnectedLine = "ortavel.data: connected to";

QString Bin(const char* name)
{
    return QStringLiteral(ORTAVEL_BIN_DIR "/") + QLatin1String(name);
}

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Two station folders made by the real setup program; the second one gets the weighings.
struct TStations {
    QTemporaryDir Dir;
    QString Empty = Dir.filePath(QStringLiteral("empty"));
    QString Full = Dir.filePath(QStringLiteral("full"));
    QString Error;

    TStations()
    {
        for (const QString& station : {Empty, Full}) {
            QProcess setup;
            setup.setProcessChannelMode(QProcess::MergedChannels);
            setup.start(Bin("ortavel-setup"),
                        {QStringLiteral("--data-dir"), station, QStringLiteral("--demo"),
                         QStringLiteral("--admin-password"), QStringLiteral("bench-admin")});
            if (!setup.waitForFinished(120000) || setup.exitStatus() != QProcess::NormalExit ||
                setup.exitCode() != 0) {
                Error = QStringLiteral("ortavel-setup failed for %1: %2")
                            .arg(station, QString::fromLocal8Bit(setup.readAll()));
                return;
            }
        }
        try {
            TConnectionFb connection;
            connection.Open(TDbLocation{{},
                                        QDir(Full).filePath(QStringLiteral("database/Brimora.fdb")),
                                        QStringLiteral("SYSDBA"),
                                        {}});
            WeighingDataGenerator::Generate(connection, kCount, QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
            TFbTransaction transaction(connection, true);
            TFbQuery count(transaction);
            count.Prepare(QStringLiteral("select count(*) from WEIGHTINGS"));
            count.Execute();
            const int stored = count.Next() ? count.Value(0).toInt() : 0;
            count.Close();
            transaction.Commit();
            if (stored != kCount)
                Error = QStringLiteral("the station holds %1 weighings, not %2").arg(stored).arg(kCount);
            connection.Disconnect();
        } catch (const std::exception& e) {
            Error = QStringLiteral("adding the weighings failed: %1").arg(QString::fromUtf8(e.what()));
        }
        // The embedded engine of this process lets go of the file, which the program then opens
        // with an engine of its own.
        TConnectionFb::ShutdownEngine();
    }
};

struct TStart {
    double ConnectedMs = -1; // the database is open (the program's "connected to" line)
    double LoginMs = -1;
    std::string Error;
};

// Starts the program on a station, reads its standard error until the login line, then ends it.
TStart StartOnce(const QString& station)
{
    TStart result;
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        result.Error = std::strerror(errno);
        return result;
    }
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "ORTAVEL_DATA_DIR=", 17) != 0)
            env.emplace_back(*e);
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back("ORTAVEL_DATA_DIR=" + station.toStdString());
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string program = Bin("ortavel").toStdString();
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);

    pid_t pid = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        result.Error = "cannot start " + program + ": " + std::strerror(spawned);
        return result;
    }

    std::string buffer, log;
    bool open = true;
    const auto readSome = [&](int waitMs) {
        pollfd fd{pipeFds[0], POLLIN, 0};
        if (poll(&fd, 1, waitMs) <= 0)
            return;
        char chunk[4096];
        const ssize_t n = read(pipeFds[0], chunk, sizeof chunk);
        if (n <= 0) {
            open = false;
            return;
        }
        buffer.append(chunk, size_t(n));
    };
    // Whole lines only: a line's time is when its end arrived.
    const auto takeLines = [&] {
        size_t end;
        while ((end = buffer.find('\n')) != std::string::npos) {
            const std::string line = buffer.substr(0, end);
            buffer.erase(0, end + 1);
            log += line + '\n';
            if (result.ConnectedMs < 0 && line.find(kConnectedLine) != std::string::npos)
                result.ConnectedMs = MsSince(start);
            if (result.LoginMs < 0 && line.find(kLoginLine) != std::string::npos)
                result.LoginMs = MsSince(start);
        }
    };
    while (open && result.LoginMs < 0 && MsSince(start) < kTimeoutMs) {
        readSome(100);
        takeLines();
    }
    if (result.LoginMs < 0)
        result.Error = "the login did not come up; the program's log:\n" + log;

    // Ended as an operator's service manager would; the log is read on, so that the program
    // is never stopped by a full pipe on its way out.
    kill(pid, SIGTERM);
    const Clock::time_point ending = Clock::now();
    int status = 0;
    bool ended = false;
    while (!ended) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        ended = done == pid || (done < 0 && errno != EINTR);
        if (ended)
            break;
        if (MsSince(ending) > kEndGraceMs) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            if (result.Error.empty())
                result.Error = "the program did not end on SIGTERM";
            break;
        }
        if (open)
            readSome(20);
        else
            usleep(20000);
        takeLines();
    }
    close(pipeFds[0]);
    return result;
}

struct TResults {
    std::vector<double> EmptyMs, FullMs, EmptyConnectedMs, FullConnectedMs;
};
std::optional<TResults> g_results;

void BM_StartupToLogin(benchmark::State& state)
{
    static TStations stations; // made once, before any timing, only when this benchmark runs
    if (!stations.Error.isEmpty()) {
        state.SkipWithError(stations.Error.toStdString().c_str());
        return;
    }
    const int rounds = int(state.range(0));
    TResults results;
    for (auto _ : state) {
        // One start of each first: the files come into the page cache and the program's first
        // run on a station writes the language into its settings.
        for (const QString& station : {stations.Empty, stations.Full}) {
            const TStart warm = StartOnce(station);
            if (!warm.Error.empty()) {
                state.SkipWithError(warm.Error.c_str());
                return;
            }
        }
        for (int round = 0; round < rounds; ++round) {
            const bool emptyFirst = round % 2 == 0;
            for (int i = 0; i < 2; ++i) {
                const bool empty = (i == 0) == emptyFirst;
                const TStart run = StartOnce(empty ? stations.Empty : stations.Full);
                if (!run.Error.empty()) {
                    state.SkipWithError(run.Error.c_str());
                    return;
                }
                (empty ? results.EmptyMs : results.FullMs).push_back(run.LoginMs);
                (empty ? results.EmptyConnectedMs : results.FullConnectedMs).push_back(run.ConnectedMs);
            }
        }
        state.SetIterationTime(Median(results.FullMs) / 1000.0);
    }
    state.counters["rounds"] = rounds;
    state.counters["empty_ms"] = Median(results.EmptyMs);
    state.counters["100k_ms"] = Median(results.FullMs);
    state.counters["ratio"] = Median(results.FullMs) / Median(results.EmptyMs);
    g_results = results;
}

BENCHMARK(BM_StartupToLogin)->Arg(7)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    if (g_results) {
        const TResults& r = *g_results;
        const double empty = Median(r.EmptyMs), full = Median(r.FullMs);
        std::printf(
            "start-up to the login, median of %zu starts each: empty station %.0f ms, %d weighings %.0f ms\n",
            r.EmptyMs.size(), empty, kCount, full);
        std::printf("  database open (\"connected to\"): empty %.0f ms, %d weighings %.0f ms\n",
                    Median(r.EmptyConnectedMs), kCount, Median(r.FullConnectedMs));
        std::printf("  every start, empty:");
        for (double v : r.EmptyMs)
            std::printf(" %.0f", v);
        std::printf("\n  every start, %d weighings:", kCount);
        for (double v : r.FullMs)
            std::printf(" %.0f", v);
        std::printf(
            "\n%d weighings / empty station: %.2fx (target 1.5x); %d weighings %s 1 s (target: under)\n",
            kCount, full / empty, kCount, full < 1000 ? "under" : "over");
    }
    benchmark::Shutdown();
    return 0;
}

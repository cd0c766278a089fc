// Loading the weighings of a period into the list: the list manager (service, rows, table
// model) against the floor, the bare procedure fetch into plain structs, on 100,000 weighings
// made by the data generator. Prints the ratio and the memory the loaded list holds.
#include "TestDatabase.h"
#include "access/cAccessManagers.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "records/cManagerWeightingList.h"
#include "uWeighingDataGenerator.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <map>

namespace {
// kStop is kStart plus 100,000 × 25 s = 2,500,000 s, the generator's spacing times the count; the
// last weighing, at 99,999 × 25 s, falls 25 s before it, so the period spans every generated row.
constexpr int kCount = 100000;
const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));
const QDateTime kStop = kStart.addSecs(qint64(kCount) * 25);

// Members are built in declaration order, so Db exists before Access takes its connection, and the
// constructor body generates the weighings only after both are ready.
struct TBenchData {
    TTestDatabase Db;
    TAccessManagers Access{Db.Connection()};
    TBenchData() { WeighingDataGenerator::Generate(Db.Connection(), kCount, kStart); }
};

// A function-local static is built on the first call and then shared by both benchmarks, so the
// 100,000 weighings are generated once per process; main calls it before any benchmark so
// generation is never timed.
TBenchData& Data()
{
    static TBenchData data;
    return data;
}

// uordblks is glibc's count of bytes currently handed out from the heap, in MiB here; the
// difference taken around one OpenList gives what the loaded list keeps allocated.
double HeapInUseMB()
{
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

// ru_maxrss is the process's peak resident size in kilobytes on Linux, so /1024 gives MB; it never
// falls, so it reports the high point of the whole run so far.
double PeakRssMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The floor: the procedure read with its columns looked up once, each row into a plain struct.
std::vector<TWeightingListRow> FetchPlain(TConnectionFb& connection)
{
    std::vector<TWeightingListRow> rows;
    TFbTransaction transaction(connection, true);
    TFbQuery query(transaction);
    query.Prepare(QStringLiteral("select * from WEIGHTING_SELECT_LIST(?, ?)"));
    query.SetParam(0, kStart);
    query.SetParam(1, kStop);
    query.Execute();
    // Every column index is looked up once before the loop, so each row reads values by position
    // rather than by name; this per-row minimum is what the manager is measured against.
    const int id = query.ColumnIndex("ID"), name = query.ColumnIndex("NAME"),
              created = query.ColumnIndex("CREATION_DATE"), author = query.ColumnIndex("ID_AUTHOR"),
              edited = query.ColumnIndex("EDIT_DATE"), editor = query.ColumnIndex("ID_EDITOR"),
              created2 = query.ColumnIndex("CREATION_DATE_2"), author2 = query.ColumnIndex("ID_AUTHOR_2"),
              scale = query.ColumnIndex("ID_SCALE"), type = query.ColumnIndex("ID_WEIGHTING_TYPE"),
              kind = query.ColumnIndex("WEIGHTING_KIND"), gross = query.ColumnIndex("VALUE_GROSS"),
              tare = query.ColumnIndex("VALUE_TARE"), net = query.ColumnIndex("VALUE_NET"),
              real = query.ColumnIndex("VALUE_REAL"), unit = query.ColumnIndex("ID_UNIT"),
              deleted = query.ColumnIndex("IS_DELETED"), modified = query.ColumnIndex("IS_MODIFIED");
    while (query.Next()) {
        TWeightingListRow r;
        r.Id = query.Value(id).toInt();
        r.Name = query.Value(name).toString();
        r.CreationDate = query.Value(created).toDateTime();
        r.IdAuthor = query.Value(author).toInt();
        r.EditDate = query.Value(edited).toDateTime();
        r.IdEditor = query.Value(editor).toInt();
        r.CreationDate2 = query.Value(created2).toDateTime();
        r.IdAuthor2 = query.Value(author2).toInt();
        r.IdScale = query.Value(scale).toInt();
        r.IdWeightingType = query.Value(type).toInt();
        r.WeightingKind = qint8(query.Value(kind).toInt());
        r.ValueGross = query.Value(gross).toDouble();
        r.ValueTare = query.Value(tare).toDouble();
        r.ValueNet = query.Value(net).toDouble();
        r.ValueReal = query.Value(real).toDouble();
        r.IdUnit = query.Value(unit).toInt();
        r.IsDeleted = query.Value(deleted).toInt() != 0;
        r.IsModified = query.Value(modified).toInt() != 0;
        // Moving the row hands its QString to the vector instead of copying it.
        rows.push_back(std::move(r));
    }
    // The query is closed before the commit that ends the transaction it belongs to.
    query.Close();
    transaction.Commit();
    return rows;
}

void BM_ListFloor(benchmark::State& state)
{
    TConnectionFb& connection = Data().Db.Connection();
    size_t rows = 0;
    // Only FetchPlain is timed; the row count kept is the last iteration's, and DoNotOptimize
    // keeps the fetched vector from being optimised away.
    for (auto _ : state) {
        auto plain = FetchPlain(connection);
        rows = plain.size();
        benchmark::DoNotOptimize(plain.data());
    }
    state.counters["rows"] = double(rows);
    // A short read marks the run as an error instead of reporting a time for a partial load.
    if (rows != size_t(kCount))
        state.SkipWithError("the floor did not read every weighing");
}

void BM_ListManager(benchmark::State& state)
{
    // The manager is built once, outside the timed loop, so its construction is not measured.
    TManagerWeightingList manager(Data().Db.Connection(), Data().Access);
    double retained = 0;
    for (auto _ : state) {
        // CloseList and the heap baseline are taken with timing paused, so only OpenList is timed;
        // retained ends as the growth of the last iteration's load.
        state.PauseTiming();
        manager.CloseList();
        const double before = HeapInUseMB();
        state.ResumeTiming();
        manager.OpenList(kStart, kStop);
        state.PauseTiming();
        retained = HeapInUseMB() - before;
        state.ResumeTiming();
    }
    state.counters["rows"] = manager.Model().rowCount();
    state.counters["retained_MB"] = retained;
    state.counters["peak_rss_MB"] = PeakRssMB();
    // The row count comes from the table model left by the final OpenList.
    if (manager.Model().rowCount() != kCount)
        state.SkipWithError("the list did not hold every weighing");
}

// A fixed iteration count makes the run names end in "/iterations:5", which main looks up.
BENCHMARK(BM_ListFloor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ListManager)->Unit(benchmark::kMillisecond)->Iterations(5);

// Keeps the mean time of each benchmark to print the ratio after the table.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
    // Keeps each named run's per-iteration real time, in the benchmark's millisecond unit, before
    // the normal console output; runs with no iterations are skipped.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.iterations > 0)
                Times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> Times;
};
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Data(); // the weighings are made before any timing
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto floor = reporter.Times.find("BM_ListFloor/iterations:5");
    const auto list = reporter.Times.find("BM_ListManager/iterations:5");
    // The ratio is printed only when both times were recorded and the floor is non-zero, so there
    // is no division by zero; for example, 300 ms for the list against 200 ms for the floor prints
    // 1.50x.
    if (floor != reporter.Times.end() && list != reporter.Times.end() && floor->second > 0)
        std::printf("weighings list / floor: %.2fx (target 1.5x); process peak RSS %.1f MB (target 200 MB)\n",
                    list->second / floor->second, PeakRssMB());
    benchmark::Shutdown();
    return 0;
}

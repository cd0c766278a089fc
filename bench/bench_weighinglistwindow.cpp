// Opening the weighings list window on a period of 100,000 weighings (the grid filled and the
// first row's detail tree shown) against the list manager's load of the same period, then
// scrolling the grid to its end, which must not read anything more from the database.
#include "TestDatabase.h"
#include "access/cAccessManagers.h"
#include "records/cManagerChartWeightingList.h"
#include "records/cManagerPhotoWeightingList.h"
#include "records/cManagerVSTDetail.h"
#include "records/cManagerWeightingList.h"
#include "records/uFilterRowModel.h"
#include "records/ui/frmWeightingList.h"
#include "records/ui/uFilterGrid.h"
#include "uWeighingDataGenerator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <map>

namespace {
// The same count and 25-second spacing as the generator, so kStop lies 25 s after the last
// weighing.
constexpr int kCount = 100000;
const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));
const QDateTime kStop = kStart.addSecs(qint64(kCount) * 25);

// The list, chart and photo managers share one connection and live as long as the process; the
// current user is set to id 1, the author and editor id the generator writes.
struct TBenchData {
    TTestDatabase Db;
    TAccessManagers Access{Db.Connection()};
    TManagerWeightingList List{Db.Connection(), Access};
    TManagerChartWeightingList Chart{Db.Connection()};
    TManagerPhotoWeightingList Photos{Db.Connection()};
    TBenchData()
    {
        WeighingDataGenerator::Generate(Db.Connection(), kCount, kStart);
        Access.Users.CurrentUser().SetId(1);
    }
};

// Built once on first use; main calls it before the benchmarks run, so generation is not timed.
TBenchData& Data()
{
    static TBenchData data;
    return data;
}

double PeakRssMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// The context holds pointers into the shared data, so every form opened by the benchmarks uses the
// same list manager. The lookups are fixed: user 1, the generator's scale id, and unit 23, the
// ID_UNIT every generated weighing carries.
TWeightingListContext Context()
{
    TWeightingListContext context;
    context.List = &Data().List;
    context.Chart = &Data().Chart;
    context.Photos = &Data().Photos;
    context.Access = &Data().Access;
    context.Lookups = [] {
        TWeightingListLookups lookups;
        lookups.Users.insert(1, QStringLiteral("Admin"));
        lookups.Scales.insert(WeighingDataGenerator::ScaleId, {QStringLiteral("Bridge"), 1, 0});
        lookups.Units.insert(23, QStringLiteral("kg"));
        return lookups;
    };
    return context;
}

// This is the baseline for the window's ratio: CloseList runs with timing paused and only OpenList
// is measured.
void BM_ListLoad(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Data().List.CloseList();
        state.ResumeTiming();
        Data().List.OpenList(kStart, kStop);
    }
    state.counters["rows"] = Data().List.Model().rowCount();
}

// File scope keeps the last iteration's detail count for the check after the loop.
int g_scrollDetailRows = -1;

void BM_ListWindowOpen(benchmark::State& state)
{
    int rows = 0;
    double scrollMs = 0;
    for (auto _ : state) {
        // The timed part covers building the form, showing it, its period load and the first row's
        // details; counting, scrolling and teardown run paused.
        auto* form = TFormWeightingList::Instance(Context());
        form->SetPeriod(kStart, kStop);
        form->resize(1366, 700);
        form->show();
        QApplication::processEvents(); // the window reads its period once it is shown
        form->ShowDetails();           // at once instead of after the grid's 300 ms pause
        QApplication::processEvents();
        state.PauseTiming();
        rows = form->grid->Filter()->rowCount();
        g_scrollDetailRows = form->detailModel->rowCount();
        // To the end: the rows are all in memory already.
        const int before = Data().List.Model().rowCount();
        // The scroll gets its own timer because benchmark timing is paused here, so it adds
        // nothing to the open time.
        QElapsedTimer scroll;
        scroll.start();
        form->grid->View()->scrollToBottom();
        QApplication::processEvents();
        scrollMs = double(scroll.nsecsElapsed()) / 1e6;
        if (Data().List.Model().rowCount() != before)
            state.SkipWithError("scrolling read the list again");
        // Deleting the form and closing the list lets the next iteration open from an empty list.
        delete form;
        Data().List.CloseList();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["scroll_to_end_ms"] = scrollMs;
    state.counters["peak_rss_MB"] = PeakRssMB();
    // The expected first-row detail count is 3, so either check failing marks the run as an error.
    if (rows != kCount || g_scrollDetailRows != 3)
        state.SkipWithError("the window did not show every weighing and the first row's details");
}

// What the office does in the open list: sort by the net, then filter by part of a vehicle number.
void BM_ListWindowSortAndFilter(benchmark::State& state)
{
    // The form is opened once outside the loop, so only the sort and the filter are timed, each
    // with its own timer.
    auto* form = TFormWeightingList::Instance(Context());
    form->SetPeriod(kStart, kStop);
    form->show();
    QApplication::processEvents();
    double sortMs = 0, filterMs = 0;
    int shown = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        form->grid->View()->sortByColumn(TWeightingListModel::colValueNet, Qt::DescendingOrder);
        sortMs = double(timer.nsecsElapsed()) / 1e6;
        timer.restart();
        form->grid->Filter()->SetFilterValue(TWeightingListModel::colName, QStringLiteral("%12"));
        filterMs = double(timer.nsecsElapsed()) / 1e6;
        shown = form->grid->Filter()->rowCount();
        state.PauseTiming();
        // With timing paused, the filter is cleared and sortByColumn(-1) and sort(-1) return the
        // rows to source order, so each iteration starts from the same unsorted and unfiltered
        // grid.
        form->grid->ClearFilter();
        form->grid->View()->sortByColumn(-1, Qt::AscendingOrder);
        form->grid->Filter()->sort(-1);
        state.ResumeTiming();
    }
    state.counters["sort_ms"] = sortMs;
    state.counters["filter_ms"] = filterMs;
    state.counters["filtered_rows"] = shown;
    delete form;
    Data().List.CloseList();
}

// Three iterations each; main looks up the names with the "/iterations:3" suffix these produce.
BENCHMARK(BM_ListLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListWindowSortAndFilter)->Unit(benchmark::kMillisecond)->Iterations(3);

class TRatioReporter : public benchmark::ConsoleReporter {
public:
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
    // The offscreen platform is set before QApplication is built so widgets work without a
    // display; the application must exist before Data() and any form is created.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Data();
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto load = reporter.Times.find("BM_ListLoad/iterations:3");
    const auto window = reporter.Times.find("BM_ListWindowOpen/iterations:3");
    // The window/load ratio is printed only when both times were recorded and the load time is
    // non-zero.
    if (load != reporter.Times.end() && window != reporter.Times.end() && load->second > 0)
        std::printf("list window open / list load: %.2fx (target 1.5x); process peak RSS %.1f MB (target 300 MB)\n",
                    window->second / load->second, PeakRssMB());
    benchmark::Shutdown();
    return 0;
}

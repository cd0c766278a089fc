// Weighing reports on 100,000 weighings made by the data generator, each with three attribute
// values: building the report table of 8 fields against the floor of the bare procedure fetch;
// exporting the table to XLSX against bare libxlsxwriter calls writing the same cells; laying the
// report out through rep_weight_08_A4 and writing its PDF (time, pages, peak memory), and how soon
// a cancel stops the layout. Each ratio compares runs of the same iteration.
#include "TestDatabase.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "reports/cServiceReports.h"
#include "reports/uReportExport.h"
#include "reports/uReportLayout.h"
#include "reports/uReportRender.h"
#include "reports/uReportTemplate.h"
#include "uWeighingDataGenerator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// 100,000 weighings are generated from kStart, and kToday is the date the selection resolves its
// dates against.
constexpr int kCount = 100000;
const QDateTime kStart(QDate(2026, 1, 1), QTime(0, 0));
const QDate kToday(2026, 2, 1);

void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "bench_reporttable";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
}

// The database of generated weighings and their attributes, built once for the whole run.
struct TBenchData {
    TTestDatabase Db;
    TBenchData()
    {
        WeighingDataGenerator::Generate(Db.Connection(), kCount, kStart);
        WeighingDataGenerator::AddAttributes(Db.Connection());
    }
};

TBenchData& Data()
{
    static TBenchData data;
    return data;
}

// The peak resident memory since the last reset (Linux lets a process clear its high-water mark).
void ResetPeakRss()
{
    // Writing 5 to clear_refs resets the process's peak resident size, so VmHWM afterwards shows
    // only what follows.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // When the file cannot be opened, the peak is not reset and later readings include earlier
    // peaks.
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double PeakRssMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    // The fallback when the status file gives nothing is ru_maxrss, in kilobytes on Linux, which
    // the reset above does not affect.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

std::unique_ptr<TReportField> Field(int id, int dataType, const QString& name)
{
    auto field = std::make_unique<TReportField>();
    field->SetIdField(id);
    // The same id serves as field id and attribute type id.
    field->SetIdAttributeType(id);
    field->SetIdDictDataType(dataType);
    field->SetName(name);
    field->SetChecked(true);
    return field;
}

// The whole generated period, every scale, type and kind; five built-in fields and the three
// attributes.
void Choose(TInputForReport& selection, bool reportMode)
{
    selection.Reset(kToday);
    selection.SetDateType(TInputForReport::dtDateRange);
    selection.SetDateStart(kStart);
    // Stops 25 seconds per weighing after the start: 100,000 × 25 s = 2,500,000 s, about 28.9 days
    // after kStart.
    selection.SetDateStop(kStart.addSecs(qint64(kCount) * 25));
    selection.SetReportMode(reportMode);
    // Every built-in field except tare and the second date is moved into the selection.
    for (auto& field : TReportField::BuiltInFields())
        if (field->IdField() != TReportField::bfTare && field->IdField() != TReportField::bfDate2)
            selection.ListReportFields().push_back(std::move(field));
    selection.ListReportFields().push_back(
        Field(WeighingDataGenerator::CargoAttribute, dtDictionaryItem, QStringLiteral("Cargo")));
    selection.ListReportFields().push_back(
        Field(WeighingDataGenerator::CustomerAttribute, dtElement, QStringLiteral("Customer")));
    selection.ListReportFields().push_back(
        Field(WeighingDataGenerator::DriverAttribute, dtShortText, QStringLiteral("Driver")));
}

TReportTable Build(bool reportMode)
{
    TServiceReports service([] { return &Data().Db.Connection(); });
    TInputForReport selection;
    Choose(selection, reportMode);
    TReportTable table;
    // The int callback always returns 0. A failed build leaves an empty table, which
    // BM_ReportTableOverFetch reports as an error.
    if (!service.BuildReportData(
            selection, kToday, [](int) { return 0; }, table))
        table.Rows.clear();
    return table;
}

// The floor: the same procedure call, every column of every row read, nothing kept.
qint64 FetchBare(const TInputForReport& selection)
{
    TFbTransaction transaction(Data().Db.Connection(), true);
    TFbQuery query(transaction);
    query.PrepareProcedure("REPORT_WEIGHTINGS_LIST_3");
    // Uses the same selection's resolved dates, scale and weighing type that the service gets.
    query.SetParam("DATE_START", selection.GetDateStart(kToday));
    query.SetParam("DATE_STOP", selection.GetDateStop(kToday));
    query.SetParam("ID_SCALE_IN", selection.IdScale());
    query.SetParam("ID_WEIGHTING_TYPE_IN", selection.IdWeightingType());
    query.SetParam("WEIGHTING_KIND_IN", QVariant());
    query.Execute();
    qint64 rows = 0;
    const int columns = query.ColumnCount();
    while (query.Next()) {
        // Every column is read into a QVariant, so the floor pays the conversion for each value of
        // each row.
        for (int c = 0; c < columns; ++c) {
            const QVariant value = query.Value(c);
            benchmark::DoNotOptimize(value);
        }
        ++rows;
    }
    // Closed and committed, so the transaction ends before the timed build that follows.
    query.Close();
    transaction.Commit();
    return rows;
}

double Ms(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// ---- (a) the report table against the bare fetch ----

void BM_ReportTableOverFetch(benchmark::State& state)
{
    TInputForReport selection;
    Choose(selection, false);
    // Run once untimed, so that both the floor and the build then read from pages already in
    // memory.
    FetchBare(selection); // the database's pages in memory for both
    double buildMs = 0;
    double floorMs = 0;
    qint64 fetched = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // In each iteration the fetch is timed first and then the build. Only the build time
        // becomes the manual iteration time.
        fetched = FetchBare(selection);
        floorMs += Ms(timer);
        timer.restart();
        const TReportTable table = Build(false);
        const double ms = Ms(timer);
        buildMs += ms;
        rows = table.Rows.size();
        state.SetIterationTime(ms / 1000);
    }
    const double n = double(state.iterations());
    state.counters["weighings"] = double(rows);
    state.counters["procedure_rows"] = double(fetched);
    state.counters["build_ms"] = buildMs / n;
    state.counters["floor_ms"] = floorMs / n;
    // A ratio of sums over the same iterations: 5 × 400 ms against 5 × 200 ms gives 2.
    state.counters["ratio"] = buildMs / floorMs;
    if (rows == 0)
        state.SkipWithError("the report table is empty");
}

// ---- (b) the XLSX export against bare libxlsxwriter calls ----

const TReportTable& ExportTable()
{
    // Built once, untimed, on the first call, and shared by every iteration.
    static const TReportTable table = Build(false);
    return table;
}

// The floor: the same cells written straight, numbers as numbers and date-times with a format.
bool BareXlsx(const TReportTable& table, const QString& path, const QString& tmpdir)
{
    QByteArray folder = QFile::encodeName(tmpdir);
    lxw_workbook_options options{};
    // libxlsxwriter keeps its temporary files in the given folder. The QByteArray folder holds the
    // path's bytes while the workbook is open.
    options.tmpdir = folder.data();
    lxw_workbook* book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!book)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Report");
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* dateTime = workbook_add_format(book);
    format_set_num_format(dateTime, "yyyy-mm-dd hh:mm:ss");
    for (std::size_t c = 0; c < table.Columns.size(); ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), table.Columns[c].Label.toUtf8().constData(), bold);
    lxw_row_t r = 1;
    for (const auto& row : table.Rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            const TReportCell& cell = row[c];
            // The variant's type picks the writer: numbers stay numbers, date-times get the date
            // format, and anything else is written as its text.
            switch (cell.Value.typeId()) {
            case QMetaType::Double:
            case QMetaType::Int:
                worksheet_write_number(sheet, r, lxw_col_t(c), cell.Value.toDouble(), nullptr);
                break;
            case QMetaType::QDateTime: {
                const QDateTime at = cell.Value.toDateTime();
                // Seconds carry no fraction, so 08:30:15.250 is written as 08:30:15.
                lxw_datetime value{at.date().year(), at.date().month(),  at.date().day(),
                                   at.time().hour(), at.time().minute(), double(at.time().second())};
                worksheet_write_datetime(sheet, r, lxw_col_t(c), &value, dateTime);
                break;
            }
            default:
                // An empty text is skipped, which leaves the cell blank.
                if (!cell.Text.isEmpty())
                    worksheet_write_string(sheet, r, lxw_col_t(c), cell.Text.toUtf8().constData(), nullptr);
            }
        }
        ++r;
    }
    // Closing writes the file out, and any result other than LXW_NO_ERROR counts as failure.
    return workbook_close(book) == LXW_NO_ERROR;
}

void BM_XlsxExportOverBareWriter(benchmark::State& state)
{
    const TReportTable& table = ExportTable();
    QTemporaryDir dir;
    const QString exported = dir.filePath(QStringLiteral("report.xlsx"));
    const QString bare = dir.filePath(QStringLiteral("bare.xlsx"));
    // Once untimed each, so that neither pays for the first growth of the heap.
    ReportExport::Write(table, exported, QStringLiteral("Report"));
    BareXlsx(table, bare, dir.path());
    double exportMs = 0;
    double floorMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const TResultRec result = ReportExport::Write(table, exported, QStringLiteral("Report"));
        const double ms = Ms(timer);
        exportMs += ms;
        timer.restart();
        const bool written = BareXlsx(table, bare, dir.path());
        floorMs += Ms(timer);
        // Only the export's time becomes the iteration time; the floor's time goes to floor_ms.
        state.SetIterationTime(ms / 1000);
        if (!result.Success || !written) {
            // Returns before any counter below is set.
            state.SkipWithError("a workbook was not written");
            return;
        }
    }
    const double n = double(state.iterations());
    state.counters["rows"] = double(table.Rows.size());
    state.counters["export_ms"] = exportMs / n;
    state.counters["floor_ms"] = floorMs / n;
    state.counters["ratio"] = exportMs / floorMs;
    state.counters["xlsx_MB"] = double(QFileInfo(exported).size()) / (1024.0 * 1024.0);
    state.counters["bare_MB"] = double(QFileInfo(bare).size()) / (1024.0 * 1024.0);
}

// ---- (c) the printed report: layout, PDF and cancel ----

// The program's template, from the source tree (ORTAVEL_SOURCE_DIR, or the checkout above the
// build folder).
const TReportTemplate& Template()
{
    static const TReportTemplate report = [] {
        QString folder = qEnvironmentVariable("ORTAVEL_SOURCE_DIR");
        // Without the variable, the source tree is taken as two folders above the executable's
        // folder.
        if (folder.isEmpty())
            folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../..");
        const QString path = folder + QStringLiteral("/reports/rep_weight_08_A4.ort");
        TReportTemplate t;
        QFile file(path);
        // An unreadable or unparsable template ends the whole process through qFatal.
        if (!file.open(QIODevice::ReadOnly) || !ReportTemplate::Parse(file.readAll(), path, t).Success)
            qFatal("the template %s cannot be read", qPrintable(path));
        return t;
    }();
    return report;
}

const TReportTable& PrintTable()
{
    // Built with report mode on, unlike the table the export uses.
    static const TReportTable table = Build(true);
    return table;
}

TReportData PrintData(const TReportTable& table)
{
    TReportData data;
    // The template's texts and values stand for themselves; their content does not change the work.
    const QStringList variables{
        "licence_name",       "licence_address", "licence_location", "licence_phone",
        "txt_report_period",  "report_period",   "txt_report_date",  "report_date",
        "txt_report_options", "txt_scale_name",  "scale_name",       "txt_weighting_type",
        "weighting_type",     "txt_sorting",     "sorting",          "txt_sum",
        "sum_gross",          "sum_tare",        "sum_net",          "footer_trademark",
        "txt_page",           "txt_from_pages"};
    // Each variable's value is its own name.
    for (const QString& name : variables)
        data.SetVariable(name, name);
    // Column labels become COL1, COL2 and so on, numbered from 1.
    for (std::size_t c = 0; c < table.Columns.size(); ++c)
        data.SetVariable(QStringLiteral("COL%1").arg(c + 1), table.Columns[c].Label);
    TReportDataset rows;
    rows.RowCount = int(table.Rows.size());
    rows.Value = [&table](const QString& name, int row) -> std::optional<QString> {
        // Field COL3 gives column 2. A name without the COL prefix (in any case), or one past the
        // last column, gives nullopt.
        const int column = name.mid(3).toInt() - 1;
        if (!name.startsWith(QLatin1String("COL"), Qt::CaseInsensitive) || column < 0 ||
            column >= int(table.Columns.size()))
            return std::nullopt;
        return table.Rows[std::size_t(row)][std::size_t(column)].Text;
    };
    data.SetDataset(QStringLiteral("dsReportWeightings1"), std::move(rows));
    return data;
}

void BM_ReportLayoutAndPdf(benchmark::State& state)
{
    EnsureApplication();
    const TReportTable& table = PrintTable();
    const TReportData data = PrintData(table);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    double layoutS = 0;
    double pdfS = 0;
    int pages = 0;
    int progressPages = 0;
    int progressCalls = 0;
    double layoutPeak = 0;
    double peak = 0;
    for (auto _ : state) {
        // The peak is reset before each layout, so layout_growth_MB is the rise of the peak over
        // the level at the start.
        ResetPeakRss();
        const double before = PeakRssMB();
        ReportLayout::TOptions options;
        // Records the last page number reported and how many times progress was called during the
        // layout.
        options.Progress = [&](int page) {
            progressPages = page;
            ++progressCalls;
        };
        QElapsedTimer timer;
        timer.start();
        TReportDocument document = ReportLayout::Run(Template(), data, options);
        layoutS += Ms(timer) / 1000;
        // Taken after layout and before the PDF, so it is the layout's growth alone; the peak
        // taken after the PDF is absolute.
        layoutPeak = PeakRssMB() - before;
        timer.restart();
        const TResultRec result = ReportRender::WritePdf(document, path);
        pdfS += Ms(timer) / 1000;
        peak = PeakRssMB();
        pages = int(document.Pages.size());
        state.counters["rss_before_MB"] = before;
        if (!result.Success) {
            state.SkipWithError("the PDF was not written");
            return;
        }
    }
    const double n = double(state.iterations());
    state.counters["rows"] = double(table.Rows.size());
    state.counters["pages"] = pages;
    state.counters["progress_pages"] = progressPages;
    state.counters["progress_calls"] = progressCalls;
    state.counters["layout_s"] = layoutS / n;
    state.counters["pdf_s"] = pdfS / n;
    state.counters["pdf_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    state.counters["layout_growth_MB"] = layoutPeak;
    state.counters["peak_rss_MB"] = peak;
}

// Cancel asked from another thread (as the progress window's button does) after the given
// milliseconds; the time from asking to the layout's return.
void BM_ReportLayoutCancel(benchmark::State& state)
{
    EnsureApplication();
    const TReportData data = PrintData(PrintTable());
    const auto askAfter = std::chrono::milliseconds(state.range(0));
    double stopMs = 0;
    int pages = 0;
    for (auto _ : state) {
        std::atomic<bool> asked{false};
        std::atomic<qint64> askedAt{0};
        QElapsedTimer clock;
        clock.start();
        // Sleeps for the argument's milliseconds, records when it asks, then raises the flag.
        // askedAt is stored before asked, so once the layout sees the flag the ask time is already
        // set.
        std::thread asker([&] {
            std::this_thread::sleep_for(askAfter);
            askedAt = clock.nsecsElapsed();
            asked = true;
        });
        ReportLayout::TOptions options;
        options.Cancelled = [&] { return asked.load(); };
        const TReportDocument document = ReportLayout::Run(Template(), data, options);
        // Taken right after the layout returns; the stop time is this minus the ask time.
        const qint64 returned = clock.nsecsElapsed();
        // Joined before any check, so the thread never outlives the atomics it writes.
        asker.join();
        // If the layout finished before the ask, there is nothing to time, and the benchmark stops
        // with an error.
        if (!document.Cancelled) {
            state.SkipWithError("the layout ended before the cancel was asked");
            return;
        }
        stopMs += double(returned - askedAt) / 1e6;
        pages = int(document.Pages.size());
    }
    state.counters["stop_ms"] = stopMs / double(state.iterations());
    state.counters["pages_at_stop"] = pages;
}

} // namespace

BENCHMARK(BM_ReportTableOverFetch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_XlsxExportOverBareWriter)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_ReportLayoutAndPdf)->Unit(benchmark::kSecond)->Iterations(1);
// Cancel is asked after 500 ms and after 3 s, three iterations each.
BENCHMARK(BM_ReportLayoutCancel)->Unit(benchmark::kMillisecond)->Arg(500)->Arg(3000)->Iterations(3);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // The application exists before any benchmark runs.
    EnsureApplication();
    // Generates the weighings here, before any timing.
    Data(); // the weighings are made before any timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

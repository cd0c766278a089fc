/*
 * Measures a 2500-row ruled report three ways. The first lays it out and writes the PDF through
 * the report engine. The second draws the laid-out primitives straight onto a QPdfWriter. The
 * third times both in each iteration to get their ratio. Every benchmark first makes sure a
 * QGuiApplication exists, on the offscreen platform unless one is set, because fonts and painting
 * need it. The template is parsed once from the inline XML and shared, and the dataset builds each
 * cell's text from the row index when asked.
 */
#include "reports/uReportLayout.h"
#include "reports/uReportRender.h"
#include "reports/uReportTemplate.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

// A report of ruled rows, 50 A4 pages: laid out and written as PDF by the engine, against the
// floor of drawing the same primitives straight onto a PDF writer (measured in the same run).

namespace {

void EnsureApplication()
{
    // Static because QGuiApplication keeps referring to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "bench_reports";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Constructed on the first call only; later calls return without creating anything.
    static QGuiApplication app(argc, argv);
}

const QByteArray kTemplate = R"(<report name="rows"><page width="210" height="297" margin="10"/>
  <font size="8"/>
  <band kind="page-header" height="8"><text width="190" height="8" bold="true" size="11">Weighings</text></band>
  <band kind="column-header" height="5">
    <text width="20" height="5" frame="all" bold="true">No</text>
    <text x="20" width="50" height="5" frame="all" bold="true">Date</text>
    <text x="70" width="60" height="5" frame="all" bold="true">Customer</text>
    <text x="130" width="30" height="5" frame="all" bold="true" align="right">Gross</text>
    <text x="160" width="30" height="5" frame="all" bold="true" align="right">Net</text></band>
  <band kind="data" dataset="rows" height="5">
    <text width="20" height="5" frame="all">[rows.no]</text>
    <text x="20" width="50" height="5" frame="all">[rows.date]</text>
    <text x="70" width="60" height="5" frame="all">[rows.customer]</text>
    <text x="130" width="30" height="5" frame="all" align="right">[rows.gross]</text>
    <text x="160" width="30" height="5" frame="all" align="right">[rows.net]</text></band>
  <band kind="page-footer" height="5"><text width="190" height="5" align="right">[page] / [pages]</text></band>
</report>)";

constexpr int kRows = 2500; // 50 pages of 50 rows

TReportData Data()
{
    TReportData data;
    TReportDataset rows;
    rows.RowCount = kRows;
    // Texts are built on request from the row index, and an unknown field name gives nullopt.
    rows.Value = [](const QString& field, int row) -> std::optional<QString> {
        if (field == QLatin1String("no"))
            return QString::number(row + 1);
        if (field == QLatin1String("date"))
            return QStringLiteral("14.12.2026 %1:%2").arg(row / 60 % 24, 2, 10, QLatin1Char('0')).arg(row % 60, 2, 10, QLatin1Char('0'));
        if (field == QLatin1String("customer"))
            return QStringLiteral("Customer %1 Sp. z o.o.").arg(row % 37);
        // Customer names repeat every 37 rows, and the gross of row 2 is 20007.0.
        if (field == QLatin1String("gross"))
            return QString::number(20000 + row * 3.5, 'f', 1);
        if (field == QLatin1String("net"))
            return QString::number(12000 + row * 2.5, 'f', 1);
        return std::nullopt;
    };
    data.SetDataset(QStringLiteral("rows"), std::move(rows));
    return data;
}

const TReportTemplate& Template()
{
    static const TReportTemplate report = [] {
        TReportTemplate t;
        ReportTemplate::Parse(kTemplate, QStringLiteral("rows.ort"), t);
        return t;
    }();
    return report;
}

// The floor: the laid-out primitives drawn with plain painter calls, no engine in between.
QByteArray DrawDirectly(const TReportDocument& document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    // Dots per millimetre at 600 dpi, about 23.6. Primitive boxes are in millimetres, so a 20 mm
    // cell is about 472 dots wide.
    const double dpm = 600 / 25.4;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(8);
    painter.setFont(font);
    for (std::size_t p = 0; p < document.Pages.size(); ++p) {
        if (p > 0)
            writer.newPage();
        for (const TReportPrimitive& item : document.Pages[p].Items) {
            const QRectF box(item.Box.x() * dpm, item.Box.y() * dpm, item.Box.width() * dpm, item.Box.height() * dpm);
            // The text is inset half a millimetre on each side and keeps the primitive's
            // alignment; the frame is drawn around the full box.
            painter.drawText(box.adjusted(0.5 * dpm, 0.5 * dpm, -0.5 * dpm, -0.5 * dpm), item.Align | Qt::TextWordWrap,
                             item.Text);
            if (item.Frame.Any())
                painter.drawRect(box);
        }
    }
    painter.end();
    return bytes;
}

void BM_LayoutAndPdf(benchmark::State& state)
{
    EnsureApplication();
    const TReportData data = Data();
    int pages = 0;
    qint64 size = 0;
    for (auto _ : state) {
        // Layout runs inside the timed loop, so this time covers both the engine's layout and its
        // PDF output.
        const TReportDocument document = ReportLayout::Run(Template(), data);
        const QByteArray pdf = ReportRender::PdfBytes(document);
        pages = int(document.Pages.size());
        size = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pages"] = pages;
    state.counters["pdf_kB"] = double(size) / 1024;
}

void BM_FloorDrawingOnPdfWriter(benchmark::State& state)
{
    EnsureApplication();
    // Laid out once, outside the loop, so the floor times drawing only.
    const TReportDocument document = ReportLayout::Run(Template(), Data());
    for (auto _ : state) {
        const QByteArray pdf = DrawDirectly(document);
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pages"] = double(document.Pages.size());
}

// Both in one run, so the ratio compares like with like.
void BM_EngineOverFloorRatio(benchmark::State& state)
{
    EnsureApplication();
    const TReportData data = Data();
    const TReportDocument laidOut = ReportLayout::Run(Template(), data);
    double engineMs = 0;
    double floorMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // The engine's share lays out and renders. The floor draws the document laid out before
        // the loop, so layout counts against the engine only.
        benchmark::DoNotOptimize(ReportRender::PdfBytes(ReportLayout::Run(Template(), data)).size());
        engineMs += timer.nsecsElapsed() / 1e6;
        timer.restart();
        benchmark::DoNotOptimize(DrawDirectly(laidOut).size());
        floorMs += timer.nsecsElapsed() / 1e6;
    }
    state.counters["engine_ms"] = engineMs / double(state.iterations());
    state.counters["floor_ms"] = floorMs / double(state.iterations());
    // A ratio of sums in which the iteration count cancels: 5 × 300 ms against 5 × 100 ms gives 3.
    state.counters["ratio"] = engineMs / floorMs;
}

} // namespace

BENCHMARK(BM_LayoutAndPdf)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FloorDrawingOnPdfWriter)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EngineOverFloorRatio)->Unit(benchmark::kMillisecond)->Iterations(5);

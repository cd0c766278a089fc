/*
 * Builds weighing receipts and weighing reports for one program-wide manager whose data access,
 * scales, names, clock, preview and printing all come from the callbacks in its environment. A
 * receipt goes LoadInput, then BuildReceipt (template, logo, layout, print job), then PrintReceipt
 * (printer bytes or preview). A report goes CheckSelection and BuildTable (weighings read into a
 * table), then sorting, a template chosen by column count, variables and a row dataset, then
 * layout. RunReport previews that layout and ExportToExcel writes the sorted table instead. Each
 * public command runs inside Guarded, and the windows' m_feedback callbacks report progress and
 * can stop a run.
 */
#include "cManagerReports.h"

#include "cServiceReports.h"
#include "helpers/uExceptionLog.h"
#include "helpers/uHelpFunctions.h"
#include "records/cServiceWeightingList.h"
#include "scalelink/cItemScale.h"
#include "shell/uMessageText.h"
#include "uReportExport.h"
#include "uReportRender.h"
#include "uReportTemplate.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>

#include <QLocale>

#include <cmath>
#include <memory>

// The one category for receipt and report warnings alike: layout warnings, unreadable logos and
// failed runs.
Q_LOGGING_CATEGORY(lcReceipt, "ortavel.reports.receipt")

namespace {

// Holds the program's manager; it is created lazily and reset to force a rebuild from the current
// environment.
std::unique_ptr<TManagerReports>& Slot()
{
    static std::unique_ptr<TManagerReports> instance;
    return instance;
}

// Kept apart from the manager so that a later Instance call can build a new manager from it.
TManagerReports::TEnvironment& ProgramEnvironment()
{
    static TManagerReports::TEnvironment environment;
    return environment;
}

// Runs the work of a command; an exception ends it as a failure with its text, logged.
TResultRec Guarded(const std::function<TResultRec()>& work)
{
    // Only std::exception is caught here; anything else thrown by the work passes on to the
    // caller.
    try {
        return work();
    } catch (const std::exception& error) {
        LogException(QString::fromUtf8(error.what()), QStringLiteral("Exception"), QStringLiteral("TManagerReports"));
        TResultRec result;
        result.ErrorMessage = QString::fromUtf8(error.what());
        return result;
    }
}

} // namespace

// The manager takes a copy of the environment at creation, so later changes reach it only through
// SetProgramEnvironment.
TManagerReports& TManagerReports::Instance()
{
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<TManagerReports>(ProgramEnvironment());
    return *slot;
}

void TManagerReports::SetProgramEnvironment(TEnvironment environment)
{
    ProgramEnvironment() = std::move(environment);
    // Dropped after the new environment is stored, so the next Instance call builds from it;
    // references to the old manager must not outlive this call.
    Slot().reset();
}

void TManagerReports::FreeInstance()
{
    Slot().reset();
}

TManagerReports::TManagerReports(TEnvironment environment) : m_env(std::move(environment)) {}

QString TManagerReports::TemplatePath(const QString& baseName) const
{
    // An empty ReportsFolder falls back to the helpers' folder; for example "rep_weight_07_A4"
    // becomes that folder's rep_weight_07_A4 with the template extension appended.
    const QString folder = m_env.ReportsFolder.isEmpty() ? THelpFunctions::ReportsFolder() : m_env.ReportsFolder;
    return QDir(folder).filePath(baseName + QLatin1Char('.') + ReportTemplate::Extension());
}

// Fills the receipt input from the database and the environment callbacks, checking in order that
// the weighing is read, is not deleted, has a scale set up here, and that its attributes and axes
// are read; the first failure returns its message.
TResultRec TManagerReports::LoadInput(int idWeighting, TReceiptInput& input, const TScale*& scale) const
{
    TResultRec result;
    const auto connection = m_env.Connection;
    TServiceReports service(connection);
    bool found = false;
    // A failed read and a missing row give the same message.
    if (!service.LoadWeighingForReceipt(idWeighting, input.Weighing, found) || !found) {
        //% "The weighing %d cannot be read; no receipt is printed."
        result.ErrorMessage = FormatMessage(qtTrId("strtxtManagerReportsReceipt001"), {idWeighting});
        return result;
    }
    // A deleted weighing's ticket would look like a valid one: none is printed, shown or saved.
    if (input.Weighing.IsDeleted) {
        //% "Weighing %d is deleted; no receipt is printed for it."
        result.ErrorMessage = FormatMessage(qtTrId("strtxtManagerReportsReceipt005"), {idWeighting});
        return result;
    }
    // A missing Scale callback is treated like a scale that is not set up.
    scale = m_env.Scale ? m_env.Scale(input.Weighing.IdScale) : nullptr;
    if (!scale) {
        //% "The scale of weighing %d is not set up on this computer; no receipt is printed."
        result.ErrorMessage = FormatMessage(qtTrId("strtxtManagerReportsReceipt002"), {idWeighting});
        return result;
    }
    TItemList<TWeightingAttribTypeValue> values;
    // The axes are read only when the attribute values were; both failures share the read message.
    if (!TServiceWeightingList(connection).LoadAttributeValues(idWeighting, values) ||
        !service.LoadReceiptAxes(idWeighting, input.Axes)) {
        //% "The weighing %d cannot be read; no receipt is printed."
        result.ErrorMessage = FormatMessage(qtTrId("strtxtManagerReportsReceipt001"), {idWeighting});
        return result;
    }
    // Each attribute becomes a pair of its short name and its value as text, in the order the
    // service returns them.
    for (const auto& value : values)
        input.Attributes.append({value->ShortName(), value->AttrValueAsString()});
    input.Accuracy = scale->Accuracy();
    input.ScaleKind = scale->WeighAxisWheelCanal();
    input.Footer[0] = scale->ReceiptFooter1();
    input.Footer[1] = scale->ReceiptFooter2();
    input.Footer[2] = scale->ReceiptFooter3();
    // A missing name callback leaves that name empty, and the print date follows the environment's
    // clock when one is given.
    input.Unit = m_env.UnitName ? m_env.UnitName(input.Weighing.IdUnit) : QString();
    input.Author = m_env.UserName ? m_env.UserName(input.Weighing.IdAuthor) : QString();
    input.Author2 = m_env.UserName ? m_env.UserName(input.Weighing.IdAuthor2) : QString();
    if (m_env.Licensee)
        input.Licensee = m_env.Licensee();
    input.PrintDate = m_env.Now ? m_env.Now() : QDateTime::currentDateTime();
    result.Success = true;
    return result;
}

TResultRec TManagerReports::BuildReceipt(int idWeighting, TReceipt& receipt) const
{
    TReceiptInput input;
    const TScale* scale = nullptr;
    TResultRec result = LoadInput(idWeighting, input, scale);
    if (!result.Success)
        return result;
    result.Reset();

    // The graphic setting picks the template name and also decides whether a logo is tried at all.
    const bool graphic = scale->ReceiptPrintGraphic();
    const QString path = TemplatePath(Receipt::TemplateName(graphic, scale->IdReceiptWeight()));
    TReportTemplate report;
    //% "The receipt template %s is missing; no receipt is printed."
    result = LoadTemplate(path, qtTrId("strtxtManagerReportsReceipt003"), report);
    if (!result.Success)
        return result;
    result.Reset();

    TReportData data = Receipt::Data(input, report.IsText());
    // The logo is placed only for a graphic receipt with logo printing on, a logo path set and a
    // logo object in the template; an unreadable file only logs a warning and the receipt goes out
    // without it.
    if (graphic && scale->LogoPrint() && !scale->LogoPath().isEmpty() &&
        report.HasObject(QLatin1String(Receipt::LogoObject))) {
        QImageReader reader(scale->LogoPath());
        // Applies the image's stored orientation so the logo is not printed rotated.
        reader.setAutoTransform(true);
        const QImage logo = reader.read();
        if (logo.isNull())
            qCWarning(lcReceipt) << "the logo" << scale->LogoPath() << "cannot be read:" << reader.errorString();
        else
            data.SetPicture(QLatin1String(Receipt::LogoObject), logo);
    }
    // Layout warnings are only logged, with the template's file name, and never fail the receipt.
    receipt.Document = ReportLayout::Run(report, data);
    for (const QString& warning : receipt.Document.Warnings)
        qCWarning(lcReceipt) << QFileInfo(path).fileName() << warning;

    PrintSpool::TJob& job = receipt.Job;
    // The printer name is left empty when the scale uses the default printer, and a copy count of
    // 0 or less becomes 1.
    job.Printer = scale->ReceiptDefaultPrinter() ? QString() : scale->ReceiptPrinterName();
    job.Copies = std::max(1, scale->ReceiptCopyNbr());
    // The job title is the template's title-and-number variable, or empty when the data has none.
    job.Title = data.Variable(QStringLiteral("receipt_title_and_nbr")).value_or(QString());
    // Text templates are spooled raw and graphic ones as PDF; the bytes themselves are added only
    // when printing.
    job.Format = receipt.Document.Text ? PrintSpool::TFormat::Raw : PrintSpool::TFormat::Pdf;
    result.Success = true;
    return result;
}

TResultRec TManagerReports::PrintReceipt(int idWeighting, bool toPrinter)
{
    // Every failure, including a caught exception, is both warned in the category and written
    // through LogException before it is returned.
    const TResultRec result = Guarded([&] {
        TReceipt receipt;
        TResultRec built = BuildReceipt(idWeighting, receipt);
        if (!built.Success)
            return built;
        if (toPrinter) {
            // Rendering to bytes happens only for the printer path; the preview takes the laid-out
            // document itself.
            receipt.Job.Data = receipt.Document.Text ? ReportRender::TextBytes(receipt.Document)
                                                     : ReportRender::PdfBytes(receipt.Document);
            // The environment's Print replaces the printing system when given.
            return m_env.Print ? m_env.Print(receipt.Job) : PrintSpool::Print(receipt.Job);
        }
        if (!m_env.Preview) {
            built.Success = false;
            //% "Chosen option is unavailable in current version!"
            built.ErrorMessage = qtTrId("strtxtFunctionNotAvailable");
            return built;
        }
        m_env.Preview(receipt.Document);
        return built;
    });
    if (!result.Success) {
        qCWarning(lcReceipt) << "receipt of weighing" << idWeighting << "not printed:" << result.ErrorMessage;
        LogException(result.ErrorMessage, QStringLiteral("EReceipt"), QStringLiteral("TManagerReports"));
    }
    return result;
}

TResultRec TManagerReports::LoadTemplate(const QString& path, const QString& missingText, TReportTemplate& report)
{
    // Checked first so a missing file gets the caller's message with the native path; other load
    // errors come from ReportTemplate::Load.
    if (!QFileInfo::exists(path)) {
        TResultRec result;
        result.ErrorMessage = FormatMessage(missingText, {QDir::toNativeSeparators(path)});
        return result;
    }
    return ReportTemplate::Load(path, report);
}

QDate TManagerReports::Today() const
{
    // The environment's clock decides the report period and the proposed export name, not only the
    // print dates.
    return (m_env.Now ? m_env.Now() : QDateTime::currentDateTime()).date();
}

int TManagerReports::Accuracy(int idScale) const
{
    // Gives -1 for an unknown scale or when no Scale callback exists.
    const TScale* scale = m_env.Scale ? m_env.Scale(idScale) : nullptr;
    return scale ? scale->Accuracy() : -1;
}

TResultRec TManagerReports::BuildReport(const TInputForReport& selection, TReportDocument& document,
                                        const ReportLayout::TOptions& options) const
{
    TResultRec result;
    result = CheckSelection(selection);
    if (!result.Success)
        return result;
    result.Reset();
    const auto& fields = selection.ListReportFields();
    const int columns = int(fields.size());
    // Only 4 to 15 columns have templates; any other count fails with the generic no-report-file
    // message.
    if (columns < 4 || columns > 15) {
        //% "There is no report file for criteria!"
        result.ErrorMessage = qtTrId("strtxtManagerReports046");
        return result;
    }
    // The count is padded to two digits, so 7 columns use rep_weight_07_A4.
    const QString path = TemplatePath(QStringLiteral("rep_weight_%1_A4").arg(columns, 2, 10, QLatin1Char('0')));
    TReportTemplate report;
    //% "The report template %s is missing."
    result = LoadTemplate(path, qtTrId("strtxtManagerReportsTemplate001"), report);
    if (!result.Success)
        return result;
    result.Reset();

    TReportTable table;
    result = BuildTable(selection, table);
    if (!result.Success)
        return result;
    result.Reset();
    // When the sort field is not among the columns this gives -1, and the sorting text below gets
    // an empty name.
    const int sortColumn = table.ColumnOf(selection.IdSortField());
    table.SortBy(sortColumn, selection.SortAscending());

    TReportData data;
    TLicensee licensee;
    if (m_env.Licensee)
        licensee = m_env.Licensee();
    data.SetVariable(QStringLiteral("licence_name"), licensee.Name);
    data.SetVariable(QStringLiteral("licence_address"), licensee.Address);
    data.SetVariable(QStringLiteral("licence_phone"), licensee.Phone);
    data.SetVariable(QStringLiteral("licence_location"), licensee.Location);
    //% "REPORT FOR PERIOD"
    data.SetVariable(QStringLiteral("txt_report_period"), qtTrId("strtxtManagerReports011"));
    // The period is whole days: its last day is the one before the stop.
    const QDateTime start = selection.GetDateStart(Today());
    const QDateTime stop = selection.GetDateStop(Today());
    const QLocale locale;
    const QString startText = start.isValid() ? locale.toString(start.date(), QLocale::ShortFormat) : QStringLiteral("---");
    const QString stopText =
        stop.isValid() ? locale.toString(stop.date().addDays(-1), QLocale::ShortFormat) : QStringLiteral("---");
    //% "from %s to %s"
    data.SetVariable(QStringLiteral("report_period"), FormatMessage(qtTrId("strtxtManagerReports012"), {startText, stopText}));
    //% "Report date"
    data.SetVariable(QStringLiteral("txt_report_date"), qtTrId("strtxtManagerReports013"));
    data.SetVariable(QStringLiteral("report_date"),
                     THelpFunctions::DateTimeText(m_env.Now ? m_env.Now() : QDateTime::currentDateTime()));
    //% "Report criteria"
    data.SetVariable(QStringLiteral("txt_report_options"), qtTrId("strtxtManagerReports014"));
    //% "Scale"
    data.SetVariable(QStringLiteral("txt_scale_name"), qtTrId("strtxtManagerReports015"));
    // A scale id of 0 or less, or an unknown scale, prints "All scales" and leaves the sums with
    // decimals -1.
    const TScale* scale = selection.IdScale() > 0 && m_env.Scale ? m_env.Scale(selection.IdScale()) : nullptr;
    //% "All scales"
    data.SetVariable(QStringLiteral("scale_name"), scale ? scale->Name() : qtTrId("strtxtManagerReports017"));
    //% "Weighing type"
    data.SetVariable(QStringLiteral("txt_weighting_type"), qtTrId("strtxtManagerReports016"));
    // An empty name, including one from a missing callback, prints "All weighing types".
    const QString typeName = m_env.WeightingTypeName ? m_env.WeightingTypeName(selection.IdWeightingType()) : QString();
    //% "All weighing types"
    data.SetVariable(QStringLiteral("weighting_type"), typeName.isEmpty() ? qtTrId("strtxtManagerReports018") : typeName);
    //% "Sorting"
    data.SetVariable(QStringLiteral("txt_sorting"), qtTrId("strtxtManagerReports019"));
    const QString sortName = sortColumn >= 0 ? table.Columns[std::size_t(sortColumn)].Label : QString();
    data.SetVariable(QStringLiteral("sorting"),
                     //% "%s ascending"
                     FormatMessage(selection.SortAscending() ? qtTrId("strtxtManagerReports036")
                                                             //% "%s descending"
                                                             : qtTrId("strtxtManagerReports035"),
                                   {sortName}));
    // COL1 to COL15 are always set; headers past the chosen columns are empty so a template's
    // unused columns stay blank.
    for (int k = 0; k < 15; ++k)
        data.SetVariable(QStringLiteral("COL%1").arg(k + 1), k < columns ? table.Columns[std::size_t(k)].Label : QString());
    //% "Page"
    data.SetVariable(QStringLiteral("txt_page"), qtTrId("strtxtManagerReports026"));
    //% "from"
    data.SetVariable(QStringLiteral("txt_from_pages"), qtTrId("strtxtManagerReports027"));
    data.SetVariable(QStringLiteral("footer_trademark"),
                     QStringLiteral("Ortavel %1").arg(THelpFunctions::VersionText()));

    // Sums add the values; printed with the chosen scale's decimals, else as they come.
    const int decimals = scale ? scale->Accuracy() : -1;
    bool anyWeight = false;
    QStringList sumLines;
    const struct {
        int IdField;
        const char* Variable;
        const char* Label;
    } sums[] = {{TReportField::bfGross, "sum_gross", "strtxtManagerReports043"},
                {TReportField::bfTare, "sum_tare", "strtxtManagerReports044"},
                {TReportField::bfNet, "sum_net", "strtxtManagerReports045"}};
    for (const auto& sum : sums) {
        const int column = table.ColumnOf(sum.IdField);
        QString text;
        if (column >= 0) {
            anyWeight = true;
            // The sum is rounded to four decimals first, so 12.345678 becomes 12.3457 before
            // WeightText applies the scale's decimals.
            const double value = std::round(table.Sum(column) * 10000) / 10000;
            text = qtTrId(sum.Label) + Receipt::WeightText(value, decimals);
            sumLines << text;
        }
        // Set even when that weight is not a column, so the template shows empty text rather than
        // a stale value.
        data.SetVariable(QLatin1String(sum.Variable), text);
    }
    // The sums of the weights that are columns, one per line, for a template that lists them.
    data.SetVariable(QStringLiteral("sums"), sumLines.join(QLatin1Char('\n')));
    //% "Total"
    data.SetVariable(QStringLiteral("txt_sum"), anyWeight ? qtTrId("strtxtManagerReports025") : QString());

    // The table is moved into shared ownership so the copied Value lambda keeps the rows alive as
    // long as the dataset exists.
    auto rows = std::make_shared<TReportTable>(std::move(table));
    TReportDataset dataset;
    dataset.RowCount = int(rows->Rows.size());
    // Answers only names of the form COL followed by a 1-based number in any case, so "col3" reads
    // column index 2; other names give nullopt, columns past the table give empty text, and the
    // row must stay below RowCount.
    dataset.Value = [rows](const QString& name, int row) -> std::optional<QString> {
        if (!name.startsWith(QLatin1String("COL"), Qt::CaseInsensitive))
            return std::nullopt;
        bool ok = false;
        const int column = name.mid(3).toInt(&ok) - 1;
        if (!ok || column < 0)
            return std::nullopt;
        if (column >= int(rows->Columns.size()))
            return QString();
        return rows->Rows[std::size_t(row)][std::size_t(column)].Text;
    };
    data.SetDataset(QStringLiteral("dsReportWeightings1"), std::move(dataset));
    // The caller's options win; otherwise the windows' feedback follows the pages.
    bool stopped = false;
    ReportLayout::TOptions layout = options;
    // The windows' page feedback is used only when the caller set neither Progress nor Cancelled;
    // once it returns false, stopped stays true and the layout sees it as cancelled.
    if (!layout.Progress && !layout.Cancelled && m_feedback.PagesLaidOut) {
        layout.Progress = [&](int page) { stopped = stopped || !m_feedback.PagesLaidOut(page); };
        layout.Cancelled = [&] { return stopped; };
    }
    document = ReportLayout::Run(report, data, layout);
    for (const QString& warning : document.Warnings)
        qCWarning(lcReceipt) << QFileInfo(path).fileName() << warning;
    // A cancelled layout ends without success and with an empty message.
    result.Success = !document.Cancelled;
    return result;
}

TResultRec TManagerReports::RunReport(const TInputForReport& selection)
{
    const TResultRec result = Guarded([&] {
        TReportDocument document;
        TResultRec built = BuildReport(selection, document);
        if (!built.Success)
            return built;
        // Done is called once the report is laid out, before the preview is even checked for.
        if (m_feedback.Done)
            m_feedback.Done();
        if (!m_env.Preview) {
            built.Success = false;
            //% "Chosen option is unavailable in current version!"
            built.ErrorMessage = qtTrId("strtxtFunctionNotAvailable");
            return built;
        }
        m_env.Preview(document);
        return built;
    });
    if (!result.Success)
        qCWarning(lcReceipt) << "report not shown:" << result.ErrorMessage;
    return result;
}

TResultRec TManagerReports::CheckSelection(const TInputForReport& selection)
{
    TResultRec result;
    // An id of 0 means nothing was chosen; the built-in sort fields have negative ids and pass.
    if (selection.IdWeightingType() == 0) {
        //% "Choose weighing type!"
        result.ErrorMessage = qtTrId("strtxtManagerReports009");
        return result;
    }
    if (selection.IdSortField() == 0) {
        //% "Choose sorting field!"
        result.ErrorMessage = qtTrId("strtxtManagerReports037");
        return result;
    }
    result.Success = true;
    return result;
}

TResultRec TManagerReports::BuildTable(const TInputForReport& selection, TReportTable& table) const
{
    TResultRec result;
    result = CheckSelection(selection);
    if (!result.Success)
        return result;
    result.Reset();
    bool stopped = false;
    // Each row's scale decimals come from Accuracy, and the RowsRead feedback can set stopped to
    // end the reading early.
    if (!TServiceReports(m_env.Connection)
             .BuildReportData(selection, Today(), [this](int idScale) { return Accuracy(idScale); }, table,
                              m_feedback.RowsRead, &stopped)) {
        //% "The weighings of the report cannot be read; see the log."
        result.ErrorMessage = qtTrId("strtxtManagerReportsTemplate002");
        return result;
    }
    // A stop by the user returns without success and with an empty message.
    if (stopped)
        return result; // stopped by the user: nothing to say
    if (table.Rows.empty()) {
        //% "No elements found for report criteria!"
        result.ErrorMessage = qtTrId("strtxtManagerReports010");
        return result;
    }
    result.Success = true;
    return result;
}

TResultRec TManagerReports::ExportToExcel(const TInputForReport& selection)
{
    const TResultRec result = Guarded([&] {
        TReportTable table;
        TResultRec built = BuildTable(selection, table);
        if (!built.Success)
            return built;
        // Sorted the same way as BuildReport, so the export matches the report's order.
        table.SortBy(table.ColumnOf(selection.IdSortField()), selection.SortAscending());
        if (m_feedback.Done)
            m_feedback.Done();
        // The path is asked only after the table is read, so nothing is asked when there is
        // nothing to export.
        const QString path =
            m_env.AskExportPath ? m_env.AskExportPath(ReportExport::ProposedFileName(Today())) : QString();
        if (path.isEmpty())
            return TResultRec{}; // cancelled: nothing to say
        //% "Weighing report export"
        return ReportExport::Write(table, path, qtTrId("strtxtManagerReports047"));
    });
    // A failure without a message (a stop or a cancelled path) is not logged.
    if (!result.Success && !result.ErrorMessage.isEmpty())
        qCWarning(lcReceipt) << "report not exported:" << result.ErrorMessage;
    return result;
}

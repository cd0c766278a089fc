/*
 * Converts a report table into an export table and writes it through TableExport, accepting only
 * XLSX, HTML and RTF paths. Each cell exports its display text for texts, yes/no values and nulls;
 * dates and times are narrowed by the column's data type, and other values are exported as they
 * are. ProposedFileName builds a default file name from today's date.
 */
#include "uReportExport.h"

#include "shell/uMessageText.h"
#include "uTableExport.h"

#include <QFileInfo>
#include <QLocale>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcReportExport, "ortavel.reports.export")

using TableExport::TFormat;

// Texts keep their letter case (the table's values of texts are lower-cased for sorting); yes and
// no stay words; dates, times and numbers stay values of their kind.
TExportCell ExportCell(const TReportCell& cell, int dataType)
{
    const int type = cell.Value.typeId();
    // An empty text gives a null value, so the cell is exported empty.
    if (type == QMetaType::QString || type == QMetaType::Bool || cell.Value.isNull())
        return {cell.Text.isEmpty() ? QVariant() : QVariant(cell.Text), cell.Text};
    // A date-only or time-only column exports just that part of the stored date and time; any
    // other column keeps the full value.
    if (type == QMetaType::QDateTime) {
        const QDateTime at = cell.Value.toDateTime();
        if (dataType == dtDate)
            return {at.date(), cell.Text};
        if (dataType == dtTime)
            return {at.time(), cell.Text};
    }
    return {cell.Value, cell.Text};
}

TExportTable ExportTable(const TReportTable& table, const QString& sheetName)
{
    TExportTable out;
    out.SheetName = sheetName;
    for (const TReportColumn& column : table.Columns)
        out.Headers << column.Label;
    out.Rows.reserve(table.Rows.size());
    for (const auto& row : table.Rows) {
        std::vector<TExportCell>& cells = out.Rows.emplace_back();
        cells.reserve(row.size());
        // Cells beyond the column count are dropped, and a short row stays short.
        for (std::size_t c = 0; c < row.size() && c < table.Columns.size(); ++c)
            cells.push_back(ExportCell(row[c], table.Columns[c].DataType));
    }
    return out;
}

} // namespace

namespace ReportExport {

TResultRec Write(const TReportTable& table, const QString& path, const QString& sheetName)
{
    TResultRec result;
    const TFormat format = TableExport::FormatOf(path);
    if (format != TFormat::Xlsx && format != TFormat::Html && format != TFormat::Rtf) {
        //% "File type not supported: %s. Choose .xlsx, .html or .rtf."
        result.ErrorMessage = FormatMessage(qtTrId("strtxtReportExport001"), {QFileInfo(path).fileName()});
        return result;
    }
    if (!TableExport::Save(ExportTable(table, sheetName), path, QLatin1Char(';'), &result.ErrorMessage)) {
        qCWarning(lcReportExport) << "report not exported:" << result.ErrorMessage;
        return result;
    }
    result.Success = true;
    return result;
}

QString ProposedFileName(const QDate& today)
{
    //% "Weighings report "
    QString name = qtTrId("strtxtFormReportCreator003") + QLocale().toString(today, QLocale::ShortFormat);
    // Characters that file names refuse are replaced with '-', so each '/' in the short date
    // becomes '-'.
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name)
        if (refused.contains(c))
            c = QLatin1Char('-');
    return name + QStringLiteral(".xlsx");
}

} // namespace ReportExport

#pragma once
#include "helpers/uResultRec.h"
#include "uReportTable.h"

#include <QDate>
#include <QString>

// A weighing report's table saved to a file the user chose, by its extension in any letter case:
// an XLSX workbook (numbers and dates as values, a header row of the column labels), an HTML page
// or an RTF document (the cells' texts). A file is replaced only by a complete one.
namespace ReportExport {

// Fails, writing nothing, for any other extension (the old binary .xls included) and, naming the
// path and the reason, when the file cannot be written.
TResultRec Write(const TReportTable& table, const QString& path, const QString& sheetName);

// "Weighings report " and today's short date in the user's locale, made fit for a file name
// (a date's "/" would be a folder), with the workbook's extension.
QString ProposedFileName(const QDate& today);

} // namespace ReportExport

#pragma once
#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// One cell of an exported table: the value as a spreadsheet should hold it (a number stays a
// number, a date a date) and the text the grid shows, which the text formats write.
struct TExportCell {
    QVariant Value; // numbers, QDateTime, QDate and QTime keep their kind in a spreadsheet
    QString Text;
    int Decimals = -1; // decimals of a number's format in a spreadsheet; -1 keeps the general format
};

struct TExportTable {
    QString SheetName;   // the spreadsheet's sheet; cut and cleaned to what spreadsheets accept
    QStringList Headers; // the first row; none when empty
    std::vector<std::vector<TExportCell>> Rows;
};

// Writes a table to a file the user chose: CSV, plain text, an XLSX workbook, an HTML page or an
// RTF document, by the file's extension. A file is replaced only by a complete one: a failed write
// leaves the old file (or none) in place.
namespace TableExport {

enum class TFormat { None, Csv, Text, Xlsx, Html, Rtf };

// By the extension, in any case: .csv, .txt, .xlsx, .html or .htm, .rtf; anything else is None.
TFormat FormatOf(const QString& path);

// The delimited formats separate fields with separator (a quote or a line break cannot delimit
// anything: ';' stands in for them). False, with a message for the user in *error (when given),
// when the extension names no format or the file cannot be written.
bool Save(const TExportTable& table, const QString& path, QChar separator, QString* error);

} // namespace TableExport

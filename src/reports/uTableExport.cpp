#include "uTableExport.h"

#include "shell/uMessageText.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace TableExport {

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

QString CannotWrite(const QString& path, const QString& reason)
{
    //% "The file %s could not be written: %s"
    return FormatMessage(qtTrId("strtxtTableExport002"), {QDir::toNativeSeparators(path), reason});
}

bool Fail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// ---- CSV and text ----

bool NeedsQuotes(const QString& field, QChar separator)
{
    return field.contains(separator) || field.contains(QLatin1Char('"')) ||
           field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n'));
}

QString Field(QString field, QChar separator, bool quoteAll)
{
    if (!quoteAll && !NeedsQuotes(field, separator))
        return field;
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

void AppendRecord(QByteArray& out, const QStringList& fields, QChar separator, bool quoteAll)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += separator;
        line += Field(fields[i], separator, quoteAll);
    }
    out += line.toUtf8();
    out += kCrLf;
}

QByteArray Delimited(const TExportTable& table, QChar separator, bool quoteAll)
{
    if (separator.isNull() || separator == QLatin1Char('"') || separator == QLatin1Char('\r') ||
        separator == QLatin1Char('\n'))
        separator = QLatin1Char(';');
    QByteArray out;
    if (!table.Headers.isEmpty())
        AppendRecord(out, table.Headers, separator, quoteAll);
    for (const auto& row : table.Rows) {
        QStringList fields;
        fields.reserve(qsizetype(row.size()));
        for (const TExportCell& cell : row)
            fields << cell.Text;
        AppendRecord(out, fields, separator, quoteAll);
    }
    return out;
}

// ---- XLSX ----

enum class TCellKind { Empty, Number, DateTime, Date, Time, String };

TCellKind KindOf(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return TCellKind::Empty;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        // A spreadsheet holds no infinity or NaN: the grid's text stands in.
        return std::isfinite(value.toDouble()) ? TCellKind::Number : TCellKind::String;
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? TCellKind::DateTime : TCellKind::Empty;
    case QMetaType::QDate:
        return value.toDate().isValid() ? TCellKind::Date : TCellKind::Empty;
    case QMetaType::QTime:
        return value.toTime().isValid() ? TCellKind::Time : TCellKind::Empty;
    default:
        return TCellKind::String;
    }
}

// Spreadsheet dates start in 1900; the grid's text stands in for any other.
bool HasExcelDate(const QDate& date)
{
    return date.year() >= 1900 && date.year() <= 9999;
}

// An invalid date gives the time alone.
lxw_datetime ExcelDateTime(const QDate& date, const QTime& time)
{
    if (!date.isValid())
        return {0, 0, 0, time.hour(), time.minute(), time.second() + time.msec() / 1000.0};
    return {date.year(), date.month(),  date.day(),
            time.hour(), time.minute(), time.second() + time.msec() / 1000.0};
}

// Spreadsheet programs refuse a sheet name over 31 characters, with any of []:*?/\ or
// starting or ending with an apostrophe.
QString SheetNameOf(const QString& name)
{
    static const QString refused = QStringLiteral("[]:*?/\\");
    QString clean;
    for (const QChar c : name)
        clean += refused.contains(c) || c.category() == QChar::Other_Control ? QLatin1Char('_') : c;
    clean = clean.trimmed();
    if (clean.size() > LXW_SHEETNAME_MAX) {
        clean.truncate(LXW_SHEETNAME_MAX);
        if (clean.back().isHighSurrogate())
            clean.chop(1);
    }
    if (clean.startsWith(QLatin1Char('\'')))
        clean[0] = QLatin1Char('_');
    if (clean.endsWith(QLatin1Char('\'')))
        clean.back() = QLatin1Char('_');
    return clean;
}

// Column widths in characters, from the longest line of the texts shown, within limits that keep
// a narrow column readable and a long remark from pushing the rest off screen.
constexpr double kMinWidth = 6;
constexpr double kMaxWidth = 60;
constexpr int kDateTimeChars = 19; // "yyyy-mm-dd hh:mm:ss"

// Asked for every cell of a large table: lines are measured in place, not split into a list.
int LongestLine(const QString& text)
{
    qsizetype longest = 0;
    for (qsizetype start = 0;;) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        longest = std::max(longest, (end < 0 ? text.size() : end) - start);
        if (end < 0)
            return int(longest);
        start = end + 1;
    }
}

struct TWorkbookFree {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};
using TWorkbookPtr = std::unique_ptr<lxw_workbook, TWorkbookFree>;

class TXlsxWriter {
public:
    explicit TXlsxWriter(lxw_workbook* workbook) : m_book(workbook) {}

    // Fills the workbook; the first error ends it.
    lxw_error Write(const TExportTable& table)
    {
        const QByteArray sheetName = SheetNameOf(table.SheetName).toUtf8();
        lxw_worksheet* sheet =
            workbook_add_worksheet(m_book, sheetName.isEmpty() ? nullptr : sheetName.constData());
        if (!sheet)
            return LXW_ERROR_PARAMETER_VALIDATION;
        lxw_format* bold = NewFormat();
        lxw_format* dateTime = NewFormat("yyyy-mm-dd hh:mm:ss");
        lxw_format* date = NewFormat("yyyy-mm-dd");
        lxw_format* time = NewFormat("hh:mm:ss");
        if (!bold || !dateTime || !date || !time)
            return LXW_ERROR_MEMORY_MALLOC_FAILED;
        format_set_bold(bold);

        std::vector<int> widths(size_t(table.Headers.size()), 0);
        auto widen = [&widths](size_t column, int chars) {
            if (column >= widths.size())
                widths.resize(column + 1, 0);
            widths[column] = std::max(widths[column], chars);
        };

        lxw_row_t row = 0;
        if (!table.Headers.isEmpty()) {
            for (qsizetype c = 0; c < table.Headers.size(); ++c) {
                const QString& header = table.Headers[c];
                if (const lxw_error e =
                        worksheet_write_string(sheet, row, lxw_col_t(c), header.toUtf8().constData(), bold))
                    return e;
                widen(size_t(c), LongestLine(header) + 1); // bold runs wider
            }
            worksheet_freeze_panes(sheet, 1, 0);
            ++row;
        }
        for (const auto& cells : table.Rows) {
            for (size_t c = 0; c < cells.size(); ++c) {
                const TExportCell& cell = cells[c];
                int chars = LongestLine(cell.Text);
                lxw_error e = LXW_NO_ERROR;
                switch (KindOf(cell.Value)) {
                case TCellKind::Empty:
                    chars = 0;
                    break;
                case TCellKind::Number: {
                    lxw_format* format = cell.Decimals >= 0 ? NumberFormat(cell.Decimals) : nullptr;
                    if (cell.Decimals >= 0 && !format)
                        return LXW_ERROR_MEMORY_MALLOC_FAILED;
                    e = worksheet_write_number(sheet, row, lxw_col_t(c), cell.Value.toDouble(), format);
                    break;
                }
                case TCellKind::DateTime: {
                    const QDateTime value = cell.Value.toDateTime();
                    if (HasExcelDate(value.date())) {
                        lxw_datetime at = ExcelDateTime(value.date(), value.time());
                        e = worksheet_write_datetime(sheet, row, lxw_col_t(c), &at, dateTime);
                        chars = std::max(chars, kDateTimeChars);
                    } else {
                        e = WriteText(sheet, row, lxw_col_t(c), cell.Text);
                    }
                    break;
                }
                case TCellKind::Date: {
                    const QDate value = cell.Value.toDate();
                    if (HasExcelDate(value)) {
                        lxw_datetime at = ExcelDateTime(value, QTime(0, 0));
                        e = worksheet_write_datetime(sheet, row, lxw_col_t(c), &at, date);
                        chars = std::max(chars, 10);
                    } else {
                        e = WriteText(sheet, row, lxw_col_t(c), cell.Text);
                    }
                    break;
                }
                case TCellKind::Time: {
                    // A day of 0 makes the spreadsheet's value the fraction of a day alone.
                    const QTime value = cell.Value.toTime();
                    lxw_datetime at = ExcelDateTime(QDate(), value);
                    e = worksheet_write_datetime(sheet, row, lxw_col_t(c), &at, time);
                    chars = std::max(chars, 8);
                    break;
                }
                case TCellKind::String:
                    e = WriteText(sheet, row, lxw_col_t(c), cell.Text);
                    break;
                }
                if (e != LXW_NO_ERROR)
                    return e;
                widen(c, chars);
            }
            ++row;
        }
        for (size_t c = 0; c < widths.size(); ++c) {
            const double width = std::clamp(widths[c] + 2.0, kMinWidth, kMaxWidth);
            if (const lxw_error e = worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), width, nullptr))
                return e;
        }
        return LXW_NO_ERROR;
    }

private:
    static lxw_error WriteText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QString& text)
    {
        if (text.isEmpty())
            return LXW_NO_ERROR;
        return worksheet_write_string(sheet, row, column, text.toUtf8().constData(), nullptr);
    }

    lxw_format* NewFormat(const char* numberFormat = nullptr)
    {
        lxw_format* format = workbook_add_format(m_book);
        if (format && numberFormat)
            format_set_num_format(format, numberFormat);
        return format;
    }

    // "0", "0.0", "0.00", ...: one format per count of decimals, shared by every cell using it.
    lxw_format* NumberFormat(int decimals)
    {
        decimals = std::min(decimals, 15); // a double carries no more
        auto found = m_numberFormats.find(decimals);
        if (found != m_numberFormats.end())
            return found->second;
        QByteArray pattern("0");
        if (decimals > 0)
            pattern += '.' + QByteArray(decimals, '0');
        lxw_format* format = NewFormat(pattern.constData());
        if (format)
            m_numberFormats.emplace(decimals, format);
        return format;
    }

    lxw_workbook* m_book;
    std::map<int, lxw_format*> m_numberFormats; // owned by the workbook
};

QString XlsxReason(lxw_error error)
{
    return QString::fromUtf8(lxw_strerror(error));
}

// The workbook is put together in a private temporary folder (libxlsxwriter writes to a file
// name), then handed back as bytes for the atomic write to the user's file.
bool XlsxBytes(const TExportTable& table, QByteArray* bytes, QString* reason)
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        *reason = folder.errorString();
        return false;
    }
    const QString fileName = folder.filePath(QStringLiteral("table.xlsx"));
    QByteArray tmpdir = QFile::encodeName(folder.path());
    lxw_workbook_options options{};
    options.tmpdir = tmpdir.data();
    TWorkbookPtr book(workbook_new_opt(QFile::encodeName(fileName).constData(), &options));
    if (!book) {
        *reason = XlsxReason(LXW_ERROR_MEMORY_MALLOC_FAILED);
        return false;
    }
    if (const lxw_error e = TXlsxWriter(book.get()).Write(table)) {
        *reason = XlsxReason(e);
        return false;
    }
    // workbook_close frees the workbook whatever it returns.
    if (const lxw_error e = workbook_close(book.release())) {
        *reason = XlsxReason(e);
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    *bytes = file.readAll();
    return true;
}

// CR LF and a lone CR end a line as LF does; other control characters show nothing.
QString Printable(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                continue;
            out += QLatin1Char('\n');
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\t') || c.category() != QChar::Other_Control) {
            out += c;
        }
    }
    return out;
}

int ColumnCount(const TExportTable& table)
{
    size_t count = size_t(table.Headers.size());
    for (const auto& row : table.Rows)
        count = std::max(count, row.size());
    return int(count);
}

// ---- HTML ----

// Every character with a meaning in markup is written as a reference, in texts and attributes alike.
QString HtmlText(const QString& text)
{
    return Printable(text)
        .toHtmlEscaped()
        .replace(QLatin1Char('\''), QLatin1String("&#39;"))
        .replace(QLatin1Char('\n'), QLatin1String("<br />"));
}

// A page a browser shows and a spreadsheet or word processor opens; void elements closed as in
// XHTML, so that the page reads as XML too.
QByteArray Html(const TExportTable& table)
{
    QString out =
        QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\" />\n<title>") +
        HtmlText(table.SheetName) +
        QStringLiteral("</title>\n<style>\n"
                       "table { border-collapse: collapse; font-family: sans-serif; font-size: 10pt; }\n"
                       "th, td { border: 1px solid #888; padding: 2px 6px; vertical-align: top; }\n"
                       "th { background: #eee; text-align: left; }\n"
                       "td.number { text-align: right; }\n"
                       "</style>\n</head>\n<body>\n<table>\n");
    if (!table.Headers.isEmpty()) {
        out += QLatin1String("<thead>\n<tr>");
        for (const QString& header : table.Headers)
            out += QLatin1String("<th>") + HtmlText(header) + QLatin1String("</th>");
        out += QLatin1String("</tr>\n</thead>\n");
    }
    out += QLatin1String("<tbody>\n");
    for (const auto& row : table.Rows) {
        out += QLatin1String("<tr>");
        for (const TExportCell& cell : row) {
            out += KindOf(cell.Value) == TCellKind::Number ? QLatin1String("<td class=\"number\">")
                                                           : QLatin1String("<td>");
            out += HtmlText(cell.Text);
            out += QLatin1String("</td>");
        }
        out += QLatin1String("</tr>\n");
    }
    out += QLatin1String("</tbody>\n</table>\n</body>\n</html>\n");
    return out.toUtf8();
}

// ---- RTF ----

// RTF is 7-bit: a character beyond ASCII is \uN? (N its UTF-16 unit as a signed 16-bit number, the
// '?' what a reader without Unicode shows instead), and \, { and } are escaped.
void AppendRtfText(QByteArray& out, const QString& text)
{
    for (const QChar c : Printable(text)) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\n') {
            out += "\\line ";
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u < 0x80) {
            out += char(u);
        } else {
            out += "\\u";
            out += QByteArray::number(qint16(u));
            out += '?';
        }
    }
}

// A4 with 1 cm margins, in twips; columns as wide as their longest line of 9-point text.
constexpr int kA4Short = 11906;
constexpr int kA4Long = 16838;
constexpr int kRtfMargin = 567;
constexpr int kTwipsPerChar = 110;

std::vector<int> RtfColumnWidths(const TExportTable& table, bool* landscape)
{
    std::vector<int> chars(size_t(ColumnCount(table)), 0);
    for (qsizetype c = 0; c < table.Headers.size(); ++c)
        chars[size_t(c)] = LongestLine(table.Headers[c]) + 1; // bold runs wider
    for (const auto& row : table.Rows)
        for (size_t c = 0; c < row.size(); ++c)
            chars[c] = std::max(chars[c], LongestLine(row[c].Text));
    std::vector<int> widths;
    long total = 0;
    for (const int n : chars) {
        widths.push_back(int(std::clamp(n + 2.0, kMinWidth, kMaxWidth) * kTwipsPerChar));
        total += widths.back();
    }
    const int portrait = kA4Short - 2 * kRtfMargin;
    const int wide = kA4Long - 2 * kRtfMargin;
    *landscape = total > portrait;
    // Wider than the page across: every column gives up the same share.
    if (total > wide)
        for (int& width : widths)
            width = int(double(width) * wide / double(total));
    return widths;
}

QByteArray Rtf(const TExportTable& table)
{
    bool landscape = false;
    const std::vector<int> widths = RtfColumnWidths(table, &landscape);
    QByteArray cells;
    int right = 0;
    for (const int width : widths) {
        right += width;
        cells +=
            "\\clbrdrt\\brdrs\\brdrw5\\clbrdrl\\brdrs\\brdrw5\\clbrdrb\\brdrs\\brdrw5\\clbrdrr\\brdrs\\brdrw5"
            "\\cellx" +
            QByteArray::number(right);
    }
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n";
    const int paperWidth = landscape ? kA4Long : kA4Short;
    const int paperHeight = landscape ? kA4Short : kA4Long;
    out += "\\paperw" + QByteArray::number(paperWidth) + "\\paperh" + QByteArray::number(paperHeight);
    if (landscape)
        out += "\\landscape";
    const QByteArray margin = QByteArray::number(kRtfMargin);
    out += "\\margl" + margin + "\\margr" + margin + "\\margt" + margin + "\\margb" + margin + "\n";
    out += "\\pard\\plain\\f0\\fs18\n";
    if (!table.Headers.isEmpty()) {
        // The header row repeats at the top of every page.
        out += "\\trowd\\trgaph57\\trhdr" + cells + "\n";
        for (const QString& header : table.Headers) {
            out += "\\pard\\intbl\\ql\\b ";
            AppendRtfText(out, header);
            out += "\\b0\\cell\n";
        }
        for (size_t c = size_t(table.Headers.size()); c < widths.size(); ++c)
            out += "\\pard\\intbl\\cell\n";
        out += "\\row\n";
    }
    for (const auto& row : table.Rows) {
        out += "\\trowd\\trgaph57" + cells + "\n";
        for (const TExportCell& cell : row) {
            out += KindOf(cell.Value) == TCellKind::Number ? "\\pard\\intbl\\qr " : "\\pard\\intbl\\ql ";
            AppendRtfText(out, cell.Text);
            out += "\\cell\n";
        }
        for (size_t c = row.size(); c < widths.size(); ++c)
            out += "\\pard\\intbl\\cell\n";
        out += "\\row\n";
    }
    out += "\\pard\\par\n}\n";
    return out;
}

} // namespace

TFormat FormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return TFormat::Csv;
    if (suffix == QLatin1String("txt"))
        return TFormat::Text;
    if (suffix == QLatin1String("xlsx"))
        return TFormat::Xlsx;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return TFormat::Html;
    if (suffix == QLatin1String("rtf"))
        return TFormat::Rtf;
    return TFormat::None;
}

bool Save(const TExportTable& table, const QString& path, QChar separator, QString* error)
{
    const TFormat format = FormatOf(path);
    if (format == TFormat::None) {
        //% "File type not supported: %s. Choose .csv, .txt, .xlsx, .html or .rtf."
        return Fail(error, FormatMessage(qtTrId("strtxtTableExport001"), {QFileInfo(path).fileName()}));
    }
    // Opened first, so that an unwritable place is reported before any work is done.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(error, CannotWrite(path, file.errorString()));

    QByteArray bytes;
    switch (format) {
    case TFormat::Csv:
        // Spreadsheet programs read a CSV file without a byte order mark in the system's legacy
        // code page, which garbles Polish and German letters; the mark makes them read UTF-8.
        bytes = QByteArrayLiteral("\xEF\xBB\xBF") + Delimited(table, separator, true);
        break;
    case TFormat::Text:
        bytes = Delimited(table, separator, false);
        break;
    case TFormat::Xlsx: {
        QString reason;
        if (!XlsxBytes(table, &bytes, &reason))
            return Fail(error, CannotWrite(path, reason));
        break;
    }
    case TFormat::Html:
        bytes = Html(table);
        break;
    case TFormat::Rtf:
        bytes = Rtf(table);
        break;
    case TFormat::None:
        break;
    }
    if (file.write(bytes) != bytes.size() || !file.commit())
        return Fail(error, CannotWrite(path, file.errorString()));
    return true;
}

} // namespace TableExport

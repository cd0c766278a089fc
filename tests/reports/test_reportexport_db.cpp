// A report table built from a month of weighings in a real database, saved as a workbook, an
// HTML page and an RTF document and read back cell by cell; what cannot be written is refused or
// named; the proposed file name in three locales.
#include "ReportData.h"
#include "ReportTestApp.h"
#include "TempDir.h"
#include "TestDatabase.h"
#include "reports/cServiceReports.h"
#include "reports/uReportExport.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>

using namespace ReportData;

// Failures show texts as texts.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Id of the attribute type that the fixture inserts and gives one value per weighing; Build asks
// for it as the dtTime column, the last of the thirteen.
constexpr int kArrival = 409; // attribute: time, beside ReportData's
// A dictionary entry with what markup and rich text must escape, and Polish and German letters.
const QString kAwkward = QStringLiteral("Żwir <b>&\"' {x} \\ Größe");
// Label of the kCargo column; the HTML check expects it escaped inside a th, so it tests header
// cells as well as data cells.
const QString kAwkwardLabel = QStringLiteral("Ładunek <t> & \"Maß\"");

QTime Arrival(int i)
{
    // Each weighing is 97 seconds after the last, so minutes and seconds both change: Arrival(1)
    // is 06:01:37 and Arrival(58) is 07:33:46.
    return QTime(6, 0).addSecs(i * 97);
}

// ---- reading a workbook back ----

QByteArray ZipMember(const QString& zip, const QString& member)
{
    // Runs the unzip tool, which must be on the PATH; -p writes the member's bytes to standard
    // output without extracting anything to disk.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, member});
    // Failures are only expectations, so the test goes on with whatever output came back; empty
    // output then fails in the XML readers.
    EXPECT_TRUE(unzip.waitForFinished(10000)) << "unzip: " << unzip.errorString().toStdString();
    EXPECT_EQ(unzip.exitCode(), 0) << member.toStdString();
    return unzip.readAllStandardOutput();
}

// One c element of a sheet; Style is the cell's s attribute, an index into the list StyleFormats
// returns.
struct TSheetCell {
    QString Type; // "s" for a shared string, empty for a number
    int Style = 0;
    // Text of the cell's v element: for type "s" the index into SharedStrings, otherwise the
    // number itself; a cell without v keeps it empty.
    QString Value;
};

struct TSheet {
    QMap<QString, TSheetCell> Cells; // by reference, "A1"
    // A col element that spans several columns is recorded only under its min column.
    QMap<int, double> Widths;        // by first column, 1-based
};

// Walks the sheet once, remembering the last c element's reference so the v that follows it fills
// that cell.
TSheet ReadSheet(const QByteArray& xml)
{
    TSheet sheet;
    QXmlStreamReader reader(xml);
    QString ref;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto attributes = reader.attributes();
        if (reader.name() == QLatin1String("c")) {
            ref = attributes.value(QLatin1String("r")).toString();
            sheet.Cells[ref] = {attributes.value(QLatin1String("t")).toString(),
                                attributes.value(QLatin1String("s")).toInt(),
                                {}};
        } else if (reader.name() == QLatin1String("v")) {
            // Relies on v only appearing inside the c just read; ref still holds that cell's
            // reference.
            sheet.Cells[ref].Value = reader.readElementText();
        } else if (reader.name() == QLatin1String("col")) {
            sheet.Widths[attributes.value(QLatin1String("min")).toInt()] =
                attributes.value(QLatin1String("width")).toDouble();
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return sheet;
}

// Each si opens a new entry and the texts of all its t elements are joined, so a string split into
// runs comes back whole; an entry's position is the index that cells store.
QStringList SharedStrings(const QByteArray& xml)
{
    QStringList strings;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("si"))
            strings << QString();
        else if (reader.isStartElement() && reader.name() == QLatin1String("t"))
            strings.last() += reader.readElementText();
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return strings;
}

// The number format's code of each cell style.
QStringList StyleFormats(const QByteArray& xml)
{
    // Format id 0 is built in and not listed in numFmts, so it is seeded here; any other unlisted
    // id yields "?".
    QMap<int, QString> codes{{0, QStringLiteral("General")}};
    QStringList formats;
    // xf elements also occur outside cellXfs, but cells' s attributes index only the ones inside,
    // so only those are listed, in order.
    bool cellXfs = false;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        // The end tag is checked before the start-tag filter, which would otherwise skip it.
        if (reader.isEndElement() && reader.name() == QLatin1String("cellXfs"))
            cellXfs = false;
        if (!reader.isStartElement())
            continue;
        const auto attributes = reader.attributes();
        if (reader.name() == QLatin1String("numFmt"))
            codes[attributes.value(QLatin1String("numFmtId")).toInt()] =
                attributes.value(QLatin1String("formatCode")).toString();
        else if (reader.name() == QLatin1String("cellXfs"))
            cellXfs = true;
        else if (cellXfs && reader.name() == QLatin1String("xf"))
            formats << codes.value(attributes.value(QLatin1String("numFmtId")).toInt(), QStringLiteral("?"));
    }
    return formats;
}

QString SheetName(const QString& xlsx)
{
    // Returns the name of the first sheet element, or an empty string if the workbook lists none.
    QXmlStreamReader reader(ZipMember(xlsx, QStringLiteral("xl/workbook.xml")));
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("sheet"))
            return reader.attributes().value(QLatin1String("name")).toString();
    return {};
}

QString CellRef(std::size_t column, std::size_t row)
{
    // Zero-based column and row to a reference with one letter, so only columns A to Z: (12, 2)
    // gives "M3". The 13 report columns are A to M.
    return QString(QChar(u'A' + char16_t(column))) + QString::number(row + 1);
}

double ExcelSerial(const QDateTime& at)
{
    // Days since 1899-12-30 plus the fraction of the day: 1900-01-01 at noon gives 2.5. Date and
    // time are taken as held, without a time zone.
    return double(QDate(1899, 12, 30).daysTo(at.date())) + at.time().msecsSinceStartOfDay() / 86400000.0;
}

// ---- reading the text formats back: rows of cell texts, the header first ----

using TRows = std::vector<QStringList>;

// Reads the page as XML, so it must be well-formed, with br written as "<br />"; the reader turns
// entities into characters, so the texts compare unescaped.
TRows HtmlRows(const QByteArray& html)
{
    TRows rows;
    QXmlStreamReader reader(html);
    while (!reader.atEnd()) {
        reader.readNext();
        // Every tr opens a row; th and td both add cells, so the header row comes first like in
        // TextRows.
        if (reader.isStartElement() && reader.name() == QLatin1String("tr")) {
            rows.emplace_back();
        } else if (reader.isStartElement() &&
                   (reader.name() == QLatin1String("td") || reader.name() == QLatin1String("th"))) {
            QString text;
            // Counts elements opened inside the cell so that only the cell's own end tag ends it.
            int nested = 0;
            while (!reader.atEnd()) {
                reader.readNext();
                if (reader.isCharacters()) {
                    text += reader.text();
                } else if (reader.isStartElement()) {
                    if (reader.name() == QLatin1String("br"))
                        text += QLatin1Char('\n');
                    ++nested;
                } else if (reader.isEndElement() && nested-- == 0) {
                    break;
                }
            }
            rows.back() << text;
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return rows;
}

// Enough of RTF for tables: groups, escapes, \uN with one fallback character, \cell, \row, \line;
// the font table is skipped.
TRows RtfRows(const QByteArray& rtf)
{
    // Starts with one open row; each \row opens the next, so the row opened after the last \row is
    // empty and popped at the end.
    TRows rows(1);
    QString text;
    int depth = 0;
    // Depth of the font table group, or -1; text and control words inside it are dropped until
    // that group closes.
    int skipFrom = -1;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            // Looks at the eight bytes after the brace for the font table's control word.
            if (skipFrom < 0 && rtf.mid(i + 1, 8) == "\\fonttbl")
                skipFrom = depth;
        } else if (c == '}') {
            // Compares the depth before closing, so closing the group that started the skip ends
            // it.
            if (depth-- == skipFrom)
                skipFrom = -1;
        } else if (c == '\\') {
            const char next = rtf.at(i + 1);
            // An escaped backslash or brace is a literal character, not a control word or group.
            if (next == '\\' || next == '{' || next == '}') {
                if (skipFrom < 0)
                    text += QLatin1Char(next);
                ++i;
                continue;
            }
            qsizetype end = i + 1;
            while (end < rtf.size() && std::isalpha(uchar(rtf[end])))
                ++end;
            const QByteArray word = rtf.mid(i + 1, end - i - 1);
            qsizetype digits = end;
            if (digits < rtf.size() && rtf[digits] == '-')
                ++digits;
            while (digits < rtf.size() && std::isdigit(uchar(rtf[digits])))
                ++digits;
            const int parameter = rtf.mid(end, digits - end).toInt();
            // One space after a control word only delimits it and is consumed; otherwise i stays
            // on the last byte of the word so the loop's ++i lands on the next character. "\line
            // load" thus yields a newline followed by "load".
            i = digits < rtf.size() && rtf[digits] == ' ' ? digits : digits - 1;
            if (skipFrom >= 0)
                continue;
            if (word == "u") {
                // The parameter becomes one UTF-16 unit; a negative one wraps through char16_t, -1
                // giving 0xFFFF.
                text += QChar(char16_t(parameter));
                ++i; // the fallback character
            } else if (word == "line") {
                text += QLatin1Char('\n');
            } else if (word == "cell") {
                // \cell closes the text gathered since the last cell into the current row; control
                // words not handled here, such as formatting, are ignored.
                rows.back() << text;
                text.clear();
            } else if (word == "row") {
                rows.emplace_back();
            }
        } else if (c != '\n' && c != '\r' && skipFrom < 0) {
            text += QLatin1Char(c);
        }
    }
    EXPECT_EQ(depth, 0) << "unbalanced braces";
    rows.pop_back();
    return rows;
}

// gtest builds a new fixture for each test, so each test gets its own database and folder.
class ReportExportDb : public ::testing::Test {
protected:
    ReportExportDb()
    {
        // Labels, texts and formats depend on the language and default locale, so both are fixed
        // before any data is read.
        ReportTestApp::UseLanguage(QStringLiteral("en"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        // After filling, the kGravel dictionary item gets the awkward name, and an Arrival
        // attribute type is added with one time value per weighing, for weighings 1000 to 1000 +
        // kCount - 1.
        Fill(db.Connection());
        ExecSql(db.Connection(), QStringLiteral("update DICTIONARY_ITEMS set NAME = ? where ID = ?"),
                {kAwkward, kGravel});
        ExecSql(db.Connection(),
                QStringLiteral(
                    "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE) values (?, 'Arrival', 15)"),
                {kArrival});
        // Row ids come from the generator, so none have to be picked here.
        for (int i = 0; i < kCount; ++i)
            ExecSql(db.Connection(),
                    QStringLiteral(
                        "insert into WEIGHT_ATTR_VALUES (ID, ID_WEIGHTING, ID_ATTRIBUTE_TYPE, VALUE_TIME) "
                        "values (next value for GEN_WEIGHT_ATTR_VALUES_ID, ?, ?, ?)"),
                    {1000 + i, kArrival, Arrival(i)});
    }

    // Every kind of cell: built-in fields, then attributes of each data type.
    TReportTable Build()
    {
        TInputForReport selection;
        // The selection covers weighing type kType from November 1 to November 30, both at
        // midnight.
        selection.Reset(QDate(2026, 12, 14));
        selection.SetIdWeightingType(kType);
        selection.SetDateType(TInputForReport::dtDateRange);
        selection.SetDateStart(QDateTime(QDate(2026, 11, 1), QTime(0, 0)));
        selection.SetDateStop(QDateTime(QDate(2026, 11, 30), QTime(0, 0)));
        selection.SetReportMode(false);
        // Four built-in fields are kept in BuiltInFields' own order; the test reads gross from
        // column 2 and net from column 3, so the attributes fill columns 4 to 12.
        for (auto& field : TReportField::BuiltInFields())
            if (field->IdField() == TReportField::bfNumber || field->IdField() == TReportField::bfDate1 ||
                field->IdField() == TReportField::bfGross || field->IdField() == TReportField::bfNet)
                selection.ListReportFields().push_back(std::move(field));
        const struct {
            int Id;
            int Type;
            QString Name;
        } attributes[] = {{kCargo, dtDictionaryItem, kAwkwardLabel},
                          {kCustomer, dtElement, QStringLiteral("Customer")},
                          {kLoads, dtInteger, QStringLiteral("Loads")},
                          {kSealed, dtYesNo, QStringLiteral("Sealed")},
                          {kDriver, dtShortText, QStringLiteral("Driver")},
                          {kDelivery, dtDate, QStringLiteral("Delivery")},
                          {kMoisture, dtDecimal, QStringLiteral("Moisture")},
                          {kRemarks, dtLongText, QStringLiteral("Remarks")},
                          {kArrival, dtTime, QStringLiteral("Arrival")}};
        for (const auto& a : attributes)
            selection.ListReportFields().push_back(Field(a.Id, a.Type, a.Name));
        TReportTable table;
        // The service gets the connection through a callback; the fixture's database outlives the
        // service.
        TServiceReports service([this] { return &db.Connection(); });
        EXPECT_TRUE(service.BuildReportData(selection, QDate(2026, 12, 14), {}, table));
        EXPECT_EQ(table.Columns.size(), 13u);
        EXPECT_EQ(table.Rows.size(), 57u) << "weighings 0 to 58 without the deleted 19 and 39";
        return table;
    }

    QStringList Files() const
    {
        // Hidden files are listed too, so a temporary file left by a writer would count.
        return QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // The rows the text formats must hold: the labels, then the cells' texts.
    static TRows TextRows(const TReportTable& table)
    {
        // First row holds the column labels, then each row the cells' display texts, as the HTML
        // and RTF readers return them.
        TRows rows(1);
        for (const TReportColumn& column : table.Columns)
            rows[0] << column.Label;
        for (const auto& row : table.Rows) {
            rows.emplace_back();
            for (const TReportCell& cell : row)
                rows.back() << cell.Text;
        }
        return rows;
    }

    TTestDatabase db;
    TTestDir dir;
};

} // namespace

// The title holds ':' and '/'; the sheet name replaces them with '_' and stops after 31
// characters, ending at "20".
TEST_F(ReportExportDb, WorkbookHoldsNumbersAndDatesAsValuesAndTextsAsWritten)
{
    const TReportTable table = Build();
    const QString path = dir.File(QStringLiteral("report.xlsx"));
    const TResultRec result =
        ReportExport::Write(table, path, QStringLiteral("Report: Bridge A/B, November 2026"));
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_EQ(SheetName(path), QStringLiteral("Report_ Bridge A_B, November 20"));

    const TSheet sheet = ReadSheet(ZipMember(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    const QStringList strings = SharedStrings(ZipMember(path, QStringLiteral("xl/sharedStrings.xml")));
    const QStringList formats = StyleFormats(ZipMember(path, QStringLiteral("xl/styles.xml")));
    // Checks the cell is a shared string and looks it up; an index out of range gives "<no
    // string>" so the mismatch shows.
    const auto text = [&](const TSheetCell& cell) {
        EXPECT_EQ(cell.Type, QStringLiteral("s"));
        return strings.value(cell.Value.toInt(), QStringLiteral("<no string>"));
    };

    // Row 1 of the sheet holds the labels and data starts at row 2, hence CellRef(c, r + 1).
    for (std::size_t c = 0; c < table.Columns.size(); ++c) {
        const TReportColumn& column = table.Columns[c];
        SCOPED_TRACE(column.Label.toStdString());
        ASSERT_TRUE(sheet.Cells.contains(CellRef(c, 0)));
        EXPECT_EQ(text(sheet.Cells[CellRef(c, 0)]), column.Label);
        // What the column shows: nothing is cut, and it is no wider than a few characters more.
        qsizetype shown = column.Label.size();
        for (std::size_t r = 0; r < table.Rows.size(); ++r) {
            const TReportCell& expected = table.Rows[r][c];
            const QString ref = CellRef(c, r + 1);
            SCOPED_TRACE(ref.toStdString());
            // Cells with empty text are not written at all.
            if (expected.Text.isEmpty()) {
                EXPECT_FALSE(sheet.Cells.contains(ref));
                continue;
            }
            ASSERT_TRUE(sheet.Cells.contains(ref));
            const TSheetCell& cell = sheet.Cells[ref];
            const QString format = formats.value(cell.Style);
            bool number = false;
            const double value = cell.Value.toDouble(&number);
            switch (column.DataType) {
            case dtInteger:
            case dtDecimal:
                // Numbers go in as raw values with the General format, not as their display texts.
                EXPECT_TRUE(cell.Type.isEmpty() && number) << "a number";
                EXPECT_DOUBLE_EQ(value, expected.Value.toDouble());
                EXPECT_EQ(format, QStringLiteral("General"));
                shown = std::max(shown, expected.Text.size());
                break;
            case dtDateTime:
                EXPECT_TRUE(cell.Type.isEmpty() && number) << "a date and time";
                EXPECT_NEAR(value, ExcelSerial(expected.Value.toDateTime()), 1e-9);
                EXPECT_EQ(format, QStringLiteral("yyyy-mm-dd hh:mm:ss"));
                // A date and time is checked against 19, the length of "yyyy-mm-dd hh:mm:ss", not
                // against the cell text.
                shown = std::max<qsizetype>(shown, 19);
                break;
            case dtDate:
                EXPECT_TRUE(cell.Type.isEmpty() && number) << "a date";
                // A date is the whole serial of its midnight.
                EXPECT_DOUBLE_EQ(value, ExcelSerial(expected.Value.toDateTime().date().startOfDay()));
                EXPECT_EQ(format, QStringLiteral("yyyy-mm-dd"));
                shown = std::max(shown, expected.Text.size());
                break;
            case dtTime:
                EXPECT_TRUE(cell.Type.isEmpty() && number) << "a time";
                // A time is only the fraction of the day: 06:01:37 is 21697 / 86400, about 0.2511.
                EXPECT_NEAR(value, expected.Value.toDateTime().time().msecsSinceStartOfDay() / 86400000.0,
                            1e-9);
                EXPECT_EQ(format, QStringLiteral("hh:mm:ss"));
                shown = std::max(shown, expected.Text.size());
                break;
            default:
                EXPECT_EQ(text(cell), expected.Text);
                // For a text with line breaks only its longest line counts towards the width.
                for (const auto& line : QStringView(expected.Text).split(u'\n'))
                    shown = std::max(shown, line.size());
            }
        }
        const double width = sheet.Widths.value(int(c) + 1);
        EXPECT_GE(width, double(shown));
        // The width may exceed the widest text by up to 4, or reach 8 if that is more: 5 allows up
        // to 9, 2 allows up to 8.
        EXPECT_LE(width, std::max(double(shown) + 4, 8.0));
    }
    // Nothing is written below the last data row.
    EXPECT_FALSE(sheet.Cells.contains(CellRef(0, table.Rows.size() + 1)));

    // The export holds the weights themselves, not texts rounded to a scale's decimals (weighing 1
    // is on scale B, which shows none).
    EXPECT_EQ(sheet.Cells[CellRef(2, 2)].Value.toDouble(), Gross(1));
    EXPECT_EQ(sheet.Cells[CellRef(3, 2)].Value.toDouble(), Gross(1) - 4000);
    // E2 is the first data row's cargo cell and M3 the second data row's arrival time.
    EXPECT_EQ(text(sheet.Cells[CellRef(4, 1)]), kAwkward);
    EXPECT_EQ(text(sheet.Cells[CellRef(11, 1)]), QStringLiteral("checked at the gate\nload covered"));
    EXPECT_NEAR(sheet.Cells[CellRef(12, 2)].Value.toDouble(), Arrival(1).msecsSinceStartOfDay() / 86400000.0,
                1e-9);
}

TEST_F(ReportExportDb, HtmlAndRtfHoldEveryTextEscaped)
{
    const TReportTable table = Build();
    const TRows expected = TextRows(table);
    // Each format is written, checked as raw bytes, then read back and compared row by row with
    // TextRows.
    const struct {
        const char* Name;
        std::function<TRows(const QByteArray&)> Read;
        std::function<void(const QByteArray&)> Check;
    } cases[] = {
        {"report.html", HtmlRows,
         [](const QByteArray& html) {
             // Polish and German letters are written as plain UTF-8, matched through toUtf8.
             EXPECT_TRUE(html.contains("<meta charset=\"utf-8\" />"));
             // Markup characters and both quotes become entities, while braces and the backslash
             // stay as they are.
             EXPECT_TRUE(html.contains(
                 QStringLiteral("<td>Żwir &lt;b&gt;&amp;&quot;&#39; {x} \\ Größe</td>").toUtf8()));
             EXPECT_TRUE(
                 html.contains(QStringLiteral("<th>Ładunek &lt;t&gt; &amp; &quot;Maß&quot;</th>").toUtf8()));
             EXPECT_TRUE(html.contains("checked at the gate<br />load covered"));
             // A time of day carries no time zone.
             EXPECT_TRUE(html.contains(Arrival(1).toString(QStringLiteral("mm:ss")).toUtf8()));
             EXPECT_FALSE(html.contains("UTC"));
         }},
        {"report.rtf", RtfRows,
         [](const QByteArray& rtf) {
             EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) { return uchar(c) < 0x80; }))
                 << "7-bit";
             EXPECT_TRUE(rtf.contains("\\u379?wir <b>&\"' \\{x\\} \\\\ Gr\\u246?\\u223?e"));
             EXPECT_TRUE(rtf.contains("checked at the gate\\line load covered"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = dir.File(QLatin1String(c.Name));
        // The title contains angle brackets, which must not break either format.
        const TResultRec result = ReportExport::Write(table, path, QStringLiteral("November <2026>"));
        ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        c.Check(bytes);
        const TRows rows = c.Read(bytes);
        // Stops before indexing rows if the counts differ.
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t r = 0; r < rows.size(); ++r)
            EXPECT_EQ(rows[r], expected[r]) << "row " << r;
    }
}

// The format comes from the extension, compared ignoring case, with .htm accepted too; the four
// accepted names are the only files at the end.
TEST_F(ReportExportDb, OnlyTheOfferedFormatsAreWrittenWhateverTheLetterCase)
{
    const TReportTable table = Build();
    const struct {
        const char* Name;
        bool Written;
    } cases[] = {
        {"Report.XLSX", true}, {"report.Htm", true},  {"report.HTML", true},
        {"report.Rtf", true},  {"report.xls", false}, {"report.csv", false},
        {"report.pdf", false}, {"report", false},     {"report.xlsx.bak", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString name = QLatin1String(c.Name);
        // The refusal names only the file name, not the full path passed in.
        const TResultRec result = ReportExport::Write(table, dir.File(name), QStringLiteral("Report"));
        EXPECT_EQ(result.Success, c.Written);
        EXPECT_EQ(Files().contains(name), c.Written);
        const QString refusal =
            QStringLiteral("File type not supported: %1. Choose .xlsx, .html or .rtf.").arg(name);
        EXPECT_EQ(result.ErrorMessage, c.Written ? QString() : refusal);
    }
    EXPECT_EQ(Files().size(), 4);
}

TEST_F(ReportExportDb, MissingFolderIsNamedAndNothingIsWritten)
{
    const TReportTable table = Build();
    for (const char* name : {"report.xlsx", "report.html", "report.rtf"}) {
        SCOPED_TRACE(name);
        // The subfolder does not exist, and the writer must neither create it nor leave a file.
        const QString path = dir.File(QStringLiteral("missing/") + QLatin1String(name));
        const TResultRec result = ReportExport::Write(table, path, QStringLiteral("Report"));
        EXPECT_FALSE(result.Success);
        const QString start =
            QStringLiteral("The file %1 could not be written: ").arg(QDir::toNativeSeparators(path));
        EXPECT_TRUE(result.ErrorMessage.startsWith(start)) << result.ErrorMessage.toStdString();
        EXPECT_GT(result.ErrorMessage.size(), start.size()) << "the reason is given";
    }
    EXPECT_TRUE(Files().isEmpty());
    // The missing folder is still absent afterwards.
    EXPECT_FALSE(QFileInfo::exists(dir.File(QStringLiteral("missing"))));
}

// A plain test without the fixture, since no database is needed. The US short date has slashes,
// which come out as dashes, while the German and Polish dates use dots.
TEST(ReportExportName, ProposedNameIsTheTranslatedPrefixAndTheShortDateWithoutPathCharacters)
{
    const struct {
        const char* Language;
        QLocale Locale;
        QString Expected;
    } cases[] = {
        {"en", QLocale(QLocale::English, QLocale::UnitedStates),
         QStringLiteral("Weighings report 12-14-26.xlsx")},
        {"de", QLocale(QLocale::German, QLocale::Germany), QStringLiteral("Wägebericht 14.12.26.xlsx")},
        {"pl", QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("Raport ważeń 14.12.2026.xlsx")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        ReportTestApp::UseLanguage(QLatin1String(c.Language));
        QLocale::setDefault(c.Locale);
        const QString name = ReportExport::ProposedFileName(QDate(2026, 12, 14));
        EXPECT_EQ(name, c.Expected);
        // No separator is left that could make the name a path.
        EXPECT_FALSE(name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')));
    }
    // Restores the language and locale the fixture tests set, so later tests see English and the
    // UK locale.
    ReportTestApp::UseLanguage(QStringLiteral("en"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

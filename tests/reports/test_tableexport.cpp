/*
 * Checks TableExport's writers: the format chosen by extension, delimited files in CSV and text
 * flavours, XLSX workbooks, and the errors for bad extensions, missing folders and failed
 * workbooks. An XLSX result is unpacked with the external unzip program. Its sheet, shared
 * strings, styles and workbook parts are then parsed with QXmlStreamReader, so cell types, values,
 * number formats, bold headers, column widths and the sheet name can all be checked. Each test
 * writes into its own test folder, and most finish by checking that only the expected file is left
 * there.
 */
#include "TempDir.h"
#include "reports/uTableExport.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <optional>

namespace {

using TableExport::TFormat;

// ---- reading an XLSX file back ----

QByteArray ZipMember(const QString& zip, const QString& member)
{
    // Needs an unzip program on the PATH. On failure the expectations are recorded, but whatever
    // was read, possibly nothing, is still returned.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, member});
    EXPECT_TRUE(unzip.waitForFinished(10000)) << "unzip: " << unzip.errorString().toStdString();
    EXPECT_EQ(unzip.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(unzip.exitCode(), 0) << member.toStdString() << ": "
                                   << unzip.readAllStandardError().toStdString();
    return unzip.readAllStandardOutput();
}

// Style is the cell's index into cellXfs; a missing s attribute reads as 0.
struct TSheetCell {
    QString Type; // the t attribute: "s" for a shared string, empty for a number
    int Style = 0;
    QString Value;
};

// Cells keyed by their reference, such as "B2". A start tag of c resets the current cell, its v
// sets the value, and its end tag stores it, so a cell without v is kept with an empty value.
QMap<QString, TSheetCell> SheetCells(const QByteArray& xml)
{
    QMap<QString, TSheetCell> cells;
    QXmlStreamReader reader(xml);
    QString ref;
    TSheetCell cell;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("c")) {
            ref = reader.attributes().value(QLatin1String("r")).toString();
            cell = {reader.attributes().value(QLatin1String("t")).toString(),
                    reader.attributes().value(QLatin1String("s")).toInt(),
                    {}};
        } else if (reader.isStartElement() && reader.name() == QLatin1String("v")) {
            cell.Value = reader.readElementText();
        } else if (reader.isEndElement() && reader.name() == QLatin1String("c")) {
            cells.insert(ref, cell);
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return cells;
}

// Widths of the <col> entries by their first column (1-based).
QMap<int, double> ColumnWidths(const QByteArray& xml)
{
    // A col entry covering several columns is stored once, under its first column.
    QMap<int, double> widths;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("col"))
            widths.insert(reader.attributes().value(QLatin1String("min")).toInt(),
                          reader.attributes().value(QLatin1String("width")).toDouble());
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return widths;
}

QStringList SharedStrings(const QByteArray& xml)
{
    // Each si opens a new entry and every t inside it is appended, so rich-text runs join into one
    // string. Position in the list is the index a sheet cell refers to.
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

// A cell style as it shows: its number format's code and whether its font is bold.
class TStyles {
public:
    // The section records which list the parser is inside. That way a font counts only under
    // fonts, and an xf counts only under cellXfs, not under cellStyleXfs.
    explicit TStyles(const QByteArray& xml)
    {
        QXmlStreamReader reader(xml);
        QString section;
        while (!reader.atEnd()) {
            reader.readNext();
            if (!reader.isStartElement())
                continue;
            const auto name = reader.name();
            const auto attributes = reader.attributes();
            if (name == QLatin1String("numFmts") || name == QLatin1String("fonts") ||
                name == QLatin1String("cellXfs") || name == QLatin1String("cellStyleXfs"))
                section = name.toString();
            else if (name == QLatin1String("numFmt"))
                m_codes.insert(attributes.value(QLatin1String("numFmtId")).toInt(),
                               attributes.value(QLatin1String("formatCode")).toString());
            else if (name == QLatin1String("font") && section == QLatin1String("fonts"))
                m_bold << false;
            else if (name == QLatin1String("b") && section == QLatin1String("fonts"))
                m_bold.last() = true;
            else if (name == QLatin1String("xf") && section == QLatin1String("cellXfs"))
                m_xfs.push_back({attributes.value(QLatin1String("numFmtId")).toInt(),
                                 attributes.value(QLatin1String("fontId")).toInt()});
        }
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    }

    QString FormatCode(int style) const
    {
        // A style index outside cellXfs gives the pair (0, 0) and so "General".
        const int id = m_xfs.value(style).first;
        // The formats every spreadsheet program knows by number are not listed in the file.
        static const QMap<int, QString> builtIn{
            {0, QStringLiteral("General")}, {1, QStringLiteral("0")}, {2, QStringLiteral("0.00")}};
        // Codes listed in the file come first, then the built-in ones. Any other id shows as "#"
        // and its number, for example "#14".
        return m_codes.value(id, builtIn.value(id, QStringLiteral("#%1").arg(id)));
    }
    // Style index to font id to that font's bold flag. An unknown font reads as not bold.
    bool Bold(int style) const { return m_bold.value(m_xfs.value(style).second); }
    // Only the codes written into the file, not the built-in ones.
    QStringList Codes() const { return m_codes.values(); }

private:
    QMap<int, QString> m_codes;
    QList<bool> m_bold;
    QList<QPair<int, int>> m_xfs;
};

QString SheetName(const QString& xlsx)
{
    QXmlStreamReader reader(ZipMember(xlsx, QStringLiteral("xl/workbook.xml")));
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("sheet"))
            return reader.attributes().value(QLatin1String("name")).toString();
    }
    // Returned when the workbook lists no sheet.
    return QStringLiteral("<no sheet>");
}

// A spreadsheet's day number of a date and time (days since 1899-12-30, the fraction the time).
double ExcelSerial(const QDateTime& at)
{
    // For example, 2024-05-06 07:08:09 is day 45418 plus 25689000 ms over 86400000, about
    // 45418.2973.
    return double(QDate(1899, 12, 30).daysTo(at.date())) + at.time().msecsSinceStartOfDay() / 86400000.0;
}

TExportCell Cell(const QVariant& value, const QString& text, int decimals = -1)
{
    // A decimals value of -1 leaves the count of decimals unset.
    return {value, text, decimals};
}

TExportCell TextCell(const QString& text)
{
    // Text cells carry the same string as their value and their text.
    return {text, text};
}

class TableExportTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The application is built once for the whole suite and lives until the program ends. Its
        // argc and argv are static because QCoreApplication keeps references to them.
        static int argc = 1;
        static char name[] = "test_tableexport";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }

    void SetUp() override
    {
        // English is set before each test so that the error texts compare as written.
        ASSERT_EQ(m_lang.SetActiveLanguage(TManagerLanguages::English), TManagerLanguages::English);
    }

    QStringList Files() const
    {
        // Hidden files and folders are listed too, so any leftover temporary file or folder would
        // show up.
        return QDir(m_dir.Path())
            .entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot);
    }

    TdmLang m_lang;
    TTestDir m_dir;
};

// The grid's vehicles and remarks, with what a delimited file must survive.
TExportTable AwkwardTable()
{
    // Contains a separator inside a field, embedded quotes, CRLF and LF breaks, non-ASCII letters,
    // and a null cell with empty text.
    TExportTable table;
    table.Headers = {QStringLiteral("Vehicle"), QStringLiteral("Net [kg]"), QStringLiteral("Remark")};
    table.Rows = {
        {TextCell(QStringLiteral("KR 1;23")), Cell(12000.0, QStringLiteral("12000,0"), 1),
         TextCell(QStringLiteral("say \"stop\""))},
        {TextCell(QStringLiteral("Łódź Żółć")), Cell(8500.5, QStringLiteral("8500,50"), 2),
         TextCell(QStringLiteral("line one\r\nline two"))},
        {TextCell(QStringLiteral("Müßig Straße")), Cell(QVariant(), QString()),
         TextCell(QStringLiteral("a\nb"))},
    };
    return table;
}

} // namespace

// Only the last suffix counts, in any case. A folder named like a file type does not count, and
// .xls is not accepted.
TEST_F(TableExportTest, FormatComesFromTheExtensionInAnyCase)
{
    const struct {
        const char* Path;
        TFormat Format;
    } cases[] = {
        {"weighings.Csv", TFormat::Csv},
        {"/home/op/list.TXT", TFormat::Text},
        {"report.xlsx", TFormat::Xlsx},
        {"report.XLSX", TFormat::Xlsx},
        {"report.xls", TFormat::None},
        {"weighings.dat", TFormat::None},
        {"weighings", TFormat::None},
        {"weighings.csv.gz", TFormat::None},
        {"export.csv/weighings", TFormat::None},
        {"", TFormat::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TableExport::FormatOf(QString::fromUtf8(c.Path)), c.Format) << c.Path;
}

TEST_F(TableExportTest, CsvQuotesEveryFieldWithCrLfAndAByteOrderMark)
{
    const QString path = m_dir.File(QStringLiteral("weighings.csv"));
    QString error;
    // The .csv extension forces quoting of every field.
    ASSERT_TRUE(TableExport::Save(AwkwardTable(), path, QLatin1Char(';'), &error)) << error.toStdString();

    // A UTF-8 byte order mark comes first. Every field is quoted, even an empty one, and quotes
    // are doubled. Line breaks inside a field are kept as they are, and each row ends with CRLF.
    // Numbers are written from their texts, such as "12000,0".
    const QByteArray expected = "\xEF\xBB\xBF"
                                "\"Vehicle\";\"Net [kg]\";\"Remark\"\r\n"
                                "\"KR 1;23\";\"12000,0\";\"say \"\"stop\"\"\"\r\n"
                                "\"Łódź Żółć\";\"8500,50\";\"line one\r\nline two\"\r\n"
                                "\"Müßig Straße\";\"\";\"a\nb\"\r\n";
    EXPECT_EQ(m_dir.ReadFile(QStringLiteral("weighings.csv")), expected);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("weighings.csv")});
}

// In text files a field is quoted only when it holds the separator, a quote, CR or LF. A tab
// therefore needs quotes only when it is the separator.
TEST_F(TableExportTest, TextQuotesOnlyTheFieldsThatNeedIt)
{
    TExportTable table;
    table.Headers = {QStringLiteral("Vehicle"), QStringLiteral("Net; kg"), QStringLiteral("Remark")};
    table.Rows = {
        {TextCell(QStringLiteral("KR 123")), TextCell(QStringLiteral("12000,5")),
         TextCell(QStringLiteral("A;B"))},
        {TextCell(QStringLiteral("tab\there")), TextCell(QStringLiteral("say \"x\"")),
         TextCell(QStringLiteral("Żółw\nźrebię"))},
        {TextCell(QString()), TextCell(QStringLiteral("cr\ronly")), TextCell(QStringLiteral("plain"))},
    };
    const struct {
        const char* Name;
        QChar Separator;
        QByteArray Expected;
    } cases[] = {
        {"semicolon", QLatin1Char(';'),
         "Vehicle;\"Net; kg\";Remark\r\n"
         "KR 123;12000,5;\"A;B\"\r\n"
         "tab\there;\"say \"\"x\"\"\";\"Żółw\nźrebię\"\r\n"
         ";\"cr\ronly\";plain\r\n"},
        {"tab", QLatin1Char('\t'),
         "Vehicle\tNet; kg\tRemark\r\n"
         "KR 123\t12000,5\tA;B\r\n"
         "\"tab\there\"\t\"say \"\"x\"\"\"\t\"Żółw\nźrebię\"\r\n"
         "\t\"cr\ronly\"\tplain\r\n"},
        {"comma", QLatin1Char(','),
         "Vehicle,Net; kg,Remark\r\n"
         "KR 123,\"12000,5\",A;B\r\n"
         "tab\there,\"say \"\"x\"\"\",\"Żółw\nźrebię\"\r\n"
         ",\"cr\ronly\",plain\r\n"},
        // A quote cannot delimit fields: the semicolon stands in.
        {"quote", QLatin1Char('"'),
         "Vehicle;\"Net; kg\";Remark\r\n"
         "KR 123;12000,5;\"A;B\"\r\n"
         "tab\there;\"say \"\"x\"\"\";\"Żółw\nźrebię\"\r\n"
         ";\"cr\ronly\";plain\r\n"},
    };
    for (const auto& c : cases) {
        const QString name = QStringLiteral("%1.txt").arg(QLatin1String(c.Name));
        QString error;
        ASSERT_TRUE(TableExport::Save(table, m_dir.File(name), c.Separator, &error)) << error.toStdString();
        EXPECT_EQ(m_dir.ReadFile(name), c.Expected) << c.Name;
    }
}

// Values become typed cells; their texts are used only when a value cannot be stored.
TEST_F(TableExportTest, XlsxKeepsNumbersAndDatesAsValuesWithTheGridsFormats)
{
    const QDateTime weighed(QDate(2024, 5, 6), QTime(7, 8, 9));
    const QString longRemark(200, QLatin1Char('x'));
    TExportTable table;
    table.SheetName = QStringLiteral("Weighings");
    table.Headers = {QStringLiteral("Vehicle"), QStringLiteral("Gross [kg]"), QStringLiteral("Net [kg]"),
                     QStringLiteral("Axles"),   QStringLiteral("Weighed"),    QStringLiteral("Day"),
                     QStringLiteral("Remark")};
    table.Rows = {
        {TextCell(QStringLiteral("KR 12345")), Cell(12000.0, QStringLiteral("12000.0"), 1),
         Cell(8500.5, QStringLiteral("8500.50"), 2), Cell(3, QStringLiteral("3")),
         Cell(weighed, QStringLiteral("06.05.2024 07:08:09")),
         Cell(weighed.date(), QStringLiteral("06.05.2024")), Cell(QVariant(), QString())},
        {TextCell(QStringLiteral("Łódź Żółć")), Cell(QVariant(), QString(), 1),
         Cell(-250.25, QStringLiteral("-250"), 0), TextCell(QStringLiteral("0042")),
         Cell(QDateTime(), QString()), Cell(QDate(1850, 1, 1), QStringLiteral("01.01.1850")),
         TextCell(longRemark)},
    };
    const QString path = m_dir.File(QStringLiteral("weighings.xlsx"));
    QString error;
    ASSERT_TRUE(TableExport::Save(table, path, QLatin1Char(';'), &error)) << error.toStdString();

    const QByteArray sheetXml = ZipMember(path, QStringLiteral("xl/worksheets/sheet1.xml"));
    const auto cells = SheetCells(sheetXml);
    const QStringList strings = SharedStrings(ZipMember(path, QStringLiteral("xl/sharedStrings.xml")));
    const TStyles styles(ZipMember(path, QStringLiteral("xl/styles.xml")));

    enum TKind { Absent, String, Number };
    const struct {
        const char* Ref;
        TKind Kind;
        QString Text;
        double Number;
        QString Format;
        bool Bold;
    } expected[] = {
        {"A1", String, QStringLiteral("Vehicle"), 0, QStringLiteral("General"), true},
        {"B1", String, QStringLiteral("Gross [kg]"), 0, QStringLiteral("General"), true},
        {"G1", String, QStringLiteral("Remark"), 0, QStringLiteral("General"), true},
        {"A2", String, QStringLiteral("KR 12345"), 0, QStringLiteral("General"), false},
        {"B2", Number, {}, 12000.0, QStringLiteral("0.0"), false},
        {"C2", Number, {}, 8500.5, QStringLiteral("0.00"), false},
        {"D2", Number, {}, 3, QStringLiteral("General"), false},
        {"E2", Number, {}, ExcelSerial(weighed), QStringLiteral("yyyy-mm-dd hh:mm:ss"), false},
        {"F2", Number, {}, ExcelSerial(weighed.date().startOfDay()), QStringLiteral("yyyy-mm-dd"), false},
        {"G2", Absent, {}, 0, {}, false},
        {"A3", String, QStringLiteral("Łódź Żółć"), 0, QStringLiteral("General"), false},
        {"B3", Absent, {}, 0, {}, false},
        {"C3", Number, {}, -250.25, QStringLiteral("0"), false},
        {"D3", String, QStringLiteral("0042"), 0, QStringLiteral("General"), false},
        {"E3", Absent, {}, 0, {}, false},
        {"F3", String, QStringLiteral("01.01.1850"), 0, QStringLiteral("General"), false},
        {"G3", String, longRemark, 0, QStringLiteral("General"), false},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.Ref);
        const QString ref = QLatin1String(e.Ref);
        if (e.Kind == Absent) {
            EXPECT_FALSE(cells.contains(ref));
            continue;
        }
        ASSERT_TRUE(cells.contains(ref));
        const TSheetCell& cell = cells[ref];
        if (e.Kind == String) {
            ASSERT_EQ(cell.Type, QStringLiteral("s"));
            const int index = cell.Value.toInt();
            ASSERT_TRUE(index >= 0 && index < strings.size());
            EXPECT_EQ(strings[index], e.Text);
        } else {
            EXPECT_EQ(cell.Type, QString());
            bool isNumber = false;
            EXPECT_NEAR(cell.Value.toDouble(&isNumber), e.Number, 1e-9);
            EXPECT_TRUE(isNumber) << cell.Value.toStdString();
        }
        EXPECT_EQ(styles.FormatCode(cell.Style), e.Format);
        EXPECT_EQ(styles.Bold(cell.Style), e.Bold);
    }
    // The whole number 12000.0 is written without a decimal point.
    EXPECT_TRUE(sheetXml.contains("<v>12000</v>")) << "a number is stored as the number itself";
    EXPECT_TRUE(styles.Codes().contains(QStringLiteral("0.0")));
    EXPECT_EQ(SheetName(path), QStringLiteral("Weighings"));

    // Widths follow the texts: the axles column narrow, the date wide enough for the date and
    // time, the long remark held back.
    const auto widths = ColumnWidths(sheetXml);
    ASSERT_EQ(widths.size(), 7);
    // The date-and-time text "06.05.2024 07:08:09" has 19 characters, hence the lower bound on its
    // width.
    EXPECT_LT(widths[4], widths[5]);
    EXPECT_GE(widths[5], 19);
    // The 200-character remark is capped at 61 but is still wider than the date.
    EXPECT_LE(widths[7], 61);
    EXPECT_GT(widths[7], widths[5]);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("weighings.xlsx")});
}

TEST_F(TableExportTest, SheetNameIsCutAndCleanedToWhatSpreadsheetsAccept)
{
    const struct {
        QString Given;
        QString Sheet;
    } cases[] = {
        {QStringLiteral("Weighings"), QStringLiteral("Weighings")},
        {QStringLiteral("Ważenia Łódź"), QStringLiteral("Ważenia Łódź")},
        {QStringLiteral("a:b/c\\d?e*f[g]h"), QStringLiteral("a_b_c_d_e_f_g_h")},
        {QStringLiteral("'Quoted'"), QStringLiteral("_Quoted_")},
        {QStringLiteral("Monthly weighings north gate 2024-05"),
         QStringLiteral("Monthly weighings north gate 20")},
        {QString(), QStringLiteral("Sheet1")},
    };
    int n = 0;
    for (const auto& c : cases) {
        TExportTable table;
        table.SheetName = c.Given;
        table.Headers = {QStringLiteral("Vehicle")};
        // Each case gets its own file; the tables have headers but no rows.
        const QString path = m_dir.File(QStringLiteral("sheet%1.xlsx").arg(++n));
        QString error;
        ASSERT_TRUE(TableExport::Save(table, path, QLatin1Char(';'), &error))
            << c.Given.toStdString() << ": " << error.toStdString();
        EXPECT_EQ(SheetName(path), c.Sheet) << c.Given.toStdString();
    }
}

TEST_F(TableExportTest, UnsupportedExtensionIsRefusedAndWritesNothing)
{
    QString error;
    EXPECT_FALSE(TableExport::Save(AwkwardTable(), m_dir.File(QStringLiteral("weighings.xls")),
                                   QLatin1Char(';'), &error));
    EXPECT_EQ(error, QStringLiteral("File type not supported: weighings.xls. Choose .csv, .txt, .xlsx, .html or .rtf."));
    // The refusal happens before anything is written, so the folder stays empty.
    EXPECT_TRUE(Files().isEmpty()) << Files().join(QLatin1Char(' ')).toStdString();
}

TEST_F(TableExportTest, MissingFolderGivesAMessageAndNoFileInEveryFormat)
{
    for (const char* name : {"weighings.csv", "weighings.txt", "weighings.xlsx"}) {
        // The subfolder "missing" is never created, so every format has to fail to open its file.
        const QString path = m_dir.File(QStringLiteral("missing/") + QLatin1String(name));
        QString error;
        EXPECT_FALSE(TableExport::Save(AwkwardTable(), path, QLatin1Char(';'), &error)) << name;
        const QString start =
            QStringLiteral("The file %1 could not be written: ").arg(QDir::toNativeSeparators(path));
        EXPECT_TRUE(error.startsWith(start)) << error.toStdString();
        // Something after the colon gives the reason.
        EXPECT_GT(error.size(), start.size()) << "the reason is given";
        EXPECT_FALSE(QFileInfo::exists(path)) << name;
    }
    EXPECT_TRUE(Files().isEmpty()) << Files().join(QLatin1Char(' ')).toStdString();
}

TEST_F(TableExportTest, ExistingFileIsReplacedWholeOrKeptWhenTheWorkbookFails)
{
    // The old file holds 100000 'o' bytes, so any leftover of it would show in what is read back.
    const QString path = m_dir.WriteFile(QStringLiteral("weighings.xlsx"), QByteArray(100000, 'o'));
    TExportTable table;
    table.Headers = {QStringLiteral("Vehicle")};
    table.Rows = {{TextCell(QStringLiteral("KR 1"))}};
    QString error;
    ASSERT_TRUE(TableExport::Save(table, path, QLatin1Char(';'), &error)) << error.toStdString();
    const QByteArray written = m_dir.ReadFile(QStringLiteral("weighings.xlsx"));
    EXPECT_TRUE(written.startsWith("PK")) << "a zip file, not the old bytes";
    EXPECT_FALSE(written.contains("oooooooo"));

    // More columns than a sheet holds: the workbook cannot be made and the file stays as it was.
    TExportTable tooWide;
    // A sheet holds at most 16384 columns, and this row has one more. There are no headers.
    tooWide.Rows.push_back(std::vector<TExportCell>(16385, TextCell(QStringLiteral("x"))));
    error.clear();
    EXPECT_FALSE(TableExport::Save(tooWide, path, QLatin1Char(';'), &error));
    EXPECT_TRUE(error.startsWith(
        QStringLiteral("The file %1 could not be written: ").arg(QDir::toNativeSeparators(path))))
        << error.toStdString();
    // The earlier workbook is unchanged byte for byte, and no temporary file is left behind.
    EXPECT_EQ(m_dir.ReadFile(QStringLiteral("weighings.xlsx")), written);
    EXPECT_EQ(Files(), QStringList{QStringLiteral("weighings.xlsx")});
}

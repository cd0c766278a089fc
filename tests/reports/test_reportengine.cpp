/*
 * Tests the report engine without a database: template parsing whose faults name the file and
 * line, layout of a parsed template over TReportData into pages of positioned primitives, and
 * rendering those pages as text lines, encoded bytes or a PDF file. Parse expects a template to be
 * valid, Rows builds a dataset with one column "n" whose rows can span three lines, and Texts
 * lists a page's text primitives in order. Layout tests check page breaks, repeated headers and
 * footers, growing and stretched objects, cancellation and progress; render tests check the exact
 * characters and bytes produced.
 */
#include "ReportTestApp.h"
#include "reports/uReportLayout.h"
#include "reports/uReportRender.h"
#include "reports/uReportTemplate.h"
#include "TempDir.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TReportTemplate Parse(const QByteArray& xml)
{
    TReportTemplate report;
    // A failure is reported without stopping the test, and the possibly partial template is still
    // returned.
    const TResultRec result = ReportTemplate::Parse(xml, QStringLiteral("t.ort"), report);
    EXPECT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    return report;
}

TReportDataset Rows(int count, int linesEvery = 0)
{
    TReportDataset rows;
    rows.RowCount = count;
    // The column name is matched ignoring case, and rows count from 0, so row 0 gives "row 1".
    // With linesEvery = 5, rows 1, 6 and 11 get two more lines. Any other name returns nullopt, so
    // the layout resolves it elsewhere, for example from variables.
    rows.Value = [linesEvery](const QString& name, int row) -> std::optional<QString> {
        if (name.compare(QLatin1String("n"), Qt::CaseInsensitive) == 0) {
            QString text = QStringLiteral("row %1").arg(row + 1);
            if (linesEvery > 0 && row % linesEvery == 0)
                text += QStringLiteral("\nsecond line\nthird line");
            return text;
        }
        return std::nullopt;
    };
    return rows;
}

// The texts of a page's primitives, in order.
QStringList Texts(const TReportPage& page)
{
    QStringList texts;
    for (const auto& item : page.Items)
        if (item.Kind == TReportObject::TKind::Text)
            texts << item.Text;
    return texts;
}

} // namespace

TEST(ReportTemplate, FaultsNameTheLineAndTheReason)
{
    const struct {
        const char* xml;
        const char* reason;
        int line;
    } cases[] = {
        {"<other/>", "not a report template", 1},
        {"<report kind=\"color\"/>", "unknown report kind", 1},
        {"<report>\n<band kind=\"data\"/></report>", "needs a dataset", 2},
        {"<report>\n<band kind=\"middle\"/></report>", "unknown band kind", 2},
        {"<report>\n<band kind=\"title\">\n<text x=\"ten\"/></band></report>", "not a number", 3},
        {"<report>\n<band kind=\"title\">\n<text x=\"-1\"/></band></report>", "not a number", 3},
        {"<report>\n<band kind=\"title\">\n<circle/></band></report>", "unknown object", 3},
        {"<report>\n<band kind=\"title\">\n<text frame=\"up\"/></band></report>", "unknown frame side", 3},
        {"<report>\n<band kind=\"title\">\n<text grow=\"yes\"/></band></report>", "not true or false", 3},
        {"<report>\n<page width=\"20\" margin=\"10\"/></report>", "no room", 2},
        {"<report kind=\"text\">\n<page encoding=\"no-such-code\"/></report>", "unknown encoding", 2},
        {"<report>\n<band kind=\"title\">\n<text>unclosed</band></report>", "", 3},
    };
    for (const auto& c : cases) {
        TReportTemplate report;
        const TResultRec result = ReportTemplate::Parse(c.xml, QStringLiteral("bad.ort"), report);
        EXPECT_FALSE(result.Success) << c.xml;
        EXPECT_TRUE(result.ErrorMessage.startsWith(QStringLiteral("bad.ort, line %1: ").arg(c.line)))
            << c.xml << " -> " << result.ErrorMessage.toStdString();
        EXPECT_TRUE(result.ErrorMessage.contains(QLatin1String(c.reason))) << result.ErrorMessage.toStdString();
    }
    TReportTemplate report;
    // A missing file fails with a non-empty message.
    const TResultRec missing = ReportTemplate::Load(QStringLiteral("/nonexistent/r.ort"), report);
    EXPECT_FALSE(missing.Success);
    EXPECT_FALSE(missing.ErrorMessage.isEmpty());
}

TEST(ReportLayout, VariablesAnyCaseRowValuesFirstUnknownOnesWarned)
{
    ReportTestApp::Ensure();
    const TReportTemplate report = Parse(R"(<report><page width="100" height="100" margin="0"/>
        <band kind="title" height="5"><text width="50" height="5">[Title] [[x] [nope]</text></band>
        <band kind="data" dataset="ds" height="5"><text width="50" height="5">[n]/[TITLE]/[ds.N]</text></band>
        <band kind="summary" height="5"><text width="50" height="5">[ds.n]</text></band></report>)");
    TReportData data;
    data.SetVariable(QStringLiteral("TITLE"), QStringLiteral("T"));
    data.SetVariable(QStringLiteral("n"), QStringLiteral("shadowed"));
    data.SetDataset(QStringLiteral("DS"), Rows(2));
    const TReportDocument document = ReportLayout::Run(report, data);
    ASSERT_EQ(document.Pages.size(), 1u);
    // [Title] matches TITLE ignoring case, "[[x]" prints as "[x]", and [nope] prints empty with a
    // warning. In data rows, [n] takes the row's value over the variable n ("shadowed"), and
    // [ds.N] names the dataset in any case. The summary's [ds.n] gives "row 1".
    EXPECT_EQ(Texts(document.Pages[0]), (QStringList{"T [x] ", "row 1/T/row 1", "row 2/T/row 2", "row 1"}));
    EXPECT_EQ(document.Warnings, QStringList{"unknown variable nope"});
}

TEST(ReportLayout, PagesBreakBetweenRowsWithHeadersFootersAndPageNumbers)
{
    ReportTestApp::Ensure();
    // Body 80 mm: title 10, page header 5 each page, footer 5 each page, rows 10 mm (some grow
    // to three lines), column header before the rows of each page, summary after them.
    const TReportTemplate report = Parse(R"(<report><page width="100" height="100" margin="10"/>
        <font size="10"/>
        <band kind="title" height="10"><text width="80" height="10">title</text></band>
        <band kind="page-header" height="5"><text width="80" height="5">header [page]</text></band>
        <band kind="column-header" height="5"><text width="80" height="5">columns</text></band>
        <band kind="data" dataset="ds" height="10" grow="true">
          <text width="40" height="10" grow="true">[n]</text>
          <text x="40" width="40" height="1" stretch="true" frame="all">side</text></band>
        <band kind="summary" height="15"><text width="80" height="15">summary</text></band>
        <band kind="page-footer" height="5"><text width="80" height="5">page [page] of [pages]</text></band>
        </report>)");
    TReportData data;
    // Twelve rows, and every fifth row from the first has three lines, so those rows grow past 10
    // mm.
    data.SetDataset(QStringLiteral("ds"), Rows(12, 5));
    const TReportDocument document = ReportLayout::Run(report, data);
    ASSERT_GE(document.Pages.size(), 3u);
    EXPECT_TRUE(document.Warnings.isEmpty()) << document.Warnings.join(';').toStdString();
    const int pages = int(document.Pages.size());
    int rowsSeen = 0;
    for (int p = 0; p < pages; ++p) {
        const TReportPage& page = document.Pages[p];
        const QStringList texts = Texts(page);
        EXPECT_EQ(texts.count(QStringLiteral("header %1").arg(p + 1)), 1) << p;
        EXPECT_EQ(texts.back(), QStringLiteral("page %1 of %2").arg(p + 1).arg(pages));
        EXPECT_EQ(texts.first(), p == 0 ? QStringLiteral("title") : QStringLiteral("header %1").arg(p + 1));
        double footerTop = 0;
        for (const auto& item : page.Items) {
            if (item.Text.startsWith(QLatin1String("page ")))
                footerTop = item.Box.top();
        }
        // A 100 mm page with a 10 mm margin ends its body at 90, so the 5 mm footer starts at 85
        // on every page.
        EXPECT_DOUBLE_EQ(footerTop, 85.0);
        for (const auto& item : page.Items) {
            if (item.Text.startsWith(QLatin1String("page ")))
                continue;
            // Nothing reaches into the footer or below the top margin: rows are never cut.
            EXPECT_LE(item.Box.bottom(), footerTop + 1e-9) << item.Text.toStdString() << " page " << p + 1;
            // The 1e-9 tolerance absorbs rounding in the laid-out positions.
            EXPECT_GE(item.Box.top(), 10.0 - 1e-9);
            if (item.Text.startsWith(QLatin1String("row "))) {
                ++rowsSeen;
                EXPECT_TRUE(item.Text.startsWith(QStringLiteral("row %1").arg(rowsSeen)));
                if (item.Text.contains(QLatin1Char('\n'))) {
                    EXPECT_GT(item.Box.height(), 10.0) << "a three-line text grows";
                }
            }
            if (item.Text == QLatin1String("side")) {
                // Stretched to its row: the row's text box above it has the same height.
                const auto row = std::find_if(page.Items.begin(), page.Items.end(), [&](const TReportPrimitive& r) {
                    return r.Text.startsWith(QLatin1String("row ")) && std::abs(r.Box.top() - item.Box.top()) < 1e-9;
                });
                ASSERT_NE(row, page.Items.end());
                // The stretched frame takes its row's height, which is never below the band's 10
                // mm.
                EXPECT_DOUBLE_EQ(item.Box.height(), std::max(10.0, row->Box.height()));
            }
        }
        // Pages after the first on which the rows are not yet finished must repeat the column
        // header.
        if (rowsSeen < 12 && p > 0) {
            EXPECT_TRUE(texts.contains(QStringLiteral("columns"))) << "the column header repeats on page " << p + 1;
        }
    }
    EXPECT_EQ(rowsSeen, 12);
    EXPECT_TRUE(Texts(document.Pages.back()).contains(QStringLiteral("summary")));
    EXPECT_EQ(Texts(document.Pages[0]).count(QStringLiteral("columns")), 1);
}

TEST(ReportLayout, CancelStopsBetweenRowsAndProgressCountsPages)
{
    ReportTestApp::Ensure();
    const TReportTemplate report = Parse(R"(<report><page width="100" height="100" margin="0"/>
        <band kind="data" dataset="ds" height="10"><text width="40" height="10">[n]</text></band></report>)");
    TReportData data;
    data.SetDataset(QStringLiteral("ds"), Rows(1000));
    int asked = 0;
    int lastPage = 0;
    ReportLayout::TOptions options;
    // Cancelled turns true on its 26th call. With 10 mm rows on a 100 mm page that has no margin,
    // 25 rows fill pages of 10, 10 and 5, so three pages.
    options.Cancelled = [&] { return ++asked > 25; };
    options.Progress = [&](int page) { lastPage = page; };
    const TReportDocument document = ReportLayout::Run(report, data, options);
    EXPECT_TRUE(document.Cancelled);
    EXPECT_EQ(document.Pages.size(), 3u); // 25 rows of ten to a page
    EXPECT_EQ(lastPage, 3);
}

TEST(ReportRender, TextPagesPutTextInCellsInsideTheirRules)
{
    const TReportTemplate report = Parse(R"(<report kind="text"><page width="30" height="10"/>
        <band kind="title" height="4">
          <text x="0" y="0" width="30" height="3" frame="all" align="center middle">Ticket</text>
          <line x="0" y="3" width="12" height="0"/></band>
        <band kind="data" dataset="ds" height="1" grow="true">
          <text x="0" width="10" height="1">[n]</text>
          <text x="10" width="8" height="1" grow="true" align="right">ab cdefghijkl</text></band>
        </report>)");
    TReportData data;
    data.SetDataset(QStringLiteral("ds"), Rows(2));
    const TReportDocument document = ReportLayout::Run(report, data);
    ASSERT_EQ(document.Pages.size(), 1u);
    // In a text report, sizes count character cells: the framed 30-wide title becomes +---+ rules
    // and the 12-wide line becomes 12 dashes.
    const QStringList lines = ReportRender::TextPageLines(document, 0);
    // The 8-cell right-aligned text in cells 10 to 17 wraps "ab cdefghijkl" into "ab", "cdefghij"
    // and "kl", each ending at cell 17.
    const QStringList expected{
        "+----------------------------+",
        "|           Ticket           |",
        "+----------------------------+",
        "------------",
        "row 1           ab",
        "          cdefghij",
        "                kl",
        "row 2           ab",
        "          cdefghij",
        "                kl",
    };
    EXPECT_EQ(lines.join('\n').toStdString(), expected.join('\n').toStdString());
    // The bytes are the same lines joined and ended with CRLF.
    EXPECT_EQ(ReportRender::TextBytes(document), QByteArray(expected.join(QStringLiteral("\r\n")).toUtf8() + "\r\n"));
}

TEST(ReportRender, TextBytesUseThePageEncodingAndFormFeeds)
{
    TReportDocument document;
    document.Text = true;
    document.PageWidth = 10;
    document.PageHeight = 2;
    document.Encoding = QStringLiteral("ISO-8859-1");
    for (const QString& text : {QStringLiteral("Wägung"), QStringLiteral("łódź")}) {
        TReportPrimitive item;
        item.Box = QRectF(0, 0, 10, 1);
        item.Text = text;
        document.Pages.push_back({{item}});
    }
    // Characters outside ISO-8859-1, such as ł and ź, become '?', and a form feed starts each page
    // after the first.
    EXPECT_EQ(ReportRender::TextBytes(document), QByteArray("W\xe4gung\r\n\f?\xf3" "d?\r\n"));
}

TEST(ReportLayout, WrapText)
{
    const struct {
        const char* text;
        int width;
        bool wrap;
        QStringList lines;
    } cases[] = {
        {"", 5, true, {""}},
        {"one two three", 7, true, {"one two", "three"}},
        {"abcdefghij", 4, true, {"abcd", "efgh", "ij"}},
        {"a\n\nb", 4, true, {"a", "", "b"}},
        {"one two three", 7, false, {"one two"}},
        {"a  b   c", 10, true, {"a  b   c"}},
        {"ab   cd", 4, true, {"ab", "cd"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReportLayout::WrapText(QString::fromUtf8(c.text), c.width, c.wrap), c.lines) << c.text;
}

TEST(ReportRender, AStoppedPdfLeavesNoFileAndSaysNothing)
{
    ReportTestApp::Ensure();
    TReportDocument document;
    document.PageWidth = 100;
    document.PageHeight = 100;
    for (int p = 0; p < 5; ++p) {
        TReportPrimitive item;
        item.Box = QRectF(10, 10, 50, 10);
        item.Text = QStringLiteral("page %1").arg(p + 1);
        item.Font.Family = QStringLiteral("DejaVu Sans");
        document.Pages.push_back({{item}});
    }
    const TTestDir dir;
    QList<int> told;
    // The callback is given each 0-based page index before that page is written, and returning
    // false stops the run. page < 2 lets pages 0 and 1 through and stops at 2, so the calls were
    // {0, 1, 2}.
    TResultRec result = ReportRender::WritePdf(document, dir.File(QStringLiteral("a.pdf")), [&](int page) {
        told << page;
        return page < 2;
    });
    EXPECT_FALSE(result.Success);
    // A stop is a failure with an empty message and leaves no file behind.
    EXPECT_TRUE(result.ErrorMessage.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.File(QStringLiteral("a.pdf"))));
    EXPECT_EQ(told, (QList<int>{0, 1, 2}));
    result = ReportRender::WritePdf(document, dir.File(QStringLiteral("b.pdf")), [](int) { return true; });
    EXPECT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_GT(QFileInfo(dir.File(QStringLiteral("b.pdf"))).size(), 0);
}

/*
 * Checks the shipped receipt templates end to end: each of the four is loaded from the source
 * tree, filled through Receipt::Data with an axle, a single and a two-pass weighing, laid out, and
 * either compared with a golden dump or rendered to PDF or text and searched for its values.
 * Further tests switch the translation and default locale to check Polish and German texts with
 * decimal commas, and check the template chosen for a paper and the formatting of weights. The
 * translator and default QLocale are process-wide, so tests that change them set English (United
 * Kingdom) back.
 */
#include "ReportTestApp.h"
#include "TempDir.h"
#include "reports/uReceipt.h"
#include "reports/uReportRender.h"
#include "reports/uReportTemplate.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

// The four shipped receipts filled with three weighings: laid out and compared with the golden
// dumps under golden/ (ORTAVEL_UPDATE_GOLDEN=1 writes them anew), then written as PDF and read
// back as text.

namespace {

QString SourceDir()
{
    return qEnvironmentVariable("ORTAVEL_SOURCE_DIR");
}

// Loads reports/<name>.ort under ORTAVEL_SOURCE_DIR; a failed load is reported, but the test goes
// on with the template as it stands.
TReportTemplate LoadTemplate(const QString& name)
{
    TReportTemplate report;
    const TResultRec result =
        ReportTemplate::Load(SourceDir() + QStringLiteral("/reports/%1.ort").arg(name), report);
    EXPECT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    return report;
}

// All dates fall in December 2026, so At(14, 9, 30) is 14/12/2026 09:30.
QDateTime At(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 12, day), QTime(hour, minute));
}

// Fields shared by all three cases: unit, operator, print date, licensee lines, two footer lines
// and attributes, one of them long enough to wrap onto a second line.
TReceiptInput Base()
{
    TReceiptInput input;
    input.Unit = QStringLiteral("kg");
    input.Author = QStringLiteral("Jan Nowak");
    input.PrintDate = At(14, 9, 30);
    input.Licensee = {QStringLiteral("Żwirownia Łęczyca Sp. z o.o."), QStringLiteral("ul. Polna 5"),
                      QStringLiteral("+48 42 000 00 00"), QStringLiteral("99-100 Łęczyca")};
    input.Footer[0] = QStringLiteral("Thank you");
    input.Footer[2] = QStringLiteral("Weighbridge 2, verified 2026");
    input.Attributes = {{QStringLiteral("Vehicle number"), QStringLiteral("EL 4711X")},
                        {QStringLiteral("Customer"), QStringLiteral("Kowalski Transport, ul. Długa 17, 90-001 Łódź, "
                                                                    "a name long enough to take a second line")},
                        {QStringLiteral("Material"), QString()}};
    return input;
}

struct TCase {
    const char* name;
    TReceiptInput input;
};

// The weights of each case agree: the axle case's 6100.2 + 9233.6 + 9233.6 = 24567.4, the single
// case's 12345.6 - 4000.25 = 8345.35, and the two-pass case's first axle values add to 31250 and
// its second to 11820.5, whose difference is the net 19429.5.
std::vector<TCase> Cases()
{
    TReceiptInput axles = Base();
    axles.Weighing.Id = 501;
    axles.Weighing.WeightingKind = 0;
    axles.Weighing.CreationDate = At(14, 8, 5);
    axles.Weighing.IdAuthor = 1;
    axles.Weighing.ValueGross = axles.Weighing.ValueNet = 24567.4;
    // Accuracy 0 prints whole numbers, so the receipt is expected to show 24567 and 6100.
    axles.Accuracy = 0;
    axles.Axes = {{1, 6100.2, 0}, {2, 9233.6, 0}, {3, 9233.6, 0}};

    TReceiptInput single = Base();
    single.Weighing.Id = 502;
    single.Weighing.WeightingKind = 1;
    single.Weighing.CreationDate = At(14, 8, 20);
    single.Weighing.IdAuthor = 1;
    single.Weighing.ValueGross = 12345.6;
    single.Weighing.ValueTare = 4000.25;
    single.Weighing.ValueNet = 8345.35;
    single.Accuracy = 2;
    single.ScaleKind = 1;
    single.Axes = {{1, 6000.1, 0}, {2, 6345.5, 0}};

    TReceiptInput twoPasses = Base();
    twoPasses.Weighing.Id = 503;
    twoPasses.Weighing.WeightingKind = 2;
    twoPasses.Weighing.CreationDate = At(13, 16, 45);
    // A second date and a second author mark the two-pass case, and its receipt is expected to
    // name both operators.
    twoPasses.Weighing.CreationDate2 = At(14, 7, 10);
    twoPasses.Weighing.IdAuthor = 1;
    twoPasses.Weighing.IdAuthor2 = 7;
    twoPasses.Author2 = QStringLiteral("Anna Wiśniewska");
    twoPasses.Weighing.ValueGross = 31250;
    twoPasses.Weighing.ValueTare = 11820.5;
    twoPasses.Weighing.ValueNet = 19429.5;
    twoPasses.Accuracy = 1;
    twoPasses.Axes = {{1, 7250, 5820.5}, {2, 12000, 6000}, {3, 12000, 0, true, false}};
    return {{"axles", axles}, {"single", single}, {"double", twoPasses}};
}

const QStringList kTemplates{QStringLiteral("receipt_1_10cm"), QStringLiteral("receipt_1_8cm"),
                             QStringLiteral("receipt_1A4"), QStringLiteral("receipt_txtA4")};

void UseEnglish()
{
    ReportTestApp::UseLanguage(QStringLiteral("en"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

// Writes the PDF into the test folder and returns pdftotext's -layout output, which keeps a label
// and its value on one line so the regular expressions below can match across the whitespace
// between them.
QString PdfText(const QByteArray& pdf, const TTestDir& dir)
{
    const QString path = dir.WriteFile(QStringLiteral("receipt.pdf"), pdf);
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000)) << "pdftotext (poppler-utils) must be installed";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // Ligatures (the "fi" of a font) read back as the letters they join.
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

} // namespace

TEST(Receipt, LayoutsMatchTheirGoldenDumps)
{
    UseEnglish();
    // With ORTAVEL_UPDATE_GOLDEN set, each dump is written to golden/<template>-<case>.txt and the
    // comparison is skipped.
    const bool update = qEnvironmentVariableIsSet("ORTAVEL_UPDATE_GOLDEN");
    const QString goldenDir = SourceDir() + QStringLiteral("/tests/reports/golden");
    for (const QString& name : kTemplates) {
        const TReportTemplate report = LoadTemplate(name);
        for (const TCase& c : Cases()) {
            TReportData data = Receipt::Data(c.input, report.IsText());
            // A plain 120 by 60 dark blue picture is supplied for the logo object, and the layout
            // must then produce no warnings.
            QImage logo(120, 60, QImage::Format_RGB32);
            logo.fill(Qt::darkBlue);
            data.SetPicture(QLatin1String(Receipt::LogoObject), logo);
            const TReportDocument document = ReportLayout::Run(report, data);
            EXPECT_TRUE(document.Warnings.isEmpty()) << name.toStdString() << ": " << document.Warnings.join(';').toStdString();
            QString dump = document.Dump();
            if (report.IsText())
                dump += QStringLiteral("--- as printed\n") + ReportRender::TextPageLines(document, 0).join('\n') + '\n';
            const QString file = QStringLiteral("%1/%2-%3.txt").arg(goldenDir, name, QLatin1String(c.name));
            if (update) {
                QFile out(file);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
                out.write(dump.toUtf8());
                continue;
            }
            QFile in(file);
            ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString() << " (ORTAVEL_UPDATE_GOLDEN=1 writes it)";
            EXPECT_EQ(dump.toStdString(), QString::fromUtf8(in.readAll()).toStdString())
                << name.toStdString() << " / " << c.name;
        }
    }
}

TEST(Receipt, PdfsCarryTheValuesUnitsDatesAndOperators)
{
    UseEnglish();
    const TTestDir dir;
    const auto cases = Cases();
    for (const QString& name : kTemplates) {
        const TReportTemplate report = LoadTemplate(name);
        for (const TCase& c : cases) {
            // No logo is set here; only the texts are checked.
            const TReportDocument document = ReportLayout::Run(report, Receipt::Data(c.input, report.IsText()));
            // A text receipt is printed as its text; its PDF is only what the preview shows.
            const QString text = report.IsText() ? QString::fromUtf8(ReportRender::TextBytes(document))
                                                 : PdfText(ReportRender::PdfBytes(document), dir);
            const std::string where = name.toStdString() + " / " + c.name + "\n" + text.toStdString();
            EXPECT_TRUE(text.contains(QStringLiteral("Weighing receipt No %1").arg(c.input.Weighing.Id))) << where;
            EXPECT_TRUE(text.contains(QStringLiteral("Żwirownia Łęczyca Sp. z o.o."))) << where;
            // en_GB dates read day/month/year, so the PrintDate At(14, 9, 30) prints as 14/12/2026
            // 09:30.
            EXPECT_TRUE(text.contains(QStringLiteral("Printing date 14/12/2026 09:30"))) << where;
            EXPECT_TRUE(text.contains(QStringLiteral("Weighbridge 2, verified 2026"))) << where;
            const QString kind = QLatin1String(c.name);
            if (kind == QLatin1String("axles")) {
                // No decimals: 24567.4 prints 24567, its rows their own rounded values.
                EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Axle weighing\\s+24567\\s+kg")))) << where;
                EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Axle 1\\s+6100 kg")))) << where;
                // An axle weighing is expected to print no tare line.
                EXPECT_FALSE(text.contains(QStringLiteral("Tare"))) << where;
                EXPECT_TRUE(text.contains(QStringLiteral("Operator Jan Nowak"))) << where;
            } else if (kind == QLatin1String("single")) {
                EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Gross\\s+12345.60\\s+kg")))) << where;
                EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Tare\\s+4000.25\\s+kg")))) << where;
                EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Net\\s+8345.35\\s+kg")))) << where;
                // Wheel 2 of the single case shows 6345.5 with two decimals and nothing after it
                // on the line.
                EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Wheel 2\\s+6345.50 kg\\s*\n")))) << where;
                EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Weighing date\\s+14/12/2026 08:20")))) << where;
                EXPECT_FALSE(text.contains(QStringLiteral("Weighing date 2"))) << where;
            } else {
                EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Weighing 1\\s+31250.0\\s+kg")))) << where;
                EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Weighing 2\\s+11820.5\\s+kg")))) << where;
                EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Net\\s+19429.5\\s+kg")))) << where;
                EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Axle 1\\s+7250.0 kg\\s+5820.5 kg")))) << where;
                // The third axle of the two-pass case must end its line right after its first
                // value.
                EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Axle 3\\s+12000.0 kg\\s*\n")))) << where;
                EXPECT_TRUE(text.contains(QStringLiteral("Operators Jan Nowak, Anna Wiśniewska"))) << where;
                EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Weighing date 1\\s+13/12/2026 16:45")))) << where;
                EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Weighing date 2\\s+14/12/2026 07:10")))) << where;
                if (report.IsText()) {
                    // In the text template, the first date is followed on the same line by the
                    // label of the second date.
                    EXPECT_TRUE(text.contains(QStringLiteral("13/12/2026 16:45, Weighing date 2"))) << where;
                }
            }
        }
    }
}

TEST(Receipt, TextsFollowTheLanguageAndTheDecimalMark)
{
    const TTestDir dir;
    const TCase twoPasses = Cases()[2];
    const struct {
        const char* language;
        QLocale locale;
        QStringList expected;
    } cases[] = {
        {"pl", QLocale(QLocale::Polish, QLocale::Poland),
         {"Kwit wagowy nr 503", "Operatorzy Jan Nowak, Anna Wiśniewska", "31250,0", "Żwirownia Łęczyca"}},
        {"de", QLocale(QLocale::German, QLocale::Germany),
         {"Wiegeschein Nr. 503", "Bediener Jan Nowak, Anna Wiśniewska", "11820,5", "Żwirownia Łęczyca"}},
    };
    // Each language installs its translations and sets its locale before the templates are laid
    // out; the licensee's Polish letters must come through in every case.
    for (const auto& c : cases) {
        ReportTestApp::UseLanguage(QLatin1String(c.language));
        QLocale::setDefault(c.locale);
        for (const QString& name : kTemplates) {
            const TReportTemplate report = LoadTemplate(name);
            TReportData data = Receipt::Data(twoPasses.input, report.IsText());
            QImage logo(120, 60, QImage::Format_RGB32);
            logo.fill(Qt::darkBlue);
            data.SetPicture(QLatin1String(Receipt::LogoObject), logo);
            const QByteArray pdf = ReportRender::PdfBytes(ReportLayout::Run(report, data));
            // ORTAVEL_KEEP_PDFS=folder keeps the PDFs for looking at them.
            if (const QString keep = qEnvironmentVariable("ORTAVEL_KEEP_PDFS"); !keep.isEmpty()) {
                QFile out(QStringLiteral("%1/%2-%3.pdf").arg(keep, name, QLatin1String(c.language)));
                EXPECT_TRUE(out.open(QIODevice::WriteOnly) && out.write(pdf) == pdf.size());
            }
            const QString text = PdfText(pdf, dir);
            for (const QString& expected : c.expected)
                EXPECT_TRUE(text.contains(expected)) << c.language << " " << name.toStdString() << ": "
                                                     << expected.toStdString() << "\n" << text.toStdString();
        }
    }
    // Puts English back for tests run later in the same process.
    UseEnglish();
}

TEST(Receipt, TemplateChoiceAndWeightTexts)
{
    const struct {
        bool graphic;
        int paper;
        const char* name;
    } templates[] = {{true, 0, "receipt_1A4"},    {true, 1, "receipt_1A4"},    {true, 2, "receipt_1_8cm"},
                     {true, 3, "receipt_1_10cm"}, {true, 7, "receipt_1A4"},    {false, 2, "receipt_txtA4"}};
    // Paper 2 and 3 pick the 8 cm and 10 cm graphic receipts, the other papers tried fall back to
    // A4, and a text receipt is receipt_txtA4 whatever the paper.
    for (const auto& t : templates)
        EXPECT_EQ(Receipt::TemplateName(t.graphic, t.paper), QLatin1String(t.name)) << t.paper;

    // Polish locale, so the expected texts use a decimal comma.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // Rounding cases: -0.4 and -0.04 must print no minus sign, -0.5 at 0 decimals rounds away from
    // zero to -1, and 2.675 at 2 decimals must come out as 2,68 although its binary value lies
    // just below 2.675.
    const struct {
        double value;
        int accuracy;
        const char* text;
    } weights[] = {{12345.6, 0, "12346"},  {12345.6, 2, "12345,60"}, {-0.4, 0, "0"},     {-0.04, 1, "0,0"},
                   {-0.5, 0, "-1"},        {2.675, 2, "2,68"},        {1250, 2, "1250,00"}, {0.1, -1, "0,1"}};
    for (const auto& w : weights)
        EXPECT_EQ(Receipt::WeightText(w.value, w.accuracy), QLatin1String(w.text)) << w.value << " " << w.accuracy;
    // Restores the English default locale that the other tests expect.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

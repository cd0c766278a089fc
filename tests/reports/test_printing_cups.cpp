// Printing through a real CUPS scheduler of our own (scripts/cups-test-server): jobs reach the
// named or the default queue with their copies and without a dialog, text arrives byte for
// byte, and a queue that refuses says so.
#include "CupsScheduler.h"
#include "ReportTestApp.h"
#include "TempDir.h"
#include "reports/uPrintSpool.h"
#include "reports/uReceipt.h"
#include "reports/uReportRender.h"
#include "reports/uReportTemplate.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// One CUPS scheduler serves the whole suite: it is started once before the first test and deleted
// after the last, and its pointer and start result are shared by every test through the static
// members.
class PrintingCups : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ReportTestApp::UseLanguage(QStringLiteral("en"));
        s_cups = new TCupsScheduler;
        // A failed start is recorded, not asserted, so each test's SetUp can fail with the
        // scheduler's own message.
        s_started = s_cups->Start(s_startError);
    }

    static void TearDownTestSuite()
    {
        delete s_cups;
        s_cups = nullptr;
    }

    void SetUp() override { ASSERT_TRUE(s_started) << s_startError.toStdString(); }

    // Returns what the scheduler received for a queue and job number, one byte array per printed
    // copy; the job number is the Status of a successful Print.
    static std::vector<QByteArray> Printed(const QString& queue, int job) { return s_cups->Printed(queue, job); }

    static TReportDocument ReceiptDocument(const QString& name)
    {
        TReportTemplate report;
        const TResultRec loaded = ReportTemplate::Load(
            qEnvironmentVariable("ORTAVEL_SOURCE_DIR") + QStringLiteral("/reports/%1.ort").arg(name), report);
        // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
        // returning void.
        EXPECT_TRUE(loaded.Success) << loaded.ErrorMessage.toStdString();
        TReceiptInput input;
        input.Weighing.Id = 4242;
        input.Weighing.WeightingKind = 1;
        input.Weighing.CreationDate = QDateTime(QDate(2026, 12, 14), QTime(10, 0));
        input.Weighing.ValueGross = 9000;
        input.Weighing.ValueTare = 3000;
        input.Weighing.ValueNet = 6000;
        input.Unit = QStringLiteral("kg");
        input.Author = QStringLiteral("Jan Nowak");
        input.PrintDate = input.Weighing.CreationDate;
        // Lays out the template with a fixed receipt whose net, 6000, is the gross 9000 less the
        // tare 3000.
        return ReportLayout::Run(report, Receipt::Data(input, report.IsText()));
    }

    static inline TCupsScheduler* s_cups = nullptr;
    static inline QString s_startError;
    static inline bool s_started = false;
};

} // namespace

TEST_F(PrintingCups, ThreeCopiesOfAPdfReachTheNamedPrinter)
{
    EXPECT_TRUE(PrintSpool::Printers().contains(QStringLiteral("ortavel-test")));
    // The test queue must also be the default, which the raw-text test relies on because it names
    // no printer.
    EXPECT_EQ(PrintSpool::DefaultPrinter(), QStringLiteral("ortavel-test"));
    PrintSpool::TJob job;
    job.Printer = QStringLiteral("ortavel-test");
    job.Title = QStringLiteral("Weighing receipt No 4242");
    job.Copies = 3;
    job.Data = ReportRender::PdfBytes(ReceiptDocument(QStringLiteral("receipt_1_10cm")));
    const TResultRec result = PrintSpool::Print(job);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    const auto copies = Printed(QStringLiteral("ortavel-test"), result.Status);
    ASSERT_EQ(copies.size(), 3u);
    for (const QByteArray& copy : copies)
        EXPECT_EQ(copy, job.Data);
    const TTestDir dir;
    // The third copy is read back with pdftotext to show that the stored bytes are a readable PDF
    // holding the title.
    const QString pdf = dir.WriteFile(QStringLiteral("copy.pdf"), copies[2]);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    text.waitForFinished(30000);
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Weighing receipt No 4242")));
}

TEST_F(PrintingCups, ATextReceiptArrivesAsRawTextOnTheDefaultPrinter)
{
    PrintSpool::TJob job;
    // No Printer is set, so the job goes to the default queue, and Raw sends the bytes without
    // conversion.
    job.Format = PrintSpool::TFormat::Raw;
    job.Title = QStringLiteral("text receipt");
    job.Data = ReportRender::TextBytes(ReceiptDocument(QStringLiteral("receipt_txtA4")));
    // Checked before printing, so a rendering fault is not mistaken for a printing one.
    ASSERT_TRUE(job.Data.contains("Weighing receipt No 4242"));
    const TResultRec result = PrintSpool::Print(job);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    const auto copies = Printed(QStringLiteral("ortavel-test"), result.Status);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0], job.Data);
}

TEST_F(PrintingCups, ARefusingOrMissingPrinterIsAnErrorThatNamesIt)
{
    const struct {
        const char* printer;
        const char* reason;
    } cases[] = {{"ortavel-stopped", "not accepting jobs"}, {"no-such-printer", "no-such-printer"}};
    for (const auto& c : cases) {
        PrintSpool::TJob job;
        job.Printer = QLatin1String(c.printer);
        job.Data = "text";
        job.Format = PrintSpool::TFormat::Raw;
        const TResultRec result = PrintSpool::Print(job);
        EXPECT_FALSE(result.Success) << c.printer;
        EXPECT_TRUE(result.ErrorMessage.contains(QLatin1String(c.printer))) << result.ErrorMessage.toStdString();
        EXPECT_TRUE(result.ErrorMessage.contains(QLatin1String(c.reason), Qt::CaseInsensitive))
            << result.ErrorMessage.toStdString();
    }
    // The refused job must leave no output at all on the stopped queue.
    EXPECT_FALSE(s_cups->Output(QStringLiteral("ortavel-stopped")).exists());

    // No scheduler at all: said so, with its address, also for the default printer.
    const QByteArray server = qgetenv("CUPS_SERVER");
    // Points the client at a socket that does not exist inside the scheduler's folder; the saved
    // value is put back before the checks so that the last line, which reuses the same job,
    // reaches the scheduler again.
    qputenv("CUPS_SERVER", s_cups->Folder().toUtf8() + "/gone.sock");
    PrintSpool::TJob job;
    job.Data = "text";
    const TResultRec result = PrintSpool::Print(job);
    qputenv("CUPS_SERVER", server);
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(result.ErrorMessage.contains(QStringLiteral("gone.sock"))) << result.ErrorMessage.toStdString();
    EXPECT_TRUE(PrintSpool::Print(job).Success) << "the scheduler is found again";
}

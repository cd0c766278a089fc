// Receipts of weighings stored through the station's own save, read back from a real database:
// both passes side by side, the scale's printer settings, and failures that never undo a weighing.
#include "../station/StationDb.h"
#include "ReportTestApp.h"
#include "TempDir.h"
#include "TestDatabase.h"
#include "reports/cManagerReports.h"
#include "reports/cServiceReports.h"
#include "reports/uReportRender.h"
#include "station/cManagerCustomScale.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace StationDb;

namespace {
// Checks that weighings saved through the station's own save produce receipts from a real test
// database, both by reading the receipt rows directly and by printing or previewing through
// TManagerReports. The fixture wires TManagerReports with lambdas that record print jobs and
// previews in vectors, return the scale settings only while scaleKnown is set, and fail printing
// whenever printerError holds text. TReceiptPort hands the station's receipt request to that
// manager, so storing a weighing can print. Weighing builds a first or second pass, Store saves it
// and returns the id, and PdfText turns a captured PDF job back into text for matching.
constexpr int kSerial = 1;
constexpr int kEpd1 = 18;
constexpr int kKg = 23;

// The station's port as the program wires it: the receipt manager prints to the scale's printer.
class TReceiptPort : public IWeighingReceipt {
public:
    // The reference must outlive the port; the fixture declares reports before port, so reports is
    // destroyed after the port.
    explicit TReceiptPort(TManagerReports& reports) : m_reports(reports) {}
    // The station's flag is ignored and true is always passed, so every receipt the station asks
    // for goes to the Print callback, never to Preview.
    TResultRec PrintReceipt(int idWeighting, bool) override { return m_reports.PrintReceipt(idWeighting, true); }

private:
    TManagerReports& m_reports;
};

class ReceiptDb : public ::testing::Test {
protected:
    ReceiptDb()
    {
        ReportTestApp::UseLanguage(QStringLiteral("en"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        AddOperator(db.Connection(), 7, QStringLiteral("anna"));
        scaleId = InsertScale(db.Connection(), QStringLiteral("Bridge"));
        TManagerReports::TEnvironment reportsEnv;
        reportsEnv.Connection = [this] { return &db.Connection(); };
        // Only the fixture's scale is known, and only while scaleKnown is true; a null result is
        // what FailuresLeaveTheWeighingStoredAndSayWhy uses to get the "not set up on this
        // computer" error.
        reportsEnv.Scale = [this](int id) -> const TScale* { return id == scaleId && scaleKnown ? &settings : nullptr; };
        // User 7 is Anna and every other id is Jan Nowak, so kAdmin, the first pass's author,
        // appears as Jan Nowak on the receipt's operator line.
        reportsEnv.UserName = [](int id) { return id == 7 ? QStringLiteral("Anna Wiśniewska") : QStringLiteral("Jan Nowak"); };
        reportsEnv.UnitName = [](int id) { return id == kKg ? QStringLiteral("kg") : QString(); };
        reportsEnv.ReportsFolder = qEnvironmentVariable("ORTAVEL_SOURCE_DIR") + QStringLiteral("/reports");
        // Every job is recorded even when it fails. Success holds only while printerError is
        // empty, and Status is the running count of jobs, for example 1 for the first job.
        reportsEnv.Print = [this](const PrintSpool::TJob& job) {
            jobs.push_back(job);
            TResultRec result;
            result.Success = printerError.isEmpty();
            result.ErrorMessage = printerError;
            result.Status = int(jobs.size());
            return result;
        };
        reportsEnv.Preview = [this](const TReportDocument& document) { previews.push_back(document); };
        reports = std::make_unique<TManagerReports>(reportsEnv);
        port = std::make_unique<TReceiptPort>(*reports);

        TManagerCustomScale::TEnvironment env;
        env.Service.Connection = [this] { return &db.Connection(); };
        // The user is read at every save, so setting user = 7 before the second pass makes 7 the
        // second author.
        env.Service.CurrentUserId = [this] { return user; };
        env.Receipt = port.get();
        station = std::make_unique<TManagerCustomScale>(std::move(env));

        // These settings are what the Scale callback returns at print time, so a test can change
        // printer, copies or format between stores.
        settings.SetId(scaleId);
        settings.SetAccuracy(1);
        settings.SetReceiptAutoPrint(true);
        settings.SetReceiptPrintGraphic(true);
        settings.SetIdReceiptWeight(3);
        settings.SetReceiptDefaultPrinter(false);
        settings.SetReceiptPrinterName(QStringLiteral("bridge-printer"));
        settings.SetReceiptCopyNbr(3);
        settings.SetReceiptFooter1(QStringLiteral("Keep this receipt"));
    }

    // The station's weighing with the given axles (of the given pass); `id` > 0 completes a
    // stored first pass.
    std::unique_ptr<TCustomScale> Weighing(int kind, const std::vector<double>& axles, int pass = 1, int id = 0)
    {
        auto scale = std::make_unique<TCustomScale>();
        scale->SetId(scaleId);
        scale->SetIdMeasurer(kEpd1);
        scale->SetIdMeasurerConnection(kSerial);
        scale->SetIdUnit(kKg);
        scale->SetAccuracy(1);
        // The auto-print flag is copied from the settings, so
        // PreviewShowsTheReceiptWithoutPrinting can turn printing off before the weighing is
        // built.
        scale->SetReceiptAutoPrint(settings.ReceiptAutoPrint());
        auto value = std::make_unique<TWeightingAttribTypeValue>();
        value->SetIdAttributeType(TCustomScale::VehicleNumberType);
        value->SetIdDictDataType(17);
        value->SetAttrValue(QStringLiteral("EL 4711X"));
        scale->ListAttributeValues().push_back(std::move(value));
        auto& w = scale->WeightingItem();
        w.SetWeightingKind(kind);
        double sum = 0;
        for (std::size_t i = 0; i < axles.size(); ++i) {
            auto a = std::make_unique<TItemWeightAxis>();
            a->SetAxisNumber(int(i) + 1);
            a->SetWeighingNumber(pass);
            a->SetValueReal(axles[i]);
            a->AddReading(false, QDateTime::currentDateTime(), axles[i]);
            a->SetIsModified(true);
            w.Axles().push_back(std::move(a));
            sum += axles[i];
        }
        // The pass total is the sum of its axles, for example {7000, 12000, 12000} gives 31000. It
        // becomes the gross on pass 1 and the tare on any later pass.
        w.SetValueReal(sum);
        if (pass == 1)
            w.SetValueGross(sum);
        else
            w.SetValueTare(sum);
        // A positive id marks a completed first pass. Author kAdmin and a creation date are set as
        // that stored pass would carry them, while the save records the current user as the second
        // author.
        if (id > 0) {
            w.SetId(id);
            w.SetIdAuthor(kAdmin);
            w.SetCreationDate(QDateTime::currentDateTime());
        }
        w.SetIsModified(true);
        return scale;
    }

    // Returns result.Status, which the save fills with the weighing's id. EXPECT rather than
    // ASSERT lets the calling test go on, and lastMessage keeps the save's message so a failed
    // print can be checked.
    int Store(TCustomScale& scale)
    {
        TResultRec result;
        station->SaveWeighting(scale, result);
        EXPECT_TRUE(result.Success) << result.ErrorMessage.toStdString();
        lastMessage = result.Message;
        return result.Status;
    }

    // pdftotext with -layout keeps table columns on one line, which regexes such as "Axle
    // 1\s+7000.0 kg\s+5800.0 kg" rely on. "-" sends the text to stdout, and the wait is capped at
    // 30 s.
    QString PdfText(const QByteArray& pdf)
    {
        const QString path = dir.WriteFile(QStringLiteral("r.pdf"), pdf);
        QProcess process;
        process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    TTestDatabase db;
    TTestDir dir;
    TScale settings;
    std::unique_ptr<TManagerReports> reports;
    std::unique_ptr<TReceiptPort> port;
    std::unique_ptr<TManagerCustomScale> station;
    std::vector<PrintSpool::TJob> jobs;
    std::vector<TReportDocument> previews;
    QString printerError;
    QString lastMessage;
    int scaleId = 0;
    int user = kAdmin;
    bool scaleKnown = true;
};

} // namespace

TEST_F(ReceiptDb, ReadsPairBothPassesByAxleNumberAndFindOneWeighing)
{
    auto first = Weighing(wkDouble, {7000, 12000, 12000});
    const int id = Store(*first);
    ASSERT_GT(id, 0);
    user = 7;
    auto second = Weighing(wkDouble, {5800, 6000}, 2, id);
    // Completing the pass keeps the same id, so first and second pass are one weighing row.
    ASSERT_EQ(Store(*second), id);
    // A deleted axle of the second pass is not the receipt's.
    Exec(db.Connection(), QStringLiteral("update WEIGHT_AXES set IS_DELETED = 1 where ID_WEIGHTING = ? and "
                                         "WEIGHTING_NUMBER = 2 and AXIS_NUMBER = 2"),
         {id});

    TServiceReports service([this] { return &db.Connection(); });
    std::vector<TItemWeightAxisReceipt> axes;
    ASSERT_TRUE(service.LoadReceiptAxes(id, axes));
    // There is one row per axle number across both passes: three axles in pass 1, while pass 2's
    // axle 2 was just marked deleted.
    ASSERT_EQ(axes.size(), 3u);
    const struct {
        int number;
        double first;
        bool hasSecond;
        double second;
    } expected[] = {{1, 7000, true, 5800}, {2, 12000, false, 0}, {3, 12000, false, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(axes[i].AxisNumber, expected[i].number);
        EXPECT_DOUBLE_EQ(axes[i].ValueReal1, expected[i].first);
        EXPECT_TRUE(axes[i].HasValue1);
        EXPECT_EQ(axes[i].HasValue2, expected[i].hasSecond) << i;
        EXPECT_DOUBLE_EQ(axes[i].ValueReal2, expected[i].second);
    }

    TWeightingListRow row;
    bool found = false;
    ASSERT_TRUE(service.LoadWeighingForReceipt(id, row, found));
    EXPECT_TRUE(found);
    EXPECT_EQ(row.Id, id);
    EXPECT_EQ(row.IdAuthor, kAdmin);
    EXPECT_EQ(row.IdAuthor2, 7);
    EXPECT_TRUE(row.CreationDate2.isValid());
    // The gross is 7000 + 12000 + 12000 = 31000, and the tare is 5800 + 6000 = 11800.
    EXPECT_DOUBLE_EQ(row.ValueGross, 31000);
    EXPECT_DOUBLE_EQ(row.ValueTare, 11800);
    // An unknown id is not an error: the call succeeds and only found turns false.
    ASSERT_TRUE(service.LoadWeighingForReceipt(id + 1000, row, found));
    EXPECT_FALSE(found);
}

TEST_F(ReceiptDb, CompletedWeighingPrintsOneJobToTheScalesPrinterWithItsCopies)
{
    // The odd decimals test the one-decimal accuracy: axle 1 shows 7000.0, and the second pass
    // 5800 + 6000.06 = 11800.06 shows as 11800.1.
    auto first = Weighing(wkDouble, {7000.04, 12000});
    const int id = Store(*first);
    EXPECT_TRUE(jobs.empty()) << "a first pass prints nothing";
    user = 7;
    auto second = Weighing(wkDouble, {5800, 6000.06}, 2, id);
    Store(*second);
    ASSERT_EQ(jobs.size(), 1u);
    // A successful print leaves no message on the station's result.
    EXPECT_TRUE(lastMessage.isEmpty());
    const PrintSpool::TJob& job = jobs[0];
    EXPECT_EQ(job.Printer, QStringLiteral("bridge-printer"));
    EXPECT_EQ(job.Copies, 3);
    EXPECT_EQ(job.Format, PrintSpool::TFormat::Pdf);
    EXPECT_EQ(job.Title, QStringLiteral("Weighing receipt No %1").arg(id));
    const QString text = PdfText(job.Data);
    for (const QString& expected :
         {QStringLiteral("Weighing receipt No %1").arg(id), QStringLiteral("Operators Jan Nowak, Anna Wiśniewska"),
          QStringLiteral("EL 4711X"), QStringLiteral("Keep this receipt")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Axle 1\\s+7000.0 kg\\s+5800.0 kg")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Weighing 2\\s+11800.1\\s+kg")))) << text.toStdString();

    // The default printer and a text receipt: raw bytes, no printer name.
    settings.SetReceiptDefaultPrinter(true);
    settings.SetReceiptPrintGraphic(false);
    settings.SetReceiptCopyNbr(0);
    auto single = Weighing(wkSingle, {4000, 5000});
    const int singleId = Store(*single);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_TRUE(jobs[1].Printer.isEmpty());
    EXPECT_EQ(jobs[1].Copies, 1);
    EXPECT_EQ(jobs[1].Format, PrintSpool::TFormat::Raw);
    const QString raw = QString::fromUtf8(jobs[1].Data);
    EXPECT_TRUE(raw.contains(QStringLiteral("Weighing receipt No %1").arg(singleId))) << raw.toStdString();
    // The gross is 4000 + 5000 = 9000, printed with the accuracy's one decimal.
    EXPECT_TRUE(raw.contains(QRegularExpression(QStringLiteral("Gross\\s+9000.0 kg")))) << raw.toStdString();
}

TEST_F(ReceiptDb, FailuresLeaveTheWeighingStoredAndSayWhy)
{
    // A printer that refuses: stored, and the station's result says the receipt is missing.
    printerError = QStringLiteral("Printing on bridge-printer failed: not accepting jobs");
    auto single = Weighing(wkSingle, {4000});
    const int id = Store(*single);
    ASSERT_GT(id, 0);
    // The row is still stored after the printer refused; a failed receipt does not undo the save.
    EXPECT_EQ(Scalar(db.Connection(), QStringLiteral("select count(*) from WEIGHTINGS where ID = ?"), {id}).toInt(), 1);
    EXPECT_TRUE(lastMessage.contains(QStringLiteral("receipt was not printed"))) << lastMessage.toStdString();
    EXPECT_TRUE(lastMessage.contains(printerError)) << lastMessage.toStdString();

    // Printed again from the list once the printer works.
    printerError.clear();
    EXPECT_TRUE(reports->PrintReceipt(id, true).Success);

    // A missing template, a weighing of a scale this computer does not know, a weighing that
    // does not exist: each a message, no job.
    const std::size_t printed = jobs.size();
    // Builds a separate manager over a chosen templates folder whose Print always succeeds, so
    // only the template decides the outcome.
    const auto missing = [&](const QString& folder) {
        TManagerReports::TEnvironment e;
        e.Connection = [this] { return &db.Connection(); };
        e.Scale = [this](int) -> const TScale* { return &settings; };
        e.ReportsFolder = folder;
        e.Print = [this](const PrintSpool::TJob& job) {
            jobs.push_back(job);
            TResultRec r;
            r.Success = true;
            return r;
        };
        return TManagerReports(e);
    };
    // The empty temporary folder has no template, so the error names the missing file's full
    // native path.
    TResultRec result = missing(dir.Path()).PrintReceipt(id, true);
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(result.ErrorMessage.contains(QDir::toNativeSeparators(dir.File(QStringLiteral("receipt_1_10cm.ort")))))
        << result.ErrorMessage.toStdString();
    dir.WriteFile(QStringLiteral("receipt_1_10cm.ort"), "<report><band kind=\"odd\"/></report>");
    result = missing(dir.Path()).PrintReceipt(id, true);
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(result.ErrorMessage.contains(QStringLiteral("receipt_1_10cm.ort, line 1"))) << result.ErrorMessage.toStdString();

    scaleKnown = false;
    result = reports->PrintReceipt(id, true);
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(result.ErrorMessage.contains(QStringLiteral("not set up on this computer"))) << result.ErrorMessage.toStdString();
    scaleKnown = true;
    result = reports->PrintReceipt(id + 1000, true);
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(result.ErrorMessage.contains(QString::number(id + 1000)));
    // None of the four failures above added a job.
    EXPECT_EQ(jobs.size(), printed);

    // A deleted weighing's ticket would pass for a valid one: neither printed nor previewed.
    Exec(db.Connection(), QStringLiteral("update WEIGHTINGS set IS_DELETED = 1 where ID = ?"), {id});
    const std::size_t previewed = previews.size();
    // A deleted weighing is refused with the same message whether the receipt goes to the printer
    // (true) or to preview (false).
    for (const bool toPrinter : {true, false}) {
        result = reports->PrintReceipt(id, toPrinter);
        EXPECT_FALSE(result.Success);
        EXPECT_EQ(result.ErrorMessage,
                  QStringLiteral("Weighing %1 is deleted; no receipt is printed for it.").arg(id));
    }
    EXPECT_EQ(jobs.size(), printed);
    EXPECT_EQ(previews.size(), previewed);
}

TEST_F(ReceiptDb, PreviewShowsTheReceiptWithoutPrinting)
{
    // With auto print off, Store prints nothing, so every document seen below comes from preview.
    settings.SetReceiptAutoPrint(false);
    auto single = Weighing(wkSingle, {4000});
    const int id = Store(*single);
    ASSERT_TRUE(jobs.empty());
    ASSERT_TRUE(reports->PrintReceipt(id, false).Success);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(previews[0].Name, QStringLiteral("receipt_1_10cm"));
    EXPECT_TRUE(previews[0].Dump().contains(QStringLiteral("\"Weighing receipt No %1\"").arg(id)));
    // Without a logo the picture object is still laid out, but with a 0x0 image.
    EXPECT_TRUE(previews[0].Dump().contains(QStringLiteral("picture PictureLogo 3.0 13.0 26.0x15.0 image=0x0")))
        << "no logo unless the scale prints one";

    // The scale's logo on a graphic receipt; a text receipt has none.
    QImage logo(64, 32, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const QString logoPath = dir.File(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(logoPath));
    settings.SetLogoPath(logoPath);
    settings.SetLogoPrint(true);
    ASSERT_TRUE(reports->PrintReceipt(id, false).Success);
    EXPECT_TRUE(previews.back().Dump().contains(QStringLiteral("picture PictureLogo 3.0 13.0 26.0x15.0 image=64x32")))
        << previews.back().Dump().toStdString();
    settings.SetReceiptPrintGraphic(false);
    ASSERT_TRUE(reports->PrintReceipt(id, false).Success);
    // A text receipt comes back as a text document, and its dump has no picture at all.
    EXPECT_TRUE(previews.back().Text);
    EXPECT_FALSE(previews.back().Dump().contains(QStringLiteral("picture")));
}

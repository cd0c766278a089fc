#include "cManagerReports.h"

#include "cServiceReports.h"
#include "helpers/uExceptionLog.h"
#include "helpers/uHelpFunctions.h"
#include "records/cServiceWeightingList.h"
#include "scalelink/cItemScale.h"
#include "uReportRender.h"
#include "uReportTemplate.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>

#include <memory>

Q_LOGGING_CATEGORY(lcReceipt, "ortavel.reports.receipt")

namespace {

std::unique_ptr<TManagerReports>& Slot()
{
    static std::unique_ptr<TManagerReports> instance;
    return instance;
}

TManagerReports::TEnvironment& ProgramEnvironment()
{
    static TManagerReports::TEnvironment environment;
    return environment;
}

QString Fill(QString text, const QString& value)
{
    return text.replace(QLatin1String("%s"), value).replace(QLatin1String("%d"), value);
}

} // namespace

TManagerReports& TManagerReports::Instance()
{
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<TManagerReports>(ProgramEnvironment());
    return *slot;
}

void TManagerReports::SetProgramEnvironment(TEnvironment environment)
{
    ProgramEnvironment() = std::move(environment);
    Slot().reset();
}

void TManagerReports::FreeInstance()
{
    Slot().reset();
}

TManagerReports::TManagerReports(TEnvironment environment) : m_env(std::move(environment)) {}

QString TManagerReports::TemplatePath(const QString& baseName) const
{
    const QString folder = m_env.ReportsFolder.isEmpty() ? THelpFunctions::ReportsFolder() : m_env.ReportsFolder;
    return QDir(folder).filePath(baseName + QLatin1Char('.') + ReportTemplate::Extension());
}

TResultRec TManagerReports::LoadInput(int idWeighting, TReceiptInput& input, const TScale*& scale) const
{
    TResultRec result;
    const auto connection = m_env.Connection;
    TServiceReports service(connection);
    bool found = false;
    if (!service.LoadWeighingForReceipt(idWeighting, input.Weighing, found) || !found) {
        //% "The weighing %d cannot be read; no receipt is printed."
        result.ErrorMessage = Fill(qtTrId("strtxtManagerReportsReceipt001"), QString::number(idWeighting));
        return result;
    }
    scale = m_env.Scale ? m_env.Scale(input.Weighing.IdScale) : nullptr;
    if (!scale) {
        //% "The scale of weighing %d is not set up on this computer; no receipt is printed."
        result.ErrorMessage = Fill(qtTrId("strtxtManagerReportsReceipt002"), QString::number(idWeighting));
        return result;
    }
    TItemList<TWeightingAttribTypeValue> values;
    if (!TServiceWeightingList(connection).LoadAttributeValues(idWeighting, values) ||
        !service.LoadReceiptAxes(idWeighting, input.Axes)) {
        //% "The weighing %d cannot be read; no receipt is printed."
        result.ErrorMessage = Fill(qtTrId("strtxtManagerReportsReceipt001"), QString::number(idWeighting));
        return result;
    }
    for (const auto& value : values)
        input.Attributes.append({value->ShortName(), value->AttrValueAsString()});
    input.Accuracy = scale->Accuracy();
    input.ScaleKind = scale->WeighAxisWheelCanal();
    input.Footer[0] = scale->ReceiptFooter1();
    input.Footer[1] = scale->ReceiptFooter2();
    input.Footer[2] = scale->ReceiptFooter3();
    input.Unit = m_env.UnitName ? m_env.UnitName(input.Weighing.IdUnit) : QString();
    input.Author = m_env.UserName ? m_env.UserName(input.Weighing.IdAuthor) : QString();
    input.Author2 = m_env.UserName ? m_env.UserName(input.Weighing.IdAuthor2) : QString();
    if (m_env.Licensee)
        input.Licensee = m_env.Licensee();
    input.PrintDate = m_env.Now ? m_env.Now() : QDateTime::currentDateTime();
    result.Success = true;
    return result;
}

TResultRec TManagerReports::BuildReceipt(int idWeighting, TReceipt& receipt) const
{
    TReceiptInput input;
    const TScale* scale = nullptr;
    TResultRec result = LoadInput(idWeighting, input, scale);
    if (!result.Success)
        return result;
    result.Reset();

    const bool graphic = scale->ReceiptPrintGraphic();
    const QString path = TemplatePath(Receipt::TemplateName(graphic, scale->IdReceiptWeight()));
    if (!QFileInfo::exists(path)) {
        //% "The receipt template %s is missing; no receipt is printed."
        result.ErrorMessage = Fill(qtTrId("strtxtManagerReportsReceipt003"), QDir::toNativeSeparators(path));
        return result;
    }
    TReportTemplate report;
    result = ReportTemplate::Load(path, report);
    if (!result.Success)
        return result;
    result.Reset();

    TReportData data = Receipt::Data(input, report.IsText());
    if (graphic && scale->LogoPrint() && !scale->LogoPath().isEmpty() &&
        report.HasObject(QLatin1String(Receipt::LogoObject))) {
        QImageReader reader(scale->LogoPath());
        reader.setAutoTransform(true);
        const QImage logo = reader.read();
        if (logo.isNull())
            qCWarning(lcReceipt) << "the logo" << scale->LogoPath() << "cannot be read:" << reader.errorString();
        else
            data.SetPicture(QLatin1String(Receipt::LogoObject), logo);
    }
    receipt.Document = ReportLayout::Run(report, data);
    for (const QString& warning : receipt.Document.Warnings)
        qCWarning(lcReceipt) << QFileInfo(path).fileName() << warning;

    PrintSpool::TJob& job = receipt.Job;
    job.Printer = scale->ReceiptDefaultPrinter() ? QString() : scale->ReceiptPrinterName();
    job.Copies = std::max(1, scale->ReceiptCopyNbr());
    job.Title = data.Variable(QStringLiteral("receipt_title_and_nbr")).value_or(QString());
    job.Format = receipt.Document.Text ? PrintSpool::TFormat::Raw : PrintSpool::TFormat::Pdf;
    result.Success = true;
    return result;
}

TResultRec TManagerReports::PrintReceipt(int idWeighting, bool toPrinter)
{
    TResultRec result;
    try {
        TReceipt receipt;
        result = BuildReceipt(idWeighting, receipt);
        if (result.Success) {
            if (toPrinter) {
                receipt.Job.Data = receipt.Document.Text ? ReportRender::TextBytes(receipt.Document)
                                                         : ReportRender::PdfBytes(receipt.Document);
                result = m_env.Print ? m_env.Print(receipt.Job) : PrintSpool::Print(receipt.Job);
            } else if (m_env.Preview) {
                m_env.Preview(receipt.Document);
            } else {
                result.Success = false;
                //% "Chosen option is unavailable in current version!"
                result.ErrorMessage = qtTrId("strtxtFunctionNotAvailable");
            }
        }
    } catch (const std::exception& error) {
        LogException(QString::fromUtf8(error.what()), QStringLiteral("Exception"), QStringLiteral("TManagerReports"));
        result.Success = false;
        result.ErrorMessage = QString::fromUtf8(error.what());
    }
    if (!result.Success) {
        qCWarning(lcReceipt) << "receipt of weighing" << idWeighting << "not printed:" << result.ErrorMessage;
        LogException(result.ErrorMessage, QStringLiteral("EReceipt"), QStringLiteral("TManagerReports"));
    }
    return result;
}

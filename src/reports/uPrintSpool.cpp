#include "uPrintSpool.h"

#include <QLoggingCategory>

#include <cups/cups.h>

#include <memory>

Q_LOGGING_CATEGORY(lcPrint, "ortavel.reports.print")

namespace {

struct TDestsDeleter {
    int Count = 0;
    void operator()(cups_dest_t* dests) const { cupsFreeDests(Count, dests); }
};

QString LastError()
{
    return QString::fromUtf8(cupsLastErrorString());
}

struct THttpCloser {
    void operator()(http_t* http) const { httpClose(http); }
};
using THttp = std::unique_ptr<http_t, THttpCloser>;

// The scheduler's connection, waited for a few seconds at most: a station never hangs on a
// printing system that is gone.
THttp Connect()
{
    // Read the scheduler's address again each time (CUPS_SERVER, client.conf): a station that runs
    // for weeks sees a printing system set up after it started.
    cupsSetServer(nullptr);
    return THttp(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr));
}

QString DefaultPrinterText()
{
    //% "the default printer"
    return qtTrId("strtxtPrintSpool004");
}

QString Unreachable()
{
    // libcups alone would report only the socket's error ("No such file or directory").
    //% "the printing system (CUPS) cannot be reached at %1"
    return qtTrId("strtxtPrintSpool003").arg(QString::fromUtf8(cupsServer()));
}

// The default printer as the scheduler behind http names it; empty when none is set.
QString DefaultPrinterOn(http_t* http)
{
    cups_dest_t* raw = nullptr;
    const int count = cupsGetDests2(http, &raw);
    std::unique_ptr<cups_dest_t, TDestsDeleter> dests(raw, TDestsDeleter{count});
    for (int i = 0; i < count; ++i)
        if (raw[i].is_default)
            return QString::fromUtf8(raw[i].name);
    return {};
}

} // namespace

QStringList PrintSpool::Printers()
{
    cups_dest_t* raw = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &raw);
    std::unique_ptr<cups_dest_t, TDestsDeleter> dests(raw, TDestsDeleter{count});
    QStringList names;
    for (int i = 0; i < count; ++i)
        if (!raw[i].instance)
            names.append(QString::fromUtf8(raw[i].name));
    return names;
}

QString PrintSpool::DefaultPrinter()
{
    return DefaultPrinterOn(CUPS_HTTP_DEFAULT);
}

TResultRec PrintSpool::Print(const TJob& job)
{
    TResultRec result;
    const THttp http = Connect();
    if (!http) {
        //% "Printing on %1 failed: %2"
        result.ErrorMessage = qtTrId("strtxtPrintSpool002").arg(job.Printer.isEmpty() ? DefaultPrinterText() : job.Printer, Unreachable());
        qCWarning(lcPrint) << "printing failed:" << result.ErrorMessage;
        return result;
    }
    http_t* connection = http.get();
    const QString printer = job.Printer.isEmpty() ? DefaultPrinterOn(connection) : job.Printer;
    if (printer.isEmpty()) {
        //% "There is no default printer."
        result.ErrorMessage = qtTrId("strtxtPrintSpool001");
        qCWarning(lcPrint) << "no default printer";
        return result;
    }
    const QByteArray name = printer.toUtf8();
    const QByteArray title = job.Title.toUtf8();
    const QByteArray copies = QByteArray::number(std::max(1, job.Copies));
    cups_option_t* options = nullptr;
    int optionCount = cupsAddOption("copies", copies.constData(), 0, &options);
    const char* format = job.Format == TFormat::Raw ? CUPS_FORMAT_RAW : CUPS_FORMAT_PDF;

    const auto fail = [&](const QString& reason) {
        //% "Printing on %1 failed: %2"
        result.ErrorMessage = qtTrId("strtxtPrintSpool002").arg(printer, reason);
        qCWarning(lcPrint) << "printing on" << printer << "failed:" << reason;
    };
    const int jobId = cupsCreateJob(connection, name.constData(), title.constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (jobId <= 0) {
        fail(LastError());
        return result;
    }
    if (cupsStartDocument(connection, name.constData(), jobId, title.constData(), format, 1) !=
        HTTP_STATUS_CONTINUE) {
        fail(LastError());
        cupsCancelJob2(connection, name.constData(), jobId, 0);
        return result;
    }
    if (cupsWriteRequestData(connection, job.Data.constData(), size_t(job.Data.size())) != HTTP_STATUS_CONTINUE) {
        fail(LastError());
        cupsFinishDocument(connection, name.constData());
        cupsCancelJob2(connection, name.constData(), jobId, 0);
        return result;
    }
    if (cupsFinishDocument(connection, name.constData()) != IPP_STATUS_OK) {
        fail(LastError());
        return result;
    }
    qCInfo(lcPrint) << "job" << jobId << "on" << printer << "copies" << copies.toInt();
    result.Success = true;
    result.Status = jobId;
    return result;
}

#pragma once
#include "helpers/uResultRec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Hands finished documents to the printing system: a PDF for graphic documents, raw bytes for a
// dot-matrix printer. No dialog is shown; the printing system spools the job, so a call returns
// as soon as the job is queued. The scheduler is the system's (or the one CUPS_SERVER names).
namespace PrintSpool {

enum class TFormat { Pdf, Raw };

struct TJob {
    QString Printer; // empty: the system's default printer
    QString Title;
    TFormat Format = TFormat::Pdf;
    int Copies = 1;
    QByteArray Data;
};

// On success Status holds the job's number; a failure says which printer and why.
TResultRec Print(const TJob& job);

// The printers the system offers, and its default one (empty when none is set).
QStringList Printers();
QString DefaultPrinter();

} // namespace PrintSpool

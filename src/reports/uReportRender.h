#pragma once
#include "helpers/uResultRec.h"
#include "uReportLayout.h"

#include <QByteArray>
#include <QSizeF>
#include <QStringList>

class QPainter;
class QPagedPaintDevice;

// Draws laid-out documents: on any painter (PDF, printer, preview, picture) and, for text
// templates, as the plain text a dot-matrix printer receives.
namespace ReportRender {

// Size of the paper in millimetres; a text page is its cells at 10 characters and 6 lines per inch.
QSizeF PaperSizeMm(const TReportDocument& document);

// Sets a paged device (PDF writer, printer) to the document's paper, orientation and no margins.
void SetUpDevice(const TReportDocument& document, QPagedPaintDevice& device);

// Paints one page (0-based) with the painter's device at dotsPerMm dots per millimetre.
void PaintPage(QPainter& painter, const TReportDocument& document, int page, double dotsPerMm);

// Paints every page on a paged device already set up; false when the device cannot be painted.
bool PaintDocument(const TReportDocument& document, QPagedPaintDevice& device);

// The document as a PDF file.
QByteArray PdfBytes(const TReportDocument& document);
TResultRec WritePdf(const TReportDocument& document, const QString& path);

// Text documents: each page as its lines of characters (trailing blanks dropped).
QStringList TextPageLines(const TReportDocument& document, int page);
// What a dot-matrix printer receives: lines ended by CR LF, pages by a form feed, in the
// template's encoding (characters it cannot hold become '?').
QByteArray TextBytes(const TReportDocument& document);

} // namespace ReportRender

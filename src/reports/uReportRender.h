#pragma once
#include "helpers/uResultRec.h"
#include "uReportLayout.h"

#include <QByteArray>
#include <QSizeF>
#include <QStringList>

#include <functional>

class QPainter;
class QPagedPaintDevice;

// Draws laid-out documents: on any painter (PDF, printer, preview, picture) and, for text
// templates, as the plain text a dot-matrix printer receives.
namespace ReportRender {

// Size of the paper in millimetres; a text page is its cells at 10 characters and 6 lines per inch.
QSizeF PaperSizeMm(const TReportDocument& document);

// Sets a paged device (PDF writer, printer) to the document's paper, orientation and no margins.
void SetUpDevice(const TReportDocument& document, QPagedPaintDevice& device);

// Paints one page (0-based) at dotsPerMm dots per millimetre of the painter's coordinates (a zoomed
// view on a screen as well as a printer's own resolution: fonts follow the same scale).
void PaintPage(QPainter& painter, const TReportDocument& document, int page, double dotsPerMm);

// Told each page before it is painted; false stops (the output is then incomplete).
using TPageProgress = std::function<bool(int page)>;

// Paints every page on a paged device already set up; false when the device cannot be painted
// or the progress stopped it.
bool PaintDocument(const TReportDocument& document, QPagedPaintDevice& device, const TPageProgress& progress = {});

// The document as a PDF file; empty when stopped.
QByteArray PdfBytes(const TReportDocument& document, const TPageProgress& progress = {});
// A stopped write leaves no file (Success false, no message).
TResultRec WritePdf(const TReportDocument& document, const QString& path, const TPageProgress& progress = {});

// Text documents: each page as its lines of characters (trailing blanks dropped).
QStringList TextPageLines(const TReportDocument& document, int page);
// What a dot-matrix printer receives: lines ended by CR LF, pages by a form feed, in the
// template's encoding (characters it cannot hold become '?').
QByteArray TextBytes(const TReportDocument& document);

} // namespace ReportRender

/*
 * Draws laid-out report documents on paged devices and turns text documents into printer bytes.
 * Graphic pages are painted primitive by primitive in millimetres scaled to the painter's dots.
 * Text pages are drawn into a TTextGrid of character cells, with frames and lines as '-', '|' and
 * '+' rules, and read back as trimmed lines that TextBytes encodes or PaintTextPage shows in a
 * monospaced font. SetUpDevice sizes a device's page from PaperSizeMm before PaintDocument paints
 * every page through PaintPage. PdfBytes and WritePdf build on these for a PDF in memory or in a
 * file.
 */
#include "uReportRender.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringEncoder>

#include <cmath>

namespace {

// An 80-column text page is 80 × 2.54 = 203.2 mm wide; 66 lines at 4.23 mm make it 279.4 mm high.
constexpr double CellWidthMm = 25.4 / 10; // 10 characters per inch
constexpr double CellHeightMm = 25.4 / 6; // 6 lines per inch
constexpr int PdfResolution = 600;

// A page of character cells.
class TTextGrid {
public:
    // Every row starts as a full line of blanks, one per column.
    TTextGrid(int columns, int lines) : m_columns(columns), m_rows(lines, QString(columns, QLatin1Char(' '))) {}

    // Characters outside the grid are dropped, so text running past the page edge is cut off.
    void Put(int x, int y, QChar c)
    {
        if (y >= 0 && y < int(m_rows.size()) && x >= 0 && x < m_columns)
            m_rows[y][x] = c;
    }

    void PutText(int x, int y, const QString& text)
    {
        for (int i = 0; i < text.size(); ++i)
            Put(x + i, y, text.at(i));
    }

    // Both ends are included; each cell goes through Corner, so crossing rules become '+'.
    void HorizontalRule(int x1, int x2, int y)
    {
        for (int x = x1; x <= x2; ++x)
            Corner(x, y, QLatin1Char('-'));
    }

    void VerticalRule(int x, int y1, int y2)
    {
        for (int y = y1; y <= y2; ++y)
            Corner(x, y, QLatin1Char('|'));
    }

    // Trailing blanks are removed from each row; blanks inside a row stay.
    QStringList Lines() const
    {
        QStringList lines;
        for (QString row : m_rows) {
            while (!row.isEmpty() && row.back() == QLatin1Char(' '))
                row.chop(1);
            lines.append(row);
        }
        return lines;
    }

private:
    // Where a horizontal and a vertical rule meet, a '+'.
    void Corner(int x, int y, QChar c)
    {
        if (y < 0 || y >= int(m_rows.size()) || x < 0 || x >= m_columns)
            return;
        const QChar old = m_rows[y][x];
        // A '-' meeting a '|', or the reverse, gives '+', and a '+' stays a '+' whatever is drawn
        // over it.
        const bool crossing = (old == QLatin1Char('-') && c == QLatin1Char('|')) ||
                              (old == QLatin1Char('|') && c == QLatin1Char('-')) || old == QLatin1Char('+');
        m_rows[y][x] = crossing ? QLatin1Char('+') : c;
    }

    int m_columns;
    std::vector<QString> m_rows;
};

void DrawTextItem(TTextGrid& grid, const TReportPrimitive& item)
{
    // Boxes are rounded to whole cells; rules take the outermost cells, e.g. a box 10 wide at
    // column 5 has its top rule over columns 5 to 14.
    int x = int(std::lround(item.Box.left()));
    int y = int(std::lround(item.Box.top()));
    int width = int(std::lround(item.Box.width()));
    int height = int(std::lround(item.Box.height()));
    const TReportFrame& frame = item.Frame;
    if (frame.Top)
        grid.HorizontalRule(x, x + width - 1, y);
    if (frame.Bottom)
        grid.HorizontalRule(x, x + width - 1, y + height - 1);
    if (frame.Left)
        grid.VerticalRule(x, y, y + height - 1);
    if (frame.Right)
        grid.VerticalRule(x + width - 1, y, y + height - 1);
    // Frame items get only their rules.
    if (item.Kind != TReportObject::TKind::Text)
        return;
    // Text stays inside its rules.
    if (frame.Left) {
        ++x;
        --width;
    }
    if (frame.Right)
        --width;
    if (frame.Top) {
        ++y;
        --height;
    }
    if (frame.Bottom)
        --height;
    if (width <= 0 || height <= 0)
        return;
    QStringList lines = ReportLayout::WrapText(item.Text, width, item.WordWrap);
    // Lines below the box are dropped.
    if (lines.size() > height)
        lines = lines.mid(0, height);
    int top = y;
    // E.g. 2 lines in a box 5 cells high start 3 cells down when aligned to the bottom, or 1 cell
    // down when centred; trimming to the height keeps these offsets from going negative.
    if (item.Align & Qt::AlignBottom)
        top = y + height - int(lines.size());
    else if (item.Align & Qt::AlignVCenter)
        top = y + (height - int(lines.size())) / 2;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        int left = x;
        // E.g. a 4-character line in a 10-cell box starts 6 cells in when right-aligned and 3
        // cells in when centred.
        if (item.Align & Qt::AlignRight)
            left = x + width - int(line.size());
        else if (item.Align & Qt::AlignHCenter)
            left = x + (width - int(line.size())) / 2;
        grid.PutText(left, top + i, line);
    }
}

// Point sizes follow the painter's scale: on a device of its own resolution the factor is 1, on
// a zoomed screen view the text grows with the page.
QFont PainterFont(const TReportFont& font, double scale)
{
    QFont result(font.Family);
    result.setPointSizeF(font.Size * scale);
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    return result;
}

void DrawFrame(QPainter& painter, const QRectF& box, const TReportFrame& frame)
{
    if (frame.Left)
        painter.drawLine(box.topLeft(), box.bottomLeft());
    if (frame.Top)
        painter.drawLine(box.topLeft(), box.topRight());
    if (frame.Right)
        painter.drawLine(box.topRight(), box.bottomRight());
    if (frame.Bottom)
        painter.drawLine(box.bottomLeft(), box.bottomRight());
}

// Compares the dots per millimetre the page is painted at with the device's logical resolution;
// e.g. painting at 7.56 dots/mm on a 96 dpi (3.78 dots/mm) screen gives 2 and doubles the fonts;
// with no device the factor is 1.
double FontScale(const QPainter& painter, double dotsPerMm)
{
    const QPaintDevice* device = painter.device();
    const double deviceDotsPerMm = device ? device->logicalDpiY() / 25.4 : dotsPerMm;
    return deviceDotsPerMm > 0 ? dotsPerMm / deviceDotsPerMm : 1.0;
}

void PaintGraphicPage(QPainter& painter, const TReportPage& page, double dotsPerMm)
{
    // Padding is taken in millimetres and converted to dots here.
    const double padding = ReportLayout::TextPadding * dotsPerMm;
    const double fontScale = FontScale(painter, dotsPerMm);
    for (const TReportPrimitive& item : page.Items) {
        const QRectF box(item.Box.left() * dotsPerMm, item.Box.top() * dotsPerMm, item.Box.width() * dotsPerMm,
                         item.Box.height() * dotsPerMm);
        QPen pen(Qt::black);
        // The pen is never thinner than one dot.
        pen.setWidthF(std::max(1.0, item.LineWidth * dotsPerMm));
        painter.setPen(pen);
        switch (item.Kind) {
        case TReportObject::TKind::Text:
            if (!item.Text.isEmpty()) {
                painter.setFont(PainterFont(item.Font, fontScale));
                const int flags = item.Align | (item.WordWrap ? Qt::TextWordWrap : 0);
                painter.drawText(box.adjusted(padding, padding, -padding, -padding), flags, item.Text);
            }
            DrawFrame(painter, box, item.Frame);
            break;
        case TReportObject::TKind::Picture:
            if (!item.Picture.isNull()) {
                const QRectF inner = box.adjusted(padding, padding, -padding, -padding);
                // The picture keeps its aspect ratio and is centred inside the padding; e.g. a
                // 200×100 image in a 40×40 area becomes 40×20, 10 dots from the top.
                QSizeF size = item.Picture.size();
                size.scale(inner.size(), Qt::KeepAspectRatio);
                const QRectF target(inner.center() - QPointF(size.width() / 2, size.height() / 2), size);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(target, item.Picture);
            }
            DrawFrame(painter, box, item.Frame);
            break;
        case TReportObject::TKind::Line:
            // A line runs from its box's top-left to its bottom-right corner, so a horizontal line
            // has a box of zero height.
            painter.drawLine(box.topLeft(), box.bottomRight());
            break;
        case TReportObject::TKind::Frame:
            DrawFrame(painter, box, item.Frame);
            break;
        }
    }
}

void PaintTextPage(QPainter& painter, const TReportDocument& document, int page, double dotsPerMm)
{
    // A monospaced font whose advance is one cell (0.6 em of DejaVu Sans Mono is 2.54 mm at
    // about 12 points), so each line is drawn as the printer would print it.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    // 2.54 mm is 7.2 points of advance; divided by 0.602 that is about 11.96 points, then scaled
    // like the graphic fonts.
    font.setPointSizeF(CellWidthMm / 25.4 * 72 / 0.602 * FontScale(painter, dotsPerMm));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QStringList lines = ReportRender::TextPageLines(document, page);
    for (int i = 0; i < lines.size(); ++i) {
        // Each grid row takes one cell height, e.g. the fourth row starts 12.7 mm down.
        const QRectF row(0, i * CellHeightMm * dotsPerMm, document.PageWidth * CellWidthMm * dotsPerMm,
                         CellHeightMm * dotsPerMm);
        // Not clipped, so glyphs a little wider than the row are still drawn whole.
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, lines.at(i));
    }
}

} // namespace

// A text document's page size is counted in cells and converted here.
QSizeF ReportRender::PaperSizeMm(const TReportDocument& document)
{
    if (document.Text)
        return {document.PageWidth * CellWidthMm, document.PageHeight * CellHeightMm};
    return {document.PageWidth, document.PageHeight};
}

void ReportRender::SetUpDevice(const TReportDocument& document, QPagedPaintDevice& device)
{
    QSizeF paper = PaperSizeMm(document);
    if (document.Landscape)
        paper.transpose();
    const QPageLayout layout(QPageSize(paper, QPageSize::Millimeter), document.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                             QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    device.setPageLayout(layout);
}

void ReportRender::PaintPage(QPainter& painter, const TReportDocument& document, int page, double dotsPerMm)
{
    // A page number outside the document paints nothing.
    if (page < 0 || page >= int(document.Pages.size()))
        return;
    // Saving and restoring keeps this page's font and pen from reaching the caller's later
    // painting.
    painter.save();
    if (document.Text)
        PaintTextPage(painter, document, page, dotsPerMm);
    else
        PaintGraphicPage(painter, document.Pages[page], dotsPerMm);
    painter.restore();
}

bool ReportRender::PaintDocument(const TReportDocument& document, QPagedPaintDevice& device,
                                 const TPageProgress& progress)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // E.g. a 600 dpi device paints at about 23.6 dots per millimetre.
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    for (int page = 0; page < int(document.Pages.size()); ++page) {
        // progress gets the zero-based page index before that page is painted; false ends the
        // painter and the whole call returns false.
        if (progress && !progress(page)) {
            painter.end();
            return false;
        }
        // begin already opened the first page, so only later pages need newPage.
        if (page > 0 && !device.newPage())
            return false;
        PaintPage(painter, document, page, dotsPerMm);
    }
    return painter.end();
}

QByteArray ReportRender::PdfBytes(const TReportDocument& document, const TPageProgress& progress)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfResolution);
        writer.setTitle(document.Name);
        writer.setCreator(QStringLiteral("Ortavel"));
        SetUpDevice(document, writer);
        if (!PaintDocument(document, writer, progress))
            return {};
    }
    return bytes;
}

TResultRec ReportRender::WritePdf(const TReportDocument& document, const QString& path,
                                  const TPageProgress& progress)
{
    TResultRec result;
    bool stopped = false;
    // Records whether the caller stopped the export, to tell a cancel from a failure to write.
    const QByteArray bytes = PdfBytes(document, [&](int page) {
        stopped = progress && !progress(page);
        return !stopped;
    });
    // A cancelled export writes no file and returns without Success or a message.
    if (stopped)
        return result;
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing file as
    // it was.
    QSaveFile file(path);
    // Empty bytes mean PdfBytes failed; the message then names the PDF instead of a file error.
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        //% "The PDF file %1 cannot be written: %2"
        result.ErrorMessage = qtTrId("strtxtReportRender001")
                                  .arg(QDir::toNativeSeparators(path),
                                       bytes.isEmpty() ? QStringLiteral("PDF") : file.errorString());
        return result;
    }
    result.Success = true;
    return result;
}

QStringList ReportRender::TextPageLines(const TReportDocument& document, int page)
{
    // The grid's size is the page size in whole cells, with fractions cut off.
    TTextGrid grid(int(document.PageWidth), int(document.PageHeight));
    for (const TReportPrimitive& item : document.Pages.at(page).Items) {
        switch (item.Kind) {
        case TReportObject::TKind::Text:
        case TReportObject::TKind::Frame:
            DrawTextItem(grid, item);
            break;
        case TReportObject::TKind::Line: {
            const int x1 = int(std::lround(item.Box.left()));
            const int y1 = int(std::lround(item.Box.top()));
            const int x2 = int(std::lround(item.Box.right()));
            const int y2 = int(std::lround(item.Box.bottom()));
            // Equal rows make a horizontal rule, any other line a vertical one at the first
            // column; the far end is left out, so a line from column 0 to 10 covers cells 0 to 9.
            if (y1 == y2)
                grid.HorizontalRule(std::min(x1, x2), std::max(x1, x2) - 1, y1);
            else
                grid.VerticalRule(x1, std::min(y1, y2), std::max(y1, y2) - 1);
            break;
        }
        case TReportObject::TKind::Picture:
            break; // a dot-matrix page prints no pictures
        }
    }
    QStringList lines = grid.Lines();
    // Blank lines at the bottom are dropped, so a page's text can be shorter than the page.
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray ReportRender::TextBytes(const TReportDocument& document)
{
    QString text;
    for (int page = 0; page < int(document.Pages.size()); ++page) {
        // Pages are separated by a form feed and every line ends with CR LF.
        if (page > 0)
            text += QLatin1Char('\f');
        for (const QString& line : TextPageLines(document, page))
            text += line + QLatin1String("\r\n");
    }
    // No encoding means UTF-8; an encoding the encoder does not know also falls back to UTF-8.
    const QByteArray encoding = document.Encoding.isEmpty() ? QByteArray("UTF-8") : document.Encoding.toLatin1();
    QStringEncoder encoder(encoding.constData());
    if (!encoder.isValid())
        return text.toUtf8();
    QByteArray bytes = encoder.encode(text);
    return bytes;
}

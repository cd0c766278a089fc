/*
 * Lays a report template out into pages of positioned primitives, and lists a finished document as
 * text. TLayout walks the template's bands in order. It evaluates each band into a TPlaced,
 * expanding bracketed names from TReportData and growing boxes to fit their text, then places it
 * at a running vertical position m_y. A new page starts when a band does not fit above the page
 * footer. Titles go only on the first page, page header and footer on every page, and the column
 * header goes with the first data row and again after each break. The number of pages is filled in
 * once all pages exist.
 */
#include "uReportLayout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

#include <cmath>

namespace {

using TBandKind = TReportBand::TKind;

// Stands for the number of pages until the last page is known.
const QString PagesMark = QStringLiteral("\u0001pages\u0001");

// Font metrics at 10 dots per millimetre, so a measure in dots is a tenth of a millimetre.
class TGraphicMeasure : public IReportMeasure {
public:
    // The one-pixel image is never drawn on; it only gives the font metrics a resolution of 10
    // dots per millimetre on both axes.
    TGraphicMeasure() : m_device(1, 1, QImage::Format_Mono)
    {
        m_device.setDotsPerMeterX(DotsPerMm * 1000);
        m_device.setDotsPerMeterY(DotsPerMm * 1000);
    }

    double TextHeight(const QString& text, const TReportFont& font, double width, bool wordWrap) const override
    {
        if (text.isEmpty())
            return 0;
        QFont qfont(font.Family);
        qfont.setPointSizeF(font.Size);
        qfont.setBold(font.Bold);
        qfont.setItalic(font.Italic);
        const QFontMetricsF metrics(qfont, &m_device);
        const int flags = wordWrap ? Qt::TextWordWrap : 0;
        // The box is as wide as the text area and practically unbounded in height, so the bounding
        // height is what the text needs; e.g. a width of 40 mm is 400 dots, and a 50-dot high
        // result returns 5 mm.
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, width * DotsPerMm, 1e6), flags, text);
        return bounds.height() / DotsPerMm;
    }

private:
    static constexpr int DotsPerMm = 10;
    QImage m_device;
};

class TTextMeasure : public IReportMeasure {
public:
    double TextHeight(const QString& text, const TReportFont&, double width, bool wordWrap) const override
    {
        if (text.isEmpty())
            return 0;
        // In a text template one line is one cell high, so the height is the count of wrapped
        // lines; the width is cut to whole cells and kept at least 1, so a box narrower than a
        // cell wraps one character per line.
        return ReportLayout::WrapText(text, std::max(1, int(width)), wordWrap).size();
    }
};

// Holds the state of one layout run; it keeps references to the template, data and options, which
// must outlive it.
class TLayout {
public:
    TLayout(const TReportTemplate& report, const TReportData& data, const ReportLayout::TOptions& options)
        : m_report(report), m_data(data), m_options(options), m_measure(ReportLayout::MeasureFor(report)),
          m_padding(report.IsText() ? 0 : ReportLayout::TextPadding)
    {
        // Page header and footer are found once; with several of a kind, the last one in the
        // template is used.
        for (const TReportBand& band : report.Bands)
            if (band.Kind == TBandKind::PageHeader)
                m_pageHeader = &band;
            else if (band.Kind == TBandKind::PageFooter)
                m_pageFooter = &band;
    }

    TReportDocument Run()
    {
        m_document.Name = m_report.Name;
        m_document.Text = m_report.IsText();
        m_document.PageWidth = m_report.PageWidth;
        m_document.PageHeight = m_report.PageHeight;
        m_document.Landscape = m_report.Landscape;
        m_document.Encoding = m_report.Encoding;
        // The first page must exist, with its title and page header placed, before any band is
        // appended to it.
        StartPage(true);
        for (const TReportBand& band : m_report.Bands) {
            if (m_document.Cancelled)
                break;
            switch (band.Kind) {
            case TBandKind::Title:
            case TBandKind::PageHeader:
            case TBandKind::PageFooter:
                break; // placed with their pages
            case TBandKind::ColumnHeader:
                // The column header is only remembered here; PlaceRows and PlaceFlowing place it
                // with the first row and after each page break.
                m_header = &band;
                break;
            case TBandKind::Data:
                PlaceRows(band);
                break;
            case TBandKind::ColumnFooter:
            case TBandKind::Summary:
                // Cleared so that a break while placing footers or summaries does not repeat the
                // column header.
                m_header = nullptr;
                PlaceFlowing(Evaluate(band, nullptr, 0));
                break;
            }
        }
        // The last page gets its footer here, since no BreakPage follows it.
        EndPage();
        // Headers and footers were evaluated before the total was known, so [pages] left PagesMark
        // in their text; e.g. with 3 pages every mark becomes "3".
        const QString pages = QString::number(m_document.Pages.size());
        for (TReportPage& page : m_document.Pages)
            for (TReportPrimitive& item : page.Items)
                item.Text.replace(PagesMark, pages);
        // An unknown name in a data band warns once per row; only the first of equal warnings is
        // kept.
        m_document.Warnings.removeDuplicates();
        return std::move(m_document);
    }

private:
    // A band after evaluation: its height after growth and its primitives, with boxes relative to
    // the band's top and the left margin.
    struct TPlaced {
        double Height = 0;
        std::vector<TReportPrimitive> Items; // tops relative to the band's top
    };

    double BodyTop() const { return m_report.MarginTop; }
    // The body ends above the bottom margin and the current page's footer, whose height StartPage
    // measures anew on each page.
    double BodyBottom() const { return m_report.PageHeight - m_report.MarginBottom - m_footerHeight; }

    void StartPage(bool first)
    {
        // The page is added before any band is evaluated, so [page] in the footer, title and
        // header already reads the new page's number.
        m_document.Pages.emplace_back();
        if (m_options.Progress)
            m_options.Progress(int(m_document.Pages.size()));
        m_y = BodyTop();
        m_footerHeight = 0;
        if (m_pageFooter) {
            // The footer is evaluated first so BodyBottom accounts for its height while the title
            // and header are placed.
            m_footer = Evaluate(*m_pageFooter, nullptr, 0);
            m_footerHeight = m_footer.Height;
        }
        if (first)
            for (const TReportBand& band : m_report.Bands)
                if (band.Kind == TBandKind::Title)
                    Place(Evaluate(band, nullptr, 0));
        if (m_pageHeader)
            Place(Evaluate(*m_pageHeader, nullptr, 0));
        // Marks where body content begins, so PlaceFlowing can tell whether the page already holds
        // any.
        m_pageBodyStart = m_y;
    }

    void EndPage()
    {
        if (!m_pageFooter)
            return;
        // The footer sits against the bottom margin, whatever height the body reached.
        const double top = m_report.PageHeight - m_report.MarginBottom - m_footer.Height;
        Append(m_footer, top);
    }

    void BreakPage()
    {
        EndPage();
        StartPage(false);
    }

    void Place(const TPlaced& band)
    {
        Append(band, m_y);
        m_y += band.Height;
    }

    // Works on copies of the band's primitives, shifting each by the left margin and the given
    // top.
    void Append(const TPlaced& band, double top)
    {
        TReportPage& page = m_document.Pages.back();
        for (TReportPrimitive item : band.Items) {
            item.Box.translate(m_report.MarginLeft, top);
            page.Items.push_back(std::move(item));
        }
    }

    // The small tolerance lets a band that exactly fills the remaining space stay on the page
    // despite rounding in the summed heights.
    bool Fits(double height) const { return m_y + height <= BodyBottom() + 1e-9; }

    // A band that does not fit goes to the next page whole; one higher than a page is cut there.
    void PlaceFlowing(const TPlaced& band, const TPlaced* header = nullptr)
    {
        const double needed = band.Height + (header ? header->Height : 0);
        // No break on a page without body content: the band would fit no better on the next page.
        if (!Fits(needed) && m_y > m_pageBodyStart + 1e-9) {
            BreakPage();
            // After a break between rows the column header is repeated; on the first row it is
            // passed in as header and placed below instead, so it appears once.
            if (m_header && !header) {
                Place(Evaluate(*m_header, nullptr, 0));
                // The repeated header counts as page furniture, so a following band too tall for
                // the page is not moved again.
                m_pageBodyStart = m_y;
            }
        }
        // A band still not fitting is placed anyway and runs past the body's bottom.
        if (!Fits(needed))
            m_document.Warnings.append(QStringLiteral("a band is higher than the page and is cut"));
        if (header)
            Place(*header);
        Place(band);
    }

    void PlaceRows(const TReportBand& band)
    {
        const TReportDataset* dataset = m_data.Dataset(band.Dataset);
        if (!dataset) {
            m_document.Warnings.append(QStringLiteral("unknown dataset %1").arg(band.Dataset));
            return;
        }
        bool headerPlaced = false;
        // With zero rows neither the rows nor the column header are placed.
        for (int row = 0; row < dataset->RowCount; ++row) {
            // Asked before each row; on cancel Run still adds the last footer and replaces the
            // page counts for the pages laid out so far.
            if (m_options.Cancelled && m_options.Cancelled()) {
                m_document.Cancelled = true;
                return;
            }
            const TPlaced placed = Evaluate(band, dataset, row);
            if (!headerPlaced && m_header) {
                // The header goes with the first row, so it never ends a page alone.
                const TPlaced header = Evaluate(*m_header, nullptr, 0);
                PlaceFlowing(placed, &header);
            } else {
                PlaceFlowing(placed);
            }
            headerPlaced = true;
        }
    }

    // Builds one primitive per object, in the objects' order, with the text expanded for the given
    // row; the band's height is its design height, raised to the lowest object bottom when the
    // band grows.
    TPlaced Evaluate(const TReportBand& band, const TReportDataset* dataset, int row)
    {
        TPlaced placed;
        placed.Height = band.Height;
        for (const TReportObject& object : band.Objects) {
            TReportPrimitive item;
            item.Kind = object.Kind;
            item.Box = object.Box;
            item.Font = object.Font;
            item.Align = object.Align;
            item.WordWrap = object.WordWrap;
            item.Frame = object.Frame;
            item.LineWidth = object.LineWidth;
            item.Name = object.Name;
            if (object.Kind == TReportObject::TKind::Text) {
                item.Text = Expand(object.Text, dataset, row);
                if (object.Grow) {
                    // Padding is taken off both sides before measuring; e.g. a 30 mm box with 0.5
                    // mm padding is measured at 29 mm, and text needing 12 mm makes the box 13 mm
                    // high unless it is already taller.
                    const double width = std::max(0.0, object.Box.width() - 2 * m_padding);
                    const double needed = m_measure->TextHeight(item.Text, object.Font, width, object.WordWrap);
                    // Empty text measures 0, so the box keeps its design height.
                    if (needed > 0)
                        item.Box.setHeight(std::max(object.Box.height(), needed + 2 * m_padding));
                }
            } else if (object.Kind == TReportObject::TKind::Picture) {
                item.Picture = m_data.Picture(object.Name);
            }
            if (band.Grow && object.Kind != TReportObject::TKind::Line)
                placed.Height = std::max(placed.Height, item.Box.bottom());
            placed.Items.push_back(std::move(item));
        }
        // Runs once the band's final height is known; index i matches, since one primitive was
        // pushed per object; the bottom never goes above the box's top.
        for (std::size_t i = 0; i < band.Objects.size(); ++i)
            if (band.Objects[i].Stretch)
                placed.Items[i].Box.setBottom(std::max(placed.Items[i].Box.top(), placed.Height));
        return placed;
    }

    // [name] and [dataset.field]; "[[" is a bracket of its own.
    QString Expand(const QString& text, const TReportDataset* dataset, int row)
    {
        // Traced on "a [[b] [n]": "a " is copied, "[[" gives "[", "b] " is copied as is, and "[n]"
        // is replaced by Value("n"); a "[" without a closing bracket copies the rest of the text
        // unchanged.
        QString result;
        result.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c != QLatin1Char('[')) {
                result.append(c);
                continue;
            }
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('[')) {
                result.append(c);
                ++i;
                continue;
            }
            const qsizetype end = text.indexOf(QLatin1Char(']'), i + 1);
            if (end < 0) {
                result.append(text.mid(i));
                break;
            }
            // The name is trimmed, so "[ page ]" reads the same as "[page]".
            result.append(Value(text.mid(i + 1, end - i - 1).trimmed(), dataset, row));
            i = end;
        }
        return result;
    }

    // Resolves a name case-insensitively: page and pages first, then "dataset.field", or else the
    // row's dataset followed by the report's variables.
    QString Value(const QString& name, const TReportDataset* dataset, int row)
    {
        if (name.compare(QLatin1String("page"), Qt::CaseInsensitive) == 0)
            return QString::number(m_document.Pages.size());
        if (name.compare(QLatin1String("pages"), Qt::CaseInsensitive) == 0)
            return PagesMark;
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        // A name starting with a dot is looked up as a plain name.
        if (dot > 0) {
            const TReportDataset* named = m_data.Dataset(name.left(dot));
            if (named && named->Value) {
                // A field outside the dataset's own band reads its first row.
                const int at = named == dataset ? row : 0;
                if (const auto value = named->Value(name.mid(dot + 1), at))
                    return *value;
            }
        } else {
            // The band's own dataset is asked first, so one of its fields hides a report variable
            // of the same name.
            if (dataset && dataset->Value)
                if (const auto value = dataset->Value(name, row))
                    return *value;
            if (const auto value = m_data.Variable(name))
                return *value;
        }
        // An unresolved name expands to an empty string and leaves a warning.
        m_document.Warnings.append(QStringLiteral("unknown variable %1").arg(name));
        return {};
    }

    const TReportTemplate& m_report;
    const TReportData& m_data;
    const ReportLayout::TOptions& m_options;
    std::unique_ptr<IReportMeasure> m_measure;
    const double m_padding;
    const TReportBand* m_pageHeader = nullptr;
    const TReportBand* m_pageFooter = nullptr;
    const TReportBand* m_header = nullptr; // the column header of the rows being placed
    TPlaced m_footer;
    double m_footerHeight = 0;
    double m_y = 0;
    double m_pageBodyStart = 0;
    TReportDocument m_document;
};

// One fixed decimal keeps the listing stable; e.g. 10 prints as "10.0".
QString Number(double value)
{
    return QString::number(value, 'f', 1);
}

QString AlignText(int align)
{
    // Centre is checked before right, so an alignment with both bits reads "center"; top alignment
    // adds nothing.
    QString text = (align & Qt::AlignHCenter) ? QStringLiteral("center")
                   : (align & Qt::AlignRight) ? QStringLiteral("right")
                                              : QStringLiteral("left");
    if (align & Qt::AlignVCenter)
        text += QStringLiteral("|middle");
    else if (align & Qt::AlignBottom)
        text += QStringLiteral("|bottom");
    return text;
}

// Sides always appear in the order l, t, r, b; e.g. left and bottom give "lb", no side gives an
// empty string.
QString FrameText(const TReportFrame& frame)
{
    QString text;
    if (frame.Left)
        text += QLatin1Char('l');
    if (frame.Top)
        text += QLatin1Char('t');
    if (frame.Right)
        text += QLatin1Char('r');
    if (frame.Bottom)
        text += QLatin1Char('b');
    return text;
}

QString Quoted(QString text)
{
    // Backslashes are doubled first, so the backslashes added for quotes and line breaks are not
    // doubled again; e.g. a"b becomes "a\"b".
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('"'), QLatin1String("\\\""));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

std::optional<QString> TReportData::Variable(const QString& name) const
{
    // The setters store lowercase keys, so "Total" finds a variable set as "total".
    const auto found = m_variables.constFind(name.toLower());
    if (found == m_variables.constEnd())
        return std::nullopt;
    return *found;
}

const TReportDataset* TReportData::Dataset(const QString& name) const
{
    const auto found = m_datasets.constFind(name.toLower());
    // Returns a pointer into the hash, which changes to the data can invalidate.
    return found == m_datasets.constEnd() ? nullptr : &*found;
}

// Lists the document line by line: a header, then each page's primitives in drawing order, then
// the warnings.
QString TReportDocument::Dump() const
{
    QString out;
    const QString unit = Text ? QStringLiteral("cells") : QStringLiteral("mm");
    out += QStringLiteral("document %1 %2 %3x%4 %5%6\n")
               .arg(Name, Text ? QStringLiteral("text") : QStringLiteral("graphic"), Number(PageWidth),
                    Number(PageHeight), unit, Landscape ? QStringLiteral(" landscape") : QString());
    for (std::size_t p = 0; p < Pages.size(); ++p) {
        out += QStringLiteral("page %1\n").arg(p + 1);
        for (const TReportPrimitive& item : Pages[p].Items) {
            const QString box = QStringLiteral("%1 %2 %3x%4")
                                    .arg(Number(item.Box.left()), Number(item.Box.top()), Number(item.Box.width()),
                                         Number(item.Box.height()));
            QString frame = FrameText(item.Frame);
            frame = frame.isEmpty() ? QString() : QStringLiteral(" frame=") + frame;
            switch (item.Kind) {
            case TReportObject::TKind::Text: {
                QString font;
                if (!Text) {
                    // Fonts are listed only for graphic documents, since text pages print every
                    // text in the same cells.
                    font = QStringLiteral(" font=%1/%2").arg(item.Font.Family, QString::number(item.Font.Size));
                    if (item.Font.Bold)
                        font += QStringLiteral("/bold");
                    if (item.Font.Italic)
                        font += QStringLiteral("/italic");
                }
                out += QStringLiteral("  text %1 %2%3 align=%4%5\n")
                           .arg(box, Quoted(item.Text), font, AlignText(item.Align), frame);
                break;
            }
            case TReportObject::TKind::Picture:
                out += QStringLiteral("  picture %1 %2 image=%3x%4%5\n")
                           .arg(item.Name, box, QString::number(item.Picture.width()),
                                QString::number(item.Picture.height()), frame);
                break;
            case TReportObject::TKind::Line:
                // A line is listed by its two end points rather than by its box.
                out += QStringLiteral("  line %1 %2 %3 %4\n")
                           .arg(Number(item.Box.left()), Number(item.Box.top()), Number(item.Box.right()),
                                Number(item.Box.bottom()));
                break;
            case TReportObject::TKind::Frame:
                out += QStringLiteral("  frame %1%2\n").arg(box, frame);
                break;
            }
        }
    }
    for (const QString& warning : Warnings)
        out += QStringLiteral("warning %1\n").arg(warning);
    return out;
}

// Text templates measure in wrapped character lines, graphic templates with real font metrics.
std::unique_ptr<IReportMeasure> ReportLayout::MeasureFor(const TReportTemplate& report)
{
    if (report.IsText())
        return std::make_unique<TTextMeasure>();
    return std::make_unique<TGraphicMeasure>();
}

TReportDocument ReportLayout::Run(const TReportTemplate& report, const TReportData& data, const TOptions& options)
{
    // A new TLayout per call, so no state carries over between runs.
    return TLayout(report, data, options).Run();
}

// Traced with width 10 on "ab  cd efghijklmnop": "ab", its blanks and "cd" fit in 6,
// "efghijklmnop" is longer than a line, so "ab  cd" ends, "efghijklmn" is cut off and "op" starts
// the next line.
QStringList ReportLayout::WrapText(const QString& text, int width, bool wordWrap)
{
    // Blanks inside a line stay as they are (labels are aligned with them); a line breaks at a
    // blank and drops the blanks there.
    static const QRegularExpression word(QStringLiteral("(\\S+)(\\s*)"));
    QStringList lines;
    // Each newline starts a new paragraph; without word wrap a paragraph becomes a single line cut
    // to the width.
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (!wordWrap) {
            lines.append(paragraph.left(width));
            continue;
        }
        QString line;
        QString pending; // blanks after the last word of the line
        // The pattern starts at a non-blank, so blanks leading a paragraph are dropped.
        auto it = word.globalMatch(paragraph);
        while (it.hasNext()) {
            const auto match = it.next();
            QString w = match.captured(1);
            while (w.size() > width) {
                if (!line.isEmpty()) {
                    lines.append(line);
                    line.clear();
                }
                lines.append(w.left(width));
                w = w.mid(width);
            }
            if (line.isEmpty()) {
                line = w;
            } else if (line.size() + pending.size() + w.size() <= width) {
                line += pending + w;
            } else {
                lines.append(line);
                line = w;
            }
            pending = match.captured(2);
        }
        // The paragraph's last line is appended even when empty, so an empty paragraph still takes
        // one line.
        lines.append(line);
    }
    return lines;
}

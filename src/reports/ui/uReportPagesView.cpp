/*
 * Lays the pages out in one column, each PageHeightPx() tall with Gap pixels between and around
 * them, so 0-based page i starts at Gap + i*(height+Gap) in scroll coordinates. m_pixelsPerMm
 * converts the paper size from millimetres to pixels. A fit mode recomputes it on every resize,
 * while Zoom sets it directly and turns fitting off. The vertical scroll bar's value is the scroll
 * position; the current page is derived from it, and CurrentPageChanged is emitted when that page
 * changes.
 */
#include "uReportPagesView.h"

#include "reports/uReportRender.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

TReportPagesView::TReportPagesView(const TReportDocument& document, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document)
{
    setObjectName(QStringLiteral("TReportPagesView"));
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(40);
}

QSizeF TReportPagesView::PaperMm() const
{
    QSizeF paper = ReportRender::PaperSizeMm(m_document);
    return paper;
}

int TReportPagesView::PageHeightPx() const
{
    return int(std::lround(PaperMm().height() * m_pixelsPerMm));
}

int TReportPagesView::PageWidthPx() const
{
    return int(std::lround(PaperMm().width() * m_pixelsPerMm));
}

int TReportPagesView::CurrentPage() const
{
    if (PageCount() == 0)
        return 0;
    const int middle = verticalScrollBar()->value() + viewport()->height() / 2;
    // Worked example: with pages 1000 px tall, Gap 12, a scroll value of 1500 and a 600 px
    // viewport, the middle is at 1800, and 1800/1012 = 1, so the current page is 2.
    const int page = middle / (PageHeightPx() + Gap);
    return std::clamp(page + 1, 1, PageCount());
}

void TReportPagesView::SetCurrentPage(int page)
{
    page = std::clamp(page, 1, std::max(1, PageCount()));
    // This puts the page's top gap at the top of the viewport. The signal is also sent here,
    // because setValue calls scrollContentsBy only when the value actually changes.
    verticalScrollBar()->setValue((page - 1) * (PageHeightPx() + Gap));
    if (page != m_lastPage) {
        m_lastPage = page;
        Q_EMIT CurrentPageChanged(page);
    }
}

void TReportPagesView::FitWidth()
{
    m_fit = TFit::Width;
    ApplyFit();
}

void TReportPagesView::FitPage()
{
    m_fit = TFit::Page;
    ApplyFit();
}

void TReportPagesView::Zoom(double factor)
{
    // The page is read before the scale changes, because the old scroll position no longer points
    // at it afterwards.
    const int page = std::max(1, m_lastPage);
    m_fit = TFit::None;
    // Zoom factors multiply: 3 px/mm times 1.25 gives 3.75, and the result always stays between
    // 0.5 and 20.
    m_pixelsPerMm = std::clamp(m_pixelsPerMm * factor, 0.5, 20.0);
    UpdateScrollBars();
    SetCurrentPage(page);
}

void TReportPagesView::ApplyFit()
{
    const QSizeF paper = PaperMm();
    if (paper.isEmpty())
        return;
    // The page the user is on stays in sight; before anything was shown, the first.
    const int page = std::max(1, m_lastPage);
    // Leaves Gap on each side, with at least 50 px of room; for example, an 800 px wide viewport
    // and 210 mm wide paper give (800-24)/210 ≈ 3.70 px/mm.
    const double width = std::max(50, viewport()->width() - 2 * Gap) / paper.width();
    const double height = std::max(50, viewport()->height() - 2 * Gap) / paper.height();
    // With TFit::None neither branch runs, so the current scale is kept.
    if (m_fit == TFit::Width)
        m_pixelsPerMm = width;
    else if (m_fit == TFit::Page)
        m_pixelsPerMm = std::min(width, height);
    UpdateScrollBars();
    SetCurrentPage(page);
}

void TReportPagesView::UpdateScrollBars()
{
    // Three pages of 1000 px take 3*1012+12 = 3048 px. The range ends at that total minus the
    // viewport height, so the last page's bottom gap can reach the bottom of the viewport.
    const int total = PageCount() * (PageHeightPx() + Gap) + Gap;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, std::max(0, total - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(0, PageWidthPx() + 2 * Gap - viewport()->width()));
    viewport()->update();
}

void TReportPagesView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_fit != TFit::None)
        ApplyFit();
    else
        UpdateScrollBars();
}

// dx and dy are ignored, because paintEvent recomputes every position from the scroll bar values.
void TReportPagesView::scrollContentsBy(int, int)
{
    viewport()->update();
    const int page = CurrentPage();
    if (page != m_lastPage) {
        m_lastPage = page;
        Q_EMIT CurrentPageChanged(page);
    }
}

void TReportPagesView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int step = PageHeightPx() + Gap;
    const int top = verticalScrollBar()->value();
    // Pages are centred when the viewport is wider than a page plus both gaps; otherwise they
    // start Gap pixels from the left and follow the horizontal scroll.
    const int left = std::max(Gap, (viewport()->width() - PageWidthPx()) / 2) - horizontalScrollBar()->value();
    // Only pages that cross the exposed rectangle are painted; with a step of 1012, a scroll value
    // of 1500 and an exposed rectangle from 0 to 599, pages 1 and 2 (0-based) are drawn.
    const int first = std::max(0, (top + event->rect().top()) / step);
    const int last = std::min(PageCount() - 1, (top + event->rect().bottom()) / step);
    for (int page = first; page <= last; ++page) {
        const QRect paper(left, Gap + page * step - top, PageWidthPx(), PageHeightPx());
        // A translucent black rectangle offset by 3 px gives the white page a shadow.
        painter.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 60));
        painter.fillRect(paper, Qt::white);
        painter.save();
        painter.translate(paper.topLeft());
        // After the translate and clip, PaintPage draws from (0,0) of the page, confined to it,
        // with the 0-based page index and the current scale.
        painter.setClipRect(QRect(QPoint(0, 0), paper.size()));
        ReportRender::PaintPage(painter, m_document, page, m_pixelsPerMm);
        painter.restore();
    }
}

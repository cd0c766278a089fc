#pragma once
#include "reports/uReportLayout.h"

#include <QAbstractScrollArea>

// The pages of a laid-out document one under the other, at a zoom; only the pages in sight are
// painted, so a report of thousands of pages opens at once.
class TReportPagesView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TReportPagesView(const TReportDocument& document, QWidget* parent = nullptr);

    int PageCount() const { return int(m_document.Pages.size()); }
    int CurrentPage() const; // 1-based: the page at the middle of the view
    void SetCurrentPage(int page);
    void FitWidth();
    void FitPage();
    void Zoom(double factor);
    double PixelsPerMm() const { return m_pixelsPerMm; }

Q_SIGNALS:
    void CurrentPageChanged(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    enum class TFit { None, Width, Page };
    QSizeF PaperMm() const;
    int PageHeightPx() const;
    int PageWidthPx() const;
    void UpdateScrollBars();
    void ApplyFit();

    const TReportDocument& m_document;
    double m_pixelsPerMm = 3;
    TFit m_fit = TFit::Width;
    int m_lastPage = 0;
    static constexpr int Gap = 12;
};

// The print preview of a long report: it opens on its first page, pages and zooms, without
// painting what is not in sight.
#include "../shell/ModalDriver.h"
#include "reports/ui/frmReportPreview.h"
#include "reports/ui/uReportPagesView.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

TEST(ReportPreview, AThousandPagesOpenPageAndZoom)
{
    EnsureApplication("test_reportpreview_gui");
    TReportDocument document;
    document.Name = QStringLiteral("long");
    document.PageWidth = 210;
    document.PageHeight = 297;
    for (int p = 0; p < 1000; ++p) {
        TReportPrimitive item;
        item.Box = QRectF(10, 10, 100, 10);
        item.Text = QStringLiteral("page %1").arg(p + 1);
        item.Font.Family = QStringLiteral("DejaVu Sans");
        document.Pages.push_back({{item}});
    }
    TFormReportPreview preview(document);
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    TReportPagesView* view = preview.View();
    EXPECT_EQ(view->PageCount(), 1000);
    EXPECT_EQ(view->CurrentPage(), 1);
    auto* label = preview.findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().trimmed(), QStringLiteral("1 / 1000"));
    view->SetCurrentPage(500);
    EXPECT_EQ(view->CurrentPage(), 500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return label->text().trimmed() == QStringLiteral("500 / 1000"); }, 2000));
    view->SetCurrentPage(5000);
    EXPECT_EQ(view->CurrentPage(), 1000);
    const double before = view->PixelsPerMm();
    view->Zoom(1.25);
    EXPECT_NEAR(view->PixelsPerMm(), before * 1.25, 1e-9);
    EXPECT_EQ(view->CurrentPage(), 1000) << "zooming keeps the page";
    view->FitPage();
    EXPECT_LT(view->PixelsPerMm(), before) << "a whole page is smaller than the width";
    // Painting the view grabs only the pages in sight; a picture of it is not blank.
    const QImage shot = view->viewport()->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    EXPECT_NE(shot.pixelColor(shot.width() / 2, shot.height() / 2), view->viewport()->palette().color(QPalette::Dark));
}

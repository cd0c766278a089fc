#pragma once
#include "reports/uReportLayout.h"

#include <QDialog>

class QLabel;
class TReportPagesView;

// The preview of a laid-out report or receipt: pages as printed, zoom, paging, printing through
// the system's print dialog and saving as PDF, both with their progress and a way to stop.
class TFormReportPreview : public QDialog {
    Q_OBJECT
public:
    TFormReportPreview(TReportDocument document, QWidget* parent = nullptr);
    ~TFormReportPreview() override;

    // Shows the document modally.
    static void Show(const TReportDocument& document, QWidget* parent);

    int PageCount() const { return int(m_document.Pages.size()); }
    TReportPagesView* View() const { return m_view; }

public Q_SLOTS:
    void PrintWithDialog();
    void SaveAsPdf();

private:
    void UpdatePageLabel();

    TReportDocument m_document;
    TReportPagesView* m_view = nullptr;
    QLabel* m_pageLabel = nullptr;
};

#pragma once
#include "reports/uReportLayout.h"

#include <QDialog>

class QLabel;
class QPrintPreviewWidget;
class QPrinter;

// The preview of a laid-out report or receipt: pages as printed, zoom, paging, printing through
// the system's print dialog and saving as PDF.
class TFormReportPreview : public QDialog {
    Q_OBJECT
public:
    TFormReportPreview(TReportDocument document, QWidget* parent = nullptr);
    ~TFormReportPreview() override;

    // Shows the document modally.
    static void Show(const TReportDocument& document, QWidget* parent);

    int PageCount() const { return int(m_document.Pages.size()); }

public Q_SLOTS:
    void PrintWithDialog();
    void SaveAsPdf();

private:
    void Paint(QPrinter* printer);
    void UpdatePageLabel();

    TReportDocument m_document;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget* m_view = nullptr;
    QLabel* m_pageLabel = nullptr;
};

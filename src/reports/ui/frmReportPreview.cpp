#include "frmReportPreview.h"

#include "reports/uReportRender.h"
#include "shell/frmAppMessages.h"

#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>

TFormReportPreview::TFormReportPreview(TReportDocument document, QWidget* parent)
    : QDialog(parent), m_document(std::move(document)), m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setWindowTitle(tr("Print preview"));
    resize(900, 760);
    ReportRender::SetUpDevice(m_document, *m_printer);
    m_printer->setDocName(m_document.Name);

    auto* toolbar = new QToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_view = new QPrintPreviewWidget(m_printer.get(), this);
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &TFormReportPreview::Paint);
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &TFormReportPreview::UpdatePageLabel);

    const auto add = [&](const QString& text, QKeySequence key, auto slot) {
        QAction* action = toolbar->addAction(text);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(tr("Print..."), QKeySequence::Print, &TFormReportPreview::PrintWithDialog);
    add(tr("Save as PDF..."), QKeySequence::Save, &TFormReportPreview::SaveAsPdf);
    toolbar->addSeparator();
    add(tr("Fit width"), QKeySequence(), [this] { m_view->fitToWidth(); });
    add(tr("Whole page"), QKeySequence(), [this] { m_view->fitInView(); });
    add(tr("Zoom in"), QKeySequence::ZoomIn, [this] { m_view->zoomIn(); });
    add(tr("Zoom out"), QKeySequence::ZoomOut, [this] { m_view->zoomOut(); });
    toolbar->addSeparator();
    add(tr("First page"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { m_view->setCurrentPage(1); });
    add(tr("Previous page"), QKeySequence::MoveToPreviousPage,
        [this] { m_view->setCurrentPage(std::max(1, m_view->currentPage() - 1)); });
    m_pageLabel = new QLabel(this);
    toolbar->addWidget(m_pageLabel);
    add(tr("Next page"), QKeySequence::MoveToNextPage,
        [this] { m_view->setCurrentPage(std::min(m_view->pageCount(), m_view->currentPage() + 1)); });
    add(tr("Last page"), QKeySequence(Qt::CTRL | Qt::Key_End), [this] { m_view->setCurrentPage(m_view->pageCount()); });
    toolbar->addSeparator();
    add(tr("Close"), QKeySequence(Qt::Key_Escape), &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbar);
    layout->addWidget(m_view, 1);
    m_view->fitToWidth();
}

TFormReportPreview::~TFormReportPreview() = default;

void TFormReportPreview::Show(const TReportDocument& document, QWidget* parent)
{
    TFormReportPreview preview(document, parent);
    preview.exec();
}

void TFormReportPreview::Paint(QPrinter* printer)
{
    ReportRender::PaintDocument(m_document, *printer);
}

void TFormReportPreview::UpdatePageLabel()
{
    //: page n of m
    m_pageLabel->setText(tr(" %1 / %2 ").arg(m_view->currentPage()).arg(m_view->pageCount()));
}

void TFormReportPreview::PrintWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    ReportRender::SetUpDevice(m_document, printer);
    printer.setDocName(m_document.Name);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!ReportRender::PaintDocument(m_document, printer))
        //% "Printing on %1 failed: %2"
        ShowWarning(qtTrId("strtxtPrintSpool002").arg(printer.printerName(), tr("the printer cannot be opened")), this);
}

void TFormReportPreview::SaveAsPdf()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = QFileDialog::getSaveFileName(this, tr("Save as PDF"), folder + QLatin1Char('/') + m_document.Name + QStringLiteral(".pdf"),
                                                tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    const TResultRec result = ReportRender::WritePdf(m_document, path);
    if (!result.Success)
        ShowWarning(result.ErrorMessage, this);
}

/*
 * Builds the preview dialog around a TReportPagesView and wires a toolbar of actions to printing,
 * PDF saving, zoom and paging. The view holds a reference to the dialog's own m_document, and its
 * CurrentPageChanged signal refreshes the "n / m" label. Printing and PDF writing both pass
 * ReportRender a per-page callback from a TPageProgressDialog. That callback returns false to stop
 * the job, either when the user presses Stop or when the progress window has been deleted along
 * with its parent.
 */
#include "frmReportPreview.h"

#include "reports/uReportRender.h"
#include "shell/frmAppMessages.h"
#include "shell/uFileDialogs.h"
#include "shell/uModalDialog.h"
#include "uReportPagesView.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Shows how far a long print or PDF has come; the user may stop it. Short documents show none.
// The window goes with its parent; the work then stops as if the user had.
class TPageProgressDialog {
public:
    // The bar's range runs from 0 to the page count, so each page number the callback receives
    // moves the bar directly.
    TPageProgressDialog(int pages, const QString& text, QWidget* parent)
        : m_dialog(new QProgressDialog(text, QCoreApplication::translate("TFormReportPreview", "Stop"), 0,
                                       pages, parent))
    {
        m_dialog->setWindowModality(Qt::WindowModal);
        // With a 500 ms minimum duration, Qt opens the window only when the job is estimated to
        // take longer than that, which is why short documents show none.
        m_dialog->setMinimumDuration(500);
    }
    // The QPointer is null if the parent has already deleted the window, so only a window that
    // still exists is deleted here.
    ~TPageProgressDialog() { delete m_dialog.data(); }
    TPageProgressDialog(const TPageProgressDialog&) = delete;
    TPageProgressDialog& operator=(const TPageProgressDialog&) = delete;

    ReportRender::TPageProgress Callback()
    {
        // The lambda captures this, so it may be called only while this object lives; both callers
        // keep it within the same function scope as the progress object.
        return [this](int page) {
            if (m_dialog)
                m_dialog->setValue(page);
            // A true result lets rendering go on; a false result, from a vanished window or a
            // pressed Stop, ends it.
            return m_dialog && !m_dialog->wasCanceled();
        };
    }

private:
    QPointer<QProgressDialog> m_dialog;
};

} // namespace

TFormReportPreview::TFormReportPreview(TReportDocument document, QWidget* parent)
    : QDialog(parent), m_document(std::move(document))
{
    setWindowTitle(tr("Print preview"));
    resize(900, 760);
    auto* toolbar = new QToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The view keeps a reference to m_document rather than its own document, so it always shows
    // what this dialog holds.
    m_view = new TReportPagesView(m_document, this);
    connect(m_view, &TReportPagesView::CurrentPageChanged, this, &TFormReportPreview::UpdatePageLabel);

    // Creates an action with a text and a shortcut and connects it to a member slot or a lambda;
    // an empty QKeySequence sets no shortcut.
    const auto add = [&](const QString& text, QKeySequence key, auto slot) {
        QAction* action = toolbar->addAction(text);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(tr("Print..."), QKeySequence::Print, &TFormReportPreview::PrintWithDialog);
    add(tr("Save as PDF..."), QKeySequence::Save, &TFormReportPreview::SaveAsPdf);
    toolbar->addSeparator();
    add(tr("Fit width"), QKeySequence(), [this] { m_view->FitWidth(); });
    add(tr("Whole page"), QKeySequence(), [this] { m_view->FitPage(); });
    add(tr("Zoom in"), QKeySequence::ZoomIn, [this] { m_view->Zoom(1.25); });
    add(tr("Zoom out"), QKeySequence::ZoomOut, [this] { m_view->Zoom(0.8); });
    toolbar->addSeparator();
    // Pages are 1-based, and SetCurrentPage clamps its argument, so "Previous" on page 1 or "Next"
    // on the last page stays where it is.
    add(tr("First page"), QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { m_view->SetCurrentPage(1); });
    add(tr("Previous page"), QKeySequence::MoveToPreviousPage,
        [this] { m_view->SetCurrentPage(m_view->CurrentPage() - 1); });
    m_pageLabel = new QLabel(this);
    toolbar->addWidget(m_pageLabel);
    add(tr("Next page"), QKeySequence::MoveToNextPage, [this] { m_view->SetCurrentPage(m_view->CurrentPage() + 1); });
    add(tr("Last page"), QKeySequence(Qt::CTRL | Qt::Key_End), [this] { m_view->SetCurrentPage(m_view->PageCount()); });
    toolbar->addSeparator();
    add(tr("Close"), QKeySequence(Qt::Key_Escape), &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbar);
    layout->addWidget(m_view, 1);
    // The viewport may not have its final size yet; because the fit mode stays Width, the view
    // fits again on each resize. The explicit label update covers the case where no page-change
    // signal was sent, such as an empty document showing "0 / 0".
    m_view->FitWidth();
    UpdatePageLabel();
}

TFormReportPreview::~TFormReportPreview() = default;

void TFormReportPreview::Show(const TReportDocument& document, QWidget* parent)
{
    // Builds the dialog through TModalDialog from the document and parent and runs it modally with
    // Exec.
    TModalDialog<TFormReportPreview>(document, parent).Exec();
}

void TFormReportPreview::UpdatePageLabel()
{
    //: page n of m
    m_pageLabel->setText(tr(" %1 / %2 ").arg(m_view->CurrentPage()).arg(m_view->PageCount()));
}

void TFormReportPreview::PrintWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    // The printer is set up from the document before the print dialog opens, so the dialog starts
    // from those settings; cancelling the dialog prints nothing.
    ReportRender::SetUpDevice(m_document, printer);
    printer.setDocName(m_document.Name);
    if (!TModalDialog<QPrintDialog>(&printer, this).Accepted())
        return;
    TPageProgressDialog progress(PageCount(), tr("Printing..."), this);
    // stopped records that the callback, rather than a failure, ended the job, so a user stop or a
    // closed progress window raises no warning.
    bool stopped = false;
    const auto callback = progress.Callback();
    const bool printed = ReportRender::PaintDocument(m_document, printer, [&](int page) {
        stopped = !callback(page);
        return !stopped;
    });
    if (!printed && !stopped)
        //% "Printing on %1 failed: %2"
        ShowWarning(qtTrId("strtxtPrintSpool002").arg(printer.printerName(), tr("the printer cannot be opened")), this);
}

void TFormReportPreview::SaveAsPdf()
{
    // The suggested file is the document's name in the user's Documents folder; an empty path from
    // the dialog means the user cancelled.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path = FileDialogs::AskSaveFile(
        this, tr("Save as PDF"), folder + QLatin1Char('/') + m_document.Name + QStringLiteral(".pdf"),
        tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    // The check ignores case, so "Report.PDF" is kept as it is and "Report" becomes "Report.pdf".
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    TPageProgressDialog progress(PageCount(), tr("Writing the PDF..."), this);
    // WritePdf receives the progress callback directly, so Stop ends the writing there; the
    // result's message decides whether a warning appears.
    const TResultRec result = ReportRender::WritePdf(m_document, path, progress.Callback());
    if (!result.Success && !result.ErrorMessage.isEmpty())
        ShowWarning(result.ErrorMessage, this);
}

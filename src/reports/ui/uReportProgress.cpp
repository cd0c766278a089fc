/*
 * Shows a modal busy window while the reports manager reads and lays out a report, but only once a
 * run has lasted half a second. The constructor hands the manager callbacks that turn each count
 * into a label through Step, whose result says whether to go on.
 */
#include "uReportProgress.h"

#include "reports/cManagerReports.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace {
QString Tr(const char* text)
{
    return QCoreApplication::translate("TReportProgress", text);
}
} // namespace

TReportProgress::TReportProgress(TManagerReports& reports, QWidget* parent) : m_reports(reports), m_parent(parent)
{
    m_started.start();
    TManagerReports::TFeedback feedback;
    feedback.RowsRead = [this](int rows) { return Step(Tr("Reading the weighings: %1 rows").arg(rows)); };
    feedback.PagesLaidOut = [this](int pages) { return Step(Tr("Laying out the report: page %1").arg(pages)); };
    feedback.Done = [this] {
        if (m_dialog)
            m_dialog->hide();
        m_done = true;
    };
    m_reports.SetFeedback(std::move(feedback));
}

TReportProgress::~TReportProgress()
{
    // Taken back first, so no later callback reaches a destroyed object.
    m_reports.SetFeedback({});
    delete m_dialog.data();
}

bool TReportProgress::Step(const QString& text)
{
    // A short report shows no window at all, nor one that is done.
    if (m_shown && !m_dialog)
        return false;
    if (m_done || (!m_dialog && m_started.elapsed() < 500))
        return true;
    if (!m_dialog) {
        m_shown = true;
        // A range of 0 to 0 gives a busy bar, since no total is known.
        m_dialog = new QProgressDialog(text, Tr("Stop"), 0, 0, m_parent);
        m_dialog->setWindowModality(Qt::WindowModal);
        m_dialog->setMinimumDuration(0);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->show();
    }
    m_dialog->setLabelText(text);
    // The window is modal: only it takes input while the report is made.
    QCoreApplication::processEvents();
    // Checked again because processEvents may have destroyed the window along with its parent.
    return m_dialog && !m_dialog->wasCanceled();
}

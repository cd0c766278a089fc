#pragma once
#include <QElapsedTimer>
#include <QPointer>

class QProgressDialog;
class QWidget;
class TManagerReports;

// While a report is read and laid out: after half a second a window says how far it has come
// and offers "Stop". Lives for one run (it hands the reports manager its feedback, and takes it
// back when it ends).
class TReportProgress {
public:
    TReportProgress(TManagerReports& reports, QWidget* parent);
    ~TReportProgress();
    TReportProgress(const TReportProgress&) = delete;
    TReportProgress& operator=(const TReportProgress&) = delete;

private:
    bool Step(const QString& text);

    TManagerReports& m_reports;
    QPointer<QWidget> m_parent;
    // Goes with its parent; the report then stops as if the user had stopped it.
    QPointer<QProgressDialog> m_dialog;
    bool m_shown = false;
    QElapsedTimer m_started;
    bool m_done = false;
};

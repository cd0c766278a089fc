#pragma once
#include "helpers/uResultRec.h"
#include "cItemReport.h"
#include "uPrintSpool.h"
#include "uReceipt.h"
#include "uReportLayout.h"

#include <functional>

class TConnectionFb;
class TScale;

// Builds and prints weighing receipts: reads the stored weighing, fills the receipt template the
// scale's settings choose, and sends it to the scale's printer or to the preview.
class TManagerReports {
public:
    struct TEnvironment {
        std::function<TConnectionFb*()> Connection;
        std::function<const TScale*(int idScale)> Scale;
        std::function<QString(int idUser)> UserName;
        std::function<QString(int idUnit)> UnitName;
        std::function<QString(int idWeightingType)> WeightingTypeName;
        std::function<TLicensee()> Licensee; // none: the licensee lines stay empty
        std::function<QDateTime()> Now;      // none: the clock
        QString ReportsFolder;               // empty: "reports" in the program's folder
        // Shows a document in the preview window; none: previews are refused.
        std::function<void(const TReportDocument& document)> Preview;
        // Spools a job; none: the printing system (PrintSpool::Print).
        std::function<TResultRec(const PrintSpool::TJob& job)> Print;
    };

    struct TReceipt {
        TReportDocument Document;
        PrintSpool::TJob Job; // the scale's printer, copies and the document's bytes
    };

    // The program's manager; SetProgramEnvironment gives it the windows' and catalogues' parts.
    static TManagerReports& Instance();
    static void SetProgramEnvironment(TEnvironment environment);
    static void FreeInstance();

    explicit TManagerReports(TEnvironment environment);

    // The template file of a base name, in the reports folder.
    QString TemplatePath(const QString& baseName) const;

    // Lays out the receipt of a stored weighing; a failure says why in ErrorMessage.
    TResultRec BuildReceipt(int idWeighting, TReceipt& receipt) const;
    // To the scale's printer (its copies, no dialog) or into the preview. Failures are logged and
    // returned, never thrown: the weighing is stored whatever happens here.
    TResultRec PrintReceipt(int idWeighting, bool toPrinter);

    // Lays out the weighing report of the selection (its ListReportFields are the columns, 4 to
    // 15 of them) through rep_weight_NN_A4; a failure says why. Progress and cancel as the layout.
    TResultRec BuildReport(const TInputForReport& selection, TReportDocument& document,
                           const ReportLayout::TOptions& options = {}) const;
    // Builds the report and shows it in the preview.
    TResultRec RunReport(const TInputForReport& selection);

private:
    QDate Today() const;
    int Accuracy(int idScale) const;
    TResultRec LoadInput(int idWeighting, TReceiptInput& input, const TScale*& scale) const;

    TEnvironment m_env;
};

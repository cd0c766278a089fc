#pragma once
#include "helpers/uResultRec.h"
#include "cItemReport.h"
#include "data/cItemSerializeDb.h"
#include "helpers/uItemIdAndName.h"
#include "uPrintSpool.h"
#include "uReceipt.h"
#include "uReportLayout.h"
#include "uReportTable.h"
#include "uReportTemplate.h"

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
        // The attributes of a weighing type, in its order.
        std::function<TItemList<TWeightingAttribType>(int idWeightingType)> TypeAttributes;
        std::function<int()> CurrentUser;
        // Whether the user may change a template its author made (reports right).
        std::function<bool(int idAuthor)> MayChange;
        // Asks where an export goes, proposing a file name; empty: cancelled.
        std::function<QString(const QString& proposedName)> AskExportPath;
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

    // How a long report comes along: rows read, then pages laid out; false stops it (the run then
    // ends without success and without a message). The windows set it while a run lasts.
    struct TFeedback {
        std::function<bool(int rows)> RowsRead;
        std::function<bool(int pages)> PagesLaidOut;
        std::function<void()> Done; // read and laid out: a preview or a dialog follows
    };
    void SetFeedback(TFeedback feedback) { m_feedback = std::move(feedback); }

    // Lays out the weighing report of the selection (its ListReportFields are the columns, 4 to
    // 15 of them) through rep_weight_NN_A4; a failure says why. Progress and cancel as the layout.
    TResultRec BuildReport(const TInputForReport& selection, TReportDocument& document,
                           const ReportLayout::TOptions& options = {}) const;
    // Builds the report and shows it in the preview.
    TResultRec RunReport(const TInputForReport& selection);
    // The selection's table with weights as numbers, written where the user says (checks and the
    // reading come first: nothing is asked when there is nothing to export). Cancelled: no
    // success and no message.
    TResultRec ExportToExcel(const TInputForReport& selection);

    // ---- The report creator's selection and field list, and stored templates ----
    TInputForReport& Selection() { return m_selection; }
    TItemList<TReportField>& Fields() { return m_fields; }
    // The built-in fields, then one per attribute of the selection's weighing type (files and
    // pictures left out), none chosen.
    void LoadReportFields();
    bool FieldsChanged() const;
    void ClearFieldsModified();
    // The chosen fields, for the sort field's list.
    QList<TItemIdAndName> GetSortFields() const;
    // A report has 4 to 15 columns: fewer or more chosen fields fail with the creator's message.
    static constexpr int MinFields = 4;
    static constexpr int MaxFields = 15;
    TResultRec CheckChosenFields() const;
    // The selection's columns := copies of the chosen fields, in the list's order.
    void TakeChosenFields();
    // Runs or exports the creator's selection.
    TResultRec RunReport();
    TResultRec ExportToExcel();
    // Resets the selection and clears the field list (the creator closes).
    void ClearSelection();

    static QString TemplateItemType() { return QStringLiteral("ReportTemplate"); }
    // Stores the creator's selection and chosen fields under a name (refused when it exists).
    TResultRec SaveTemplate(const QString& name, bool showInMenu, bool datesChangeable);
    void LoadTemplateSelection(int idTemplate);
    // Marks the listed fields chosen with their filter values, matched by IdField.
    void LoadTemplateFields(int idTemplate);
    // Every stored template (read again when flagged); the templates window edits this list.
    TItemList<TItemSerializeDb>& GetTemplates();
    void SetReloadTemplates() { m_reloadTemplates = true; }
    TResultRec DeleteTemplate(int index);
    TResultRec SaveTemplates();
    // A stored template as the ribbon runs it: its selection and fields, the dates asked for when
    // it allows (askDates returns false to cancel), then the report.
    TResultRec RunTemplate(int idTemplate, const std::function<bool(TInputForReport&)>& askDates, bool toExcel = false);

private:
    // A weighing type and a sort field are chosen.
    static TResultRec CheckSelection(const TInputForReport& selection);
    // The checks of a run and the table, with the messages of a report's failures.
    TResultRec BuildTable(const TInputForReport& selection, TReportTable& table) const;
    // A template file; a missing one fails with missingText (its %s the path).
    static TResultRec LoadTemplate(const QString& path, const QString& missingText, TReportTemplate& report);
    QDate Today() const;
    int Accuracy(int idScale) const;
    TResultRec LoadInput(int idWeighting, TReceiptInput& input, const TScale*& scale) const;

    TEnvironment m_env;
    TFeedback m_feedback;
    TInputForReport m_selection;
    TItemList<TReportField> m_fields;
    TItemList<TItemSerializeDb> m_templates;
    bool m_reloadTemplates = true;
};

/*
 * Connects the reports manager and the report dialogs to the program. SetUpReports hands the
 * manager callbacks that look up scales, users, units, weighing types, the licensee and rights at
 * the moment each is called, and it registers the station's automatic receipt.
 * RegisterReportWindows runs that setup, remembers the main window and registers factories for the
 * report creator, the template list and the two stored-report commands. The stored-report commands
 * run a template by its id, ask for dates through AskDates when needed, and show a warning on
 * failure. The remembered main window is held in a QPointer, so a rebuild of its report buttons is
 * skipped once it is destroyed.
 */
#include "uReportWindows.h"

#include "uWeighingWindows.h"

#include "access/cAccessManagers.h"
#include "cManagerLicence.h"
#include "catalogues/cManagerDictionaries.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "data/uAccessRights.h"
#include "data/uConnectionFb.h"
#include "frmAppMessages.h"
#include "frmMainBrimora.h"
#include "records/cServiceSearcher.h"
#include "records/ui/frmSearcher.h"
#include "reports/cManagerReports.h"
#include "reports/ui/frmDatesItem.h"
#include "reports/ui/frmReportCreator.h"
#include "reports/ui/frmReportPreview.h"
#include "reports/ui/frmReportTemplates.h"
#include "reports/ui/uReportProgress.h"
#include "scalelink/cManagerScales.h"
#include "station/cManagerCustomScale.h"
#include "uFileDialogs.h"
#include "uModalDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>

namespace {

// The station's automatic receipt: straight to the scale's printer.
class TProgramReceipt : public IWeighingReceipt {
public:
    // The bool parameter is ignored; true is always passed on to the reports manager.
    TResultRec PrintReceipt(int idWeighting, bool) override
    {
        return TManagerReports::Instance().PrintReceipt(idWeighting, true);
    }
};

QString UserName(int idUser)
{
    // An id of zero or below gives an empty name without searching. An id not found among the
    // users also gives an empty name; the search is linear at each call.
    if (idUser <= 0)
        return {};
    for (const auto& user : TAccessManagers::Instance().Users.GetUsers())
        if (user->Id() == idUser)
            return user->Name();
    return {};
}

// The reports manager over the program's catalogues and windows; the stations print through it.
void SetUpReports()
{
    TManagerReports::TEnvironment environment;
    environment.Connection = [] { return TConnectionFb::Instance(); };
    environment.Scale = [](int idScale) -> const TScale* { return TManagerScales::Instance().FindScale(idScale); };
    environment.UserName = UserName;
    environment.UnitName = [](int idUnit) { return TManagerDictionaries::Instance().GetUnitName(idUnit); };
    // The preview is parented to whichever window is active when the report is shown.
    environment.Preview = [](const TReportDocument& document) {
        TFormReportPreview::Show(document, QApplication::activeWindow());
    };
    // A linear search over the weighing types; an unknown id gives an empty QString.
    environment.WeightingTypeName = [](int idType) {
        for (const auto& type : TManagerWeightingTypes::Instance().GetWeightingTypes())
            if (type->Id() == idType)
                return type->Name();
        return QString();
    };
    environment.TypeAttributes = [](int idType) {
        TItemList<TWeightingAttribType> attributes;
        TManagerWeightingTypes::Instance().GetTypeAttributes(idType, attributes);
        return attributes;
    };
    environment.CurrentUser = [] { return TAccessManagers::Instance().CurrentUserId(); };
    // Asked at every print, so a licensee changed in the settings shows at once.
    environment.Licensee = [] {
        TLicensee licensee;
        // With no active licence the licensee stays default-constructed.
        if (const auto active = TManagerLicence::Instance().GetActiveLicence())
            licensee = {active->Name(), active->Address(), active->Phone(), active->Location()};
        return licensee;
    };
    environment.AskExportPath = [](const QString& proposed) {
        // The save dialog opens in the user's documents folder, with the proposed file name
        // appended.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QString path = FileDialogs::AskSaveFile(
            QApplication::activeWindow(),
            //% "Report export..."
            qtTrId("strtxtManagerReports059"), QDir(folder).filePath(proposed),
            QCoreApplication::translate(
                "TFormReportCreator",
                "Excel workbooks (*.xlsx);;HTML files (*.html *.htm);;RTF files (*.rtf)"));
        // A chosen name without an extension gets .xlsx, so a path ending in report becomes
        // report.xlsx. An empty path is returned unchanged.
        if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QStringLiteral(".xlsx");
        return path;
    };
    // The author's id and the Reports right decide, through HasAccess, whether a report may be
    // changed.
    environment.MayChange = [](int idAuthor) {
        return TAccessManagers::Instance().HasAccess(idAuthor, TRights::Reports);
    };
    TManagerReports::SetProgramEnvironment(std::move(environment));
    // The receipt object is static, so the pointer given to the scale manager stays valid for the
    // whole run. A second SetUpReports call reuses the same object.
    static TProgramReceipt receipt;
    TManagerCustomScale::Instance().SetReceipt(&receipt);
}

QList<TItemIdAndName> Scales()
{
    // Id and name of every scale the scale manager holds, in its order, for the creator's scale
    // choice.
    QList<TItemIdAndName> scales;
    for (const auto& scale : TManagerScales::Instance().GetAllScales())
        scales.append({scale->Id(), scale->Name()});
    return scales;
}

bool ChooseEntry(QWidget* parent, int dataType, int kind, int& id, QString& name)
{
    TSearcherInput input;
    input.Selector = dataType;
    input.Source = kind;
    input.OnlyActive = false; // a report may ask for entries no longer in use
    const TServiceSearcher service = TServiceSearcher::Program();
    TItemDBBase chosen;
    TModalDialog<TFormSearcher> searcher(chosen, input, service, parent);
    // On cancel, or on an accepted entry whose id is not positive, id and name are left untouched
    // and false is returned.
    if (!searcher.Accepted() || chosen.Id() <= 0)
        return false;
    id = chosen.Id();
    name = chosen.Name();
    return true;
}

// A stored report's dates, asked when the template lets them change.
bool AskDates(QWidget* parent, TInputForReport& selection)
{
    // A range template shows two dates seeded from DateStart and DateStop. Otherwise the dialog
    // shows one date seeded from CustomDate; DateStop is passed in both cases.
    const bool range = selection.DateType() == TInputForReport::dtDateRange;
    TModalDialog<TFormDatesItem> dialog(range, range ? selection.DateStart().date() : selection.CustomDate(),
                                        selection.DateStop().date(), parent);
    if (!dialog.Accepted())
        return false;
    if (range) {
        // The dialog returns dates only, so both ends are stored as QDateTime at midnight.
        selection.SetDateStart(QDateTime(dialog->Date1(), QTime(0, 0)));
        selection.SetDateStop(QDateTime(dialog->Date2(), QTime(0, 0)));
    } else {
        // A single-date template keeps only Date1; DateStart and DateStop are not touched.
        selection.SetCustomDate(dialog->Date1());
    }
    return true;
}

// The main window whose report buttons follow the templates.
QPointer<TFormMainBrimora>& ProgramMain()
{
    // QPointer turns null when the main window is destroyed, so the template-change callback then
    // does nothing.
    static QPointer<TFormMainBrimora> main;
    return main;
}

} // namespace

void OpenReportCreator(QWidget* parent, const QDateTime& start, const QDateTime& stop)
{
    TReportCreatorContext context;
    context.Reports = &TManagerReports::Instance();
    context.Scales = Scales;
    context.WeightingTypesOfScale = ProgramWeightingTypesOfScale;
    context.ChooseEntry = ChooseEntry;
    context.ReportsLevel = [] { return TAccessManagers::Instance().GetAccessLevel(TRights::Reports); };
    context.MenuTemplatesChanged = [] {
        if (TFormMainBrimora* main = ProgramMain())
            main->RebuildReportButtons();
    };
    // An invalid start or stop falls back to today at midnight. For example, the creator command
    // passes two default QDateTimes, so the creator opens on today to today.
    const QDateTime today(QDate::currentDate(), QTime(0, 0));
    TModalDialog<TFormReportCreator> creator(std::move(context), start.isValid() ? start : today,
                                             stop.isValid() ? stop : today, parent);
    creator.Exec();
}

void RegisterReportWindows(TFormMainBrimora& main)
{
    // The reports manager gets its environment before any factory exists. ProgramMain is set here,
    // so the creator's MenuTemplatesChanged callback can reach this window.
    SetUpReports();
    ProgramMain() = &main;
    // The int the factory receives is ignored for the creator.
    main.RegisterWindowFactory(QStringLiteral("actReportCreator"), [](TFormMainBrimora& owner, int) {
        OpenReportCreator(&owner, {}, {});
    });
    main.RegisterWindowFactory(QStringLiteral("actReportTemplates"), [](TFormMainBrimora& owner, int) {
        TReportTemplatesContext context;
        context.Reports = &TManagerReports::Instance();
        context.UserName = UserName;
        context.MayChange = [](int idAuthor) { return TAccessManagers::Instance().HasAccess(idAuthor, TRights::Reports); };
        context.ReportsLevel = [] { return TAccessManagers::Instance().GetAccessLevel(TRights::Reports); };
        TModalDialog<TFormReportTemplates> templates(std::move(context), &owner);
        templates.Exec();
        // Changed is read only when Exists reports the dialog present. The report buttons are
        // rebuilt only when templates changed.
        if (templates.Exists() && templates->Changed())
            owner.RebuildReportButtons();
    });
    // One loop registers both stored-report commands, actReport and actReportExcel. They differ
    // only in the toExcel flag, which is captured by value.
    for (const bool toExcel : {false, true}) {
        const QString command = toExcel ? QStringLiteral("actReportExcel") : QStringLiteral("actReport");
        main.RegisterWindowFactory(command, [toExcel](TFormMainBrimora& owner, int idTemplate) {
            TManagerReports& reports = TManagerReports::Instance();
            // The progress object lives for the whole RunTemplate call and is tied to the reports
            // manager and the owner window.
            const TReportProgress progress(reports, &owner);
            const TResultRec result = reports.RunTemplate(
                idTemplate, [&owner](TInputForReport& selection) { return AskDates(&owner, selection); }, toExcel);
            // A failure with an empty message stays silent; only a non-empty message is shown as a
            // warning.
            if (!result.Success && !result.ErrorMessage.isEmpty())
                ShowWarning(result.ErrorMessage, &owner);
        });
    }
}

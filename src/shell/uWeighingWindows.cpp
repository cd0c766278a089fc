/*
 * Connects the weighings list to the main window through the program's singleton managers.
 * TWeightingListContext::Program fills a context with manager pointers and callbacks that the list
 * calls back into: lookup tables, the scale list, the types of a scale, edit, receipt print,
 * reports and the export separator. RegisterWeighingWindows adds a factory that either shows the
 * single list window or creates it maximized in a child frame. It also subscribes to the station
 * manager's store notice, so an open list reloads.
 */
#include "uWeighingWindows.h"

#include "access/cAccessManagers.h"
#include "access/cManagerUsers.h"
#include "catalogues/cManagerDictionaries.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "frmMainBrimora.h"
#include "uReportWindows.h"
#include "helpers/cManagerSettings.h"
#include "records/cManagerChartWeightingList.h"
#include "records/cManagerPhotoWeightingList.h"
#include "records/cManagerWeightingList.h"
#include "records/ui/frmWeightingList.h"
#include "reports/cManagerReports.h"
#include "frmAppMessages.h"
#include "scalelink/cManagerScales.h"
#include "station/cManagerCustomScale.h"
#include "station/ui/frmWeighting.h"

#include <QMdiSubWindow>
#include <QTimer>


TWeightingListContext TWeightingListContext::Program()
{
    TWeightingListContext context;
    context.List = &TManagerWeightingList::Instance();
    context.Chart = &TManagerChartWeightingList::Instance();
    context.Photos = &TManagerPhotoWeightingList::Instance();
    context.Access = &TAccessManagers::Instance();
    // Each call rebuilds the maps from the managers, so the list sees the users, scales and types
    // as they are at that moment.
    context.Lookups = [] {
        TWeightingListLookups lookups;
        for (const auto& user : TAccessManagers::Instance().Users.GetUsers())
            lookups.Users.insert(user->Id(), user->Name());
        // Every scale, also the ones no longer in use: their weighings stay in the list.
        for (const auto& scale : TManagerScales::Instance().GetAllScales())
            lookups.Scales.insert(scale->Id(), {scale->Name(), scale->Accuracy(), scale->WeighAxisWheelCanal()});
        auto& types = TManagerWeightingTypes::Instance();
        for (const auto& type : types.GetWeightingTypes())
            lookups.WeightingTypes.insert(type->Id(), type->Name());
        for (const auto& kind : types.WeightingKindNames())
            lookups.Kinds.insert(kind->Id(), kind->Name());
        // Only the weight units dictionary feeds Units; every other dictionary is skipped.
        for (const auto& dictionary : TManagerDictionaries::Instance().GetDictionaries())
            if (dictionary->Id() == TDictionary::WeightUnits)
                for (const auto& entry : dictionary->Entries())
                    lookups.Units.insert(entry->Id(), entry->Name());
        return lookups;
    };
    context.Scales = [] {
        QList<TItemIdAndName> scales;
        for (const auto& scale : TManagerScales::Instance().GetAllScales())
            scales.append({scale->Id(), scale->Name()});
        return scales;
    };
    context.WeightingTypesOfScale = ProgramWeightingTypesOfScale;
    context.EditWeighing = [](QWidget* parent, int idWeighting, int idAxis) {
        return TFormWeighting::Edit(idWeighting, idAxis, parent);
    };
    // A failed print only shows its error over the given parent; the caller gets nothing back.
    context.PrintReceipt = [](QWidget* parent, int idWeighting) {
        const TResultRec result = TManagerReports::Instance().PrintReceipt(idWeighting, false);
        if (!result.Success)
            ShowWarning(result.ErrorMessage, parent);
    };
    context.OpenReports = [](QWidget* parent, const QDateTime& start, const QDateTime& stop) {
        OpenReportCreator(parent, start, stop);
    };
    context.ExportSeparator = [] {
        const QString separator = TManagerSettings::Instance().GetExportSeparator();
        // Only the first character of the setting is used, so a setting of "|x" gives '|'; an
        // empty setting gives ';'.
        return separator.isEmpty() ? QLatin1Char(';') : separator.front();
    };
    return context;
}

QList<TItemIdAndName> ProgramWeightingTypesOfScale(int idScale)
{
    QList<TItemIdAndName> result;
    auto& types = TManagerWeightingTypes::Instance();
    // An id of zero or less means no scale filter, so every type is returned.
    if (idScale <= 0) {
        for (const auto& type : types.GetWeightingTypes())
            result.append({type->Id(), type->Name()});
        return result;
    }
    // Each assignment is matched by id against the full type list, so the result follows
    // assignment order, and an assignment without a matching type adds nothing.
    TItemList<TWeightingForScale> assignments;
    types.GetScaleWeightingTypes(idScale, 0, assignments);
    for (const auto& a : assignments)
        for (const auto& type : types.GetWeightingTypes())
            if (type->Id() == a->IdWeightingType())
                result.append({type->Id(), type->Name()});
    return result;
}

void RegisterWeighingWindows(TFormMainBrimora& main)
{
    main.RegisterWindowFactory(QStringLiteral("actWeightings"), [](TFormMainBrimora& owner, int) {
        const QString key = QStringLiteral("TFormWeightingList");
        // A true answer for this key ends here, so a second list window is not created.
        if (owner.ShowChildWindow(key))
            return;
        TFormWeightingList* form = TFormWeightingList::Instance(TWeightingListContext::Program());
        QMdiSubWindow* window = owner.AddChildWindow(form, key, true);
        // The list's close request closes its frame, so the frame's own close handling runs.
        QObject::connect(form, &TFormWeightingList::CloseRequested, window, &QWidget::close);
        window->showMaximized();
    });
    // Read again after the station's own save has returned, not inside it.
    TManagerCustomScale::Instance().SetStoredListener([](int) {
        // A zero-delay single shot queues the reload until the store call has returned; with the
        // list as context, the call is dropped if the list is destroyed first.
        if (TFormWeightingList* list = TFormWeightingList::Existing())
            QTimer::singleShot(0, list, &TFormWeightingList::WeighingsChanged);
    });
}

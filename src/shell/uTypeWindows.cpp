#include "uTypeWindows.h"

#include "access/cAccessManagers.h"
#include "catalogues/cManagerDictionaries.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerWeightingTypes.h"
#include "catalogues/ui/frmElementTypes.h"
#include "catalogues/ui/frmWeightingTypes.h"
#include "frmMainBrimora.h"

#include <QMdiSubWindow>
#include <QPointer>

namespace {
// The main window's managers (a test's own), else the program's.
TAccessManagers& AccessOf(TFormMainBrimora& main)
{
    TAccessManagers* access = main.Environment().Access;
    return access ? *access : TAccessManagers::Instance();
}

// The element types the main window builds its buttons from: the window edits those.
TManagerElemAttribTypes& ElementTypesOf(TFormMainBrimora& main)
{
    TManagerElemAttribTypes* types = main.Environment().ElementTypes;
    return types ? *types : TManagerElemAttribTypes::Instance();
}

const QString WeightingTypesKey = QStringLiteral("TFormWeightingTypes");
const QString ElementTypesKey = QStringLiteral("TFormElementTypes");
} // namespace

void RegisterTypeWindows(TFormMainBrimora& main)
{
    main.RegisterWindowFactory(QStringLiteral("actManagingWeightTypes"), [](TFormMainBrimora& owner, int) {
        if (owner.ShowChildWindow(WeightingTypesKey))
            return;
        // A child window, not a modal one: an administrator keeps it open beside a station to
        // check the editors a weighing type gives there.
        TAccessManagers& access = AccessOf(owner);
        TFormWeightingTypes* form = TFormWeightingTypes::Instance(
            TManagerWeightingTypes::Instance(), ElementTypesOf(owner), access.Dictionaries, access);
        QMdiSubWindow* window = owner.AddChildWindow(form, WeightingTypesKey, true);
        QObject::connect(form, &TFormWeightingTypes::CloseRequested, window, &QWidget::close);
        window->show();
    });
    main.RegisterWindowFactory(QStringLiteral("actManagingElemTypes"), [](TFormMainBrimora& owner, int) {
        if (owner.ShowChildWindow(ElementTypesKey))
            return;
        // A child window, not a modal one, like the weighing types window.
        TAccessManagers& access = AccessOf(owner);
        TFormElementTypes* form =
            TFormElementTypes::Instance(ElementTypesOf(owner), access.Dictionaries, access);
        QPointer<TFormMainBrimora> host(&owner);
        form->SetElementTypesSaved([host] {
            if (host)
                host->BuildElementTypeButtons();
        });
        QMdiSubWindow* window = owner.AddChildWindow(form, ElementTypesKey, true);
        QObject::connect(form, &TFormElementTypes::CloseRequested, window, &QWidget::close);
        window->show();
    });
}

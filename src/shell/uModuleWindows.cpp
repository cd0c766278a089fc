#include "uModuleWindows.h"

#include "access/cAccessManagers.h"
#include "catalogues/cManagerDictionaries.h"
#include "catalogues/cManagerElements.h"
#include "catalogues/ui/frmAttributeComboBox.h"
#include "catalogues/ui/frmDictionaries.h"
#include "data/uConnectionFb.h"
#include "frmAbout.h"
#include "frmMainBrimora.h"
#include "scalelink/cManagerScales.h"
#include "station/ui/frmScale.h"
#include "uAccessWindows.h"
#include "uElementWindows.h"
#include "uMainCommands.h"
#include "uModalDialog.h"
#include "uReportWindows.h"
#include "uSettingsWindow.h"
#include "uTypeWindows.h"
#include "uWeighingWindows.h"

#include <QMdiSubWindow>

TAttributePanelContext TAttributePanelContext::Program()
{
    TAttributePanelContext context;
    context.Connection = TConnectionFb::AccessInstance(TConnectionFb::arCreate);
    context.Dictionaries = &TManagerDictionaries::Instance();
    context.Elements = &TManagerElements::Instance();
    context.Access = &TAccessManagers::Instance();
    return context;
}

// Command names are those of TMainCommands; tag is the clicked button's scale, element type or
// report template. A window that lives in the client area is handed to main.AddChildWindow,
// a modal one is run by TModalDialog. Stations: main.AddChildWindow(window, "TFormScale:<id>", true).
void RegisterModuleWindows(TFormMainBrimora& main)
{
    RegisterWeighingWindows(main);
    RegisterReportWindows(main);
    RegisterSettingsWindow(main);
    RegisterTypeWindows(main);
    RegisterElementWindows(main);
    RegisterAccessWindows(main);
    main.RegisterWindowFactory(QStringLiteral("actAppAbout"),
                               [](TFormMainBrimora& owner, int) { TModalDialog<TFormAbout>(&owner).Exec(); });
    main.RegisterWindowFactory(QStringLiteral("actManagingDictionaries"), [](TFormMainBrimora& owner, int) {
        const QString key = QStringLiteral("TFormDictionaries");
        if (owner.ShowChildWindow(key))
            return;
        TFormDictionaries* form =
            TFormDictionaries::Instance(TManagerDictionaries::Instance(), TAccessManagers::Instance());
        QMdiSubWindow* window = owner.AddChildWindow(form, key, true);
        QObject::connect(form, &TFormDictionaries::CloseRequested, window, &QWidget::close);
        window->show();
    });
    // One station window per scale; its button on the bar brings it forward.
    main.RegisterWindowFactory(
        QLatin1String(TMainCommands::ScaleButton), [](TFormMainBrimora& owner, int id) {
            if (owner.ShowChildWindow(TFormMainBrimora::StationKey(id)) || !owner.Environment().Scales)
                return;
            const TScale* scale = owner.Environment().Scales->FindScale(id);
            if (!scale)
                return;
            TFormScale* station = TFormScale::CreateProgram(*scale);
            owner.AddChildWindow(station, TFormMainBrimora::StationKey(id), true, QStringLiteral("STATION_%1").arg(id))
                ->show();
        });
}

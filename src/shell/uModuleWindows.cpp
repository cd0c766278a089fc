#include "uModuleWindows.h"

#include "catalogues/ui/frmDictionaries.h"
#include "frmAbout.h"
#include "frmMainBrimora.h"

#include <QMdiSubWindow>

// Command names are those of TMainCommands; tag is the clicked button's scale, element type or
// report template. A window that lives in the client area is handed to main.AddChildWindow,
// a modal one is run with exec(). Stations: main.AddChildWindow(window, "TFormScale:<id>", true).
void RegisterModuleWindows(TFormMainBrimora& main)
{
    main.RegisterWindowFactory(QStringLiteral("actAppAbout"), [](TFormMainBrimora& owner, int) {
        TFormAbout about(&owner);
        about.exec();
    });
    main.RegisterWindowFactory(QStringLiteral("actManagingDictionaries"), [](TFormMainBrimora& owner, int) {
        const QString key = QStringLiteral("TFormDictionaries");
        if (owner.ShowChildWindow(key))
            return;
        TFormDictionaries* form = TFormDictionaries::Instance();
        QMdiSubWindow* window = owner.AddChildWindow(form, key, true);
        QObject::connect(form, &TFormDictionaries::CloseRequested, window, &QWidget::close);
        window->show();
    });
}

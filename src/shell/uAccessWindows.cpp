/*
 * Hooks three main-window commands to the access windows. The users list and the access-rights
 * editor each open as one child window, which is brought forward again while it stays open. The
 * password change runs as a modal dialog. Each factory looks up the access managers when its
 * command runs, so a main window carrying a test's own managers uses those.
 */
#include "uAccessWindows.h"

#include "access/cAccessManagers.h"
#include "access/ui/frmAccessRights.h"
#include "access/ui/frmChangePassword.h"
#include "access/ui/frmUsers.h"
#include "frmMainBrimora.h"
#include "uMainCommands.h"
#include "uModalDialog.h"

#include <QMdiSubWindow>

namespace {
// The main window's managers (a test's own), else the program's.
TAccessManagers& AccessOf(TFormMainBrimora& main)
{
    TAccessManagers* access = main.Environment().Access;
    return access ? *access : TAccessManagers::Instance();
}

const QString UsersKey = QStringLiteral("TFormUsers");
const QString AccessRightsKey = QStringLiteral("TFormAccessRights");
} // namespace

void RegisterAccessWindows(TFormMainBrimora& main)
{
    // After a save the logged-in user's rights count again at once: a right taken away is gone.
    main.RegisterWindowFactory(QStringLiteral("actManagingUsers"), [](TFormMainBrimora& owner, int) {
        // A repeated command brings the open window forward instead of making a second one.
        if (owner.ShowChildWindow(UsersKey))
            return;
        // A save in the users window also tells an open access-rights window to reload, then
        // reapplies the logged-in user's rights.
        TFormUsers* form = TFormUsers::Instance(AccessOf(owner), [&owner] {
            owner.NotifyChildren(QStringLiteral("TFormAccessRights"));
            owner.ApplyAccessRights();
        });
        QMdiSubWindow* window = owner.AddChildWindow(form, UsersKey, true);
        // The form's own close request closes its sub-window, so the form and its frame go
        // together.
        QObject::connect(form, &TFormUsers::CloseRequested, window, &QWidget::close);
        window->show();
    });
    main.RegisterWindowFactory(QStringLiteral("actManagingAccess"), [](TFormMainBrimora& owner, int) {
        if (owner.ShowChildWindow(AccessRightsKey))
            return;
        TFormAccessRights* form =
            TFormAccessRights::Instance(AccessOf(owner), [&owner] { owner.ApplyAccessRights(); });
        QMdiSubWindow* window = owner.AddChildWindow(form, AccessRightsKey, true);
        QObject::connect(form, &TFormAccessRights::CloseRequested, window, &QWidget::close);
        window->show();
    });
    main.RegisterWindowFactory(QLatin1String(TMainCommands::ChangePassword),
                               [](TFormMainBrimora& owner, int) {
                                   // Runs modally over the main window and needs only the users
                                   // manager.
                                   TModalDialog<TFormChangePassword>(AccessOf(owner).Users, &owner).Exec();
                               });
}

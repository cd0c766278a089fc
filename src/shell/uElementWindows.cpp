/*
 * Registers the element commands on a main window and installs the program-wide opener used by
 * combo panels. Every factory captures a context function and calls it each time a window opens,
 * so each window gets the managers of that moment. The list is kept single: opening it again
 * destroys the open one first. Element windows are keyed by id, so a stored element has at most
 * one, while each new element gets a fresh numbered key. Saves notify the list's key, so an open
 * list reloads.
 */
#include "uElementWindows.h"

#include "access/cAccessManagers.h"
#include "catalogues/cManagerElemAttribTypes.h"
#include "catalogues/cManagerElements.h"
#include "catalogues/ui/frmElement.h"
#include "catalogues/ui/frmElementList.h"
#include "frmMainBrimora.h"
#include "uMainCommands.h"

#include <QMdiSubWindow>
#include <QPointer>

namespace {
using TContextOf = std::function<TElementWindowsContext()>;

const QString kListKey = QStringLiteral("TFormElementList");

// The default context: the program's singleton managers and its attribute panel settings.
TElementWindowsContext ProgramContext()
{
    TElementWindowsContext context;
    context.Elements = &TManagerElements::Instance();
    context.Manager = &TManagerCustomElement::Instance();
    context.Types = &TManagerElemAttribTypes::Instance();
    context.Access = &TAccessManagers::Instance();
    context.Panels = TAttributePanelContext::Program();
    return context;
}

void OpenElementWindow(TFormMainBrimora& main, const TContextOf& contextOf, int idElementType, int idElement)
{
    // Only stored elements (id above 0) are looked up; an id of 0 or below means a new element.
    if (idElement > 0 && main.ShowChildWindow(ElementWindowKey(idElement)))
        return;
    // New elements get a window each; they have no id to be told apart by yet.
    static int newWindows = 0;
    const QString key =
        idElement > 0 ? ElementWindowKey(idElement) : QStringLiteral("TFormElement:new%1").arg(++newWindows);
    auto* form = new TFormElement(contextOf(), idElementType, idElement, TFormElement::ChildWindow);
    QMdiSubWindow* window = main.AddChildWindow(form, key, true);
    QObject::connect(form, &TFormElement::CloseRequested, window, &QWidget::close);
    // The save handler checks this guarded pointer before notifying the list.
    QPointer<TFormMainBrimora> owner(&main);
    QObject::connect(form, &TFormElement::ElementsChanged, &main, [owner] {
        if (owner)
            owner->NotifyChildren(kListKey);
    });
    window->show();
}

void OpenElementList(TFormMainBrimora& main, const TContextOf& contextOf, int idElementType)
{
    // The list always shows the type asked for: an open one goes first.
    if (TFormElementList* open = TFormElementList::Existing()) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(open->parentWidget()))
            delete window;
        else
            delete open;
    }
    QPointer<TFormMainBrimora> owner(&main);
    TFormElementList* list =
        TFormElementList::Instance(contextOf(), idElementType, [owner, contextOf](int idType, int idElement) {
            if (owner)
                OpenElementWindow(*owner, contextOf, idType, idElement);
        });
    QMdiSubWindow* window = main.AddChildWindow(list, kListKey, true);
    QObject::connect(list, &TFormElementList::CloseRequested, window, &QWidget::close);
    window->show();
}
} // namespace

QString ElementWindowKey(int idElement)
{
    return QStringLiteral("TFormElement:%1").arg(idElement);
}

void RegisterElementWindows(TFormMainBrimora& main)
{
    RegisterElementWindows(main, ProgramContext);
}

void RegisterElementWindows(TFormMainBrimora& main, std::function<TElementWindowsContext()> context)
{
    const TContextOf contextOf = std::move(context);
    // The all-elements command passes type 0; the type button passes its own type id as the
    // factory's int.
    main.RegisterWindowFactory(QStringLiteral("actElements"), [contextOf](TFormMainBrimora& owner, int) {
        OpenElementList(owner, contextOf, 0);
    });
    main.RegisterWindowFactory(QLatin1String(TMainCommands::ElementTypeButton),
                               [contextOf](TFormMainBrimora& owner, int idElementType) {
                                   OpenElementList(owner, contextOf, idElementType);
                               });
    // The combo panels of every window: an element opens as a dialog over the panel, unless
    // its window is open already.
    QPointer<TFormMainBrimora> owner(&main);
    // Returns the dialog's result, and a positive result refreshes the list. It returns 0 without
    // showing a dialog when the main window is gone or the element's child window is already open.
    TAttributePanelContext::SetProgramElementOpener(
        [owner, contextOf](QWidget* parent, int idElementType, int idElement) {
            if (!owner)
                return 0;
            if (idElement > 0 && owner->ShowChildWindow(ElementWindowKey(idElement)))
                return 0;
            const int saved = TFormElement::Exec(contextOf(), idElementType, idElement, parent);
            if (saved > 0)
                owner->NotifyChildren(kListKey);
            return saved;
        });
}

/*
 * Registers the factory behind actSettings, which builds the settings window's context from the
 * program's singletons and shows it modally. The licensee manager, the weight units and the access
 * level are supplied only when a connection exists and is open. The printers, serial ports and
 * console opener are always supplied. After Ok, each open station gets its scale's saved settings.
 */
#include "uSettingsWindow.h"

#include "access/cAccessManagers.h"
#include "cManagerDLL.h"
#include "cManagerLicence.h"
#include "cameras/cManagerCamera.h"
#include "catalogues/cManagerDictionaries.h"
#include "data/uAccessRights.h"
#include "data/uConnectionFb.h"
#include "frmMainBrimora.h"
#include "frmSettings.h"
#include "helpers/cManagerSettings.h"
#include "helpers/uHelpFunctions.h"
#include "reports/uPrintSpool.h"
#include "scalelink/cManagerScales.h"
#include "station/ui/frmScale.h"
#include "uModalDialog.h"
#include "uSqlConsoleLauncher.h"

namespace {

// Collects the id and name of every entry in the weight units dictionary; the list is empty when
// that dictionary is absent.
QList<TItemIdAndName> Units()
{
    QList<TItemIdAndName> units;
    for (const auto& dictionary : TManagerDictionaries::Instance().GetDictionaries())
        if (dictionary->Id() == TDictionary::WeightUnits)
            for (const auto& entry : dictionary->Entries())
                units.append({entry->Id(), entry->Name()});
    return units;
}

} // namespace

void RegisterSettingsWindow(TFormMainBrimora& main)
{
    main.RegisterWindowFactory(QStringLiteral("actSettings"), [](TFormMainBrimora& owner, int) {
        TSettingsWindowContext context;
        context.Settings = &TManagerSettings::Instance();
        context.Scales = &TManagerScales::Instance();
        context.Cameras = &TManagerCamera::Instance();
        context.Connection = TConnectionFb::Instance();
        // The connection instance may be null, which counts as not connected.
        const bool connected = context.Connection && context.Connection->IsConnected();
        if (connected) {
            context.Licences = &TManagerLicence::Instance();
            context.Lists.Units = Units();
            // Given as a function, so the level is read when the window asks for it, not when the
            // window is built.
            context.SettingsLevel = [] { return TAccessManagers::Instance().GetAccessLevel(TRights::Settings); };
        }
        context.Lists.Printers = PrintSpool::Printers();
        THelpFunctions::SerialPorts(context.Lists.SerialPorts);
        // Each click builds a new launcher from the current singletons, so it sees the connection
        // as it is at that moment.
        context.OpenSqlConsole = [](QWidget* parent) {
            TSqlConsoleLauncher::TParts parts;
            parts.Consoles = &TManagerDLL::Instance();
            parts.Connection = TConnectionFb::Instance();
            parts.Settings = &TManagerSettings::Instance();
            parts.SettingsLevel = [] { return TAccessManagers::Instance().GetAccessLevel(TRights::Settings); };
            TSqlConsoleLauncher(std::move(parts)).Open(parent);
        };
        if (!TModalDialog<TFormSettings>(std::move(context), &owner).Accepted())
            return;
        // The open stations take their scale's new settings.
        TManagerScales& scales = TManagerScales::Instance();
        // Stations whose scale id no longer matches a scale are left as they are.
        for (TFormScale* station : owner.findChildren<TFormScale*>())
            if (const TScale* scale = scales.FindScale(station->ScaleId()))
                station->Engine().UpdateScale(*scale);
    });
}

/*
 * Guards the SQL console behind a connection check, a full settings access level and a typed code,
 * in that order. Only after all three pass is the console library loaded and shown on the
 * connection's attachment. Each refusal maps to its own outcome.
 */
#include "uSqlConsoleLauncher.h"

#include "cItemInputForm.h"
#include "cManagerDLL.h"
#include "data/uAccessRights.h"
#include "data/uConnectionFb.h"
#include "frmAppMessages.h"
#include "frmInputText.h"
#include "helpers/cManagerSettings.h"
#include "uModalDialog.h"

#include <cstdint>

TSqlConsoleLauncher::TSqlConsoleLauncher(TParts parts) : m_parts(std::move(parts)) {}

// A code that is blank after trimming never matches, so an empty setting keeps the console closed.
// " Abc " matches "abc".
bool TSqlConsoleLauncher::CodeMatches(const QString& typed, const QString& code)
{
    const QString wanted = code.trimmed().toLower();
    return !wanted.isEmpty() && typed.trimmed().toLower() == wanted;
}

TSqlConsoleLauncher::TOutcome TSqlConsoleLauncher::Open(QWidget* parent)
{
    TConnectionFb* connection = m_parts.Connection;
    // A missing part returns NotConnected without showing any message.
    if (!connection || !connection->IsConnected() || !m_parts.Consoles || !m_parts.Settings)
        return TOutcome::NotConnected;
    // The level first: the prompt must not let a user without it try codes.
    if (!m_parts.SettingsLevel || m_parts.SettingsLevel() != TAccessLevels::Full) {
        //% "The SQL console needs full access to the settings."
        ShowError(qtTrId("strtxtFormSettings021"), parent);
        return TOutcome::NoAccess;
    }

    TItemInputForm params;
    params.SetFormCaption(qtTrId("strtxtFormSettings015"));
    params.TextProperty.SetItemCaption(qtTrId("strtxtFormSettings016"));
    params.TextProperty.SetPasswordMode(true);
    if (!TModalDialog<TFormInputText>(params, parent).Accepted())
        return TOutcome::Cancelled;
    const bool matches =
        CodeMatches(params.TextProperty.AsText(), m_parts.Settings->Settings().SqlConsoleCode());
    // The typed code is blanked in the form right after the comparison.
    params.TextProperty.SetItemValue({});
    if (!matches) {
        ShowError(qtTrId("strtxtFormSettings017"), parent);
        return TOutcome::WrongCode;
    }

    TManagerDLL& consoles = *m_parts.Consoles;
    if (!consoles.LoadConsole(m_parts.LibraryFile)) {
        ShowError(consoles.LastError(), parent);
        return TOutcome::NotLoaded;
    }
    // The console works on this very attachment: its own transactions, no second login.
    consoles.ShowConsole(reinterpret_cast<std::uintptr_t>(connection->Attachment()),
                         m_parts.Settings->Settings().IdLanguage());
    return TOutcome::Shown;
}

/*
 * Keeps the licensees in two lists. m_loaded is read through the service while ReloadLicenceList
 * is set. m_working is the editable clone that GetLicences rebuilds, with the active mark taken
 * from the environment. AddLicence, DeleteLicence and SetActiveLicence change only m_working, so
 * GetLicences must run first; a later call discards those edits. SaveLicences writes m_working in
 * one transaction, puts the prior values back on failure, and after a commit flags a reload.
 */
#include "cManagerLicence.h"

#include "data/uFbTransaction.h"
#include "data/uServiceBase.h"
#include "helpers/uExceptionLog.h"
#include "helpers/uHelpFunctions.h"
#include "uMessageText.h"

namespace {
const QString ManagerName = QStringLiteral("TManagerLicence");
}

TManagerLicence::TManagerLicence(TEnvironment environment)
    : m_env(std::move(environment)), m_service(m_env.Connection, m_env.CurrentUserId)
{
}

void TManagerLicence::LoadIfFlagged()
{
    // A failed read keeps the flag, so the next question tries again.
    if (ReloadLicenceList && m_service.LoadLicences(m_loaded))
        ReloadLicenceList = false;
}

TItemList<TLicence>& TManagerLicence::GetLicences()
{
    LoadIfFlagged();
    m_working = CloneList(m_loaded);
    // Without an ActiveLicenceId callback the id is 0, and no licence is marked active.
    const int active = m_env.ActiveLicenceId ? m_env.ActiveLicenceId() : 0;
    for (auto& licence : m_working)
        licence->SetIsActive(active > 0 && licence->Id() == active);
    return m_working;
}

std::optional<TLicence> TManagerLicence::GetActiveLicence()
{
    LoadIfFlagged();
    const int active = m_env.ActiveLicenceId ? m_env.ActiveLicenceId() : 0;
    std::optional<TLicence> found;
    if (active <= 0)
        return found;
    for (const auto& licence : m_loaded) {
        if (licence->Id() == active) {
            // This is a copy, so the caller cannot change the loaded list through it.
            found.emplace(*licence);
            found->SetIsActive(true);
            break;
        }
    }
    return found;
}

TLicence& TManagerLicence::AddLicence()
{
    auto licence = std::make_unique<TLicence>();
    //% "Licence %d"
    const QString name = FormatMessage(qtTrId("strtxtManagerLicence001"), {int(m_working.size()) + 1});
    licence->SetName(name);
    licence->SetLicenceName(name);
    licence->SetIsModified(true);
    m_working.push_back(std::move(licence));
    return *m_working.back();
}

TResultRec TManagerLicence::DeleteLicence(TLicence& licence)
{
    TResultRec result;
    if (!THelpFunctions::IsDeletableId(licence.Id())) {
        result.Status = -1;
        //% "You can not delete default licence."
        result.ErrorMessage = qtTrId("strtxtManagerLicence002");
        return result;
    }
    // The licence is only marked in the working list; nothing is written until SaveLicences.
    licence.SetIsDeleted(true);
    licence.SetIsActive(false);
    result.Success = true;
    return result;
}

TResultRec TManagerLicence::SetActiveLicence(TLicence& licence)
{
    TResultRec result;
    if (licence.IsDeleted()) {
        result.Status = -1;
        //% "You can not activate a deleted licence."
        result.ErrorMessage = qtTrId("strtxtManagerLicence003");
        return result;
    }
    for (auto& other : m_working)
        other->SetIsActive(false);
    licence.SetIsActive(true);
    result.Success = true;
    return result;
}

// Returns the first licence that is active and not marked deleted, or 0 when there is none.
int TManagerLicence::ActiveIdInWorkingList() const
{
    for (const auto& licence : m_working)
        if (licence->IsActive() && !licence->IsDeleted())
            return licence->Id();
    return 0;
}

void TManagerLicence::RestoreWorkingList(TItemList<TLicence> before)
{
    if (before.size() != m_working.size()) {
        m_working = std::move(before);
        return;
    }
    // When the sizes match, values are copied into the existing objects, so references handed out
    // earlier, such as by AddLicence, stay valid.
    for (std::size_t i = 0; i < m_working.size(); ++i)
        m_working[i]->CopyFrom(*before[i]);
}

TResultRec TManagerLicence::SaveLicences(TFbTransaction& transaction)
{
    TResultRec result;
    for (const auto& licence : m_working) {
        // The check reads Name, not LicenceName, and skips unchanged and deleted records.
        if (licence->IsModified() && !licence->IsDeleted() && licence->Name().trimmed().isEmpty()) {
            transaction.Rollback();
            //% "There is no name for licence!"
            result.ErrorMessage = qtTrId("strtxtManagerLicence004");
            return result;
        }
    }
    const TItemList<TLicence> before = CloneWorkingList();
    // When the save fails, the values from before it are put back into the working records.
    if (!m_service.SaveLicenceList(m_working, transaction, result)) {
        RestoreWorkingList(CloneList(before));
        result.Success = false;
    }
    return result;
}

TResultRec TManagerLicence::SaveLicences()
{
    TResultRec result;
    TConnectionFb* connection = m_env.Connection ? m_env.Connection() : nullptr;
    if (!TServiceBase::IsConnected(connection)) {
        result.ErrorMessage = TServiceBase::NotConnectedText();
        return result;
    }
    const TItemList<TLicence> before = CloneWorkingList();
    try {
        TFbTransaction transaction(*connection);
        result = SaveLicences(transaction);
        if (!result.Success)
            return result;
        transaction.Commit();
        // The next question rereads the list, which picks up what the commit stored.
        ReloadLicenceList = true;
    } catch (const std::exception& error) {
        // The transaction is gone and its rollback has run; the copy covers what it does not.
        RestoreWorkingList(CloneList(before));
        // Starts the result afresh, so nothing from a partial inner result stays with the error.
        result = TResultRec{};
        result.ErrorMessage = QString::fromUtf8(error.what());
        LogException(result.ErrorMessage, QStringLiteral("EDatabaseError"), ManagerName);
    }
    return result;
}

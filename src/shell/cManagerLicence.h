#pragma once
#include "cItemLicence.h"
#include "cServiceLicence.h"
#include "helpers/uResultRec.h"

#include <functional>
#include <optional>

class TConnectionFb;
class TFbTransaction;

// The licensee records: the loaded list (reloaded when flagged), the working list of copies the
// settings window edits, and the active record for receipts and reports.
class TManagerLicence {
public:
    struct TEnvironment {
        std::function<TConnectionFb*()> Connection;
        std::function<int()> CurrentUserId;
        std::function<int()> ActiveLicenceId; // the settings' IdLicence (current values)
    };

    // The program's manager: its connection, the logged-in user and the current settings.
    static TManagerLicence& Instance();
    static void FreeInstance();

    explicit TManagerLicence(TEnvironment environment);

    bool ReloadLicenceList = true;

    // A fresh working list: copies of the loaded records (loaded first when flagged), the one
    // whose Id is the settings' IdLicence marked active.
    TItemList<TLicence>& GetLicences();
    // The working list as it has been edited since.
    TItemList<TLicence>& LicencesWorkingList() { return m_working; }
    // A copy of the loaded record whose Id is the settings' IdLicence; none when no record has it.
    std::optional<TLicence> GetActiveLicence();

    // Appends a new record named "Licence <the new count>"; it counts as changed.
    TLicence& AddLicence();
    // Marks a record of the working list deleted (and no more active); shipped records (ids
    // 1..300) are refused.
    TResultRec DeleteLicence(TLicence& licence);
    // Makes a record of the working list the only active one; a deleted record is refused.
    TResultRec SetActiveLicence(TLicence& licence);
    // The Id of the first record that is active and not deleted, 0 if none: the settings'
    // IdLicence after a save (new records have their new ids by then).
    int ActiveIdInWorkingList() const;

    // Writes the changed records of the working list in a transaction of its own and flags the
    // loaded list for a reload. A failure leaves every record as it was (ids, marks), so a retry
    // writes everything again.
    TResultRec SaveLicences();
    // The same within the caller's transaction, which the caller commits (and then flags the
    // reload). A failure has rolled that transaction back and left the records as they were.
    // The records must stay in the working list until the transaction ends: a later rollback
    // puts back their ids and marks.
    TResultRec SaveLicences(TFbTransaction& transaction);

    // For a caller that rolls back after a successful SaveLicences(transaction): a copy taken
    // before it, and the records put back from it (in place, so that windows bound to them stay
    // bound).
    TItemList<TLicence> CloneWorkingList() const { return CloneList(m_working); }
    void RestoreWorkingList(TItemList<TLicence> before);
    void ClearWorkingList() { m_working.clear(); }

private:
    void LoadIfFlagged();

    TEnvironment m_env;
    TServiceLicence m_service;
    TItemList<TLicence> m_loaded;
    TItemList<TLicence> m_working;
};

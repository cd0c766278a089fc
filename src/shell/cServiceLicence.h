#pragma once
#include "cItemLicence.h"
#include "data/uProcedureResult.h"
#include "helpers/uResultRec.h"

#include <QString>

#include <functional>

class TConnectionFb;
class TFbTransaction;
class TWriteProcedures;

// LICENCE_INSERT_UPDATE: one licensee record.
struct TLicenceWrite {
    int Id = 0;
    QString Name;
    QString Address;
    QString Location;
    QString Phone;
    bool IsDeleted = false;
    int IdUser = 0;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// Reads the licensee records through LICENCE_SELECT_LIST and writes them through
// LICENCE_INSERT_UPDATE.
class TServiceLicence {
public:
    TServiceLicence(std::function<TConnectionFb*()> connection, std::function<int()> currentUserId);

    // Fills list with the stored records (IsActive left false). False, with the list left alone,
    // when not connected or the read failed (logged).
    bool LoadLicences(TItemList<TLicence>& list);

    // Writes every modified record within the transaction (not committed here). A record never
    // stored and already deleted needs no write. On a refusal or an error the transaction has
    // been rolled back, the records are as they were before and result says why.
    bool SaveLicenceList(TItemList<TLicence>& list, TFbTransaction& transaction, TResultRec& result);

private:
    std::function<TConnectionFb*()> m_connection;
    std::function<int()> m_currentUserId;
};

/*
 * Reads and writes the licensee records through two stored procedures. LoadLicences fills a
 * temporary list row by row and hands it to the caller only when the whole read succeeded.
 * SaveLicenceList walks the list in order and writes each changed record inside the caller's
 * transaction, trimming the address, location and phone first. The first record that fails stops
 * the walk, and its result becomes the caller's. TLicenceWrite carries one record's inputs and
 * binds them to the procedure by parameter name.
 */
#include "cServiceLicence.h"

#include "data/uAccessRights.h"
#include "data/uConnectionFb.h"
#include "data/uDbRow.h"
#include "data/uFbTransaction.h"
#include "data/uServiceBase.h"
#include "data/uWriteProcedure.h"
#include "helpers/uHelpFunctions.h"

namespace {
const QString ServiceName = QStringLiteral("TServiceLicence");

// The procedure refuses a shipped record's delete and a user without full access to the
// settings; the record says which of the two it was.
QString RefusalText(const TLicence& licence)
{
    // Checked in this order. A record that is not being deleted can only have been refused for
    // editing rights. A deleted one whose id is outside the deletable range is a shipped record.
    // Any other deleted one was refused for delete rights.
    if (!licence.IsDeleted())
        return TAccessTexts::NoAccessToEdit();
    if (!THelpFunctions::IsDeletableId(licence.Id()))
        //% "You can not delete default licence."
        return qtTrId("strtxtManagerLicence002");
    return TAccessTexts::NoAccessToDelete();
}
} // namespace

TProcedureResult TLicenceWrite::Execute(TWriteProcedures& procedures) const
{
    return procedures.Get("LICENCE_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("NAME", Name)
        .Bind("ADDRESS", Address)
        .Bind("LOCATION", Location)
        .Bind("PHONE", Phone)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Execute();
}

TServiceLicence::TServiceLicence(std::function<TConnectionFb*()> connection,
                                 std::function<int()> currentUserId)
    : m_connection(std::move(connection)), m_currentUserId(std::move(currentUserId))
{
}

bool TServiceLicence::LoadLicences(TItemList<TLicence>& list)
{
    TItemList<TLicence> read;
    const bool ok = TServiceBase::ReadList(
        m_connection(), "LICENCE_SELECT_LIST", {},
        [&read](const IDbRow& row) {
            auto licence = std::make_unique<TLicence>();
            licence->LoadFromQuery(row, true);
            // Cleared after loading because a save writes only records marked modified, so a
            // record just read is written again only once it has been edited.
            licence->SetIsModified(false);
            read.push_back(std::move(licence));
        },
        ServiceName);
    if (ok)
        list = std::move(read);
    return ok;
}

bool TServiceLicence::SaveLicenceList(TItemList<TLicence>& list, TFbTransaction& transaction,
                                      TResultRec& result)
{
    result.Reset();
    // Without a user function, every write carries user id 0.
    const int idUser = m_currentUserId ? m_currentUserId() : 0;
    for (auto& item : list) {
        TLicence& licence = *item;
        // Example: a record added (Id 0) and deleted before any save is skipped, and so is every
        // unchanged record.
        if (!licence.IsModified() || (licence.Id() == 0 && licence.IsDeleted()))
            continue;
        TResultRec one;
        // RunWrite rolls the caller's transaction back on any failure; the rollback puts back
        // the ids and marks that earlier records of this save took.
        const bool written =
            TServiceBase::RunWrite(m_connection(), &transaction, one, ServiceName, [&](TFbTransaction& t) {
                TWriteProcedures procedures(t);
                auto inputs = ItemInputs<TLicenceWrite>(licence, idUser);
                inputs.Address = licence.Address().trimmed();
                inputs.Location = licence.Location().trimmed();
                inputs.Phone = licence.Phone().trimmed();
                TServiceBase::ApplyWrite(inputs.Execute(procedures), t, licence, one, RefusalText(licence));
            });
        if (!written) {
            result = one;
            return false;
        }
    }
    result.Success = true;
    return true;
}

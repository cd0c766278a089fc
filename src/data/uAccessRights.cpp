/*
 * Message texts for refused writes, and a rights check that explains a write procedure's refusal.
 * ApplyGuardedWrite lets TServiceBase::ApplyWrite handle the answer and asks for the cause only
 * when that throws ERefusal.
 */
#include "uAccessRights.h"

#include "helpers/uHelpFunctions.h"
#include "uFbClient.h"
#include "uFbQuery.h"
#include "uFbTransaction.h"
#include "uItemDbBase.h"
#include "uServiceBase.h"

QString TAccessTexts::NoAccessToDelete()
{
    //% "You have no access to delete selected element."
    return qtTrId("strtxtManagerAccessGroup004");
}

QString TAccessTexts::NoAccessToEdit()
{
    //% "You have no access to edit selected element."
    return qtTrId("strtxtManagerAccessGroup006");
}

QString TAccessTexts::SelectToDelete()
{
    //% "Select element which you want to delete"
    return qtTrId("strtxtDeleteMessage001");
}

// Asks USER_CAN_WRITE inside the caller's transaction; no result row, or ALLOWED other than 1,
// means no.
bool UserCanWrite(TFbTransaction& transaction, int idUser, int right, const QVariant& owner)
{
    TFbQuery query(transaction);
    query.PrepareProcedure("USER_CAN_WRITE");
    query.SetParam("ID_USER", idUser);
    query.SetParam("ID_RIGHT", right);
    query.SetParam("ID_OWNER", owner);
    query.Execute();
    return query.Next() && query.Value("ALLOWED").toInt() == 1;
}

void ApplyGuardedWrite(const TProcedureResult& answer, TFbTransaction& transaction, TItemDBBase& item,
                       TResultRec& result, const QString& refusalText, const TWriteGuard& guard)
{
    try {
        TServiceBase::ApplyWrite(answer, transaction, item, result, refusalText);
    } catch (const ERefusal&) {
        // Order matters: a deleted row whose id is not deletable gets the default delete text
        // first, then a missing right gets the access text, and any other refusal is rethrown
        // unchanged.
        if (item.IsDeleted() && !THelpFunctions::IsDeletableId(item.Id()) &&
            !guard.DefaultDeleteText.isEmpty())
            throw ERefusal(guard.DefaultDeleteText);
        if (!UserCanWrite(transaction, guard.IdUser, guard.Right, guard.Owner))
            throw ERefusal(item.IsDeleted() ? TAccessTexts::NoAccessToDelete()
                                            : TAccessTexts::NoAccessToEdit());
        throw;
    }
}

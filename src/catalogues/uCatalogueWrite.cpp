/*
 * Turns a catalogue write procedure's answer into the caller's result. SaveItem skips an unchanged
 * item; otherwise it runs the caller's write in the given transaction or its own, and hands the
 * answer to Apply. Apply picks the refusal text by NEW_ID, passes it to TServiceBase::ApplyWrite,
 * and on a refusal leaves the item's Id in Status. SaveInBatch turns one item's failure into an
 * exception that ends a batch.
 */
#include "uCatalogueWrite.h"

#include "data/uFbClient.h"
#include "data/uItemDbBase.h"
#include "data/uProcedureResult.h"
#include "data/uWriteProcedure.h"

#include <QCoreApplication>

namespace CatalogueWrite {

QString NoRightText()
{
    //% "You have no access to edit selected element."
    return qtTrId("strtxtManagerAccessGroup006");
}

QString TypeChangeText()
{
    //% "The data type and kind of attribute type %s cannot be changed!"
    return qtTrId("strtxtServiceElementType004");
}

namespace {
// The text of the refusal's reason; "%s" becomes the item's name.
QString RefusalText(const TProcedureResult& answer, const TTexts& texts)
{
    // An answer that is not a refusal still passes the general text along.
    if (!answer.IsRefused())
        return texts.Refusal;
    // The reason codes are those in NEW_ID; 0 and any unknown code get the "already exists" text.
    switch (answer.NewId()) {
    case -1:
        return NoRightText();
    case -2:
        return texts.DefaultRow;
    case -3:
        return TypeChangeText();
    default:
        return texts.Refusal;
    }
}
} // namespace

void Apply(const TProcedureResult& answer, TFbTransaction& transaction, TItemDBBase& item, TResultRec& result,
           const TTexts& texts)
{
    try {
        TServiceBase::ApplyWrite(answer, transaction, item, result, RefusalText(answer, texts),
                                 texts.Deactivated);
    } catch (const ERefusal&) {
        // Set before rethrowing, so the caller can tell which row was refused.
        result.Status = item.Id();
        throw;
    }
}

} // namespace CatalogueWrite

namespace CatalogueWrite {

bool SaveItem(TConnectionFb* connection, TFbTransaction* outer, TResultRec& result,
              const QString& serviceName, TItemDBBase& item,
              const std::function<TProcedureResult(TWriteProcedures&)>& write, const TTexts& texts)
{
    // The shortcut is taken only when a connection is present.
    if (TServiceBase::IsConnected(connection) && !item.IsModified()) {
        result.Reset();
        result.Success = true;
        return true;
    }
    int refusedStatus = 0;
    const bool ok =
        TServiceBase::RunWrite(connection, outer, result, serviceName, [&](TFbTransaction& transaction) {
            TWriteProcedures procedures(transaction);
            try {
                Apply(write(procedures), transaction, item, result, texts);
            } catch (const ERefusal&) {
                // Copied inside the transaction so it can be put back after RunWrite returns
                // false.
                refusedStatus = result.Status;
                throw;
            }
        });
    // A new item has Id 0, so a refusal of it leaves Status as RunWrite set it.
    if (!ok && refusedStatus != 0)
        result.Status = refusedStatus;
    return ok;
}

void SaveInBatch(const TResultRec& one, TResultRec& batch, int failureStatus)
{
    // The exception carries the item's error message and rolls back the transaction the batch runs
    // in.
    if (!one.Success) {
        batch.Status = failureStatus;
        throw ERefusal(one.ErrorMessage);
    }
    // Only a non-empty message replaces the batch's, so the last notice given wins.
    if (!one.Message.isEmpty())
        batch.Message = one.Message;
}

} // namespace CatalogueWrite

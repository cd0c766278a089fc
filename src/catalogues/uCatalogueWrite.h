#pragma once
#include "data/uServiceBase.h"

class TProcedureResult;
class TWriteProcedures;

// The catalogue write procedures say in NEW_ID why they refused (STATUS -1): 0 the name or
// pair exists, -1 the acting user may not write the row, -2 a shipped row cannot be deleted,
// -3 a stored attribute type's data type or kind cannot change. Each reason gets its own text,
// and a refusal leaves the item's Id in Status.
namespace CatalogueWrite {

struct TTexts {
    QString Refusal;    // the row exists; "%s" is the item's name
    QString DefaultRow; // a shipped row cannot be deleted
    QString Deactivated = TServiceBase::DeactivationText();
};

QString NoRightText();    // strtxtManagerAccessGroup006
QString TypeChangeText(); // strtxtServiceElementType004

// TServiceBase::ApplyWrite with the reason of a refusal told by its own text.
void Apply(const TProcedureResult& answer, TFbTransaction& transaction, TItemDBBase& item, TResultRec& result,
           const TTexts& texts);

} // namespace CatalogueWrite

namespace CatalogueWrite {

// One write of one item in the caller's transaction or its own: an unchanged item calls nothing;
// write runs the item's gateway.
bool SaveItem(TConnectionFb* connection, TFbTransaction* outer, TResultRec& result,
              const QString& serviceName, TItemDBBase& item,
              const std::function<TProcedureResult(TWriteProcedures&)>& write, const TTexts& texts);

// Runs a write through SaveItem inside a batch: a failure ends the batch (the exception rolls
// the whole transaction back); a deactivation notice is kept for the batch's result.
void SaveInBatch(const TResultRec& one, TResultRec& batch, int failureStatus);

} // namespace CatalogueWrite

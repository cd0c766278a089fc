#include "uCatalogueWrite.h"

#include "data/uFbClient.h"
#include "data/uFbQuery.h"
#include "data/uItemDbBase.h"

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

void Execute(TFbQuery& procedure, TFbTransaction& transaction, TItemDBBase& item, TResultRec& result,
             const TTexts& texts)
{
    try {
        TServiceBase::ExecuteWrite(procedure, transaction, item, result, texts.Refusal, texts.Deactivated);
    } catch (const ERefusal&) {
        result.Status = item.Id();
        const QString name = item.Name().trimmed();
        switch (procedure.Value("NEW_ID").toInt()) {
        case -1:
            throw ERefusal(NoRightText());
        case -2:
            throw ERefusal(TServiceBase::FormatRefusal(texts.DefaultRow, name));
        case -3:
            throw ERefusal(TServiceBase::FormatRefusal(TypeChangeText(), name));
        default:
            throw;
        }
    }
}

} // namespace CatalogueWrite

namespace CatalogueWrite {

bool SaveItem(TConnectionFb* connection, TFbTransaction* outer, TResultRec& result,
              const QString& serviceName, TItemDBBase& item, const QByteArray& procedureName, int idUser,
              const std::function<void(TFbQuery&)>& params, const TTexts& texts, bool withName)
{
    if (TServiceBase::IsConnected(connection) && !item.IsModified()) {
        result.Reset();
        result.Success = true;
        return true;
    }
    int refusedStatus = 0;
    const bool ok =
        TServiceBase::RunWrite(connection, outer, result, serviceName, [&](TFbTransaction& transaction) {
            TFbQuery procedure(transaction);
            procedure.PrepareProcedure(procedureName);
            TServiceBase::SetStandardParams(procedure, item, idUser, withName);
            if (params)
                params(procedure);
            try {
                Execute(procedure, transaction, item, result, texts);
            } catch (const ERefusal&) {
                refusedStatus = result.Status;
                throw;
            }
        });
    if (!ok && refusedStatus != 0)
        result.Status = refusedStatus;
    return ok;
}

void SaveInBatch(const TResultRec& one, TResultRec& batch, int failureStatus)
{
    if (!one.Success) {
        batch.Status = failureStatus;
        throw ERefusal(one.ErrorMessage);
    }
    if (!one.Message.isEmpty())
        batch.Message = one.Message;
}

} // namespace CatalogueWrite

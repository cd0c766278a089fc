/*
 * Binds one object-tree row to SERIALIZATION_INSERT_UPDATE and executes it, returning the
 * procedure's answer for the caller to Check. The four flags go through BindFlag and every other
 * field through Bind.
 */
#include "uSerializationWrite.h"

#include "uWriteProcedure.h"

TProcedureResult TSerializationWrite::Execute(TWriteProcedures& procedures) const
{
    return procedures.Get("SERIALIZATION_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("ID_PARENT", IdParent)
        .Bind("NAME", Name)
        .Bind("VALUE_STR", ValueStr)
        .Bind("ITEM_TYPE", ItemType)
        .BindFlag("IS_LIST", IsList)
        .BindFlag("IS_DEFAULT", IsDefault)
        .BindFlag("IS_CHANGEABLE", IsChangeable)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Execute();
}

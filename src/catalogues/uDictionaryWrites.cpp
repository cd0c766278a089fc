/*
 * Binds each write struct's fields by parameter name into its stored procedure, flags through
 * BindFlag, and returns the procedure's answer.
 */
#include "uDictionaryWrites.h"

#include "data/uWriteProcedure.h"

TProcedureResult TDictionaryWrite::Execute(TWriteProcedures& procedures) const
{
    return procedures.Get("DICTIONARY_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("NAME", Name)
        .BindFlag("IS_ACTIVE", IsActive)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Execute();
}

TProcedureResult TDictionaryItemWrite::Execute(TWriteProcedures& procedures) const
{
    // An entry differs from a dictionary only by ID_DICTIONARY, which names its dictionary.
    return procedures.Get("DICTIONARY_ITEM_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("NAME", Name)
        .Bind("ID_DICTIONARY", IdDictionary)
        .BindFlag("IS_ACTIVE", IsActive)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Execute();
}

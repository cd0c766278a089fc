/*
 * Writes elements, their attribute values, files and pictures through stored procedures. Each
 * Execute takes its procedure by name from the TWriteProcedures it is given, binds the struct's
 * fields as named inputs (booleans through BindFlag), runs it and returns the procedure's result.
 * The attribute value write is the only one that is not a single chain: after the fixed inputs,
 * AttributeValue::BindValue chooses the value input from DataType, and only then does the
 * procedure run.
 */
#include "uElementWrites.h"

#include "data/uWriteProcedure.h"
#include "uAttributeValue.h"

TProcedureResult TElementWrite::Execute(TWriteProcedures& procedures) const
{
    return procedures.Get("ELEMENT_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("NAME", Name)
        .Bind("ID_ELEMENT_TYPE", IdElementType)
        .BindFlag("IS_ACTIVE", IsActive)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Execute();
}

TProcedureResult TElemAttribValueWrite::Execute(TWriteProcedures& procedures) const
{
    // The procedure is kept as a reference so BindValue can add the value input to the same
    // procedure before Execute runs it. Execute has to stay after BindValue.
    TWriteProcedure& procedure = procedures.Get("ELEM_ATTR_VALUE_INSERT_UPDATE")
                                     .Bind("ID", Id)
                                     .Bind("ID_ELEMENT", IdElement)
                                     .Bind("ID_ATTRIBUTE_TYPE", IdAttributeType)
                                     .BindFlag("IS_DELETED", IsDeleted)
                                     .Bind("ID_USER", IdUser);
    AttributeValue::BindValue(procedure, DataType, Value);
    return procedure.Execute();
}

TProcedureResult TElementFileWrite::Execute(TWriteProcedures& procedures) const
{
    return procedures.Get("ELEM_FILES_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("ID_ELEMENT", IdElement)
        .Bind("ID_ATTRIBUTE_TYPE", IdAttributeType)
        .Bind("DESCRIPTION", Description)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Bind("NAME", Name)
        .Bind("FILE_SIZE", FileSize)
        .Bind("FILE_VALUE", FileValue)
        .Execute();
}

TProcedureResult TElementPictureWrite::Execute(TWriteProcedures& procedures) const
{
    return procedures.Get("ELEMENT_PICTURE_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("ID_ELEMENT", IdElement)
        .Bind("ID_ATTRIBUTE_TYPE", IdAttributeType)
        .Bind("DESCRIPTION", Description)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Bind("NAME", Name)
        .Bind("FILE_SIZE", FileSize)
        .Bind("FILE_MINI_SIZE", FileMiniSize)
        .Bind("FILE_VALUE", FileValue)
        .Bind("FILE_MINI_VALUE", FileMiniValue)
        .Execute();
}

/*
 * Runs the write procedures of attribute types, weighing types, element types, the scales'
 * weighing types, the types' attribute links and the links' positions. Each Execute takes its
 * procedure from TWriteProcedures by name, binds the struct's fields as named inputs (booleans
 * through BindFlag) and runs it. The insert-update writes return the procedure's result. The two
 * position writes run through ExecuteWithoutAnswer and return nothing; TypeLinks::StorePositions
 * calls them once for each stored link.
 */
#include "uTypeWrites.h"

#include "data/uWriteProcedure.h"

TProcedureResult TAttributeTypeWrite::Execute(TWriteProcedures& procedures) const
{
    return procedures.Get("ATTRIBUTE_TYPE_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("NAME", Name)
        .Bind("ID_DICT_DATA_TYPE", IdDictDataType)
        .BindFlag("IS_ACTIVE", IsActive)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Bind("ID_KIND", IdKind)
        .Execute();
}

TProcedureResult TWeightingTypeWrite::Execute(TWriteProcedures& procedures) const
{
    return procedures.Get("WEIGHT_TYPES_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("NAME", Name)
        .BindFlag("IS_ACTIVE", IsActive)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Execute();
}

TProcedureResult TWeightingAttribTypeWrite::Execute(TWriteProcedures& procedures) const
{
    // A link names both ends, the weighing type and the attribute type. Its place in the type's
    // list is not part of this write and is stored through TWeightingAttribTypePosition.
    return procedures.Get("WEIGHT_ATTR_TYPE_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("ID_WEIGHTING_TYPE", IdWeightingType)
        .Bind("ID_ATTRIBUTE_TYPE", IdAttributeType)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Execute();
}

TProcedureResult TScaleWeightingTypeWrite::Execute(TWriteProcedures& procedures) const
{
    return procedures.Get("SCALE_WEIGHT_TYPE_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("ID_WEIGHTING_TYPE", IdWeightingType)
        .Bind("ID_SCALE", IdScale)
        .BindFlag("IS_ACTIVE", IsActive)
        .BindFlag("IS_DEFAULT", IsDefault)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Execute();
}

TProcedureResult TElementTypeWrite::Execute(TWriteProcedures& procedures) const
{
    return procedures.Get("ELEMENT_TYPE_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("NAME", Name)
        .BindFlag("IS_ACTIVE", IsActive)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Execute();
}

TProcedureResult TElemAttribTypeWrite::Execute(TWriteProcedures& procedures) const
{
    // As with weighing types, the link names the element type and the attribute type. Its position
    // goes through TElemAttribTypePosition.
    return procedures.Get("ELEM_ATTR_TYPE_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("ID_ELEMENT_TYPE", IdElementType)
        .Bind("ID_ATTRIBUTE_TYPE", IdAttributeType)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Execute();
}

// The numbers within one type can have gaps. StorePositions counts every link in the list,
// including links still without an id (Id 0 or less), but writes none of those.
void TWeightingAttribTypePosition::Execute(TWriteProcedures& procedures) const
{
    procedures.Get("WEIGHT_ATTR_TYPE_QUEUE_UPDATE")
        .Bind("ID", Id)
        .Bind("NUMBER_ON_LIST", NumberOnList)
        .ExecuteWithoutAnswer();
}

void TElemAttribTypePosition::Execute(TWriteProcedures& procedures) const
{
    procedures.Get("ELEM_ATTR_TYPE_QUEUE_UPDATE")
        .Bind("ID", Id)
        .Bind("NUMBER_ON_LIST", NumberOnList)
        .ExecuteWithoutAnswer();
}

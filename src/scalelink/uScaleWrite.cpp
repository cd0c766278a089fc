/*
 * Saves a scale row by binding each field to the SCALE_INSERT_UPDATE parameter of the same name,
 * with IsDeleted bound as a flag, and running the procedure.
 */
#include "uScaleWrite.h"

#include "data/uWriteProcedure.h"

TProcedureResult TScaleWrite::Execute(TWriteProcedures& procedures) const
{
    return procedures.Get("SCALE_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("NAME", Name)
        .Bind("DESCRIPTION", Description)
        .Bind("AXIS_TO_WHEEL", AxisToWheel)
        .Bind("ID_USER", IdUser)
        .BindFlag("IS_DELETED", IsDeleted)
        .Execute();
}

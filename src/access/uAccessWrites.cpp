/*
 * Each write struct calls Execute, which looks up its stored procedure by name and binds every
 * field as a named parameter. Booleans are passed through BindFlag and the rest through Bind. The
 * call returns the procedure's answer as a TProcedureResult for the caller to check. Parameter
 * names must match the procedures exactly.
 */
#include "uAccessWrites.h"

#include "data/uWriteProcedure.h"

TProcedureResult TUserWrite::Execute(TWriteProcedures& procedures) const
{
    return procedures.Get("USER_INSERT_UPDATE")
        .Bind("ID", Id)
        .Bind("FIRST_NAME", FirstName)
        .Bind("SURNAME", Surname)
        .Bind("LOGIN", Login)
        .Bind("PASSW", Passw)
        .BindFlag("IS_ENABLED", IsEnabled)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Execute();
}

TProcedureResult TUserPasswordWrite::Execute(TWriteProcedures& procedures) const
{
    return procedures.Get("USER_PASSWORD_UPDATE")
        .Bind("ID", Id)
        .Bind("PASSW", Passw)
        .Bind("ID_USER", IdUser)
        .Execute();
}

TProcedureResult TAccessGroupUserWrite::Execute(TWriteProcedures& procedures) const
{
    // A membership is identified by the pair of user and group. IS_DELETED removes that pair.
    return procedures.Get("ACCESS_GR_USER_INSERT_UPDATE")
        .Bind("ID_USER_IN", IdUserIn)
        .Bind("ID_GROUP", IdGroup)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Execute();
}

TProcedureResult TAccessGroupRightWrite::Execute(TWriteProcedures& procedures) const
{
    // A level is identified by the pair of right and group, and ID_STATUS carries the level.
    return procedures.Get("ACCESS_GR_RIGHT_INSERT_UPDATE")
        .Bind("ID_RIGHT", IdRight)
        .Bind("ID_STATUS", IdStatus)
        .Bind("ID_GROUP", IdGroup)
        .BindFlag("IS_DELETED", IsDeleted)
        .Bind("ID_USER", IdUser)
        .Execute();
}

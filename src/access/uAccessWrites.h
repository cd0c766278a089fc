#pragma once
#include "data/uProcedureResult.h"

#include <QString>

#include <optional>

class TWriteProcedures;

// The write procedures of users and access groups (the groups themselves are dictionary entries:
// TDictionaryItemWrite): one struct of inputs each, bound by name and executed by Execute.

// USER_INSERT_UPDATE
struct TUserWrite {
    int Id = 0;
    QString FirstName;
    QString Surname;
    QString Login;
    std::optional<QString> Passw; // the password's hash; none keeps the stored one
    bool IsEnabled = true;
    bool IsDeleted = false;
    int IdUser = 0;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// USER_PASSWORD_UPDATE: answers STATUS only (2 set, -1 refused).
struct TUserPasswordWrite {
    int Id = 0;
    QString Passw; // the password's hash
    int IdUser = 0;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// ACCESS_GR_USER_INSERT_UPDATE: a user's membership of a group, found by the pair.
struct TAccessGroupUserWrite {
    int IdUserIn = 0;
    int IdGroup = 0;
    bool IsDeleted = false;
    int IdUser = 0;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// ACCESS_GR_RIGHT_INSERT_UPDATE: a group's level of one right, found by the pair.
struct TAccessGroupRightWrite {
    int IdRight = 0;
    int IdStatus = 0;
    int IdGroup = 0;
    bool IsDeleted = false;
    int IdUser = 0;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

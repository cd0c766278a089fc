#pragma once
#include "uProcedureResult.h"

#include <QString>

#include <optional>

class TWriteProcedures;

// SERIALIZATION_INSERT_UPDATE: one row of a stored object tree.
struct TSerializationWrite {
    int Id = 0;
    std::optional<int> IdParent; // none for a tree's root
    QString Name;
    QString ValueStr;
    QString ItemType;
    bool IsList = false;
    bool IsDefault = false;
    bool IsChangeable = false;
    bool IsDeleted = false;
    int IdUser = 0;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

#pragma once
#include "data/uProcedureResult.h"

#include <QString>

class TWriteProcedures;

// The write procedures of dictionaries and their entries (access groups are entries of
// dictionary 1): one struct of inputs each, bound by name and executed by Execute.

// DICTIONARY_INSERT_UPDATE
struct TDictionaryWrite {
    int Id = 0;
    QString Name;
    bool IsActive = true;
    bool IsDeleted = false;
    int IdUser = 0;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// DICTIONARY_ITEM_INSERT_UPDATE
struct TDictionaryItemWrite {
    int Id = 0;
    QString Name;
    int IdDictionary = 0;
    bool IsActive = true;
    bool IsDeleted = false;
    int IdUser = 0;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

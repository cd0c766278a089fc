#pragma once
#include "data/uProcedureResult.h"

#include <QString>

class TWriteProcedures;

// SCALE_INSERT_UPDATE: a scale's row (its settings live in the settings file).
struct TScaleWrite {
    int Id = 0;
    QString Name;
    QString Description;
    int AxisToWheel = 0;
    int IdUser = 0;
    bool IsDeleted = false;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

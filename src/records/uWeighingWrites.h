#pragma once
#include "data/uProcedureResult.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

class TWriteProcedures;

// The write procedures of weighings: the weighing row, its attribute values, axles, readings and
// photos. One struct of inputs each, bound by name and executed by Execute; the commit of a
// weighing and the weighings list write only through these.

// WEIGHTING_INSERT_UPDATE. A delete (IsDeleted) needs only Id and IdUser; the rest stays null.
struct TWeightingWrite {
    int Id = 0;
    bool IsDeleted = false;
    std::optional<int> IdScale;
    std::optional<int> IdWeightingType;
    int IdUser = 0;
    std::optional<double> ValueReal;
    std::optional<double> ValueTare;
    std::optional<double> ValueGross;
    std::optional<double> ValueNet;
    std::optional<int> IdUnit;
    std::optional<int> WeightingKind;
    std::optional<QString> WeightingIdent;
    std::optional<bool> IsSecond; // the second pass of a double weighing

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// WEIGHT_ATTR_VALUE_INSERT_UPDATE: the value goes into the one value input of its data type.
struct TWeightingAttribValueWrite {
    int Id = 0;
    int IdWeighting = 0;
    int IdAttributeType = 0;
    bool IsDeleted = false;
    int IdUser = 0;
    int DataType = 0;
    QVariant Value;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// WEIGHTING_AXES_INSERT_UPDATE
struct TWeightingAxisWrite {
    int Id = 0;
    int IdWeighting = 0;
    int AxisNumber = 0;
    double ValueReal = 0;
    bool IsDeleted = false;
    int IdUser = 0;
    int WeightingNumber = 1; // the pass: 1, or 2 for the second pass of a double weighing

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// One reading of an axle as WEIGHT_AXES_DET_INSERT_UPDATE and the block procedure take it.
struct TAxisReading {
    double ValueReal = 0;
    QDateTime MeasureTime; // invalid: null
    int ItemIndex = 0;
};

// WEIGHT_AXES_DET_INSERT_UPDATE: one reading, changed or deleted.
struct TAxisDetailWrite {
    int Id = 0;
    int IdWeightingAxes = 0;
    TAxisReading Reading;
    bool IsDeleted = false;
    int IdUser = 0;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// WEIGHT_AXES_DET_INSERT_BLOCK: up to Slots new readings of an axle in one call; they get the keys
// NEW_ID .. NEW_ID + count - 1 in slot order.
struct TAxisDetailBlockWrite {
    static constexpr int Slots = 25;

    int IdWeightingAxes = 0;
    int IdUser = 0;
    std::vector<TAxisReading> Readings; // 1..Slots

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// WEIGHT_AXES_PHOTO_INSERT_UPDATE: a photo kept either as a file path or as its bytes.
struct TAxisPhotoWrite {
    int Id = 0;
    int IdWeightingAxes = 0;
    int CameraNbr = 0;
    std::optional<QString> FilePath;
    std::optional<QByteArray> FilePhoto;
    bool IsDeleted = false;
    int IdUser = 0;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

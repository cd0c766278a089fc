#pragma once
#include "data/uProcedureResult.h"

#include <QString>

#include <optional>

class TWriteProcedures;

// The write procedures of attribute types, weighing types and element types, of their attribute
// links and of the links' positions: one struct of inputs each, bound by name and executed by
// Execute.

// ATTRIBUTE_TYPE_INSERT_UPDATE
struct TAttributeTypeWrite {
    int Id = 0;
    QString Name;
    int IdDictDataType = 0;
    bool IsActive = true;
    bool IsDeleted = false;
    int IdUser = 0;
    std::optional<int> IdKind; // the dictionary or element type of the value; none for other data types

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// WEIGHT_TYPES_INSERT_UPDATE
struct TWeightingTypeWrite {
    int Id = 0;
    QString Name;
    bool IsActive = true;
    bool IsDeleted = false;
    int IdUser = 0;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// WEIGHT_ATTR_TYPE_INSERT_UPDATE: an attribute type on a weighing type.
struct TWeightingAttribTypeWrite {
    int Id = 0;
    int IdWeightingType = 0;
    int IdAttributeType = 0;
    bool IsDeleted = false;
    int IdUser = 0;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// SCALE_WEIGHT_TYPE_INSERT_UPDATE: a weighing type offered on a scale.
struct TScaleWeightingTypeWrite {
    int Id = 0;
    int IdWeightingType = 0;
    int IdScale = 0;
    bool IsActive = true;
    bool IsDefault = false;
    bool IsDeleted = false;
    int IdUser = 0;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// ELEMENT_TYPE_INSERT_UPDATE
struct TElementTypeWrite {
    int Id = 0;
    QString Name;
    bool IsActive = true;
    bool IsDeleted = false;
    int IdUser = 0;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// ELEM_ATTR_TYPE_INSERT_UPDATE: an attribute type on an element type.
struct TElemAttribTypeWrite {
    int Id = 0;
    int IdElementType = 0;
    int IdAttributeType = 0;
    bool IsDeleted = false;
    int IdUser = 0;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// WEIGHT_ATTR_TYPE_QUEUE_UPDATE: a weighing type's link at its 1-based position. Answers nothing.
struct TWeightingAttribTypePosition {
    int Id = 0;
    int NumberOnList = 0;

    void Execute(TWriteProcedures& procedures) const;
};

// ELEM_ATTR_TYPE_QUEUE_UPDATE: an element type's link at its 1-based position. Answers nothing.
struct TElemAttribTypePosition {
    int Id = 0;
    int NumberOnList = 0;

    void Execute(TWriteProcedures& procedures) const;
};

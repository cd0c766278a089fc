#pragma once
#include "data/uProcedureResult.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

class TWriteProcedures;

// The write procedures of elements, their attribute values, files and pictures: one struct of
// inputs each, bound by name and executed by Execute.

// ELEMENT_INSERT_UPDATE
struct TElementWrite {
    int Id = 0;
    QString Name;
    int IdElementType = 0;
    bool IsActive = true;
    bool IsDeleted = false;
    int IdUser = 0;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// ELEM_ATTR_VALUE_INSERT_UPDATE: the value goes into the one value input of its data type.
struct TElemAttribValueWrite {
    int Id = 0;
    int IdElement = 0;
    int IdAttributeType = 0;
    bool IsDeleted = false;
    int IdUser = 0;
    int DataType = 0;
    QVariant Value;

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// ELEM_FILES_INSERT_UPDATE
struct TElementFileWrite {
    int Id = 0;
    int IdElement = 0;
    int IdAttributeType = 0;
    QString Description;
    bool IsDeleted = false;
    int IdUser = 0;
    QString Name;
    int FileSize = 0;
    std::optional<QByteArray> FileValue; // the content of a new file; none keeps the stored one

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

// ELEMENT_PICTURE_INSERT_UPDATE
struct TElementPictureWrite {
    int Id = 0;
    int IdElement = 0;
    int IdAttributeType = 0;
    QString Description;
    bool IsDeleted = false;
    int IdUser = 0;
    QString Name;
    int FileSize = 0;
    int FileMiniSize = 0;
    std::optional<QByteArray> FileValue;     // the content of a new picture; none keeps the stored one
    std::optional<QByteArray> FileMiniValue; // its thumbnail, likewise

    TProcedureResult Execute(TWriteProcedures& procedures) const;
};

#pragma once
#include "cItemCustomScale.h"
#include "helpers/uResultRec.h"

#include <QString>

// What the weighing engine hands over to the rest of the program. The station wires the real
// ones (commit, catalogues, cameras, receipts); tests pass their own.

// Stores the scale's current weighing. On success Status is the weighing's id. A failure must
// leave the weighing as it was, so that the engine can keep it and try again.
class ICommitWeighing {
public:
    virtual ~ICommitWeighing() = default;
    virtual TResultRec CommitWeighing(TCustomScale& scale) = 0;
};

// The data the station reads besides the link.
class IWeighingSource {
public:
    virtual ~IWeighingSource() = default;
    // Name of an entry of the weight units dictionary.
    virtual QString UnitName(int idUnit) = 0;
    // Fresh, empty values of the weighing type's attributes, in the type's order.
    virtual void FillAttributeValues(int idWeightingType, TItemList<TWeightingAttribTypeValue>& list) = 0;
    // Reads the stored weighing WeightingItem().Id() into the scale: its type, kind, authors, dates,
    // gross, tare and attribute values. False when it cannot be read.
    virtual bool LoadWeighing(TCustomScale& scale) = 0;
    virtual bool IsWeighingTypeOfScale(int idScale, int idWeightingType) = 0;
    // The weighing type a new weighing of the scale starts with: the assignment marked default,
    // else the first one; 0 when the scale has none.
    virtual int DefaultWeighingType(int idScale) = 0;
};

// The camera capture window, when the station has one open.
class IWeighingCamera {
public:
    virtual ~IWeighingCamera() = default;
    // Takes one photo per camera of the scale and attaches them to the axle.
    virtual void TakePhotos(TItemWeightAxis& axle) = 0;
};

// Printing of the receipt of a stored weighing. TManagerCustomScale asks for it after it stored a
// completed weighing (single, or the second pass of a double one) when the scale prints receipts
// automatically; nothing else asks, so every stored weighing gets at most one. A failure is
// returned (the weighing stays stored; the operator is told), never thrown.
class IWeighingReceipt {
public:
    virtual ~IWeighingReceipt() = default;
    virtual TResultRec PrintReceipt(int idWeighting, bool automatic) = 0;
};

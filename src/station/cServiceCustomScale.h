#pragma once
#include "helpers/uResultRec.h"
#include "records/uWeighingWrites.h"
#include "uWeighingPorts.h"

#include <functional>
#include <span>

class TConnectionFb;
class TFbTransaction;
class TWriteProcedures;
class TScale;
class TWeightingType;

// Stores one finished weighing: the weighing row, its changed attribute values, its changed
// axles with their readings and photos, all in one transaction. Every write checks its STATUS;
// any failure rolls back everything and restores the ids and modified marks the writes had
// already changed, so the same weighing can be saved again.
class TServiceCustomScale : public ICommitWeighing {
public:
    struct TEnvironment {
        std::function<TConnectionFb*()> Connection;
        std::function<int()> CurrentUserId;
    };
    // The loaded weighing types and active scales (their managers' lists), for the loads.
    struct TCatalogues {
        std::function<const TItemList<TWeightingType>&()> WeightingTypes;
        std::function<const TItemList<TScale>&()> ActiveScales;
    };

    explicit TServiceCustomScale(TEnvironment env, TCatalogues catalogues = {});

    TResultRec CommitWeighing(TCustomScale& scale) override { return SaveWeighting(scale, nullptr); }

    // On success Status is the weighing's id. With an outer transaction the caller commits.
    TResultRec SaveWeighting(TCustomScale& scale, TFbTransaction* outer);

    // Stores an edit of a stored weighing: its type, identification and attribute values, never
    // its weights, axles or passes (a first pass of a double weighing stays open for its second).
    // The database keeps every changed value with its editor and time in the same transaction.
    // On success Status is the weighing's id.
    TResultRec SaveEdit(TCustomScale& scale);

    // Fresh values of the weighing type's attributes, in the type's order (empty for no type).
    void FillAttributeValues(int idWeightingType, TItemList<TWeightingAttribTypeValue>& list) const;
    // The settings of the active scale with the scale's Id, then the values of the weighing's
    // type. Id <= 0: success, nothing loaded; a scale that is not active: failure, scale unchanged.
    TResultRec LoadScale(TCustomScale& scale) const;
    // The stored weighing WeightingItem().Id() with its attribute values; unless attributesOnly
    // also its scale, totals, history and axles. Id <= 0: success, nothing loaded.
    TResultRec LoadWeighting(TCustomScale& scale, bool attributesOnly) const;
    // The readings of a stored axle; with doFilter the values are the smoothed curve's.
    bool LoadAxisDetails(int idAxis, bool doFilter, TItemList<TItemWeightAxisDetail>& details) const;
    // The photos of a stored axle as pictures captioned with their camera.
    bool LoadAxisPhotos(int idAxis, TItemList<TFilePicture>& pictures) const;

    // New readings of an axle go to the database in blocks of this many (the slots of
    // WEIGHT_AXES_DET_INSERT_BLOCK); changed and deleted ones one at a time.
    static constexpr int DetailBlockSlots = TAxisDetailBlockWrite::Slots;

    static QString NewWhileAwaitingSecondText();       // strtxtManagerCustomScale006
    static QString SecondRefusedText(int idWeighting); // strtxtManagerCustomScale005

private:
    void ReadWeightingRow(TCustomScale& scale, TFbTransaction& transaction, bool attributesOnly) const;

    // The write procedures of one save are prepared once each and executed for every row.
    void WriteWeighting(TCustomScale& scale, TWriteProcedures& procedures, TResultRec& result, int idUser);
    void WriteEditedWeighting(TCustomScale& scale, TWriteProcedures& procedures, TResultRec& result,
                              int idUser);
    void ApplyWeightingWrite(const TWeightingWrite& inputs, TCustomWeighting& weighting,
                             TWriteProcedures& procedures, TResultRec& result);
    void WriteAttributeValues(TCustomScale& scale, TWriteProcedures& procedures, TResultRec& result,
                              int idUser);
    void WriteAxles(TCustomScale& scale, TWriteProcedures& procedures, int idUser);
    void WriteDetails(TItemWeightAxis& axle, const TCustomScale& scale, TWriteProcedures& procedures,
                      int idUser);
    void WriteDetailBlock(int idAxis, std::span<TItemWeightAxisDetail* const> details,
                          const TCustomScale& scale, TWriteProcedures& procedures, int idUser);
    void WritePhotos(TItemWeightAxis& axle, const TCustomScale& scale, TWriteProcedures& procedures,
                     int idUser);

    TEnvironment m_env;
    TCatalogues m_catalogues;
};

#pragma once
#include "data/uResultRec.h"
#include "uWeighingPorts.h"

#include <functional>

class TConnectionFb;
class TFbTransaction;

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

    explicit TServiceCustomScale(TEnvironment env);

    TResultRec CommitWeighing(TCustomScale& scale) override { return SaveWeighting(scale, nullptr); }

    // On success Status is the weighing's id. With an outer transaction the caller commits.
    TResultRec SaveWeighting(TCustomScale& scale, TFbTransaction* outer);

    static QString NewWhileAwaitingSecondText();       // strtxtManagerCustomScale006
    static QString SecondRefusedText(int idWeighting); // strtxtManagerCustomScale005

private:
    // The write procedures of one save, each prepared once and executed for every row.
    class TStatements;

    void WriteWeighting(TCustomScale& scale, TStatements& statements, TResultRec& result, int idUser);
    void WriteAttributeValues(TCustomScale& scale, TStatements& statements, TResultRec& result, int idUser);
    void WriteAxles(TCustomScale& scale, TStatements& statements, int idUser);
    void WriteDetails(TItemWeightAxis& axle, const TCustomScale& scale, TStatements& statements, int idUser);
    void WritePhotos(TItemWeightAxis& axle, const TCustomScale& scale, TStatements& statements, int idUser);

    TEnvironment m_env;
};

#pragma once
#include "cItemWeightingType.h"
#include "helpers/uResultRec.h"

#include <functional>

class TConnectionFb;
class TFbTransaction;

// Stored procedures of weighing types, their attributes and their assignment to scales.
class TServiceWeightingType {
public:
    // Fills a list with the configured scales (base fields and IsActive, no assignments).
    using TScaleSource = std::function<void(TItemList<TScaleWeighting>&)>;

    explicit TServiceWeightingType(TConnectionFb* connection) : m_connection(connection) {}

    void LoadScales(TItemList<TScaleWeighting>& target, const TScaleSource& scales) const;
    void LoadScaleAssignments(int idScale, TItemList<TWeightingForScale>& target) const;
    void LoadWeightingTypes(TItemList<TWeightingType>& target) const;
    void LoadTypeAttributes(int idWeightingType, TItemList<TWeightingAttribType>& target) const;

    bool SaveScaleAssignment(TWeightingForScale& item, int idUser, TFbTransaction* transaction,
                             TResultRec& result) const;
    bool SaveTypeAttribute(TWeightingAttribType& item, int idUser, TFbTransaction* transaction,
                           TResultRec& result) const;
    bool SaveWeightingType(TWeightingType& item, int idUser, TFbTransaction* transaction,
                           TResultRec& result) const;

    // One transaction: mode 0 both, 1 scale assignments, 2 weighing types with their attributes.
    // The positions of attributes of types with OrderChanged are stored in the same transaction.
    bool SaveAll(TItemList<TWeightingType>& types, TItemList<TScaleWeighting>& scales, TResultRec& result,
                 int mode, int idUser) const;
    void UpdateAttributeOrder(const TItemList<TWeightingType>& types, TFbTransaction& transaction) const;

private:
    TConnectionFb* m_connection;
};

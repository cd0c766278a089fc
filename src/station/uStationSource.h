#pragma once
#include "cServiceCustomScale.h"
#include "uWeighingPorts.h"

class TManagerDictionaries;
class TManagerWeightingTypes;

// What a station reads besides its link, from the program's catalogue managers and the
// weighing service.
class TStationSource : public IWeighingSource {
public:
    TStationSource(TManagerWeightingTypes& types, TManagerDictionaries& dictionaries,
                   const TServiceCustomScale& service);

    QString UnitName(int idUnit) override;
    void FillAttributeValues(int idWeightingType, TItemList<TWeightingAttribTypeValue>& list) override;
    bool LoadWeighing(TCustomScale& scale) override;
    bool IsWeighingTypeOfScale(int idScale, int idWeightingType) override;
    int DefaultWeighingType(int idScale) override;

private:
    TManagerWeightingTypes& m_types;
    TManagerDictionaries& m_dictionaries;
    const TServiceCustomScale& m_service;
};

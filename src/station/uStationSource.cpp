/*
 * Implements the station's read port by forwarding each question to the weighing-type manager, the
 * dictionary manager or the weighing service. It keeps only references to these, so all three must
 * outlive it. It holds no state of its own, and every answer is read afresh on each call.
 */
#include "uStationSource.h"

#include "catalogues/cManagerDictionaries.h"
#include "catalogues/cManagerWeightingTypes.h"

TStationSource::TStationSource(TManagerWeightingTypes& types, TManagerDictionaries& dictionaries,
                               const TServiceCustomScale& service)
    : m_types(types), m_dictionaries(dictionaries), m_service(service)
{
}

QString TStationSource::UnitName(int idUnit)
{
    return m_dictionaries.GetUnitName(idUnit);
}

// Asks the weighing-type manager for the type's attribute links rather than using the service's
// catalogue. The list is cleared first, so an id <= 0 or a type without attributes leaves it
// empty.
void TStationSource::FillAttributeValues(int idWeightingType, TItemList<TWeightingAttribTypeValue>& list)
{
    list.clear();
    if (idWeightingType <= 0)
        return;
    TItemList<TWeightingAttribType> links;
    m_types.GetTypeAttributes(idWeightingType, links);
    for (const auto& link : links) {
        auto value = std::make_unique<TWeightingAttribTypeValue>();
        value->InitFromType(*link);
        list.push_back(std::move(value));
    }
}

// Loads only the stored weighing's attribute values, and only Success is returned, so the
// service's error message is dropped here.
bool TStationSource::LoadWeighing(TCustomScale& scale)
{
    return m_service.LoadWeighting(scale, true).Success;
}

// The manager is already asked with the type's id, yet each assignment is still checked against
// it, so only an exact match gives true.
bool TStationSource::IsWeighingTypeOfScale(int idScale, int idWeightingType)
{
    TItemList<TWeightingForScale> assignments;
    m_types.GetScaleWeightingTypes(idScale, idWeightingType, assignments);
    for (const auto& a : assignments)
        if (a->IdWeightingType() == idWeightingType)
            return true;
    return false;
}

// The assignment marked as default wins. With none marked, the first listed is used. For example,
// with assignments for types 4 and 7 and neither marked, the result is 4; with no assignments it
// is 0.
int TStationSource::DefaultWeighingType(int idScale)
{
    TItemList<TWeightingForScale> assignments;
    m_types.GetScaleWeightingTypes(idScale, 0, assignments);
    for (const auto& a : assignments)
        if (a->IsDefault())
            return a->IdWeightingType();
    return assignments.empty() ? 0 : assignments.front()->IdWeightingType();
}

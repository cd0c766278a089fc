#include "uWeighingEdit.h"

#include "cItemCustomScale.h"
#include "uWeighingPorts.h"

#include <algorithm>

namespace WeighingEdit {

void ChangeType(TCustomScale& scale, int idWeightingType, IWeighingSource& source)
{
    auto& weighting = scale.WeightingItem();
    weighting.SetIdWeightingType(idWeightingType);
    TItemList<TWeightingAttribTypeValue> fresh;
    source.FillAttributeValues(idWeightingType, fresh);
    auto& current = scale.ListAttributeValues();
    for (auto& value : fresh) {
        const auto kept = std::find_if(current.begin(), current.end(), [&value](const auto& old) {
            return old && old->IdAttributeType() == value->IdAttributeType();
        });
        if (kept != current.end())
            value = std::move(*kept);
    }
    current = std::move(fresh);
}

} // namespace WeighingEdit

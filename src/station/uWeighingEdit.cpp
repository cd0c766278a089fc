/*
 * Edits a stored weighing outside its attribute editors. ChangeType sets a new type and rebuilds
 * the attribute list from the source, carrying over the rows of attributes the old list already
 * held. MayEdit and MaySave gate the edit on the deleted flag, the access level and the author.
 * EditState takes a snapshot of the type and values, which SameEdit compares with another to tell
 * whether anything is left to save.
 */
#include "uWeighingEdit.h"

#include "cItemCustomScale.h"
#include "catalogues/uAttributeValue.h"
#include "data/uAccessRights.h"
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
        // The first old row with the same attribute type is taken, and null rows in the old list
        // are skipped. The matched row replaces the fresh one, so it keeps its stored id and
        // value.
        const auto kept = std::find_if(current.begin(), current.end(), [&value](const auto& old) {
            return old && old->IdAttributeType() == value->IdAttributeType();
        });
        if (kept != current.end())
            value = std::move(*kept);
    }
    // The whole list is replaced, so an old attribute that the new type does not ask for is
    // dropped.
    current = std::move(fresh);
}

bool MayEdit(IAccessRights& access, const TWeighting& weighting)
{
    if (weighting.IsDeleted())
        return false;
    const int level = access.GetAccessLevel(TRights::Weighings);
    if (level == TAccessLevels::Full)
        return true;
    // With OwnRecords, an author id of 0 or less never matches, so a weighing without a recorded
    // author stays closed to such a user.
    return level == TAccessLevels::OwnRecords && weighting.IdAuthor() > 0 &&
           weighting.IdAuthor() == access.CurrentUserId();
}

bool MaySave(IAccessRights& access, const TWeighting& weighting)
{
    return weighting.IdWeightingType() > 0 && MayEdit(access, weighting);
}

TEditState EditState(const TCustomScale& scale)
{
    TEditState state;
    state.IdWeightingType = scale.WeightingItem().IdWeightingType();
    for (const auto& value : scale.ListAttributeValues()) {
        QVariant held = value->AttrValue();
        // A cleared text becomes an invalid QVariant, so a text that was typed and then emptied
        // compares equal to a value that was never set.
        if (held.typeId() == QMetaType::QString && held.toString().isEmpty())
            held = QVariant();
        state.Values.emplace_back(value->IdAttributeType(), held);
    }
    return state;
}

bool SameEdit(const TEditState& a, const TEditState& b)
{
    return a.IdWeightingType == b.IdWeightingType &&
           std::equal(a.Values.begin(), a.Values.end(), b.Values.begin(), b.Values.end(),
                      [](const auto& x, const auto& y) {
                          return x.first == y.first && !AttributeValue::Differs(x.second, y.second);
                      });
}

} // namespace WeighingEdit

#pragma once
#include <QVariant>

#include <utility>
#include <vector>

class IAccessRights;
class IWeighingSource;
class TCustomScale;
class TWeighting;

// What an edit of a stored weighing may change besides attribute values, and who may store it.
namespace WeighingEdit {

// Gives the weighing the type idWeightingType and the attribute values that type asks for. An
// attribute the old type had too keeps its stored value (and row), so a change of type neither
// loses what was typed nor stores a second value for the same attribute.
void ChangeType(TCustomScale& scale, int idWeightingType, IWeighingSource& source);

// The operator may change a stored weighing with full rights to weighings, or with rights to his
// own when he made its first pass; nobody changes a deleted weighing. The database decides the same when the
// edit is stored; this only spares the operator an edit that would be refused.
bool MayEdit(IAccessRights& access, const TWeighting& weighting);
// MayEdit, and the weighing has a type: an edit without one cannot be stored.
bool MaySave(IAccessRights& access, const TWeighting& weighting);

// What an edit can change: the type and each attribute's value. Two states that are the same
// mean that there is nothing to save; a text emptied again counts as no value.
struct TEditState {
    int IdWeightingType = 0;
    std::vector<std::pair<int, QVariant>> Values; // attribute type, value
};
TEditState EditState(const TCustomScale& scale);
bool SameEdit(const TEditState& a, const TEditState& b);

} // namespace WeighingEdit

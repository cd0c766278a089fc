#pragma once

class IWeighingSource;
class TCustomScale;

// What an edit of a stored weighing may change besides attribute values.
namespace WeighingEdit {

// Gives the weighing the type idWeightingType and the attribute values that type asks for. An
// attribute the old type had too keeps its stored value (and row), so a change of type neither
// loses what was typed nor stores a second value for the same attribute.
void ChangeType(TCustomScale& scale, int idWeightingType, IWeighingSource& source);

} // namespace WeighingEdit

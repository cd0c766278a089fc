#pragma once
#include "cItemAttributeType.h"
#include "cItemElement.h"
#include "cItemElementType.h"
#include "cItemWeightingType.h"
#include "data/cItemListModel.h"

#include <functional>

// The grid models of the catalogues and the columns each shows, in the order the windows bind.
using TDataSourceAttributeTypes = TItemListModel<TAttributeType>;
using TDataSourceElementTypes = TItemListModel<TElementType>;
using TDataSourceElemAttribTypes = TItemListModel<TElemAttribType>;
using TDataSourceWeightingTypes = TItemListModel<TWeightingType>;
using TDataSourceWeightingAttribType = TItemListModel<TWeightingAttribType>;
using TDataSourceScaleWeighting = TItemListModel<TScaleWeighting>;
using TDataSourceWeightingForScale = TItemListModel<TWeightingForScale>;
using TDataSourceElements = TItemListModel<TElement>;

namespace CatalogueColumns {

// Id, Name, IdDictDataType, IdKind, IsActive, IsModified, IsDeleted, IdAuthor. A stored
// attribute type keeps its data type and kind: the two cells take no new value once it has an id.
QList<TDataSourceAttributeTypes::TColumn> AttributeTypes();
// Id, Name, IsActive, IsModified, IsDeleted, IdAuthor.
QList<TDataSourceElementTypes::TColumn> ElementTypes();
QList<TDataSourceWeightingTypes::TColumn> WeightingTypes();
QList<TDataSourceScaleWeighting::TColumn> Scales();
// Id, Name, IsModified, IsDeleted.
QList<TDataSourceElemAttribTypes::TColumn> ElementTypeLinks();
// Id, IdAttributeType, IdDictDataType, IdKind, IsActive, IsModified, IsDeleted. Choosing the
// attribute copies its data type, kind and name from the catalogue (findAttribute).
QList<TDataSourceWeightingAttribType::TColumn>
WeightingTypeLinks(std::function<const TAttributeType*(int id)> findAttribute);
// Id, Name, IsActive, IsDefault, IsModified, IsDeleted.
QList<TDataSourceWeightingForScale::TColumn> ScaleAssignments();
// Id, Name, IdElementType, IsActive, IsModified, IsDeleted; read only.
QList<TDataSourceElements::TColumn> Elements();

} // namespace CatalogueColumns

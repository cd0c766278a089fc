/*
 * Reads and writes attribute types, element types and the links between them. TypeLinks loads
 * types with their links and stores link order; CatalogueWrite performs the single writes. Each
 * Save method builds the inputs of one write procedure and hands them to CatalogueWrite::SaveItem
 * together with its refusal texts. SaveAll writes the chosen lists in one transaction, collects
 * each item's result through SaveInBatch, and stores link positions last.
 */
#include "cServiceElementType.h"

#include "data/uFbTransaction.h"
#include "data/uWriteProcedure.h"
#include "uCatalogueWrite.h"
#include "uTypeLinks.h"
#include "uTypeWrites.h"

#include <QCoreApplication>

namespace {
const QString kService = QStringLiteral("TServiceElementType");

// The first text refuses a duplicate name and the second refuses deleting a default item; the
// other two builders keep the same order.
CatalogueWrite::TTexts AttributeTypeTexts()
{
    //% "Attribute type named %s already exists in database!"
    return {qtTrId("strtxtServiceElementType002"),
            //% "You can not delete default attribute."
            qtTrId("strtxtManagerElemAttribTypes003")};
}

CatalogueWrite::TTexts ElementTypeTexts()
{
    //% "Element type named %s already exists in database!"
    return {qtTrId("strtxtServiceElementType003"),
            //% "You can not delete default type."
            qtTrId("strtxtManagerElemAttribTypes005")};
}

CatalogueWrite::TTexts LinkTexts()
{
    //% "Attribute %s already exists in database!"
    return {qtTrId("strtxtServiceElementType001"),
            //% "You can not delete default type of configuration."
            qtTrId("strtxtManagerElemAttribTypes004")};
}
} // namespace

void TServiceElementType::LoadAttributeTypes(TItemList<TAttributeType>& target) const
{
    target.clear();
    TServiceBase::ReadList(
        m_connection, "ATTRIBUTE_TYPE_SELECT_LIST", {},
        [&](const IDbRow& row) {
            auto item = std::make_unique<TAttributeType>();
            item->LoadFromQuery(row);
            // A second pass over the same row fills the attribute-type columns after the shared
            // ones.
            item->LoadAttributeColumns(row);
            item->SetIsModified(false);
            target.push_back(std::move(item));
        },
        kService);
}

void TServiceElementType::LoadElementTypes(TItemList<TElementType>& target) const
{
    TypeLinks::Load<TElementType>(
        m_connection, "ELEMENT_TYPE_SELECT_LIST",
        [this](TElementType& type) { LoadElementTypeAttributes(type.Id(), type.Attributes()); }, target,
        kService);
}

void TServiceElementType::LoadElementTypeAttributes(int idElementType,
                                                    TItemList<TElemAttribType>& target) const
{
    // The element type id is set on each loaded link through the setter passed in.
    TypeLinks::LoadLinks(m_connection, "ELEM_ATTR_TYPE_SELECT_LIST", "ID_ELEMENT_TYPE",
                         &TElemAttribType::SetIdElementType, idElementType, target, kService);
}

bool TServiceElementType::SaveAttributeType(TAttributeType& item, int idUser, TFbTransaction* transaction,
                                            TResultRec& result) const
{
    return CatalogueWrite::SaveItem(
        m_connection, transaction, result, kService, item,
        [&](TWriteProcedures& procedures) {
            auto inputs = ItemInputs<TAttributeTypeWrite>(item, idUser);
            inputs.IdDictDataType = item.IdDictDataType();
            inputs.IsActive = item.IsActive();
            // A kind is sent only for data types that have one and only when it is positive;
            // otherwise IdKind stays as ItemInputs left it.
            if (DataTypeHasKind(item.IdDictDataType()) && item.IdKind() > 0)
                inputs.IdKind = item.IdKind();
            return inputs.Execute(procedures);
        },
        AttributeTypeTexts());
}

bool TServiceElementType::SaveElementType(TElementType& item, int idUser, TFbTransaction* transaction,
                                          TResultRec& result) const
{
    return CatalogueWrite::SaveItem(
        m_connection, transaction, result, kService, item,
        [&](TWriteProcedures& procedures) {
            auto inputs = ItemInputs<TElementTypeWrite>(item, idUser);
            inputs.IsActive = item.IsActive();
            return inputs.Execute(procedures);
        },
        ElementTypeTexts());
}

bool TServiceElementType::SaveElementTypeAttribute(TElemAttribType& item, int idUser,
                                                   TFbTransaction* transaction, TResultRec& result) const
{
    return CatalogueWrite::SaveItem(
        m_connection, transaction, result, kService, item,
        [&](TWriteProcedures& procedures) {
            auto inputs = ItemInputs<TElemAttribTypeWrite>(item, idUser);
            inputs.IdElementType = item.IdElementType();
            inputs.IdAttributeType = item.IdAttributeType();
            return inputs.Execute(procedures);
        },
        LinkTexts());
}

bool TServiceElementType::SaveAll(TItemList<TElementType>& elementTypes,
                                  TItemList<TAttributeType>& attributeTypes, TResultRec& result, int mode,
                                  int idUser) const
{
    return TServiceBase::RunWrite(m_connection, nullptr, result, kService, [&](TFbTransaction& transaction) {
        // Modes 0 and 1 write element types with their links, and modes 0 and 2 write attribute
        // types; any other mode writes neither list.
        if (mode == 0 || mode == 1) {
            for (std::size_t i = 0; i < elementTypes.size(); ++i) {
                TElementType& type = *elementTypes[i];
                // There is one result record per type, reused for each of its links. SaveInBatch
                // gets the item's position within the list being saved.
                TResultRec one;
                SaveElementType(type, idUser, &transaction, one);
                CatalogueWrite::SaveInBatch(one, result, int(i));
                // A deleted type took its links with it, a deactivated one keeps them.
                if (type.IsDeleted())
                    continue;
                // Every link of a kept type is passed on, whether modified or not.
                for (std::size_t j = 0; j < type.Attributes().size(); ++j) {
                    SaveElementTypeAttribute(*type.Attributes()[j], idUser, &transaction, one);
                    CatalogueWrite::SaveInBatch(one, result, int(j));
                }
            }
        }
        if (mode == 0 || mode == 2) {
            for (std::size_t i = 0; i < attributeTypes.size(); ++i) {
                TResultRec one;
                SaveAttributeType(*attributeTypes[i], idUser, &transaction, one);
                CatalogueWrite::SaveInBatch(one, result, int(i));
            }
        }
        // Positions are stored in every mode, mode 2 included, after all writes and in the same
        // transaction.
        UpdateAttributeOrder(elementTypes, transaction);
    });
}

void TServiceElementType::UpdateAttributeOrder(const TItemList<TElementType>& elementTypes,
                                               TFbTransaction& transaction) const
{
    TypeLinks::StorePositions<TElemAttribTypePosition>(elementTypes, transaction);
}

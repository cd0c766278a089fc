/*
 * Loads and saves weighing types, their attribute types and their assignments to scales through
 * named stored procedures on one connection. LoadScales takes the scales from a caller's source
 * and then reads each scale's assignments. LoadWeightingTypes reads the types and then each type's
 * attribute links. Each Save method copies an item's fields into a write struct and hands it to
 * CatalogueWrite::SaveItem, together with the texts for each refusal reason. SaveAll runs those
 * saves in one transaction, where SaveInBatch throws at the first failure so nothing is kept, and
 * it stores attribute positions last.
 */
#include "cServiceWeightingType.h"

#include "data/uFbTransaction.h"
#include "data/uWriteProcedure.h"
#include "uCatalogueWrite.h"
#include "uTypeLinks.h"
#include "uTypeWrites.h"

#include <QCoreApplication>

namespace {
const QString kService = QStringLiteral("TServiceWeightingType");

// Shared as the DefaultRow text of all three saves: it is shown when a procedure refuses with
// NEW_ID -2.
QString DefaultRowText()
{
    //% "You can not delete default type of configuration."
    return qtTrId("strtxtManagerElemAttribTypes004");
}
} // namespace

void TServiceWeightingType::LoadScales(TItemList<TScaleWeighting>& target, const TScaleSource& scales) const
{
    // Cleared first, so a reload replaces the list; with an empty source function the list stays
    // empty.
    target.clear();
    if (scales)
        scales(target);
    for (auto& scale : target) {
        LoadScaleAssignments(scale->Id(), scale->WeightingTypes());
        // Set after the assignments are read, so a freshly loaded scale does not count as changed
        // and is not written again.
        scale->SetIsModified(false);
    }
}

void TServiceWeightingType::LoadScaleAssignments(int idScale, TItemList<TWeightingForScale>& target) const
{
    // Cleared so that loading the same scale twice gives no duplicate entries.
    target.clear();
    TServiceBase::ReadList(
        m_connection, "SCALE_WEIGHT_TYPE_SELECT_LIST", {{"ID_SCALE", idScale}},
        [&](const IDbRow& row) {
            auto entry = std::make_unique<TWeightingForScale>();
            // The scale id is passed in because each row belongs to the scale that was asked for.
            entry->LoadRow(row, idScale);
            target.push_back(std::move(entry));
        },
        kService);
}

void TServiceWeightingType::LoadWeightingTypes(TItemList<TWeightingType>& target) const
{
    // For each type read, the callback fills its attribute list, so the types arrive complete.
    TypeLinks::Load<TWeightingType>(
        m_connection, "WEIGHT_TYPES_SELECT_LIST",
        [this](TWeightingType& type) { LoadTypeAttributes(type.Id(), type.Attributes()); }, target, kService);
}

void TServiceWeightingType::LoadTypeAttributes(int idWeightingType,
                                               TItemList<TWeightingAttribType>& target) const
{
    // The setter gives each loaded link the id of the weighing type it was read for.
    TypeLinks::LoadLinks(m_connection, "WEIGHT_ATTR_TYPE_SELECT_LIST", "ID_WEIGHTING_TYPE",
                         &TWeightingAttribType::SetIdWeightingType, idWeightingType, target, kService);
}

bool TServiceWeightingType::SaveScaleAssignment(TWeightingForScale& item, int idUser,
                                                TFbTransaction* transaction, TResultRec& result) const
{
    //% "Weighing type %s already added to scale!"
    const CatalogueWrite::TTexts texts{qtTrId("strtxtServiceWeightingType001"), DefaultRowText()};
    // An unmodified item returns success here without calling the procedure.
    return CatalogueWrite::SaveItem(
        m_connection, transaction, result, kService, item,
        [&](TWriteProcedures& procedures) {
            auto inputs = ItemInputs<TScaleWeightingTypeWrite>(item, idUser);
            // Besides the common inputs, an assignment carries both ends of the pair and its
            // active and default flags.
            inputs.IdWeightingType = item.IdWeightingType();
            inputs.IdScale = item.IdScale();
            inputs.IsActive = item.IsActive();
            inputs.IsDefault = item.IsDefault();
            return inputs.Execute(procedures);
        },
        texts);
}

bool TServiceWeightingType::SaveTypeAttribute(TWeightingAttribType& item, int idUser,
                                              TFbTransaction* transaction, TResultRec& result) const
{
    //% "Attribute %s already added to weighing type!"
    const CatalogueWrite::TTexts texts{qtTrId("strtxtServiceWeightingType002"), DefaultRowText()};
    return CatalogueWrite::SaveItem(
        m_connection, transaction, result, kService, item,
        [&](TWriteProcedures& procedures) {
            auto inputs = ItemInputs<TWeightingAttribTypeWrite>(item, idUser);
            inputs.IdWeightingType = item.IdWeightingType();
            inputs.IdAttributeType = item.IdAttributeType();
            return inputs.Execute(procedures);
        },
        texts);
}

bool TServiceWeightingType::SaveWeightingType(TWeightingType& item, int idUser, TFbTransaction* transaction,
                                              TResultRec& result) const
{
    //% "Weighing type %s already exists in database!"
    const CatalogueWrite::TTexts texts{qtTrId("strtxtServiceWeightingType003"), DefaultRowText()};
    return CatalogueWrite::SaveItem(
        m_connection, transaction, result, kService, item,
        [&](TWriteProcedures& procedures) {
            auto inputs = ItemInputs<TWeightingTypeWrite>(item, idUser);
            inputs.IsActive = item.IsActive();
            return inputs.Execute(procedures);
        },
        texts);
}

bool TServiceWeightingType::SaveAll(TItemList<TWeightingType>& types, TItemList<TScaleWeighting>& scales,
                                    TResultRec& result, int mode, int idUser) const
{
    // A null outer transaction makes RunWrite open its own, so the whole batch commits or rolls
    // back together.
    return TServiceBase::RunWrite(m_connection, nullptr, result, kService, [&](TFbTransaction& transaction) {
        // Mode 0 or 1 writes scale assignments; mode 0 or 2 writes types; any other mode writes
        // neither and only stores positions.
        if (mode == 0 || mode == 1) {
            for (auto& scale : scales) {
                for (std::size_t i = 0; i < scale->WeightingTypes().size(); ++i) {
                    // A fresh result for each item, so one item's status or message does not carry
                    // over to the next.
                    TResultRec one;
                    SaveScaleAssignment(*scale->WeightingTypes()[i], idUser, &transaction, one);
                    // On failure SaveInBatch sets the batch Status to the index within the scale's
                    // list (the third assignment gives 2) and throws, which ends the loop.
                    CatalogueWrite::SaveInBatch(one, result, int(i));
                }
            }
        }
        if (mode == 0 || mode == 2) {
            for (std::size_t i = 0; i < types.size(); ++i) {
                TWeightingType& type = *types[i];
                TResultRec one;
                // The type's result is reused below for its attributes; SaveInBatch has already
                // checked it.
                SaveWeightingType(type, idUser, &transaction, one);
                CatalogueWrite::SaveInBatch(one, result, int(i));
                // A deleted type took its attributes with it, a deactivated one keeps them.
                if (type.IsDeleted())
                    continue;
                for (std::size_t j = 0; j < type.Attributes().size(); ++j) {
                    SaveTypeAttribute(*type.Attributes()[j], idUser, &transaction, one);
                    // Here the failure status is the attribute's index within its type, not the
                    // type's index.
                    CatalogueWrite::SaveInBatch(one, result, int(j));
                }
            }
        }
        // Reached only when no save threw, and in every mode.
        UpdateAttributeOrder(types, transaction);
    });
}

void TServiceWeightingType::UpdateAttributeOrder(const TItemList<TWeightingType>& types,
                                                 TFbTransaction& transaction) const
{
    // Runs inside the batch transaction, so the new order is stored or rolled back together with
    // the rows.
    TypeLinks::StorePositions<TWeightingAttribTypePosition>(types, transaction);
}

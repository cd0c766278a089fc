/*
 * Manages weighing types with their attribute links, and the weighing types assigned to each
 * scale. The loaded lists m_types and m_scales are read lazily while their reload flags are set,
 * and they serve the lookups. The window edits cloned working lists through four models: one for
 * types, one for scales, and two detail sources that show the child list of whichever type or
 * scale is focused. Each Get*Source call reclones its working list, resets focus and clears
 * modified flags, so it must run before editing starts and it discards unsaved edits. Edits are
 * checked against the owner's rights. Saving validates the working lists first and then hands both
 * to the service together with a mode.
 */
#include "cManagerWeightingTypes.h"

#include "cManagerElemAttribTypes.h"
#include "data/uAccessRights.h"
#include "data/uConnectionFb.h"
#include "helpers/uHelpFunctions.h"
#include "uTypeLinks.h"

#include <QCoreApplication>

Q_LOGGING_CATEGORY(lcWeightingTypes, "ortavel.catalogues.weightingtypes", QtInfoMsg)

namespace {
// The item is marked unmodified so the fixed kind names never count as edits.
std::unique_ptr<TItemDBBase> KindName(int id, const QString& name)
{
    auto item = std::make_unique<TItemDBBase>();
    item->SetId(id);
    item->SetName(name);
    item->SetIsModified(false);
    return item;
}
} // namespace

TManagerWeightingTypes::TManagerWeightingTypes(TConnectionFb& connection, IAccessRights& access,
                                               TManagerElemAttribTypes& catalogue,
                                               TServiceWeightingType::TScaleSource scales)
    : m_access(access), m_catalogue(catalogue), m_service(&connection), m_scaleSource(std::move(scales)),
      m_typesSource(std::make_unique<TDataSourceWeightingTypes>(
          m_workTypes, CatalogueColumns::WeightingTypes(),
          TDataSourceWeightingTypes::CanAppend | TDataSourceWeightingTypes::CanDelete)),
      m_scalesSource(std::make_unique<TDataSourceScaleWeighting>(m_workScales, CatalogueColumns::Scales())),
      m_attributes(
          CatalogueColumns::WeightingTypeLinks([this](int id) { return m_catalogue.FindAttributeType(id); }),
          TDataSourceWeightingAttribType::CanDelete),
      m_assignments(CatalogueColumns::ScaleAssignments(), TDataSourceWeightingForScale::CanDelete)
{
    //% "Axles"
    m_kindNames.push_back(KindName(0, qtTrId("strtxtManagerWeightingTypes008")));
    //% "Single"
    m_kindNames.push_back(KindName(1, qtTrId("strtxtManagerWeightingTypes006")));
    //% "Double"
    m_kindNames.push_back(KindName(2, qtTrId("strtxtManagerWeightingTypes007")));
}

void TManagerWeightingTypes::LoadTypesIfFlagged()
{
    // m_reloadTypes starts true, so the first lookup reads the types; afterwards only
    // SetReloadWeightingTypes(true) causes another read.
    if (!m_reloadTypes)
        return;
    m_service.LoadWeightingTypes(m_types);
    m_reloadTypes = false;
}

void TManagerWeightingTypes::LoadScalesIfFlagged()
{
    if (!m_reloadScales)
        return;
    m_service.LoadScales(m_scales, m_scaleSource);
    m_reloadScales = false;
}

const TItemList<TWeightingType>& TManagerWeightingTypes::GetWeightingTypes()
{
    LoadTypesIfFlagged();
    return m_types;
}

const TItemList<TScaleWeighting>& TManagerWeightingTypes::GetScales()
{
    LoadScalesIfFlagged();
    return m_scales;
}

void TManagerWeightingTypes::GetScaleWeightingTypes(int idScale, int currentTypeId,
                                                    TItemList<TWeightingForScale>& target)
{
    // The target is cleared first, so an unknown scale id leaves it empty. Only the first scale
    // with a matching id is used.
    target.clear();
    for (const auto& scale : GetScales()) {
        if (scale->Id() != idScale)
            continue;
        for (const auto& entry : scale->WeightingTypes())
            if (entry->IsActive() || entry->IdWeightingType() == currentTypeId)
                target.push_back(CloneItem(*entry));
        return;
    }
}

void TManagerWeightingTypes::GetUsedWeightingTypes(TItemList<TWeightingType>& target, int idScale,
                                                   bool allScales)
{
    target.clear();
    // Ids with no loaded weighing type are skipped, and with once set a type already in target is
    // not added again.
    const auto add = [&](int idType, bool once) {
        const TWeightingType* type = FindWeightingType(idType);
        if (!type)
            return;
        if (once)
            for (const auto& present : target)
                if (present->Id() == idType)
                    return;
        target.push_back(CloneItem(*type));
    };
    for (const auto& scale : GetScales()) {
        // Only allScales together with idScale 0 walks every scale with de-duplication. For
        // example, scales {1,2} and {2,3} give 1, 2, 3. Otherwise only the scale whose id equals
        // idScale is used; scale 0 without allScales matches only a scale whose id is 0.
        const bool every = allScales && idScale == 0;
        if (!every && scale->Id() != idScale)
            continue;
        for (const auto& entry : scale->WeightingTypes())
            add(entry->IdWeightingType(), every);
        if (!every)
            return;
    }
}

void TManagerWeightingTypes::GetTypeAttributes(int idWeightingType, TItemList<TWeightingAttribType>& target)
{
    target.clear();
    if (const TWeightingType* type = FindWeightingType(idWeightingType))
        target = CloneList(type->Attributes());
}

const TWeightingType* TManagerWeightingTypes::FindWeightingType(int id)
{
    // The returned pointer points into the loaded list m_types, not into the working copy the
    // window edits.
    for (const auto& type : GetWeightingTypes())
        if (type->Id() == id)
            return type.get();
    return nullptr;
}

QString TManagerWeightingTypes::GetWeightingTypeName(int id)
{
    const TWeightingType* type = FindWeightingType(id);
    return type ? type->Name() : QString();
}

TDataSourceScaleWeighting* TManagerWeightingTypes::GetScalesSource()
{
    LoadScalesIfFlagged();
    // The detail grid is detached and focus is reset before m_workScales is replaced, because the
    // detail model points into a child list of the old working copy.
    m_assignments.Show(nullptr);
    m_focusedScale = -1;
    m_workScales = CloneList(m_scales);
    for (auto& scale : m_workScales)
        for (auto& entry : scale->WeightingTypes())
            HookDefault(*entry);
    // Clearing the flags makes HasUnsavedChanges report false right after the window opens.
    m_scalesSource->SetModified(false);
    m_assignments.SetModified(false);
    m_scalesSource->DataChanged();
    return m_scalesSource.get();
}

TDataSourceWeightingTypes* TManagerWeightingTypes::GetWeightingTypesSource()
{
    LoadTypesIfFlagged();
    // Same order as for scales: detach and unfocus before m_workTypes is recloned from the loaded
    // types.
    m_attributes.Show(nullptr);
    m_focusedType = -1;
    m_workTypes = CloneList(m_types);
    m_typesSource->SetModified(false);
    m_attributes.SetModified(false);
    m_typesSource->DataChanged();
    return m_typesSource.get();
}

void TManagerWeightingTypes::SetFocusedWeightingType(int index)
{
    // An out-of-range index becomes -1, which detaches the detail grid instead of showing a wrong
    // list.
    m_focusedType = index >= 0 && index < int(m_workTypes.size()) ? index : -1;
    m_attributes.Show(m_focusedType < 0 ? nullptr : &m_workTypes[std::size_t(m_focusedType)]->Attributes());
}

void TManagerWeightingTypes::SetFocusedScale(int index)
{
    m_focusedScale = index >= 0 && index < int(m_workScales.size()) ? index : -1;
    m_assignments.Show(m_focusedScale < 0 ? nullptr
                                          : &m_workScales[std::size_t(m_focusedScale)]->WeightingTypes());
}

TWeightingType* TManagerWeightingTypes::FocusedType() const
{
    return m_focusedType < 0 ? nullptr : m_workTypes[std::size_t(m_focusedType)].get();
}

TScaleWeighting* TManagerWeightingTypes::FocusedScale() const
{
    return m_focusedScale < 0 ? nullptr : m_workScales[std::size_t(m_focusedScale)].get();
}

// One default per scale: the entry just made default clears it on the scale's other types.
void TManagerWeightingTypes::HookDefault(TWeightingForScale& entry)
{
    // The scale is found by the idScale passed in, searching the working scales; the sender is
    // recognized by its weighing type id, not by pointer.
    entry.OnDefaultChanged = [this](TWeightingForScale& sender, int idScale) {
        for (auto& scale : m_workScales) {
            if (scale->Id() != idScale)
                continue;
            for (auto& other : scale->WeightingTypes())
                if (other->IdWeightingType() != sender.IdWeightingType())
                    other->SetIsDefault(false);
        }
    };
}

TResultRec TManagerWeightingTypes::AddWeightingType()
{
    TResultRec result;
    // Status is the index of the new row, and a negative value means Append failed.
    result.Status = m_typesSource->Append();
    result.Success = result.Status >= 0;
    return result;
}

TResultRec TManagerWeightingTypes::AddTypeAttribute()
{
    TResultRec result;
    TWeightingType* type = FocusedType();
    if (!type) {
        result.Status = -1;
        //% "To add attribute to chosen element expand and select attribute list"
        result.ErrorMessage = qtTrId("strtxtManagerWeightingTypes004");
        return result;
    }
    // The type's attribute rows are its author's, as moving and deleting them are: a row added
    // to another author's type could never be filled in nor written.
    if (!m_access.HasAccess(type->IdAuthor(), TRights::WeighingTypes)) {
        result.Status = -1;
        result.ErrorMessage = TAccessTexts::NoAccessToEdit();
        return result;
    }
    auto link = std::make_unique<TWeightingAttribType>();
    link->SetIdWeightingType(type->Id());
    type->Attributes().push_back(std::move(link));
    // Setting OrderChanged makes HasUnsavedChanges report the type even when the model's flags are
    // clear.
    type->SetOrderChanged(true);
    m_attributes.SetModified(true);
    m_attributes.Model()->DataChanged();
    // The new link carries only the type id; its attribute is chosen in the grid later, and
    // validation rejects a modified link whose attribute id is 0 or less.
    result.Status = int(type->Attributes().size()) - 1;
    result.Success = true;
    return result;
}

TResultRec TManagerWeightingTypes::AddTypeToScale(const TWeightingType& type)
{
    TResultRec result;
    TScaleWeighting* scale = FocusedScale();
    if (!scale) {
        //% "To add weighing to scale expand and select weighing list"
        result.ErrorMessage = qtTrId("strtxtManagerWeightingTypes005");
        return result;
    }
    if (!m_access.HasAccess(scale->IdAuthor(), TRights::WeighingTypes)) {
        // Unlike the other checks, a refused assignment reports the type's id as Status.
        result.Status = type.Id();
        result.ErrorMessage = TAccessTexts::NoAccessToEdit();
        return result;
    }
    auto entry = std::make_unique<TWeightingForScale>();
    // The base fields, such as the name, are copied from the type; id 0 then marks the row as new,
    // and IsDefault false leaves the scale's existing default untouched.
    entry->TItemDBBase::CopyFrom(type);
    entry->SetId(0);
    entry->SetIdWeightingType(type.Id());
    entry->SetIsActive(type.IsActive());
    entry->SetIsDefault(false);
    entry->SetIdScale(scale->Id());
    entry->SetIsModified(true);
    HookDefault(*entry);
    scale->WeightingTypes().push_back(std::move(entry));
    m_assignments.SetModified(true);
    m_assignments.Model()->DataChanged();
    result.Status = int(scale->WeightingTypes().size()) - 1;
    result.Success = true;
    return result;
}

TResultRec TManagerWeightingTypes::DeleteWeightingType(int index)
{
    TResultRec result;
    if (index < 0 || index >= int(m_workTypes.size())) {
        result.ErrorMessage = TAccessTexts::SelectToDelete();
        return result;
    }
    TWeightingType& type = *m_workTypes[std::size_t(index)];
    if (!m_access.HasAccess(type.IdAuthor(), TRights::WeighingTypes)) {
        result.Status = index;
        result.ErrorMessage = TAccessTexts::NoAccessToEdit();
        return result;
    }
    // For ids that IsDeletableId rejects, the row stays but the call still reports success.
    // Otherwise the type's attribute links are marked deleted along with it.
    if (THelpFunctions::IsDeletableId(type.Id())) { // a shipped type is silently left alone
        m_typesSource->Delete(index);
        for (auto& link : type.Attributes())
            link->SetIsDeleted(true);
    }
    result.Success = true;
    return result;
}

TResultRec TManagerWeightingTypes::DeleteTypeAttribute(int index)
{
    TResultRec result;
    TWeightingType* type = FocusedType();
    if (index < 0 || !type) {
        result.ErrorMessage = TAccessTexts::SelectToDelete();
        return result;
    }
    if (!m_access.HasAccess(type->IdAuthor(), TRights::WeighingTypes)) {
        result.Status = index;
        result.ErrorMessage = TAccessTexts::NoAccessToEdit();
        return result;
    }
    // An index past the end of the list is ignored, and the call still reports success.
    if (index < int(type->Attributes().size()) &&
        THelpFunctions::IsDeletableId(type->Attributes()[std::size_t(index)]->Id()))
        m_attributes.Model()->Delete(index);
    result.Success = true;
    return result;
}

TResultRec TManagerWeightingTypes::DeleteScaleAssignment(int index)
{
    TResultRec result;
    TScaleWeighting* scale = FocusedScale();
    if (index < 0 || !scale) {
        result.ErrorMessage = TAccessTexts::SelectToDelete();
        return result;
    }
    if (!m_access.HasAccess(scale->IdAuthor(), TRights::WeighingTypes)) {
        result.Status = index;
        result.ErrorMessage = TAccessTexts::NoAccessToEdit();
        return result;
    }
    if (index < int(scale->WeightingTypes().size()) &&
        THelpFunctions::IsDeletableId(scale->WeightingTypes()[std::size_t(index)]->Id()))
        m_assignments.Model()->Delete(index);
    result.Success = true;
    return result;
}

bool TManagerWeightingTypes::MoveAttributeUp(int index, QString* warning)
{
    return MoveAttribute(index, -1, warning);
}

bool TManagerWeightingTypes::MoveAttributeDown(int index, QString* warning)
{
    return MoveAttribute(index, 1, warning);
}

bool TManagerWeightingTypes::MoveAttribute(int index, int step, QString* warning)
{
    TWeightingType* type = FocusedType();
    if (!type)
        return false;
    if (!m_access.HasAccess(type->IdAuthor(), TRights::WeighingTypes)) {
        if (warning)
            *warning = TAccessTexts::NoAccessToEdit();
        return false;
    }
    // The step is -1 for up and 1 for down; TypeLinks::Move does the reordering within the focused
    // type and its grid.
    return TypeLinks::Move(*type, m_attributes, index, step);
}

TResultRec TManagerWeightingTypes::ValidateWeightingTypes(int mode) const
{
    TResultRec result;
    result.Success = true;
    // Mode 1 (assignments only) has no checks here and always succeeds. Only rows that are
    // modified and not deleted are checked, and checking stops at the first failure.
    if (mode != 0 && mode != 2)
        return result;
    for (std::size_t i = 0; i < m_workTypes.size(); ++i) {
        const TWeightingType& type = *m_workTypes[i];
        if (type.IsModified() && !type.IsDeleted() && type.Name().trimmed().isEmpty()) {
            result.Status = int(i);
            //% "No name for weighing type!"
            result.ErrorMessage = qtTrId("strtxtManagerWeightingTypes001");
            result.Success = false;
            return result;
        }
        for (std::size_t j = 0; j < type.Attributes().size(); ++j) {
            const TWeightingAttribType& link = *type.Attributes()[j];
            if (link.IsModified() && !link.IsDeleted() && link.IdAttributeType() <= 0) {
                // Status holds the link's index within its type, not the index of the type.
                result.Status = int(j);
                //% "No attribute for weighing type!"
                result.ErrorMessage = qtTrId("strtxtManagerWeightingTypes002");
                result.Success = false;
                return result;
            }
        }
    }
    return result;
}

bool TManagerWeightingTypes::HasUnsavedChanges() const
{
    if (m_typesSource->IsModified() || m_scalesSource->IsModified() || m_attributes.IsModified() ||
        m_assignments.IsModified())
        return true;
    // A reordered type counts as unsaved even when every model's modified flag is clear.
    for (const auto& type : m_workTypes)
        if (type->OrderChanged())
            return true;
    return false;
}

TResultRec TManagerWeightingTypes::SaveWeightingTypes(int mode)
{
    TResultRec result;
    // With nothing changed, the call succeeds without calling the service.
    if (!HasUnsavedChanges()) {
        result.Success = true;
        return result;
    }
    result = ValidateWeightingTypes(mode);
    if (!result.Success)
        return result;
    // Both working lists go to the service whatever the mode; the mode is passed on with them.
    m_service.SaveAll(m_workTypes, m_workScales, result, mode, m_access.CurrentUserId());
    qCDebug(lcWeightingTypes) << "weighing types saved, mode" << mode << "success" << result.Success;
    return result;
}

void TManagerWeightingTypes::ClearWorkingLists()
{
    // The detail models are detached before the lists they point into are cleared; DataChanged
    // then leaves the grids empty.
    m_attributes.Show(nullptr);
    m_assignments.Show(nullptr);
    m_focusedType = m_focusedScale = -1;
    m_workTypes.clear();
    m_workScales.clear();
    m_typesSource->DataChanged();
    m_scalesSource->DataChanged();
}

/*
 * Holds attribute types and element types twice. The loaded lists are each read from the service
 * when their own reload flag is set, and other parts read them. The working lists are built with
 * CloneList and edited through three grid models: attribute types, element types, and a detail
 * model with the links of the focused element type. The Get...Source calls rebuild a working list.
 * The focus, add, delete and move calls then change it, first checking built-in ids and the
 * author's rights. SaveCatalogue validates by mode and passes both working lists to the service's
 * SaveAll.
 */
#include "cManagerElemAttribTypes.h"

#include "data/uAccessRights.h"
#include "data/uConnectionFb.h"
#include "helpers/uHelpFunctions.h"
#include "uTypeLinks.h"

#include <QCoreApplication>

// Messages below QtInfoMsg are off by default for this category, so the qCDebug after a save shows
// only when logging rules enable debug for it.
Q_LOGGING_CATEGORY(lcElemAttribTypes, "ortavel.catalogues.elementtypes", QtInfoMsg)

namespace {
QString NoFocusedTypeText()
{
    //% "To add attribute to chosen element expand and select attribute list."
    return qtTrId("strtxtManagerElemAttribTypes002");
}
} // namespace

// The two master models are built over references to the working lists declared before them; the
// links model may only delete, since links are added by AddAttributeToElementType.
TManagerElemAttribTypes::TManagerElemAttribTypes(TConnectionFb& connection, IAccessRights& access)
    : m_access(access), m_service(&connection),
      m_attributeTypesSource(std::make_unique<TDataSourceAttributeTypes>(
          m_workAttributeTypes, CatalogueColumns::AttributeTypes(),
          TDataSourceAttributeTypes::CanAppend | TDataSourceAttributeTypes::CanDelete)),
      m_elementTypesSource(std::make_unique<TDataSourceElementTypes>(
          m_workElementTypes, CatalogueColumns::ElementTypes(),
          TDataSourceElementTypes::CanAppend | TDataSourceElementTypes::CanDelete)),
      m_links(CatalogueColumns::ElementTypeLinks(), TDataSourceElemAttribTypes::CanDelete)
{
}

void TManagerElemAttribTypes::LoadAttributeTypesIfFlagged()
{
    // The two lists reload independently; each flag starts true, so the first use loads.
    if (!m_reloadAttributeTypes)
        return;
    m_service.LoadAttributeTypes(m_attributeTypes);
    m_reloadAttributeTypes = false;
}

void TManagerElemAttribTypes::LoadElementTypesIfFlagged()
{
    if (!m_reloadElementTypes)
        return;
    m_service.LoadElementTypes(m_elementTypes);
    m_reloadElementTypes = false;
}

const TItemList<TAttributeType>& TManagerElemAttribTypes::GetAttributeTypes()
{
    LoadAttributeTypesIfFlagged();
    return m_attributeTypes;
}

const TAttributeType* TManagerElemAttribTypes::FindAttributeType(int id)
{
    // The pointer refers into the loaded list, and is nullptr when no type has the id.
    for (const auto& type : GetAttributeTypes())
        if (type->Id() == id)
            return type.get();
    return nullptr;
}

const TItemList<TElementType>& TManagerElemAttribTypes::GetElementTypes()
{
    LoadElementTypesIfFlagged();
    return m_elementTypes;
}

void TManagerElemAttribTypes::GetElementTypeList(TItemList<TElementType>& target)
{
    // Target is replaced by the whole loaded list, inactive types included.
    target = CloneList(GetElementTypes());
}

void TManagerElemAttribTypes::GetActiveElementTypes(int currentId, TItemList<TElementType>& target)
{
    target.clear();
    // An inactive type passes only as the current value, so a stored choice stays selectable.
    for (const auto& type : GetElementTypes())
        if (type->IsActive() || type->Id() == currentId)
            target.push_back(CloneItem(*type));
}

void TManagerElemAttribTypes::BuildElementAttributeValues(TItemList<TElemAttribTypeValue>& target,
                                                          int idElementType)
{
    target.clear();
    // Attribute types are loaded before the values are built from the element type's links.
    LoadAttributeTypesIfFlagged();
    for (const auto& type : GetElementTypes()) {
        if (type->Id() != idElementType)
            continue;
        // Only the first type with the id is used, one value per link in link order; an unknown id
        // leaves target empty.
        for (const auto& link : type->Attributes()) {
            auto value = std::make_unique<TElemAttribTypeValue>();
            value->InitFromType(*link);
            target.push_back(std::move(value));
        }
        return;
    }
}

TDataSourceAttributeTypes* TManagerElemAttribTypes::GetAttributeTypesSource()
{
    LoadAttributeTypesIfFlagged();
    // Only the attribute type working list is rebuilt; element types and the focus are untouched.
    m_workAttributeTypes = CloneList(m_attributeTypes);
    m_attributeTypesSource->SetModified(false);
    m_attributeTypesSource->DataChanged();
    return m_attributeTypesSource.get();
}

TResultRec TManagerElemAttribTypes::AddAttributeType()
{
    TResultRec result;
    result.Status = m_attributeTypesSource->Append();
    result.Success = result.Status >= 0;
    return result;
}

TResultRec TManagerElemAttribTypes::DeleteAttributeType(int index)
{
    TResultRec result;
    if (index < 0 || index >= int(m_workAttributeTypes.size())) {
        result.ErrorMessage = TAccessTexts::SelectToDelete();
        return result;
    }
    const TAttributeType& type = *m_workAttributeTypes[std::size_t(index)];
    // A built-in id fails without setting Status, while a rights failure puts the index in Status.
    if (!THelpFunctions::IsDeletableId(type.Id())) {
        //% "You can not delete default attribute."
        result.ErrorMessage = qtTrId("strtxtManagerElemAttribTypes003");
        return result;
    }
    if (!m_access.HasAccess(type.IdAuthor(), TRights::ElementTypes)) {
        result.Status = index;
        //% "You have no access to delete selected attribute."
        result.ErrorMessage = qtTrId("strtxtManagerAccessGroup008");
        return result;
    }
    m_attributeTypesSource->Delete(index);
    result.Success = true;
    return result;
}

TDataSourceElementTypes* TManagerElemAttribTypes::GetElementTypesSource()
{
    LoadElementTypesIfFlagged();
    // The links model is detached before the working element types, whose Attributes lists it may
    // show, are replaced.
    m_links.Show(nullptr);
    m_focused = -1;
    m_workElementTypes = CloneList(m_elementTypes);
    m_elementTypesSource->SetModified(false);
    m_links.SetModified(false);
    m_elementTypesSource->DataChanged();
    return m_elementTypesSource.get();
}

void TManagerElemAttribTypes::SetFocusedElementType(int index)
{
    // Out-of-range becomes -1, and the links model then shows nothing.
    m_focused = index >= 0 && index < int(m_workElementTypes.size()) ? index : -1;
    m_links.Show(m_focused < 0 ? nullptr : &m_workElementTypes[std::size_t(m_focused)]->Attributes());
}

TElementType* TManagerElemAttribTypes::Focused() const
{
    return m_focused < 0 ? nullptr : m_workElementTypes[std::size_t(m_focused)].get();
}

TResultRec TManagerElemAttribTypes::AddElementType()
{
    TResultRec result;
    result.Status = m_elementTypesSource->Append();
    result.Success = result.Status >= 0;
    return result;
}

TResultRec TManagerElemAttribTypes::DeleteElementType(int index)
{
    TResultRec result;
    if (index < 0 || index >= int(m_workElementTypes.size())) {
        result.ErrorMessage = TAccessTexts::SelectToDelete();
        return result;
    }
    TElementType& type = *m_workElementTypes[std::size_t(index)];
    if (!THelpFunctions::IsDeletableId(type.Id())) {
        //% "You can not delete default type."
        result.ErrorMessage = qtTrId("strtxtManagerElemAttribTypes005");
        return result;
    }
    if (!m_access.HasAccess(type.IdAuthor(), TRights::ElementTypes)) {
        result.Status = index;
        //% "You have no access to delete selected type."
        result.ErrorMessage = qtTrId("strtxtManagerAccessGroup007");
        return result;
    }
    m_elementTypesSource->Delete(index);
    // The type's links are flagged deleted along with it.
    for (auto& link : type.Attributes())
        link->SetIsDeleted(true);
    result.Success = true;
    return result;
}

TResultRec TManagerElemAttribTypes::AddAttributeToElementType(const TAttributeType& attributeType)
{
    TResultRec result;
    TElementType* type = Focused();
    if (!type) {
        result.ErrorMessage = NoFocusedTypeText();
        return result;
    }
    // Rights are those on the element type; on failure Status carries the attribute type's id, not
    // a row.
    if (!m_access.HasAccess(type->IdAuthor(), TRights::ElementTypes)) {
        result.Status = attributeType.Id();
        result.ErrorMessage = TAccessTexts::NoAccessToEdit();
        return result;
    }
    // An element cannot refer to elements of its own type.
    if (attributeType.IdDictDataType() == dtElement && attributeType.IdKind() > 0 &&
        attributeType.IdKind() == type->Id()) {
        // E.g. focused type 12 and an attribute of data type dtElement with kind 12 is refused
        // with -2; the IdKind > 0 test keeps an unset kind 0 from matching a type whose id is 0.
        result.Status = -2;
        //% "Adding attribute to element type not possible! Types are the same."
        result.ErrorMessage = qtTrId("strtxtManagerElemAttribTypes001");
        return result;
    }
    auto link = std::make_unique<TElemAttribType>();
    link->CopyFromAttributeType(attributeType);
    link->SetIdElementType(type->Id());
    link->SetIdAttributeType(attributeType.Id());
    // The link gets id 0 and is marked modified; OrderChanged makes HasUnsavedChanges report the
    // type, and DataChanged tells the links model of the row pushed past it.
    link->SetId(0);
    link->SetIsModified(true);
    type->Attributes().push_back(std::move(link));
    type->SetOrderChanged(true);
    m_links.SetModified(true);
    m_links.Model()->DataChanged();
    // Status is the new link's row, e.g. 3 when the type had three links.
    result.Status = int(type->Attributes().size()) - 1;
    result.Success = true;
    return result;
}

TResultRec TManagerElemAttribTypes::DeleteElementTypeAttribute(int index)
{
    TResultRec result;
    TElementType* type = Focused();
    if (index < 0 || !type) {
        result.ErrorMessage = TAccessTexts::SelectToDelete();
        return result;
    }
    if (index >= int(type->Attributes().size()))
        return result;
    if (!THelpFunctions::IsDeletableId(type->Attributes()[std::size_t(index)]->Id())) {
        //% "You can not delete default type of configuration."
        result.ErrorMessage = qtTrId("strtxtManagerElemAttribTypes004");
        return result;
    }
    // Rights are checked on the element type's author, not on the link's.
    if (!m_access.HasAccess(type->IdAuthor(), TRights::ElementTypes)) {
        result.Status = index;
        result.ErrorMessage = TAccessTexts::NoAccessToEdit();
        return result;
    }
    m_links.Model()->Delete(index);
    result.Success = true;
    return result;
}

bool TManagerElemAttribTypes::MoveAttributeUp(int index, QString* warning)
{
    return MoveAttribute(index, -1, warning);
}

bool TManagerElemAttribTypes::MoveAttributeDown(int index, QString* warning)
{
    return MoveAttribute(index, 1, warning);
}

bool TManagerElemAttribTypes::MoveAttribute(int index, int step, QString* warning)
{
    // Step -1 moves up and 1 down; TypeLinks::Move works on the focused type and the links model
    // and gives the result; no focus gives false with no warning.
    TElementType* type = Focused();
    if (!type)
        return false;
    if (!m_access.HasAccess(type->IdAuthor(), TRights::ElementTypes)) {
        if (warning)
            *warning = TAccessTexts::NoAccessToEdit();
        return false;
    }
    return TypeLinks::Move(*type, m_links, index, step);
}

TResultRec TManagerElemAttribTypes::ValidateCatalogue(int mode) const
{
    TResultRec result;
    result.Success = true;
    // Each section stops at its first failure; in mode 0 an attribute type failure overwrites an
    // element type failure found before, so Status then is an attribute type row.
    if (mode == 0 || mode == 1) {
        for (std::size_t i = 0; i < m_workElementTypes.size(); ++i) {
            const TElementType& type = *m_workElementTypes[i];
            if (type.IsModified() && !type.IsDeleted() && type.Name().trimmed().isEmpty()) {
                result.Status = int(i);
                //% "There is no name for element type!"
                result.ErrorMessage = qtTrId("strtxtManagerElemAttribTypes006");
                result.Success = false;
                break;
            }
        }
    }
    if (mode == 0 || mode == 2) {
        for (std::size_t i = 0; i < m_workAttributeTypes.size(); ++i) {
            const TAttributeType& type = *m_workAttributeTypes[i];
            // Only modified, undeleted attribute types are checked, in this order: name, data
            // type, then kind for data types DataTypeHasKind accepts.
            if (!type.IsModified() || type.IsDeleted())
                continue;
            QString error;
            if (type.Name().trimmed().isEmpty())
                //% "There is no name for attribute type!"
                error = qtTrId("strtxtManagerElemAttribTypes007");
            else if (type.IdDictDataType() <= 0)
                //% "There is no data type for attribute type!"
                error = qtTrId("strtxtManagerElemAttribTypes008");
            else if (DataTypeHasKind(type.IdDictDataType()) && type.IdKind() <= 0)
                //% "There is no kind for attribute type!"
                error = qtTrId("strtxtManagerElemAttribTypes009");
            if (!error.isEmpty()) {
                result.Status = int(i);
                result.ErrorMessage = error;
                result.Success = false;
                break;
            }
        }
    }
    return result;
}

bool TManagerElemAttribTypes::HasUnsavedChanges() const
{
    if (m_attributeTypesSource->IsModified() || m_elementTypesSource->IsModified() || m_links.IsModified())
        return true;
    // OrderChanged counts on its own, because AddAttributeToElementType sets it on the type.
    for (const auto& type : m_workElementTypes)
        if (type->OrderChanged())
            return true;
    return false;
}

TResultRec TManagerElemAttribTypes::SaveCatalogue(int mode)
{
    TResultRec result;
    // The check spans all three models whatever the mode; with no edits this is a success without
    // a service call.
    if (!HasUnsavedChanges()) {
        result.Success = true;
        return result;
    }
    result = ValidateCatalogue(mode);
    if (!result.Success)
        return result;
    // SaveAll fills result; no reload or modified flag is touched here, so look-ups keep the
    // loaded lists until a caller sets the flags.
    m_service.SaveAll(m_workElementTypes, m_workAttributeTypes, result, mode, m_access.CurrentUserId());
    qCDebug(lcElemAttribTypes) << "catalogue saved, mode" << mode << "success" << result.Success;
    return result;
}

void TManagerElemAttribTypes::ClearWorkingLists()
{
    // The links model is detached first; the models' modified flags are not reset here.
    m_links.Show(nullptr);
    m_focused = -1;
    m_workElementTypes.clear();
    m_workAttributeTypes.clear();
    m_elementTypesSource->DataChanged();
    m_attributeTypesSource->DataChanged();
}

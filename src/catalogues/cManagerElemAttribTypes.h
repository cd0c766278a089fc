#pragma once
#include "cDataSourceCatalogues.h"
#include "cServiceElementType.h"
#include "data/uDetailSource.h"

#include <QLoggingCategory>

#include <memory>

class IAccessRights;
class TConnectionFb;

Q_DECLARE_LOGGING_CATEGORY(lcElemAttribTypes)

// The catalogue of attribute types and the element types composed from it: the loaded lists
// other parts read, and the working lists the element types window edits through three grid
// models. Nothing is written until SaveCatalogue.
class TManagerElemAttribTypes {
public:
    TManagerElemAttribTypes(TConnectionFb& connection, IAccessRights& access);
    TManagerElemAttribTypes(const TManagerElemAttribTypes&) = delete;
    TManagerElemAttribTypes& operator=(const TManagerElemAttribTypes&) = delete;
    // The program's instance over the program's connection and access managers, defined with the
    // program's other managers (shell/uProgramManagers.cpp).
    static TManagerElemAttribTypes& Instance();
    static void FreeInstance();

    bool ReloadAttributeTypes() const { return m_reloadAttributeTypes; }
    void SetReloadAttributeTypes(bool value) { m_reloadAttributeTypes = value; }
    bool ReloadElementTypes() const { return m_reloadElementTypes; }
    void SetReloadElementTypes(bool value) { m_reloadElementTypes = value; }

    // Look-ups for other parts.
    const TItemList<TAttributeType>& GetAttributeTypes();
    const TAttributeType* FindAttributeType(int id);
    const TItemList<TElementType>& GetElementTypes();
    void GetElementTypeList(TItemList<TElementType>& target);
    // Active types plus the one with currentId.
    void GetActiveElementTypes(int currentId, TItemList<TElementType>& target);
    // One fresh value per attribute of the element type, in its order.
    void BuildElementAttributeValues(TItemList<TElemAttribTypeValue>& target, int idElementType);

    // The element types window: attribute types.
    TDataSourceAttributeTypes* GetAttributeTypesSource();
    TItemList<TAttributeType>& AttributeTypesWorkingList() { return m_workAttributeTypes; }
    TResultRec AddAttributeType();
    TResultRec DeleteAttributeType(int index);

    // The element types window: element types and their links (the detail of the focused type).
    TDataSourceElementTypes* GetElementTypesSource();
    TItemList<TElementType>& ElementTypesWorkingList() { return m_workElementTypes; }
    void SetFocusedElementType(int index);
    int FocusedElementType() const { return m_focused; }
    TDataSourceElemAttribTypes* ElemAttribTypesSource() const { return m_links.Model(); }
    TResultRec AddElementType();
    TResultRec DeleteElementType(int index);
    TResultRec AddAttributeToElementType(const TAttributeType& attributeType);
    TResultRec DeleteElementTypeAttribute(int index);
    // False when the link cannot move; warning then holds a text to show, if any.
    bool MoveAttributeUp(int index, QString* warning = nullptr);
    bool MoveAttributeDown(int index, QString* warning = nullptr);

    // Mode 0 all, 1 element types with their links, 2 attribute types.
    TResultRec ValidateCatalogue(int mode) const;
    TResultRec SaveCatalogue(int mode);
    void ClearWorkingLists();

    // Whether the window's grids hold edits not saved yet.
    bool HasUnsavedChanges() const;

private:
    void LoadAttributeTypesIfFlagged();
    void LoadElementTypesIfFlagged();
    TElementType* Focused() const;
    bool MoveAttribute(int index, int step, QString* warning);

    IAccessRights& m_access;
    TServiceElementType m_service;
    TItemList<TAttributeType> m_attributeTypes;
    TItemList<TElementType> m_elementTypes;
    TItemList<TAttributeType> m_workAttributeTypes;
    TItemList<TElementType> m_workElementTypes;
    std::unique_ptr<TDataSourceAttributeTypes> m_attributeTypesSource;
    std::unique_ptr<TDataSourceElementTypes> m_elementTypesSource;
    TDetailSource<TElemAttribType> m_links;
    int m_focused = -1;
    bool m_reloadAttributeTypes = true;
    bool m_reloadElementTypes = true;
};

#pragma once
#include "catalogues/uEditableRowsModel.h"

#include "shell/uAncestorForMDIChild.h"
#include "shell/uUnsavedChanges.h"

#include <functional>

class IAccessRights;
class QAction;
class QLabel;
class QToolBar;
class TFilterGrid;
class TLookupDelegate;
class TManagerDictionaries;
class TManagerElemAttribTypes;
class TTypeNameDelegate;

// The element types with their ordered attributes in two linked grids (the attributes are those
// of the type chosen above), and beside them the catalogue of attribute types the element types
// are composed from; each side is saved on its own. It exists at most once: Instance makes it or
// gives the one that is open. It is the content of a child window: the host frames it and closes
// that frame on CloseRequested (shown on its own, it closes itself).
class TFormElementTypes : public TFormAncestorForMDIChild, public TUnsavedChanges {
    Q_OBJECT
public:
    enum TElemTypeColumn {
        ColumnElemTypeID,
        ColumnElemTypeName,
        ColumnElemTypeActive,
        ColumnElemTypeIsModified,
        ColumnElemTypeIsDeleted,
        ColumnElemTypeAuthorID
    };
    enum TElemAttribColumn {
        ColumnElemAttribID,
        ColumnElemAttribName,
        ColumnElemAttribIsModified,
        ColumnElemAttribIsDeleted
    };
    enum TAttrColumn {
        ColumnAttrID,
        ColumnAttrName,
        ColumnAttrType,
        ColumnAttrKind,
        ColumnAttrIsActive,
        ColumnAttrIsModified,
        ColumnAttrIsDeleted,
        ColumnAttrAuthorID
    };

    // The window over the given managers (the program's, or a test's own).
    static TFormElementTypes* Instance(TManagerElemAttribTypes& catalogue, TManagerDictionaries& dictionaries,
                                       IAccessRights& access, QWidget* parent = nullptr);
    static TFormElementTypes* Existing();
    ~TFormElementTypes() override;

    // Called after every successful save of element types: the main window builds its element
    // type buttons again.
    void SetElementTypesSaved(std::function<void()> saved) { m_elementTypesSaved = std::move(saved); }

    void ActClose();

    // Closed with edits not saved in any of its grids, it asks whether to save them all.
    bool HasUnsavedChanges() override;
    bool SaveUnsavedChanges() override;
    void ActElemTypesRefresh();
    void ActElemTypesSave();
    void ActElemTypeAddItem();
    void ActElemTypesDelItem();
    void ActElemAttribAdd();
    void ActElemAttribDel();
    void ActAttrMoveUp();
    void ActAttrMoveDown();
    void ActAttribRefresh();
    void ActAttribAdd();
    void ActAttribDel();
    void ActAttribSave();
    void ActElemTypeAttribRefresh();
    void ActElemTypeAttribSave();

    TFilterGrid* gridElemTypesTableView = nullptr;
    TFilterGrid* gridElemAttribTypesTableView = nullptr;
    TFilterGrid* gridAttribTypesTableView = nullptr;
    QToolBar* bmbElementTypes = nullptr;
    QToolBar* dxBarManagerElemTypesBar1 = nullptr;
    QToolBar* pnlMoveButtons = nullptr;
    QLabel* cxLabel1 = nullptr;
    QLabel* cxLabel2 = nullptr;
    QAction* actClose = nullptr;
    QAction* actElemTypesRefresh = nullptr;
    QAction* actElemTypesSave = nullptr;
    QAction* actElemTypeAddItem = nullptr;
    QAction* actElemTypesDelItem = nullptr;
    QAction* actElemAttribAdd = nullptr;
    QAction* actElemAttribDel = nullptr;
    QAction* actAttrMoveUp = nullptr;
    QAction* actAttrMoveDown = nullptr;
    QAction* actAttribRefresh = nullptr;
    QAction* actAttribAdd = nullptr;
    QAction* actAttribDel = nullptr;
    QAction* actAttribSave = nullptr;
    QAction* actElemTypeAttribRefresh = nullptr;
    QAction* actElemTypeAttribSave = nullptr;

Q_SIGNALS:
    void CloseRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    TFormElementTypes(TManagerElemAttribTypes& catalogue, TManagerDictionaries& dictionaries,
                      IAccessRights& access, QWidget* parent);
    void BuildActions();
    void BuildGrids();
    void BuildLayout();
    void Retranslate();
    void FillLookups();
    void RebindElementTypes();
    void RebindAttributeTypes();
    void ShowLinksOf(int typeRow);
    void ArrangeColumns();
    // Posts an open cell edit before a command changes data; the grid with the focus.
    TFilterGrid* PostEdits();
    // The current attribute row one place up (-1) or down (+1).
    void MoveAttribute(int step);
    // Saves in the mode; true when saved, after the reload of what was saved.
    bool Save(int mode, TFilterGrid* faultGrid);

    TManagerElemAttribTypes& m_catalogue;
    TManagerDictionaries& m_dictionaries;
    IAccessRights& m_access;
    std::function<void()> m_elementTypesSaved;
    TEditableRowsModel* m_typeRows = nullptr;
    TEditableRowsModel* m_linkRows = nullptr;
    TEditableRowsModel* m_attributeRows = nullptr;
    QLabel* lblElemTypes = nullptr;
    QLabel* lblAttribTypes = nullptr;
    TTypeNameDelegate* m_typeNameDelegate = nullptr;
    TTypeNameDelegate* m_attributeNameDelegate = nullptr;
    TLookupDelegate* m_dataTypeDelegate = nullptr;
    TLookupDelegate* m_kindDelegate = nullptr;
    TLookupItems m_dataTypes;
    TLookupItems m_dictionaryKinds;
    TLookupItems m_elementTypeKinds;
};

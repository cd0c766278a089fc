#pragma once
#include "uTypeGridEditors.h"

#include "shell/uAncestorForMDIChild.h"
#include "shell/uUnsavedChanges.h"

class IAccessRights;
class QAction;
class QLabel;
class QToolBar;
class TFilterGrid;
class TManagerDictionaries;
class TManagerElemAttribTypes;
class TManagerWeightingTypes;

// The weighing types with their ordered attributes, and the weighing types offered at each scale,
// in two pairs of linked grids (the attributes are those of the type chosen above, the offered
// types those of the scale chosen above); each pair is saved on its own. It exists at most once:
// Instance makes it or gives the one that is open. It is the content of a child window: the host
// frames it and closes that frame on CloseRequested (shown on its own, it closes itself).
class TFormWeightingTypes : public TFormAncestorForMDIChild, public TUnsavedChanges {
    Q_OBJECT
public:
    enum TScaleColumn {
        ColumnScaleID,
        ColumnScaleName,
        ColumnScaleActive,
        ColumnScaleIsModified,
        ColumnScaleIsDeleted,
        ColumnScaleAuthorID
    };
    enum TScaleWeightTypeColumn {
        ColumnScaleWeightTypeID,
        ColumnScaleWeightTypeName,
        ColumnScaleWeightTypeIsActive,
        ColumnScaleWeightTypeIsDefault,
        ColumnScaleWeightTypeIsModified,
        ColumnScaleWeightTypeIsDeleted
    };
    enum TWeightTypeColumn {
        ColumnWeightTypesID,
        ColumnWeightTypesName,
        ColumnWeightTypesIsActive,
        ColumnWeightTypesIsModified,
        ColumnWeightTypesIsDeleted,
        ColumnWeightTypesAuthorID
    };
    enum TAttrColumn {
        ColumnAttrWeightID,
        ColumnAttrTypeID,
        ColumnAttrDataTypeID,
        ColumnAttrKind,
        ColumnAttrIsActive,
        ColumnAttrIsModified,
        ColumnAttrIsDeleted
    };

    // The window over the given managers (the program's, or a test's own).
    static TFormWeightingTypes* Instance(TManagerWeightingTypes& types, TManagerElemAttribTypes& catalogue,
                                         TManagerDictionaries& dictionaries, IAccessRights& access,
                                         QWidget* parent = nullptr);
    static TFormWeightingTypes* Existing();
    ~TFormWeightingTypes() override;

    void ActClose();

    // Closed with edits not saved in any of its grids, it asks whether to save them all.
    bool HasUnsavedChanges() override;
    bool SaveUnsavedChanges() override;
    void ActScaleWeightTypeRefresh();
    void ActScaleWeightTypeSave();
    void ActWeightTypeRefresh();
    void ActWeightTypeSave();
    void ActWeightTypeScaleRefresh();
    void ActWeightTypeScaleSave();
    void ActWeightTypeAdd();
    void ActWeightTypesDel();
    void ActAttribAdd();
    void ActAttribDel();
    void ActAttrMoveUp();
    void ActAttrMoveDown();
    void ActScaleWeightTypeAdd();
    void ActScaleWeightTypeDel();

    TFilterGrid* gridScaleTableView = nullptr;
    TFilterGrid* gridScaleWeightTypesTableView = nullptr;
    TFilterGrid* gridWeightTypesTableView = nullptr;
    TFilterGrid* gridWeightAttrTypesTableView = nullptr;
    QToolBar* dxBarManagerWeightTypeBar1 = nullptr;
    QToolBar* dxBarManagerWeightTypeBar2 = nullptr;
    QToolBar* pnlMoveButtons = nullptr;
    QLabel* cxLabel1 = nullptr;
    QAction* actClose = nullptr;
    QAction* actScaleWeightTypeRefresh = nullptr;
    QAction* actScaleWeightTypeSave = nullptr;
    QAction* actWeightTypeRefresh = nullptr;
    QAction* actWeightTypeSave = nullptr;
    QAction* actWeightTypeScaleRefresh = nullptr;
    QAction* actWeightTypeScaleSave = nullptr;
    QAction* actWeightTypeAdd = nullptr;
    QAction* actWeightTypesDel = nullptr;
    QAction* actAttribAdd = nullptr;
    QAction* actAttribDel = nullptr;
    QAction* actAttrMoveUp = nullptr;
    QAction* actAttrMoveDown = nullptr;
    QAction* actScaleWeightTypeAdd = nullptr;
    QAction* actScaleWeightTypeDel = nullptr;

Q_SIGNALS:
    void CloseRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    TFormWeightingTypes(TManagerWeightingTypes& types, TManagerElemAttribTypes& catalogue,
                        TManagerDictionaries& dictionaries, IAccessRights& access, QWidget* parent);
    void BuildActions();
    void BuildGrids();
    void BuildLayout();
    void Retranslate();
    void FillLookups();
    void RebindScales();
    void RebindWeightingTypes();
    void ShowAssignmentsOf(int scaleRow);
    void ShowAttributesOf(int typeRow);
    void ArrangeColumns();
    // Posts an open cell edit before a command changes data; the grid with the focus.
    TFilterGrid* PostEdits();
    // The current attribute row one place up (-1) or down (+1).
    void MoveAttribute(int step);
    bool SaveAndReload(int mode);

    TManagerWeightingTypes& m_types;
    TManagerElemAttribTypes& m_catalogue;
    TManagerDictionaries& m_dictionaries;
    IAccessRights& m_access;
    TEditableRowsModel* m_scaleRows = nullptr;
    TEditableRowsModel* m_assignmentRows = nullptr;
    TEditableRowsModel* m_typeRows = nullptr;
    TEditableRowsModel* m_attributeRows = nullptr;
    QLabel* lblScales = nullptr;
    QLabel* lblWeightTypes = nullptr;
    TTypeNameDelegate* m_nameDelegate = nullptr;
    TLookupDelegate* m_attributeDelegate = nullptr;
    TLookupItems m_attributeChoices;
    TLookupItems m_dataTypes;
    TLookupItems m_dictionaryKinds;
    TLookupItems m_elementTypeKinds;
};

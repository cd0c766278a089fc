#pragma once
#include "shell/uAncestorForMDIChild.h"
#include "shell/uUnsavedChanges.h"

class IAccessRights;
class QAbstractItemDelegate;
class QAction;
class QLabel;
class QToolBar;
class TEditableRowsModel;
class TFilterGrid;
class TManagerDictionaries;

// The user dictionaries with their entries, edited in two linked grids (the entries are those
// of the dictionary chosen above) and saved together. It exists at most once: Instance makes it
// or gives the one that is open. It is the content of a child window: the host frames it and
// closes that frame on CloseRequested (shown on its own, it closes itself). Closed with edits not
// saved, it asks whether to save them.
class TFormDictionaries : public TFormAncestorForMDIChild, public TUnsavedChanges {
    Q_OBJECT
public:
    enum TColumn { ColumnId, ColumnName, ColumnIsActive, ColumnIsModified, ColumnIsDeleted, ColumnAuthor };

    // The window over the given managers (the program's, or a test's own).
    static TFormDictionaries* Instance(TManagerDictionaries& dictionaries, IAccessRights& access,
                                       QWidget* parent = nullptr);
    static TFormDictionaries* Existing();
    ~TFormDictionaries() override;

    void ActClose();
    void ActRefresh();
    void ActAddDictionary();
    void ActAddItem();
    void ActDelete();
    void ActSave();

    bool HasUnsavedChanges() override;
    bool SaveUnsavedChanges() override { return Save(); }

    TFilterGrid* gridMasterTableView = nullptr;
    TFilterGrid* gridDetailTableView = nullptr;
    QToolBar* bmbDictionaries = nullptr;
    QAction* actClose = nullptr;
    QAction* actDictRefresh = nullptr;
    QAction* actDictAdd = nullptr;
    QAction* actDictAddItem = nullptr;
    QAction* actDictDelItem = nullptr;
    QAction* actDictSave = nullptr;

Q_SIGNALS:
    void CloseRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    TFormDictionaries(TManagerDictionaries& dictionaries, IAccessRights& access, QWidget* parent);
    void BuildGrids();
    void Retranslate();
    void Rebind();
    void ShowEntriesOf(int dictionaryRow);
    void ArrangeColumns(TFilterGrid* grid);
    void FocusMasterRow(int row, bool edit);
    // Posts an open cell edit before a command changes data.
    void PostEdits();
    bool Save();

    TManagerDictionaries& m_dictionaries;
    IAccessRights& m_access;
    TEditableRowsModel* m_masterRows = nullptr;
    TEditableRowsModel* m_detailRows = nullptr;
    TFilterGrid* m_lastGrid = nullptr;
    QLabel* lblDictionaries = nullptr;
    QLabel* lblEntries = nullptr;
    QAbstractItemDelegate* m_masterDelegate = nullptr;
    QAbstractItemDelegate* m_detailDelegate = nullptr;
    QMetaObject::Connection m_focusTracking;
};

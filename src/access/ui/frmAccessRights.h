#pragma once
#include "helpers/uItemIdAndName.h"
#include "shell/uAncestorForMDIChild.h"
#include "shell/uUnsavedChanges.h"

#include <functional>

class QAction;
class QLabel;
class QToolBar;
class QToolButton;
class TAccessManagers;
class TEditableRowsModel;
class TFilterGrid;
class TLevelRowsModel;

// The access groups with their members and their level per right, and the users that can be
// added to a group, saved together. The members and levels shown are those of the group chosen
// in the groups grid. It exists at most once: Instance makes it or gives the one that is open. It
// is the content of a child window: the host frames it and closes that frame on CloseRequested
// (shown on its own, it closes itself). Told by the host that users were saved (RefreshData), it
// reloads.
class TFormAccessRights : public TFormAncestorForMDIChild, public TUnsavedChanges {
    Q_OBJECT
public:
    // What the host does after a save: apply the logged-in user's rights to its commands again
    // (the levels are read again before it is called).
    using TSaved = std::function<void()>;

    static TFormAccessRights* Instance(TAccessManagers& managers, TSaved onSaved = {},
                                       QWidget* parent = nullptr);
    static TFormAccessRights* Existing();
    ~TFormAccessRights() override;

    void RefreshData(const QString& className) override;

    void ActClose();
    void ActRefresh();
    void ActAddGroup();
    void ActDeleteGroup();
    void ActSave();

    bool HasUnsavedChanges() override;
    bool SaveUnsavedChanges() override { return Save(); }
    void ActAddUserToGroup();
    void ActRemoveUserFromGroup();

    TFilterGrid* gridGroupsTableView = nullptr;
    TFilterGrid* gridGroupsUsersViewTable = nullptr;
    TFilterGrid* gridAccessRightsTableView = nullptr;
    TFilterGrid* gridUsersTableView = nullptr;
    QToolBar* bmbAccessRights = nullptr;
    QToolButton* btnUserAdd = nullptr;
    QToolButton* cxButton1 = nullptr;
    QAction* actClose = nullptr;
    QAction* actAccessRefresh = nullptr;
    QAction* actAccessAddItem = nullptr;
    QAction* actAccessDelItem = nullptr;
    QAction* actAccessSave = nullptr;
    QAction* actUserAdd = nullptr;
    QAction* actUserDel = nullptr;

Q_SIGNALS:
    void CloseRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    TFormAccessRights(TAccessManagers& managers, TSaved onSaved, QWidget* parent);
    void BuildActions();
    void BuildGrids();
    QWidget* BuildLayout();
    void Retranslate();
    // The groups and users again from the managers; the group with focusGroupId (or the first)
    // is chosen, so its members and levels show.
    void Rebind(int focusGroupId = 0);
    // What a save, a refresh and the host's notice do: everything read again, unsaved edits
    // dropped, editing set by the operator's level (the window closes below read-only).
    void Reload();
    void FillLevels();
    void ShowGroup(int groupRow);
    void ArrangeColumns();
    // Editing follows the operator's level for access rights; returns the level.
    int ApplyOwnLevel();
    void FocusRow(TFilterGrid* grid, TEditableRowsModel* rows, int sourceRow, int column, bool edit);
    // Posts an open cell edit before a command changes data.
    void PostEdits();
    bool Save();
    int FocusedGroupId() const;

    TAccessManagers& m_managers;
    TSaved m_onSaved;
    TEditableRowsModel* m_groupRows = nullptr;
    TEditableRowsModel* m_memberRows = nullptr;
    TLevelRowsModel* m_levelRows = nullptr;
    TEditableRowsModel* m_userRows = nullptr;
    QList<TItemIdAndName> m_levels; // the entries of dictionary 3
    TFilterGrid* m_lastGrid = nullptr;
    QLabel* lblGroups = nullptr;
    QLabel* lblMembers = nullptr;
    QLabel* lblLevels = nullptr;
    QLabel* lblUsers = nullptr;
    QMetaObject::Connection m_focusTracking;
};

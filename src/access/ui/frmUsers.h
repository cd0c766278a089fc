#pragma once
#include "shell/uAncestorForMDIChild.h"
#include "shell/uUnsavedChanges.h"

#include <functional>

class QAction;
class QToolBar;
class TAccessManagers;
class TFilterGrid;
class TUserRowsModel;

// The operators in one editable grid (every user but the built-in administrator), saved
// together. The password column shows no password: typing into it sets a new one. It exists at
// most once: Instance makes it or gives the one that is open. It is the content of a child
// window: the host frames it and closes that frame on CloseRequested (shown on its own, it
// closes itself).
class TFormUsers : public TFormAncestorForMDIChild, public TUnsavedChanges {
    Q_OBJECT
public:
    // What the host does after users were saved: tell an open access-rights window to reload and
    // apply the logged-in user's rights to its commands again (the groups manager is already
    // told to reload its levels).
    using TSaved = std::function<void()>;

    static TFormUsers* Instance(TAccessManagers& managers, TSaved onSaved = {}, QWidget* parent = nullptr);
    static TFormUsers* Existing();
    ~TFormUsers() override;

    void ActClose();
    void ActRefresh();
    void ActAdd();
    void ActDelete();
    void ActSave();

    bool HasUnsavedChanges() override;
    bool SaveUnsavedChanges() override { return Save(); }

    TFilterGrid* gridUsersTableView = nullptr;
    QToolBar* bmbUsers = nullptr;
    QAction* actClose = nullptr;
    QAction* actUserRefresh = nullptr;
    QAction* actUserAdd = nullptr;
    QAction* actUserDel = nullptr;
    QAction* actUserSave = nullptr;

Q_SIGNALS:
    void CloseRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    bool Save();
    TFormUsers(TAccessManagers& managers, TSaved onSaved, QWidget* parent);
    void BuildGrid();
    void Retranslate();
    void Rebind();
    // Editing follows the operator's level for users; returns the level.
    int ApplyOwnLevel();
    void FocusRow(int sourceRow, bool edit);
    // Posts an open cell edit before a command changes data.
    void PostEdits();

    TAccessManagers& m_managers;
    TSaved m_onSaved;
    TUserRowsModel* m_rows = nullptr;
};

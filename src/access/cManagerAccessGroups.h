#pragma once
#include "cItemAccessGroup.h"
#include "cItemUser.h"
#include "cServiceAccessGroup.h"
#include "data/cItemListModel.h"
#include "data/uAccessRights.h"
#include "data/uDetailSource.h"
#include "helpers/uResultRec.h"

#include <QLoggingCategory>

#include <memory>

class TConnectionFb;
class TManagerDictionaries;
class TManagerUsers;

Q_DECLARE_LOGGING_CATEGORY(lcAccessGroups)

// Access groups with their members and levels, and the answers every window asks: the current
// user's level for a right and whether a record may be edited under it. The access-rights
// window edits a working copy through four grid models.
class TManagerAccessGroups : public IAccessRights {
public:
    using TGroupsSource = TItemListModel<TAccessGroup>;
    using TMembersSource = TItemListModel<TUserAccessGroup>;
    using TLevelsSource = TItemListModel<TAccessType>;
    using TSimpleUsersSource = TItemListModel<TUserSimple>;

    TManagerAccessGroups(TConnectionFb& connection, TManagerUsers& users, TManagerDictionaries& dictionaries);
    TManagerAccessGroups(const TManagerAccessGroups&) = delete;
    TManagerAccessGroups& operator=(const TManagerAccessGroups&) = delete;
    static TManagerAccessGroups& Instance();

    // 10 for the built-in administrator; otherwise the best level over the user's groups, 7 when
    // no group of the user lists the right.
    int GetAccessLevel(int right) override;
    // Level 10: yes; 8 or less: no; 9: only records without author or of the current user.
    bool HasAccess(const QVariant& owner, int right) override;
    int CurrentUserId() const override;

    bool ReloadGroups() const { return m_reload; }
    void SetReloadGroups(bool value) { m_reload = value; }
    const TItemList<TAccessGroup>& GetGroups();
    TAccessGroup* FindGroup(int id);

    // Reloads if flagged and rebuilds the working list (unsaved edits are dropped).
    TGroupsSource* GetDataSource();
    TGroupsSource* DataSourceModel() const { return m_groupsSource.get(); }
    TItemList<TAccessGroup>& WorkingList() { return m_working; }
    // The group whose members and levels the detail models show; -1 for none.
    void SetFocusedGroup(int index);
    int FocusedGroup() const { return m_focused; }
    TMembersSource* MembersSource() const { return m_members.Model(); }
    TLevelsSource* LevelsSource() const { return m_levels.Model(); }
    TSimpleUsersSource* SimpleUsersSource() const { return m_simpleSource.get(); }

    TResultRec AddGroup();
    TResultRec DeleteGroup(int index);
    TResultRec AddUserToGroup(int idUser, const QString& userName);
    TResultRec RemoveUserFromGroup(int index);
    TResultRec SaveGroups();
    // Whether the window's grids hold edits not saved yet.
    bool HasUnsavedChanges() const;
    void ClearWorkingList();

private:
    void LoadIfFlagged();
    TAccessGroup* Focused() const;

    TManagerUsers& m_users;
    TManagerDictionaries& m_dictionaries;
    TServiceAccessGroup m_service;
    TItemList<TAccessGroup> m_groups;
    TItemList<TAccessGroup> m_working;
    TItemList<TUserSimple> m_simpleUsers;
    std::unique_ptr<TGroupsSource> m_groupsSource;
    TDetailSource<TUserAccessGroup> m_members;
    TDetailSource<TAccessType> m_levels;
    std::unique_ptr<TSimpleUsersSource> m_simpleSource;
    int m_focused = -1;
    bool m_reload = true;
};

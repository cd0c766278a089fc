#pragma once
#include "cItemUser.h"
#include "cServiceUser.h"
#include "data/cItemListModel.h"
#include "helpers/uResultRec.h"

#include <QLoggingCategory>

#include <memory>

class IAccessRights;
class TConnectionFb;

Q_DECLARE_LOGGING_CATEGORY(lcUsers)

// The operators: the logged-in user (CurrentUser), the list of all users that other parts read,
// and the working list the users window edits (every user but the built-in administrator).
class TManagerUsers {
public:
    using TUsersSource = TItemListModel<TUser>;
    static constexpr int AdministratorId = 1;

    TManagerUsers(TConnectionFb& connection, IAccessRights& access);
    TManagerUsers(const TManagerUsers&) = delete;
    TManagerUsers& operator=(const TManagerUsers&) = delete;
    static TManagerUsers& Instance();

    TUser& CurrentUser() { return m_currentUser; }
    const TUser& CurrentUser() const { return m_currentUser; }
    // Checks CurrentUser's login and password; see TServiceUser::LogIn.
    TResultRec LogIn();

    bool ReloadUsers() const { return m_reload; }
    void SetReloadUsers(bool value) { m_reload = value; }
    const TItemList<TUser>& GetUsers();
    QString GetUserName(int id);

    // Reloads if flagged and rebuilds the working list (unsaved edits are dropped).
    TUsersSource* GetDataSource();
    TUsersSource* DataSource() const { return m_source.get(); }
    TItemList<TUser>& WorkingList() { return m_working; }
    TResultRec AddUser();
    TResultRec DeleteUser(int index);
    TResultRec SaveUsers();
    // Whether the window's grid holds edits not saved yet.
    bool HasUnsavedChanges() const { return m_source && m_source->IsModified(); }
    void ClearWorkingList();

    TServiceUser& Service() { return m_service; }

private:
    TResultRec Validate() const;

    IAccessRights& m_access;
    TServiceUser m_service;
    TUser m_currentUser;
    TItemList<TUser> m_users;
    TItemList<TUser> m_working;
    std::unique_ptr<TUsersSource> m_source;
    bool m_reload = true;
};

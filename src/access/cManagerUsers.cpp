/*
 * Holds the logged-in user, a cached list of all users and the users window's working copy.
 * GetUsers loads the cache through the service while m_reload is set. GetDataSource clones the
 * cache into m_working, which the grid model edits in place. SaveUsers validates the edited rows,
 * writes them in one service call with the current user's id, and flags a reload. Delete rights
 * are asked of the IAccessRights given at construction.
 */
#include "cManagerUsers.h"

#include "cAccessManagers.h"
#include "data/uAccessRights.h"
#include "data/uItemColumns.h"
#include "helpers/uHelpFunctions.h"

Q_LOGGING_CATEGORY(lcUsers, "ortavel.access.users")

namespace {
// Every user field except Name is editable in the grid. Name follows from the Surname and
// FirstName setters.
QList<TManagerUsers::TUsersSource::TColumn> UserColumns()
{
    using TColumn = TManagerUsers::TUsersSource::TColumn;
    return {
        ItemColumns::Id<TUser>(),
        TColumn{QStringLiteral("Surname"), [](const TUser& u) { return QVariant(u.Surname()); },
                [](TUser& u, const QVariant& v) { u.SetSurname(v.toString()); }},
        TColumn{QStringLiteral("FirstName"), [](const TUser& u) { return QVariant(u.FirstName()); },
                [](TUser& u, const QVariant& v) { u.SetFirstName(v.toString()); }},
        TColumn{QStringLiteral("IsEnabled"), [](const TUser& u) { return QVariant(u.IsEnabled()); },
                [](TUser& u, const QVariant& v) { u.SetIsEnabled(v.toBool()); }},
        TColumn{QStringLiteral("Login"), [](const TUser& u) { return QVariant(u.Login()); },
                [](TUser& u, const QVariant& v) { u.SetLogin(v.toString()); }},
        TColumn{QStringLiteral("Password"), [](const TUser& u) { return QVariant(u.Password()); },
                [](TUser& u, const QVariant& v) { u.SetPassword(v.toString()); }},
        TColumn{QStringLiteral("PasswordRepeated"),
                [](const TUser& u) { return QVariant(u.PasswordRepeated()); },
                [](TUser& u, const QVariant& v) { u.SetPasswordRepeated(v.toString()); }},
        ItemColumns::IsModified<TUser>(),
        ItemColumns::IsDeleted<TUser>(),
        ItemColumns::IdAuthor<TUser>(),
    };
}
} // namespace

// m_access is held by reference, so it must outlive this manager.
TManagerUsers::TManagerUsers(TConnectionFb& connection, IAccessRights& access)
    : m_access(access), m_service(&connection),
      m_source(std::make_unique<TUsersSource>(m_working, UserColumns(),
                                              TUsersSource::CanAppend | TUsersSource::CanDelete))
{
}

TManagerUsers& TManagerUsers::Instance()
{
    return TAccessManagers::Instance().Users;
}

TResultRec TManagerUsers::LogIn()
{
    return m_service.LogIn(m_currentUser);
}

// Loads once, then serves the cache until SetReloadUsers(true) or a successful SaveUsers sets the
// flag again.
const TItemList<TUser>& TManagerUsers::GetUsers()
{
    if (m_reload) {
        m_service.LoadUsers(m_users);
        m_reload = false;
    }
    return m_users;
}

// Returns an empty string when no user has the id; the call may trigger a load.
QString TManagerUsers::GetUserName(int id)
{
    for (const auto& user : GetUsers())
        if (user->Id() == id)
            return user->Name();
    return {};
}

TManagerUsers::TUsersSource* TManagerUsers::GetDataSource()
{
    GetUsers();
    m_working.clear();
    // The built-in administrator is listed too, so that nobody wonders where it is, but read-only
    // here (a shipped row); its password is changed with "Change password".
    for (const auto& user : m_users)
        m_working.push_back(CloneItem(*user));
    // A fresh copy has no edits, so the model is marked clean and redrawn.
    m_source->SetModified(false);
    m_source->DataChanged();
    return m_source.get();
}

TResultRec TManagerUsers::AddUser()
{
    TResultRec result;
    result.Status = m_source->Append();
    result.Success = result.Status >= 0;
    return result;
}

// Status echoes the index. The delete is refused for an index out of range, for an id that is not
// deletable, or when the current user may not change users owned by the row's author under
// TRights::Users.
TResultRec TManagerUsers::DeleteUser(int index)
{
    TResultRec result;
    result.Status = index;
    if (index < 0 || index >= int(m_working.size())) {
        result.ErrorMessage = TAccessTexts::SelectToDelete();
        return result;
    }
    const TUser& user = *m_working[std::size_t(index)];
    if (!THelpFunctions::IsDeletableId(user.Id())) {
        //% "Default user deleting not possible!"
        result.ErrorMessage = qtTrId("strtxtManagerUsers001");
        return result;
    }
    if (!m_access.HasAccess(user.IdAuthor(), TRights::Users)) {
        result.ErrorMessage = TAccessTexts::NoAccessToDelete();
        return result;
    }
    m_source->Delete(index);
    result.Success = true;
    return result;
}

// A stored user keeps the password when none is typed; a new user needs one.
TResultRec TManagerUsers::Validate() const
{
    TResultRec result;
    for (std::size_t i = 0; i < m_working.size(); ++i) {
        const TUser& user = *m_working[i];
        if (user.IsDeleted() || !user.IsModified())
            continue;
        // Status is set before the checks so that on failure it names the row; the first failing
        // check of the first failing row wins. Example: row 2 with a surname and a first name but
        // no login reports the login message with Status 2.
        result.Status = int(i);
        // Checked in this order, with surrounding spaces ignored, so a value of only spaces counts
        // as empty. A stored user (id above 0) may leave the password empty, but the repetition
        // must then be empty too.
        if (user.Surname().trimmed().isEmpty()) {
            //% "No surname for user!"
            result.ErrorMessage = qtTrId("strtxtManagerUsers002");
        } else if (user.FirstName().trimmed().isEmpty()) {
            //% "No first name for user!"
            result.ErrorMessage = qtTrId("strtxtManagerUsers003");
        } else if (user.Login().trimmed().isEmpty()) {
            //% "No login for user!"
            result.ErrorMessage = qtTrId("strtxtManagerUsers004");
        } else if (user.Id() <= 0 && user.Password().trimmed().isEmpty()) {
            //% "No password for user!"
            result.ErrorMessage = qtTrId("strtxtManagerUsers005");
        } else if (user.Password().trimmed() != user.PasswordRepeated().trimmed()) {
            //% "The password and its repetition differ!"
            result.ErrorMessage = qtTrId("strtxtManagerUsers006");
        }
        if (!result.ErrorMessage.isEmpty())
            return result;
    }
    // On success Status is reset to 0, replacing the index of the last row checked.
    result.Status = 0;
    result.Success = true;
    return result;
}

TResultRec TManagerUsers::SaveUsers()
{
    // With nothing modified, the call succeeds without validating or touching the database.
    if (!HasUnsavedChanges()) {
        TResultRec result;
        result.Success = true;
        return result;
    }
    TResultRec result = Validate();
    if (!result.Success)
        return result;
    // Only on success is the grid marked clean and the cache flagged. On failure the working rows
    // keep their edits for another try.
    result = m_service.SaveUsers(m_working, m_access.CurrentUserId());
    if (result.Success) {
        m_source->SetModified(false);
        m_reload = true;
    } else {
        qCWarning(lcUsers) << "saving users failed:" << result.ErrorMessage;
    }
    return result;
}

// Drops the working copy and its edits; the cached list of all users stays.
void TManagerUsers::ClearWorkingList()
{
    m_working.clear();
    m_source->SetModified(false);
    m_source->DataChanged();
}

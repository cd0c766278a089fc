/*
 * Keeps the loaded access groups, answers level questions from them, and runs the access-rights
 * window's editing. Groups are entries of dictionary 1, with members and per-right levels filled
 * by the service; they are reloaded lazily while m_reload is set. The window works on m_working, a
 * copy of m_groups made by GetDataSource. SetFocusedGroup points the member and level models at
 * one working group, the Add and Delete calls edit through the models, and SaveGroups writes the
 * working list in one service call and then flags a reload. GetAccessLevel and HasAccess read
 * m_groups, not the working copy.
 */
#include "cManagerAccessGroups.h"

#include "cAccessManagers.h"
#include "cManagerUsers.h"
#include "catalogues/cManagerDictionaries.h"
#include "data/uItemColumns.h"
#include "helpers/uHelpFunctions.h"

#include <algorithm>

Q_LOGGING_CATEGORY(lcAccessGroups, "ortavel.access.groups")

namespace {
using namespace ItemColumns;

QList<TColumn<TAccessGroup>> GroupColumns()
{
    return {Id<TAccessGroup>(), Name<TAccessGroup>(), IsModified<TAccessGroup>(), IsDeleted<TAccessGroup>(),
            IdAuthor<TAccessGroup>()};
}

QList<TColumn<TUserAccessGroup>> MemberColumns()
{
    // The Name column has no setter, so a member's name cannot be edited in the grid;
    // AddUserToGroup sets it once.
    return {Id<TUserAccessGroup>(),
            {QStringLiteral("Name"), [](const TUserAccessGroup& m) { return QVariant(m.Name()); }, {}},
            IsModified<TUserAccessGroup>(),
            IsDeleted<TUserAccessGroup>()};
}

QList<TColumn<TAccessType>> LevelColumns()
{
    // Only IdStatus is writable, so the grid changes a level but not which right it belongs to.
    // The levels model is built with NoOperation, so its rows are neither appended nor deleted
    // there.
    return {
        Id<TAccessType>(),
        Name<TAccessType>(),
        {QStringLiteral("IdStatus"), [](const TAccessType& l) { return QVariant(l.IdStatus()); },
         [](TAccessType& l, const QVariant& v) { l.SetIdStatus(v.toInt()); }},
        {QStringLiteral("IsModified"), [](const TAccessType& l) { return QVariant(l.IsModified()); }, {}}};
}

QList<TColumn<TUserSimple>> SimpleUserColumns()
{
    // All columns are read-only; this list only offers users to put into a group.
    return {Id<TUserSimple>(),
            {QStringLiteral("Name"), [](const TUserSimple& u) { return QVariant(u.Name()); }, {}},
            {QStringLiteral("IsEnabled"), [](const TUserSimple& u) { return QVariant(u.IsEnabled()); }, {}}};
}
} // namespace

// m_groupsSource is bound to m_working by reference, so it sees the later rebuilds of that list.
// The member and level models have no list to show until SetFocusedGroup gives them one.
TManagerAccessGroups::TManagerAccessGroups(TConnectionFb& connection, TManagerUsers& users,
                                           TManagerDictionaries& dictionaries)
    : m_users(users), m_dictionaries(dictionaries), m_service(&connection),
      m_groupsSource(std::make_unique<TGroupsSource>(m_working, GroupColumns(),
                                                     TGroupsSource::CanAppend | TGroupsSource::CanDelete)),
      m_members(MemberColumns(), TMembersSource::CanDelete),
      m_levels(LevelColumns(), TLevelsSource::NoOperation),
      m_simpleSource(std::make_unique<TSimpleUsersSource>(m_simpleUsers, SimpleUserColumns()))
{
}

TManagerAccessGroups& TManagerAccessGroups::Instance()
{
    return TAccessManagers::Instance().AccessGroups;
}

int TManagerAccessGroups::CurrentUserId() const
{
    return m_users.CurrentUser().Id();
}

// Rebuilds m_groups from the group and rights dictionaries and refills the simple-user list. The
// built-in administrator (id 1) is left out of that list; GetAccessLevel gives it Full without any
// group. The flag is cleared last.
void TManagerAccessGroups::LoadIfFlagged()
{
    if (!m_reload)
        return;
    TItemList<TDictionaryItem> groupEntries;
    TItemList<TDictionaryItem> rights;
    m_dictionaries.GetDictionaryEntries(groupEntries, TDictionary::AccessGroups);
    m_dictionaries.GetDictionaryEntries(rights, TDictionary::Rights);
    m_service.LoadGroups(m_groups, groupEntries, rights);
    m_simpleUsers.clear();
    for (const auto& user : m_users.GetUsers())
        if (user->Id() != TManagerUsers::AdministratorId)
            m_simpleUsers.push_back(TUserSimple::FromUser(*user));
    // The simple-user list was replaced above, so its view is told to redraw.
    m_simpleSource->DataChanged();
    m_reload = false;
}

const TItemList<TAccessGroup>& TManagerAccessGroups::GetGroups()
{
    LoadIfFlagged();
    return m_groups;
}

// Searches the loaded groups, not the working copy, and may trigger a reload. Returns null when no
// group has the id.
TAccessGroup* TManagerAccessGroups::FindGroup(int id)
{
    for (const auto& group : GetGroups())
        if (group->Id() == id)
            return group.get();
    return nullptr;
}

// Takes the highest IdStatus over the groups the current user belongs to, using for each group the
// first level entry that names the right. Example: a member of groups with levels 8 and 9 for the
// right gets 9; a member of no group gets NoAccess (7).
int TManagerAccessGroups::GetAccessLevel(int right)
{
    const int idUser = CurrentUserId();
    if (idUser == TManagerUsers::AdministratorId)
        return TAccessLevels::Full;
    int level = TAccessLevels::NoAccess;
    for (const auto& group : GetGroups()) {
        const auto& members = group->Users();
        if (std::none_of(members.begin(), members.end(),
                         [&](const auto& m) { return m->IdUser() == idUser; }))
            continue;
        for (const auto& type : group->AccessTypes()) {
            if (type->IdRight() == right) {
                level = std::max(level, type->IdStatus());
                break;
            }
        }
    }
    return level;
}

// Example: at level 9, an owner that is null, 0 or the current user's id gives true, and another
// user's id gives false. Level 8 gives false and level 10 gives true, whatever the owner.
bool TManagerAccessGroups::HasAccess(const QVariant& owner, int right)
{
    const int level = GetAccessLevel(right);
    if (level <= TAccessLevels::ReadOnly)
        return false;
    if (level > TAccessLevels::OwnRecords)
        return true;
    const int idOwner = owner.isNull() ? 0 : owner.toInt();
    return idOwner <= 0 || idOwner == CurrentUserId();
}

// The focus is cleared before m_working is replaced, so the detail models drop their pointers into
// groups that are about to be freed. The fresh copy has no edits, so all three models are marked
// unmodified.
TManagerAccessGroups::TGroupsSource* TManagerAccessGroups::GetDataSource()
{
    LoadIfFlagged();
    SetFocusedGroup(-1);
    m_working = CloneList(m_groups);
    m_groupsSource->SetModified(false);
    m_members.SetModified(false);
    m_levels.SetModified(false);
    m_groupsSource->DataChanged();
    return m_groupsSource.get();
}

void TManagerAccessGroups::SetFocusedGroup(int index)
{
    // Any index out of range, for example 5 with three groups, becomes -1, and the detail models
    // are then emptied.
    m_focused = index >= 0 && index < int(m_working.size()) ? index : -1;
    TAccessGroup* group = Focused();
    m_members.Show(group ? &group->Users() : nullptr);
    m_levels.Show(group ? &group->AccessTypes() : nullptr);
}

TAccessGroup* TManagerAccessGroups::Focused() const
{
    return m_focused < 0 ? nullptr : m_working[std::size_t(m_focused)].get();
}

// Status is the row that Append reports; a negative value means the model did not add one.
TResultRec TManagerAccessGroups::AddGroup()
{
    TResultRec result;
    result.Status = m_groupsSource->Append();
    result.Success = result.Status >= 0;
    return result;
}

// Status echoes the index so the window can point at the row. A group is refused when its id is
// not deletable, or when the current user may not edit groups of its author under AccessRights.
// Otherwise the row is deleted through the model and its members are flagged deleted as well.
TResultRec TManagerAccessGroups::DeleteGroup(int index)
{
    TResultRec result;
    result.Status = index;
    if (index < 0 || index >= int(m_working.size())) {
        result.ErrorMessage = TAccessTexts::SelectToDelete();
        return result;
    }
    TAccessGroup& group = *m_working[std::size_t(index)];
    if (!THelpFunctions::IsDeletableId(group.Id())) {
        //% "Default group deleting not possible."
        result.ErrorMessage = qtTrId("strtxtManagerAccessGroup002");
        return result;
    }
    if (!HasAccess(group.IdAuthor(), TRights::AccessRights)) {
        result.ErrorMessage = TAccessTexts::NoAccessToDelete();
        return result;
    }
    m_groupsSource->Delete(index);
    for (auto& member : group.Users())
        member->SetIsDeleted(true);
    result.Success = true;
    return result;
}

// Works only on the focused group. The member is pushed at the end, so the model's row count taken
// before the push is the new member's row; with 3 members before, Status is 3. On a rights
// refusal, Status carries idUser instead.
TResultRec TManagerAccessGroups::AddUserToGroup(int idUser, const QString& userName)
{
    TResultRec result;
    TAccessGroup* group = Focused();
    if (!group) {
        //% "To add element to chosen group expand and select elements list."
        result.ErrorMessage = qtTrId("strtxtManagerAccessGroup009");
        return result;
    }
    if (!HasAccess(group->IdAuthor(), TRights::AccessRights)) {
        result.Status = idUser;
        //% "You have no access to edit selected group."
        result.ErrorMessage = qtTrId("strtxtManagerAccessGroup005");
        return result;
    }
    auto member = std::make_unique<TUserAccessGroup>();
    // For a group not saved yet this is the group's current id; TAccessGroup::SetId overwrites it
    // when the group gets its new id.
    member->SetIdGroup(group->Id());
    member->SetIdUser(idUser);
    member->SetName(userName);
    TMembersSource* model = m_members.Model();
    result.Status = model->rowCount();
    group->Users().push_back(std::move(member));
    // The item went straight into the list, not through the model, so the model is told to redraw
    // and is marked modified by hand.
    model->DataChanged();
    model->SetModified(true);
    result.Success = true;
    return result;
}

TResultRec TManagerAccessGroups::RemoveUserFromGroup(int index)
{
    TResultRec result;
    result.Status = index;
    TAccessGroup* group = Focused();
    if (index < 0 || !group) {
        //% "Select element which you want to delete."
        result.ErrorMessage = qtTrId("strtxtManagerAccessGroup010");
        return result;
    }
    // An index past the last member returns with no error message and no success.
    if (index >= int(group->Users().size()))
        return result;
    const TUserAccessGroup& member = *group->Users()[std::size_t(index)];
    if (!THelpFunctions::IsDeletableId(member.Id())) {
        //% "Default group element deleting not possible."
        result.ErrorMessage = qtTrId("strtxtManagerAccessGroup003");
        return result;
    }
    if (!HasAccess(group->IdAuthor(), TRights::AccessRights)) {
        result.ErrorMessage = TAccessTexts::NoAccessToDelete();
        return result;
    }
    m_members.Model()->Delete(index);
    result.Success = true;
    return result;
}

bool TManagerAccessGroups::HasUnsavedChanges() const
{
    return (m_groupsSource && m_groupsSource->IsModified()) || m_members.IsModified() ||
           m_levels.IsModified();
}

TResultRec TManagerAccessGroups::SaveGroups()
{
    TResultRec result;
    if (m_groupsSource->IsModified())
        m_dictionaries.SetReloadDictionaries(true); // groups are entries of dictionary 1
    if (!HasUnsavedChanges()) {
        result.Success = true;
        return result;
    }
    // Only groups that are not deleted and are new or edited need a name. Status names the first
    // such group without one; for the third group it is 2.
    for (std::size_t i = 0; i < m_working.size(); ++i) {
        const TAccessGroup& group = *m_working[i];
        if (!group.IsDeleted() && group.IsModified() && group.Name().trimmed().isEmpty()) {
            result.Status = int(i);
            //% "No name for element type!"
            result.ErrorMessage = qtTrId("strtxtManagerAccessGroup001");
            return result;
        }
    }
    // Groups, members and levels all go in one service call. On success the loaded groups are
    // flagged for reload, so rights answers use the saved data, while m_working keeps the window's
    // rows as they are.
    result = m_service.SaveGroups(m_working, CurrentUserId());
    if (result.Success) {
        m_groupsSource->SetModified(false);
        m_members.SetModified(false);
        m_levels.SetModified(false);
        m_reload = true;
    } else {
        qCWarning(lcAccessGroups) << "saving access groups failed:" << result.ErrorMessage;
    }
    return result;
}

// Drops the working copy and the simple-user list along with any unsaved edits. Setting m_reload
// makes the next GetGroups or GetDataSource load again and refill the simple-user list.
void TManagerAccessGroups::ClearWorkingList()
{
    SetFocusedGroup(-1);
    m_working.clear();
    m_simpleUsers.clear();
    m_groupsSource->SetModified(false);
    m_members.SetModified(false);
    m_levels.SetModified(false);
    m_groupsSource->DataChanged();
    m_simpleSource->DataChanged();
    m_reload = true; // the simple-user list is refilled with the groups
}

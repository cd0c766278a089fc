/*
 * Reads and writes access groups over the database connection. Loading builds each group from its
 * dictionary entry, reads its members through one stored procedure, and makes one level per right
 * from the rights dictionary, which stored levels then overwrite. Saving runs every modified
 * group, member and level inside one outer RunWrite, and each item's write joins that transaction.
 * The first failed item is thrown as an ERefusal to stop the batch, and Status records its index.
 */
#include "cServiceAccessGroup.h"

#include "catalogues/uDictionaryWrites.h"
#include "data/uAccessRights.h"
#include "data/uDbRow.h"
#include "data/uFbClient.h"
#include "data/uServiceBase.h"
#include "data/uWriteProcedure.h"
#include "uAccessWrites.h"

namespace {
const QString kService = QStringLiteral("TServiceAccessGroup");
} // namespace

void TServiceAccessGroup::LoadGroups(TItemList<TAccessGroup>& list,
                                     const TItemList<TDictionaryItem>& groupEntries,
                                     const TItemList<TDictionaryItem>& rights) const
{
    // The list is emptied before the connection check, so without a connection the caller gets no
    // groups rather than old ones.
    list.clear();
    if (!TServiceBase::IsConnected(m_connection))
        return;
    for (const auto& entry : groupEntries) {
        auto group = std::make_unique<TAccessGroup>();
        // Only the base fields come from the dictionary entry. The modified flag is cleared after
        // members and levels are loaded, so a freshly read group counts as unchanged.
        group->TItemDBBase::CopyFrom(*entry);
        LoadGroupUsers(group->Id(), group->Users());
        LoadGroupRights(group->Id(), rights, group->AccessTypes());
        group->SetIsModified(false);
        list.push_back(std::move(group));
    }
}

void TServiceAccessGroup::LoadGroupUsers(int idGroup, TItemList<TUserAccessGroup>& list) const
{
    list.clear();
    TServiceBase::ReadList(
        m_connection, "ACCESS_GR_USER_SELECT_LIST", {{"ID_GROUP", idGroup}},
        [&](const IDbRow& row) {
            auto member = std::make_unique<TUserAccessGroup>();
            member->LoadFromQuery(row);
            // The group id comes from the query parameter and the user id from the ID_USER column,
            // set after the row fills the base fields.
            member->SetIdGroup(idGroup);
            member->SetIdUser(row.Value("ID_USER").toInt());
            member->SetIsModified(false);
            list.push_back(std::move(member));
        },
        kService);
}

void TServiceAccessGroup::LoadGroupRights(int idGroup, const TItemList<TDictionaryItem>& rights,
                                          TItemList<TAccessType>& list) const
{
    // One level per right in the dictionary is made first, so every right is listed even without a
    // stored row. Stored rows then overwrite only the matching level; rows for rights missing from
    // the dictionary are skipped.
    list.clear();
    for (const auto& right : rights) {
        auto level = std::make_unique<TAccessType>();
        level->SetIdGroup(idGroup);
        // The group whose id equals TDictionary::AccessGroups starts at Full for every right;
        // every other group starts at NoAccess.
        level->SetIdStatus(idGroup == TDictionary::AccessGroups ? TAccessLevels::Full
                                                                : TAccessLevels::NoAccess);
        level->SetIdRight(right->Id());
        level->SetName(right->Name());
        level->SetIsModified(false);
        list.push_back(std::move(level));
    }
    TServiceBase::ReadList(
        m_connection, "ACCESS_GR_RIGHT_SELECT_LIST", {{"ID_GROUP", idGroup}},
        [&](const IDbRow& row) {
            const int idRight = row.Value("ID_RIGHT").toInt();
            for (auto& level : list) {
                if (level->IdRight() != idRight)
                    continue;
                level->LoadFromQuery(row, false);
                level->SetIdStatus(row.Value("ID_STATUS").toInt());
                level->SetIsModified(false);
                break;
            }
        },
        kService);
}

// Writes the group as an active entry of the access-groups dictionary, with idUser as the writing
// user. ApplyGuardedWrite receives the result, the "already exists" text, and the current user,
// the AccessRights right, the group's author and the default-group text.
TResultRec TServiceAccessGroup::SaveGroup(TAccessGroup& group, int idUser, TFbTransaction& transaction) const
{
    TResultRec result;
    TServiceBase::RunWrite(m_connection, &transaction, result, kService, [&](TFbTransaction& t) {
        TWriteProcedures procedures(t);
        auto inputs = ItemInputs<TDictionaryItemWrite>(group, idUser);
        inputs.IdDictionary = TDictionary::AccessGroups;
        inputs.IsActive = true;
        //% "Group named %s already exists in database!"
        const QString exists = qtTrId("strtxtServiceAccessGroup001");
        //% "Default group deleting not possible."
        const QString defaultGroup = qtTrId("strtxtManagerAccessGroup002");
        ApplyGuardedWrite(inputs.Execute(procedures), t, group, result, exists,
                          {idUser, TRights::AccessRights, group.IdAuthor(), defaultGroup});
    });
    return result;
}

TResultRec TServiceAccessGroup::SaveGroupUser(TUserAccessGroup& member, const TAccessGroup& group, int idUser,
                                              TFbTransaction& transaction) const
{
    TResultRec result;
    TServiceBase::RunWrite(m_connection, &transaction, result, kService, [&](TFbTransaction& t) {
        TWriteProcedures procedures(t);
        // IdUserIn is the member and IdUser the user saving; the member's IsDeleted flag goes in
        // the same write.
        TAccessGroupUserWrite inputs;
        inputs.IdUserIn = member.IdUser();
        inputs.IdGroup = member.IdGroup();
        inputs.IsDeleted = member.IsDeleted();
        inputs.IdUser = idUser;
        //% "Default group element deleting not possible."
        const QString defaultMember = qtTrId("strtxtManagerAccessGroup003");
        ApplyGuardedWrite(inputs.Execute(procedures), t, member, result,
                          QStringLiteral("Error! IdUser = %1").arg(member.IdUser()),
                          {idUser, TRights::AccessRights, group.IdAuthor(), defaultMember});
    });
    return result;
}

TResultRec TServiceAccessGroup::SaveGroupRight(TAccessType& level, const TAccessGroup& group, int idUser,
                                               TFbTransaction& transaction) const
{
    TResultRec result;
    TServiceBase::RunWrite(m_connection, &transaction, result, kService, [&](TFbTransaction& t) {
        TWriteProcedures procedures(t);
        TAccessGroupRightWrite inputs;
        inputs.IdRight = level.IdRight();
        inputs.IdStatus = level.IdStatus();
        inputs.IdGroup = level.IdGroup();
        inputs.IsDeleted = level.IsDeleted();
        inputs.IdUser = idUser;
        // A level passes an empty default-item text to the guard, unlike groups and members.
        ApplyGuardedWrite(inputs.Execute(procedures), t, level, result,
                          QStringLiteral("Error! [InsertUpdateAccessType] ID = %1").arg(level.Id()),
                          {idUser, TRights::AccessRights, group.IdAuthor(), {}});
    });
    return result;
}

TResultRec TServiceAccessGroup::SaveGroups(TItemList<TAccessGroup>& list, int idUser) const
{
    TResultRec result;
    int failedIndex = -1;
    QString message;
    // take turns a failed item result into an ERefusal thrown inside the RunWrite lambda. This
    // ends the loop at the first failure, makes RunWrite return false, and leaves the failing
    // index in failedIndex. Among the successes, the last non-empty message is kept.
    auto take = [&](const TResultRec& one, std::size_t index) {
        if (!one.Success) {
            failedIndex = int(index);
            throw ERefusal(one.ErrorMessage);
        }
        if (!one.Message.isEmpty())
            message = one.Message;
    };
    const bool ok = TServiceBase::RunWrite(m_connection, nullptr, result, kService, [&](TFbTransaction& t) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            TAccessGroup& group = *list[i];
            if (group.IsModified())
                take(SaveGroup(group, idUser, t), i);
            // Members and levels are written after their group within the same pass, so a new
            // group is written before the rows that refer to it.
            for (std::size_t j = 0; j < group.Users().size(); ++j)
                if (group.Users()[j]->IsModified())
                    take(SaveGroupUser(*group.Users()[j], group, idUser, t), j);
            for (std::size_t j = 0; j < group.AccessTypes().size(); ++j)
                if (group.AccessTypes()[j]->IsModified())
                    take(SaveGroupRight(*group.AccessTypes()[j], group, idUser, t), j);
        }
    });
    // On success the kept message is returned. On a refusal Status holds the failing index; on any
    // other failure Status stays as RunWrite left it.
    if (ok)
        result.Message = message;
    else if (failedIndex >= 0)
        result.Status = failedIndex;
    return result;
}

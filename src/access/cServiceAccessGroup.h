#pragma once
#include "cItemAccessGroup.h"
#include "catalogues/cItemDictionary.h"
#include "helpers/uResultRec.h"

class TConnectionFb;
class TFbTransaction;

// Stored-procedure access for access groups, their members and their levels. Stateless; idUser
// is the acting user, checked by the procedures against right 5 with the group's author.
class TServiceAccessGroup {
public:
    explicit TServiceAccessGroup(TConnectionFb* connection) : m_connection(connection) {}

    // One group per entry of dictionary 1 (groupEntries), each with its members and one level per
    // right of dictionary 2 (rights), stored or not.
    void LoadGroups(TItemList<TAccessGroup>& list, const TItemList<TDictionaryItem>& groupEntries,
                    const TItemList<TDictionaryItem>& rights) const;
    void LoadGroupUsers(int idGroup, TItemList<TUserAccessGroup>& list) const;
    // Group 1 starts every right at full access, any other group at no access.
    void LoadGroupRights(int idGroup, const TItemList<TDictionaryItem>& rights,
                         TItemList<TAccessType>& list) const;

    TResultRec SaveGroup(TAccessGroup& group, int idUser, TFbTransaction& transaction) const;
    TResultRec SaveGroupUser(TUserAccessGroup& member, const TAccessGroup& group, int idUser,
                             TFbTransaction& transaction) const;
    TResultRec SaveGroupRight(TAccessType& level, const TAccessGroup& group, int idUser,
                              TFbTransaction& transaction) const;
    // Every modified group, member and level in one transaction; on failure Status is the
    // failing entry's index within its own list.
    TResultRec SaveGroups(TItemList<TAccessGroup>& list, int idUser) const;

private:
    TConnectionFb* m_connection;
};

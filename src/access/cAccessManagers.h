#pragma once
#include "cManagerAccessGroups.h"
#include "cManagerUsers.h"
#include "catalogues/cManagerDictionaries.h"
#include "data/uAccessRights.h"

class TConnectionFb;

// The users, dictionaries and access-groups managers wired to each other on one connection.
// They need each other (groups are dictionary entries, deleting a dictionary or a user asks for
// the current user's rights), so they are made together; the level questions go to the groups
// manager. The program keeps one set (Instance); a test makes its own on its database.
class TAccessManagers : public IAccessRights {
public:
    explicit TAccessManagers(TConnectionFb& connection);
    TAccessManagers(const TAccessManagers&) = delete;
    TAccessManagers& operator=(const TAccessManagers&) = delete;

    // Made on first use over the program's connection; freed by FreeInstance at shutdown, after
    // the windows and before the connection.
    static TAccessManagers& Instance();
    static void FreeInstance();

    int CurrentUserId() const override { return AccessGroups.CurrentUserId(); }
    int GetAccessLevel(int right) override { return AccessGroups.GetAccessLevel(right); }
    bool HasAccess(const QVariant& owner, int right) override { return AccessGroups.HasAccess(owner, right); }

    TManagerUsers Users;
    TManagerDictionaries Dictionaries;
    TManagerAccessGroups AccessGroups;
};

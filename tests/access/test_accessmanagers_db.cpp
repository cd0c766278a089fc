// Levels and record access as the managers answer them, over a real database.
#include "AccessFixture.h"
#include "access/cAccessManagers.h"

#include <gtest/gtest.h>

TEST(AccessManagers, LevelsAndRecordAccessOfTheCurrentUser)
{
    TTestDatabase db;
    auto& c = db.Connection();
    AddUser(c, 301, "anna");
    AddUser(c, 302, "bert");
    AddGroup(c, 310, "Weighers");
    AddMember(c, 320, 301, 2);
    AddMember(c, 321, 301, 310);
    SetLevel(c, 330, 2, 43, 8);
    SetLevel(c, 331, 310, 43, 9);

    TAccessManagers managers(c);
    auto& access = managers.AccessGroups;
    const struct {
        int User, Right, Level;
    } cases[] = {
        {1, 43, 10},  // the administrator, whatever the groups say
        {301, 43, 9}, // best of 8 and 9
        {301, 44, 7}, // a right neither group stores
        {302, 43, 7}, // in no group
    };
    for (const auto& c : cases) {
        managers.Users.CurrentUser().SetId(c.User);
        EXPECT_EQ(access.GetAccessLevel(c.Right), c.Level) << c.User << "/" << c.Right;
        EXPECT_EQ(managers.GetAccessLevel(c.Right), c.Level);
    }

    managers.Users.CurrentUser().SetId(301);
    EXPECT_TRUE(access.HasAccess(QVariant(), 43)); // no author
    EXPECT_TRUE(access.HasAccess(0, 43));
    EXPECT_TRUE(access.HasAccess(301, 43));
    EXPECT_FALSE(access.HasAccess(302, 43));
    EXPECT_FALSE(access.HasAccess(QVariant(), 44)); // no access at all
    managers.Users.CurrentUser().SetId(1);
    EXPECT_TRUE(access.HasAccess(302, 43));

    // The group list is cached: a stored change counts after the reload flag is set.
    managers.Users.CurrentUser().SetId(302);
    AddMember(c, 322, 302, 310);
    EXPECT_EQ(access.GetAccessLevel(43), 7);
    access.SetReloadGroups(true);
    EXPECT_EQ(access.GetAccessLevel(43), 9);
}

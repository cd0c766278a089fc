// Levels and record access as the managers answer them, over a real database.
#include "AccessLevelCases.h"
#include "access/cAccessManagers.h"

#include <gtest/gtest.h>

TEST(AccessManagers, LevelsAndRecordAccessOfTheCurrentUser)
{
    TTestDatabase db;
    auto& c = db.Connection();
    AddAccessLevelRows(c);

    TAccessManagers managers(c);
    auto& access = managers.AccessGroups;
    for (const TLevelCase& level : AccessLevelCases()) {
        managers.Users.CurrentUser().SetId(level.User);
        EXPECT_EQ(access.GetAccessLevel(level.Right), level.Level) << level.User << "/" << level.Right;
        EXPECT_EQ(managers.GetAccessLevel(level.Right), level.Level);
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
    AddMember(c, 323, 302, 310);
    EXPECT_EQ(access.GetAccessLevel(43), 7);
    access.SetReloadGroups(true);
    EXPECT_EQ(access.GetAccessLevel(43), 9);
}

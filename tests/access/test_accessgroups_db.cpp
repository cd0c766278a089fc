// The access-groups manager over a real database: loading groups with every right, editing
// members and levels, saving, refusals, rollback and deleting a group with its rows.
#include "AccessFixture.h"
#include "EnglishTexts.h"
#include "access/cAccessManagers.h"

#include <gtest/gtest.h>

namespace {
// Index of the name column in the groups model; the first test reads the same index from the
// simple users model.
constexpr int NameColumn = 1;
// Index of the level column in the levels model; column 3 of that model is read as the row's
// modified flag.
constexpr int LevelColumn = 2;

// Each test builds its own fixture, so each one starts from a fresh database holding the built-in
// groups 1 and 2 plus users 301 and 302.
struct TGroupsFixture {
    TTestDatabase db;
    // Declared after db: members are initialised in declaration order, so the connection exists
    // when the managers are built on it.
    TAccessManagers managers{db.Connection()};
    TManagerAccessGroups& groups = managers.AccessGroups;

    TGroupsFixture()
    {
        // English texts make the refusal messages comparable to English literals. User 1, the
        // administrator, acts unless a test switches users, because several refusals depend on who
        // acts.
        TEnglishTexts::Install();
        managers.Users.CurrentUser().SetId(1);
        AddUser(db.Connection(), 301, "anna");
        AddUser(db.Connection(), 302, "bert");
    }
    // Rows of the groups model follow the manager's working list, so a model row can be checked
    // against the object behind it.
    TAccessGroup& Working(int row) { return *groups.WorkingList()[std::size_t(row)]; }
    int AddNamed(const QString& name)
    {
        // AddGroup reports the new row in Status. The name is then written through the model with
        // the edit role, the path a grid edit takes, so the group is marked as changed.
        const int row = groups.AddGroup().Status;
        groups.DataSourceModel()->setData(groups.DataSourceModel()->index(row, NameColumn), name,
                                          Qt::EditRole);
        return row;
    }
    // Returns the first column of the first row, used to check what a save actually wrote.
    int Count(const QString& sql, const QVariantList& params = {})
    {
        return SqlValue(db.Connection(), sql, params).toInt();
    }
};
} // namespace

TEST(AccessGroups, EveryGroupShowsEveryRight)
{
    TGroupsFixture f;
    // Group 2 gets a stored 9 for right 43 and nothing else, so it reports 9 there and 7 for its
    // other eight rights. Group 1 reports 10 for all nine.
    SetLevel(f.db.Connection(), 330, 2, 43, 9);
    SetLevel(f.db.Connection(), 331, 2, 23, 9); // an entry that is not a right: ignored
    const auto& list = f.groups.GetGroups();
    ASSERT_EQ(list.size(), 2u);
    for (const auto& group : list) {
        // Each group lists exactly nine rights whatever is stored, so the row for right 23 adds no
        // tenth entry.
        ASSERT_EQ(group->AccessTypes().size(), 9u) << group->Id();
        for (const auto& level : group->AccessTypes()) {
            const int expected = group->Id() == 1 ? 10 : level->IdRight() == 43 ? 9 : 7;
            EXPECT_EQ(level->IdStatus(), expected) << group->Id() << "/" << level->IdRight();
            // Levels read from the database start unmodified, so an immediate save would have
            // nothing to write.
            EXPECT_FALSE(level->IsModified());
        }
    }
    EXPECT_EQ(list[0]->AccessTypes()[0]->Name(), QStringLiteral("Ustawienia"));
    ASSERT_EQ(list[0]->Users().size(), 1u);
    EXPECT_EQ(list[0]->Users()[0]->IdUser(), 1);
    EXPECT_EQ(list[0]->Users()[0]->Name(), QStringLiteral("System Administrator"));
    // FindGroup looks up by group id, not by row, and returns the list's own object; an unknown id
    // yields nullptr.
    EXPECT_EQ(f.groups.FindGroup(2), list[1].get());
    EXPECT_EQ(f.groups.FindGroup(3), nullptr);

    // The simple users source is filled by GetDataSource, so that call comes before the source is
    // read.
    f.groups.GetDataSource();
    const auto* simple = f.groups.SimpleUsersSource();
    ASSERT_EQ(simple->rowCount(), 2); // the administrator is not offered
    EXPECT_EQ(simple->data(simple->index(0, NameColumn), Qt::DisplayRole).toString(),
              QStringLiteral("anna F"));
}

TEST(AccessGroups, EditSaveReload)
{
    TGroupsFixture f;
    f.groups.GetDataSource();
    const int row = f.AddNamed(QStringLiteral("Weighers"));
    // Members go to the focused group, so the new row is focused first.
    f.groups.SetFocusedGroup(row);
    EXPECT_TRUE(f.groups.AddUserToGroup(301, QStringLiteral("anna F")).Success);
    EXPECT_EQ(f.Working(row).AccessTypes().size(), 0u); // a new group has no levels until saved
    TResultRec result = f.groups.SaveGroups();
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    // The save writes the generated id back into the working object; ids from the database are
    // expected above those the fixture writes by hand.
    const int id = f.Working(row).Id();
    EXPECT_GT(id, 300);
    EXPECT_EQ(f.Working(row).Users()[0]->IdGroup(), id); // the new id reached the member first
    EXPECT_EQ(f.Count("select count(*) from ACCESS_GR_USER where ID_GROUP = ? and ID_USER = 301", {id}), 1);
    EXPECT_TRUE(f.managers.Dictionaries.ReloadDictionaries()); // groups are dictionary entries

    // After the reload the new group lists every right at no access; raise one.
    f.groups.GetDataSource();
    // Reading the data source again rebuilds the models, so the focus is set again before the
    // levels source is used.
    f.groups.SetFocusedGroup(row);
    auto* levels = f.groups.LevelsSource();
    ASSERT_EQ(levels->rowCount(), 9);
    // Right 43's row is found by scanning, so the test does not depend on the order in which
    // rights are listed.
    int row43 = 0;
    while (f.Working(row).AccessTypes()[std::size_t(row43)]->IdRight() != 43)
        ++row43;
    EXPECT_EQ(levels->data(levels->index(row43, LevelColumn), Qt::DisplayRole).toInt(), 7);
    // Writing through the model marks the level modified, which is what makes the next save write
    // it.
    levels->setData(levels->index(row43, LevelColumn), 9, Qt::EditRole);
    EXPECT_TRUE(levels->data(levels->index(row43, 3), Qt::DisplayRole).toBool()); // shows as modified
    result = f.groups.SaveGroups();
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_EQ(f.Count("select ID_STATUS from ACCESS_GR_RIGHT where ID_GROUP = ? and ID_RIGHT = 43", {id}), 9);

    // The level counts for the member once the groups are read again.
    f.managers.Users.CurrentUser().SetId(301);
    // User 301 is a member of the new group, so the answers come from it: 9 for the raised right
    // 43, 7 for right 44, which was left at no access.
    EXPECT_EQ(f.groups.GetAccessLevel(43), 9);
    EXPECT_EQ(f.groups.GetAccessLevel(44), 7);

    // Unchanged: nothing to write.
    f.groups.GetDataSource();
    f.managers.Users.CurrentUser().SetId(1);
    EXPECT_TRUE(f.groups.SaveGroups().Success);
}

TEST(AccessGroups, RefusalsWithTheirMessages)
{
    TGroupsFixture f;
    f.groups.GetDataSource();
    // Row 0 is the built-in administrators' group, which is never deleted.
    EXPECT_EQ(f.groups.DeleteGroup(0).ErrorMessage, QStringLiteral("Default group deleting not possible."));
    // Row 7 lies past the end of the list, so it counts as no selection.
    EXPECT_EQ(f.groups.DeleteGroup(7).ErrorMessage,
              QStringLiteral("Select element which you want to delete"));
    EXPECT_EQ(f.groups.AddUserToGroup(301, {}).ErrorMessage, qtTrId("strtxtManagerAccessGroup009"));
    // No group is focused yet, so there is no member row to remove.
    EXPECT_EQ(f.groups.RemoveUserFromGroup(0).ErrorMessage,
              QStringLiteral("Select element which you want to delete."));
    f.groups.SetFocusedGroup(0);
    TResultRec result = f.groups.RemoveUserFromGroup(0); // the administrator's membership
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("Default group element deleting not possible."));
    EXPECT_FALSE(f.Working(0).Users()[0]->IsDeleted());

    // A name of only a space counts as no name. The refused save puts the row of the failing group
    // in Status: 2, the first row after the built-in groups.
    f.AddNamed(QStringLiteral(" "));
    result = f.groups.SaveGroups();
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("No name for element type!"));
    f.Working(2).SetName(QStringLiteral("operatorzy"));
    result = f.groups.SaveGroups();
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("Group named operatorzy already exists in database!"));

    // No right to change groups: refused here, and by the database for anything let through.
    auto& c = f.db.Connection();
    // User 302 gets only right 5 at level 8 through group 310; the reload flag makes GetDataSource
    // read that group.
    AddGroup(c, 310, "Readers");
    AddMember(c, 320, 302, 310);
    SetLevel(c, 330, 310, 5, 8);
    f.managers.Users.CurrentUser().SetId(302);
    f.groups.SetReloadGroups(true);
    f.groups.GetDataSource();
    f.groups.SetFocusedGroup(1);
    result = f.groups.AddUserToGroup(301, QStringLiteral("anna F"));
    // Status carries 301, the id of the user that was to be added.
    EXPECT_EQ(result.Status, 301);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("You have no access to edit selected group."));
    EXPECT_EQ(f.groups.DeleteGroup(2).ErrorMessage,
              QStringLiteral("You have no access to delete selected element."));
    // Changing the level on the object and flagging the source bypasses the manager's checks, so
    // the write reaches the database, which refuses it.
    f.Working(1).AccessTypes()[0]->SetIdStatus(10);
    f.groups.LevelsSource()->SetModified(true);
    result = f.groups.SaveGroups();
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("You have no access to edit selected element."));
    EXPECT_EQ(f.Count("select count(*) from ACCESS_GR_RIGHT where ID_GROUP = 2"), 0);
}

TEST(AccessGroups, AFailedSaveRestoresTheWorkingList)
{
    TGroupsFixture f;
    f.groups.GetDataSource();
    // The new group precedes the duplicate, so its insert and its member's insert run before the
    // save fails.
    const int fresh = f.AddNamed(QStringLiteral("Weighers"));
    f.groups.SetFocusedGroup(fresh);
    f.groups.AddUserToGroup(301, QStringLiteral("anna F"));
    const int taken = f.AddNamed(QStringLiteral("Administratorzy"));
    TResultRec result = f.groups.SaveGroups();
    ASSERT_FALSE(result.Success);
    EXPECT_EQ(result.Status, taken);
    // After the failure the new group and its member are put back as unsaved, with ids 0 and still
    // modified, so the next save inserts them again.
    EXPECT_EQ(f.Working(fresh).Id(), 0);
    EXPECT_TRUE(f.Working(fresh).IsModified());
    const auto& member = *f.Working(fresh).Users()[0];
    EXPECT_EQ(member.Id(), 0);
    EXPECT_EQ(member.IdGroup(), 0);
    EXPECT_TRUE(member.IsModified());
    // Only the administrator's membership remains, so the insert made before the failure was not
    // kept.
    EXPECT_EQ(f.Count("select count(*) from ACCESS_GR_USER"), 1);

    f.Working(taken).SetName(QStringLiteral("Supervisors"));
    result = f.groups.SaveGroups();
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_EQ(f.Count("select count(*) from ACCESS_GR_USER where ID_GROUP = ?", {f.Working(fresh).Id()}), 1);
}

TEST(AccessGroups, DeletingAGroupTakesItsMembersAndLevels)
{
    TGroupsFixture f;
    auto& c = f.db.Connection();
    AddGroup(c, 310, "Temporary");
    AddMember(c, 320, 301, 310);
    AddMember(c, 321, 302, 310);
    SetLevel(c, 330, 310, 43, 9);
    f.groups.GetDataSource();
    ASSERT_EQ(f.Working(2).Id(), 310);
    // DeleteGroup only marks the group in the working list; the rows go when SaveGroups runs.
    ASSERT_TRUE(f.groups.DeleteGroup(2).Success);
    for (const auto& member : f.Working(2).Users())
        EXPECT_TRUE(member->IsDeleted());
    const TResultRec result = f.groups.SaveGroups();
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_EQ(f.Count("select count(*) from DICTIONARY_ITEMS where ID = 310"), 0);
    EXPECT_EQ(f.Count("select count(*) from ACCESS_GR_USER where ID_GROUP = 310"), 0);
    EXPECT_EQ(f.Count("select count(*) from ACCESS_GR_RIGHT where ID_GROUP = 310"), 0);

    // Removing one member of a kept group.
    f.groups.SetReloadGroups(true);
    f.groups.GetDataSource();
    AddMember(c, 322, 301, 2);
    f.groups.SetReloadGroups(true);
    f.groups.GetDataSource();
    f.groups.SetFocusedGroup(1);
    // Row 1 is group 2, whose only member is the one just added.
    ASSERT_TRUE(f.groups.RemoveUserFromGroup(0).Success);
    ASSERT_TRUE(f.groups.SaveGroups().Success);
    EXPECT_EQ(f.Count("select count(*) from ACCESS_GR_USER where ID_GROUP = 2"), 0);
}

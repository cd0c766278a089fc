/*
 * Checks the stored procedures behind access control directly over a test database, without the
 * managers. Small helpers wrap TFbQuery. One runs a statement with positional parameters, one
 * reads a single count, and the rest call a procedure with named inputs and return one output: a
 * level, a status or a write permission. All the work of a test runs inside one transaction that
 * is not committed, so each check sees the rows written before it. Table definitions are made and
 * committed first in their own transaction.
 */
#include "AccessLevelCases.h"
#include "TestDatabase.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"

#include <gtest/gtest.h>

namespace {
// Parameters bind by position, in the order of the question marks.
void Exec(TFbTransaction& t, const QString& sql, const QVariantList& params = {})
{
    TFbQuery q(t);
    q.Prepare(sql);
    for (int i = 0; i < params.size(); ++i)
        q.SetParam(i, params[i]);
    q.Execute();
}

int Level(TFbTransaction& t, int user, int right)
{
    TFbQuery q(t);
    q.PrepareProcedure("USER_ACCESS_LEVEL");
    q.SetParam("ID_USER", user);
    q.SetParam("ID_RIGHT", right);
    q.Execute();
    EXPECT_TRUE(q.Next());
    return q.Value("ACCESS_LEVEL").toInt();
}

int Count(TFbTransaction& t, const QString& sql)
{
    TFbQuery q(t);
    q.Prepare(sql);
    q.Execute();
    EXPECT_TRUE(q.Next());
    return q.Value(0).toInt();
}

// Inputs are bound by name, taken from the map's keys as Latin-1; the procedure's STATUS output is
// returned.
int Write(TFbTransaction& t, const QByteArray& procedure, const QVariantMap& inputs)
{
    TFbQuery q(t);
    q.PrepareProcedure(procedure);
    for (auto it = inputs.begin(); it != inputs.end(); ++it)
        q.SetParam(it.key().toLatin1(), it.value());
    q.Execute();
    EXPECT_TRUE(q.Next());
    return q.Value("STATUS").toInt();
}

// A null QVariant passes a null owner; ALLOWED equal to 1 means the write is permitted.
bool CanWrite(TFbTransaction& t, int user, int right, const QVariant& owner)
{
    TFbQuery q(t);
    q.PrepareProcedure("USER_CAN_WRITE");
    q.SetParam("ID_USER", user);
    q.SetParam("ID_RIGHT", right);
    q.SetParam("ID_OWNER", owner);
    q.Execute();
    EXPECT_TRUE(q.Next());
    return q.Value("ALLOWED").toInt() == 1;
}
} // namespace

// Levels come from the best of the user's groups; rights a group does not store count 10 in the
// administrators' group and 7 elsewhere.
TEST(AccessLevel, BestLevelOverTheUsersGroups)
{
    TTestDatabase db;
    AddAccessLevelRows(db.Connection());
    TFbTransaction t(db.Connection());
    // Each case pairs a user and a right with the level the procedure must return for the rows
    // just written.
    for (const TLevelCase& c : AccessLevelCases())
        EXPECT_EQ(Level(t, c.User, c.Right), c.Level) << c.User << "/" << c.Right;

    // Own-records level: records of their own or without an author only.
    EXPECT_TRUE(CanWrite(t, 301, 43, QVariant()));
    // Owner 0 is treated like no author, so user 301 may write it, as well as its own record, but
    // not a record of user 302.
    EXPECT_TRUE(CanWrite(t, 301, 43, 0));
    EXPECT_TRUE(CanWrite(t, 301, 43, 301));
    EXPECT_FALSE(CanWrite(t, 301, 43, 302));
    EXPECT_FALSE(CanWrite(t, 301, 44, QVariant())); // no access
    // User 302 is refused even for its own record, so owning a record does not by itself grant the
    // write.
    EXPECT_FALSE(CanWrite(t, 302, 43, 302));
    // These users may write a record of any owner, here 999.
    EXPECT_TRUE(CanWrite(t, 303, 43, 999));
    EXPECT_TRUE(CanWrite(t, 1, 6, 999));
}

// A delete that another row refuses deactivates the row and must leave its own rows in place:
// memberships and levels of a group, memberships of a user, entries of a dictionary.
TEST(AccessLevel, RefusedDeleteKeepsTheRowsOwnChildren)
{
    TTestDatabase db;
    {
        // Tables of a later kind that refer to users and dictionary entries.
        TFbTransaction ddl(db.Connection());
        Exec(ddl, "create table T_REF_USER (ID_USER integer references USERS (ID))");
        Exec(ddl, "create table T_REF_ITEM (ID_ITEM integer references DICTIONARY_ITEMS (ID))");
        // Committed before the data transaction starts, so that transaction can use the new
        // tables.
        ddl.Commit();
    }
    TFbTransaction t(db.Connection());
    Exec(t, "insert into USERS (ID, LOGIN, SURNAME, FIRST_NAME) values (?, ?, 'S', 'F')", {301, "anna"});
    Exec(t, "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME) values (?, 1, ?)", {310, "Weighers"});
    Exec(t, "insert into ACCESS_GR_USER (ID, ID_USER, ID_GROUP) values (?, ?, ?)", {320, 301, 310});
    Exec(t, "insert into ACCESS_GR_RIGHT (ID, ID_GROUP, ID_RIGHT, ID_STATUS) values (?, ?, 43, ?)", {330, 310, 9});
    Exec(t, "insert into DICTIONARIES (ID, NAME) values (?, ?)", {311, "Colours"});
    Exec(t, "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME) values (?, ?, ?)", {312, 311, "Red"});
    Exec(t, "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME) values (?, ?, ?)", {313, 311, "Blue"});
    // These rows refer to user 301 and to entries 310 and 313, so deleting any of those three is
    // refused.
    Exec(t, "insert into T_REF_USER values (?)", {301});
    Exec(t, "insert into T_REF_ITEM values (?)", {310});
    Exec(t, "insert into T_REF_ITEM values (?)", {313});

    // Status 4 marks the refused delete: the entry stays but with IS_ACTIVE 0, and the group's
    // membership and level row stay too.
    EXPECT_EQ(Write(t, "DICTIONARY_ITEM_INSERT_UPDATE",
                    {{"ID", 310}, {"NAME", "Weighers"}, {"ID_DICTIONARY", 1}, {"IS_ACTIVE", 1}, {"IS_DELETED", 1},
                     {"ID_USER", 1}}),
              4);
    EXPECT_EQ(Count(t, "select count(*) from ACCESS_GR_USER where ID_GROUP = 310"), 1);
    EXPECT_EQ(Count(t, "select count(*) from ACCESS_GR_RIGHT where ID_GROUP = 310"), 1);
    EXPECT_EQ(Count(t, "select IS_ACTIVE from DICTIONARY_ITEMS where ID = 310"), 0);

    // The same for the user: kept and disabled, with the membership still in place.
    EXPECT_EQ(Write(t, "USER_INSERT_UPDATE",
                    {{"ID", 301}, {"FIRST_NAME", "F"}, {"SURNAME", "S"}, {"LOGIN", "anna"}, {"PASSW", QVariant()},
                     {"IS_ENABLED", 1}, {"IS_DELETED", 1}, {"ID_USER", 1}}),
              4);
    EXPECT_EQ(Count(t, "select count(*) from ACCESS_GR_USER where ID_USER = 301"), 1);
    EXPECT_EQ(Count(t, "select IS_ENABLED from USERS where ID = 301"), 0);

    // The dictionary delete is refused through entry 313, yet both entries stay, including 312,
    // which nothing refers to.
    EXPECT_EQ(Write(t, "DICTIONARY_INSERT_UPDATE",
                    {{"ID", 311}, {"NAME", "Colours"}, {"IS_ACTIVE", 1}, {"IS_DELETED", 1}, {"ID_USER", 1}}),
              4);
    EXPECT_EQ(Count(t, "select count(*) from DICTIONARY_ITEMS where ID_DICTIONARY = 311"), 2);

    // Without the reference the same deletes take the owned rows with them.
    Exec(t, "delete from T_REF_USER");
    Exec(t, "delete from T_REF_ITEM");
    // With no reference left, status 3 marks a real delete: the entry goes with its level and its
    // membership.
    EXPECT_EQ(Write(t, "DICTIONARY_ITEM_INSERT_UPDATE",
                    {{"ID", 310}, {"NAME", "Weighers"}, {"ID_DICTIONARY", 1}, {"IS_ACTIVE", 0}, {"IS_DELETED", 1},
                     {"ID_USER", 1}}),
              3);
    EXPECT_EQ(Count(t, "select count(*) from ACCESS_GR_RIGHT where ID_GROUP = 310"), 0);
    EXPECT_EQ(Count(t, "select count(*) from ACCESS_GR_USER"), 1) << "only the administrator's membership is left";
    // Deleting the dictionary now removes both of its entries.
    EXPECT_EQ(Write(t, "DICTIONARY_INSERT_UPDATE",
                    {{"ID", 311}, {"NAME", "Colours"}, {"IS_ACTIVE", 0}, {"IS_DELETED", 1}, {"ID_USER", 1}}),
              3);
    EXPECT_EQ(Count(t, "select count(*) from DICTIONARY_ITEMS where ID_DICTIONARY = 311"), 0);
}

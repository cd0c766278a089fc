/*
 * Inserts rows straight into a test database through ExecSql, with each '?' bound in turn from the
 * brace list. Callers choose every ID themselves, so the IDs must not collide with rows already
 * present.
 */
#pragma once
// Shared set-up of the access tests: rows written straight into a test database.
#include "SqlHelpers.h"
#include "TestDatabase.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"

#include <QVariantList>

inline void AddUser(TConnectionFb& c, int id, const QString& login, int author = 1)
{
    // The login also fills SURNAME, and FIRST_NAME is the fixed 'F'.
    ExecSql(c, "insert into USERS (ID, LOGIN, SURNAME, FIRST_NAME, ID_AUTHOR) values (?, ?, ?, 'F', ?)",
            {id, login, login, author});
}

inline void AddGroup(TConnectionFb& c, int id, const QString& name, int author = 1)
{
    // Groups are items of dictionary 1.
    ExecSql(c, "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME, ID_AUTHOR) values (?, 1, ?, ?)",
            {id, name, author});
}

inline void AddMember(TConnectionFb& c, int id, int user, int group)
{
    ExecSql(c, "insert into ACCESS_GR_USER (ID, ID_USER, ID_GROUP) values (?, ?, ?)", {id, user, group});
}

inline void SetLevel(TConnectionFb& c, int id, int group, int right, int level)
{
    // The level is stored in the ID_STATUS column.
    ExecSql(c, "insert into ACCESS_GR_RIGHT (ID, ID_GROUP, ID_RIGHT, ID_STATUS) values (?, ?, ?, ?)",
            {id, group, right, level});
}

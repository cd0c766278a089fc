#pragma once
// Small helpers of the catalogue tests: plain SQL for arranging rows and reading them back.
#include "SqlHelpers.h"
#include "TestDatabase.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"

#include <QVariantList>

namespace CatalogueTest {

inline void Exec(TConnectionFb& connection, const QString& sql, const QVariantList& params = {})
{
    ExecSql(connection, sql, params);
}

// The first column of the first row (null when there is none).
inline QVariant Scalar(TConnectionFb& connection, const QString& sql, const QVariantList& params = {})
{
    return SqlValue(connection, sql, params);
}

inline int Count(TConnectionFb& connection, const QString& table,
                 const QString& where = QStringLiteral("1 = 1"), const QVariantList& params = {})
{
    return Scalar(connection, QStringLiteral("select count(*) from %1 where %2").arg(table, where), params)
        .toInt();
}

// A user in a group of its own whose level for elements (45), element and attribute types (46)
// and weighing types (47) is the given one.
inline void AddUser(TConnectionFb& connection, int idUser, int level)
{
    Exec(connection, "insert into USERS (ID, LOGIN, SURNAME, FIRST_NAME) values (?, ?, 'S', 'F')",
         {idUser, QStringLiteral("user%1").arg(idUser)});
    Exec(connection, "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME) values (?, 1, ?)",
         {idUser + 500, QStringLiteral("Group %1").arg(idUser)});
    Exec(connection, "insert into ACCESS_GR_USER (ID, ID_USER, ID_GROUP) values (?, ?, ?)",
         {idUser, idUser, idUser + 500});
    for (int right : {45, 46, 47})
        Exec(connection,
             "insert into ACCESS_GR_RIGHT (ID, ID_GROUP, ID_RIGHT, ID_STATUS) values (?, ?, ?, ?)",
             {idUser * 10 + right - 40, idUser + 500, right, level});
}

// Scales 5 and 7, the ones the tests assign weighing types to.
inline void AddScales(TConnectionFb& connection)
{
    for (int id : {5, 7})
        Exec(connection, "insert into SCALES (ID, NAME) values (?, ?)", {id, QStringLiteral("Scale %1").arg(id)});
}

} // namespace CatalogueTest

#pragma once
// Rows written and values read straight in a test database, beside the code under test.
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "data/uWriteProcedure.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QVariantList>

// One statement in a transaction of its own, committed.
inline void ExecSql(TConnectionFb& connection, const QString& sql, const QVariantList& params = {})
{
    TFbTransaction t(connection);
    TFbQuery q(t);
    q.Prepare(sql);
    for (int i = 0; i < params.size(); ++i)
        q.SetParam(i, params[i]);
    q.Execute();
    q.Close();
    t.Commit();
}

// The first column of the first row; null when there is none.
inline QVariant SqlValue(TConnectionFb& connection, const QString& sql, const QVariantList& params = {})
{
    TFbTransaction t(connection, true);
    TFbQuery q(t);
    q.Prepare(sql);
    for (int i = 0; i < params.size(); ++i)
        q.SetParam(i, params[i]);
    q.Execute();
    return q.Next() ? q.Value(0) : QVariant();
}

// A new row through an ..._INSERT_UPDATE procedure (ID 0) as the given user; returns NEW_ID, or
// -1 when the procedure did not insert.
inline int InsertRow(TFbTransaction& transaction, const QByteArray& procedure,
                     const QList<QPair<QByteArray, QVariant>>& params, int idUser = 1)
{
    TWriteProcedure write(transaction, procedure);
    for (const auto& [name, value] : params)
        write.Bind(name, value);
    write.Bind("ID", 0);
    write.Bind("ID_USER", idUser);
    const TProcedureResult answer = write.Execute();
    return answer.IsInserted() ? answer.NewId() : -1;
}

#pragma once
// Small helpers of the station's database tests: plain statements, one value, a scale row, and a
// receipt printer that only records what it was asked.
#include "data/uConnectionFb.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "station/uWeighingPorts.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace StationDb {
constexpr int kAdmin = 1;

inline void Exec(TConnectionFb& connection, const QString& sql, const QVariantList& params = {})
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

inline QVariant Scalar(TConnectionFb& connection, const QString& sql, const QVariantList& params = {})
{
    TFbTransaction t(connection, true);
    TFbQuery q(t);
    q.Prepare(sql);
    for (int i = 0; i < params.size(); ++i)
        q.SetParam(i, params[i]);
    q.Execute();
    const QVariant value = q.Next() ? q.Value(0) : QVariant();
    q.Close();
    t.Commit();
    return value;
}

// A scale row as the settings window writes it; returns its id.
inline int InsertScale(TConnectionFb& connection, const QString& name, int id = 0)
{
    TFbTransaction t(connection);
    TFbQuery q(t);
    q.PrepareProcedure("SCALE_INSERT_UPDATE");
    q.SetParam("ID", id);
    q.SetParam("NAME", name);
    q.SetParam("ID_USER", kAdmin);
    q.SetParam("IS_DELETED", 0);
    q.Execute();
    const int newId = q.Value("NEW_ID").toInt();
    q.Close();
    t.Commit();
    return newId;
}
} // namespace StationDb

class TRecordingReceipt : public IWeighingReceipt {
public:
    void PrintReceipt(int idWeighting, bool automatic) override
    {
        Printed.push_back({idWeighting, automatic});
    }
    std::vector<std::pair<int, bool>> Printed;
};

namespace StationDb {
// A second operator with the administrators' rights, so that two authors can be told apart.
inline void AddOperator(TConnectionFb& connection, int id, const QString& login)
{
    Exec(connection,
         QStringLiteral("insert into USERS (ID, FIRST_NAME, SURNAME, LOGIN, IS_ENABLED, ID_AUTHOR) values "
                        "(?, ?, ?, ?, 1, 1)"),
         {id, login, login, login});
    Exec(connection,
         QStringLiteral("insert into ACCESS_GR_USER (ID, ID_USER, ID_GROUP, ID_AUTHOR) values (?, ?, 1, 1)"),
         {id, id});
}

// The test scale has a fixed id; no procedure inserts a given id.
inline void InsertTestScale(TConnectionFb& connection)
{
    Exec(connection,
         QStringLiteral("insert into SCALES (ID, NAME, IS_ACTIVE, ID_AUTHOR) values (2, 'Test', 1, 1)"));
}
} // namespace StationDb

#pragma once
// Small helpers of the station's database tests: plain statements, one value, a scale row, and a
// receipt printer that only records what it was asked.
#include "SqlHelpers.h"
#include "station/uWeighingPorts.h"

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace StationDb {
constexpr int kAdmin = 1;

inline void Exec(TConnectionFb& connection, const QString& sql, const QVariantList& params = {})
{
    ExecSql(connection, sql, params);
}

inline QVariant Scalar(TConnectionFb& connection, const QString& sql, const QVariantList& params = {})
{
    return SqlValue(connection, sql, params);
}

// A scale row as the settings window writes it; returns its id.
inline int InsertScale(TConnectionFb& connection, const QString& name)
{
    TFbTransaction t(connection);
    const int id = InsertRow(t, "SCALE_INSERT_UPDATE", {{"NAME", name}, {"IS_DELETED", 0}});
    t.Commit();
    return id;
}
} // namespace StationDb

class TRecordingReceipt : public IWeighingReceipt {
public:
    TResultRec PrintReceipt(int idWeighting, bool automatic) override
    {
        Printed.push_back({idWeighting, automatic});
        TResultRec result;
        result.Success = FailWith.isEmpty();
        result.ErrorMessage = FailWith;
        return result;
    }
    std::vector<std::pair<int, bool>> Printed;
    QString FailWith; // set: every receipt fails with this text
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

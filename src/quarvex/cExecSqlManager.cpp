/*
 * Shared base of the console managers: it wraps each statement or script run, turns failures into
 * error text, and builds the catalogue query that lists table columns. ExecuteSql and
 * ExecuteScript first stop the grid from fetching, then call the subclass's RunSql or RunScript.
 * Afterwards they hand what the run gathered in m_run to the result model. When m_run.More is set,
 * the model receives a callback to the subclass's FetchMore for later pages. Guarded runs a piece
 * of work, catches every exception into `error` and then runs an undo step.
 */
#include "cExecSqlManager.h"

#include "uExecSqlError.h"

#include <firebird/Interface.h>

Q_LOGGING_CATEGORY(lcExecSql, "quarvex.execsql")

QString TExecSqlManager::FieldTypeSql()
{
    // NUMERIC and DECIMAL are stored as whole numbers with a sub-type; text lengths are in bytes.
    auto scaled = [](const char* type) {
        // Scale is stored negative, so it is negated. Example: sub-type 1, precision 9, scale -2
        // gives 'NUMERIC(9, 2)'.
        return QStringLiteral(
                   "case f.rdb$field_sub_type"
                   " when 1 then 'NUMERIC(' || f.rdb$field_precision || ', ' || (-f.rdb$field_scale) || ')'"
                   " when 2 then 'DECIMAL(' || f.rdb$field_precision || ', ' || (-f.rdb$field_scale) || ')'"
                   " else '%1' end")
            .arg(QLatin1String(type));
    };
    // Length in characters. Example: a 40-byte field in a character set with 4 bytes per character
    // gives 10, so 'VARCHAR(10)'.
    const QString chars = QStringLiteral("cast(f.rdb$field_length / cs.rdb$bytes_per_character as integer)");
    return QStringLiteral("case f.rdb$field_type"
                          " when 7 then ") +
           scaled("SMALLINT") + QStringLiteral(" when 8 then ") + scaled("INTEGER") +
           QStringLiteral(" when 16 then ") + scaled("INT64") +
           QStringLiteral(" when 10 then 'FLOAT'"
                          " when 11 then 'D_FLOAT'"
                          " when 27 then 'DOUBLE'"
                          " when 9 then 'QUAD'"
                          " when 45 then 'BLOB_ID'"
                          " when 261 then 'BLOB SUB_TYPE ' || f.rdb$field_sub_type"
                          " when 14 then 'CHAR(' || ") +
           chars + QStringLiteral(" || ') '  when 37 then 'VARCHAR(' || ") + chars +
           QStringLiteral(" || ')' when 40 then 'CSTRING(' || ") + chars +
           QStringLiteral(" || ')'"
                          " when 12 then 'DATE'"
                          " when 13 then 'TIME'"
                          " when 35 then 'TIMESTAMP'"
                          " else 'UNKNOWN' end");
}

QString TExecSqlManager::TableListSql()
{
    // Lists the columns of user tables only: relations with view BLR and system relations are
    // excluded. A column in several indexes or constraints is grouped into one row, keeping the
    // smallest constraint type and index name. Rows are ordered by table, then field position.
    return QStringLiteral("select rf.rdb$relation_name as \"TABLE_NAME\","
                          " rf.rdb$field_name as \"FIELD_NAME\", ") +
           FieldTypeSql() +
           QStringLiteral(
               " as \"FIELD_TYPE\","
               " cs.rdb$character_set_name as \"FIELD_CHARSET\","
               " co.rdb$collation_name as \"FIELD_COLLATION\","
               " min(rc.rdb$constraint_type) as \"FIELD_CONSTRAINT\","
               " min(i.rdb$index_name) as \"FIELD_IDX\","
               " coalesce(rf.rdb$default_source, f.rdb$default_source) as \"FIELD_DEFAULT\","
               " case when rf.rdb$null_flag = 1 then 0 else 1 end as \"FIELD_ALLOW_NULL\","
               " rf.rdb$field_position as \"Pos\""
               " from rdb$relation_fields rf"
               " join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name"
               " and r.rdb$view_blr is null and coalesce(r.rdb$system_flag, 0) = 0"
               " left join rdb$fields f on f.rdb$field_name = rf.rdb$field_source"
               " left join rdb$index_segments s on s.rdb$field_name = rf.rdb$field_name"
               " left join rdb$indices i on i.rdb$index_name = s.rdb$index_name"
               " and i.rdb$relation_name = rf.rdb$relation_name"
               " left join rdb$relation_constraints rc on rc.rdb$index_name = i.rdb$index_name"
               " and rc.rdb$relation_name = rf.rdb$relation_name"
               " left join rdb$character_sets cs on cs.rdb$character_set_id = f.rdb$character_set_id"
               " left join rdb$collations co on co.rdb$collation_id = f.rdb$collation_id"
               " and co.rdb$character_set_id = f.rdb$character_set_id"
               " group by 1, 2, 3, 4, 5, 8, 9, 10"
               " order by \"TABLE_NAME\", \"Pos\";");
}

bool TExecSqlManager::ExecuteSql(const QString& statement, QString& error)
{
    PrepareRun();
    const bool ok = RunSql(statement, error);
    PublishResult();
    return ok;
}

bool TExecSqlManager::ExecuteScript(const QStringList& lines, QString& error)
{
    PrepareRun();
    const bool ok = RunScript(lines, error);
    PublishResult();
    return ok;
}

void TExecSqlManager::PrepareRun()
{
    GetDataSource()->StopFetching();
}

void TExecSqlManager::PublishResult()
{
    // Only a run that set Publish reaches the model; RunSql sets it.
    if (!m_run.Publish)
        return;
    TSqlResultModel::TFetchMore more;
    if (m_run.More)
        more = [this](int max, QVector<TSqlResultModel::TRow>& rows, QString& error) {
            return FetchMore(max, rows, error);
        };
    GetDataSource()->SetResult(m_run.FieldNames, std::move(m_run.Rows), std::move(more),
                               std::move(m_run.Numeric));
    // Reset so that a later run that does not set Publish leaves the model unchanged.
    m_run = {};
}

bool TExecSqlManager::BeginOperation(bool connected, QString& lastMessage, QString& error) const
{
    // Both messages are cleared first, so any text found after the run comes from that run alone.
    lastMessage.clear();
    error.clear();
    if (connected)
        return true;
    error = m_notConnectedText;
    return false;
}

QString TExecSqlManager::ScriptErrorText(const QString& message, int line)
{
    // Example: a message followed by "\n\r" and "Script line: 12".
    return message + QStringLiteral("\n\r") + QStringLiteral("Script line: %1").arg(line);
}

bool TExecSqlManager::EndActive(bool active, const std::function<void()>& end,
                                const std::function<void()>& rollback)
{
    if (!active)
        return false;
    QString error;
    // Runs `end`; if that throws, `rollback` runs and the failure is only logged, not shown to the
    // user.
    const bool ended = Guarded(error, end, rollback);
    if (!ended)
        qCWarning(lcExecSql) << "ending the transaction failed:" << error;
    return ended;
}

bool TExecSqlManager::Guarded(QString& error, const std::function<void()>& work,
                              const std::function<void()>& undo)
{
    try {
        work();
        return true;
    } catch (const EExecSqlError& e) {
        error = e.Message();
    } catch (const Firebird::FbException& e) {
        error = FormatStatusVector(e.getStatus()->getErrors());
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    } catch (...) {
        error = QStringLiteral("Unknown error");
    }
    try {
        // The undo step runs only after a failure, and its own exception is never passed on.
        undo();
    } catch (...) {
        // The failure is reported already; a failing rollback leaves nothing more to tell.
        qCWarning(lcExecSql) << "rollback after a failure failed";
    }
    return false;
}

// The console's table list over a database holding a column of every type that can be created,
// and the type texts of the codes that no table of this server version can hold.
#include "ExecRoutes.h"

#include <gtest/gtest.h>

namespace {

// Joins each row's cells with bars, writing <null> for nulls so they differ from empty texts.
QStringList Rows(TSqlResultModel* model)
{
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c) {
            const QVariant value = model->data(model->index(r, c));
            cells << (value.isNull() ? QStringLiteral("<null>") : value.toString());
        }
        rows << cells.join(u'|');
    }
    return rows;
}

TEST(TableListSql, ListsEveryColumnOfTheUserTablesWithTypeTextsGroupedAndOrdered)
{
    TQuarvexTestDb db;
    // The schema holds a domain with a default, a table with a column of each type, a child with a
    // foreign key and a unique column, an index on that column, a plain table, and a view the list
    // must skip.
    db.Exec(
        {"create domain d_amount as numeric(9, 3) default 7",
         "create table all_types (c_smallint smallint not null, c_integer integer default 5, c_bigint bigint,"
         " c_float float, c_double double precision, c_num4 numeric(4, 2), c_dec4 decimal(4, 1),"
         " c_num9 numeric(9, 3), c_num18 numeric(18, 4), c_dec18 decimal(18, 2), c_date date, c_time time,"
         " c_ts timestamp, c_char char(10) character set win1250 collate pxw_plk, c_char_utf char(3),"
         " c_varchar varchar(20) not null, c_blob_text blob sub_type text, c_blob blob sub_type binary,"
         " c_bool boolean, c_domain d_amount, constraint pk_all primary key (c_smallint))",
         "create table child (id integer not null, c_smallint smallint references all_types (c_smallint),"
         " uq varchar(5) unique, constraint pk_child primary key (id))",
         "create index ix_child_uq on child (uq)", "create table other (id integer)",
         "create view v_all as select c_integer from all_types"});
    // The columns are table, field, type, charset, collation, constraint, index, default, allow
    // null (0 for NOT NULL) and a 0-based position. Tables come by name and fields by position.
    // C_DOMAIN takes its domain's type and "default 7", CHAR types end in a space, and the view
    // V_ALL does not appear.
    const QStringList expected = {
        "ALL_TYPES|C_SMALLINT|SMALLINT|<null>|<null>|PRIMARY KEY|PK_ALL|<null>|0|0",
        "ALL_TYPES|C_INTEGER|INTEGER|<null>|<null>|<null>|<null>|default 5|1|1",
        "ALL_TYPES|C_BIGINT|INT64|<null>|<null>|<null>|<null>|<null>|1|2",
        "ALL_TYPES|C_FLOAT|FLOAT|<null>|<null>|<null>|<null>|<null>|1|3",
        "ALL_TYPES|C_DOUBLE|DOUBLE|<null>|<null>|<null>|<null>|<null>|1|4",
        "ALL_TYPES|C_NUM4|NUMERIC(4, 2)|<null>|<null>|<null>|<null>|<null>|1|5",
        "ALL_TYPES|C_DEC4|DECIMAL(4, 1)|<null>|<null>|<null>|<null>|<null>|1|6",
        "ALL_TYPES|C_NUM9|NUMERIC(9, 3)|<null>|<null>|<null>|<null>|<null>|1|7",
        "ALL_TYPES|C_NUM18|NUMERIC(18, 4)|<null>|<null>|<null>|<null>|<null>|1|8",
        "ALL_TYPES|C_DEC18|DECIMAL(18, 2)|<null>|<null>|<null>|<null>|<null>|1|9",
        "ALL_TYPES|C_DATE|DATE|<null>|<null>|<null>|<null>|<null>|1|10",
        "ALL_TYPES|C_TIME|TIME|<null>|<null>|<null>|<null>|<null>|1|11",
        "ALL_TYPES|C_TS|TIMESTAMP|<null>|<null>|<null>|<null>|<null>|1|12",
        "ALL_TYPES|C_CHAR|CHAR(10) |WIN1250|PXW_PLK|<null>|<null>|<null>|1|13",
        "ALL_TYPES|C_CHAR_UTF|CHAR(3) |UTF8|UTF8|<null>|<null>|<null>|1|14",
        "ALL_TYPES|C_VARCHAR|VARCHAR(20)|UTF8|UTF8|<null>|<null>|<null>|0|15",
        "ALL_TYPES|C_BLOB_TEXT|BLOB SUB_TYPE 1|UTF8|UTF8|<null>|<null>|<null>|1|16",
        "ALL_TYPES|C_BLOB|BLOB SUB_TYPE 0|<null>|<null>|<null>|<null>|<null>|1|17",
        "ALL_TYPES|C_BOOL|UNKNOWN|<null>|<null>|<null>|<null>|<null>|1|18",
        "ALL_TYPES|C_DOMAIN|NUMERIC(9, 3)|<null>|<null>|<null>|<null>|default 7|1|19",
        "CHILD|ID|INTEGER|<null>|<null>|PRIMARY KEY|PK_CHILD|<null>|0|0",
        "CHILD|C_SMALLINT|SMALLINT|<null>|<null>|FOREIGN KEY|RDB$FOREIGN1|<null>|1|1",
        "CHILD|UQ|VARCHAR(5)|UTF8|UTF8|UNIQUE|IX_CHILD_UQ|<null>|1|2",
        "OTHER|ID|INTEGER|<null>|<null>|<null>|<null>|<null>|1|0",
    };
    // Both routes must give the same field names and the same rows.
    for (TRoute route : {TRoute::Client, TRoute::DbHandle}) {
        SCOPED_TRACE(::testing::PrintToString(route));
        const std::unique_ptr<TExecSqlManager> manager = MakeManager(route, &db);
        QString error;
        ASSERT_TRUE(manager->ExecuteSql(TExecSqlManager::TableListSql(), error)) << error.toStdString();
        EXPECT_EQ(manager->GetDataSource()->FieldNames(),
                  QStringList({"TABLE_NAME", "FIELD_NAME", "FIELD_TYPE", "FIELD_CHARSET", "FIELD_COLLATION",
                               "FIELD_CONSTRAINT", "FIELD_IDX", "FIELD_DEFAULT", "FIELD_ALLOW_NULL", "Pos"}));
        EXPECT_EQ(Rows(manager->GetDataSource()).join(u'\n').toStdString(),
                  expected.join(u'\n').toStdString());
        // Ends the transaction the listing ran in before the next route's manager queries the same
        // database.
        manager->RollbackTransaction();
    }
}

// DECIMAL on a SMALLINT and the codes 9, 11, 40 and 45 cannot be declared in a table here; their
// texts are checked on rows shaped like the system tables.
TEST(TableListSql, TypeTextsOfTheCodesNoTableCanHold)
{
    TQuarvexTestDb db;
    // Each row gives a type code, subtype, precision, scale, length in bytes and bytes per
    // character. For code 40 the text counts characters, so 9 bytes at 3 per character gives
    // CSTRING(3) and 10 bytes at 4 gives CSTRING(2). Code 7 with subtype 2 and scale -1 gives
    // DECIMAL(4, 1).
    const struct {
        int Type, SubType, Precision, Scale, Length, BytesPerChar;
        const char* Text;
    } cases[] = {
        {7, 2, 4, -1, 2, 1, "DECIMAL(4, 1)"},    {9, 0, 0, 0, 8, 1, "QUAD"},
        {11, 0, 0, 0, 8, 1, "D_FLOAT"},          {40, 0, 0, 0, 9, 3, "CSTRING(3)"},
        {40, 0, 0, 0, 10, 4, "CSTRING(2)"},      {45, 0, 0, 0, 8, 1, "BLOB_ID"},
        {261, 7, 0, 0, 8, 1, "BLOB SUB_TYPE 7"}, {99, 0, 0, 0, 0, 1, "UNKNOWN"},
    };
    const std::unique_ptr<TExecSqlManager> manager = MakeManager(TRoute::Client, &db);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        // FieldTypeSql is placed over two one-row derived tables from rdb$database whose columns
        // carry the system-table names. This runs the expression on the given values without any
        // real column behind them.
        const QString sql =
            QStringLiteral(
                "select %1 as \"FIELD_TYPE\" from (select %2 as rdb$field_type, %3 as rdb$field_sub_type,"
                " %4 as rdb$field_precision, %5 as rdb$field_scale, %6 as rdb$field_length"
                " from rdb$database) f cross join (select %7 as rdb$bytes_per_character"
                " from rdb$database) cs")
                .arg(TExecSqlManager::FieldTypeSql())
                .arg(c.Type)
                .arg(c.SubType)
                .arg(c.Precision)
                .arg(c.Scale)
                .arg(c.Length)
                .arg(c.BytesPerChar);
        QString error;
        ASSERT_TRUE(manager->ExecuteSql(sql, error)) << error.toStdString();
        // Exactly one row is expected, holding the type text.
        EXPECT_EQ(Rows(manager->GetDataSource()), QStringList({c.Text}));
    }
}

} // namespace

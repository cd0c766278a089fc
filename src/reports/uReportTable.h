#pragma once
#include "cItemReport.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class IDbRow;

// A weighing report as a table: one row per weighing, one column per chosen field. A cell keeps
// its value (for sorting and sums: numbers, date-times) apart from its text (what is printed),
// and for dictionary entries and elements the entry's id (what a filter compares).
struct TReportCell {
    QVariant Value;
    QString Text;
    int IdValue = 0;
};

struct TReportColumn {
    int IdField = 0;
    int DataType = 0;
    QString Name;  // field_N
    QString Label; // the field's name
    bool IsWeight = false;
};

class TReportTable {
public:
    std::vector<TReportColumn> Columns;
    std::vector<std::vector<TReportCell>> Rows;

    int ColumnOf(int idField) const;
    // The sum of a column's numbers (weights add their values, never their texts).
    double Sum(int column) const;
    // Stable sort by the column's values; rows without a value first when ascending.
    void SortBy(int column, bool ascending);
};

// Builds the table from the rows of REPORT_WEIGHTINGS_LIST_3 (one weighing's rows together):
// only the chosen fields' rows count; cells are typed by their data type; a filter on a
// dictionary or element field keeps the weighings whose value is that entry.
class TReportTableBuilder {
public:
    // Decimals of a scale's weights (report mode); negative: the shortest form.
    using TAccuracy = std::function<int(int idScale)>;

    TReportTableBuilder(const TItemList<TReportField>& chosen, bool reportMode, TAccuracy accuracy);

    void Add(const IDbRow& row);
    // Applies the filters; the table then holds the report's rows.
    TReportTable Finish();

private:
    struct TColumnIndex {
        int Ids = -1;
        int AttributeType = -1;
        int DataType = -1;
        int Scale = -1;
        int Int = -1;
        int Float = -1;
        int Date = -1;
        int Str = -1;
        int Id = -1;
    };
    TReportCell Cell(const IDbRow& row, int dataType, int idField) const;

    TReportTable m_table;
    QHash<int, int> m_columnOfField;
    std::vector<std::pair<int, int>> m_filters; // column, entry id
    bool m_reportMode;
    TAccuracy m_accuracy;
    int m_lastWeighing = 0;
    bool m_indexed = false;
    TColumnIndex m_index;
};

/*
 * Turns a weighing list's rows into a table of typed cells, then finds columns, sums them and
 * sorts by them. The builder's constructor gives each chosen field a column in the order chosen,
 * keyed by its attribute type, and notes the filters. Each Add puts one attribute row into the
 * current weighing's row, and starts a new row when the weighing id changes. Cell turns the raw
 * value into a value for sorting and a text for printing. Finish moves the table out and drops the
 * rows that fail a filter. The row source's column positions are looked up on the first Add and
 * reused for every later row.
 */
#include "uReportTable.h"

#include "data/uDbRow.h"
#include "helpers/uHelpFunctions.h"
#include "uReceipt.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Values of different kinds never meet in one column; nulls sort first.
bool Less(const QVariant& a, const QVariant& b)
{
    // Two nulls compare as not less, so the stable sort keeps their order. Kinds that QVariant
    // cannot order also give false.
    if (!a.isValid() || a.isNull())
        return b.isValid() && !b.isNull();
    if (!b.isValid() || b.isNull())
        return false;
    return QVariant::compare(a, b) == QPartialOrdering::Less;
}

// The locale's long time format without its time zone: a time of day has none.
QString TimeFormat(const QLocale& locale)
{
    // Drops each run of the zone letter 't' and the spaces before it. For example, "HH:mm:ss t"
    // becomes "HH:mm:ss".
    static const QRegularExpression zone(QStringLiteral("\\s*t+"));
    return locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
}

} // namespace

int TReportTable::ColumnOf(int idField) const
{
    // The first column of the field wins; -1 means the field was not chosen.
    for (std::size_t i = 0; i < Columns.size(); ++i)
        if (Columns[i].IdField == idField)
            return int(i);
    return -1;
}

// The column must be in range, since it is not checked here. A cell with no value adds 0.
double TReportTable::Sum(int column) const
{
    double sum = 0;
    for (const auto& row : Rows)
        sum += row[std::size_t(column)].Value.toDouble();
    return sum;
}

void TReportTable::SortBy(int column, bool ascending)
{
    // An out-of-range column leaves the order as it is.
    if (column < 0 || column >= int(Columns.size()))
        return;
    const auto c = std::size_t(column);
    std::stable_sort(Rows.begin(), Rows.end(), [c, ascending](const auto& x, const auto& y) {
        // Descending swaps the arguments, so rows without a value go last.
        return ascending ? Less(x[c].Value, y[c].Value) : Less(y[c].Value, x[c].Value);
    });
}

TReportTableBuilder::TReportTableBuilder(const TItemList<TReportField>& chosen, bool reportMode, TAccuracy accuracy)
    : m_reportMode(reportMode), m_accuracy(std::move(accuracy))
{
    for (const auto& field : chosen) {
        // If two chosen fields share an attribute type, the later one's column replaces the
        // earlier in the hash.
        m_columnOfField.insert(field->IdAttributeType(), int(m_table.Columns.size()));
        if (field->Filters())
            m_filters.push_back({int(m_table.Columns.size()), field->IdValue()});
        m_table.Columns.push_back(
            {field->IdField(), field->IdDictDataType(), field->ColumnName(), field->Name(), field->IsWeight()});
    }
}

void TReportTableBuilder::Add(const IDbRow& row)
{
    // Looked up once, so every row passed to Add must have the same columns.
    if (!m_indexed) {
        m_index = {row.ColumnIndex("ID_WEIGHTING"), row.ColumnIndex("ID_ATTRIBUTE_TYPE"),
                   row.ColumnIndex("ID_DICT_DATA_TYPE"), row.ColumnIndex("ID_SCALE"), row.ColumnIndex("VALUE_INT"),
                   row.ColumnIndex("VALUE_FLOAT"), row.ColumnIndex("VALUE_DATE"), row.ColumnIndex("VALUE_STR"),
                   row.ColumnIndex("VALUE_ID")};
        m_indexed = true;
    }
    const int idWeighting = row.Value(m_index.Ids).toInt();
    // The row is started before the attribute is checked. A weighing whose rows are all unchosen
    // fields still gets an empty row.
    if (idWeighting != m_lastWeighing || m_table.Rows.empty()) {
        m_table.Rows.emplace_back(m_table.Columns.size());
        m_lastWeighing = idWeighting;
    }
    const int idAttribute = row.Value(m_index.AttributeType).toInt();
    const auto column = m_columnOfField.constFind(idAttribute);
    if (column == m_columnOfField.constEnd())
        return;
    const int dataType = row.Value(m_index.DataType).toInt();
    TReportCell cell = Cell(row, dataType, idAttribute);
    TReportCell& target = m_table.Rows.back()[std::size_t(*column)];
    if (cell.Value.isNull() && cell.Text.isEmpty())
        return; // a null never overwrites
    // A first date that arrives twice keeps both, one per line.
    if (idAttribute == TReportField::bfDate1 && !target.Text.isEmpty()) {
        target.Text += QLatin1Char('\n') + cell.Text;
        return;
    }
    target = std::move(cell);
}

TReportCell TReportTableBuilder::Cell(const IDbRow& row, int dataType, int idField) const
{
    TReportCell cell;
    const QLocale locale;
    switch (dataType) {
    case dtInteger: {
        const QVariant v = row.Value(m_index.Int);
        if (!v.isNull()) {
            cell.Value = v.toInt();
            cell.Text = QString::number(v.toInt());
        }
        break;
    }
    case dtDecimal: {
        const QVariant v = row.Value(m_index.Float);
        if (v.isNull())
            break;
        cell.Value = v.toDouble();
        const bool weight =
            idField == TReportField::bfGross || idField == TReportField::bfTare || idField == TReportField::bfNet;
        // Only report mode with an accuracy callback uses the scale's decimals for gross, tare and
        // net. Any other decimal gets -1, the shortest form.
        const int decimals = weight && m_reportMode && m_accuracy ? m_accuracy(row.Value(m_index.Scale).toInt()) : -1;
        cell.Text = Receipt::WeightText(v.toDouble(), decimals);
        break;
    }
    case dtDate:
    case dtDateTime:
    case dtTime: {
        const QVariant v = row.Value(m_index.Date);
        if (v.isNull())
            break;
        const QDateTime value = v.toDateTime();
        cell.Value = value;
        cell.Text = dataType == dtDate       ? locale.toString(value.date(), QLocale::ShortFormat)
                    : dataType == dtDateTime ? THelpFunctions::DateTimeText(value)
                                             : locale.toString(value.time(), TimeFormat(locale));
        break;
    }
    case dtYesNo: {
        const QVariant v = row.Value(m_index.Int);
        if (v.isNull())
            break;
        // Any value of 1 or more counts as yes.
        cell.Value = v.toInt() >= 1;
        //% "Yes"
        cell.Text = v.toInt() >= 1 ? qtTrId("strtxtManagerReports038")
                                   //% "No"
                                   : qtTrId("strtxtManagerReports039");
        break;
    }
    default: {
        const QVariant v = row.Value(m_index.Str);
        if (v.isNull())
            break;
        cell.Text = v.toString();
        // Texts sort as the user reads them, without regard to letter case.
        cell.Value = cell.Text.toLower();
        // A dictionary or element entry keeps its id for the filters in Finish.
        cell.IdValue = row.Value(m_index.Id).toInt();
        break;
    }
    }
    return cell;
}

TReportTable TReportTableBuilder::Finish()
{
    TReportTable table = std::move(m_table);
    if (!m_filters.empty()) {
        // A row is kept only if every filter's column holds exactly that entry id. A row with that
        // cell empty has IdValue 0, so it is dropped unless the filter's id is 0.
        std::erase_if(table.Rows, [this](const std::vector<TReportCell>& row) {
            for (const auto& [column, id] : m_filters)
                if (row[std::size_t(column)].IdValue != id)
                    return true;
            return false;
        });
    }
    return table;
}

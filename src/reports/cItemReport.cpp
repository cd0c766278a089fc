/*
 * Holds report fields with their copying, the seven built-in weighing fields, and the report
 * input's period logic. GetDateStart and GetDateStop together give a half-open range for the
 * chosen date type, from midnight of the first day to midnight after the last. Reset restores
 * every setting to its default, with the period set to the given day.
 */
#include "cItemReport.h"

void TReportField::CopyFrom(const TItemDBBase& source)
{
    // The base part is copied from any source; the report-field members only when the source is
    // itself a TReportField, otherwise they keep their own values.
    TWeightingAttribType::CopyFrom(source);
    if (const auto* field = dynamic_cast<const TReportField*>(&source)) {
        m_idField = field->m_idField;
        m_checked = field->m_checked;
        m_valueStr = field->m_valueStr;
        m_idValue = field->m_idValue;
    }
}

TItemList<TReportField> TReportField::BuiltInFields()
{
    const struct {
        int Id;
        int DataType;
        QString Name;
    } fields[] = {
        //% "Weighing Number"
        {bfNumber, dtInteger, qtTrId("strtxtManagerReports028")},
        //% "Scale name"
        {bfScaleName, dtShortText, qtTrId("strtxtServiceReports001")},
        //% "Weighing date 1"
        {bfDate1, dtDateTime, qtTrId("strtxtManagerReports029")},
        //% "Weighing date 2"
        {bfDate2, dtDateTime, qtTrId("strtxtManagerReports049")},
        //% "Weighing 1 /Gross"
        {bfGross, dtDecimal, qtTrId("strtxtManagerReports032")},
        //% "Weighing 2 /Tare"
        {bfTare, dtDecimal, qtTrId("strtxtManagerReports031")},
        //% "Net"
        {bfNet, dtDecimal, qtTrId("strtxtManagerReports030")},
    };
    TItemList<TReportField> result;
    for (const auto& f : fields) {
        auto field = std::make_unique<TReportField>();
        field->SetIdField(f.Id);
        // Each built-in id serves as both the field id and the attribute type id.
        field->SetIdAttributeType(f.Id);
        field->SetIdDictDataType(f.DataType);
        field->SetName(f.Name);
        // Cleared so that freshly built fields do not count as changed.
        field->SetIsModified(false);
        result.push_back(std::move(field));
    }
    return result;
}

TInputForReport::TInputForReport() = default;

void TInputForReport::SetIdWeightingType(int value)
{
    // The flag is raised only by a real change and stays raised until Reset, even if the old value
    // is set again.
    if (m_idWeightingType != value)
        m_weightingTypeChanged = true;
    m_idWeightingType = value;
}

QDateTime TInputForReport::GetDateStart(const QDate& today) const
{
    // Each start is midnight of the first day; with GetDateStop's midnight after the last day, the
    // range spans whole days.
    switch (m_dateType) {
    case dtCurrentDay:
        return QDateTime(today, QTime(0, 0));
    case dtCurrentMonth:
        return QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0));
    case dtChosenDate:
        // With no valid chosen date, or in the default case no valid start, the result is a null
        // QDateTime.
        return m_customDate.isValid() ? QDateTime(m_customDate, QTime(0, 0)) : QDateTime();
    default:
        return m_dateStart.isValid() ? QDateTime(m_dateStart.date(), QTime(0, 0)) : QDateTime();
    }
}

QDateTime TInputForReport::GetDateStop(const QDate& today) const
{
    switch (m_dateType) {
    case dtCurrentDay:
        return QDateTime(today.addDays(1), QTime(0, 0));
    case dtCurrentMonth:
        // The stop is the first of the next month; in December addMonths rolls over into January
        // of the next year.
        return QDateTime(QDate(today.year(), today.month(), 1).addMonths(1), QTime(0, 0));
    case dtChosenDate:
        return m_customDate.isValid() ? QDateTime(m_customDate.addDays(1), QTime(0, 0)) : QDateTime();
    default:
        // The stop day counts whole: the stop moves to the following midnight and the time of
        // m_dateStop is dropped.
        return m_dateStop.isValid() ? QDateTime(m_dateStop.date().addDays(1), QTime(0, 0)) : QDateTime();
    }
}

void TInputForReport::Reset(const QDate& today)
{
    m_dateStart = {};
    m_dateStop = {};
    m_idScale = 0;
    m_idWeightingType = 0;
    m_idSortField = 0;
    m_sortAscending = true;
    m_weightingKind = AllKinds;
    m_dateType = dtCurrentDay;
    // The chosen date starts as today, so the chosen-date mode covers today until it is changed.
    m_customDate = today;
    m_fields.clear();
    m_weightingTypeChanged = false;
    m_reportMode = false;
}

#pragma once
#include "catalogues/cItemAttributeType.h"

#include <QDate>
#include <QDateTime>

// One field a weighing report can show: an attribute of the weighing type or one of the built-in
// fields (negative ids). Chosen fields are the report's columns; a dictionary or element field
// may also filter the weighings by one entry (IdValue, its name in ValueStr).
class TReportField : public TWeightingAttribType {
    Q_GADGET
    Q_PROPERTY(int IdField READ IdField WRITE SetIdField)
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(QString ValueStr READ ValueStr WRITE SetValueStr)
    Q_PROPERTY(int IdValue READ IdValue WRITE SetIdValue)
public:
    enum TBuiltIn {
        bfNumber = -1,
        bfDate1 = -2,
        bfNet = -3,
        bfTare = -4,
        bfGross = -5,
        bfScaleName = -6,
        bfDate2 = -7,
    };

    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    int IdField() const { return m_idField; }
    void SetIdField(int value) { Assign(m_idField, value); }
    bool Checked() const { return m_checked; }
    void SetChecked(bool value) { Assign(m_checked, value); }
    const QString& ValueStr() const { return m_valueStr; }
    void SetValueStr(const QString& value) { Assign(m_valueStr, value); }
    int IdValue() const { return m_idValue; }
    void SetIdValue(int value) { Assign(m_idValue, value); }

    void CopyFrom(const TItemDBBase& source) override;

    // The report table's name of the column: "field_" and the attribute id + 10.
    QString ColumnName() const { return QStringLiteral("field_%1").arg(IdAttributeType() + 10); }
    bool IsWeight() const { return m_idField == bfGross || m_idField == bfTare || m_idField == bfNet; }
    bool Filters() const { return DataTypeHasKind(IdDictDataType()) && m_idValue > 0; }

    // The seven built-in fields, in their order, named in the user's language.
    static TItemList<TReportField> BuiltInFields();

private:
    int m_idField = 0;
    bool m_checked = false;
    QString m_valueStr;
    int m_idValue = 0;
};

// What a weighing report is made of: the period, the scale, weighing type and kind, the chosen
// fields (copies, in the field list's order) and the sort field.
class TInputForReport : public TBaseControlBind {
    Q_GADGET
    Q_PROPERTY(QDateTime DateStart READ DateStart WRITE SetDateStart)
    Q_PROPERTY(QDateTime DateStop READ DateStop WRITE SetDateStop)
    Q_PROPERTY(int IdScale READ IdScale WRITE SetIdScale)
    Q_PROPERTY(int IdWeightingType READ IdWeightingType WRITE SetIdWeightingType)
    Q_PROPERTY(int IdSortField READ IdSortField WRITE SetIdSortField)
    Q_PROPERTY(bool SortAscending READ SortAscending WRITE SetSortAscending)
    Q_PROPERTY(bool SortDescending READ SortDescending WRITE SetSortDescending)
    Q_PROPERTY(int WeightingKind READ WeightingKind WRITE SetWeightingKind)
    Q_PROPERTY(int DateType READ DateType WRITE SetDateType)
    Q_PROPERTY(QDate CustomDate READ CustomDate WRITE SetCustomDate)
public:
    enum TDateType { dtCurrentDay = 0, dtCurrentMonth = 1, dtChosenDate = 2, dtDateRange = 3 };
    // WeightingKind: every kind, or a kind's number (0 axle, 1 single, 2 double).
    static constexpr int AllKinds = -1;

    TInputForReport();
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }

    QDateTime DateStart() const { return m_dateStart; }
    void SetDateStart(const QDateTime& value) { m_dateStart = value; }
    QDateTime DateStop() const { return m_dateStop; }
    void SetDateStop(const QDateTime& value) { m_dateStop = value; }
    int IdScale() const { return m_idScale; }
    void SetIdScale(int value) { m_idScale = value; }
    int IdWeightingType() const { return m_idWeightingType; }
    void SetIdWeightingType(int value);
    int IdSortField() const { return m_idSortField; }
    void SetIdSortField(int value) { m_idSortField = value; }
    bool SortAscending() const { return m_sortAscending; }
    void SetSortAscending(bool value) { m_sortAscending = value; }
    bool SortDescending() const { return !m_sortAscending; }
    void SetSortDescending(bool value) { m_sortAscending = !value; }
    int WeightingKind() const { return m_weightingKind; }
    void SetWeightingKind(int value) { m_weightingKind = value; }
    int DateType() const { return m_dateType; }
    void SetDateType(int value) { m_dateType = value; }
    QDate CustomDate() const { return m_customDate; }
    void SetCustomDate(const QDate& value) { m_customDate = value; }

    TItemList<TReportField>& ListReportFields() { return m_fields; }
    const TItemList<TReportField>& ListReportFields() const { return m_fields; }

    bool WeightingTypeChanged() const { return m_weightingTypeChanged; }
    void ClearWeightingTypeChanged() { m_weightingTypeChanged = false; }
    // True while a report is built (weights as text with their scale's decimals), false for an
    // export (weights as numbers).
    bool ReportMode() const { return m_reportMode; }
    void SetReportMode(bool value) { m_reportMode = value; }

    // The period as [start, stop): whole days for a day, a month or a chosen date, and for a
    // range from the start day to the stop day, both included. Invalid: no period.
    QDateTime GetDateStart(const QDate& today) const;
    QDateTime GetDateStop(const QDate& today) const;

    void Reset(const QDate& today);

private:
    QDateTime m_dateStart;
    QDateTime m_dateStop;
    int m_idScale = 0;
    int m_idWeightingType = 0;
    int m_idSortField = 0;
    bool m_sortAscending = true;
    int m_weightingKind = AllKinds;
    int m_dateType = dtCurrentDay;
    QDate m_customDate;
    TItemList<TReportField> m_fields;
    bool m_weightingTypeChanged = false;
    bool m_reportMode = false;
};

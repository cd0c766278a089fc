/*
 * Implements an axle record, the readings it is made of and the photos taken for it. Each CopyFrom
 * first lets the base class copy its fields, then copies the type's own fields only when the
 * source has the same type. Each LoadFromQuery reads the type's columns from one database row
 * after the base has read its own. AddReading fills an axle's readings, and CalcAxisValue reduces
 * them to one weight.
 */
#include "cItemWeightAxis.h"

#include "data/uDbRow.h"
#include "scalelink/uSignalFiltering.h"

void TItemWeightAxisDetail::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TItemWeightAxisDetail*>(&source)) {
        m_idWeightingAxes = s->m_idWeightingAxes;
        m_valueReal = s->m_valueReal;
        m_measureTime = s->m_measureTime;
        m_itemIndex = s->m_itemIndex;
    }
}

void TItemWeightAxisDetail::LoadFromQuery(const IDbRow& row, bool withName)
{
    TItemDBBase::LoadFromQuery(row, withName);
    m_idWeightingAxes = row.Value("ID_WEIGHTING_AXES").toInt();
    m_valueReal = row.Value("VALUE_REAL").toDouble();
    m_measureTime = row.Value("MEASURE_TIME").toDateTime();
    m_itemIndex = row.Value("ITEM_INDEX").toInt();
}

void TPhotoDB::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TPhotoDB*>(&source)) {
        m_idWeightingAxes = s->m_idWeightingAxes;
        m_cameraNbr = s->m_cameraNbr;
        m_filePath = s->m_filePath;
        m_content = s->m_content;
    }
}

void TItemWeightAxis::AddReading(bool replace, const QDateTime& time, double weight)
{
    // An empty list falls through to the append path even when replace is set. With readings
    // present, only the first reading changes.
    if (replace && !m_details.empty()) {
        m_details.front()->SetValueReal(weight);
        m_details.front()->SetMeasureTime(time);
        return;
    }
    auto detail = std::make_unique<TItemWeightAxisDetail>();
    // The new reading is linked to this axle through the axle's Id at the moment of the call.
    detail->SetIdWeightingAxes(Id());
    detail->SetValueReal(weight);
    detail->SetMeasureTime(time);
    // Item indexes start at 1, so the third reading appended to a list built only by this method
    // gets index 3.
    detail->SetItemIndex(int(m_details.size()) + 1);
    m_details.push_back(std::move(detail));
}

double TItemWeightAxis::CalcAxisValue(bool doFilter, double plotValue) const
{
    QList<double> samples;
    samples.reserve(qsizetype(m_details.size()));
    for (const auto& detail : m_details)
        samples << detail->ValueReal();
    // The readings go in list order to the free function of the same name, which works out the
    // value from them, doFilter and plotValue.
    return ::CalcAxisValue(samples, doFilter, plotValue);
}

void TItemWeightAxis::CopyFrom(const TItemDBBase& source)
{
    TItemDBBase::CopyFrom(source);
    if (const auto* s = dynamic_cast<const TItemWeightAxis*>(&source)) {
        m_caption = s->m_caption;
        m_unitText = s->m_unitText;
        m_idWeighting = s->m_idWeighting;
        m_axisNumber = s->m_axisNumber;
        m_valueReal = s->m_valueReal;
        m_weighingNumber = s->m_weighingNumber;
        m_channelStatus = s->m_channelStatus;
        m_details = CloneList(s->m_details);
        m_photos = CloneList(s->m_photos);
    }
}

void TItemWeightAxis::LoadFromQuery(const IDbRow& row, bool withName)
{
    TItemDBBase::LoadFromQuery(row, withName);
    m_idWeighting = row.Value("ID_WEIGHTING").toInt();
    m_axisNumber = row.Value("AXIS_NUMBER").toInt();
    m_valueReal = row.Value("VALUE_REAL").toDouble();
    const QVariant number = row.Value("WEIGHING_NUMBER");
    // A NULL WEIGHING_NUMBER reads as pass 1, the same as the field's default.
    m_weighingNumber = number.isNull() ? 1 : number.toInt();
}

// The grid shows caption and unit padded; an edit comes back padded, so the padding goes first.
QList<TItemListModel<TItemWeightAxis>::TColumn> TItemWeightAxis::Columns()
{
    using T = TItemWeightAxis;
    // Each column is a header (left empty here), a getter and a setter. SetCaption and SetUnitText
    // add the padding back, so an unchanged caption "  Axle" is stored as "  Axle" again, not as "
    // Axle".
    return {
        {QString(), [](const T& a) { return QVariant(a.Caption()); },
         [](T& a, const QVariant& v) { a.SetCaption(v.toString().trimmed()); }},
        {QString(), [](const T& a) { return QVariant(a.AxisNumber()); },
         [](T& a, const QVariant& v) { a.SetAxisNumber(v.toInt()); }},
        {QString(), [](const T& a) { return QVariant(a.ValueReal()); },
         [](T& a, const QVariant& v) { a.SetValueReal(v.toDouble()); }},
        {QString(), [](const T& a) { return QVariant(a.UnitText()); },
         [](T& a, const QVariant& v) { a.SetUnitText(v.toString().trimmed()); }},
    };
}

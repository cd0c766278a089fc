/*
 * Moves attribute values held in QVariants between display text, procedure inputs and result
 * columns, choosing the form by data-type constant. Dates and times travel as day numbers counted
 * from kDayZero, with the fraction as the time of day. DayNumber turns a value into that number
 * and FromDayNumber turns it back by date and millisecond arithmetic. Null is kept apart
 * throughout: BindValue leaves its input unbound and Read returns an invalid QVariant.
 */
#include "uAttributeValue.h"

#include "cItemAttributeType.h"
#include "data/uDbRow.h"
#include "data/uWriteProcedure.h"
#include "helpers/uHelpFunctions.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace AttributeValue {

namespace {
// Calendar arithmetic on the parts, so that summer time never shifts a value by an hour.
const QDate kDayZero(1899, 12, 30);
// 24 × 60 × 60 × 1000 = 86,400,000.
constexpr double kMsPerDay = 86400000.0;

QDateTime FromDayNumber(double days)
{
    // Rounding to whole milliseconds first means 1.99999999999 days becomes exactly day 2 at
    // 00:00, not 23:59:59.999.
    const qint64 ms = std::llround(days * kMsPerDay);
    // Floor division, so a negative value does not round toward zero: −0.25 days is −21,600,000
    // ms, whole = −1, and the remainder is 64,800,000 ms, which is 18:00 on 1899-12-29.
    const qint64 whole =
        ms >= 0 ? ms / qint64(kMsPerDay) : -((-ms + qint64(kMsPerDay) - 1) / qint64(kMsPerDay));
    return QDateTime(kDayZero.addDays(whole),
                     QTime::fromMSecsSinceStartOfDay(int(ms - whole * qint64(kMsPerDay))));
}

QVariant PositiveId(const QVariant& value)
{
    // Null, 0 and negative ids all become null, so the procedure never gets a non-positive id.
    return !IsNull(value) && value.toInt() > 0 ? QVariant(value.toInt()) : QVariant();
}

bool YesNo(const QVariant& value)
{
    // A Bool is taken as it is; anything else means yes only when its number is above 0, so "1" is
    // yes and −1 or "abc" is no.
    return value.typeId() == QMetaType::Bool ? value.toBool() : value.toDouble() > 0;
}
} // namespace

bool IsNull(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

bool Differs(const QVariant& a, const QVariant& b)
{
    // Two nulls are equal, and null differs from 0, false or an empty text.
    if (IsNull(a) || IsNull(b))
        return IsNull(a) != IsNull(b);
    return a != b;
}

double DayNumber(const QVariant& value)
{
    if (IsNull(value))
        return 0;
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        // Whole days plus the time as a fraction: 1900-01-01 12:00 gives 2 + 0.5 = 2.5.
        return double(kDayZero.daysTo(value.toDateTime().date())) +
               value.toDateTime().time().msecsSinceStartOfDay() / kMsPerDay;
    case QMetaType::QDate:
        return double(kDayZero.daysTo(value.toDate()));
    case QMetaType::QTime:
        return value.toTime().msecsSinceStartOfDay() / kMsPerDay;
    default: {
        bool ok = false;
        const double days = value.toDouble(&ok);
        // Text that does not parse as a number gives 0, which the callers treat as no date.
        return ok ? days : 0;
    }
    }
}

QString Text(int dataType, const QVariant& value)
{
    if (IsNull(value))
        return {};
    // The default QLocale, so dates and times follow the application's locale.
    const QLocale locale;
    switch (dataType) {
    case dtInteger:
    case dtDictionaryItem:
    case dtShortText:
    case dtLongText:
    case dtElement:
        return value.toString();
    case dtDecimal:
        return THelpFunctions::Format2(value.toDouble());
    case dtDate:
    case dtDateTime:
    case dtTime: {
        const double days = DayNumber(value);
        // Day numbers of 0 or less show nothing, so a time of exactly 00:00 read back on day zero
        // shows as empty.
        if (days <= 0)
            return {};
        const QDateTime stamp = FromDayNumber(days);
        if (dataType == dtDate)
            return locale.toString(stamp.date(), QLocale::ShortFormat);
        if (dataType == dtTime)
            return locale.toString(stamp.time(), QLocale::LongFormat);
        return locale.toString(stamp, QLocale::ShortFormat);
    }
    case dtYesNo:
        //% "Yes"
        return YesNo(value) ? qtTrId("strtxtBoolAsTextTrue")
                            //% "No"
                            : qtTrId("strtxtBoolAsTextFalse");
    default:
        return {};
    }
}

QString ShortName(const QString& name)
{
    // A name of 21 characters is kept as it is; one of 22 becomes 18 + 3 = 21 characters.
    return name.size() <= 21 ? name : name.left(18) + QStringLiteral("...");
}

void BindValue(TWriteProcedure& procedure, int dataType, const QVariant& value)
{
    // Inputs not bound are null.
    if (IsNull(value))
        return;
    // Computed only in the date and time branches, after they have checked the day number.
    const auto stamp = [&] { return FromDayNumber(DayNumber(value)); };
    switch (dataType) {
    case dtInteger:
        procedure.Bind("VALUE_INTEGER", value.toInt());
        break;
    case dtDecimal:
        // Rounded to two decimals, the same precision Text shows.
        procedure.Bind("VALUE_FLOAT", THelpFunctions::RoundTo2(value.toDouble()));
        break;
    case dtDate:
        // A day number of 0 or less leaves VALUE_DATE null, as a null value would.
        if (DayNumber(value) > 0)
            procedure.Bind("VALUE_DATE", stamp().date());
        break;
    case dtDateTime:
        if (DayNumber(value) > 0)
            procedure.Bind("VALUE_DATETIME", stamp());
        break;
    case dtTime:
        if (DayNumber(value) > 0)
            procedure.Bind("VALUE_TIME", stamp().time());
        break;
    case dtDictionaryItem:
        procedure.Bind("VALUE_ID_DICT_ITEM", PositiveId(value));
        break;
    case dtShortText:
        // Trimmed, so surrounding spaces are not stored; an all-space text is bound as an empty
        // string, not as null.
        procedure.Bind("VALUE_TEXT_100", value.toString().trimmed());
        break;
    case dtLongText:
        procedure.Bind("VALUE_TEXT_500", value.toString().trimmed());
        break;
    case dtYesNo:
        // Stored as 1 or 0 by the same rule Text uses for Yes and No.
        procedure.Bind("VALUE_BOOLEAN", YesNo(value) ? 1 : 0);
        break;
    case dtElement:
        procedure.Bind("VALUE_ID_ELEMENT", PositiveId(value));
        break;
    default:
        break;
    }
}

QVariant Read(const IDbRow& row, int dataType)
{
    const auto column = [&](const char* name) { return row.Value(QByteArray(name)); };
    const auto asInt = [](const QVariant& v) { return IsNull(v) ? QVariant() : QVariant(v.toInt()); };
    switch (dataType) {
    case dtInteger:
        return asInt(column("VALUE_INTEGER"));
    case dtDecimal: {
        const QVariant v = column("VALUE_FLOAT");
        return IsNull(v) ? QVariant() : QVariant(v.toDouble());
    }
    case dtDate: {
        const QVariant v = column("VALUE_DATE");
        // A date is given a midnight time, so DayNumber and Text treat it like a date-time.
        return IsNull(v) ? QVariant() : QVariant(QDateTime(v.toDate(), QTime(0, 0)));
    }
    case dtDateTime:
        return column("VALUE_DATETIME");
    case dtTime: {
        const QVariant v = column("VALUE_TIME");
        // A time is placed on day zero, so its day number is just the fraction of the day.
        return IsNull(v) ? QVariant() : QVariant(QDateTime(kDayZero, v.toTime()));
    }
    case dtDictionaryItem:
        return asInt(column("VALUE_ID_DICT_ITEM"));
    case dtShortText:
        return column("VALUE_TEXT_100");
    case dtLongText:
        return column("VALUE_TEXT_500");
    case dtYesNo:
        // Returned as stored; YesNo interprets it whenever it is shown or written.
        return column("VALUE_BOOLEAN");
    case dtElement:
        return asInt(column("VALUE_ID_ELEMENT"));
    default:
        return {};
    }
}

} // namespace AttributeValue

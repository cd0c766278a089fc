/*
 * Converts the readable, stored properties of bound gadgets to and from the text the object store
 * keeps, using Qt's meta-object system. Properties lists name and value pairs for saving, and
 * ToText formats one value. WriteText parses a text and writes it into the named property.
 * DayNumber and FromDayNumber map date-times to day numbers counted from kDayZero, with the time
 * as the fraction. IsStored decides which property types take part in either direction.
 */
#include "uPropertyText.h"

#include "cItemSerializeDb.h"
#include "helpers/uControlBind.h"
#include "helpers/uDecimalText.h"

#include <QDateTime>
#include <QMetaEnum>
#include <QTimeZone>

#include <cmath>

namespace {
const QDate kDayZero(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;

// Enumerations and sets count whatever their underlying type; any other type counts only if
// listed. Properties skips the rest, and WriteText refuses them.
bool IsStored(const QMetaProperty& property)
{
    if (property.isEnumType())
        return true;
    switch (property.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::QChar:
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QString:
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
        return true;
    default:
        return false;
    }
}

// The meta-object reads and writes gadgets through the address of their bindable base.
void* Gadget(TBaseControlBind& object)
{
    return &object;
}
const void* Gadget(const TBaseControlBind& object)
{
    return &object;
}

QString EnumText(const QMetaProperty& property, int value)
{
    const QMetaEnum enumerator = property.enumerator();
    // Set keys come joined by '|' and the store separates them with commas, so "A|B" becomes
    // "A,B".
    if (property.isFlagType())
        return QString::fromLatin1(enumerator.valueToKeys(value)).replace(QLatin1Char('|'), QLatin1Char(','));
    return QString::fromLatin1(enumerator.valueToKey(value));
}

bool ParseDouble(const QString& text, double& value)
{
    QString normal = text.trimmed();
    // A comma is taken as the decimal mark only when no point is present. "1,5" reads as 1.5,
    // while "1.234,5" keeps its comma and fails to parse.
    if (!normal.contains(QLatin1Char('.')))
        normal.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    value = normal.toDouble(&ok); // QString::toDouble always reads the C locale
    return ok;
}
} // namespace

double TPropertyText::DayNumber(const QDateTime& value)
{
    // Example: 31 Dec 1899 at 12:00 gives 1 day plus 43200000 / 86400000, which is 1.5.
    return double(kDayZero.daysTo(value.date())) + value.time().msecsSinceStartOfDay() / kMsPerDay;
}

QDateTime TPropertyText::FromDayNumber(double days)
{
    // Flooring keeps the fraction non-negative for days before kDayZero. For -1.25 the whole part
    // is -2 and the fraction 0.75, giving 28 Dec 1899 at 18:00.
    const double whole = std::floor(days);
    // The fraction is rounded to whole milliseconds. One that rounds up to a full day rolls over
    // into the next date through addMSecs.
    const auto ms = qint64(std::llround((days - whole) * kMsPerDay));
    return QDateTime(kDayZero.addDays(qint64(whole)), QTime(0, 0)).addMSecs(ms);
}

QString TPropertyText::ToText(const QMetaProperty& property, const QVariant& value)
{
    if (property.isEnumType())
        return EnumText(property, value.toInt());
    switch (property.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return TDecimalText::Shortest(value.toDouble());
    case QMetaType::QDateTime:
        return TDecimalText::Shortest(DayNumber(value.toDateTime()));
    case QMetaType::QDate:
        // A date is written as a whole day number without a fraction.
        return QString::number(kDayZero.daysTo(value.toDate()));
    case QMetaType::QTime:
        return TDecimalText::Shortest(value.toTime().msecsSinceStartOfDay() / kMsPerDay);
    case QMetaType::Char:
        return QString::number(value.toInt());
    default:
        return value.toString(); // integers in decimal, texts unchanged
    }
}

QList<TItemProperty> TPropertyText::Properties(const TBaseControlBind& object)
{
    QList<TItemProperty> list;
    const QMetaObject* meta = object.MetaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isReadable() || !IsStored(property))
            continue;
        QVariant value = property.readOnGadget(Gadget(object));
        if (property.isEnumType())
            value = EnumText(property, value.toInt());
        list.push_back({QString::fromLatin1(property.name()), value});
    }
    return list;
}

bool TPropertyText::WriteText(TBaseControlBind& object, const QString& name, const QString& text)
{
    const QMetaObject* meta = object.MetaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index < 0)
        return false;
    const QMetaProperty property = meta->property(index);
    if (!property.isWritable() || !IsStored(property))
        return false;
    QVariant value;
    if (property.isEnumType()) {
        bool ok = false;
        // Commas go back to '|' so keysToValue can read the set. An empty text for a set means no
        // flags (0) rather than a parse failure.
        const QByteArray keys = text.trimmed().toLatin1().replace(',', '|');
        const int number =
            property.isFlagType() && keys.isEmpty() ? 0 : property.enumerator().keysToValue(keys, &ok);
        if (!ok && !(property.isFlagType() && keys.isEmpty()))
            return false;
        // The int is stored under the property's own meta type, so the gadget receives its enum
        // type rather than a plain int.
        value = QVariant(property.metaType(), &number);
        return property.writeOnGadget(Gadget(object), value);
    }
    double number = 0;
    switch (property.metaType().id()) {
    case QMetaType::Bool:
        if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            value = true;
        else if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            value = false;
        else
            return false;
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        if (!ParseDouble(text, number))
            return false;
        value = number;
        break;
    case QMetaType::QDateTime:
        if (!ParseDouble(text, number))
            return false;
        value = FromDayNumber(number);
        break;
    case QMetaType::QDate:
        if (!ParseDouble(text, number))
            return false;
        // Dates and times reuse the day-number parse and keep only their own part, so a date text
        // with a fraction drops the time.
        value = FromDayNumber(number).date();
        break;
    case QMetaType::QTime:
        if (!ParseDouble(text, number))
            return false;
        value = FromDayNumber(number).time();
        break;
    case QMetaType::QString:
        value = text;
        break;
    case QMetaType::QChar:
        // Only the first character of the text is kept; an empty text gives a null QChar.
        value = text.isEmpty() ? QChar() : text.front();
        break;
    default: {
        bool ok = false;
        // Every stored type not handled above is an integer or Char, so the text must be a whole
        // decimal number. The convert below turns it into the property's type.
        const qlonglong whole = text.trimmed().toLongLong(&ok);
        if (!ok)
            return false;
        value = whole;
    }
    }
    // A value that QVariant cannot convert to the property's type is refused, not written.
    if (!value.convert(property.metaType()))
        return false;
    return property.writeOnGadget(Gadget(object), value);
}

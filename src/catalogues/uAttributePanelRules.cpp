/*
 * Decides, by data-type constant, what the attribute editor panels do with a value: whether a type
 * gets a panel, what a cleared value holds, and whether a kept value counts as changed. ResetValue
 * combines these with the dynamic-cast helpers to turn a weighing's or an element's value object
 * into the start of a new record. The function-key names for combo panels are kept here too.
 */
#include "uAttributePanelRules.h"

#include "cItemAttributeType.h"
#include "uAttributeValue.h"

namespace AttributePanel {

bool HasPanel(int dataType)
{
    // Relies on the order of the constants: the types with panels lie between dtInteger and
    // dtElement, and dtFile is the one exception inside that range.
    return dataType >= dtInteger && dataType <= dtElement && dataType != dtFile;
}

QVariant EmptyValue(int dataType)
{
    switch (dataType) {
    case dtInteger:
    case dtDictionaryItem:
    case dtElement:
        return 0;
    case dtDecimal:
        return 0.0;
    case dtShortText:
    case dtLongText:
        return QString();
    case dtYesNo:
        return false;
    default:
        // Dates, times and unknown types clear to a null QVariant.
        return {};
    }
}

bool KeptValueIsModified(int dataType, const QVariant& value)
{
    const bool isNull = AttributeValue::IsNull(value);
    switch (dataType) {
    case dtInteger:
    case dtDecimal:
    case dtYesNo:
        // Numbers and yes/no always count as set, even when 0 or false.
        return true;
    case dtDate:
    case dtDateTime:
    case dtTime:
        // A day number of 0 (midnight on day zero) counts as empty, the same as null.
        return !isNull && AttributeValue::DayNumber(value) != 0;
    case dtDictionaryItem:
    case dtElement:
        return !isNull && value.toInt() != 0;
    case dtShortText:
    case dtLongText:
        return !isNull && !value.toString().isEmpty();
    default:
        return false;
    }
}

bool IsAttributeValue(const TItemDBBase& item)
{
    return dynamic_cast<const TWeightingAttribTypeValue*>(&item) ||
           dynamic_cast<const TElemAttribTypeValue*>(&item);
}

int DataTypeOf(const TItemDBBase& item)
{
    const auto* type = dynamic_cast<const TAttributeType*>(&item);
    // Objects that are not attribute types give 0.
    return type ? type->IdDictDataType() : 0;
}

int KindOf(const TItemDBBase& item)
{
    const auto* type = dynamic_cast<const TAttributeType*>(&item);
    return type ? type->IdKind() : 0;
}

QVariant ResetValue(TItemDBBase& value, bool clear)
{
    if (!IsAttributeValue(value))
        return {};
    const int dataType = DataTypeOf(value);
    // Id 0 makes the next write store the value as a new row.
    value.SetId(0);
    if (clear) {
        value.WriteProperty(QStringLiteral("AttrValue"), EmptyValue(dataType));
        value.SetIsModified(false);
    } else {
        value.SetIsModified(KeptValueIsModified(dataType, value.ReadProperty(QStringLiteral("AttrValue"))));
    }
    return value.ReadProperty(QStringLiteral("AttrValue"));
}

QString SearchShortcut(int k)
{
    // k = 1 gives F2 and k = 11 gives F12; any k outside 1..11 gives an empty text.
    return k >= 1 && k <= 11 ? QStringLiteral("F%1").arg(k + 1) : QString();
}

QString AddShortcut(int k)
{
    return k >= 1 && k <= 11 ? QStringLiteral("Shift+F%1").arg(k + 1) : QString();
}

} // namespace AttributePanel

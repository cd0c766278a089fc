#pragma once
#include <QList>
#include <QMetaProperty>
#include <QString>
#include <QVariant>

class TBaseControlBind;
struct TItemProperty;

// Property values as the object store keeps them: numbers in decimal with "." as the mark
// whatever the locale, booleans and enumerations by their identifiers ("True", "False"), sets as
// identifiers separated by commas, date-times as day numbers (days since 30 Dec 1899, the time
// as the fraction), texts unchanged. Reading also accepts "," as the decimal mark, so values
// written under a locale with a decimal comma still load.
class TPropertyText {
public:
    // The published properties of the object that hold a value (numbers, characters,
    // enumerations, sets, texts, date-times); enumerations and sets in their name form.
    static QList<TItemProperty> Properties(const TBaseControlBind& object);
    static QString ToText(const QMetaProperty& property, const QVariant& value);
    // False when the object has no such property or the text does not convert.
    static bool WriteText(TBaseControlBind& object, const QString& name, const QString& text);

    static double DayNumber(const QDateTime& value);
    static QDateTime FromDayNumber(double days);
};

#pragma once
#include <QString>
#include <QVariant>

class IDbRow;
class TWriteProcedure;

// How an attribute value travels: shown as text by its data type, written into exactly one of
// the ten value parameters of a value procedure, read back from the column of its data type.
namespace AttributeValue {

// Null (no value) as distinct from 0, false or an empty text.
bool IsNull(const QVariant& value);
// The setter's test: a change is a different null state or a different value.
bool Differs(const QVariant& a, const QVariant& b);
// A date, time or date-time as days since 1899-12-30 (the fraction is the time of day); the
// "greater than 0" test of dates. Numbers are taken as such; anything else is 0.
double DayNumber(const QVariant& value);

// The display text of a value of a data type; empty for null and for types without a value.
QString Text(int dataType, const QVariant& value);
// Names longer than 21 characters become their first 18 and "...".
QString ShortName(const QString& name);

// The ten value inputs of a value procedure: all null but the one of the data type.
void BindValue(TWriteProcedure& procedure, int dataType, const QVariant& value);
// The value from the column of the data type; null for types without a value.
QVariant Read(const IDbRow& row, int dataType);

} // namespace AttributeValue

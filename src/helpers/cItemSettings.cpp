/*
 * Copies settings wholesale, and reads or rewrites single window places inside the
 * semicolon-separated WindowPlaces string.
 */
#include "cItemSettings.h"

#include <QStringList>

void TItemSettings::CopyFrom(const TItemSettings& source)
{
    v = source.v;
    f = source.f;
}

QRect TItemSettings::WindowPlace(const QString& name) const
{
    // Example: in "A=0,0,10,10;STATION_7=10,20,300,200", the name STATION_7 gives
    // QRect(10,20,300,200). The first entry that matches decides: a malformed match, or one with
    // no width or height, gives an invalid rect.
    for (const QString& entry : v.WindowPlaces.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (entry.section(QLatin1Char('='), 0, 0) != name)
            continue;
        const QStringList numbers = entry.section(QLatin1Char('='), 1).split(QLatin1Char(','));
        if (numbers.size() != 4)
            return {};
        int n[4];
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            n[i] = numbers[i].toInt(&ok);
            if (!ok)
                return {};
        }
        const QRect place(n[0], n[1], n[2], n[3]);
        return place.width() > 0 && place.height() > 0 ? place : QRect();
    }
    return {};
}

void TItemSettings::SetWindowPlace(const QString& name, const QRect& place)
{
    QStringList entries;
    for (const QString& entry : v.WindowPlaces.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (entry.section(QLatin1Char('='), 0, 0) != name)
            entries << entry;
    // The old entry for the name is dropped and the new one appended, then all are sorted. Equal
    // sets then give the same string, so the Color flag rises only on a real change.
    entries << QStringLiteral("%1=%2,%3,%4,%5")
                   .arg(name)
                   .arg(place.x())
                   .arg(place.y())
                   .arg(place.width())
                   .arg(place.height());
    entries.sort();
    SetWindowPlaces(entries.join(QLatin1Char(';')));
}

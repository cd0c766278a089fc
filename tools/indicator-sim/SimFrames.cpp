/*
 * Builds the byte frames the simulated indicators send, with one function per kind of frame.
 * StaticFrame chooses its layout by model id and returns an empty array for models without a
 * static layout. Weights are formatted with a fixed number of decimals, then right-justified to
 * their field width and cut when too wide.
 */
#include "SimFrames.h"

#include <cmath>

namespace {
QByteArray Number(double value, int decimals)
{
    return QByteArray::number(value, 'f', decimals);
}
QByteArray Right(const QByteArray& text, int width)
{
    // With truncate set, a longer text keeps only its left part, so "12345.67" at width 6 becomes
    // "12345.".
    return text.rightJustified(width, ' ', true);
}
// "+" or "-" and the magnitude, for the formats with a sign character of their own.
QByteArray SignChar(double value)
{
    return value < 0 ? "-" : "+";
}
} // namespace

bool SimModel::IsKnown(int model)
{
    switch (model) {
    case Dini3590E:
    case Flintec:
    case DiniDFWKR:
    case RhewaEPD1:
    case RhewaDisplay:
    case TScaleBWSM:
    case TScaleBWSMAuto:
    case SatisF1:
    case SatisF2:
        return true;
    default:
        return false;
    }
}

QByteArray SimFrames::StaticFrame(int model, double weight, int decimals, bool stable, TSimLoad load)
{
    const bool out = load != TSimLoad::Normal;
    const QByteArray magnitude = Number(std::fabs(weight), decimals);
    // OL stands for both overload and underload; each format's own field tells them apart where it
    // can.
    const QByteArray status = out ? "OL" : stable ? "ST" : "US";
    switch (model) {
    case SimModel::RhewaEPD1:
        // Answer to "<GB1>": gross weight in 8 characters and the code echoed back.
        if (out)
            return load == TSimLoad::Overload ? "___<GB>" : "---<GB>";
        return Right(Number(weight, decimals), 8) + "<GB>";
    case SimModel::RhewaDisplay: {
        const QByteArray field = out ? QByteArray("______") : Right(Number(weight, decimals), 6);
        return "\x02" + field + "  kg " + (stable ? "&" : "!") + " G    \r\n\x04";
    }
    case SimModel::SatisF1:
    case SimModel::TScaleBWSMAuto:
        // With 1 decimal, a stable 12.5 gives "ST,GS,+   12.5kg\r\n". The TScaleBWSM layout below
        // differs only by the missing comma after GS.
        return status + ",GS," + SignChar(weight) + Right(magnitude, 7) + "kg\r\n";
    case SimModel::SatisF2:
        // This format has no overload code: the indicator shows dashes instead of digits.
        return (out ? QByteArray("  ------") : Right(Number(weight, decimals), 8)) + "kg\r\n";
    case SimModel::TScaleBWSM:
        return status + ",GS" + SignChar(weight) + Right(magnitude, 7) + "kg\r\n";
    default:
        return {};
    }
}

QByteArray SimFrames::AxleRecord(int axle, double weight, int decimals)
{
    // The axle number is taken modulo 100 so it always fits two columns.
    return "AXLE " + Right(QByteArray::number(axle % 100), 2) + " W: " + Right(Number(weight, decimals), 11) +
           "kg\r\n";
}

QByteArray SimFrames::FlintecSample(double value)
{
    // The value is rounded to whole units, capped at 99999 and zero-padded, so -12.6 gives
    // "G-00013k\r".
    const long magnitude = std::lround(std::fabs(value));
    return "G" + SignChar(value) + QByteArray::number(qMin(magnitude, 99999L)).rightJustified(5, '0') + "k\r";
}

QByteArray SimFrames::ChannelFrame(const QList<TSimChannel>& channels, int decimals)
{
    QByteArray frame;
    for (const TSimChannel& c : channels) {
        if (c.Load != TSimLoad::Normal) {
            // An overloaded or underloaded channel keeps the same comma layout, with dashes in
            // place of the weight.
            frame += (c.Load == TSimLoad::Overload ? "OL" : "UL") + QByteArray(",--------,");
            continue;
        }
        frame += (c.Stable ? "ST" : "US") + QByteArray(",") + Right(Number(c.Weight, decimals), 8) + ",";
    }
    // Two stable channels of 1.5 and 2 with 1 decimal give "ST,     1.5,ST,     2.0,00\r\n".
    return frame + "00\r\n";
}

#pragma once
// Frames of each indicator model written out by hand from the wire formats, for tests and
// benchmarks.
#include <QByteArray>
#include <QStringBuilder>

#include <initializer_list>
#include <utility>

namespace Frames {
inline QByteArray Right(const QByteArray& text, int width)
{
    return text.rightJustified(width, ' ', true);
}
// 3590E axle record: 26 characters, axle in 6-7, weight in 12-22.
inline QByteArray Dini3590E(const QByteArray& axle, const QByteArray& weight)
{
    return "DYN  " + Right(axle, 2) + " WT " + Right(weight, 11) + "kg\r\n";
}
// DFWKR: status, separator, 8 characters of value, separator per channel; 4-character trailer.
inline QByteArray DiniDFWKR(std::initializer_list<std::pair<QByteArray, QByteArray>> channels)
{
    QByteArray frame;
    for (const auto& [status, value] : channels)
        frame += status + "," + Right(value, 8) + ",";
    return frame + "  \r\n";
}
inline QByteArray RhewaEPD1(const QByteArray& weight, const QByteArray& unit = "<GB>")
{
    return Right(weight, 8) + unit;
}
inline QByteArray RhewaDisplay(const QByteArray& weight, char mark = '&')
{
    return "\x02" + Right(weight, 6) + "     " + QByteArray(1, mark) + "      \r\n\x04";
}
// Satis format 1 and the continuous T-Scale format: status 1-2, sign 7, weight 8-14.
inline QByteArray SatisF1(const QByteArray& status, char sign, const QByteArray& weight)
{
    return status + ",GS," + QByteArray(1, sign) + Right(weight, 7) + "kg\r\n";
}
inline QByteArray SatisF2(const QByteArray& weight)
{
    return Right(weight, 8) + "kg\r\n";
}
// Polled T-Scale: status 1-2, sign 6, weight 7-13.
inline QByteArray TScaleBWSM(const QByteArray& status, char sign, const QByteArray& weight)
{
    return status + ",GS" + QByteArray(1, sign) + Right(weight, 7) + "kg\r\n";
}
inline QByteArray Flintec(char sign, const QByteArray& digits)
{
    return "W" + QByteArray(1, sign) + digits + "k\r";
}
inline QByteArray Flintec(int value)
{
    return Flintec(value < 0 ? '-' : '+',
                   QByteArray::number(value < 0 ? -value : value).rightJustified(5, '0'));
}
} // namespace Frames

#pragma once
#include <QString>

#include <string>

// A number as decimal digits, the way weights are rounded and shown: the stored double is first
// taken to 15 significant digits, then rounded to the wanted decimals with halves away from zero.
// Zero is never negative, so no "-0" reaches a display or the database.
class TDecimalText {
public:
    static TDecimalText Fixed(double x, int decimals);
    // Shortest text that reads back as the same double ("1234.5"), with "." as the mark.
    static QString Shortest(double x);

    QString ToString() const; // "." as the decimal mark
    double ToDouble() const;

private:
    bool m_negative = false;
    std::string m_units; // value * 10^decimals as decimal digits, no leading zeros but "0"
    int m_decimals = 0;
    double m_nonFinite = 0; // set when the input was NaN or infinite
    bool m_isFinite = true;
};

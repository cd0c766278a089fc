#include "uDecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int kSignificant = 15;

// Decimal carry, for example "129" becomes "130" and "99" becomes "100".
void IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string StripLeadingZeros(std::string digits)
{
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}
} // namespace

TDecimalText TDecimalText::Fixed(double x, int decimals)
{
    TDecimalText result;
    result.m_decimals = decimals < 0 ? 0 : decimals;
    if (!std::isfinite(x)) {
        result.m_isFinite = false;
        result.m_nonFinite = x;
        return result;
    }
    if (x == 0) {
        result.m_units = "0";
        return result;
    }

    // 15 significant digits "d.dddddddddddddde[+-]x", correctly rounded from the exact double.
    char buffer[64];
    const auto conv = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific,
                                    kSignificant - 1);
    const std::string text(buffer, conv.ptr);
    const auto ePos = text.find('e');
    std::string mantissa = text.substr(0, ePos);
    mantissa.erase(1, 1); // the decimal point after the first digit
    const int exponent = std::atoi(text.c_str() + ePos + 1);

    // Digits of the mantissa at or above 10^-decimals.
    const int kept = exponent + 1 + result.m_decimals;
    std::string units;
    if (kept >= kSignificant) {
        // The value has more integer-plus-decimal places than 15 digits cover, so zeros pad the
        // units.
        units = mantissa + std::string(std::size_t(kept - kSignificant), '0');
    } else if (kept < 0) {
        // Even the first digit lies below half a unit. For example, 0.004 with decimals 2 gives
        // exponent -3 and kept -1.
        units = "0";
    } else {
        units = mantissa.substr(0, std::size_t(kept));
        // With kept 0, no digit is kept, yet rounding may still give 1. For example, 0.6 with
        // decimals 0 has mantissa "6000…", so it rounds to "1".
        if (units.empty())
            units = "0";
        if (mantissa[std::size_t(kept)] >= '5')
            IncrementDigits(units);
    }
    result.m_units = StripLeadingZeros(units);
    // Rounding a small negative value to "0" drops the sign, so -0.001 with 2 decimals shows as
    // "0.00".
    result.m_negative = x < 0 && result.m_units != "0";
    return result;
}

QString TDecimalText::Shortest(double x)
{
    // Also catches -0.0, which to_chars would print as "-0".
    if (x == 0)
        return QStringLiteral("0");
    char buffer[64];
    const auto conv = std::to_chars(buffer, buffer + sizeof buffer, x);
    return QString::fromLatin1(buffer, int(conv.ptr - buffer));
}

QString TDecimalText::ToString() const
{
    if (!m_isFinite)
        return Shortest(m_nonFinite);
    std::string digits = m_units;
    // Pads so at least one digit stands before the point. For example, units "5" with 3 decimals
    // becomes "0005", then "0.005".
    if (int(digits.size()) <= m_decimals)
        digits.insert(0, std::size_t(m_decimals + 1 - int(digits.size())), '0');
    if (m_decimals > 0)
        digits.insert(digits.size() - std::size_t(m_decimals), 1, '.');
    if (m_negative)
        digits.insert(0, 1, '-');
    return QString::fromLatin1(digits.data(), int(digits.size()));
}

double TDecimalText::ToDouble() const
{
    if (!m_isFinite)
        return m_nonFinite;
    const std::string text = ToString().toStdString();
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

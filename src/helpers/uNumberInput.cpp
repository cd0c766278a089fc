/*
 * Decides, one character at a time, whether typed text is a number, may still become one, or never
 * can. Read converts acceptable text to a double.
 */
#include "uNumberInput.h"

namespace NumberInput {

TState Check(const QString& text, QChar decimalMark, int decimals)
{
    int digits = 0;
    int fraction = -1; // digits after the mark; -1 before any mark
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            ++digits;
            // With decimals 2, "1.234" becomes Invalid at the "4", the third fraction digit.
            if (fraction >= 0 && ++fraction > decimals)
                return TState::Invalid;
        } else if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && i == 0) {
            continue;
        } else if ((c == decimalMark || c == QLatin1Char('.')) && fraction < 0 && decimals > 0) {
            fraction = 0;
        } else {
            return TState::Invalid;
        }
    }
    // "3." has fraction 0 and "-" has no digit, so both stay Intermediate.
    return digits > 0 && fraction != 0 ? TState::Acceptable : TState::Intermediate;
}

bool Read(const QString& text, QChar decimalMark, int decimals, double& value)
{
    if (Check(text, decimalMark, decimals) != TState::Acceptable)
        return false;
    QString plain = text;
    plain.replace(decimalMark, QLatin1Char('.'));
    bool ok = false;
    value = plain.toDouble(&ok);
    return ok;
}

} // namespace NumberInput

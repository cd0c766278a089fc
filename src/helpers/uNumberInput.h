#pragma once
#include <QChar>
#include <QString>

// What a typed number may look like: digits, a sign in front, and one decimal mark, which is the
// locale's mark or "." (both always mean the same). No group separators, letters or spaces: a
// character that is not part of the number is refused, never dropped to make one up.
namespace NumberInput {
enum class TState {
    Invalid,      // not a number and cannot become one by typing more
    Intermediate, // may become one ("", "-", "3.")
    Acceptable,
};

TState Check(const QString& text, QChar decimalMark, int decimals);
// The value of an acceptable text; false otherwise.
bool Read(const QString& text, QChar decimalMark, int decimals, double& value);
} // namespace NumberInput

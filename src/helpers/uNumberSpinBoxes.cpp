#include "uNumberSpinBoxes.h"

#include "uNumberInput.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <QToolTip>

namespace {
QChar DecimalMark(const QLocale& locale)
{
    const QString mark = locale.decimalPoint();
    return mark.isEmpty() ? QLatin1Char('.') : mark.front();
}

// The editor's own locale, without group separators: what it shows it can read back.
QLocale Plain(const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain;
}

// A refused keystroke or paste is said at the field, not only left out.
void SayRefused(const QAbstractSpinBox* box, double minimum, double maximum, int decimals)
{
    const QLocale locale = Plain(box->locale());
    const QString from = locale.toString(minimum, 'f', decimals);
    const QString to = locale.toString(maximum, 'f', decimals);
    const QChar mark = DecimalMark(locale);
    QString text;
    if (decimals == 0)
        //% "Only digits and a sign: a whole number from %1 to %2."
        text = qtTrId("strtxtNumberInput002").arg(from, to);
    else if (mark == QLatin1Char('.'))
        //% "Only digits, a sign and the decimal mark \".\": a number from %1 to %2."
        text = qtTrId("strtxtNumberInput001").arg(from, to);
    else
        //% "Only digits, a sign and the decimal mark \"%3\" or \".\": a number from %1 to %2."
        text = qtTrId("strtxtNumberInput003").arg(from, to, QString(mark));
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), text, const_cast<QAbstractSpinBox*>(box),
                       {}, 4000);
}

QValidator::State Validate(const QAbstractSpinBox* box, const QString& text, double minimum, double maximum,
                           int decimals)
{
    const QChar mark = DecimalMark(box->locale());
    switch (NumberInput::Check(text, mark, decimals)) {
    case NumberInput::TState::Intermediate:
        return QValidator::Intermediate;
    case NumberInput::TState::Acceptable: {
        double value = 0;
        if (NumberInput::Read(text, mark, decimals, value) && value >= minimum && value <= maximum)
            return QValidator::Acceptable;
        // Below the minimum may still grow into range ("1" on the way to "12" with minimum 10).
        if (value >= 0 && value < minimum)
            return QValidator::Intermediate;
        break;
    }
    case NumberInput::TState::Invalid:
        break;
    }
    SayRefused(box, minimum, maximum, decimals);
    return QValidator::Invalid;
}
} // namespace

TExactDoubleSpinBox::TExactDoubleSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {}

QValidator::State TExactDoubleSpinBox::validate(QString& text, int&) const
{
    return Validate(this, text, minimum(), maximum(), decimals());
}

double TExactDoubleSpinBox::valueFromText(const QString& text) const
{
    double value = 0;
    return NumberInput::Read(text, DecimalMark(locale()), decimals(), value) ? value : this->value();
}

QString TExactDoubleSpinBox::textFromValue(double value) const
{
    const QLocale plain = Plain(locale());
    QString text = plain.toString(value, 'f', decimals());
    const QChar mark = DecimalMark(plain);
    if (m_trimZeros && text.contains(mark)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(mark))
            text.chop(1);
    }
    return text;
}

void TExactDoubleSpinBox::fixup(QString& text) const
{
    // An unfinished number ("", "-", "3.") stands for what it begins with, never for the old value.
    double value = 0;
    QString completed = text;
    if (completed.endsWith(DecimalMark(locale())) || completed.endsWith(QLatin1Char('.')))
        completed.chop(1);
    if (!NumberInput::Read(completed, DecimalMark(locale()), decimals(), value))
        value = 0;
    text = textFromValue(qBound(minimum(), value, maximum()));
}

TExactSpinBox::TExactSpinBox(QWidget* parent) : QSpinBox(parent) {}

QValidator::State TExactSpinBox::validate(QString& text, int&) const
{
    return Validate(this, text, minimum(), maximum(), 0);
}

int TExactSpinBox::valueFromText(const QString& text) const
{
    double value = 0;
    return NumberInput::Read(text, QLatin1Char('.'), 0, value) ? int(value) : this->value();
}

QString TExactSpinBox::textFromValue(int value) const
{
    return QString::number(value);
}

void TExactSpinBox::fixup(QString& text) const
{
    double value = 0;
    if (!NumberInput::Read(text, QLatin1Char('.'), 0, value))
        value = 0;
    text = textFromValue(int(qBound<double>(minimum(), value, maximum())));
}

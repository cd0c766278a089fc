/*
 * Scans the text once, copying characters and replacing each recognised placeholder with the next
 * unused argument, converted according to its letter.
 */
#include "uMessageText.h"

namespace {

bool IsConversion(QChar c)
{
    return c == QLatin1Char('s') || c == QLatin1Char('d') || c == QLatin1Char('i') || c == QLatin1Char('u') ||
           c == QLatin1Char('f');
}

QString Convert(QChar conversion, int precision, const QVariant& value)
{
    if (conversion == QLatin1Char('s'))
        return value.toString();
    if (conversion == QLatin1Char('f'))
        return QString::number(value.toDouble(), 'f', precision < 0 ? 6 : precision);
    // 'd', 'i' and 'u' all become a whole number through toLongLong.
    return QString::number(value.toLongLong());
}

} // namespace

QString FormatMessage(const QString& text, const QVariantList& args)
{
    QString result;
    result.reserve(text.size() + 16);
    qsizetype next = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A '%' as the last character is copied unchanged.
        if (text[i] != QLatin1Char('%') || i + 1 >= text.size()) {
            result += text[i];
            continue;
        }
        if (text[i + 1] == QLatin1Char('%')) {
            result += QLatin1Char('%');
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        int precision = -1;
        // "%.2f": precision reads 2 and j stops on 'f'; "%.f" gives precision 0.
        if (text[j] == QLatin1Char('.')) {
            precision = 0;
            for (++j; j < text.size() && text[j].isDigit(); ++j)
                precision = precision * 10 + text[j].digitValue();
        }
        // For an unknown letter or when the arguments are used up, only the '%' is copied and the
        // scan goes on from the next character, so "%x" stays "%x".
        if (j >= text.size() || !IsConversion(text[j]) || next >= args.size()) {
            result += text[i];
            continue;
        }
        result += Convert(text[j], precision, args[next++]);
        // The loop's ++i then steps past the conversion letter.
        i = j;
    }
    return result;
}

/*
 * Scrambles bytes and writes them as text, and undoes both steps. Encrypt XORs each byte with the
 * high byte of a running 16-bit key. The key then advances from the scrambled byte, so Decrypt can
 * advance it the same way from the bytes it reads. The scrambled bytes are packed three at a time,
 * low byte first, into 6-bit alphabet indexes. EncryptText and DecryptText wrap this over UTF-8
 * with PasswordKey.
 */
#include "uEncryptStr.h"

namespace {
constexpr quint16 kMultiplier = 52845;
constexpr quint16 kAddend = 22719;
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

quint16 NextKey(quint8 scrambled, quint16 key)
{
    // The key advances from the scrambled byte, not the plain one, so both directions feed it the
    // same input.
    return quint16((quint32(scrambled) + key) * kMultiplier + kAddend);
}

int AlphabetPosition(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return 0; // foreign characters count as the first letter
}
} // namespace

QByteArray TEncryptStr::Encrypt(const QByteArray& text, quint16 key)
{
    QByteArray scrambled;
    scrambled.reserve(text.size());
    quint16 running = key;
    for (const char ch : text) {
        const auto c = quint8(quint8(ch) ^ quint8(running >> 8));
        scrambled.append(char(c));
        running = NextKey(c, running);
    }

    QByteArray out;
    out.reserve(scrambled.size() / 3 * 4 + 3);
    // Groups of n bytes, up to 3, become n+1 characters: 3 bytes give 4, 2 give 3, 1 gives 2. No
    // padding characters are added.
    for (qsizetype i = 0; i < scrambled.size(); i += 3) {
        const qsizetype bytes = qMin<qsizetype>(3, scrambled.size() - i);
        quint32 group = 0;
        for (qsizetype b = 0; b < bytes; ++b)
            group |= quint32(quint8(scrambled[i + b])) << (8 * b);
        for (qsizetype c = 0; c <= bytes; ++c)
            out.append(kAlphabet[(group >> (6 * c)) & 63]);
    }
    return out;
}

QByteArray TEncryptStr::Decrypt(const QByteArray& text, quint16 key)
{
    QByteArray scrambled;
    scrambled.reserve(text.size() / 4 * 3 + 2);
    for (qsizetype i = 0; i < text.size(); i += 4) {
        const qsizetype chars = qMin<qsizetype>(4, text.size() - i);
        // Mirrors the n+1 rule. Two characters hold one byte and three hold two.
        if (chars < 2)
            break; // a lone character carries no whole byte
        quint32 group = 0;
        for (qsizetype c = 0; c < chars; ++c)
            group |= quint32(AlphabetPosition(text[i + c])) << (6 * c);
        for (qsizetype b = 0; b < chars - 1; ++b)
            scrambled.append(char((group >> (8 * b)) & 0xFF));
    }

    QByteArray out;
    out.reserve(scrambled.size());
    quint16 running = key;
    for (const char ch : scrambled) {
        const auto c = quint8(ch);
        out.append(char(c ^ quint8(running >> 8)));
        running = NextKey(c, running);
    }
    return out;
}

QString TEncryptStr::EncryptText(const QString& text)
{
    // The output uses only alphabet characters, so Latin-1 holds it unchanged.
    return QString::fromLatin1(Encrypt(text.toUtf8(), PasswordKey));
}

QString TEncryptStr::DecryptText(const QString& text)
{
    return QString::fromUtf8(Decrypt(text.toLatin1(), PasswordKey));
}

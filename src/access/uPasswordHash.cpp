/*
 * Derives PBKDF2-HMAC-SHA256 keys through Qt and packs the scheme, iteration count, salt and key
 * into one text separated by '$'. Verify takes the same text apart, refuses anything malformed,
 * derives a key again with the stored salt and cost, and compares the two keys without stopping at
 * the first differing byte.
 */
#include "uPasswordHash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace {
const QString kScheme = QStringLiteral("pbkdf2-sha256");
// Verify reads the cost from the stored text, so this bounds how long one check may run.
constexpr int kMaxIterations = 10'000'000; // a forged text must not stall the login

QByteArray Derive(const QString& password, const QByteArray& salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              TPasswordHash::HashBytes);
}

bool ConstantTimeEqual(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    // Every byte is visited and the differences are OR-ed together, so the time spent does not
    // depend on where the first mismatch is.
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}
} // namespace

QString TPasswordHash::Hash(const QString& password, int iterations)
{
    QByteArray salt(SaltBytes, Qt::Uninitialized);
    // The salt is filled as 32-bit words: 16 bytes make 4 words.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltBytes / 4);
    // For example, a 60000-iteration hash gives "pbkdf2-sha256$60000$" followed by 24 base64
    // characters of salt, a '$', and 44 characters of key.
    return QStringLiteral("%1$%2$%3$%4")
        .arg(kScheme)
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()),
             QString::fromLatin1(Derive(password, salt, iterations).toBase64()));
}

bool TPasswordHash::Verify(const QString& password, const QString& stored)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    // Anything that does not split into exactly four parts under our scheme, including an empty
    // string, is rejected without deriving a key.
    if (parts.size() != 4 || parts[0] != kScheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > kMaxIterations)
        return false;
    const auto salt =
        QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash =
        QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Bad base64, an empty salt, or a key of any length other than 32 bytes is rejected.
    if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != HashBytes)
        return false;
    return ConstantTimeEqual(Derive(password, salt.decoded, iterations), hash.decoded);
}

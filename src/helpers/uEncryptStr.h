#pragma once
#include <QByteArray>
#include <QString>

// Reversible scrambler for secrets kept in the settings file (database account, camera password).
// Not a cipher: it only keeps a secret from being read at a glance. The constants must never
// change, or existing settings files could no longer be read.
class TEncryptStr {
public:
    static constexpr quint16 PasswordKey = 0x4B56;

    static QByteArray Encrypt(const QByteArray& text, quint16 key);
    static QByteArray Decrypt(const QByteArray& text, quint16 key);

    // Text forms over UTF-8 bytes, with the password key.
    static QString EncryptText(const QString& text);
    static QString DecryptText(const QString& text);
};

#pragma once
#include <QString>

// Stored form of user passwords: salted PBKDF2-HMAC-SHA256 as one self-describing text,
// "pbkdf2-sha256$<iterations>$<salt base64>$<hash base64>", so the cost can rise later without
// invalidating stored passwords.
class TPasswordHash {
public:
    static constexpr int DefaultIterations = 60000;
    static constexpr int SaltBytes = 16;
    static constexpr int HashBytes = 32;

    // A new random salt every call: two users with the same password get different texts.
    static QString Hash(const QString& password, int iterations = DefaultIterations);
    // Compares in constant time; false for anything that is not a stored form of ours.
    static bool Verify(const QString& password, const QString& stored);
};

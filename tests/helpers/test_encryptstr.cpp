/*
 * Checks the text scrambler: output length for each input length, fixed pairs that must never
 * change, random round trips over every byte and key, dependence on the key, and malformed input.
 */
#include "helpers/uEncryptStr.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

TEST(EncryptStr, LengthsFollowTheGroupsOfThree)
{
    // Each full group of three bytes gives four characters and one or two leftover bytes give two
    // or three, with no padding: 7 bytes are two groups (8) plus one byte (2), so 10 characters.
    const struct {
        int Bytes;
        int Chars;
    } cases[] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 6}, {5, 7}, {6, 8}, {7, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(TEncryptStr::Encrypt(QByteArray(c.Bytes, 'a'), TEncryptStr::PasswordKey).size(), c.Chars) << c.Bytes;
}

// Fixed vectors: stored settings files depend on these staying the same in every version.
TEST(EncryptStr, FixedVectors)
{
    const struct {
        const char* Plain;
        const char* Scrambled;
    } cases[] = {
        {"", ""},
        {"a", "qA"},
        {"masterkey", "mUCRBHvEnLOa"},
        {"SYSDBA", "YMKD/ZMd"},
        {"Zażółć", "RQDYmP77O9FrfB"},
    };
    for (const auto& c : cases) {
        const QString plain = QString::fromUtf8(c.Plain);
        EXPECT_EQ(TEncryptStr::EncryptText(plain).toStdString(), c.Scrambled) << c.Plain;
        EXPECT_EQ(TEncryptStr::DecryptText(QString::fromLatin1(c.Scrambled)), plain) << c.Plain;
    }
}

TEST(EncryptStr, RoundTripsEveryByteAndKey)
{
    // The fixed seed makes all 500 rounds the same on every run; lengths run 0 to 39, bytes and
    // 16-bit keys take any value, and the output may hold only letters, digits, '+' and '/'.
    QRandomGenerator random(12345);
    for (int round = 0; round < 500; ++round) {
        QByteArray text(int(random.bounded(40)), '\0');
        for (char& ch : text)
            ch = char(random.bounded(256));
        const auto key = quint16(random.bounded(65536));
        const QByteArray scrambled = TEncryptStr::Encrypt(text, key);
        EXPECT_EQ(TEncryptStr::Decrypt(scrambled, key), text);
        for (const char ch : scrambled)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch)) || ch == '+' || ch == '/');
    }
}

TEST(EncryptStr, ScrambledTextIsNotThePlainTextAndDependsOnTheKey)
{
    const QByteArray plain = "password";
    EXPECT_NE(TEncryptStr::Encrypt(plain, 1), plain);
    EXPECT_NE(TEncryptStr::Encrypt(plain, 1), TEncryptStr::Encrypt(plain, 2));
}

TEST(EncryptStr, ForeignCharactersAndALoneTrailingCharacterDoNotCrash)
{
    // A lone trailing character decodes to no bytes, while four characters outside the alphabet
    // still decode to three bytes instead of failing.
    EXPECT_EQ(TEncryptStr::Decrypt("A", 7).size(), 0);
    EXPECT_EQ(TEncryptStr::Decrypt("**!!", 7).size(), 3);
}

#pragma once
#include <QString>

// The checks a scale's receipt logo passes before it is taken: at most 500 KB, and a picture that
// can be read. Error is the text to show; empty when the file is taken.
struct TLogoCheck {
    static constexpr qint64 MaxKilobytes = 500;
    static QString Check(const QString& path);
};

/*
 * Maps scheme names to and from the enum. For each scheme it supplies the colours that the ribbon,
 * status bar and client area are drawn with, plus a palette for the whole program. Name matching
 * is exact and case-sensitive. Anything not recognised falls back to Blue, and Blue's name is
 * returned for it, so an unknown stored name becomes "Blue" after one round trip.
 */
#include "uColorSchemes.h"

TColorScheme ColorSchemeFromName(const QString& name)
{
    // Exact comparison: "black" in lower case, or an empty name, yields Blue.
    if (name == QLatin1String("Black"))
        return TColorScheme::Black;
    if (name == QLatin1String("Silver"))
        return TColorScheme::Silver;
    return TColorScheme::Blue;
}

QString ColorSchemeName(TColorScheme scheme)
{
    switch (scheme) {
    case TColorScheme::Black:
        return QStringLiteral("Black");
    case TColorScheme::Silver:
        return QStringLiteral("Silver");
    // Blue breaks out to the shared return below the switch, which also covers any value outside
    // the enum.
    case TColorScheme::Blue:
        break;
    }
    return QStringLiteral("Blue");
}

TSchemeColors SchemeColors(TColorScheme scheme)
{
    switch (scheme) {
    case TColorScheme::Black:
        // Colours are given in the struct's field order: RibbonTop, RibbonBody, RibbonBorder,
        // GroupCaption, TabText, Accent, ClientArea, StatusBar, StatusText.
        return {QColor(0x2b, 0x2d, 0x31), QColor(0x3a, 0x3d, 0x42), QColor(0x1c, 0x1d, 0x20),
                QColor(0xb8, 0xbc, 0xc4), QColor(0xdd, 0xe1, 0xe7), QColor(0xf0, 0xa2, 0x3b),
                QColor(0x4a, 0x4e, 0x55), QColor(0x2b, 0x2d, 0x31), QColor(0xe6, 0xe8, 0xec)};
    case TColorScheme::Silver:
        return {QColor(0xd9, 0xdc, 0xe1), QColor(0xf3, 0xf4, 0xf6), QColor(0xb4, 0xb9, 0xc1),
                QColor(0x55, 0x5c, 0x66), QColor(0x2f, 0x34, 0x3b), QColor(0x6b, 0x77, 0x88),
                QColor(0xc8, 0xcc, 0xd2), QColor(0xd9, 0xdc, 0xe1), QColor(0x2f, 0x34, 0x3b)};
    case TColorScheme::Blue:
        break;
    }
    // Blue uses one colour for the tab bar, the accent and the status bar, with white status text.
    return {QColor(0x1f, 0x4e, 0x8c), QColor(0xee, 0xf3, 0xfa), QColor(0xa9, 0xbf, 0xdc),
            QColor(0x3d, 0x5a, 0x80), QColor(0xe8, 0xef, 0xf8), QColor(0x1f, 0x4e, 0x8c),
            QColor(0xb7, 0xc9, 0xe0), QColor(0x1f, 0x4e, 0x8c), QColor(0xff, 0xff, 0xff)};
}

QPalette SchemePalette(TColorScheme scheme)
{
    const TSchemeColors c = SchemeColors(scheme);
    // The dark scheme builds a full palette of its own: light text on dark bases, black
    // highlighted text on the accent colour, and one grey for disabled text.
    if (scheme == TColorScheme::Black) {
        // The one-colour constructor takes the colour as the button colour and derives every other
        // role from it; the roles set below override those derived values.
        QPalette p(QColor(0x3a, 0x3d, 0x42));
        p.setColor(QPalette::Window, QColor(0x3a, 0x3d, 0x42));
        p.setColor(QPalette::WindowText, QColor(0xe6, 0xe8, 0xec));
        p.setColor(QPalette::Base, QColor(0x2b, 0x2d, 0x31));
        p.setColor(QPalette::AlternateBase, QColor(0x33, 0x36, 0x3a));
        p.setColor(QPalette::Text, QColor(0xe6, 0xe8, 0xec));
        p.setColor(QPalette::Button, QColor(0x44, 0x48, 0x4e));
        p.setColor(QPalette::ButtonText, QColor(0xe6, 0xe8, 0xec));
        p.setColor(QPalette::ToolTipBase, QColor(0x2b, 0x2d, 0x31));
        p.setColor(QPalette::ToolTipText, QColor(0xe6, 0xe8, 0xec));
        p.setColor(QPalette::Highlight, c.Accent);
        p.setColor(QPalette::HighlightedText, Qt::black);
        p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x84, 0x8a));
        p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x84, 0x8a));
        p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x84, 0x8a));
        return p;
    }
    // Silver and Blue share one light palette that differs only in the window background. Base
    // stays white, and the accent highlights with white text. The seed colour still supplies the
    // roles not set here, such as Button.
    QPalette p(scheme == TColorScheme::Silver ? QColor(0xec, 0xed, 0xef) : QColor(0xf0, 0xf4, 0xf9));
    p.setColor(QPalette::Window,
               scheme == TColorScheme::Silver ? QColor(0xec, 0xed, 0xef) : QColor(0xf0, 0xf4, 0xf9));
    p.setColor(QPalette::WindowText, QColor(0x1e, 0x24, 0x2c));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, QColor(0x1e, 0x24, 0x2c));
    p.setColor(QPalette::ButtonText, QColor(0x1e, 0x24, 0x2c));
    p.setColor(QPalette::Highlight, c.Accent);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x9a, 0xa0, 0xa8));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9a, 0xa0, 0xa8));
    return p;
}

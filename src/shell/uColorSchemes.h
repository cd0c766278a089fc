#pragma once
#include <QColor>
#include <QPalette>
#include <QString>

// The three looks of the main window. The settings keep the name; any name but "Black" and
// "Silver" is Blue.
enum class TColorScheme { Blue, Black, Silver };

TColorScheme ColorSchemeFromName(const QString& name);
QString ColorSchemeName(TColorScheme scheme);

// Colours the ribbon, the status bar and the child area are drawn with.
struct TSchemeColors {
    QColor RibbonTop;  // tab bar and application button
    QColor RibbonBody; // the groups' background
    QColor RibbonBorder;
    QColor GroupCaption; // text under each group
    QColor TabText;      // captions of the tabs not selected
    QColor Accent;       // selected tab's line, hovered buttons
    QColor ClientArea;   // behind the child windows
    QColor StatusBar;
    QColor StatusText;
};

TSchemeColors SchemeColors(TColorScheme scheme);
// The palette of the whole program under the scheme.
QPalette SchemePalette(TColorScheme scheme);

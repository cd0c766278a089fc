#pragma once
#include <QIcon>
#include <QImage>

// The pictures of the main window's commands, drawn in code on a 32-unit grid in one flat style
// (navy outlines, a blue, an orange and a green), so they stay sharp at 16, 24, 32 and 48 pixels.
enum class TRibbonIcon {
    Scale,
    Weighings,
    Elements,
    ElementType,
    ReportWizard,
    ReportTemplates,
    Report,
    Excel,
    Users,
    Dictionaries,
    AccessRights,
    ElementTypes,
    WeighingTypes,
    Settings,
    ColorBlue,
    ColorBlack,
    ColorSilver,
    CloseAll,
    TileHoriz,
    TileVert,
    Cascade,
    Maximize,
    Minimize,
    About,
    Help,
    Support,
    Close,
    DatabaseOn,
    DatabaseOff,
    User,
    Station,
};

QIcon RibbonIcon(TRibbonIcon icon);
// One picture drawn at size x size pixels (the program's icon for the desktop is the scale's).
QImage RibbonIconImage(TRibbonIcon icon, int size);

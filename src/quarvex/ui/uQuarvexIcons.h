#pragma once
#include <QIcon>

class QStyle;

// The console's pictures: the style's standard icons for the commands, small drawn ones for the
// connection state and the languages.
enum class TQuarvexIcon {
    Close,
    NewTab,
    TableList,
    ExecuteSql,
    ExecuteScript,
    OpenFile,
    SaveFile,
    Commit,
    Rollback,
    Cancel,
    Tab
};

QIcon QuarvexIcon(const QStyle* style, TQuarvexIcon icon);
// Image 0 not connected, image 1 connected.
QIcon ConnectionIcon(bool connected);
QIcon LanguageIcon(int language);

#pragma once
#include "data/uConnectionFb.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class IAccessRights;

// The main window's commands and the right each one needs. The window builds its actions from
// this table and asks it whether a command may run, so the rules are tested without a window.
struct TMainCommand {
    const char* Name; // the action's object name
    int Right;        // 0: no right needed
};

class TMainCommands {
public:
    TMainCommands() = delete;

    // Every ribbon command with its right, in ribbon order.
    static const QList<TMainCommand>& Commands();
    // The right of a command; 0 for one without (arranging, colours, help, closing).
    static int RightOf(const QString& name);
    // Commands that work on the database's data; all of them are off while it is not connected.
    // The settings command is not one of them: it must stay reachable to repair the connection.
    static bool NeedsDatabase(const QString& name);
    // Whether the command is enabled: a database command needs the connection and, like every
    // command with a right, a level of read-only or more. Settings ask for their right only
    // while the database is connected (without it nobody is logged in). Changing one's own
    // password needs a logged-in user and no right.
    static bool IsAllowed(const QString& name, bool connected, IAccessRights* access);

    // Names of the commands the scale, element-type and report buttons stand for.
    static constexpr const char* ScaleButton = "actScale";
    static constexpr const char* ElementTypeButton = "actElementType";
    static constexpr const char* ReportButton = "actReport";
    // The logged-in user's own password.
    static constexpr const char* ChangePassword = "actChangePassword";
};

// The two texts of the status bar; refusal: why the database is not connected, when known.
QString DatabaseStatusText(bool isLocal, bool connected,
                           TConnectionFb::TRefusal refusal = TConnectionFb::TRefusal::None);
QString UserStatusText(bool connected, const QString& userName);
// What the operator is told when the connection was refused for a reason they can mend; empty
// for none. dataFolder names the station for the upgrade command.
QString DatabaseRefusalText(TConnectionFb::TRefusal refusal, const QString& database, int schemaVersion,
                            const QString& dataFolder);

// A child window keeps at least 400 x 300, except that one made smaller by arranging may stay as
// small as it is: the rule never grows a window.
QSize ChildMinimumSize(QSize current);
inline constexpr QSize ChildRuleSize(400, 300);
inline constexpr QSize MainWindowMinimumSize(500, 400);
// A window's place moved and shrunk as little as needed to lie inside the area.
QRect PlaceInside(const QRect& wanted, const QRect& area);

// The user's guide and the support tool of a language, next to the program; empty when missing.
QString UserGuideFile(int language);
QString SupportToolFile(int language);

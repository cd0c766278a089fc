#include "uMainCommands.h"

#include "cManagerLanguages.h"
#include "data/uAccessRights.h"
#include "data/uDbSchema.h"
#include "helpers/uHelpFunctions.h"
#include "uMessageText.h"

#include <QDir>
#include <QFileInfo>

const QList<TMainCommand>& TMainCommands::Commands()
{
    static const QList<TMainCommand> commands{
        {ScaleButton, 0},
        {"actWeightings", TRights::Weighings},
        {"actElements", TRights::Elements},
        {ElementTypeButton, TRights::Elements},
        {"actReportCreator", TRights::Reports},
        {"actReportTemplates", TRights::Reports},
        {ReportButton, TRights::Reports},
        {"actReportExcel", TRights::Reports},
        {"actManagingUsers", TRights::Users},
        {"actManagingDictionaries", TRights::Dictionaries},
        {"actManagingAccess", TRights::AccessRights},
        {"actManagingElemTypes", TRights::ElementTypes},
        {"actManagingWeightTypes", TRights::WeighingTypes},
        {ChangePassword, 0},
        {"actSettings", TRights::Settings},
        {"actViewStyleBlue", 0},
        {"actViewStyleBlack", 0},
        {"actViewStyleSilver", 0},
        {"actWindowCloseAll", 0},
        {"actWindowTileHoriz", 0},
        {"actWindowTileVert", 0},
        {"actWindowCascade", 0},
        {"actWindowMax", 0},
        {"actWindowMin", 0},
        {"actAppAbout", 0},
        {"actAppHelp", 0},
        {"actSupportOnline", 0},
        {"actAppClose", 0},
    };
    return commands;
}

int TMainCommands::RightOf(const QString& name)
{
    for (const TMainCommand& command : Commands())
        if (name == QLatin1String(command.Name))
            return command.Right;
    return 0;
}

bool TMainCommands::NeedsDatabase(const QString& name)
{
    return name == QLatin1String(ScaleButton) || name == QLatin1String(ChangePassword) ||
           (RightOf(name) != 0 && name != QLatin1String("actSettings"));
}

bool TMainCommands::IsAllowed(const QString& name, bool connected, IAccessRights* access)
{
    if (NeedsDatabase(name) && !connected)
        return false;
    // One's own password needs no right, only someone logged in.
    if (name == QLatin1String(ChangePassword))
        return access && access->CurrentUserId() > 0;
    const int right = RightOf(name);
    if (right == 0 || !connected)
        return true;
    return access && access->GetAccessLevel(right) >= TAccessLevels::ReadOnly;
}

QString DatabaseStatusText(bool isLocal, bool connected, TConnectionFb::TRefusal refusal)
{
    using R = TConnectionFb::TRefusal;
    //% "Local database"
    const QString mode = isLocal ? qtTrId("strtxtFormMain010")
                                 //% "Remote database"
                                 : qtTrId("strtxtFormMain011");
    QString state;
    if (connected)
        //% "Connected"
        state = qtTrId("strtxtFormMain001");
    else if (refusal == R::InUseElsewhere)
        //% "Open in another program"
        state = qtTrId("strtxtDatabaseInUseStatus");
    else if (refusal == R::OlderSchema)
        //% "Needs an upgrade"
        state = qtTrId("strtxtDatabaseOlderStatus");
    else if (refusal == R::NewerSchema)
        //% "Made for a newer Ortavel"
        state = qtTrId("strtxtDatabaseNewerStatus");
    else
        //% "Not connected"
        state = qtTrId("strtxtFormMain002");
    return FormatMessage(QStringLiteral("%s - %s"), {mode, state});
}

QString DatabaseRefusalText(TConnectionFb::TRefusal refusal, const QString& database, int schemaVersion,
                            const QString& dataFolder)
{
    using R = TConnectionFb::TRefusal;
    const QString name = QDir::toNativeSeparators(database);
    switch (refusal) {
    case R::InUseElsewhere:
        //% "The database %s is open in another program (a second Ortavel or a database tool), "
        //% "which keeps it for itself. Close that program and start Ortavel again."
        return FormatMessage(qtTrId("strtxtDatabaseInUse"), {name});
    case R::OlderSchema:
        //% "The database %1 has the schema of an older Ortavel (version %2; this program works with "
        //% "version %3). Nothing was changed. Upgrade it with ortavel-setup, which makes a backup first:\n"
        //% "ortavel-setup --data-dir \"%4\""
        return qtTrId("strtxtDatabaseOlderSchema")
            .arg(name)
            .arg(schemaVersion)
            .arg(TDbSchema::ProgramVersion())
            .arg(QDir::toNativeSeparators(QDir::cleanPath(dataFolder)));
    case R::NewerSchema:
        //% "The database %1 was upgraded for a newer Ortavel (schema version %2; this program works "
        //% "with version %3). Nothing was changed. Install that newer Ortavel on this station."
        return qtTrId("strtxtDatabaseNewerSchema").arg(name).arg(schemaVersion).arg(TDbSchema::ProgramVersion());
    case R::None:
        break;
    }
    return {};
}

QString UserStatusText(bool connected, const QString& userName)
{
    //% "Not logged in"
    return connected ? userName : qtTrId("strtxtFormMain003");
}

QSize ChildMinimumSize(QSize current)
{
    return {qMin(ChildRuleSize.width(), current.width()), qMin(ChildRuleSize.height(), current.height())};
}

namespace {
QString Existing(const QString& path)
{
    return QFileInfo::exists(path) ? path : QString();
}
} // namespace

QString UserGuideFile(int language)
{
    const QString name = language == TManagerLanguages::German ? QStringLiteral("Manual_DE.pdf")
                                                               : QStringLiteral("Manual_PL.pdf");
    return Existing(THelpFunctions::ShippedDataFolder() + QStringLiteral("help/") + name);
}

QString SupportToolFile(int language)
{
    const QString code = TManagerLanguages::Code(language).toUpper();
    if (code.isEmpty())
        return {};
    return Existing(THelpFunctions::ProgramFolder() + QStringLiteral("support/QS_") + code);
}

QRect PlaceInside(const QRect& wanted, const QRect& area)
{
    QRect place(wanted.topLeft(), wanted.size().boundedTo(area.size()));
    if (place.right() > area.right())
        place.moveRight(area.right());
    if (place.bottom() > area.bottom())
        place.moveBottom(area.bottom());
    if (place.left() < area.left())
        place.moveLeft(area.left());
    if (place.top() < area.top())
        place.moveTop(area.top());
    return place;
}

/*
 * Derives the program's file locations and small shared formatting helpers. Most data paths hang
 * off DataFolder, which is chosen in order: the ORTAVEL_DATA_DIR variable, then the shared station
 * folder if writable, then a folder under the user's home. Shipped files come from an installed
 * layout next to the program, or from the program folder itself. Folder results end in "/" so
 * callers can append file names. Weight rounding and formatting go through TDecimalText.
 */
#include "uHelpFunctions.h"

#include "OrtavelConfig.h"
#include "uDecimalText.h"
#include "uResultRec.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSerialPortInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

QString WithSeparator(QString path)
{
    // An empty path stays empty, so it never turns into the root "/".
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

bool IsWritableFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

} // namespace

QString THelpFunctions::DataFolder()
{
    const QString fromEnv = qEnvironmentVariable("ORTAVEL_DATA_DIR");
    // Relative values are resolved against the current directory, so ORTAVEL_DATA_DIR "data"
    // becomes an absolute path.
    if (!fromEnv.isEmpty())
        return WithSeparator(QDir::cleanPath(QDir(fromEnv).absolutePath()));
    const QString shared = SharedDataFolder();
    if (IsWritableFolder(shared))
        return WithSeparator(shared);
    return WithSeparator(QDir::homePath() + QStringLiteral("/.local/share/Kelvard/Ortavel"));
}

QString THelpFunctions::SharedDataFolder() { return QStringLiteral("/var/lib/kelvard/ortavel"); }
QString THelpFunctions::SettingsFile() { return DataFolder() + QStringLiteral("settings.kvd"); }
QString THelpFunctions::LogsFile() { return DataFolder() + QStringLiteral("logs/brimora_exceptions.slog"); }
QString THelpFunctions::DatabaseFolder() { return DataFolder() + QStringLiteral("database/"); }
QString THelpFunctions::LanguageFile() { return DatabaseFolder() + QStringLiteral("db_lang.kvd"); }
QString THelpFunctions::LogoFolder() { return DataFolder() + QStringLiteral("logos/"); }

QString THelpFunctions::ProgramFolder()
{
    // Empty before a QCoreApplication exists. Paths built on it then come out relative, such as
    // "translations/".
    return WithSeparator(QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString());
}

namespace {

// The installed folder when the program runs from an installed layout, else the program's own.
QString InstalledOrProgramFolder(const char* installedRelative)
{
    const QString program = THelpFunctions::ProgramFolder();
    // With no program folder there is nothing to check the installed layout against.
    if (program.isEmpty())
        return program;
    const QString installed = QDir::cleanPath(program + QLatin1String(installedRelative));
    return WithSeparator(QFileInfo(installed).isDir() ? installed : program);
}

} // namespace

QString THelpFunctions::ShippedDataFolder() { return InstalledOrProgramFolder(ORTAVEL_INSTALLED_DATA_FOLDER); }
QString THelpFunctions::ShippedLibraryFolder() { return InstalledOrProgramFolder(ORTAVEL_INSTALLED_LIBRARY_FOLDER); }
QString THelpFunctions::ReportsFolder() { return ShippedDataFolder() + QStringLiteral("reports/"); }
QString THelpFunctions::TranslationsFolder() { return ProgramFolder() + QStringLiteral("translations/"); }
QString THelpFunctions::CameraHelpProgram() { return ProgramFolder() + QStringLiteral("cameraHelp/camera-help"); }

QString THelpFunctions::TemporaryFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    // Falls back to a per-user folder under the temp path, so users do not share one folder.
    if (base.isEmpty())
        base = QDir::tempPath() + QStringLiteral("/ortavel-") + qEnvironmentVariable("USER");
    const QString folder = base + QStringLiteral("/view");
    QDir().mkpath(folder);
    // Owner-only access is reapplied on every call, even to a folder that already exists.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return WithSeparator(folder);
}

QString THelpFunctions::VersionText()
{
    return QStringLiteral(ORTAVEL_VERSION_TEXT);
}

QString THelpFunctions::TitleWithVersion(const QString& title)
{
    return title + QStringLiteral(" - ") + VersionText();
}

int THelpFunctions::SerialPorts(QStringList& ports)
{
    ports.clear();
    const auto available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo& info : available)
        ports << info.systemLocation();
    SortPortNames(ports);
    return int(ports.size());
}

void THelpFunctions::SortPortNames(QStringList& ports)
{
    // Plain string order, so "/dev/ttyS10" sorts before "/dev/ttyS2".
    std::sort(ports.begin(), ports.end());
}

double THelpFunctions::RoundToAccuracy(int decimals, double x)
{
    // Round-trips through decimal text, so 2.345 with 2 decimals gives the double nearest 2.35.
    return TDecimalText::Fixed(x, decimals).ToDouble();
}

QString THelpFunctions::FormatWeight(int decimals, double x)
{
    // A negative decimal count means no rounding, only the shortest round-trip text.
    QString text = decimals < 0 ? TDecimalText::Shortest(x) : TDecimalText::Fixed(x, decimals).ToString();
    const QString point = QLocale().decimalPoint();
    // Replaces the '.' from TDecimalText with the locale's mark. For example, 2.35 becomes "2,35"
    // in a comma locale.
    if (point != QLatin1String("."))
        text.replace(QLatin1Char('.'), point);
    return text;
}

QString THelpFunctions::DateTimeText(const QDateTime& value)
{
    return QLocale().toString(value, QLocale::ShortFormat);
}

bool THelpFunctions::CreateFolders(const QString& path)
{
    return !path.isEmpty() && QDir().mkpath(path);
}

qint64 THelpFunctions::FileSizeKb(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return 0;
    // Rounds to the nearest kilobyte: 1535 bytes gives 1, and 1536 bytes gives 2. Anything that is
    // not a regular file gives 0.
    return (info.size() + 512) / 1024;
}

void THelpFunctions::ResetResult(TResultRec& result) { result.Reset(); }

bool THelpFunctions::IsDeletableId(const QVariant& id)
{
    // Empty or non-numeric ids count as deletable. Only the numbers 1 to 300 are refused.
    if (!id.isValid() || id.isNull())
        return true;
    bool ok = false;
    const qlonglong value = id.toLongLong(&ok);
    if (!ok)
        return true;
    return value < 1 || value > 300;
}

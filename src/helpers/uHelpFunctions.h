#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

struct TResultRec;

// Stateless routines shared by every subsystem: where files live, version text, serial ports,
// weight rounding and formatting, and the default-row rule for ids.
class THelpFunctions {
public:
    THelpFunctions() = delete;

    // Folders end with a separator, like the paths built on them.
    static QString DataFolder();
    // The station's shared data folder the package makes (used when it exists and is writable).
    static QString SharedDataFolder();
    static QString SettingsFile();
    static QString LogsFile();
    static QString DatabaseFolder();
    static QString LanguageFile();
    static QString LogoFolder();
    static QString ProgramFolder();
    // The files shipped with the programs (db/, reports/, help/): the installed package's share/ortavel/
    // when it lies beside the program's bin/, else the program's own folder (a build tree).
    static QString ShippedDataFolder();
    // The program's private libraries (the SQL console): the installed lib/ortavel/ beside bin/, else
    // the program's own folder.
    static QString ShippedLibraryFolder();
    static QString ReportsFolder();
    static QString TranslationsFolder();
    static QString CameraHelpProgram();
    // Private per-user folder for files written only to be viewed (photos, exports).
    static QString TemporaryFolder();

    static QString VersionText(); // "1.0.0.0"
    static QString TitleWithVersion(const QString& title);

    // Sorted device paths of the serial ports into ports; returns their count.
    static int SerialPorts(QStringList& ports);
    // The order the port list is shown in: by device path.
    static void SortPortNames(QStringList& ports);

    static double RoundToAccuracy(int decimals, double x);
    static double RoundTo2(double x) { return RoundToAccuracy(2, x); }
    // Fixed-point text with the locale's decimal mark; general text for negative decimals.
    static QString FormatWeight(int decimals, double x);
    static QString Format2(double x) { return FormatWeight(2, x); }
    static QString DateTimeText(const QDateTime& value);

    static bool CreateFolders(const QString& path);
    static qint64 FileSizeKb(const QString& path);
    static void ResetResult(TResultRec& result);

    // False for ids 1..300, the rows shipped with the database.
    static bool IsDeletableId(const QVariant& id);
};

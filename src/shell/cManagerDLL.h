#pragma once
#include "quarvex/QuarvexApi.h"

#include <QLibrary>
#include <QLoggingCategory>
#include <QString>

#include <cstdint>
#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcSqlConsole)

// The SQL console library, loaded at run time the first time a console is opened and kept until
// the program ends. The program never links it: a station without the file still runs.
class TManagerDLL {
public:
    // Made on first use; FreeInstance closes the consoles and unloads the library.
    static TManagerDLL& Instance();
    static void FreeInstance();

    TManagerDLL() = default;
    ~TManagerDLL();
    TManagerDLL(const TManagerDLL&) = delete;
    TManagerDLL& operator=(const TManagerDLL&) = delete;

    // The library file beside the running program (absolute).
    static QString DefaultLibraryFile();

    // Loads the library from path (empty: DefaultLibraryFile) unless one is loaded already, and
    // initialises it once. A file that cannot be loaded or lacks one of the entry points is left
    // unloaded, so the next call tries again; then false with LastError naming the file.
    bool LoadConsole(const QString& path = {});
    // Opens one more console on the attachment at clientHandle; false when nothing is loaded.
    bool ShowConsole(std::uintptr_t clientHandle, int languageId);
    // Closes every console still open and unloads the library.
    void UnloadConsole();

    bool IsLoaded() const { return m_show != nullptr; }
    // The file that is loaded, or empty.
    QString LoadedFile() const { return IsLoaded() ? m_library->fileName() : QString(); }
    QString LastError() const { return m_lastError; }

private:
    bool Fail(const QString& text);

    std::unique_ptr<QLibrary> m_library;
    TShowQuarvex m_show = nullptr;
    TUnInitializeQuarvex m_unInitialize = nullptr;
    QString m_lastError;
};

#include "cManagerDLL.h"

#include "helpers/uHelpFunctions.h"
#include "uMessageText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

Q_LOGGING_CATEGORY(lcSqlConsole, "ortavel.shell.sqlconsole", QtInfoMsg)

namespace {
std::unique_ptr<TManagerDLL>& Slot()
{
    static std::unique_ptr<TManagerDLL> instance;
    return instance;
}
} // namespace

TManagerDLL& TManagerDLL::Instance()
{
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<TManagerDLL>();
    return *slot;
}

void TManagerDLL::FreeInstance()
{
    Slot().reset();
}

TManagerDLL::~TManagerDLL()
{
    UnloadConsole();
}

QString TManagerDLL::DefaultLibraryFile()
{
    return THelpFunctions::ShippedLibraryFolder() + QLatin1String(QuarvexLibraryFile);
}

bool TManagerDLL::Fail(const QString& text)
{
    m_lastError = text;
    qCWarning(lcSqlConsole).noquote() << text;
    return false;
}

bool TManagerDLL::LoadConsole(const QString& path)
{
    m_lastError.clear();
    if (IsLoaded())
        return true;
    // Always by absolute path: a bare name would let the loader search the library path for a
    // file of that name.
    const QString file = path.isEmpty() ? DefaultLibraryFile() : QFileInfo(path).absoluteFilePath();
    if (!QFileInfo(file).isFile())
        //% "The SQL console cannot be opened: the library %s was not found."
        return Fail(FormatMessage(qtTrId("strtxtManagerDLL003"), {file}));
    auto library = std::make_unique<QLibrary>(file);
    if (!library->load())
        //% "The SQL console cannot be opened: the library %s could not be loaded (%s)."
        return Fail(FormatMessage(qtTrId("strtxtManagerDLL001"), {file, library->errorString()}));
    const auto initialize = reinterpret_cast<TInitializeQuarvex>(library->resolve(QuarvexInitializeName));
    const auto show = reinterpret_cast<TShowQuarvex>(library->resolve(QuarvexShowName));
    const auto unInitialize =
        reinterpret_cast<TUnInitializeQuarvex>(library->resolve(QuarvexUnInitializeName));
    for (const auto& [found, name] : {std::pair{initialize != nullptr, QuarvexInitializeName},
                                      std::pair{show != nullptr, QuarvexShowName},
                                      std::pair{unInitialize != nullptr, QuarvexUnInitializeName}}) {
        if (found)
            continue;
        // Not our console library (or a broken one): nothing of it is kept.
        library->unload();
        //% "The SQL console cannot be opened: the library %s has no function %s."
        return Fail(FormatMessage(qtTrId("strtxtManagerDLL002"), {file, QString::fromLatin1(name)}));
    }
    initialize();
    m_library = std::move(library);
    m_show = show;
    m_unInitialize = unInitialize;
    qCInfo(lcSqlConsole).noquote() << "console library loaded from" << file;
    return true;
}

bool TManagerDLL::ShowConsole(std::uintptr_t clientHandle, int languageId)
{
    if (!IsLoaded())
        return false;
    m_show(clientHandle, 0, languageId);
    return true;
}

void TManagerDLL::UnloadConsole()
{
    if (!m_library)
        return;
    // The consoles work on the program's attachment: they must be gone before it is detached.
    m_unInitialize();
    m_show = nullptr;
    m_unInitialize = nullptr;
    if (!m_library->unload())
        qCWarning(lcSqlConsole).noquote() << "console library not unloaded:" << m_library->errorString();
    m_library.reset();
    qCInfo(lcSqlConsole) << "consoles closed and console library unloaded";
}

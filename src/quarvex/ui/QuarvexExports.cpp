// The library's three entry points, as the host looks them up by name.
#include "QuarvexApi.h"
#include "uQuarvexLibrary.h"
#include "uQuarvexLog.h"

#include <memory>

namespace {

std::unique_ptr<TQuarvexLibrary>& Library()
{
    static std::unique_ptr<TQuarvexLibrary> library;
    return library;
}

} // namespace

extern "C" {

Q_DECL_EXPORT void InitializeQuarvex()
{
    if (!Library())
        Library() = std::make_unique<TQuarvexLibrary>();
}

Q_DECL_EXPORT void ShowQuarvex(std::uintptr_t clientHandle, std::uint32_t databaseHandle, int language)
{
    if (!Library()) {
        qCWarning(lcQuarvexUi) << "ShowQuarvex before InitializeQuarvex";
        InitializeQuarvex();
    }
    Library()->Show(clientHandle, isc_db_handle(databaseHandle), language);
}

Q_DECL_EXPORT void UnInitializeQuarvex()
{
    Library().reset();
}

} // extern "C"

// The exports keep the signatures the host resolves them with.
static_assert(std::is_same_v<decltype(&InitializeQuarvex), TInitializeQuarvex>);
static_assert(std::is_same_v<decltype(&ShowQuarvex), TShowQuarvex>);
static_assert(std::is_same_v<decltype(&UnInitializeQuarvex), TUnInitializeQuarvex>);

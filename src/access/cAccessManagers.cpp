#include "cAccessManagers.h"

#include "data/uConnectionFb.h"

#include <memory>

namespace {
std::unique_ptr<TAccessManagers>& Slot()
{
    static std::unique_ptr<TAccessManagers> slot;
    return slot;
}
} // namespace

// Users and dictionaries keep a reference to this object and ask it only after construction.
TAccessManagers::TAccessManagers(TConnectionFb& connection)
    : Users(connection, *this), Dictionaries(connection, *this), AccessGroups(connection, Users, Dictionaries)
{
}

TAccessManagers& TAccessManagers::Instance()
{
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<TAccessManagers>(*TConnectionFb::AccessInstance(TConnectionFb::arCreate));
    return *slot;
}

void TAccessManagers::FreeInstance()
{
    Slot().reset();
}

#pragma once
// Both execution managers made the way the console makes them, for tests that hold for each.
#include "QuarvexTestDb.h"
#include "cExecClientSqlManager.h"
#include "cExecDbHandleSqlManager.h"

#include <memory>
#include <ostream>

enum class TRoute { Client, DbHandle };

inline std::ostream& operator<<(std::ostream& out, TRoute route)
{
    return out << (route == TRoute::Client ? "Client" : "DbHandle");
}

inline std::unique_ptr<TExecSqlManager> MakeManager(TRoute route, TQuarvexTestDb* db)
{
    if (route == TRoute::Client)
        return std::make_unique<TExecClientSqlManager>(db ? db->ClientHandle() : 0);
    return std::make_unique<TExecDbHandleSqlManager>(db ? db->DatabaseHandle() : 0);
}

#pragma once
#include "cExecSqlManager.h"

#include <QtGlobal>

#include <ibase.h>
#include <memory>

// How one console reaches the database, fixed when it is shown: the host's open attachment (its
// client handle), or, without one, a native attachment handle. Neither is ever detached here.
class TConsoleConnection {
public:
    TConsoleConnection(quintptr clientHandle, isc_db_handle databaseHandle);

    bool DbHandleMode() const { return m_client == 0; }
    bool IsConnected() const { return m_connected; }
    // A page's own manager on this connection.
    std::unique_ptr<TExecSqlManager> MakeManager() const;

private:
    quintptr m_client;
    isc_db_handle m_database;
    bool m_connected = false;
};

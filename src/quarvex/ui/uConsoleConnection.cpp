#include "uConsoleConnection.h"

#include "cExecClientSqlManager.h"
#include "cExecDbHandleSqlManager.h"
#include "uQuarvexLog.h"

TConsoleConnection::TConsoleConnection(quintptr clientHandle, isc_db_handle databaseHandle)
    : m_client(clientHandle), m_database(clientHandle ? 0 : databaseHandle)
{
    if (m_client) {
        // The host hands over an attachment it holds open; asking the server here would wait behind
        // any statement another console runs on it, so its word is taken.
        m_connected = true;
    } else if (m_database) {
        // A native handle is looked up in the client library's table: a stale one is refused
        // safely.
        ISC_STATUS_ARRAY status;
        m_connected = fb_ping(status, &m_database) == 0;
        if (!m_connected)
            qCWarning(lcQuarvexUi) << "the database handle given is not an open attachment";
    }
}

std::unique_ptr<TExecSqlManager> TConsoleConnection::MakeManager() const
{
    if (DbHandleMode())
        return std::make_unique<TExecDbHandleSqlManager>(m_database);
    return std::make_unique<TExecClientSqlManager>(m_client);
}

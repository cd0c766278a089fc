/*
 * Builds a fresh database for the SYSDBA user from the source tree's scripts in a temporary
 * folder, and disconnects it when the object is destroyed.
 */
#include "TestDatabase.h"

#include "data/uDbSchema.h"

#include <gtest/gtest.h>

#include <stdexcept>

TTestDatabase::TTestDatabase() : m_connection(std::make_unique<TConnectionFb>())
{
    // Without a folder there is no path for the database, so construction stops here.
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder for the test database");
    try {
        TDbSchema::CreateDatabase(*m_connection, Location(), ScriptFolder(), false);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "creating the test database failed: " << e.what();
        // Rethrows after recording the failure, so no test runs on a half-made database.
        throw;
    }
}

TTestDatabase::~TTestDatabase()
{
    m_connection->Disconnect();
}

TDbLocation TTestDatabase::Location() const
{
    TDbLocation location;
    location.Path = Path();
    location.User = QStringLiteral("SYSDBA");
    return location;
}

QString TTestDatabase::ScriptFolder()
{
    return QStringLiteral(ORTAVEL_DB_DIR);
}

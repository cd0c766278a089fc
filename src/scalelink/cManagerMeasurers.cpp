/*
 * Process-wide holder for the indicator model and connection kind lists. Each list is filled from
 * TServiceMeasurer while it is empty, then returned as cached.
 */
#include "cManagerMeasurers.h"

TManagerMeasurers& TManagerMeasurers::Instance()
{
    static TManagerMeasurers instance;
    return instance;
}

const TItemList<TMeasurer>& TManagerMeasurers::GetMeasurers()
{
    if (m_measurers.empty())
        TServiceMeasurer::GetMeasurers(m_measurers);
    return m_measurers;
}

const TItemList<TMeasurerConnection>& TManagerMeasurers::GetConnections()
{
    if (m_connections.empty())
        TServiceMeasurer::GetConnections(m_connections);
    return m_connections;
}

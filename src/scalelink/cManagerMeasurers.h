/*
 * Declares a singleton that caches the model list and the connection kind list. The caption and
 * settings lookups pass straight through to TServiceMeasurer with no caching, so each call
 * rebuilds its answer.
 */
#pragma once
#include "cServiceMeasurer.h"

// The indicator model and connection kind lists, built on first request and never changed.
class TManagerMeasurers {
public:
    static TManagerMeasurers& Instance();

    const TItemList<TMeasurer>& GetMeasurers();
    const TItemList<TMeasurerConnection>& GetConnections();
    QString GetMeasurerCaption(int idMeasurer, int idMeasurerConnection) const
    {
        return TServiceMeasurer::GetMeasurerCaption(idMeasurer, idMeasurerConnection);
    }
    void GetMeasurerSettings(int idMeasurer, int idMeasurerConnection,
                             std::vector<TItemMeasurerSetting>& list) const
    {
        TServiceMeasurer::GetMeasurerSettings(idMeasurer, idMeasurerConnection, list);
    }

private:
    // Filled by GetMeasurers on the first call that finds it empty and never cleared afterwards,
    // so the returned reference stays valid.
    TItemList<TMeasurer> m_measurers;
    TItemList<TMeasurerConnection> m_connections;
};

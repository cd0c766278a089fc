#pragma once
#include "cItemMeasurer.h"
#include "cItemMeasurerSetting.h"

#include <QString>

#include <vector>

// The fixed lists of indicator models and connection kinds, and the settings each indicator must
// be given to talk to the program. Nothing is stored anywhere.
class TServiceMeasurer {
public:
    static void GetMeasurers(TItemList<TMeasurer>& list);
    static void GetConnections(TItemList<TMeasurerConnection>& list);
    // The note shown above the settings pairs; empty for models without one.
    static QString GetMeasurerCaption(int idMeasurer, int idMeasurerConnection);
    // Empties the list; then, for a serial connection only, the model's pairs in display order.
    static void GetMeasurerSettings(int idMeasurer, int idMeasurerConnection,
                                    std::vector<TItemMeasurerSetting>& list);
};

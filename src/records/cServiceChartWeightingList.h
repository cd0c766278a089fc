#pragma once
#include "cItemWeighting.h"

#include <functional>

class TConnectionFb;

// The weighings of the chart: those of the filter's period, scale and type, in time order, the
// deleted ones apart. The scale and type are bound parameters of the statement.
class TServiceChartWeightingList {
public:
    explicit TServiceChartWeightingList(std::function<TConnectionFb*()> connection);
    bool Load(const TInputForRefreshList& filter, TItemList<TWeighting>& list,
              TItemList<TWeighting>& deleted) const;

private:
    std::function<TConnectionFb*()> m_connection;
};

#pragma once
#include "cServiceChartWeightingList.h"

#include <memory>

class TConnectionFb;

// The net weights of a period for the chart: the weighings and, apart, the deleted ones, both
// in time order. The window sets the filter's scale and type; Refresh sets its dates.
class TManagerChartWeightingList {
public:
    explicit TManagerChartWeightingList(TConnectionFb& connection);
    TManagerChartWeightingList(const TManagerChartWeightingList&) = delete;
    TManagerChartWeightingList& operator=(const TManagerChartWeightingList&) = delete;
    static TManagerChartWeightingList& Instance();
    static void FreeInstance();

    bool Refresh(const QDateTime& dateStart, const QDateTime& dateStop);
    void Clear();
    // The earliest first / latest last weighing of both lists; the filter's dates when both are empty.
    QDateTime FirstDate() const;
    QDateTime LastDate() const;
    bool HasSinglePoint() const { return m_list.size() + m_deleted.size() == 1; }
    // The first weighing's net, of the deleted list when the list is empty; 0 when both are.
    double FirstNet() const;

    TInputForRefreshList& Filter() { return m_filter; }
    const TItemList<TWeighting>& List() const { return m_list; }
    const TItemList<TWeighting>& DeletedList() const { return m_deleted; }

private:
    TServiceChartWeightingList m_service;
    TInputForRefreshList m_filter;
    TItemList<TWeighting> m_list;
    TItemList<TWeighting> m_deleted;
};

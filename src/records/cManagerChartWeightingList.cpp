/*
 * Keeps one lazily created chart-list manager, bound to the shared database connection. It loads
 * the weighings and deleted weighings of a period, and it gives the chart its date bounds and a
 * starting net weight.
 */
#include "cManagerChartWeightingList.h"

#include "data/uConnectionFb.h"

namespace {
std::unique_ptr<TManagerChartWeightingList>& Slot()
{
    // This static lives until FreeInstance resets it. The next Instance call then builds a new
    // manager.
    static std::unique_ptr<TManagerChartWeightingList> instance;
    return instance;
}
} // namespace

TManagerChartWeightingList::TManagerChartWeightingList(TConnectionFb& connection)
    : m_service([c = &connection] { return c; })
{
}

TManagerChartWeightingList& TManagerChartWeightingList::Instance()
{
    auto& slot = Slot();
    if (!slot)
        slot = std::make_unique<TManagerChartWeightingList>(
            *TConnectionFb::AccessInstance(TConnectionFb::arCreate));
    return *slot;
}

void TManagerChartWeightingList::FreeInstance()
{
    Slot().reset();
}

bool TManagerChartWeightingList::Refresh(const QDateTime& dateStart, const QDateTime& dateStop)
{
    // Only the dates are written, so the scale and type that the window set on the filter are
    // kept.
    m_filter.DateStart = dateStart;
    m_filter.DateStop = dateStop;
    return m_service.Load(m_filter, m_list, m_deleted);
}

void TManagerChartWeightingList::Clear()
{
    m_list.clear();
    m_deleted.clear();
}

QDateTime TManagerChartWeightingList::FirstDate() const
{
    if (m_list.empty() && m_deleted.empty())
        return m_filter.DateStart;
    if (m_list.empty())
        return m_deleted.front()->CreationDate();
    if (m_deleted.empty())
        return m_list.front()->CreationDate();
    // Both lists are in time order, so the earlier of the two first entries starts the range.
    return std::min(m_list.front()->CreationDate(), m_deleted.front()->CreationDate());
}

QDateTime TManagerChartWeightingList::LastDate() const
{
    if (m_list.empty() && m_deleted.empty())
        return m_filter.DateStop;
    if (m_list.empty())
        return m_deleted.back()->CreationDate();
    if (m_deleted.empty())
        return m_list.back()->CreationDate();
    return std::max(m_list.back()->CreationDate(), m_deleted.back()->CreationDate());
}

double TManagerChartWeightingList::FirstNet() const
{
    if (!m_list.empty())
        return m_list.front()->ValueNet();
    // The deleted list is used only when the main list is empty.
    return m_deleted.empty() ? 0 : m_deleted.front()->ValueNet();
}

#include "cManagerWeightingList.h"

#include "data/uAccessRights.h"
#include "data/uConnectionFb.h"

TManagerWeightingList::TManagerWeightingList(TConnectionFb& connection, IAccessRights& access)
    : m_access(access), m_service([c = &connection] { return c; })
{
}

bool TManagerWeightingList::OpenList(const QDateTime& dateStart, const QDateTime& dateStop)
{
    std::vector<TWeightingListRow> rows;
    const bool read = m_service.ReadList(dateStart, dateStop, rows);
    m_model.SetRows(std::move(rows));
    return read;
}

bool TManagerWeightingList::OpenSearch(const QDateTime& dateStart, const QDateTime& dateStop)
{
    std::vector<TWeightingListRow> rows;
    const bool read = m_service.ReadSearch(dateStart, dateStop, m_searcher, rows);
    m_model.SetRows(std::move(rows));
    return read;
}

void TManagerWeightingList::DeleteWeighing(int idWeighting, TResultRec& result)
{
    result = m_service.DeleteWeighing(idWeighting, m_access.CurrentUserId());
}

bool TManagerWeightingList::LoadAxles(int idWeighting, TItemList<TItemWeightAxis>& axles) const
{
    return m_service.LoadAxles(idWeighting, axles);
}

bool TManagerWeightingList::LoadAttributeValues(int idWeighting,
                                                TItemList<TWeightingAttribTypeValue>& values) const
{
    return m_service.LoadAttributeValues(idWeighting, values);
}

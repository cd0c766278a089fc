#pragma once
#include "cItemWeightingSearcher.h"
#include "cManagerVSTDetail.h"
#include "cServiceWeightingList.h"
#include "cWeightingListModel.h"
#include "uWeightingListView.h"

#include <memory>

class IAccessRights;
class TConnectionFb;

// The weighings list and its search: the rows the grid shows (a read-only table model), the
// search criteria, and the details and delete of one weighing. The program keeps one (Instance);
// a test makes its own on its database.
class TManagerWeightingList {
public:
    TManagerWeightingList(TConnectionFb& connection, IAccessRights& access);
    TManagerWeightingList(const TManagerWeightingList&) = delete;
    TManagerWeightingList& operator=(const TManagerWeightingList&) = delete;
    // The program's instance, defined with the program's other managers (shell/uProgramManagers.cpp).
    static TManagerWeightingList& Instance();
    static void FreeInstance();

    // Invalid dates leave that end of the period open. False when the rows could not be read;
    // the model then holds the rows read so far.
    bool OpenList(const QDateTime& dateStart, const QDateTime& dateStop);
    bool OpenSearch(const QDateTime& dateStart, const QDateTime& dateStop);
    void CloseList() { m_model.Clear(); }
    void DeleteWeighing(int idWeighting, TResultRec& result);
    bool LoadAxles(int idWeighting, TItemList<TItemWeightAxis>& axles) const;
    bool LoadAttributeValues(int idWeighting, TItemList<TWeightingAttribTypeValue>& values) const;

    // The detail tree of one listed weighing: its row, with its attribute values and axles read.
    std::vector<std::unique_ptr<TItemWeightVSTDetail>> DetailTree(const TWeightingListRow& row,
                                                                  const TWeightingListLookups& lookups) const;

    TWeightingListModel& Model() { return m_model; }
    TWeightingSearcher& Searcher() { return m_searcher; }
    const TServiceWeightingList& Service() const { return m_service; }

private:
    IAccessRights& m_access;
    TServiceWeightingList m_service;
    TWeightingListModel m_model;
    TWeightingSearcher m_searcher;
};

#pragma once
#include "cItemWeightAxis.h"
#include "cWeightingListModel.h"
#include "catalogues/cItemAttributeType.h"
#include "helpers/uResultRec.h"

#include <QDateTime>

#include <functional>
#include <vector>

class TConnectionFb;
class TWeightingSearcher;

// Reads of the weighings list: the weighings of a period, the search, the axles and attribute
// values of one weighing; and its one write, the delete (a mark: the weighing stays stored).
// Reads log their errors, keep the rows read so far and return false.
class TServiceWeightingList {
public:
    explicit TServiceWeightingList(std::function<TConnectionFb*()> connection);

    // An invalid date leaves that end of the period open.
    bool ReadList(const QDateTime& dateStart, const QDateTime& dateStop,
                  std::vector<TWeightingListRow>& rows) const;
    // The searcher's period only WithDates; its number only WithIdWeighting; its text as typed.
    bool ReadSearch(const QDateTime& dateStart, const QDateTime& dateStop, const TWeightingSearcher& searcher,
                    std::vector<TWeightingListRow>& rows) const;
    bool LoadAxles(int idWeighting, TItemList<TItemWeightAxis>& axles) const;
    // For display: dictionary entries and elements by name; an element of the customers' type
    // (element type 1) followed by its own texts, one per line (CR).
    bool LoadAttributeValues(int idWeighting, TItemList<TWeightingAttribTypeValue>& values) const;
    // Marks the weighing deleted as idUser; a user without the right is refused with
    // strtxtServiceWeightingList001 and Status the weighing's id.
    TResultRec DeleteWeighing(int idWeighting, int idUser) const;

    // The element type whose elements show their texts with them.
    static constexpr int ElementTypeWithTexts = 1;

private:
    bool ReadRows(const QByteArray& procedure, const QList<QVariant>& params,
                  std::vector<TWeightingListRow>& rows) const;

    std::function<TConnectionFb*()> m_connection;
};

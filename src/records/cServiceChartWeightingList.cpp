/*
 * Reads the chart's weighings in one transaction from WEIGHTING_SELECT_LIST, filtered by the
 * request's period, scale and weighing type and ordered by creation date, and splits them by their
 * deleted flag into two lists. Both lists are cleared first, so on a missing connection or a
 * database error the caller gets empty or partly filled lists and false. Errors are logged rather
 * than passed on.
 */
#include "cServiceChartWeightingList.h"

#include "data/uConnectionFb.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "data/uServiceBase.h"
#include "helpers/uExceptionLog.h"
#include "uWeighingRows.h"

TServiceChartWeightingList::TServiceChartWeightingList(std::function<TConnectionFb*()> connection)
    : m_connection(std::move(connection))
{
}

bool TServiceChartWeightingList::Load(const TInputForRefreshList& filter, TItemList<TWeighting>& list,
                                      TItemList<TWeighting>& deleted) const
{
    list.clear();
    deleted.clear();
    // With no provider a null pointer is passed on, and IsConnected decides that case.
    TConnectionFb* connection = m_connection ? m_connection() : nullptr;
    if (!TServiceBase::IsConnected(connection))
        return false;
    try {
        TFbTransaction transaction(*connection, true);
        TFbQuery query(transaction);
        // Each id is bound twice: an id of 0 or less makes the first test true and turns that
        // filter off. For example IdScale 0 lists every scale, IdScale 5 only scale 5. The cast
        // gives that lone parameter an integer type.
        query.Prepare(QStringLiteral("select * from WEIGHTING_SELECT_LIST(?, ?) "
                                     "where (cast(? as integer) <= 0 or ID_SCALE = ?) "
                                     "and (cast(? as integer) <= 0 or ID_WEIGHTING_TYPE = ?) "
                                     "order by creation_date asc"));
        query.SetParam(0, WeighingRows::DateParam(filter.DateStart));
        query.SetParam(1, WeighingRows::DateParam(filter.DateStop));
        query.SetParam(2, filter.IdScale());
        query.SetParam(3, filter.IdScale());
        query.SetParam(4, filter.IdWeightingType());
        query.SetParam(5, filter.IdWeightingType());
        query.Execute();
        while (query.Next()) {
            auto weighting = std::make_unique<TWeighting>();
            weighting->LoadFromQuery(query, true);
            // IS_DELETED is read apart from LoadFromQuery and decides which list the weighing
            // joins.
            weighting->SetIsDeleted(query.Value("IS_DELETED").toInt() != 0);
            // A freshly read weighing does not count as edited.
            weighting->SetIsModified(false);
            (weighting->IsDeleted() ? deleted : list).push_back(std::move(weighting));
        }
        query.Close();
        transaction.Commit();
        return true;
    } catch (const std::exception& error) {
        // Any std::exception, not only a database one, is logged with the EDatabaseError label and
        // turned into false.
        LogException(QString::fromUtf8(error.what()), QStringLiteral("EDatabaseError"),
                     QStringLiteral("TServiceChartWeightingList"));
        return false;
    }
}

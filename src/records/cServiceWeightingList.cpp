/*
 * Database side of the weighings list. ReadList and ReadSearch both go through ReadRows, which
 * builds a select on a stored procedure with one placeholder per parameter and appends each result
 * row through TWeightingListReader. LoadAxles and LoadAttributeValues read one weighing's rows
 * through TServiceBase::ReadList, and LoadAttributeValues then reads the texts of some elements in
 * a second pass. DeleteWeighing runs a write that marks the weighing deleted and reports the
 * outcome in a TResultRec. Each method asks the provider for the connection anew on every call.
 */
#include "cServiceWeightingList.h"

#include "cItemWeightingSearcher.h"
#include "data/uConnectionFb.h"
#include "data/uDbRow.h"
#include "data/uFbClient.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "data/uServiceBase.h"
#include "data/uWriteProcedure.h"
#include "helpers/uExceptionLog.h"
#include "uWeighingRows.h"
#include "uWeighingWrites.h"

#include <QCoreApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWeightingList, "ortavel.records.list")

namespace {
const QString kServiceName = QStringLiteral("TServiceWeightingList");
} // namespace

TServiceWeightingList::TServiceWeightingList(std::function<TConnectionFb*()> connection)
    : m_connection(std::move(connection))
{
}

bool TServiceWeightingList::ReadRows(const QByteArray& procedure, const QList<QVariant>& params,
                                     std::vector<TWeightingListRow>& rows) const
{
    // rows is only appended to, never cleared here, so callers pass an empty vector.
    TConnectionFb* connection = m_connection ? m_connection() : nullptr;
    if (!TServiceBase::IsConnected(connection))
        return false;
    try {
        TFbTransaction transaction(*connection, true);
        TFbQuery query(transaction);
        // Two parameters for WEIGHTING_SELECT_LIST give "select * from WEIGHTING_SELECT_LIST(?,
        // ?)"; the placeholders and the bound values follow the order of params.
        QString sql = QStringLiteral("select * from %1(").arg(QString::fromLatin1(procedure));
        for (int i = 0; i < params.size(); ++i)
            sql += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
        query.Prepare(sql + QLatin1Char(')'));
        for (int i = 0; i < params.size(); ++i)
            query.SetParam(i, params[i]);
        query.Execute();
        // The reader is built once after Execute and reused for every row.
        const TWeightingListReader reader(query);
        while (query.Next())
            rows.push_back(reader.Read(query));
        query.Close();
        transaction.Commit();
        return true;
    } catch (const std::exception& error) {
        // On an error rows keeps the rows appended before it.
        LogException(QString::fromUtf8(error.what()), QStringLiteral("EDatabaseError"), kServiceName);
        return false;
    }
}

bool TServiceWeightingList::ReadList(const QDateTime& dateStart, const QDateTime& dateStop,
                                     std::vector<TWeightingListRow>& rows) const
{
    return ReadRows("WEIGHTING_SELECT_LIST",
                    {WeighingRows::DateParam(dateStart), WeighingRows::DateParam(dateStop)}, rows);
}

bool TServiceWeightingList::ReadSearch(const QDateTime& dateStart, const QDateTime& dateStop,
                                       const TWeightingSearcher& searcher,
                                       std::vector<TWeightingListRow>& rows) const
{
    // Without WithDates both dates are bound as null values, and without WithIdWeighting the
    // number is bound as 0.
    const bool dates = searcher.WithDates();
    return ReadRows("WEIGHTING_SEARCH_LIST",
                    {dates ? WeighingRows::DateParam(dateStart) : QVariant(),
                     dates ? WeighingRows::DateParam(dateStop) : QVariant(), searcher.SearchText(),
                     searcher.WithIdWeighting() ? searcher.IdWeighting() : 0},
                    rows);
}

bool TServiceWeightingList::LoadAxles(int idWeighting, TItemList<TItemWeightAxis>& axles) const
{
    axles.clear();
    // A weighing with id 0 or less has no stored axles, so an empty list and success come back
    // without a query.
    if (idWeighting <= 0)
        return true;
    return TServiceBase::ReadList(
        m_connection ? m_connection() : nullptr, "WEIGHTING_AXES_SELECT", {{"ID_WEIGHTING_IN", idWeighting}},
        [&](const IDbRow& row) { axles.push_back(WeighingRows::Axle(row)); }, kServiceName);
}

bool TServiceWeightingList::LoadAttributeValues(int idWeighting,
                                                TItemList<TWeightingAttribTypeValue>& values) const
{
    values.clear();
    TConnectionFb* connection = m_connection ? m_connection() : nullptr;
    // Elements found in the first read are only noted here and read after it ends, once the value
    // list is complete.
    std::vector<std::pair<size_t, int>> elements; // value position, element id
    bool read = TServiceBase::ReadList(
        connection, "WEIGHT_ATTR_VALUE_SELECT_LIST", {{"ID_WEIGHTING", idWeighting}},
        [&](const IDbRow& row) {
            values.push_back(WeighingRows::AttributeValue(row, true));
            const int idElement = row.Value("VALUE_ID_ELEMENT").toInt();
            // Only element values of the type ElementTypeWithTexts that name an element get their
            // texts; the position is kept because other values may lie between them.
            if (values.back()->IdDictDataType() == dtElement &&
                values.back()->IdKind() == ElementTypeWithTexts && idElement > 0)
                elements.emplace_back(values.size() - 1, idElement);
        },
        kServiceName);
    for (const auto& [position, idElement] : elements) {
        TWeightingAttribTypeValue& value = *values[position];
        QString text = value.AttrValue().toString();
        // Each element's read is and-ed into read with the call on the left of &&, so it always
        // runs and one failure makes the whole result false while the other elements are still
        // read.
        read = TServiceBase::ReadList(
                   connection, "ELEM_ATTR_VALUE_SELECT_FOR_ELEM", {{"ID_ELEMENT", idElement}},
                   [&](const IDbRow& row) {
                       const QString line = row.Value("VALUE_TEXT_100").toString();
                       // Attribute type 1 and empty texts are skipped; an element shown as "Name"
                       // with texts "Street" and "" becomes "Name\rStreet".
                       if (row.Value("ID_ATTRIBUTE_TYPE").toInt() != 1 && !line.isEmpty())
                           text += QLatin1Char('\r') + line;
                   },
                   kServiceName) &&
               read;
        // The value is rewritten even after a failed read, with the texts got so far.
        value.SetAttrValue(text);
        // The joined texts are for display, so the value is not marked as edited.
        value.SetIsModified(false);
    }
    return read;
}

TResultRec TServiceWeightingList::DeleteWeighing(int idWeighting, int idUser) const
{
    TResultRec result;
    TServiceBase::RunWrite(
        m_connection ? m_connection() : nullptr, nullptr, result, kServiceName,
        [&](TFbTransaction& transaction) {
            TWriteProcedures procedures(transaction);
            TWeightingWrite inputs;
            inputs.Id = idWeighting;
            // The delete goes through the weighing write with IsDeleted set, so the weighing stays
            // stored.
            inputs.IsDeleted = true;
            inputs.IdUser = idUser;
            const TProcedureResult answer = inputs.Execute(procedures);
            // A refusal leaves the weighing's id in Status.
            result.Status = answer.Status() == TProcedureResult::Refused ? idWeighting : answer.Status();
            //% "You have no access to delete weighings!"
            answer.Check({{TProcedureResult::Refused, qtTrId("strtxtServiceWeightingList001")}},
                         {TProcedureResult::Inserted, TProcedureResult::Updated, TProcedureResult::Deleted});
        });
    // A failed delete is logged as a warning as well as returned to the caller.
    if (!result.Success)
        qCWarning(lcWeightingList) << "weighing" << idWeighting << "not deleted:" << result.ErrorMessage;
    return result;
}

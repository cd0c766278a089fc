/*
 * Reads report and receipt data through TServiceBase list queries, fetching the connection from
 * the callback on each call, or passing nullptr when there is none. Each row goes to a lambda: one
 * fills a weighing for a receipt, one collects axle rows, and one streams report rows into a
 * TReportTableBuilder. The report read asks a progress callback every 2000 rows and can be stopped
 * through it.
 */
#include "cServiceReports.h"

#include "data/uDbRow.h"
#include "data/uServiceBase.h"

#include <optional>

namespace {
const QString kServiceName = QStringLiteral("TServiceReports");
}

bool TServiceReports::LoadWeighingForReceipt(int idWeighting, TWeightingListRow& weighing, bool& found) const
{
    found = false;
    // Created from the first row and then reused for every later row. If the query returns several
    // rows, the last one fills weighing.
    std::optional<TWeightingListReader> reader;
    return TServiceBase::ReadList(
        m_connection ? m_connection() : nullptr, "WEIGHTING_SELECT_ONE", {{"ID_WEIGHTING", idWeighting}},
        [&](const IDbRow& row) {
            if (!reader)
                reader.emplace(row);
            weighing = reader->Read(row);
            found = true;
        },
        kServiceName);
}

bool TServiceReports::LoadReceiptAxes(int idWeighting, std::vector<TItemWeightAxisReceipt>& axes) const
{
    axes.clear();
    return TServiceBase::ReadList(
        m_connection ? m_connection() : nullptr, "WEIGHTING_RECEIPT_AXES_SELECT", {{"ID_WEIGHTING", idWeighting}},
        [&](const IDbRow& row) {
            TItemWeightAxisReceipt axle;
            axle.AxisNumber = row.Value("AXIS_NUMBER").toInt();
            const QVariant first = row.Value("VALUE_REAL_1");
            const QVariant second = row.Value("VALUE_REAL_2");
            axle.HasValue1 = !first.isNull();
            axle.HasValue2 = !second.isNull();
            axle.ValueReal1 = first.toDouble();
            axle.ValueReal2 = second.toDouble();
            axes.push_back(axle);
        },
        kServiceName);
}

bool TServiceReports::BuildReportData(const TInputForReport& selection, const QDate& today,
                                      const TReportTableBuilder::TAccuracy& accuracy, TReportTable& table,
                                      const std::function<bool(int rows)>& rowsRead, bool* stopped) const
{
    if (stopped)
        *stopped = false;
    int rows = 0;
    TReportTableBuilder builder(selection.ListReportFields(), selection.ReportMode(), accuracy);
    const QDateTime start = selection.GetDateStart(today);
    const QDateTime stop = selection.GetDateStop(today);
    const int kind = selection.WeightingKind();
    // An invalid date, or the AllKinds choice, is passed as a null parameter rather than as a
    // value.
    const bool read = TServiceBase::ReadListWhile(
        m_connection ? m_connection() : nullptr, "REPORT_WEIGHTINGS_LIST_3",
        {{"DATE_START", start.isValid() ? QVariant(start) : QVariant()},
         {"DATE_STOP", stop.isValid() ? QVariant(stop) : QVariant()},
         {"ID_SCALE_IN", selection.IdScale()},
         {"ID_WEIGHTING_TYPE_IN", selection.IdWeightingType()},
         {"WEIGHTING_KIND_IN", kind == TInputForReport::AllKinds ? QVariant() : QVariant(kind)}},
        [&](const IDbRow& row) {
            builder.Add(row);
            // The counter advances only when a callback is given, and the callback is asked at
            // rows 2000, 4000 and so on. Returning false from this lambda ends ReadListWhile.
            if (rowsRead && ++rows % 2000 == 0 && !rowsRead(rows)) {
                if (stopped)
                    *stopped = true;
                return false;
            }
            return true;
        },
        kServiceName);
    // Finish runs even after a stop or a failed read, so the table holds the rows already added.
    // The return value reports only the read.
    table = builder.Finish();
    return read;
}

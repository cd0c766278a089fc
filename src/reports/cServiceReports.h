#pragma once
#include "records/cItemWeighting.h"
#include "records/cWeightingListModel.h"
#include "uReportTable.h"

#include <functional>
#include <vector>

class TConnectionFb;

// The database reads of reports and receipts. Reads log their errors and return false.
class TServiceReports {
public:
    explicit TServiceReports(std::function<TConnectionFb*()> connection) : m_connection(std::move(connection)) {}

    // One stored weighing; false when it cannot be read or does not exist (found then false).
    bool LoadWeighingForReceipt(int idWeighting, TWeightingListRow& weighing, bool& found) const;
    // One row per axle (wheel, channel) number with both passes.
    bool LoadReceiptAxes(int idWeighting, std::vector<TItemWeightAxisReceipt>& axes) const;

    // The report table of the selection's period, scale, type and kind with the chosen fields
    // (in order), filtered by their chosen entries; false when it cannot be read.
    // rowsRead is told the rows read now and then; false stops the reading (the table then holds
    // what was read, and stopped is set).
    bool BuildReportData(const TInputForReport& selection, const QDate& today,
                         const TReportTableBuilder::TAccuracy& accuracy, TReportTable& table,
                         const std::function<bool(int rows)>& rowsRead = {}, bool* stopped = nullptr) const;

private:
    std::function<TConnectionFb*()> m_connection;
};

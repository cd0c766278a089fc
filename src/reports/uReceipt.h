#pragma once
#include "records/cItemWeighting.h"
#include "records/cWeightingListModel.h"
#include "uReportLayout.h"

#include <QDateTime>
#include <QList>
#include <QPair>

// The licensee printed at the top of receipts and reports; empty fields print nothing.
struct TLicensee {
    QString Name;
    QString Address;
    QString Phone;
    QString Location;
};

// Everything one receipt prints, gathered from the database and the scale's settings.
struct TReceiptInput {
    TWeightingListRow Weighing;
    int Accuracy = 0;   // decimals of weights; negative: the shortest form
    int ScaleKind = 0;  // what a row is: 0 axle, 1 wheel, 2 indicator channel
    QString Footer[3];
    QList<QPair<QString, QString>> Attributes; // name and value text, in the type's order
    std::vector<TItemWeightAxisReceipt> Axes;
    QString Unit;
    QString Author;
    QString Author2;
    TLicensee Licensee;
    QDateTime PrintDate;
};

namespace Receipt {

constexpr const char* AttributesDataset = "dsReceiptData1";
constexpr const char* AxesDataset = "dsReceiptData2";
constexpr const char* LogoObject = "PictureLogo";

// The template's base name for the scale's receipt settings.
QString TemplateName(bool graphic, int idReceiptWeight);

// A weight as printed: exactly `accuracy` decimals rounded as the program rounds weights, the
// locale's decimal mark, never "-0".
QString WeightText(double value, int accuracy);

// The receipt's variables and its two datasets; a text receipt keeps both dates on one line.
TReportData Data(const TReceiptInput& input, bool textReceipt);

} // namespace Receipt

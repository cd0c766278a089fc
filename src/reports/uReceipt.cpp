/*
 * Turns a TReceiptInput into report data: named text variables for the licensee, title, dates,
 * weights, operators and footers, plus two datasets of attribute and axle rows whose cells are
 * computed on demand by lambdas. Every weight passes through WeightText, and the labels depend on
 * the weighing kind and the scale kind. TemplateName picks the layout's base name from the graphic
 * flag and the receipt setting.
 */
#include "uReceipt.h"

#include "helpers/uHelpFunctions.h"
#include "shell/uMessageText.h"

namespace {

QString DateText(const QDateTime& value)
{
    return THelpFunctions::DateTimeText(value);
}

QString WithUnit(const QString& weight, const QString& unit)
{
    return weight + QLatin1Char(' ') + unit;
}

// Kind 1 gives wheel, 2 gives channel, and any other value gives axis. The text ends in a space so
// the row number can follow it directly.
QString RowName(int scaleKind)
{
    switch (scaleKind) {
    case 1:
        //% "Wheel "
        return qtTrId("strtxtManagerReports061");
    case 2:
        //% "Channel "
        return qtTrId("strtxtManagerReports063");
    default:
        //% "Axis "
        return qtTrId("strtxtManagerReports052");
    }
}

QString AxleWeighingLabel(int scaleKind)
{
    switch (scaleKind) {
    case 1:
        //% "Wheels mass"
        return qtTrId("strtxtManagerReports060");
    case 2:
        //% "Weight (total)"
        return qtTrId("strtxtManagerReports062");
    default:
        //% "Axle weigh"
        return qtTrId("strtxtManagerReports053");
    }
}

} // namespace

// A text receipt always uses the A4 text layout. For graphic receipts, 2 and 3 pick the narrow
// layouts and any other value picks A4.
QString Receipt::TemplateName(bool graphic, int idReceiptWeight)
{
    if (!graphic)
        return QStringLiteral("receipt_txtA4");
    switch (idReceiptWeight) {
    case 2:
        return QStringLiteral("receipt_1_8cm");
    case 3:
        return QStringLiteral("receipt_1_10cm");
    default:
        return QStringLiteral("receipt_1A4");
    }
}

QString Receipt::WeightText(double value, int accuracy)
{
    QString text = THelpFunctions::FormatWeight(accuracy, value);
    // A value that rounds to zero prints without a sign.
    if (text.startsWith(QLatin1Char('-'))) {
        // With "-0.00" no digit is nonzero, so the sign is removed and "0.00" is printed; "-0.01"
        // keeps its sign.
        bool nonZero = false;
        for (const QChar c : text)
            if (c.isDigit() && c != QLatin1Char('0'))
                nonZero = true;
        if (!nonZero)
            text.remove(0, 1);
    }
    return text;
}

TReportData Receipt::Data(const TReceiptInput& input, bool textReceipt)
{
    const TWeightingListRow& w = input.Weighing;
    const auto weight = [&](double value) { return WeightText(value, input.Accuracy); };
    TReportData data;
    data.SetVariable(QStringLiteral("lic_name"), input.Licensee.Name);
    data.SetVariable(QStringLiteral("lic_address"), input.Licensee.Address);
    data.SetVariable(QStringLiteral("lic_phone"), input.Licensee.Phone);
    data.SetVariable(QStringLiteral("lic_location"), input.Licensee.Location);
    //% "Weighing receipt No %d"
    data.SetVariable(QStringLiteral("receipt_title_and_nbr"), FormatMessage(qtTrId("strtxtManagerReports001"), {QString::number(w.Id)}));

    QString dates;
    // With a valid second date, both dates are printed, joined by ", " on a text receipt and by a
    // new line otherwise.
    if (w.CreationDate2.isValid()) {
        //% "Weighing date 1   %s"
        dates = FormatMessage(qtTrId("strtxtManagerReports002"), {DateText(w.CreationDate)}) +
                (textReceipt ? QStringLiteral(", ") : QStringLiteral("\n")) +
                //% "Weighing date 2   %s"
                FormatMessage(qtTrId("strtxtManagerReports050"), {DateText(w.CreationDate2)});
    } else {
        //% "Weighing date   %s"
        dates = FormatMessage(qtTrId("strtxtManagerReports054"), {DateText(w.CreationDate)});
    }
    data.SetVariable(QStringLiteral("txt_weighting_date"), dates);

    QString gross, tare, net, valueGross, valueTare, valueNet, unitGross, unitTare, unitNet;
    // Kind 2 labels its two passes, kind 1 uses gross and tare, and any other kind fills only the
    // gross slot, with the axle label and the net value. The tare and net texts then stay empty.
    if (w.WeightingKind == 2 || w.WeightingKind == 1) {
        if (w.WeightingKind == 2) {
            //% "Weighing 1"
            gross = qtTrId("strtxtManagerReports005");
            //% "Weighing 2"
            tare = qtTrId("strtxtManagerReports004");
            //% "Net"
            net = qtTrId("strtxtManagerReports003");
        } else {
            //% "Gross"
            gross = qtTrId("strtxtManagerReports055");
            //% "Tare"
            tare = qtTrId("strtxtManagerReports056");
            //% "Net"
            net = qtTrId("strtxtManagerReports057");
        }
        valueGross = weight(w.ValueGross);
        valueTare = weight(w.ValueTare);
        valueNet = weight(w.ValueNet);
        unitGross = unitTare = unitNet = input.Unit;
    } else {
        gross = AxleWeighingLabel(input.ScaleKind);
        valueGross = weight(w.ValueNet);
        unitGross = input.Unit;
    }
    data.SetVariable(QStringLiteral("txt_gross"), gross);
    data.SetVariable(QStringLiteral("txt_tare"), tare);
    data.SetVariable(QStringLiteral("txt_net"), net);
    data.SetVariable(QStringLiteral("value_gross"), valueGross);
    data.SetVariable(QStringLiteral("value_tare"), valueTare);
    data.SetVariable(QStringLiteral("value_net"), valueNet);
    data.SetVariable(QStringLiteral("txt_unit_gross"), unitGross);
    data.SetVariable(QStringLiteral("txt_unit_tare"), unitTare);
    data.SetVariable(QStringLiteral("txt_unit_net"), unitNet);

    //% "Sum"
    data.SetVariable(QStringLiteral("axis_sum"), qtTrId("strtxtManagerReports058"));
    // The first sum always shows the gross value; the second sum is filled only for two-pass
    // weighings.
    data.SetVariable(QStringLiteral("axis_sum_value_1"), WithUnit(weight(w.ValueGross), input.Unit));
    data.SetVariable(QStringLiteral("axis_sum_value_2"),
                     w.WeightingKind == 2 ? WithUnit(weight(w.ValueTare), input.Unit) : QString());

    // One operator is printed when there is no second author (id below 1) or when both authors are
    // the same.
    if (w.IdAuthor2 < 1 || w.IdAuthor2 == w.IdAuthor)
        //% "Operator %s"
        data.SetVariable(QStringLiteral("txt_user"), FormatMessage(qtTrId("strtxtManagerReports006"), {input.Author}));
    else
        //% "Operators %s, %s"
        data.SetVariable(QStringLiteral("txt_user"),
                         FormatMessage(qtTrId("strtxtManagerReports051"), {input.Author, input.Author2}));
    //% "Printing date %s"
    data.SetVariable(QStringLiteral("txt_print_date"), FormatMessage(qtTrId("strtxtManagerReports007"), {DateText(input.PrintDate)}));
    data.SetVariable(QStringLiteral("footer_1"), input.Footer[0]);
    data.SetVariable(QStringLiteral("footer_2"), input.Footer[1]);
    data.SetVariable(QStringLiteral("footer_3"), input.Footer[2]);

    // Copied into the lambda so the dataset does not depend on the input's lifetime. Names match
    // without regard to case, an unknown name gives nullopt, and the row must be below RowCount.
    const auto attributes = input.Attributes;
    TReportDataset attributeRows;
    attributeRows.RowCount = int(attributes.size());
    attributeRows.Value = [attributes](const QString& name, int row) -> std::optional<QString> {
        if (name.compare(QLatin1String("attr_name"), Qt::CaseInsensitive) == 0)
            return attributes.at(row).first;
        if (name.compare(QLatin1String("attr_value"), Qt::CaseInsensitive) == 0)
            return attributes.at(row).second;
        return std::nullopt;
    };
    data.SetDataset(QLatin1String(AttributesDataset), std::move(attributeRows));

    // Values are captured by copy for the same reason.
    const auto axes = input.Axes;
    const QString rowName = RowName(input.ScaleKind);
    const QString unit = input.Unit;
    const int accuracy = input.Accuracy;
    const bool twoPasses = w.WeightingKind == 2;
    TReportDataset axleRows;
    axleRows.RowCount = int(axes.size());
    axleRows.Value = [=](const QString& name, int row) -> std::optional<QString> {
        const TItemWeightAxisReceipt& axle = axes.at(std::size_t(row));
        if (name.compare(QLatin1String("axis_name"), Qt::CaseInsensitive) == 0)
            return rowName + QString::number(axle.AxisNumber);
        if (name.compare(QLatin1String("axis_value_1"), Qt::CaseInsensitive) == 0)
            return axle.HasValue1 ? WithUnit(WeightText(axle.ValueReal1, accuracy), unit) : QString();
        if (name.compare(QLatin1String("axis_value_2"), Qt::CaseInsensitive) == 0)
            return twoPasses && axle.HasValue2 ? WithUnit(WeightText(axle.ValueReal2, accuracy), unit) : QString();
        return std::nullopt;
    };
    data.SetDataset(QLatin1String(AxesDataset), std::move(axleRows));
    return data;
}

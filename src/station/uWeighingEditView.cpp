/*
 * Builds the texts of the edit window of a stored weighing in the active language. These are the
 * captions for the window, groups and axles, the weight rows chosen by the kind of weighing, the
 * authors and dates with names from the caller's lookup, and a private copy of a stored picture
 * for another program to open. ApplyScale prepares the scale before Make reads it, because Make
 * formats with the scale's decimals and entry kind.
 */
#include "uWeighingEditView.h"

#include "cItemCustomScale.h"
#include "helpers/uHelpFunctions.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryFile>

namespace {
QString WithNumber(QString text, int number)
{
    // Replaces every "%d" in the translated text, so "Axle %d" with 3 gives "Axle 3".
    return text.replace(QLatin1String("%d"), QString::number(number));
}

QString DateText(const QDateTime& date)
{
    // An unset date, such as a missing deletion or second-pass date, gives an empty text rather
    // than a formatted null.
    return date.isValid() ? THelpFunctions::DateTimeText(date) : QString();
}

// The total of an axle weighing is named after what the scale weighs.
QString AxleTotalCaption(int entryKind)
{
    switch (entryKind) {
    case TScale::ekWheels:
        //% "Wheel mass:"
        return qtTrId("strtxtFormWeighting015");
    case TScale::ekChannels:
        //% "Weight (total)"
        return qtTrId("strtxtFormWeighting019");
    default:
        //% "Axle weighing:"
        return qtTrId("strtxtFormWeighting008");
    }
}
} // namespace

namespace WeighingEditView {

void ApplyScale(TCustomScale& scale, const TScale* programScale)
{
    // Without a program scale the weighing keeps whatever accuracy and entry kind it already had.
    if (!programScale)
        return;
    scale.SetAccuracy(programScale->Accuracy());
    scale.SetWeighAxisWheelCanal(programScale->WeighAxisWheelCanal());
    scale.SetDoFilteringValues(programScale->DoFilteringValues());
}

QString AxleCaption(int entryKind, int number)
{
    switch (entryKind) {
    case TScale::ekWheels:
        //% "Wheel %d"
        return WithNumber(qtTrId("strtxtFormWeighting013"), number);
    case TScale::ekChannels:
        //% "Channel %d"
        return WithNumber(qtTrId("strtxtFormWeighting020"), number);
    default:
        //% "Axle %d"
        return WithNumber(qtTrId("strtxtFormWeighting004"), number);
    }
}

QString GroupCaption(int weighingNumber)
{
    //% "Weighing %d"
    return WithNumber(qtTrId("strtxtFormWeighting003"), weighingNumber);
}

void NameAxles(TCustomScale& scale, const QString& unit)
{
    for (auto& axle : scale.WeightingItem().Axles()) {
        // The modified flag is saved and restored around the setters, so naming freshly loaded
        // axles never makes the weighing look changed.
        const bool modified = axle->IsModified();
        axle->SetCaption(AxleCaption(scale.WeighAxisWheelCanal(), axle->AxisNumber()));
        axle->SetUnitText(unit);
        axle->SetIsModified(modified);
    }
}

QString WeightText(int decimals, double value, const QString& unit)
{
    const QString number = THelpFunctions::FormatWeight(decimals, value);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

TWeighingEditView Make(const TCustomScale& scale, const QString& unit,
                       const std::function<QString(int idUser)>& userName, bool mayEdit)
{
    const TCustomWeighting& w = scale.WeightingItem();
    const int decimals = scale.Accuracy();
    const auto weight = [&](double value) { return WeightText(decimals, value, unit); };
    // A user id of 0 or less, or a missing lookup, gives an empty name, so an absent second author
    // or deleter shows nothing.
    const auto name = [&](int idUser) { return idUser > 0 && userName ? userName(idUser) : QString(); };

    TWeighingEditView view;
    //% "Weighing editing ID = %d"
    view.Caption = WithNumber(qtTrId("strtxtFormWeighting002"), w.Id());
    // The editable caption is replaced when the weighing is deleted or the user may not edit it. A
    // deleted weighing's notice takes precedence over the plain read-only one.
    if (w.IsDeleted() || !mayEdit)
        //% "Weighing ID = %d (read only)"
        view.Caption = WithNumber(qtTrId("strtxtFormWeighting021"), w.Id());
    if (w.IsDeleted())
        //% "This weighing was deleted on %1 by %2. It is shown as it was stored and cannot be changed."
        view.ReadOnlyNotice =
            qtTrId("strtxtFormWeighting022").arg(DateText(w.DeletedDate()), name(w.IdDeletedBy()));
    else if (!mayEdit)
        //% "You may read this weighing but not change it."
        view.ReadOnlyNotice = qtTrId("strtxtFormWeighting023");
    // An axle weighing has no tare: its net is the sum of what was weighed.
    switch (w.WeightingKind()) {
    case wkAxle:
        view.Weights = {{AxleTotalCaption(scale.WeighAxisWheelCanal()), weight(w.ValueNet())}};
        break;
    case wkSingle:
        view.Weights = {{QCoreApplication::translate("TWeighingEditView", "Net:"), weight(w.ValueNet())},
                        //% "Tare:"
                        {qtTrId("strtxtFormWeighting009"), weight(w.ValueTare())},
                        //% "Gross:"
                        {qtTrId("strtxtFormWeighting010"), weight(w.ValueGross())}};
        break;
    // Every kind other than axle and single shows the tare as the second weighing and the gross as
    // the first.
    default:
        view.Weights = {{QCoreApplication::translate("TWeighingEditView", "Net:"), weight(w.ValueNet())},
                        //% "Weighing 2:"
                        {qtTrId("strtxtFormWeighting006"), weight(w.ValueTare())},
                        //% "Weighing 1:"
                        {qtTrId("strtxtFormWeighting005"), weight(w.ValueGross())}};
        break;
    }
    view.Author1 = name(w.IdAuthor());
    view.Author2 = name(w.IdAuthor2());
    view.Date1 = DateText(w.CreationDate());
    // The second date is shown only when a second author is recorded; otherwise any stored date is
    // ignored.
    view.Date2 = w.IdAuthor2() > 0 ? DateText(w.DateAuthor2()) : QString();
    switch (scale.WeighAxisWheelCanal()) {
    case TScale::ekWheels:
        //% "Wheel details"
        view.AxlePageTitle = qtTrId("strtxtFormWeighting014");
        //% "Wheels"
        view.AxleListTitle = qtTrId("strtxtFormWeighting012");
        break;
    case TScale::ekChannels:
        //% "Details of channels"
        view.AxlePageTitle = qtTrId("strtxtFormWeighting017");
        //% "Channels"
        view.AxleListTitle = qtTrId("strtxtFormWeighting018");
        break;
    // Axle scales leave both titles empty, so the window keeps its own captions.
    default:
        break;
    }
    return view;
}

QString WriteViewCopy(const QByteArray& content, const QString& fallbackName)
{
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    // The suffix is the detected format of the bytes, with "jpeg" shortened to "jpg". If no format
    // is detected, the fallback name's suffix is used, and "jpg" if that too is empty. For
    // example, undetectable content with fallback "scan.png" is written as ".png".
    QString suffix = QString::fromLatin1(QImageReader::imageFormat(&buffer)).toLower();
    if (suffix == QLatin1String("jpeg"))
        suffix = QStringLiteral("jpg");
    if (suffix.isEmpty())
        suffix = QFileInfo(fallbackName).suffix();
    if (suffix.isEmpty())
        suffix = QStringLiteral("jpg");
    // A unique name in the user's own folder: nobody can plant or swap the file being opened.
    QTemporaryFile file(THelpFunctions::TemporaryFolder() + QStringLiteral("photo-XXXXXX.") + suffix);
    // Auto-remove is off so the file outlives this object and still exists when the other program
    // opens it. A failed open, a short write or a failed flush returns an empty name.
    file.setAutoRemove(false);
    if (!file.open() || file.write(content) != content.size() || !file.flush())
        return {};
    return file.fileName();
}

} // namespace WeighingEditView

#include "uStationTexts.h"

#include <QCoreApplication>

namespace {
QString Fill(QString text, const QString& value)
{
    return text.replace(QLatin1String("%s"), value);
}
} // namespace

namespace StationTexts {

QString WeightingOkDetail()
{
    //% "WEIGHING OK"
    return qtTrId("strtxtFormScale001");
}

QString ProcessError()
{
    //% "An error has occurred during the process of weighing!"
    return qtTrId("strtxtFormScale002");
}

QString AxisCaption()
{
    //% "Axle"
    return qtTrId("strtxtFormScale012");
}

QString SelectType()
{
    //% "Select the type of weighing!"
    return qtTrId("strtxtFormScale013");
}

QString WeighingSingle()
{
    //% "WEIGHING SINGLE"
    return qtTrId("strtxtFormScale014");
}

QString DoubleFirst()
{
    //% "DOUBLE WEIGHING - FIRST"
    return qtTrId("strtxtFormScale015");
}

QString TestSuffix()
{
    //% " (TEST)"
    return qtTrId("strtxtFormScale017");
}

QString SavingDisabled()
{
    //% "SAVING DISABLED"
    return qtTrId("strtxtFormScale019");
}

QString SavingEnabled()
{
    //% "SAVING ENABLED"
    return qtTrId("strtxtFormScale020");
}

QString NoAxleWeighing()
{
    //% "Wrong measurement! No axle weighing."
    return qtTrId("strtxtFormScale021");
}

QString TimeExceeded()
{
    //% "Weighing time exceeded!"
    return qtTrId("strtxtFormScale023");
}

QString WeightingError()
{
    //% "Weighing Error!"
    return qtTrId("strtxtFormScale024");
}

QString WeightingOk()
{
    //% "Weighing OK"
    return qtTrId("strtxtFormScale025");
}

QString PortError()
{
    //% "Port COM Error!"
    return qtTrId("strtxtFormScale026");
}

QString WheelList()
{
    //% "WHEEL LIST"
    return qtTrId("strtxtFormScale027");
}

QString WheelCaption()
{
    //% "Wheel no."
    return qtTrId("strtxtFormScale029");
}

QString WheelWeighing()
{
    //% "Wheel weighing"
    return qtTrId("strtxtFormScale030");
}

QString ChannelList()
{
    //% "Channel list"
    return qtTrId("strtxtFormScale031");
}

QString ChannelWeighing()
{
    //% "Weighing channels"
    return qtTrId("strtxtFormScale032");
}

QString ChannelCaption()
{
    //% "Channel no."
    return qtTrId("strtxtFormScale033");
}

QString BeyondRange()
{
    //% "Weight value exceeds scale range"
    return qtTrId("strtxtBeyondRangeInfo");
}

QString NoTransmission()
{
    //% "LACK OF COMMUNICATION BETWEEN PC AND SCALE"
    return qtTrId("strtxtNoTransmissionWithScale");
}

QString InProgressCaption(const QString& name)
{
    //% "%s - please wait, weighing in progress"
    return Fill(qtTrId("strtxtFormScale011"), name);
}

QString DoubleSecond(const QString& ident)
{
    //% "DOUBLE WEIGHING - SECOND for %s"
    return Fill(qtTrId("strtxtFormScale016"), ident);
}

QString PortOpenError(const QString& port)
{
    //% "An error has occurred while attempting to open port %s. "
    //% "Check that the port is not used by another program"
    return Fill(qtTrId("strtxtCOM_Open_Error"), port);
}

QString AxleKind(int weighAxisWheelCanal)
{
    switch (weighAxisWheelCanal) {
    case 1:
        //% "WHEEL WEIGHING"
        return qtTrId("strtxtFormScale028");
    case 2:
        //% "WEIGHING CHANNELS"
        return qtTrId("strtxtFormScale034");
    default:
        //% "WEIGHING AXIAL"
        return qtTrId("strtxtFormScale018");
    }
}

QString Result(const QString& kind, const QString& gross, const QString& tare, const QString& net)
{
    //% "%1: gross %2, tare %3, net %4"
    return qtTrId("strtxtFormScale035").arg(kind, gross, tare, net);
}

QString FirstPassResult(const QString& kind, const QString& gross)
{
    //% "%1: gross %2; the tare and the net come with the second pass"
    return qtTrId("strtxtFormScale036").arg(kind, gross);
}

QString Total(const QString& weight)
{
    //% "Total: %1"
    return qtTrId("strtxtFormScale037").arg(weight);
}

QString VehicleNumberMissing()
{
    //% "Type the vehicle number first!"
    return qtTrId("strtxtFormScale038");
}

QString NotStored()
{
    //% "Not stored: saving is disabled"
    return qtTrId("strtxtFormScale039");
}

QString SavingDisabledBand()
{
    //% "SAVING DISABLED: weighings are measured but not stored"
    return qtTrId("strtxtFormScale040");
}

QString StoringRefusedBand()
{
    //% "NOT STORED: your rights let you read weighings only. Weighings are measured but not stored; ask the
    //administrator for the right to store them."
    return qtTrId("strtxtFormScale043");
}

QString WaitForStableWeight()
{
    //% "Wait for a stable weight, then press DO WEIGHING again."
    return qtTrId("strtxtFormScale044");
}

QString DiscardQuestion(const QString& scale)
{
    //% "A weighing is in progress on \"%1\". Close the window and discard it?"
    return qtTrId("strtxtFormScale041").arg(scale);
}

QString NoAxleEnded()
{
    //% "No axle was weighed: nothing was stored."
    return qtTrId("strtxtFormScale042");
}

} // namespace StationTexts

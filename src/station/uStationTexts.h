#pragma once
#include <QString>

// Texts of the weighing station (message ids of the translations).
namespace StationTexts {
QString WeightingOkDetail();
QString ProcessError();
QString AxisCaption();
QString SelectType();
QString WeighingSingle();
QString DoubleFirst();
QString TestSuffix();
QString SavingDisabled();
QString SavingEnabled();
QString NoAxleWeighing();
QString TimeExceeded();
QString WeightingError();
QString WeightingOk();
QString PortError();
QString WheelList();
QString WheelCaption();
QString WheelWeighing();
QString ChannelList();
QString ChannelWeighing();
QString ChannelCaption();
QString BeyondRange();
QString NoTransmission();
QString InProgressCaption(const QString& name);
QString DoubleSecond(const QString& ident);
QString PortOpenError(const QString& port);
QString AxleKind(int weighAxisWheelCanal); // axle, wheel or channel weighing
// What a weighing weighed: its kind text and its weights, each with the unit.
QString Result(const QString& kind, const QString& gross, const QString& tare, const QString& net);
QString FirstPassResult(const QString& kind, const QString& gross);
QString Total(const QString& weight);
QString VehicleNumberMissing();
QString NotStored();
QString SavingDisabledBand();
// The band of an operator whose rights let him only read weighings.
QString StoringRefusedBand();
// DO WEIGHING on a static scale whose weight is not stable (or not read) yet.
QString WaitForStableWeight();
QString DiscardQuestion(const QString& scale);
QString NoAxleEnded();
} // namespace StationTexts

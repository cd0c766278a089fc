#pragma once
// The simulator's own encoding of each indicator's frames, written from the wire formats.
#include <QByteArray>
#include <QList>

namespace SimModel {
constexpr int Dini3590E = 15;
constexpr int Flintec = 16;
constexpr int DiniDFWKR = 17;
constexpr int RhewaEPD1 = 18;
constexpr int RhewaDisplay = 19;
constexpr int TScaleBWSM = 27;
constexpr int TScaleBWSMAuto = 28;
constexpr int SatisF1 = 29;
constexpr int SatisF2 = 30;
bool IsKnown(int model);
} // namespace SimModel

enum class TSimLoad { Normal, Overload, Underload };

struct TSimChannel {
    double Weight = 0;
    TSimLoad Load = TSimLoad::Normal;
    bool Stable = true;
};

namespace SimFrames {
// The weight of a static indicator: decimals as many as the operator typed.
QByteArray StaticFrame(int model, double weight, int decimals, bool stable, TSimLoad load);
QByteArray AxleRecord(int axle, double weight, int decimals);
QByteArray FlintecSample(double value);
QByteArray ChannelFrame(const QList<TSimChannel>& channels, int decimals);
} // namespace SimFrames

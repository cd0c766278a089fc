#pragma once
#include <QString>
#include <QStringList>

class TConnectionFb;

// The demo rows of a station: a weighing type with the vehicle number and attributes of several
// data types (a dictionary and a customer element among them), the test scale, and one scale per
// family of indicators, each on a serial port path inside portFolder where indicator-sim can
// publish its device. Rows that exist (by name) are kept; nothing is overwritten. Returns what
// it did, one line each; raises std::runtime_error on a refused write.
QStringList AddDemoStation(TConnectionFb& connection, const QString& settingsFile, const QString& portFolder);

// The demo scales: name, indicator model and the port file name inside the port folder.
struct TDemoScale {
    const char* Name;
    int IdMeasurer; // 0: the test scale, no indicator
    const char* Port;
    int WeighAxisWheelCanal;
};
const TDemoScale* DemoScales(int& count);

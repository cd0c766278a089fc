#pragma once
#include <QString>
#include <QStringList>

class TConnectionFb;

// The demo rows of a station: a weighing type with the vehicle number and attributes of several
// data types (a dictionary and a customer element among them), the test scale, and one scale per
// family of indicators, each on a serial port path inside portFolder where indicator-sim can
// publish its device; camera 1 on camera-sim's stream, photographing every axle of the 3590E
// scale. Rows that exist (by name) and a camera 1 set up before are kept; nothing is overwritten.
// Returns what it did, one line each; raises std::runtime_error on a refused write.
QStringList AddDemoStation(TConnectionFb& connection, const QString& settingsFile, const QString& portFolder);

// The loopback port of the demo camera: camera 1 of a demo station looks for camera-sim's MJPEG
// stream there, and scripts/demo starts camera-sim on it (it reads the number from this line).
constexpr int kDemoCameraPort = 18481;
// Camera 1's address on a demo station.
QString DemoCameraUrl();

// The demo scales: name, indicator model and the port file name inside the port folder.
struct TDemoScale {
    const char* Name;
    int IdMeasurer; // 0: the test scale, no indicator
    const char* Port;
    int WeighAxisWheelCanal;
};
const TDemoScale* DemoScales(int& count);

#pragma once
#include "scalelink/SerialTransmission.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <memory>

// Prints every notification of one indicator link as a JSON line (commissioning a scale).
class TScaleMonitor {
public:
    TScaleMonitor(int model, const QString& port, int startTreshold, int stopTreshold, QTextStream& out);
    bool IsKnownModel() const { return m_link != nullptr; }
    bool Connect() { return m_link->Connect(); }
    void Disconnect();

private:
    void PrintReading();
    void PrintEvent(const char* name);

    int m_model;
    QTextStream& m_out;
    QElapsedTimer m_clock;
    std::unique_ptr<TSerialTransmission> m_link;
};

/*
 * Runs one indicator link and prints each of its notifications as one JSON line, stamped with the
 * milliseconds since construction. The constructor builds the driver for the model and wires
 * OnData to PrintReading. For links that sample axles it also sets the thresholds and wires the
 * axis callbacks to PrintEvent. Connect then only passes through to the link.
 */
#include "ScaleMonitor.h"

#include "helpers/uDecimalText.h"
#include "scalelink/uIndicatorDrivers.h"

namespace {
QString Number(double value)
{
    return TDecimalText::Shortest(value);
}
const char* Bool(bool value)
{
    return value ? "true" : "false";
}
} // namespace

TScaleMonitor::TScaleMonitor(int model, const QString& port, int startTreshold, int stopTreshold,
                             QTextStream& out)
    : m_model(model), m_out(out), m_link(CreateSerialTransmission(model, TLinkEnvironment::System()))
{
    // Started before the link is checked, so every ms value counts from construction.
    m_clock.start();
    // An unknown model leaves m_link null; IsKnownModel reports this, and Connect or Disconnect
    // must not be called then.
    if (!m_link)
        return;
    m_link->PortName = port;
    m_link->OnData = [this] { PrintReading(); };
    if (m_link->Output() == TLinkOutput::SampledAxles) {
        m_link->SetAxisThresholds(startTreshold, stopTreshold);
        m_link->OnAxisStart = [this] { PrintEvent("axis_start"); };
        m_link->OnAxisEnd = [this] { PrintEvent("axis_end"); };
    }
}

void TScaleMonitor::Disconnect()
{
    // The axis callbacks are dropped before disconnecting, so no axis event line can come from the
    // link while it disconnects.
    m_link->OnAxisStart = nullptr;
    m_link->OnAxisEnd = nullptr;
    m_link->Disconnect();
}

void TScaleMonitor::PrintReading()
{
    const TSerialTransmission& r = *m_link;
    m_out << "{\"ms\":" << m_clock.elapsed() << ",\"net\":" << Number(r.WeightNet)
          << ",\"gross\":" << Number(r.WeightGross) << ",\"tare\":" << Number(r.WeightTare)
          << ",\"stable\":" << Bool(r.IsStable) << ",\"out_of_range\":" << Bool(r.IsOutOfRange)
          << ",\"communicating\":" << Bool(r.IsCommunicating) << ",\"valid\":" << Bool(r.IsValid)
          << ",\"channel\":" << r.Channel << ",\"dynamic_weight\":" << Number(r.DynamicWeight);
    if (r.Output() == TLinkOutput::Channels) {
        m_out << ",\"channels\":[";
        bool first = true;
        for (const TChannelReading& c : r.Channels()) {
            m_out << (first ? "" : ",") << "{\"channel\":" << c.ChannelNumber
                  << ",\"weight\":" << Number(c.ChannelValue) << ",\"status\":" << c.ChannelStatus << '}';
            first = false;
        }
        m_out << ']';
    }
    if (r.Output() == TLinkOutput::SampledAxles) {
        m_out << ",\"samples\":[";
        bool first = true;
        for (const TWeightSample& s : r.Samples()) {
            m_out << (first ? "" : ",") << Number(s.Value);
            first = false;
        }
        m_out << ']';
    }
    // Qt::endl flushes, so each line reaches the reader as soon as it is printed.
    m_out << '}' << Qt::endl;
}

void TScaleMonitor::PrintEvent(const char* name)
{
    m_out << "{\"event\":\"" << name << "\",\"ms\":" << m_clock.elapsed() << '}' << Qt::endl;
}

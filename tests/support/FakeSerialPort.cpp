/*
 * Provides an in-memory ISerialPort. Open and Close switch m_open and notify through the open and
 * close hooks, and Write records the bytes it is given. Feed queues bytes in m_pending and raises
 * OnRxChar only while the port is open and not stalled; the link then drains the queue through
 * ReadAll. Test flags make Open fail or Close throw.
 */
#include "FakeSerialPort.h"

#include <stdexcept>

bool TFakeSerialPort::Open(const TSerialLineSettings& settings)
{
    ++OpenAttempts;
    // A failed open still counts in OpenAttempts but not in OpenCount.
    if (OpenFails)
        return false;
    Settings = settings;
    m_open = true;
    ++OpenCount;
    Fire(OnAfterOpen);
    return true;
}

void TFakeSerialPort::Close()
{
    if (CloseThrows)
        throw std::runtime_error("close failed");
    CloseFromOutside();
}

void TFakeSerialPort::CloseFromOutside()
{
    if (!m_open)
        return;
    m_open = false;
    // Bytes fed but not yet read are dropped, so a later open never sees them.
    m_pending.clear();
    Fire(OnAfterClose);
}

QByteArray TFakeSerialPort::ReadAll()
{
    return std::exchange(m_pending, {});
}

qint64 TFakeSerialPort::Write(QByteArrayView data)
{
    if (!m_open)
        return -1;
    Written.append(data);
    ++Writes;
    if (OnWrite)
        OnWrite(data);
    return data.size();
}

void TFakeSerialPort::Feed(QByteArrayView bytes)
{
    if (!m_open)
        return; // nobody listens on a closed port
    m_pending.append(bytes);
    Deliver();
}

void TFakeSerialPort::Stall(bool stalled)
{
    m_stalled = stalled;
    Deliver();
}

void TFakeSerialPort::Deliver()
{
    if (m_stalled || !m_open || m_pending.isEmpty())
        return;
    Fire(OnRxChar);
}

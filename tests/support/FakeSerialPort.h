#pragma once
#include "scalelink/uSerialPort.h"

#include <functional>

// An in-memory serial port: a test feeds it bytes, stalls it, makes it fail to open or to close,
// closes it from outside or reports the device gone, and reads what the link wrote.
class TFakeSerialPort final : public ISerialPort {
public:
    void SetPortName(const QString& name) override { m_name = name; }
    QString PortName() const override { return m_name; }
    bool Open(const TSerialLineSettings& settings) override;
    void Close() override;
    bool IsOpen() const override { return m_open; }
    QByteArray ReadAll() override;
    qint64 Write(QByteArrayView data) override;
    QString ErrorText() const override { return QStringLiteral("fake port error"); }

    // Bytes from the indicator; delivered at once unless the port is stalled or closed.
    void Feed(QByteArrayView bytes);
    void Stall(bool stalled);
    void CloseFromOutside();
    void ReportFailure() { Fire(OnFailure); }

    bool OpenFails = false;
    bool CloseThrows = false;
    int OpenCount = 0;
    int OpenAttempts = 0;
    TSerialLineSettings Settings;
    QByteArray Written;
    int Writes = 0;
    std::function<void(QByteArrayView)> OnWrite; // lets a test answer requests

private:
    void Deliver();
    QString m_name;
    bool m_open = false;
    bool m_stalled = false;
    QByteArray m_pending;
};

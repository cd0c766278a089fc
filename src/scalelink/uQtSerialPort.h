#pragma once
#include "uSerialPort.h"

#include <QSerialPort>

// The serial port of the running program. A typed device path (a pty symlink) works as a name.
class TQtSerialPort final : public ISerialPort {
public:
    TQtSerialPort();
    ~TQtSerialPort() override;
    void SetPortName(const QString& name) override { m_port.setPortName(name); }
    QString PortName() const override { return m_port.portName(); }
    bool Open(const TSerialLineSettings& settings) override;
    void Close() override;
    bool IsOpen() const override { return m_port.isOpen(); }
    QByteArray ReadAll() override { return m_port.readAll(); }
    qint64 Write(QByteArrayView data) override;
    QString ErrorText() const override { return m_port.errorString(); }

private:
    void ErrorOccurred(QSerialPort::SerialPortError error);
    QSerialPort m_port;
};

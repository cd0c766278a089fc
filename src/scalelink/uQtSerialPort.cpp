#include "uQtSerialPort.h"

#include "uScaleLinkLog.h"

TQtSerialPort::TQtSerialPort()
{
    QObject::connect(&m_port, &QSerialPort::readyRead, [this] { Fire(OnRxChar); });
    QObject::connect(&m_port, &QSerialPort::errorOccurred,
                     [this](QSerialPort::SerialPortError error) { ErrorOccurred(error); });
}

TQtSerialPort::~TQtSerialPort()
{
    OnAfterOpen = nullptr;
    OnAfterClose = nullptr;
    OnRxChar = nullptr;
    OnFailure = nullptr;
    m_port.disconnect();
    if (m_port.isOpen())
        m_port.close();
}

bool TQtSerialPort::Open(const TSerialLineSettings& settings)
{
    m_port.setBaudRate(settings.BaudRate);
    m_port.setDataBits(QSerialPort::Data8);
    m_port.setParity(QSerialPort::NoParity);
    m_port.setStopBits(QSerialPort::OneStop);
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port.open(QIODevice::ReadWrite)) {
        qCDebug(lcScaleLink) << "cannot open" << m_port.portName() << m_port.errorString();
        return false;
    }
    Fire(OnAfterOpen);
    return true;
}

void TQtSerialPort::Close()
{
    if (!m_port.isOpen())
        return;
    m_port.close();
    Fire(OnAfterClose);
}

qint64 TQtSerialPort::Write(QByteArrayView data)
{
    return m_port.write(data.data(), data.size());
}

void TQtSerialPort::ErrorOccurred(QSerialPort::SerialPortError error)
{
    // A read or resource error on Linux means the device went away (USB adapter pulled, pty hung
    // up); its descriptor keeps signalling, so the link has to close it rather than read on.
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError) {
        qCWarning(lcScaleLink) << "port" << m_port.portName() << "failed:" << m_port.errorString();
        Fire(OnFailure);
    }
}

#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Line parameters of an indicator: always 8 data bits, no parity, 1 stop bit, no flow control.
struct TSerialLineSettings {
    qint32 BaudRate = 9600;
};

// What a link needs of a serial port. The handlers run on the link's thread; Close fires
// OnAfterClose only when the port was open, Open fires OnAfterOpen only when it succeeded.
class ISerialPort {
public:
    virtual ~ISerialPort() = default;
    virtual void SetPortName(const QString& name) = 0;
    virtual QString PortName() const = 0;
    virtual bool Open(const TSerialLineSettings& settings) = 0; // false when it cannot be opened
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual QByteArray ReadAll() = 0;
    virtual qint64 Write(QByteArrayView data) = 0;
    virtual QString ErrorText() const = 0;

    std::function<void()> OnAfterOpen;
    std::function<void()> OnAfterClose;
    std::function<void()> OnRxChar;
    std::function<void()> OnFailure; // the device is gone or cannot be read (adapter pulled, hang-up)

protected:
    void Fire(const std::function<void()>& handler) const
    {
        if (handler)
            handler();
    }
};

#pragma once
#include "data/uItemDbBase.h"

// An indicator model: Id is the model id a scale stores in IdMeasurer, Name what is listed.
class TMeasurer : public TItemDBBase {
    Q_GADGET
public:
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }
};

// A connection kind: 1 serial port, 2 TCP/IP, 3 virtual. Only a serial port gets a link.
class TMeasurerConnection : public TItemDBBase {
    Q_GADGET
public:
    static constexpr int SerialPort = 1;
    static constexpr int TcpIp = 2;
    static constexpr int Virtual = 3;
    const QMetaObject* MetaObject() const override { return &staticMetaObject; }
};

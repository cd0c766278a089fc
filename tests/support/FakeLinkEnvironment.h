#pragma once
#include "FakeSerialPort.h"
#include "VirtualTime.h"
#include "scalelink/SerialTransmission.h"

// Everything a link needs, faked: the port it makes is kept in Port, time moves with Time.
struct TFakeLinkEnvironment {
    TVirtualTime Time;
    TFakeSerialPort* Port = nullptr;

    TLinkEnvironment Environment()
    {
        TLinkEnvironment environment;
        environment.CreatePort = [this] {
            auto port = std::make_unique<TFakeSerialPort>();
            Port = port.get();
            return port;
        };
        environment.Clock = &Time;
        environment.Timers = &Time;
        return environment;
    }
};

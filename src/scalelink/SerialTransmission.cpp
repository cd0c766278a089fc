#include "SerialTransmission.h"

#include "uQtSerialPort.h"
#include "uScaleLinkLog.h"

#include <exception>

TLinkEnvironment TLinkEnvironment::System()
{
    TLinkEnvironment environment;
    environment.CreatePort = [] { return std::make_unique<TQtSerialPort>(); };
    environment.Clock = &TSystemLinkClock::Instance();
    environment.Timers = &TQtLinkTimerFactory::Instance();
    return environment;
}

TSerialTransmission::TSerialTransmission(const TLinkEnvironment& environment, TLinkProfile profile)
    : TTransmission(*environment.Clock), m_profile(std::move(profile)), m_port(environment.CreatePort()),
      PollTimer(environment.Timers->CreateTimer()), TimeoutTimer(environment.Timers->CreateTimer())
{
    PollTimer->SetInterval(PollInterval);
    PollTimer->OnTimeout = [this] { PollTick(); };
    TimeoutTimer->SetInterval(TimeoutInterval);
    TimeoutTimer->OnTimeout = [this] { TimeoutTick(); };
    m_port->OnAfterOpen = [this] { AfterOpen(); };
    m_port->OnAfterClose = [this] { AfterClose(); };
    m_port->OnRxChar = [this] { PortRxChar(); };
    m_port->OnFailure = [this] { PortFailed(); };
}

TSerialTransmission::~TSerialTransmission()
{
    PollTimer->Stop();
    TimeoutTimer->Stop();
    // A destructor must not throw, whatever the port does while closing.
    try {
        m_closingOnPurpose = true;
        m_port->OnAfterClose = nullptr;
        m_port->Close();
    } catch (const std::exception& e) {
        qCWarning(lcScaleLink) << "error while closing" << PortName << e.what();
    } catch (...) {
        qCWarning(lcScaleLink) << "error while closing" << PortName;
    }
    m_port->OnAfterOpen = nullptr;
    m_port->OnRxChar = nullptr;
    m_port->OnFailure = nullptr;
}

void TSerialTransmission::RequestData()
{
    switch (m_profile.Cycle) {
    case TLinkCycle::Pushed:
        return;
    case TLinkCycle::Polled:
    case TLinkCycle::Listening:
    case TLinkCycle::Streaming:
        if (m_port->IsOpen()) {
            Parser().ClearBuffer();
            if (!m_profile.Request.isEmpty())
                m_port->Write(m_profile.Request);
        }
        // Armed even with the port closed: the time-out is what reopens it.
        TimeoutTimer->Start();
        return;
    }
}

bool TSerialTransmission::Connect()
{
    if (m_port->IsOpen())
        return true;
    Parser().Connecting();
    m_port->SetPortName(PortName);
    bool opened = false;
    try {
        opened = m_port->Open(TSerialLineSettings{m_profile.BaudRate});
    } catch (const std::exception& e) {
        qCWarning(lcScaleLink) << "cannot open" << PortName << e.what();
    } catch (...) {
        qCWarning(lcScaleLink) << "cannot open" << PortName;
    }
    if (m_profile.ConnectSetsCommunicating)
        IsCommunicating = opened;
    if (opened) {
        qCDebug(lcScaleLink) << "opened" << PortName;
        if (m_profile.Cycle == TLinkCycle::Streaming)
            RequestData();
    }
    return opened;
}

void TSerialTransmission::Disconnect()
{
    PollTimer->Stop();
    TimeoutTimer->Stop();
    IsCommunicating = false;
    if (m_profile.DisconnectInvalidates)
        IsValid = false;
    if (!m_profile.SwallowCloseErrors) {
        ClosePort();
        return;
    }
    try {
        ClosePort();
    } catch (const std::exception& e) {
        qCWarning(lcScaleLink) << "error while closing" << PortName << e.what();
    } catch (...) {
        qCWarning(lcScaleLink) << "error while closing" << PortName;
    }
}

void TSerialTransmission::ClosePort()
{
    m_closingOnPurpose = true;
    struct TReset {
        bool& flag;
        ~TReset() { flag = false; }
    } reset{m_closingOnPurpose};
    m_port->Close();
}

void TSerialTransmission::AfterOpen()
{
    RetryCount = 0;
    IsOutOfRange = false;
    IsCommunicating = false;
    IsStable = false;
    PollTimer->Enable();
}

void TSerialTransmission::AfterClose()
{
    IsCommunicating = false;
    // Closed by someone else (or by a port failure): the next time-out reopens it.
    if (!m_closingOnPurpose) {
        PollTimer->Stop();
        TimeoutTimer->Start();
    }
}

void TSerialTransmission::PortFailed()
{
    if (!m_port->IsOpen())
        return;
    qCWarning(lcScaleLink) << "closing failed port" << PortName << m_port->ErrorText();
    m_port->Close(); // AfterClose arms the time-out that reopens it
}

void TSerialTransmission::PollTick()
{
    PollTimer->Stop();
    RequestData();
}

void TSerialTransmission::PortRxChar()
{
    TimeoutTimer->Stop();
    const QByteArray piece = m_port->ReadAll();
    const bool anyPiece = m_profile.Cycle == TLinkCycle::Pushed || m_profile.Cycle == TLinkCycle::Streaming;
    if (anyPiece) {
        // Any character from these indicators proves the line works.
        IsCommunicating = true;
        RetryCount = 0;
    }
    const bool complete = Parser().ParseData(piece, *this, *this);
    if (!m_port->IsOpen())
        return; // the owner disconnected in OnData, or the port went away meanwhile
    if (anyPiece || !complete) {
        // Pushed and streamed links keep a time-out running between pieces so that a silent
        // stream is noticed; an unfinished answer gets another full period.
        TimeoutTimer->Start();
        return;
    }
    PollTimer->Enable();
}

void TSerialTransmission::AxisStart()
{
    if (OnAxisStart)
        OnAxisStart();
}

void TSerialTransmission::AxisEnd()
{
    if (OnAxisEnd)
        OnAxisEnd();
}

void TSerialTransmission::FrameDone()
{
    // The owner reads the flags in OnData: a fresh frame is never reported as lost.
    if (m_profile.Cycle == TLinkCycle::Polled || m_profile.Cycle == TLinkCycle::Listening) {
        IsCommunicating = true;
        RetryCount = 0;
    }
    NotifyData();
}

void TSerialTransmission::TimeoutTick()
{
    TimeoutTimer->Stop();
    if (m_profile.Cycle == TLinkCycle::Pushed) {
        // A record broken off half-way is not completed by the next one.
        Parser().ClearBuffer();
        if (!m_port->IsOpen())
            Reconnect();
        return;
    }
    IsCommunicating = false;
    if (m_profile.TimeoutClearsOutOfRange)
        IsOutOfRange = false;
    Parser().ForgetStability();
    if (!m_port->IsOpen()) {
        Reconnect();
        return;
    }
    if (RetryCount < m_profile.RetryLimit) {
        ++RetryCount;
        RequestData();
        return;
    }
    GiveUp();
}

void TSerialTransmission::GiveUp()
{
    // Reset before notifying, so the owner never sees the last weight on a lost link.
    if (m_profile.GiveUpInvalidates)
        IsValid = false;
    ResetReading();
    Parser().LinkLost();
    RequestData();
    NotifyData();
}

void TSerialTransmission::Reconnect()
{
    if (Connect())
        return;
    // Still no port: tell the owner (reading cleared) and try again at the next time-out.
    IsCommunicating = false;
    if (m_profile.GiveUpInvalidates)
        IsValid = false;
    ResetReading();
    Parser().LinkLost();
    TimeoutTimer->Start();
    NotifyData();
}

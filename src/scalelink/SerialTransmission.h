#pragma once
#include "Transmission.h"
#include "uFrameParser.h"
#include "uLinkTimer.h"
#include "uSerialPort.h"

#include <functional>
#include <memory>

// How a model's link runs the request / answer cycle.
enum class TLinkCycle {
    Polled,    // sends a request, waits for the answer, asks again 300 ms after it
    Listening, // the indicator transmits by itself; the link only supervises the frames
    Streaming, // one request starts a stream; any piece counts as an answer
    Pushed,    // the indicator sends a record now and then; silence is normal
};

struct TLinkProfile {
    TLinkCycle Cycle = TLinkCycle::Polled;
    TLinkOutput Output = TLinkOutput::StaticWeight;
    qint32 BaudRate = 9600;
    QByteArray Request; // what RequestData writes (Polled and Streaming)
    int RetryLimit = 3; // unanswered requests before the link gives up
    bool TimeoutClearsOutOfRange = true;
    bool GiveUpInvalidates = true;         // IsValid := false when the link gives up
    bool ConnectSetsCommunicating = false; // Connect reports the open result as communicating
    bool DisconnectInvalidates = false;
    bool SwallowCloseErrors = false; // Disconnect never lets an error of the port escape
};

// The collaborators of a link. Tests replace all three.
struct TLinkEnvironment {
    std::function<std::unique_ptr<ISerialPort>()> CreatePort;
    const ILinkClock* Clock = nullptr;
    ILinkTimerFactory* Timers = nullptr;

    // The running program: QSerialPort, the monotonic clock, QTimer.
    static TLinkEnvironment System();
};

// The serial link shared by every indicator model: owns the port and the two timers, sends
// requests, feeds received pieces to the model's parser, supervises answers with a time-out,
// retries, gives up and reconnects. Every handler runs on the owner's thread.
class TSerialTransmission : public TTransmission, private IFrameEvents {
public:
    static constexpr int PollInterval = 300;
    static constexpr int TimeoutInterval = 1500;

    TSerialTransmission(const TLinkEnvironment& environment, TLinkProfile profile);
    ~TSerialTransmission() override;

    QString PortName; // set by the owner before Connect
    int RetryCount = 0;

    virtual void RequestData();
    virtual bool Connect();
    virtual void Disconnect();

    const TLinkProfile& Profile() const { return m_profile; }
    TLinkOutput Output() const override { return m_profile.Output; }
    ISerialPort& ComPort() { return *m_port; }
    qsizetype BufferedBytes() { return Parser().BufferedBytes(); }

protected:
    virtual TFrameParser& Parser() = 0;
    void FrameDone() override;
    void AxisStart() override;
    void AxisEnd() override;

private:
    void AfterOpen();
    void AfterClose();
    void PortRxChar();
    void PortFailed();
    void TimeoutTick();
    void PollTick();
    void GiveUp();
    void Reconnect();
    void ClosePort();

    TLinkProfile m_profile;
    std::unique_ptr<ISerialPort> m_port;
    std::unique_ptr<ILinkTimer> PollTimer;
    std::unique_ptr<ILinkTimer> TimeoutTimer;
    bool m_closingOnPurpose = false;
};

// An indicator driver: the shared link controller working with one model's parser.
template <class TParser> class TSerialDriver : public TSerialTransmission {
protected:
    template <class... TArgs>
    TSerialDriver(const TLinkEnvironment& environment, TLinkProfile profile, TArgs&&... parserArgs)
        : TSerialTransmission(environment, std::move(profile)),
          m_parser(Time, std::forward<TArgs>(parserArgs)...)
    {
    }
    TFrameParser& Parser() override { return m_parser; }
    TParser m_parser;

public:
    // The model's parser on its own (tests, fuzzing, benchmarks).
    static std::unique_ptr<TFrameParser> CreateParser(const TLinkTime& time)
    {
        return std::make_unique<TParser>(time);
    }
};

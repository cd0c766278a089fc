#pragma once
#include <functional>
#include <memory>

// A one-shot timer of a link. Start restarts a running timer; Enable leaves a running one alone.
class ILinkTimer {
public:
    virtual ~ILinkTimer() = default;
    virtual void SetInterval(int ms) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsActive() const = 0;
    void Enable()
    {
        if (!IsActive())
            Start();
    }
    std::function<void()> OnTimeout;
};

class ILinkTimerFactory {
public:
    virtual ~ILinkTimerFactory() = default;
    virtual std::unique_ptr<ILinkTimer> CreateTimer() = 0;
};

// Timers of the thread's event loop.
class TQtLinkTimerFactory final : public ILinkTimerFactory {
public:
    std::unique_ptr<ILinkTimer> CreateTimer() override;
    static TQtLinkTimerFactory& Instance();
};

#pragma once
// Waiting for a condition that depends on real processes, pseudo-terminals, timers or another
// database attachment. A wait ends as soon as its condition holds, so a generous ceiling costs
// nothing when all is well and keeps a busy machine (or a one-core runner) from failing it.
// Where a test is about a duration itself, its bound comes from the timing constants of the
// code under test, not from here.
#include <chrono>
#include <functional>
#include <thread>

namespace TestWaits {

// The ceiling of a wait for a condition (milliseconds), for QTest::qWaitFor and PollUntil.
constexpr int PatienceMs = 30000;

// Polls the condition until it holds, without an event loop (the work runs on another thread or
// in another process); false when the ceiling passed first.
inline bool PollUntil(const std::function<bool()>& condition, int ceilingMs = PatienceMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ceilingMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace TestWaits

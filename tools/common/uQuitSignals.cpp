/*
 * Turns SIGINT, SIGTERM and SIGHUP into a Qt signal using a self-pipe. The handler only writes one
 * byte to the non-blocking write end, and a notifier on the read end emits Quit on the main
 * thread. The pipe is one global shared by every instance. The destructor restores default
 * handling and closes both ends.
 */
#include "uQuitSignals.h"

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
int g_pipe[2] = {-1, -1};

extern "C" void OnQuitSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_pipe[1], &byte, 1);
}
} // namespace

TQuitSignals::TQuitSignals()
{
    if (::pipe(g_pipe) != 0)
        return;
    ::fcntl(g_pipe[1], F_SETFL, O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int quit : {SIGINT, SIGTERM, SIGHUP})
        sigaction(quit, &action, nullptr);
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(g_pipe[0], &byte, 1);
        Q_EMIT Quit();
    });
}

TQuitSignals::~TQuitSignals()
{
    m_notifier.reset();
    for (int quit : {SIGINT, SIGTERM, SIGHUP})
        std::signal(quit, SIG_DFL);
    for (int& fd : g_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

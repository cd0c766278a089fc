// The one place that speaks POSIX signals. Elsewhere than on a POSIX system the requests to end
// come as the platform's own events, and this class installs nothing.
#include "uShutdownSignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {
#ifdef Q_OS_UNIX
// The three signals both installed and returned to their default handling, always as one set.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
// Write end of the pair, shared with the handler, which only has global state to reach; -1 means
// no pair exists and the handler writes nothing.
int g_writeEnd = -1;

extern "C" void OnShutdownSignal(int signal)
{
    // Only what is safe in a handler: keep errno, write one byte.
    const int saved = errno;
    // A signal number fits in one byte; Read turns it back into an int for Requested.
    const char number = char(signal);
    if (g_writeEnd >= 0)
        [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &number, 1);
    errno = saved;
}
#endif
} // namespace

TShutdownSignals::TShutdownSignals(QObject* parent) : QObject(parent)
{
#ifdef Q_OS_UNIX
    // If socketpair fails, m_pipe stays {-1, -1}, no notifier is made, and Install later returns
    // at once. Both ends are non-blocking: the handler's write cannot hang when the buffer is
    // full, and Read's loop ends once it is drained.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_pipe) != 0)
        return;
    ::fcntl(m_pipe[0], F_SETFL, O_NONBLOCK);
    ::fcntl(m_pipe[1], F_SETFL, O_NONBLOCK);
    g_writeEnd = m_pipe[1];
    m_notifier = new QSocketNotifier(qintptr(m_pipe[0]), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TShutdownSignals::Read);
#endif
}

TShutdownSignals::~TShutdownSignals()
{
#ifdef Q_OS_UNIX
    // Handlers go back to default before the write end is cleared and closed, so a late signal
    // cannot write to a closed or reused descriptor.
    for (int signal : kSignals)
        std::signal(signal, SIG_DFL);
    g_writeEnd = -1;
    for (int& end : m_pipe)
        if (end >= 0)
            ::close(end);
#endif
}

void TShutdownSignals::Install()
{
#ifdef Q_OS_UNIX
    // Without a write end the handler would have nowhere to write, so nothing is installed.
    if (m_pipe[1] < 0)
        return;
    struct sigaction action = {};
    action.sa_handler = OnShutdownSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART makes system calls interrupted by the handler resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
#endif
}

bool TShutdownSignals::IsInstalled() const
{
#ifdef Q_OS_UNIX
    for (int signal : kSignals) {
        struct sigaction current = {};
        // A library's own handler, or a failed query, makes the result false for the whole set.
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != OnShutdownSignal)
            return false;
    }
    return true;
#else
    return false;
#endif
}

QString TShutdownSignals::Name(int signal)
{
#ifdef Q_OS_UNIX
    switch (signal) {
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        break;
    }
#endif
    // Other numbers come back as "signal " followed by the number.
    return QStringLiteral("signal %1").arg(signal);
}

void TShutdownSignals::Read()
{
#ifdef Q_OS_UNIX
    char number = 0;
    // Several signals may arrive before the notifier fires; the loop reads every byte and stops
    // when read fails on the empty non-blocking socket.
    while (::read(m_pipe[0], &number, 1) == 1)
        Q_EMIT Requested(int(number));
#endif
}

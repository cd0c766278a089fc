#include "uStdinLines.h"

#include <cerrno>
#include <unistd.h>

namespace {
// A command is a short line; anything longer is dropped rather than kept growing.
constexpr qsizetype kMaxLine = 4096;
} // namespace

TStdinLines::TStdinLines() : m_notifier(STDIN_FILENO, QSocketNotifier::Read)
{
    connect(&m_notifier, &QSocketNotifier::activated, this, &TStdinLines::Read);
}

void TStdinLines::Read()
{
    // One read only: the notifier calls again while more is waiting.
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
        if (n == 0 || (errno != EAGAIN && errno != EINTR))
            m_notifier.setEnabled(false);
        return;
    }
    m_pending.append(buffer, n);
    for (qsizetype nl = m_pending.indexOf('\n'); nl >= 0; nl = m_pending.indexOf('\n')) {
        const QString line = QString::fromUtf8(m_pending.left(nl)).trimmed();
        m_pending.remove(0, nl + 1);
        if (!line.isEmpty())
            Q_EMIT Line(line);
    }
    if (m_pending.size() > kMaxLine)
        m_pending.clear();
}

/*
 * Opens a pseudo-terminal pair and moves bytes through its controlling end, and publishes or
 * removes a symlink to its device end. Read and Write do nothing on a closed pair. Read takes one
 * chunk per call through ReadAvailable, so it expects to be called again while data is waiting.
 * Failures come back as text built from errno.
 */
#include "uPtyPlatform.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {
QString SystemError(const char* what)
{
    // Must run right after the failing call, before anything else (such as Close) can overwrite
    // errno.
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}
} // namespace

bool TPtyPair::Open(QString& error)
{
    Close();
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_master < 0) {
        error = SystemError("posix_openpt");
        return false;
    }
    char name[128] = {};
    if (grantpt(m_master) != 0 || unlockpt(m_master) != 0 || ptsname_r(m_master, name, sizeof name) != 0) {
        error = SystemError("pseudo-terminal");
        Close();
        return false;
    }
    m_devicePath = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0) {
        error = SystemError("open device end");
        Close();
        return false;
    }
    // Raw from the start: no echo of what we send, no line editing of what we receive.
    termios mode{};
    tcgetattr(m_slave, &mode);
    cfmakeraw(&mode);
    tcsetattr(m_slave, TCSANOW, &mode);
    // Non-blocking, so Read and Write on the controlling end return at once instead of waiting.
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
    return true;
}

void TPtyPair::Close()
{
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    m_slave = -1;
    m_master = -1;
}

QByteArray TPtyPair::Read()
{
    QByteArray bytes;
    if (m_master >= 0)
        ReadAvailable(m_master, bytes);
    return bytes;
}

void TPtyPair::Write(const QByteArray& bytes)
{
    if (m_master < 0)
        return;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, std::size_t(bytes.size() - done));
        // Example: if 10000 bytes are sent and write takes 4096 before failing with EAGAIN, the
        // other 5904 are dropped.
        if (n <= 0)
            return; // full or gone: the indicator does not wait for anyone
        done += n;
    }
}

bool PublishSymlink(const QString& target, const QString& linkPath, QString& error)
{
    const QFileInfo existing(linkPath);
    // A dangling symlink passes here, because it does not exist but is a symlink; a regular file
    // or folder is refused.
    if ((existing.exists() || existing.isSymLink()) && !existing.isSymLink()) {
        error = QStringLiteral("%1 exists and is not a symlink").arg(linkPath);
        return false;
    }
    const QByteArray temp = QFile::encodeName(linkPath + QStringLiteral(".new"));
    ::unlink(temp.constData());
    if (::symlink(QFile::encodeName(target).constData(), temp.constData()) != 0) {
        error = SystemError("symlink");
        return false;
    }
    if (::rename(temp.constData(), QFile::encodeName(linkPath).constData()) != 0) {
        error = SystemError("rename");
        ::unlink(temp.constData());
        return false;
    }
    return true;
}

void RemoveSymlink(const QString& target, const QString& linkPath)
{
    const QFileInfo link(linkPath);
    // Only a link still pointing at this target is removed, so a link that was republished for
    // another target stays.
    if (link.isSymLink() && link.symLinkTarget() == target)
        ::unlink(QFile::encodeName(linkPath).constData());
}

bool ReadAvailable(int fd, QByteArray& out)
{
    // One read only: the descriptor's notifier calls again while more is waiting.
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
        out.append(buffer, n);
        return true;
    }
    // EAGAIN and EINTR mean there is nothing to read now, so the result is true with nothing
    // appended; zero bytes (end of file) or any other error gives false.
    return n < 0 && (errno == EAGAIN || errno == EINTR);
}

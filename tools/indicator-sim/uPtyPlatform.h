#pragma once
#include <QByteArray>
#include <QString>

// The only place with POSIX calls: a pseudo-terminal pair whose device end is published as a
// symlink, and raw reads of a descriptor.
class TPtyPair {
public:
    TPtyPair() = default;
    ~TPtyPair() { Close(); }
    TPtyPair(const TPtyPair&) = delete;
    TPtyPair& operator=(const TPtyPair&) = delete;

    // Opens a new pair in raw mode; the controlling end is non-blocking.
    bool Open(QString& error);
    // Closing the controlling end hangs up whoever has the device end open.
    void Close();
    bool IsOpen() const { return m_master >= 0; }
    int MasterFd() const { return m_master; }
    QString DevicePath() const { return m_devicePath; }
    // Bytes the program on the device end wrote; empty when there are none.
    QByteArray Read();
    // Writes what the line takes now and drops the rest (nobody reads an unopened port).
    void Write(const QByteArray& bytes);

private:
    int m_master = -1;
    int m_slave = -1; // kept open so that the pair lives between two clients
    QString m_devicePath;
};

// Makes linkPath a symlink to target, replacing an older symlink in one step. Refuses to replace
// anything that is not a symlink.
bool PublishSymlink(const QString& target, const QString& linkPath, QString& error);
// Removes linkPath when it is a symlink to target.
void RemoveSymlink(const QString& target, const QString& linkPath);
// Reads what is waiting on a descriptor; false at end of file or on an error.
bool ReadAvailable(int fd, QByteArray& out);

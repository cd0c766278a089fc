#pragma once
// A Firebird server of a test's own on 127.0.0.1 (scripts/fb-test-server), in a folder of its
// own, stopped with the object.
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

inline QString ServerScript()
{
    return qEnvironmentVariable("ORTAVEL_SOURCE_DIR") + QStringLiteral("/scripts/fb-test-server");
}

inline int FreePort()
{
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

// Starts the test server in its own folder and stops it with the object.
class TTestServer {
public:
    TTestServer()
    {
        m_port = FreePort();
        QProcess start;
        start.start(QStringLiteral("bash"),
                    {ServerScript(), QStringLiteral("start"), m_dir.path(), QString::number(m_port)});
        m_started = start.waitForFinished(60000) && start.exitCode() == 0;
        m_error = QString::fromUtf8(start.readAllStandardError());
    }
    ~TTestServer()
    {
        QProcess stop;
        stop.start(QStringLiteral("bash"), {ServerScript(), QStringLiteral("stop"), m_dir.path()});
        stop.waitForFinished(30000);
    }
    bool Started() const { return m_started; }
    QString Error() const { return m_error; }
    QString Password() const
    {
        QFile file(m_dir.filePath(QStringLiteral("sysdba.password")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
    }
    // The server and a database path on it, as the settings name them.
    QString Server() const { return QStringLiteral("127.0.0.1/%1").arg(m_port); }
    QString Path(const QString& file) const { return m_dir.filePath(file); }
    QString Remote(const QString& file) const
    {
        return QStringLiteral("127.0.0.1/%1:%2").arg(m_port).arg(m_dir.filePath(file));
    }

private:
    QTemporaryDir m_dir;
    int m_port = 0;
    bool m_started = false;
    QString m_error;
};

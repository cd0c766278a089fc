#pragma once
// A private CUPS scheduler for one test program (scripts/cups-test-server): started in a
// temporary folder, named to libcups through CUPS_SERVER, stopped with the object. Its queue
// ortavel-test (the default) keeps every printed copy as a file; ortavel-stopped refuses jobs.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <vector>

class TCupsScheduler {
public:
    TCupsScheduler() = default;
    TCupsScheduler(const TCupsScheduler&) = delete;
    TCupsScheduler& operator=(const TCupsScheduler&) = delete;
    ~TCupsScheduler()
    {
        if (m_started)
            QProcess::execute(Script(), {QStringLiteral("stop"), Folder()});
    }

    // Starts it and points this process's printing at it; false with the scheduler's reason.
    bool Start(QString& error)
    {
        QProcess start;
        start.start(Script(), {QStringLiteral("start"), Folder()});
        if (!start.waitForFinished(60000)) {
            error = QStringLiteral("scripts/cups-test-server did not finish: ") + start.errorString();
            return false;
        }
        const QString out = QString::fromUtf8(start.readAllStandardOutput()).trimmed();
        if (start.exitCode() != 0 || !out.startsWith(QLatin1String("CUPS_SERVER="))) {
            error = QStringLiteral("the CUPS test scheduler did not start: ") +
                    QString::fromUtf8(start.readAllStandardError());
            return false;
        }
        qputenv("CUPS_SERVER", out.mid(int(qstrlen("CUPS_SERVER="))).toUtf8());
        // The scheduler's default destination, not the user's own.
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        m_started = true;
        return true;
    }

    QString Folder() const { return m_dir.filePath(QStringLiteral("cups")); }
    QDir Output(const QString& queue) const { return QDir(Folder() + QStringLiteral("/out/") + queue); }

    // The copies of job `job` once its backend has finished (empty when it never did).
    std::vector<QByteArray> Printed(const QString& queue, int job, int timeoutMs = 30000) const
    {
        const QDir out = Output(queue);
        QElapsedTimer timer;
        timer.start();
        while (!out.exists(QStringLiteral("job-%1.info").arg(job)) && timer.elapsed() < timeoutMs)
            QThread::msleep(50);
        std::vector<QByteArray> copies;
        for (int n = 1;; ++n) {
            QFile file(out.filePath(QStringLiteral("job-%1-copy-%2.bin").arg(job).arg(n)));
            if (!file.open(QIODevice::ReadOnly))
                break;
            copies.push_back(file.readAll());
        }
        return copies;
    }

    // The numbers of the jobs a queue has finished, in order.
    QList<int> Jobs(const QString& queue) const
    {
        QList<int> jobs;
        for (const QString& name : Output(queue).entryList({QStringLiteral("job-*.info")}, QDir::Files))
            jobs << name.section(QLatin1Char('-'), 1).section(QLatin1Char('.'), 0, 0).toInt();
        std::sort(jobs.begin(), jobs.end());
        return jobs;
    }

private:
    static QString Script()
    {
        return qEnvironmentVariable("ORTAVEL_SOURCE_DIR") + QStringLiteral("/scripts/cups-test-server");
    }

    QTemporaryDir m_dir;
    bool m_started = false;
};

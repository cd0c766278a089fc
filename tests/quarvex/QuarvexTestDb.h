#pragma once
// A fresh database in a temporary folder, opened through the embedded engine, as the host would
// hold it: one open attachment of its own.
#include <QString>
#include <QTemporaryDir>

#include <firebird/Interface.h>
#include <ibase.h>

class TQuarvexTestDb {
public:
    TQuarvexTestDb();
    ~TQuarvexTestDb();
    TQuarvexTestDb(const TQuarvexTestDb&) = delete;
    TQuarvexTestDb& operator=(const TQuarvexTestDb&) = delete;

    // The host's attachment and its client handle (the interface's address).
    Firebird::IAttachment* Attachment() const { return m_attachment; }
    quintptr ClientHandle() const { return reinterpret_cast<quintptr>(m_attachment); }
    // A native handle of the same attachment, made through the client library's handle API.
    isc_db_handle DatabaseHandle();

    // Runs statements in one transaction of the owner and commits them.
    void Exec(const QStringList& statements);
    // The first column of the first row as text, read by the owner in a fresh transaction.
    QString Scalar(const QString& sql);
    // Detaches the owner's attachment (the interface stays valid for who still holds it).
    void Detach();
    // Ends the owner's attachment from a second one, as an administrator or a lost network would.
    void ShutDownAttachment();
    // The first column of the first row as text, read through a second attachment of the same
    // database (works while the owner's attachment is busy).
    QString ScalarElsewhere(const QString& sql);

private:
    Firebird::IAttachment* AttachAgain(Firebird::ThrowStatusWrapper* status);
    QString ReadScalar(Firebird::IAttachment* attachment, const QString& sql);

    QTemporaryDir m_dir;
    Firebird::IMaster* m_master;
    Firebird::IAttachment* m_attachment = nullptr;
    bool m_shutDown = false;
};

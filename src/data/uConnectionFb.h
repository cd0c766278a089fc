#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <exception>
#include <memory>

namespace Firebird {
class IAttachment;
}
class TItemSettings;

Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

// Where a database is and with which account it is opened. An empty Server means this
// computer's embedded engine opens Path directly; otherwise Server is "host" or "host/port" of a
// Firebird server and Path is the file as that server sees it.
struct TDbLocation {
    QString Server;
    QString Path;
    QString User;
    QString Password;

    bool IsEmbedded() const { return Server.trimmed().isEmpty(); }
    QString ConnectionString() const;
    // Splits "host[/port]:path" at its first colon; false when either part is missing.
    static bool ParseRemote(const QString& text, QString& server, QString& path);
};

// What the program needs to know of a stored procedure to call it by parameter names.
struct TProcedureInfo {
    QByteArray Name;
    QList<QByteArray> Inputs; // in declaration order
    bool Selectable = false;  // called with "select * from"; otherwise with "execute procedure"
};

// The database connection of the program: one attachment, opened at start-up and kept until
// the end. Tests and tools make their own objects; the program uses the instance.
class TConnectionFb {
public:
    enum TAccessRequest { arGet = 0, arCreate = 1, arForget = 2 };
    // Why the last Connect left the connection closed, when it is something the user can mend.
    enum class TRefusal {
        None,
        InUseElsewhere, // another program (a second Ortavel, a database tool) holds the local file
        OlderSchema,    // the database must be upgraded (ortavel-setup) for this program
        NewerSchema,    // the database was upgraded for a newer program
    };
    // 0 returns the instance (maybe none), 1 creates it when needed, 2 frees and forgets it.
    static TConnectionFb* AccessInstance(int request);
    static TConnectionFb* Instance() { return AccessInstance(arGet); }
    // The database client library answers SIGINT and SIGTERM on its own by shutting the engine
    // down behind the program's back; this leaves those signals to the program. Call it before
    // the first attachment.
    static void LeaveSignalsToProgram();
    // After the last connection is gone: the engine's threads, locks and files end in order.
    static bool ShutdownEngine();

    TConnectionFb();
    ~TConnectionFb();
    TConnectionFb(const TConnectionFb&) = delete;
    TConnectionFb& operator=(const TConnectionFb&) = delete;

    // Opens the connection from the settings' values. In local mode the embedded engine opens
    // LocalDatabasePath() with the local account, whatever server, path and account are passed.
    // Reads the database's character set (DB_CHARSET_SELECT); a database without one is not
    // ours and stays closed, and so does one whose schema version is not the program's (the
    // program never upgrades a database by itself). Failures are logged; returns whether the
    // connection is open.
    bool Connect(const QString& server, const QString& path, const QString& user, const QString& password,
                 bool isLocal);
    // Connect with every value taken from the settings (the local account too); fills the
    // settings' DbCharSet.
    bool Connect(TItemSettings& settings);
    void SetLocalAccount(const QString& user, const QString& password);
    static QString LocalDatabasePath();

    // Opens a separate connection with the given values and closes it again.
    static bool TestConnection(const QString& server, const QString& path, const QString& user,
                               const QString& password, QString* error = nullptr);

    void Disconnect();
    bool IsConnected() const { return m_attachment != nullptr; }
    QString DbCharSet() const { return m_charSet; }
    QString LastError() const { return m_lastError; }
    TRefusal LastRefusal() const { return m_refusal; }
    // The schema version of the database the last Connect refused for its version.
    int RefusedSchemaVersion() const { return m_refusedVersion; }
    // Another program has the database file open through its own embedded engine, which keeps
    // it for itself.
    static bool IsInUseElsewhere(const std::exception& error);
    const TDbLocation& Location() const { return m_location; }

    // Lower level; both raise EDatabaseError. Create makes a new, empty UTF8 database.
    void Open(const TDbLocation& location);
    void Create(const TDbLocation& location, bool forcedWrites = true);
    // Deletes the open database's file (used when its creation failed half-way).
    void Drop();

    Firebird::IAttachment* Attachment() const { return m_attachment; }
    // Raises EDatabaseError for a name that is not a procedure of the database.
    const TProcedureInfo& Procedure(const QByteArray& name);

private:
    QString ReadCharSet();

    Firebird::IAttachment* m_attachment = nullptr;
    TDbLocation m_location;
    QString m_localUser;
    QString m_localPassword;
    QString m_charSet;
    QString m_lastError;
    TRefusal m_refusal = TRefusal::None;
    int m_refusedVersion = 0;
    QHash<QByteArray, TProcedureInfo> m_procedures;
};

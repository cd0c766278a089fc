/*
 * Holds the program's single database attachment and the cached descriptions of stored procedures.
 * AccessInstance keeps one process-wide instance. Connect builds a location (local file or server
 * and path) and calls Open, then checks the character set and schema version; on any failure it
 * disconnects again and keeps the message and, where it can tell, the kind of refusal. Procedure
 * reads a procedure's type and input names from the system tables once per name and caches them
 * until the next disconnect or drop.
 */
#include "uConnectionFb.h"

#include "uDbSchema.h"

#include "helpers/cItemSettings.h"
#include "helpers/uExceptionLog.h"
#include "helpers/uHelpFunctions.h"
#include "uFbClient.h"
#include "uFbQuery.h"
#include "uFbTransaction.h"

#include <QRegularExpression>

#include <ibase.h>

#include <memory>

Q_LOGGING_CATEGORY(lcDatabase, "ortavel.data")

using namespace FbClient;

namespace {

std::unique_ptr<TConnectionFb>& InstanceSlot()
{
    // A function-local static, created on first use and destroyed at program exit or by arForget.
    static std::unique_ptr<TConnectionFb> instance;
    return instance;
}

// Embedded or remote, the program always talks UTF-8 with the engine; the engine converts from
// whatever the database stores.
QByteArray AttachParameters(const TDbLocation& location, TXpb& dpb)
{
    // User and password are left out when empty.
    if (!location.User.isEmpty())
        dpb.String(isc_dpb_user_name, location.User.toUtf8());
    if (!location.Password.isEmpty())
        dpb.String(isc_dpb_password, location.Password.toUtf8());
    dpb.String(isc_dpb_lc_ctype, "UTF8");
    return location.ConnectionString().toUtf8();
}

} // namespace

QString TDbLocation::ConnectionString() const
{
    // Remote form is server, colon, path: Server " db1 " with Path "/data/a.fdb" gives
    // "db1:/data/a.fdb".
    return IsEmbedded() ? Path : Server.trimmed() + QLatin1Char(':') + Path;
}

bool TDbLocation::ParseRemote(const QString& text, QString& server, QString& path)
{
    // The colon must exist and not come first: "host:/d/a.fdb" gives "host" and "/d/a.fdb", while
    // "x", ":x" and "host:" fail.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    server = text.left(colon).trimmed();
    path = text.mid(colon + 1).trimmed();
    return !server.isEmpty() && !path.isEmpty();
}

// arGet returns the instance or null, arCreate makes it once and then returns the same one, and
// arForget destroys it, which disconnects; other requests throw.
TConnectionFb* TConnectionFb::AccessInstance(int request)
{
    auto& slot = InstanceSlot();
    switch (request) {
    case arGet:
        return slot.get();
    case arCreate:
        if (!slot)
            slot = std::make_unique<TConnectionFb>();
        return slot.get();
    case arForget:
        slot.reset();
        return nullptr;
    default:
        throw std::logic_error(
            QStringLiteral("Illegal request %1 in AccessInstance").arg(request).toStdString());
    }
}

void TConnectionFb::LeaveSignalsToProgram()
{
    FbClient::LeaveSignalsToProgram();
}

bool TConnectionFb::ShutdownEngine()
{
    return FbClient::ShutdownEngine();
}

TConnectionFb::TConnectionFb() = default;

TConnectionFb::~TConnectionFb()
{
    Disconnect();
}

QString TConnectionFb::LocalDatabasePath()
{
    return THelpFunctions::DatabaseFolder() + QStringLiteral("Brimora.fdb");
}

void TConnectionFb::SetLocalAccount(const QString& user, const QString& password)
{
    m_localUser = user;
    m_localPassword = password;
}

void TConnectionFb::Open(const TDbLocation& location)
{
    // Any earlier attachment is closed first; m_location changes only after Check succeeds.
    Disconnect();
    TXpb dpb(Firebird::IXpbBuilder::DPB);
    const QByteArray target = AttachParameters(location, dpb);
    TStatus status;
    TRef<Firebird::IProvider> provider(Master()->getDispatcher());
    m_attachment = provider->attachDatabase(&status, target.constData(), dpb.Length(), dpb.Buffer());
    status.Check("connect");
    m_location = location;
}

void TConnectionFb::Create(const TDbLocation& location, bool forcedWrites)
{
    Disconnect();
    TXpb dpb(Firebird::IXpbBuilder::DPB);
    const QByteArray target = AttachParameters(location, dpb);
    // A new database gets the UTF8 character set, dialect 3 and 8192-byte pages; forced writes are
    // switched off only on request.
    dpb.String(isc_dpb_set_db_charset, "UTF8").Int(isc_dpb_sql_dialect, 3).Int(isc_dpb_page_size, 8192);
    if (!forcedWrites)
        dpb.Int(isc_dpb_force_write, 0);
    TStatus status;
    TRef<Firebird::IProvider> provider(Master()->getDispatcher());
    m_attachment = provider->createDatabase(&status, target.constData(), dpb.Length(), dpb.Buffer());
    status.Check("create database");
    m_location = location;
}

void TConnectionFb::Drop()
{
    if (!m_attachment)
        return;
    // The cached descriptions belong to this database, so they go before it does.
    m_procedures.clear();
    TStatus status;
    m_attachment->dropDatabase(&status);
    // On failure the interface is released and cleared before throwing, so the object is
    // disconnected either way.
    if (status.Failed()) {
        const QString text = status.Text();
        m_attachment->release();
        m_attachment = nullptr;
        throw EDatabaseError(QStringLiteral("drop database: ") + text);
    }
    m_attachment = nullptr;
}

void TConnectionFb::Disconnect()
{
    // Detach failures are only logged, never thrown, so the destructor can call this.
    m_procedures.clear();
    if (!m_attachment)
        return;
    TStatus status;
    m_attachment->detach(&status);
    if (status.Failed()) {
        qCWarning(lcDatabase) << "detach:" << status.Text();
        m_attachment->release();
    }
    m_attachment = nullptr;
}

QString TConnectionFb::ReadCharSet()
{
    TFbTransaction transaction(*this, true);
    TFbQuery query(transaction);
    query.PrepareProcedure("DB_CHARSET_SELECT");
    query.Execute();
    // An empty text when the procedure returns no row; Connect treats that as a failure.
    const QString charSet = query.Next() ? query.Value("CHARSET").toString().trimmed() : QString();
    query.Close();
    transaction.Commit();
    return charSet;
}

bool TConnectionFb::Connect(const QString& server, const QString& path, const QString& user,
                            const QString& password, bool isLocal)
{
    // An existing connection is returned as is, whatever the arguments.
    if (IsConnected())
        return true;
    m_lastError.clear();
    m_refusal = TRefusal::None;
    m_refusedVersion = 0;
    TDbLocation location;
    if (isLocal) {
        location.Path = LocalDatabasePath();
        location.User = m_localUser;
        location.Password = m_localPassword;
    } else {
        location = TDbLocation{server, path, user, password};
        // A remote location that counts as embedded is rejected before any attach.
        if (location.IsEmbedded()) {
            m_lastError = QStringLiteral("Remote database: no server given");
            LogException(m_lastError, QStringLiteral("EDatabaseError"), QStringLiteral("TConnectionFb"));
            return false;
        }
    }
    try {
        Open(location);
        m_charSet = ReadCharSet();
        if (m_charSet.isEmpty())
            throw EDatabaseError(QStringLiteral("The database names no character set"));
        int version = 0;
        QString reason;
        if (!TDbSchema::IsOurs(*this, &version, &reason))
            throw EDatabaseError(reason);
        // Example: a database at version 5 and a program at 6 give OlderSchema with refused
        // version 5.
        if (version != TDbSchema::ProgramVersion()) {
            m_refusal = version < TDbSchema::ProgramVersion() ? TRefusal::OlderSchema : TRefusal::NewerSchema;
            m_refusedVersion = version;
            throw EDatabaseError(QStringLiteral("The database has schema version %1; this program works with %2")
                                     .arg(version)
                                     .arg(TDbSchema::ProgramVersion()));
        }
        qCInfo(lcDatabase) << "connected to" << location.ConnectionString() << "character set" << m_charSet;
    } catch (const std::exception& error) {
        // Disconnecting here means no half-checked connection stays open; the in-use refusal is
        // set only when no schema refusal was set before.
        Disconnect();
        m_lastError = QString::fromUtf8(error.what());
        if (m_refusal == TRefusal::None && IsInUseElsewhere(error))
            m_refusal = TRefusal::InUseElsewhere;
        qCWarning(lcDatabase) << "connect failed:" << m_lastError;
        LogException(error);
    }
    return IsConnected();
}

bool TConnectionFb::IsInUseElsewhere(const std::exception& error)
{
    // The engine reports an I/O error of its "lock" operation on the file, and behind it that
    // another engine instance has the database open.
    const auto* database = dynamic_cast<const EDatabaseError*>(&error);
    return database && database->HasCode(isc_already_opened);
}

bool TConnectionFb::Connect(TItemSettings& settings)
{
    // The local account is taken from the settings before connecting, because a local connection
    // uses it instead of the given user.
    SetLocalAccount(settings.DbLocalUser(), settings.DbLocalPassword());
    const bool connected = Connect(settings.DbServer(), settings.DbPath(), settings.DbUser(),
                                   settings.DbPassword(), settings.DbIsLocal());
    // The settings keep the connection's character set, or an empty one after a failure.
    settings.SetDbCharSet(connected ? m_charSet : QString());
    return connected;
}

bool TConnectionFb::TestConnection(const QString& server, const QString& path, const QString& user,
                                   const QString& password, QString* error)
{
    try {
        // A separate instance, so the program's connection is untouched.
        TConnectionFb probe;
        probe.Open(TDbLocation{server, path, user, password});
        probe.Disconnect();
        return true;
    } catch (const std::exception& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        LogException(e);
        return false;
    }
}

const TProcedureInfo& TConnectionFb::Procedure(const QByteArray& name)
{
    // Names are trimmed and upper-cased, so "user_can_write " and "USER_CAN_WRITE" share one
    // entry.
    const QByteArray key = name.trimmed().toUpper();
    const auto found = m_procedures.constFind(key);
    if (found != m_procedures.constEnd())
        return *found;
    // One letter and up to 62 more, so at most 63 characters.
    static const QRegularExpression identifier(QStringLiteral("^[A-Z][A-Z0-9_$]{0,62}$"));
    if (!identifier.match(QString::fromLatin1(key)).hasMatch())
        throw EDatabaseError(QStringLiteral("Not a procedure name: %1").arg(QString::fromLatin1(key)));

    TProcedureInfo info;
    info.Name = key;
    TFbTransaction transaction(*this, true);
    {
        TFbQuery query(transaction);
        query.Prepare(QStringLiteral("select RDB$PROCEDURE_TYPE from RDB$PROCEDURES "
                                     "where RDB$PROCEDURE_NAME = ? and RDB$PACKAGE_NAME is null"));
        query.SetParam(0, QString::fromLatin1(key));
        query.Execute();
        if (!query.Next())
            throw EDatabaseError(
                QStringLiteral("The database has no procedure %1").arg(QString::fromLatin1(key)));
        // Procedure type 1 marks a selectable procedure.
        info.Selectable = query.Value(0).toInt() == 1;
        query.Close();
    }
    {
        TFbQuery query(transaction);
        // Parameter type 0 selects inputs, ordered by position; trim drops the padding of the
        // stored names.
        query.Prepare(QStringLiteral("select trim(RDB$PARAMETER_NAME) from RDB$PROCEDURE_PARAMETERS "
                                     "where RDB$PROCEDURE_NAME = ? and RDB$PACKAGE_NAME is null "
                                     "and RDB$PARAMETER_TYPE = 0 order by RDB$PARAMETER_NUMBER"));
        query.SetParam(0, QString::fromLatin1(key));
        query.Execute();
        while (query.Next())
            info.Inputs.push_back(query.Value(0).toString().toLatin1());
    }
    transaction.Commit();
    return *m_procedures.insert(key, info);
}

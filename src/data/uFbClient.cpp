/*
 * Wraps the Firebird client's object interface. One master interface is fetched after the
 * lock-folder environment is prepared. TStatus objects turn failed calls into EDatabaseError with
 * every engine code. TXpb builds parameter buffers and checks the status after each builder call.
 * Engine signal handling and shutdown are also reached from here.
 */
#include "uFbClient.h"

#include <ibase.h>

#include <QDir>
#include <QFileInfo>

#include <mutex>
#include <unistd.h>

using namespace Firebird;

EDatabaseError::EDatabaseError(const QString& message, int gdsCode, const QList<int>& codes)
    : std::runtime_error(message.toStdString()), m_gdsCode(gdsCode), m_codes(codes)
{
}

namespace FbClient {

void PrepareEnvironment()
{
    // call_once runs the setup a single time per process, even if several threads reach it.
    static std::once_flag once;
    std::call_once(once, [] {
        // A lock folder the environment already names is used as it is.
        if (qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
            return;
        const QString shared = QStringLiteral("/tmp/firebird");
        const QFileInfo info(shared);
        // If /tmp/firebird exists but is not a directory, or this user cannot write into it, a
        // private folder is used instead.
        if (!info.exists() || (info.isDir() && info.isWritable() && info.isExecutable()))
            return; // the engine makes or uses the shared folder itself
        // Under a temp path of /tmp and uid 1000, this gives /tmp/firebird-1000.
        const QString own = QDir::tempPath() + QStringLiteral("/firebird-%1").arg(getuid());
        QDir().mkpath(own);
        QFile::setPermissions(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("FIREBIRD_LOCK", QFile::encodeName(own));
    });
}

IMaster* Master()
{
    // The static is initialised once and thread-safely, so the environment is set before the
    // library first loads.
    static IMaster* master = [] {
        PrepareEnvironment();
        return fb_get_master_interface();
    }();
    return master;
}

namespace {
int RefuseSignalShutdown(const int reason, const int /*mask*/, void* /*arg*/)
{
    // Non-zero refuses: a signal is the program's to answer, not the library's.
    return reason == fb_shutrsn_signal ? 1 : 0;
}
} // namespace

void LeaveSignalsToProgram()
{
    static const bool registered = [] {
        Master(); // the library has set up its own handling by now
        ISC_STATUS_ARRAY status = {};
        // fb_shut_confirmation makes the library ask this callback before shutting down.
        // Registration happens once per process, and its result is not used further.
        return fb_shutdown_callback(status, RefuseSignalShutdown, fb_shut_confirmation, nullptr) == 0;
    }();
    (void)registered;
}

bool ShutdownEngine()
{
    return fb_shutdown(0, fb_shutrsn_app_stopped) == 0;
}

IUtil* Util()
{
    return Master()->getUtilInterface();
}

TStatus::TStatus() : m_status(Master()->getStatus()), m_wrapper(m_status) {}

TStatus::~TStatus()
{
    m_status->dispose();
}

QString TStatus::Text()
{
    char buffer[2048] = {};
    // One byte less than the buffer keeps the final zero, so a longer message is cut at 2047
    // bytes.
    Util()->formatStatus(buffer, sizeof buffer - 1, &m_wrapper);
    return QString::fromUtf8(buffer).trimmed();
}

int TStatus::GdsCode() const
{
    const intptr_t* errors = m_wrapper.getErrors();
    // Only a vector that starts with an isc_arg_gds cluster gives a code; otherwise the result is
    // 0.
    return errors && errors[0] == isc_arg_gds ? int(errors[1]) : 0;
}

QList<int> TStatus::GdsCodes() const
{
    QList<int> codes;
    const intptr_t* item = m_wrapper.getErrors();
    // Clusters of a type and its value; a counted string (isc_arg_cstring) has a length too.
    while (item && *item != isc_arg_end) {
        if (item[0] == isc_arg_gds)
            codes.append(int(item[1]));
        item += item[0] == isc_arg_cstring ? 3 : 2;
    }
    return codes;
}

void TStatus::Check(const char* context)
{
    if (!Failed())
        return;
    QString text = Text();
    if (context)
        text = QString::fromLatin1(context) + QStringLiteral(": ") + text;
    const int code = GdsCode();
    const QList<int> codes = GdsCodes();
    // Text and codes are read first, because init clears them. The wrapper is then clean for reuse
    // after the exception is caught.
    m_wrapper.init();
    throw EDatabaseError(text, code, codes);
}

TXpb::TXpb(unsigned kind)
{
    // m_status is declared before m_builder, so it exists when this call uses it.
    m_builder = Util()->getXpbBuilder(&m_status, kind, nullptr, 0);
    m_status.Check("parameter buffer");
}

TXpb::~TXpb()
{
    // The builder is disposed only when it was made.
    if (m_builder)
        m_builder->dispose();
}

TXpb& TXpb::Tag(unsigned char tag)
{
    m_builder->insertTag(&m_status, tag);
    m_status.Check("parameter buffer");
    return *this;
}

TXpb& TXpb::Int(unsigned char tag, int value)
{
    m_builder->insertInt(&m_status, tag, value);
    m_status.Check("parameter buffer");
    return *this;
}

TXpb& TXpb::String(unsigned char tag, const QByteArray& value)
{
    m_builder->insertString(&m_status, tag, value.constData());
    m_status.Check("parameter buffer");
    return *this;
}

const unsigned char* TXpb::Buffer()
{
    const unsigned char* buffer = m_builder->getBuffer(&m_status);
    m_status.Check("parameter buffer");
    return buffer;
}

unsigned TXpb::Length()
{
    const unsigned length = m_builder->getBufferLength(&m_status);
    m_status.Check("parameter buffer");
    return length;
}

} // namespace FbClient

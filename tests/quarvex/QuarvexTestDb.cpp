/*
 * Creates a UTF8, dialect 3 database in a temporary folder through the embedded engine and keeps
 * one attachment to it for the test. It also has helpers that run statements, read one value as
 * text, give out the attachment as a native handle, and end or detach it. Every Firebird call goes
 * through a ThrowStatusWrapper, and Fail turns any FbException into a std::runtime_error carrying
 * the engine's formatted text, so a broken step stops the test with a readable message. A second
 * attachment of the same file, opened by AttachAgain, serves ShutDownAttachment and
 * ScalarElsewhere. Detach runs from the destructor, and m_shutDown tells it whether a failed
 * detach is expected.
 */
#include "QuarvexTestDb.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Firebird;

namespace {

// The embedded engine keeps its lock files in FIREBIRD_LOCK, read once per process: a folder of our
// own lets the tests run as any user and beside a running server.
class TEmbeddedEngineEnvironment : public ::testing::Environment {
public:
    // Runs before any test of the process, so the variable is set before the engine first reads
    // it.
    void SetUp() override
    {
        // An invalid temporary folder stops here, before any database is created.
        ASSERT_TRUE(m_lockDir.isValid());
        qputenv("FIREBIRD_LOCK", QFile::encodeName(m_lockDir.path()));
    }

private:
    // The folder lives as long as the registered environment and is removed with its content when
    // that object goes.
    QTemporaryDir m_lockDir;
};

// gtest takes ownership of the environment; the pointer is kept only so that the registration runs
// during static initialisation, before main.
const auto* const Environment = ::testing::AddGlobalTestEnvironment(new TEmbeddedEngineEnvironment);

// formatStatus writes the engine's whole error vector as readable text, cut to the 2048 bytes of
// the buffer; the runtime_error then ends the test that called in.
[[noreturn]] void Fail(const FbException& e)
{
    char text[2048];
    fb_get_master_interface()->getUtilInterface()->formatStatus(text, sizeof text, e.getStatus());
    throw std::runtime_error(text);
}

} // namespace

namespace {

// Holds what every attachment of this file shares: the user, the UTF8 connection character set and
// the embedded-only provider list. The caller adds what it needs and disposes of the builder.
IXpbBuilder* MakeDpb(IMaster* master, ThrowStatusWrapper* status)
{
    IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(status, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(status, isc_dpb_user_name, "SYSDBA");
    dpb->insertString(status, isc_dpb_lc_ctype, "UTF8");
    // Only the engine in this process: never a server, never a login.
    dpb->insertString(status, isc_dpb_config, "Providers=Engine12");
    return dpb;
}

} // namespace

// If any step throws, the catch disposes of the status before Fail throws on. An exception from a
// constructor means no object, so no test runs with a null m_attachment.
TQuarvexTestDb::TQuarvexTestDb() : m_master(fb_get_master_interface())
{
    EXPECT_TRUE(m_dir.isValid());
    ThrowStatusWrapper status(m_master->getStatus());
    try {
        IXpbBuilder* dpb = MakeDpb(m_master, &status);
        // Only creation takes the database character set and the dialect; the MakeDpb entries
        // serve AttachAgain as well.
        dpb->insertString(&status, isc_dpb_set_db_charset, "UTF8");
        dpb->insertInt(&status, isc_dpb_sql_dialect, 3);
        IProvider* provider = m_master->getDispatcher();
        const QByteArray path = QFile::encodeName(QDir(m_dir.path()).filePath("quarvex.fdb"));
        m_attachment = provider->createDatabase(&status, path.constData(), dpb->getBufferLength(&status),
                                                dpb->getBuffer(&status));
        // The dispatcher and the builder are needed only to create the database; the attachment
        // stays valid after they are released.
        provider->release();
        dpb->dispose();
    } catch (const FbException& e) {
        status.dispose();
        Fail(e);
    }
    status.dispose();
}

TQuarvexTestDb::~TQuarvexTestDb()
{
    Detach();
}

// A second call, or the destructor after an explicit Detach, finds m_attachment null and returns
// at once.
void TQuarvexTestDb::Detach()
{
    if (!m_attachment)
        return;
    ThrowStatusWrapper status(m_master->getStatus());
    try {
        m_attachment->detach(&status); // releases the interface on success
    } catch (const FbException&) {
        // After ShutDownAttachment the server has already ended the attachment, so a failed detach
        // is expected and only the interface is released; otherwise the failure is recorded
        // without stopping the test.
        if (!m_shutDown)
            ADD_FAILURE() << "detach failed";
        m_attachment->release();
    }
    // Cleared on both paths, so the destructor never detaches twice.
    m_attachment = nullptr;
    status.dispose();
}

// Reads its own attachment id, then deletes that row of mon$attachments from a second attachment,
// which makes the engine end the first one; later work through it fails, as the tests that call
// this expect.
void TQuarvexTestDb::ShutDownAttachment()
{
    // Scalar gives the id as text, which is pasted into the delete as a number.
    const QString id = Scalar("select current_connection from rdb$database");
    ThrowStatusWrapper status(m_master->getStatus());
    try {
        IAttachment* other = AttachAgain(&status);
        ITransaction* transaction = other->startTransaction(&status, 0, nullptr);
        const QByteArray sql = ("delete from mon$attachments where mon$attachment_id = " + id).toUtf8();
        other->execute(&status, transaction, 0, sql.constData(), SQL_DIALECT_V6, nullptr, nullptr, nullptr,
                       nullptr);
        transaction->commit(&status);
        other->detach(&status);
    } catch (const FbException& e) {
        status.dispose();
        Fail(e);
    }
    status.dispose();
    // Set only after the commit went through; if any step throws, Fail leaves it false, so Detach
    // still reports a failed detach.
    m_shutDown = true;
}

// Opens one more attachment of the same file with the shared parameters. Errors reach the caller's
// catch, and the caller owns the attachment and must detach it.
IAttachment* TQuarvexTestDb::AttachAgain(ThrowStatusWrapper* status)
{
    IXpbBuilder* dpb = MakeDpb(m_master, status);
    IProvider* provider = m_master->getDispatcher();
    const QByteArray path = QFile::encodeName(QDir(m_dir.path()).filePath("quarvex.fdb"));
    IAttachment* other =
        provider->attachDatabase(status, path.constData(), dpb->getBufferLength(status), dpb->getBuffer(status));
    provider->release();
    dpb->dispose();
    return other;
}

// A separate attachment, so the read is answered even while the owner's attachment is busy with a
// statement run from another thread.
QString TQuarvexTestDb::ScalarElsewhere(const QString& sql)
{
    ThrowStatusWrapper status(m_master->getStatus());
    QString value;
    try {
        IAttachment* other = AttachAgain(&status);
        value = ReadScalar(other, sql);
        other->detach(&status);
    } catch (const FbException& e) {
        status.dispose();
        Fail(e);
    }
    status.dispose();
    return value;
}

// The ISC handle is made for the interface in m_attachment, so both reach the same attachment. On
// failure the handle stays 0 and the test is marked failed but goes on.
isc_db_handle TQuarvexTestDb::DatabaseHandle()
{
    ISC_STATUS_ARRAY status;
    isc_db_handle handle = 0;
    fb_get_database_handle(status, &handle, m_attachment);
    EXPECT_FALSE(status[0] == 1 && status[1] != 0) << "fb_get_database_handle failed";
    return handle;
}

// All statements share one transaction, so the first failure stops the loop. The transaction is
// then released without a commit and Fail throws.
void TQuarvexTestDb::Exec(const QStringList& statements)
{
    ThrowStatusWrapper status(m_master->getStatus());
    ITransaction* transaction = nullptr;
    try {
        transaction = m_attachment->startTransaction(&status, 0, nullptr);
        for (const QString& sql : statements) {
            const QByteArray text = sql.toUtf8();
            m_attachment->execute(&status, transaction, 0, text.constData(), SQL_DIALECT_V6, nullptr, nullptr,
                                  nullptr, nullptr);
        }
        transaction->commit(&status);
    } catch (const FbException& e) {
        if (transaction)
            transaction->release();
        status.dispose();
        Fail(e);
    }
    status.dispose();
}

QString TQuarvexTestDb::Scalar(const QString& sql)
{
    return ReadScalar(m_attachment, sql);
}

// Gives openCursor a layout of its own so the engine converts the first column to text. Only the
// first row is read: no row leaves an empty string, and a NULL gives the text <null>.
QString TQuarvexTestDb::ReadScalar(IAttachment* attachment, const QString& sql)
{
    ThrowStatusWrapper status(m_master->getStatus());
    QString result;
    ITransaction* transaction = nullptr;
    try {
        transaction = attachment->startTransaction(&status, 0, nullptr);
        // Every value converted by the server to text, read through a layout of our own.
        IMetadataBuilder* builder = m_master->getMetadataBuilder(&status, 1);
        // SQL_VARYING + 1 marks the field nullable, so the message also carries a null indicator.
        builder->setType(&status, 0, SQL_VARYING + 1);
        builder->setLength(&status, 0, 4000);
        builder->setCharSet(&status, 0, 4); // UTF8
        IMessageMetadata* layout = builder->getMetadata(&status);
        builder->release();
        // Sized by the layout, which places the value and its null indicator at the offsets the
        // metadata reports.
        std::vector<unsigned char> buffer(layout->getMessageLength(&status));
        const QByteArray text = sql.toUtf8();
        IResultSet* cursor = attachment->openCursor(&status, transaction, 0, text.constData(),
                                                      SQL_DIALECT_V6, nullptr, nullptr, layout, nullptr, 0);
        if (cursor->fetchNext(&status, buffer.data()) == IStatus::RESULT_OK) {
            const bool isNull = *reinterpret_cast<short*>(&buffer[layout->getNullOffset(&status, 0)]) != 0;
            const unsigned char* value = &buffer[layout->getOffset(&status, 0)];
            // A VARCHAR in a message starts with its byte length in two bytes, followed by the
            // bytes themselves; for 'abc' the length is 3 and the text starts at offset 2.
            const auto length = *reinterpret_cast<const unsigned short*>(value);
            result = isNull ? QStringLiteral("<null>")
                            : QString::fromUtf8(reinterpret_cast<const char*>(value) + 2, length);
        }
        // The cursor is released rather than closed, and the transaction is committed afterwards.
        cursor->release();
        layout->release();
        transaction->commit(&status);
    } catch (const FbException& e) {
        if (transaction)
            transaction->release();
        status.dispose();
        Fail(e);
    }
    status.dispose();
    return result;
}

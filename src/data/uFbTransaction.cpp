/*
 * Owns one server transaction started on the connection's attachment, plus a stack of undo actions
 * that run only on rollback. The constructor starts the transaction, Commit ends it and drops the
 * undo actions, and Rollback, also run by the destructor, ends it and runs those actions newest
 * first.
 */
#include "uFbTransaction.h"

#include "uConnectionFb.h"
#include "uFbClient.h"
#include "uItemDbBase.h"

#include <firebird/Interface.h>

using namespace FbClient;

// Throws before starting anything when the connection is down; if the start fails, Check throws
// and no object is built.
TFbTransaction::TFbTransaction(TConnectionFb& connection, bool readOnly, int lockTimeoutSeconds)
    : m_connection(connection)
{
    if (!connection.IsConnected())
        throw EDatabaseError(QStringLiteral("No database connection"));
    TXpb tpb(Firebird::IXpbBuilder::TPB); // the builder writes the version byte itself
    // Read or write access, read committed that sees the latest committed version of a row, and
    // waiting up to the given seconds on a locked row.
    tpb.Tag(readOnly ? isc_tpb_read : isc_tpb_write)
        .Tag(isc_tpb_read_committed)
        .Tag(isc_tpb_rec_version)
        .Tag(isc_tpb_wait)
        .Int(isc_tpb_lock_timeout, lockTimeoutSeconds);
    TStatus status;
    m_handle = connection.Attachment()->startTransaction(&status, tpb.Length(), tpb.Buffer());
    status.Check("start transaction");
}

TFbTransaction::~TFbTransaction()
{
    Rollback();
}

void TFbTransaction::Commit()
{
    if (!m_handle)
        throw EDatabaseError(QStringLiteral("Commit: the transaction is not active"));
    TStatus status;
    // If commit fails, Check throws with m_handle still set, so the transaction stays active and
    // the destructor's rollback still runs the undo actions.
    m_handle->commit(&status);
    status.Check("commit");
    m_handle = nullptr; // a successful commit releases the interface
    m_undo.clear();
}

void TFbTransaction::Rollback() noexcept
{
    if (m_handle) {
        TStatus status;
        m_handle->rollback(&status);
        if (status.Failed())
            m_handle->release(); // the attachment is gone; the server has dropped the work
        m_handle = nullptr;
    }
    // Undo actions run newest first, so an item remembered twice ends with the state of its first
    // snapshot; they run even when no handle is left.
    for (auto it = m_undo.rbegin(); it != m_undo.rend(); ++it)
        (*it)();
    m_undo.clear();
}

void TFbTransaction::RememberItem(TItemDBBase& item)
{
    // The snapshot is taken now, before the save changes the item, and the item is held by
    // reference, so it must still exist when a rollback runs.
    const int id = item.Id();
    const bool modified = item.IsModified();
    m_undo.push_back([&item, id, modified] {
        // SetId may raise the modified mark, so the saved mark is restored after it.
        item.SetId(id);
        item.SetIsModified(modified);
    });
}

void TFbTransaction::OnRollback(std::function<void()> undo)
{
    m_undo.push_back(std::move(undo));
}

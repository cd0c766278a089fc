#pragma once
#include <functional>
#include <vector>

namespace Firebird {
class ITransaction;
}
class TConnectionFb;
class TItemDBBase;

// One database transaction (read committed, waits up to 10 s for a locked row unless told
// otherwise). It rolls back
// when it goes out of scope uncommitted, so an exception can never leave work half-done.
// Several may be open on one connection at once.
class TFbTransaction {
public:
    static constexpr int DefaultLockTimeout = 10; // seconds

    explicit TFbTransaction(TConnectionFb& connection, bool readOnly = false,
                            int lockTimeoutSeconds = DefaultLockTimeout);
    ~TFbTransaction();
    TFbTransaction(const TFbTransaction&) = delete;
    TFbTransaction& operator=(const TFbTransaction&) = delete;

    void Commit();
    void Rollback() noexcept;
    bool IsActive() const { return m_handle != nullptr; }
    Firebird::ITransaction* Handle() const { return m_handle; }
    TConnectionFb& Connection() const { return m_connection; }

    // Changes made to items while writing (a new id, a cleared modified mark) are undone when the
    // transaction rolls back, so a failed save leaves every item as it was and a retry writes
    // everything again. Keeps the item's id and modified mark as they are now.
    void RememberItem(TItemDBBase& item);
    void OnRollback(std::function<void()> undo);

private:
    TConnectionFb& m_connection;
    Firebird::ITransaction* m_handle = nullptr;
    std::vector<std::function<void()>> m_undo;
};

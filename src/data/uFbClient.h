#pragma once
#include <QByteArray>
#include <QList>
#include <QString>

#include <firebird/Interface.h>

#include <stdexcept>

// Thin helpers over libfbclient's object interface, shared by the connection, transactions and
// statements. Nothing outside src/data needs to include this file.

// Every failure of the database layer, with the engine's own text when the engine raised it.
class EDatabaseError : public std::runtime_error {
public:
    // codes: every error code of the engine's status vector, the first (gdsCode) included.
    explicit EDatabaseError(const QString& message, int gdsCode = 0, const QList<int>& codes = {});
    int GdsCode() const { return m_gdsCode; }
    // Whether the engine named this code anywhere in its error, not only first.
    bool HasCode(int code) const { return m_gdsCode == code || m_codes.contains(code); }

private:
    int m_gdsCode = 0;
    QList<int> m_codes;
};

// A refusal by a write procedure (STATUS -1) or by a rule of a service; the message is for the user.
class ERefusal : public std::runtime_error {
public:
    explicit ERefusal(const QString& message) : std::runtime_error(message.toStdString()) {}
};

namespace FbClient {

Firebird::IMaster* Master();
Firebird::IUtil* Util();

// Before the client library loads its configuration: the embedded engine keeps its lock files in
// /tmp/firebird, which belongs to whoever made it first. A user who cannot write there gets a
// private lock folder, so the embedded engine works for every account without a server.
void PrepareEnvironment();

// The client library catches SIGINT and SIGTERM itself and answers them by shutting the engine
// down from a thread of its own while the program goes on with its attachment cut under it
// (the program never ends). The program ends in its own order instead: this refuses the
// library's shutdown for a signal (the library asks for confirmation first).
void LeaveSignalsToProgram();
// Shuts the engine down in order (threads, locks, files) after the last attachment is gone;
// true when it ended cleanly.
bool ShutdownEngine();

// Status vector that raises EDatabaseError after a failed call.
class TStatus {
public:
    TStatus();
    ~TStatus();
    TStatus(const TStatus&) = delete;
    TStatus& operator=(const TStatus&) = delete;

    Firebird::CheckStatusWrapper* operator&() { return &m_wrapper; }
    Firebird::CheckStatusWrapper* Get() { return &m_wrapper; }
    void Check(const char* context = nullptr);
    bool Failed() const { return m_wrapper.getState() & Firebird::IStatus::STATE_ERRORS; }
    QString Text();
    int GdsCode() const;
    // Every error code of the vector in order (the detail behind the first one, too).
    QList<int> GdsCodes() const;
    void Clear() { m_wrapper.init(); }

private:
    Firebird::IStatus* m_status;
    Firebird::CheckStatusWrapper m_wrapper;
};

// Parameter buffers (DPB, TPB) built by the client library's own builder.
class TXpb {
public:
    explicit TXpb(unsigned kind);
    ~TXpb();
    TXpb(const TXpb&) = delete;
    TXpb& operator=(const TXpb&) = delete;

    TXpb& Tag(unsigned char tag);
    TXpb& Int(unsigned char tag, int value);
    TXpb& String(unsigned char tag, const QByteArray& value);
    const unsigned char* Buffer();
    unsigned Length();

private:
    TStatus m_status;
    Firebird::IXpbBuilder* m_builder = nullptr;
};

// Releases a reference-counted interface on scope exit unless it was handed back.
template <class T> class TRef {
public:
    TRef() = default;
    explicit TRef(T* p) : m_p(p) {}
    ~TRef() { Reset(); }
    TRef(const TRef&) = delete;
    TRef& operator=(const TRef&) = delete;
    TRef(TRef&& other) noexcept : m_p(other.m_p) { other.m_p = nullptr; }
    TRef& operator=(TRef&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_p = other.m_p;
            other.m_p = nullptr;
        }
        return *this;
    }
    void Reset(T* p = nullptr)
    {
        if (m_p)
            m_p->release();
        m_p = p;
    }
    T* Release()
    {
        T* p = m_p;
        m_p = nullptr;
        return p;
    }
    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    T* m_p = nullptr;
};

} // namespace FbClient

#pragma once
// Small RAII helpers over the client library's object interface.
#include "uFbValue.h"

#include <firebird/Interface.h>

#include <QStringList>
#include <QVariant>
#include <QVector>

// Transactions of the console: read committed and no wait, so that a record locked elsewhere in
// the host gives an error at once instead of freezing the host's only thread.
inline constexpr unsigned char ConsoleTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                               isc_tpb_rec_version, isc_tpb_nowait};

// A status that throws Firebird::FbException and is disposed with the object.
class TFbStatus {
public:
    explicit TFbStatus(Firebird::IMaster* master) : m_wrapper(master->getStatus()) {}
    ~TFbStatus() { m_wrapper.dispose(); }
    TFbStatus(const TFbStatus&) = delete;
    TFbStatus& operator=(const TFbStatus&) = delete;
    Firebird::ThrowStatusWrapper* Get() { return &m_wrapper; }

private:
    Firebird::ThrowStatusWrapper m_wrapper;
};

// Holds one reference to a reference-counted interface; releasing an unfinished statement, cursor
// or blob frees it on the server as well.
template <class T> class TFbRef {
public:
    explicit TFbRef(T* object = nullptr) : m_object(object) {}
    ~TFbRef()
    {
        if (m_object)
            m_object->release();
    }
    TFbRef(const TFbRef&) = delete;
    TFbRef& operator=(const TFbRef&) = delete;
    T* operator->() const { return m_object; }
    T* get() const { return m_object; }

private:
    T* m_object;
};

struct TFbRows {
    QStringList FieldNames;
    QVector<QVector<QVariant>> Rows;
};

// Prepares and runs one statement in `transaction`. With `rows`, a select is read to its end and
// the output of any other statement becomes one row; without, results are discarded. A statement
// that ends the transaction itself (a typed COMMIT) frees it: `transaction` is then null.
void RunFbStatement(Firebird::IMaster* master, Firebird::IAttachment* attachment,
                    Firebird::ITransaction*& transaction, const QString& sql, TFbRows* rows);

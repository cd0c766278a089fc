#pragma once
// Small RAII helpers over the client library's object interface.
#include "uFbValue.h"

#include <firebird/Interface.h>

#include <QStringList>
#include <QVariant>
#include <QVector>

#include <vector>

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
    void Reset(T* object)
    {
        if (m_object)
            m_object->release();
        m_object = object;
    }
    T* operator->() const { return m_object; }
    T* get() const { return m_object; }

private:
    T* m_object;
};

using TFbRow = QVector<QVariant>;

struct TFbRows {
    QStringList FieldNames;
    QVector<TFbRow> Rows;
};

// One statement prepared in a transaction of an attachment. A select is opened as a cursor and read
// page by page; any other statement is executed at once, its output (if any) being its only row.
// The transaction is the caller's: a statement that ends it itself (a typed COMMIT) sets it to null.
class TFbQuery {
public:
    TFbQuery(Firebird::IMaster* master, Firebird::IAttachment* attachment, Firebird::ITransaction*& transaction,
             const QString& sql);
    ~TFbQuery();
    TFbQuery(const TFbQuery&) = delete;
    TFbQuery& operator=(const TFbQuery&) = delete;

    bool IsSelect() const { return m_isSelect; }
    const QStringList& FieldNames() const { return m_fieldNames; }
    QVector<bool> NumericColumns() const;
    // Opens the cursor of a select; executes anything else, appending its output row to `rows`.
    void Run(QVector<TFbRow>* rows);
    // Appends up to `max` rows of the open cursor; false once its end has been reached (the cursor
    // is closed then).
    bool Fetch(int max, QVector<TFbRow>& rows);

private:
    struct TColumn {
        TFbColumnType Type;
        unsigned Offset = 0;
        unsigned NullOffset = 0;
    };
    TFbRow TakeRow();
    QByteArray ReadBlob(const ISC_QUAD& id);

    Firebird::IAttachment* m_attachment;
    Firebird::ITransaction*& m_transaction;
    TFbStatus m_status;
    TFbRef<Firebird::IStatement> m_statement;
    TFbRef<Firebird::IMessageMetadata> m_output;
    Firebird::IResultSet* m_cursor = nullptr;
    bool m_isSelect = false;
    QStringList m_fieldNames;
    std::vector<TColumn> m_columns;
    std::vector<unsigned char> m_buffer;
};

// Prepares and runs one statement in `transaction`, discarding any result. A statement that ends
// the transaction itself (a typed COMMIT) frees it: `transaction` is then null.
void RunFbStatement(Firebird::IMaster* master, Firebird::IAttachment* attachment,
                    Firebird::ITransaction*& transaction, const QString& sql);

#pragma once
#include "helpers/uResultRec.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class IDbRow;
class TConnectionFb;
class TFbTransaction;
class TProcedureResult;
class TItemDBBase;

// The caller's transaction when one was passed, otherwise one of its own. A manager opens one
// scope for a whole save and hands its transaction to every write, so the save is one
// transaction: all of it or nothing.
class TTransactionScope {
public:
    TTransactionScope(TConnectionFb& connection, TFbTransaction* outer);
    ~TTransactionScope();
    TTransactionScope(const TTransactionScope&) = delete;
    TTransactionScope& operator=(const TTransactionScope&) = delete;

    TFbTransaction& Transaction() { return *m_transaction; }
    bool IsOwn() const { return m_own != nullptr; }
    // Commits its own transaction; a caller's transaction is the caller's to commit.
    void Commit();
    // Rolls back the transaction in use, the caller's too: a failed write fails the whole save.
    void Rollback() noexcept;

private:
    std::unique_ptr<TFbTransaction> m_own;
    TFbTransaction* m_transaction = nullptr;
};

// The conventions every TService... follows: a write raises inside, is caught at the
// operation's boundary, rolls back, fills the TResultRec and goes to the exception log; lists
// are read through selectable procedures; STATUS codes get one reaction everywhere.
class TServiceBase {
public:
    using TParams = QList<QPair<QByteArray, QVariant>>;

    static QString NotConnectedText();
    static QString DeactivationText();        // strtxtDeactivationMessage001
    static QString ElementDeactivationText(); // strtxtDeactivationMessage002

    static bool IsConnected(const TConnectionFb* connection);

    // Runs one write operation (or a manager's whole save) in the caller's transaction or its
    // own. Not connected: Success false with a message. Any exception: the transaction rolls
    // back, ErrorMessage gets the text, the exception is logged under serviceName.
    // Returns Success.
    static bool RunWrite(TConnectionFb* connection, TFbTransaction* outer, TResultRec& result,
                         const QString& serviceName, const std::function<void(TFbTransaction&)>& body);

    // The reaction of every item write to its procedure's answer: the item takes NEW_ID after an
    // insert (1); 4 sets Message := deactivationText; a refusal raises ERefusal with refusalText
    // (its "%1" or "%s" filled with the item's name). Status is the answer's STATUS. The item's new
    // id and cleared mark are undone if the transaction later rolls back.
    static void ApplyWrite(const TProcedureResult& answer, TFbTransaction& transaction, TItemDBBase& item,
                           TResultRec& result, const QString& refusalText,
                           const QString& deactivationText = DeactivationText());

    // Reads a selectable procedure with named inputs, calling onRow for each row. Not connected:
    // nothing is read and false returned. Errors are logged; rows read so far stay delivered.
    static bool ReadList(TConnectionFb* connection, const QByteArray& procedure, const TParams& params,
                         const std::function<void(const IDbRow&)>& onRow, const QString& serviceName);
    // The same, stopping (without an error) as soon as onRow answers false.
    static bool ReadListWhile(TConnectionFb* connection, const QByteArray& procedure, const TParams& params,
                              const std::function<bool(const IDbRow&)>& onRow, const QString& serviceName);

    // "%s" of the refusal texts as they are quoted becomes the item's name.
    static QString FormatRefusal(const QString& text, const QString& name);
};

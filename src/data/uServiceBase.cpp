/*
 * Provides the shared machinery of the database services. A transaction scope either borrows the
 * caller's transaction or owns one. RunWrite turns exceptions into a filled TResultRec and a log
 * entry, ApplyWrite gives the standard reaction to a procedure's answer, and two readers walk
 * selectable procedures. A write body runs inside RunWrite and usually ends in ApplyWrite, while
 * reads open a transaction of their own.
 */
#include "uServiceBase.h"

#include "helpers/uExceptionLog.h"
#include "uConnectionFb.h"
#include "uFbClient.h"
#include "uFbQuery.h"
#include "uFbTransaction.h"
#include "uItemDbBase.h"
#include "uProcedureResult.h"

#include <QCoreApplication>

TTransactionScope::TTransactionScope(TConnectionFb& connection, TFbTransaction* outer)
{
    if (outer) {
        // A caller's transaction must already be active; an inactive one is refused before any
        // write runs.
        if (!outer->IsActive())
            throw EDatabaseError(QStringLiteral("The transaction passed in is not active"));
        m_transaction = outer;
    } else {
        m_own = std::make_unique<TFbTransaction>(connection);
        m_transaction = m_own.get();
    }
}

TTransactionScope::~TTransactionScope() = default; // an uncommitted own transaction rolls back

void TTransactionScope::Commit()
{
    if (m_own)
        m_own->Commit();
}

void TTransactionScope::Rollback() noexcept
{
    if (m_transaction)
        m_transaction->Rollback();
}

QString TServiceBase::NotConnectedText()
{
    //% "No connection to the database!"
    return qtTrId("strtxtNoDatabaseConnection");
}

QString TServiceBase::DeactivationText()
{
    //% "Elements being deleted are linked to database - deleting refused! Elements have been deactivated."
    return qtTrId("strtxtDeactivationMessage001");
}

QString TServiceBase::ElementDeactivationText()
{
    //% "There is no possibility to delete element - links to database! Element has been deactivated."
    return qtTrId("strtxtDeactivationMessage002");
}

bool TServiceBase::IsConnected(const TConnectionFb* connection)
{
    return connection && connection->IsConnected();
}

bool TServiceBase::RunWrite(TConnectionFb* connection, TFbTransaction* outer, TResultRec& result,
                            const QString& serviceName, const std::function<void(TFbTransaction&)>& body)
{
    // The result is reset first, so nothing from an earlier call survives, not even on the
    // not-connected path.
    result.Reset();
    if (!IsConnected(connection)) {
        result.ErrorMessage = NotConnectedText();
        return false;
    }
    // The scope is declared outside the try so the catch can reach it. If the scope's constructor
    // throws it stays null, and nothing is rolled back.
    std::unique_ptr<TTransactionScope> scope;
    try {
        scope = std::make_unique<TTransactionScope>(*connection, outer);
        body(scope->Transaction());
        scope->Commit();
        result.Success = true;
    } catch (const std::exception& error) {
        if (scope)
            scope->Rollback();
        result.Success = false;
        result.ErrorMessage = QString::fromUtf8(error.what());
        // The log category depends only on whether the exception is an ERefusal; every other
        // std::exception is logged as EDatabaseError.
        LogException(QString::fromUtf8(error.what()),
                     dynamic_cast<const ERefusal*>(&error) ? QStringLiteral("ERefusal")
                                                           : QStringLiteral("EDatabaseError"),
                     serviceName);
    }
    return result.Success;
}

QString TServiceBase::FormatRefusal(const QString& text, const QString& name)
{
    QString out = text;
    // With "%s", every occurrence is replaced by the name; otherwise "%1" goes through arg, and a
    // text with neither comes back unchanged. Example: "Cannot delete %s" with "Box" gives "Cannot
    // delete Box".
    if (out.contains(QLatin1String("%s")))
        return out.replace(QLatin1String("%s"), name);
    return out.contains(QLatin1String("%1")) ? out.arg(name) : out;
}

void TServiceBase::ApplyWrite(const TProcedureResult& answer, TFbTransaction& transaction, TItemDBBase& item,
                              TResultRec& result, const QString& refusalText, const QString& deactivationText)
{
    // Status is stored before Check, so it holds the STATUS even when Check raises.
    result.Status = answer.Status();
    // The formatted text becomes the one text for every refusal, and Check uses its default
    // written set of all four codes.
    answer.Check(FormatRefusal(refusalText, item.Name().trimmed()));
    // The item is remembered only after Check succeeds, so a refused write leaves the
    // transaction's list untouched.
    transaction.RememberItem(item);
    if (answer.IsInserted())
        item.SetId(answer.NewId());
    if (answer.Status() == TProcedureResult::Deactivated)
        result.Message = deactivationText;
    item.SetIsModified(false);
}

bool TServiceBase::ReadList(TConnectionFb* connection, const QByteArray& procedure, const TParams& params,
                            const std::function<void(const IDbRow&)>& onRow, const QString& serviceName)
{
    // ReadList is ReadListWhile with a callback that never stops.
    return ReadListWhile(
        connection, procedure, params,
        [&onRow](const IDbRow& row) {
            onRow(row);
            return true;
        },
        serviceName);
}

bool TServiceBase::ReadListWhile(TConnectionFb* connection, const QByteArray& procedure, const TParams& params,
                                 const std::function<bool(const IDbRow&)>& onRow, const QString& serviceName)
{
    if (!IsConnected(connection))
        return false;
    try {
        // An exception thrown by the row callback is caught and logged here too, and false is
        // returned.
        TFbTransaction transaction(*connection, true);
        TFbQuery query(transaction);
        query.PrepareProcedure(procedure);
        for (const auto& [name, value] : params)
            query.SetParam(name, value);
        query.Execute();
        while (query.Next())
            if (!onRow(query))
                break;
        // Stopping early still closes the query, commits and returns true.
        query.Close();
        transaction.Commit();
        return true;
    } catch (const std::exception& error) {
        LogException(QString::fromUtf8(error.what()), QStringLiteral("EDatabaseError"), serviceName);
        return false;
    }
}

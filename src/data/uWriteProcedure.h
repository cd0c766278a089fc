#pragma once
#include "uFbQuery.h"
#include "uItemDbBase.h"
#include "uProcedureResult.h"

#include <QByteArray>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>
#include <type_traits>

class TFbTransaction;

// One write procedure prepared in a transaction. Its inputs are bound by the names the procedure
// declares; an input not bound for a run is null. The gateway of each procedure (a struct of its
// inputs with an Execute, kept beside the service that writes that kind) is the only code that
// binds it.
class TWriteProcedure {
public:
    TWriteProcedure(TFbTransaction& transaction, const QByteArray& name);

    const QByteArray& Name() const { return m_name; }

    // A null QVariant is SQL NULL.
    TWriteProcedure& Bind(const QByteArray& input, const QVariant& value);
    // Flags are SMALLINT 0/1.
    TWriteProcedure& BindFlag(const QByteArray& input, bool flag) { return Bind(input, flag ? 1 : 0); }
    // An empty optional is SQL NULL.
    template <class T> TWriteProcedure& Bind(const QByteArray& input, const std::optional<T>& value)
    {
        if (!value)
            return Bind(input, QVariant());
        if constexpr (std::is_same_v<T, bool>)
            return BindFlag(input, *value);
        else
            return Bind(input, QVariant::fromValue(*value));
    }

    // Runs with the inputs bound since the last run and reads its answer; the inputs are null again
    // for the next run.
    TProcedureResult Execute();
    // Runs a procedure that answers nothing (the position updates of ordered links).
    void ExecuteWithoutAnswer();

private:
    QByteArray m_name;
    TFbQuery m_query;
};

// The write procedures of one transaction, each prepared on its first use: a save writes many
// rows through few procedures.
class TWriteProcedures {
public:
    explicit TWriteProcedures(TFbTransaction& transaction) : m_transaction(transaction) {}
    TWriteProcedures(const TWriteProcedures&) = delete;
    TWriteProcedures& operator=(const TWriteProcedures&) = delete;

    TFbTransaction& Transaction() const { return m_transaction; }
    TWriteProcedure& Get(const QByteArray& name);

private:
    TFbTransaction& m_transaction;
    std::map<QByteArray, std::unique_ptr<TWriteProcedure>> m_procedures;
};

// The inputs every ..._INSERT_UPDATE of a stored item takes, filled from the item: ID (0 for a new
// row), IS_DELETED, the acting user, and NAME where the gateway has it: the stored name trimmed (a
// shipped row's stored name, never the translation shown for it).
template <class TInputs> TInputs ItemInputs(const TItemDBBase& item, int idUser)
{
    TInputs inputs;
    inputs.Id = item.Id();
    inputs.IsDeleted = item.IsDeleted();
    inputs.IdUser = idUser;
    if constexpr (requires { inputs.Name; })
        inputs.Name = item.NameToStore().trimmed();
    return inputs;
}

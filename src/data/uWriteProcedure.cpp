/*
 * Prepares a named procedure once per transaction and runs it as often as needed, clearing its
 * bound inputs after every run so that each run starts from nulls.
 */
#include "uWriteProcedure.h"

TWriteProcedure::TWriteProcedure(TFbTransaction& transaction, const QByteArray& name)
    : m_name(name), m_query(transaction)
{
    m_query.PrepareProcedure(name);
}

TWriteProcedure& TWriteProcedure::Bind(const QByteArray& input, const QVariant& value)
{
    m_query.SetParam(input, value);
    return *this;
}

namespace {
// Every run starts from null inputs, also after a run that failed.
class TClearInputs {
public:
    explicit TClearInputs(TFbQuery& query) : m_query(query) {}
    ~TClearInputs() { m_query.ClearParams(); }
    TClearInputs(const TClearInputs&) = delete;
    TClearInputs& operator=(const TClearInputs&) = delete;

private:
    TFbQuery& m_query;
};
} // namespace

TProcedureResult TWriteProcedure::Execute()
{
    // Its destructor clears the inputs on any exit, normal or by exception, and only after the
    // answer below has been read.
    const TClearInputs clear(m_query);
    m_query.Execute();
    return TProcedureResult::Read(m_query, m_name);
}

void TWriteProcedure::ExecuteWithoutAnswer()
{
    const TClearInputs clear(m_query);
    m_query.Execute();
}

TWriteProcedure& TWriteProcedures::Get(const QByteArray& name)
{
    // operator[] inserts an empty pointer for a new name, so each procedure is prepared on its
    // first Get only. Map nodes never move, so references returned earlier stay valid.
    auto& procedure = m_procedures[name];
    if (!procedure)
        procedure = std::make_unique<TWriteProcedure>(m_transaction, name);
    return *procedure;
}

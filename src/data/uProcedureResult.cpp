/*
 * Reads the STATUS and NEW_ID outputs of an executed write procedure into a TProcedureResult.
 * Check then decides whether that answer counts as written, as a refusal with a text for the user,
 * or as a fault. Read must be called on a query that has already been executed. Check asks
 * TRefusalTexts for the text, and For prefers a per-status text over the one text for every
 * refusal.
 */
#include "uProcedureResult.h"

#include "uFbClient.h"
#include "uFbQuery.h"

std::optional<QString> TRefusalTexts::For(int status) const
{
    // A matching per-status entry wins over m_every. With no match and no common text the result
    // is empty, and Check then raises a fault instead of ERefusal.
    for (const auto& [code, text] : m_byStatus)
        if (code == status)
            return text;
    return m_every;
}

namespace {
[[noreturn]] void Fault(const QByteArray& procedure, const QString& what)
{
    throw EDatabaseError(QString::fromLatin1(procedure) + QStringLiteral(": ") + what);
}
} // namespace

TProcedureResult TProcedureResult::Read(TFbQuery& executed, const QByteArray& procedure)
{
    TProcedureResult result;
    result.m_procedure = procedure;
    // A procedure without outputs gives no row at all; one with outputs always gives one.
    const QVariant status = executed.Next() ? executed.Value("STATUS") : QVariant();
    if (status.isNull())
        Fault(procedure, QStringLiteral("the write procedure returned no STATUS"));
    result.m_status = status.toInt();
    result.m_newId = executed.Value("NEW_ID").toInt();
    // Only an insert has to carry a positive key; any other status may return whatever NEW_ID the
    // procedure gives.
    if (result.IsInserted() && result.m_newId <= 0)
        Fault(procedure, QStringLiteral("the write procedure returned no NEW_ID"));
    return result;
}

const TProcedureResult& TProcedureResult::Check(const TRefusalTexts& refusals, TStatusSet written) const
{
    if (written.Contains(m_status))
        return *this;
    if (IsRefused()) {
        if (const std::optional<QString> text = refusals.For(m_status))
            throw ERefusal(*text);
        Fault(m_procedure, QStringLiteral("refused with STATUS %1").arg(m_status));
    }
    // STATUS 0, or a positive code left out of written, lands here as an unexpected status.
    Fault(m_procedure, QStringLiteral("unexpected STATUS %1").arg(m_status));
}

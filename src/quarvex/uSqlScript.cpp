/*
 * Splits a script into statements, each with its starting line, and runs them against a target.
 * The parser makes one pass over the joined text, skipping comments and quoted text. It ends a
 * statement at each occurrence of the current terminator and handles SET TERM itself. COMMIT and
 * ROLLBACK are tagged so the runner can handle them. The runner parses first, then executes
 * statement by statement, counting failures and asking the error handler whether to go on.
 */
#include "uSqlScript.h"

#include "uExecSqlError.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

class TLineMap {
public:
    // Records the offset at which each line begins; the first line begins at 0.
    explicit TLineMap(const QString& text)
    {
        m_starts.push_back(0);
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == u'\n')
                m_starts.push_back(i + 1);
        }
    }
    int LineOf(qsizetype offset) const
    {
        return int(std::upper_bound(m_starts.begin(), m_starts.end(), offset) - m_starts.begin());
    }

private:
    std::vector<qsizetype> m_starts;
};

// Where the quoted text that starts at `from` ends (one past the closing quote), or -1.
qsizetype SkipQuoted(const QString& text, qsizetype from)
{
    const QChar quote = text.at(from);
    qsizetype i = from + 1;
    while (i < text.size()) {
        // A doubled quote stands for one quote inside the text, so 'it''s' ends after its last
        // quote, not its second.
        if (text.at(i) == quote) {
            if (i + 1 < text.size() && text.at(i + 1) == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    // Reaching the end without a closing quote reports -1, which the parser turns into an
    // unterminated string or identifier.
    return -1;
}

} // namespace

bool TSqlScriptParser::Parse(const QStringList& lines, std::vector<TSqlScriptStatement>& statements,
                             TSqlScriptError& error)
{
    static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM(?:INATOR)?(?:\\s+(\\S+))?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression commit(QStringLiteral("^COMMIT(?:\\s+WORK)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rollback(QStringLiteral("^ROLLBACK(?:\\s+WORK)?$"),
                                             QRegularExpression::CaseInsensitiveOption);

    statements.clear();
    // Joined with newlines so one offset covers the whole script and TLineMap can map it back to a
    // line.
    const QString text = lines.join(u'\n');
    const TLineMap lineMap(text);
    QString terminator = QStringLiteral(";");
    // -1 while no statement has begun; the first character that is neither blank nor part of a
    // comment sets it.
    qsizetype start = -1;

    auto fail = [&](const QString& message, qsizetype offset) {
        error.Message = message;
        error.Line = lineMap.LineOf(offset);
        return false;
    };
    // Handles one statement found between `start` and `end`; false on a malformed SET TERM.
    auto finish = [&](qsizetype end) {
        const QString body = text.mid(start, end - start).trimmed();
        TSqlScriptStatement statement;
        statement.Line = lineMap.LineOf(start);
        statement.Text = body;
        const qsizetype at = start;
        start = -1;
        // SET TERM is consumed, not stored. With ";" current, "SET TERM ^ ;" yields the body "SET
        // TERM ^", so "^" ends the following statements until "SET TERM ; ^" switches back.
        if (const auto match = setTerm.match(body); match.hasMatch()) {
            if (match.captured(1).isEmpty())
                return fail(QStringLiteral("SET TERM without a new terminator"), at);
            terminator = match.captured(1);
            return true;
        }
        // Only a statement that is nothing but COMMIT or ROLLBACK, with an optional WORK, is
        // tagged; anything else runs as plain SQL.
        if (commit.match(body).hasMatch())
            statement.Kind = TSqlScriptStatement::TKind::Commit;
        else if (rollback.match(body).hasMatch())
            statement.Kind = TSqlScriptStatement::TKind::Rollback;
        statements.push_back(statement);
        return true;
    };

    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        // The terminator is tested first and case-insensitively; text inside quotes never reaches
        // this test, because quoted parts are skipped whole.
        if (QStringView(text).mid(i).startsWith(terminator, Qt::CaseInsensitive)) {
            // A terminator with no statement before it, such as ";;", is passed over without
            // producing an empty statement.
            if (start >= 0 && !finish(i))
                return false;
            i += terminator.size();
        } else if (c == u'-' && i + 1 < text.size() && text.at(i + 1) == u'-') {
            // A line comment runs up to the newline, which is left for the next step. A comment
            // before a statement does not start it; one inside a statement stays in its text.
            const qsizetype end = text.indexOf(u'\n', i);
            i = end < 0 ? text.size() : end;
        } else if (c == u'/' && i + 1 < text.size() && text.at(i + 1) == u'*') {
            const qsizetype end = text.indexOf(QStringLiteral("*/"), i + 2);
            if (end < 0)
                return fail(QStringLiteral("Unterminated comment"), i);
            i = end + 2;
        } else if (c == u'\'' || c == u'"') {
            const qsizetype end = SkipQuoted(text, i);
            if (end < 0)
                return fail(c == u'\'' ? QStringLiteral("Unterminated string")
                                       : QStringLiteral("Unterminated quoted identifier"),
                            i);
            // A quoted part may open a statement, as a quoted identifier at its start does.
            if (start < 0)
                start = i;
            i = end;
        } else {
            if (start < 0 && !c.isSpace())
                start = i;
            ++i;
        }
    }
    // A last statement may go without its terminator, as typed in the console.
    return start < 0 || finish(text.size());
}

void TSqlScriptRunner::SetScript(const QStringList& lines)
{
    m_lines = lines;
    // The parsed statements are dropped, so they belong to the old lines until ValidateScript runs
    // again; ExecuteScript always does that first.
    m_statements.clear();
}

bool TSqlScriptRunner::ValidateScript()
{
    TSqlScriptError error;
    if (TSqlScriptParser::Parse(m_lines, m_statements, error))
        return true;
    if (OnParseError)
        OnParseError(error);
    return false;
}

bool TSqlScriptRunner::ExecuteScript(ISqlScriptTarget& target)
{
    m_errorCount = 0;
    if (!ValidateScript()) {
        // A parse failure counts as one error, and nothing is run.
        m_errorCount = 1;
        return false;
    }
    for (const TSqlScriptStatement& statement : m_statements) {
        try {
            switch (statement.Kind) {
            case TSqlScriptStatement::TKind::Sql:
                target.ExecuteStatement(statement.Text);
                break;
            case TSqlScriptStatement::TKind::Commit:
                // After a failure a COMMIT would make the script half-applied: the final rollback
                // takes the whole unfinished part back instead.
                if (m_errorCount == 0)
                    target.CommitWork();
                break;
            case TSqlScriptStatement::TKind::Rollback:
                // A rollback runs even after earlier failures.
                target.RollbackWork();
                break;
            }
        } catch (const EExecSqlError& e) {
            // Only EExecSqlError is caught here; any other exception leaves the method with the
            // count as it stands.
            ++m_errorCount;
            // Without a handler, or with one that leaves this set, the script goes on past the
            // failure.
            bool ignore = true;
            if (OnExecuteError)
                OnExecuteError(TSqlScriptError{e.Message(), statement.Line}, ignore);
            if (!ignore)
                break;
        }
    }
    // True only when the parse succeeded and no statement failed.
    return m_errorCount == 0;
}

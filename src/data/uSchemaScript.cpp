/*
 * Splits schema scripts into statements and runs them on the database attachment. Split walks the
 * script character by character, tracking the current terminator, the line count and whether a
 * statement has begun. ExecutableStatements then drops the SET commands that need no action and
 * COMMIT, and refuses any other SET. Run gives each statement its own committed transaction, while
 * RunInTransaction puts them all into the caller's. Execute re-raises engine errors with the
 * script name and the statement's starting line.
 */
#include "uSchemaScript.h"

#include "uConnectionFb.h"
#include "uFbClient.h"
#include "uFbTransaction.h"

#include <firebird/Interface.h>

#include <QRegularExpression>

namespace {

const QRegularExpression& SetTermPattern()
{
    // The whole trimmed statement must be SET TERM followed by one non-blank token, which becomes
    // the new terminator. For "SET TERM ^ ;" the text before ';' is "SET TERM ^", so the
    // terminator becomes "^".
    static const QRegularExpression pattern(QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Blanks and comments only?
bool IsEmptyText(const QString& text)
{
    QString rest = text;
    // The match is non-greedy so that two block comments do not swallow the text between them.
    rest.remove(
        QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    rest.remove(QRegularExpression(QStringLiteral("--[^\\n]*")));
    return rest.trimmed().isEmpty();
}

} // namespace

QList<TSchemaStatement> TSchemaScriptSplitter::Split(const QString& script, QString* error)
{
    QList<TSchemaStatement> statements;
    QString terminator = QStringLiteral(";");
    QString current;
    // line is the line being scanned. startLine is where the statement being collected began: its
    // first non-blank character or quote.
    int line = 1;
    int startLine = 1;
    bool started = false;
    const qsizetype n = script.size();

    auto finish = [&]() -> bool {
        const QString text = current.trimmed();
        current.clear();
        started = false;
        const auto match = SetTermPattern().match(text);
        if (match.hasMatch()) {
            terminator = match.captured(1);
            return true;
        }
        // A statement that starts with SET TERM but fails the pattern, such as "SET TERM" with no
        // token or with two tokens, stops the split with an error.
        if (text.startsWith(QStringLiteral("SET TERM"), Qt::CaseInsensitive)) {
            if (error)
                *error = QStringLiteral("line %1: malformed SET TERM").arg(startLine);
            return false;
        }
        // Empty text, as between two terminators in a row, yields no statement.
        if (!text.isEmpty())
            statements.push_back({text, startLine});
        return true;
    };

    for (qsizetype i = 0; i < n;) {
        const QChar c = script[i];
        // Comments are recognised before quotes and terminators, so a terminator inside a comment
        // does not end a statement.
        const bool atComment = c == QLatin1Char('-') && i + 1 < n && script[i + 1] == QLatin1Char('-');
        const bool atBlock = c == QLatin1Char('/') && i + 1 < n && script[i + 1] == QLatin1Char('*');
        if (atComment || atBlock) {
            const qsizetype end = atComment ? script.indexOf(QLatin1Char('\n'), i)
                                            : script.indexOf(QStringLiteral("*/"), i + 2);
            if (atBlock && end < 0) {
                if (error)
                    *error = QStringLiteral("line %1: comment not closed").arg(line);
                return {};
            }
            // A line comment stops before its newline, so the newline is counted by the normal
            // path below. A line comment at the very end of the script runs to n.
            const qsizetype stop = end < 0 ? n : (atBlock ? end + 2 : end);
            const QString part = script.mid(i, stop - i);
            line += int(part.count(QLatin1Char('\n')));
            if (started)
                current += part; // comments inside a body stay with it
            i = stop;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            for (;;) {
                j = script.indexOf(c, j);
                if (j < 0) {
                    if (error)
                        *error = QStringLiteral("line %1: quote not closed").arg(line);
                    return {};
                }
                // A doubled quote is part of the string, so 'it''s' stays one string.
                if (j + 1 < n && script[j + 1] == c) {
                    j += 2; // doubled quote inside
                    continue;
                }
                break;
            }
            const QString part = script.mid(i, j + 1 - i);
            // A quote can open a statement, so it sets startLine just as a first visible character
            // would.
            if (!started) {
                started = true;
                startLine = line;
            }
            current += part;
            line += int(part.count(QLatin1Char('\n')));
            i = j + 1;
            continue;
        }
        // The terminator may be several characters long as set by SET TERM, and it is matched only
        // outside comments and quotes.
        if (QStringView(script).mid(i).startsWith(terminator)) {
            if (!finish())
                return {};
            i += terminator.size();
            continue;
        }
        if (c == QLatin1Char('\n'))
            ++line;
        if (!started && !c.isSpace()) {
            started = true;
            startLine = line;
        }
        if (started)
            current += c;
        ++i;
    }
    // Anything after the last terminator other than blanks and comments fails the whole split. The
    // message names the line where that text began and the terminator in force.
    if (!IsEmptyText(current)) {
        if (error)
            *error =
                QStringLiteral("line %1: statement without terminator \"%2\"").arg(startLine).arg(terminator);
        return {};
    }
    return statements;
}

namespace {
// The statements to execute: SET commands that change nothing here and COMMIT (every statement
// is committed anyway) left out; COMMIT refused where allowCommit is off.
QList<TSchemaStatement> ExecutableStatements(const QString& script, const QString& scriptName,
                                             bool allowCommit)
{
    QString error;
    const QList<TSchemaStatement> statements = TSchemaScriptSplitter::Split(script, &error);
    // The error text signals failure, not an empty list, because a script of only comments also
    // yields no statements.
    if (!error.isEmpty())
        throw EDatabaseError(scriptName + QStringLiteral(", ") + error);
    // Both patterns are anchored at the statement start. \b means "SET NAMESX" does not count as
    // ignored and is refused below.
    static const QRegularExpression ignored(QStringLiteral("^SET\\s+(SQL\\s+DIALECT|NAMES|AUTODDL)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression commit(QStringLiteral("^COMMIT(\\s+WORK)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    QList<TSchemaStatement> executable;
    for (const TSchemaStatement& statement : statements) {
        if (ignored.match(statement.Text).hasMatch())
            continue;
        // COMMIT is skipped even where it is allowed, because Run commits after every statement
        // anyway.
        if (commit.match(statement.Text).hasMatch()) {
            if (!allowCommit)
                throw EDatabaseError(
                    QStringLiteral("%1, line %2: COMMIT in a script that runs in one transaction")
                        .arg(scriptName)
                        .arg(statement.Line));
            continue;
        }
        // Any SET command not matched above, such as SET TRANSACTION, is refused rather than sent
        // to the engine.
        if (statement.Text.startsWith(QStringLiteral("SET "), Qt::CaseInsensitive))
            throw EDatabaseError(
                QStringLiteral("%1, line %2: unsupported command").arg(scriptName).arg(statement.Line));
        executable << statement;
    }
    return executable;
}

void Execute(TFbTransaction& transaction, const TSchemaStatement& statement, const QString& scriptName)
{
    try {
        // The statement is sent as UTF-8 with its byte length, in SQL_DIALECT_V6, with no input or
        // output messages.
        const QByteArray text = statement.Text.toUtf8();
        FbClient::TStatus status;
        transaction.Connection().Attachment()->execute(&status, transaction.Handle(), unsigned(text.size()),
                                                       text.constData(), SQL_DIALECT_V6, nullptr, nullptr,
                                                       nullptr, nullptr);
        status.Check();
    } catch (const EDatabaseError& e) {
        // The script name and the statement's line are put in front of the engine's text, and the
        // GDS code is kept.
        throw EDatabaseError(QStringLiteral("%1, line %2: %3")
                                 .arg(scriptName)
                                 .arg(statement.Line)
                                 .arg(QString::fromUtf8(e.what())),
                             e.GdsCode());
    }
}
} // namespace

void TSchemaScriptRunner::Run(TConnectionFb& connection, const QString& script, const QString& scriptName)
{
    for (const TSchemaStatement& statement : ExecutableStatements(script, scriptName, true)) {
        // A fresh transaction for each statement is committed before the next one starts, so later
        // statements see earlier schema changes. After a failure, the earlier statements stay
        // committed.
        TFbTransaction transaction(connection);
        Execute(transaction, statement, scriptName);
        transaction.Commit();
    }
}

void TSchemaScriptRunner::RunInTransaction(TFbTransaction& transaction, const QString& script,
                                           const QString& scriptName)
{
    // The first failure propagates before any later statement runs; committing or rolling back is
    // left to the caller.
    for (const TSchemaStatement& statement : ExecutableStatements(script, scriptName, false))
        Execute(transaction, statement, scriptName);
}

/*
 * Splits one line of SQL into coloured runs without any knowledge of other lines, apart from the
 * state passed in and out. SqlLineTokens scans left to right. Comments, strings and quoted names
 * are closed by the helpers, or else run to the line's end and leave a state that the next line
 * starts in. Words are looked up in a keyword set; numbers are measured by EndOfNumber. Text that
 * is neither is left uncoloured.
 */
#include "uSqlTokens.h"

#include <QSet>
#include <QString>

namespace {

// The words of Firebird's dialect a technician types in statements, scripts and blocks.
const char Keywords[] =
    "ACTIVE ADD ADMIN AFTER ALL ALTER AND ANY AS ASC ASCENDING AT AUTO AVG BEFORE BEGIN BETWEEN "
    "BIGINT BLOB BLOCK BOOLEAN BY CASCADE CASE CAST CHAR CHARACTER CHECK CLOSE COALESCE COLLATE "
    "COLUMN COMMIT COMPUTED CONSTRAINT CONTAINING COUNT CREATE CROSS CURRENT CURRENT_CONNECTION "
    "CURRENT_DATE CURRENT_TIME CURRENT_TIMESTAMP CURRENT_TRANSACTION CURRENT_USER CURSOR DATABASE "
    "DATE DECIMAL DECLARE DEFAULT DELETE DESC DESCENDING DISTINCT DO DOMAIN DOUBLE DROP ELSE END "
    "ENTRY_POINT ESCAPE EXCEPTION EXECUTE EXISTS EXIT EXTERNAL EXTRACT FALSE FETCH FILTER FIRST "
    "FLOAT FOR FOREIGN FROM FULL FUNCTION GEN_ID GENERATOR GRANT GROUP HAVING IF IN INACTIVE INDEX "
    "INNER INSERT INT INTEGER INTO IS JOIN KEY LAST LEFT LIKE LIST MATCHING MAX MERGE MIN NEXT NOT "
    "NULL NULLIF NULLS NUMERIC OF ON OPEN OR ORDER OUTER PARAMETER PLAN POSITION PRECISION PRIMARY "
    "PROCEDURE RECREATE RECURSIVE REFERENCES RELEASE RETURNING RETURNS REVOKE RIGHT ROLE ROLLBACK "
    "ROW_COUNT ROWS SAVEPOINT SELECT SEQUENCE SET SIMILAR SKIP SMALLINT SOME STARTING SUM SUSPEND "
    "TABLE THEN TIME TIMESTAMP TO TRANSACTION TRIGGER TRIM TRUE TYPE UNION UNIQUE UPDATE UPPER USER "
    "USING VALUE VALUES VARCHAR VARIABLE VIEW WHEN WHERE WHILE WITH WORK ";

// The set is built once, on the first call. SkipEmptyParts drops the empty piece after the
// string's trailing space.
const QSet<QString>& KeywordSet()
{
    static const QSet<QString> set = [] {
        const QStringList words = QString::fromLatin1(Keywords).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        return QSet<QString>(words.begin(), words.end());
    }();
    return set;
}

// A word starts with a letter or underscore and may then hold digits and '$', so "t1" is one word
// while "1t" starts as a number.
bool IsWordStart(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool IsWordPart(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// Where a run that ends with `close` ends (after it), or -1 when the line ends first. In strings and
// quoted names the closing character written twice stands for itself.
int CloseOfQuoted(QStringView line, int from, QChar close)
{
    // Tracing "'it''s' x" from 1: the quote at 3 is followed by one at 4, so both are skipped. The
    // quote at 6 is followed by a space, so 7 is returned. A doubled quote at the line's end does
    // not close the run, and the result is -1.
    for (int i = from; i < line.size(); ++i) {
        if (line[i] != close)
            continue;
        if (i + 1 < line.size() && line[i + 1] == close) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return -1;
}

int CloseOfComment(QStringView line, int from)
{
    const int end = int(line.indexOf(u"*/", from));
    return end < 0 ? -1 : end + 2;
}

// The end of a number starting at `from`: digits, an optional fraction and exponent.
int EndOfNumber(QStringView line, int from)
{
    int i = from;
    auto digits = [&] {
        while (i < line.size() && line[i].isDigit())
            ++i;
    };
    digits();
    if (i < line.size() && line[i] == u'.') {
        ++i;
        digits();
    }
    // The exponent is taken only when a digit follows the 'e' and any sign. For "1.5e+3x" the
    // result is 6, but for "2e" it is 1, leaving the 'e' outside the number.
    if (i < line.size() && (line[i] == u'e' || line[i] == u'E')) {
        int j = i + 1;
        if (j < line.size() && (line[j] == u'+' || line[j] == u'-'))
            ++j;
        if (j < line.size() && line[j].isDigit()) {
            i = j;
            digits();
        }
    }
    return i;
}

} // namespace

bool IsSqlKeyword(QStringView word)
{
    // Upper-casing the word makes the lookup case-insensitive against the upper-case list.
    return KeywordSet().contains(word.toString().toUpper());
}

std::vector<TSqlToken> SqlLineTokens(QStringView line, int& state)
{
    std::vector<TSqlToken> tokens;
    const int length = int(line.size());
    int i = 0;
    // Finishes a run that began on an earlier line (or at `start` on this one).
    auto continueRun = [&](int start, TSqlTokenKind kind, int end, int openState) {
        if (end < 0) {
            if (length > start)
                tokens.push_back({start, length - start, kind});
            state = openState;
            i = length;
        } else {
            tokens.push_back({start, end - start, kind});
            state = SqlNormal;
            i = end;
        }
    };
    // Any state that is not one of the three open ones is treated as SqlNormal.
    if (state == SqlInComment)
        continueRun(0, TSqlTokenKind::Comment, CloseOfComment(line, 0), SqlInComment);
    else if (state == SqlInString)
        continueRun(0, TSqlTokenKind::String, CloseOfQuoted(line, 0, u'\''), SqlInString);
    else if (state == SqlInQuotedIdentifier)
        continueRun(0, TSqlTokenKind::QuotedIdentifier, CloseOfQuoted(line, 0, u'"'), SqlInQuotedIdentifier);
    else
        state = SqlNormal;

    while (i < length) {
        const QChar c = line[i];
        const QChar next = i + 1 < length ? line[i + 1] : QChar();
        // Inside this loop the state is always SqlNormal, because an unclosed run sets i to the
        // line's end. A "--" comment therefore never carries over to the next line.
        if (c == u'-' && next == u'-') {
            tokens.push_back({i, length - i, TSqlTokenKind::Comment});
            break;
        }
        if (c == u'/' && next == u'*') {
            continueRun(i, TSqlTokenKind::Comment, CloseOfComment(line, i + 2), SqlInComment);
        } else if (c == u'\'') {
            continueRun(i, TSqlTokenKind::String, CloseOfQuoted(line, i + 1, u'\''), SqlInString);
        } else if (c == u'"') {
            continueRun(i, TSqlTokenKind::QuotedIdentifier, CloseOfQuoted(line, i + 1, u'"'),
                        SqlInQuotedIdentifier);
        } else if (IsWordStart(c)) {
            int end = i + 1;
            while (end < length && IsWordPart(line[end]))
                ++end;
            // A word that is not a keyword is still skipped whole, which keeps a digit inside a
            // name from being coloured as a number.
            if (IsSqlKeyword(line.mid(i, end - i)))
                tokens.push_back({i, end - i, TSqlTokenKind::Keyword});
            i = end;
        } else if (c.isDigit() || (c == u'.' && next.isDigit())) {
            const int end = EndOfNumber(line, i);
            tokens.push_back({i, end - i, TSqlTokenKind::Number});
            i = end;
        } else {
            ++i;
        }
    }
    return tokens;
}

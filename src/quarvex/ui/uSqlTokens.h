#pragma once
#include <QStringView>

#include <vector>

// What the SQL editor colours. A line is read on its own, starting in the state the line before
// ended in, so that comments, strings and quoted names may run over several lines.
enum class TSqlTokenKind { Keyword, String, QuotedIdentifier, Comment, Number };

struct TSqlToken {
    int Start = 0;
    int Length = 0;
    TSqlTokenKind Kind = TSqlTokenKind::Keyword;
    bool operator==(const TSqlToken&) const = default;
};

enum TSqlLineState { SqlNormal = 0, SqlInComment = 1, SqlInString = 2, SqlInQuotedIdentifier = 3 };

// The coloured parts of one line, in order; `state` goes in as the state at the line's start and
// comes out as the state at its end.
std::vector<TSqlToken> SqlLineTokens(QStringView line, int& state);
bool IsSqlKeyword(QStringView word);

#pragma once
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

// Colours SQL in the console's editor: keywords (in any case), strings, quoted names, comments
// (also /* */ over several lines) and numbers.
class TSqlHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit TSqlHighlighter(QTextDocument* document);

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat m_keyword;
    QTextCharFormat m_string;
    QTextCharFormat m_quoted;
    QTextCharFormat m_comment;
    QTextCharFormat m_number;
};

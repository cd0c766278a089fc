/*
 * Colours each block of the editor's document from the tokens SqlLineTokens returns for it. The
 * tokenizer's line state is kept as the block's state, so a comment, string or quoted name left
 * open on one line is carried into the next.
 */
#include "uSqlHighlighter.h"

#include "uSqlTokens.h"

TSqlHighlighter::TSqlHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
{
    m_keyword.setForeground(QColor(0x00, 0x33, 0x99));
    m_keyword.setFontWeight(QFont::Bold);
    m_string.setForeground(QColor(0xa3, 0x15, 0x15));
    m_quoted.setForeground(QColor(0x6f, 0x2d, 0xa8));
    m_comment.setForeground(QColor(0x5f, 0x7f, 0x5f));
    m_comment.setFontItalic(true);
    m_number.setForeground(QColor(0xb3, 0x5c, 0x00));
}

void TSqlHighlighter::highlightBlock(const QString& text)
{
    // The first block, or one never highlighted, reports -1 and starts in SqlNormal.
    int state = previousBlockState() < 0 ? SqlNormal : previousBlockState();
    for (const TSqlToken& token : SqlLineTokens(text, state)) {
        const QTextCharFormat* format = nullptr;
        switch (token.Kind) {
        case TSqlTokenKind::Keyword:
            format = &m_keyword;
            break;
        case TSqlTokenKind::String:
            format = &m_string;
            break;
        case TSqlTokenKind::QuotedIdentifier:
            format = &m_quoted;
            break;
        case TSqlTokenKind::Comment:
            format = &m_comment;
            break;
        case TSqlTokenKind::Number:
            format = &m_number;
            break;
        }
        // Every token kind has a case above, so format is set before this use.
        setFormat(token.Start, token.Length, *format);
    }
    // QSyntaxHighlighter highlights the next block again when this state differs from the one
    // stored before, so closing a comment recolours the lines below.
    setCurrentBlockState(state);
}

/*
 * Turns a plain text editor into the SQL console's editor, with a line-number margin drawn by a
 * child widget. The constructor sets the font, wrapping, tab width and selection colours, attaches
 * the highlighter to the document and creates the margin. TLineNumberArea takes its width from
 * LineNumberWidth and passes its painting back to PaintLineNumbers. UpdateMargin reserves that
 * width as the viewport's left margin and lays the area over it. It runs when the block count
 * changes, on resize, on a font change and when a repaint covers the whole viewport.
 */
#include "uSqlEditor.h"

#include "uSqlHighlighter.h"

#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>

namespace {

class TLineNumberArea : public QWidget {
public:
    // The area is a child of the editor and keeps no state of its own; everything it shows comes
    // from the editor.
    explicit TLineNumberArea(TSqlEditor* editor) : QWidget(editor), m_editor(editor)
    {
        setObjectName(QStringLiteral("pnlLineNumbers"));
    }
    // Only the width matters; UpdateMargin sets the full geometry.
    QSize sizeHint() const override { return {m_editor->LineNumberWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent* event) override { m_editor->PaintLineNumbers(event); }

private:
    TSqlEditor* m_editor;
};

// Pixels kept free beside the numbers: LineNumberWidth adds it on both sides, and PaintLineNumbers
// leaves it at the right edge.
constexpr int MarginPadding = 6;

} // namespace

TSqlEditor::TSqlEditor(QWidget* parent) : QPlainTextEdit(parent)
{
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFontMetrics metrics(fixed);
    // In a proportional font 'i' and 'W' have different advances, so this tells that the system
    // answered with a font that is not fixed-pitch.
    if (metrics.horizontalAdvance(QLatin1Char('i')) != metrics.horizontalAdvance(QLatin1Char('W'))) {
        // Some platforms answer with their ordinary font; the font configuration knows a fixed one.
        fixed.setFamily(QStringLiteral("monospace"));
        fixed.setStyleHint(QFont::Monospace);
        fixed.setFixedPitch(true);
    }
    setFont(fixed);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The tab width is four spaces, measured in the font set just above.
    setTabStopDistance(4 * fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    // Run from the ribbon, the statement's selection stays in sight while the focus is elsewhere.
    QPalette colours = palette();
    // Copying the Active colours into the Inactive group makes a selection look the same after the
    // focus has left the editor.
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
    setPalette(colours);
    // The highlighter is given the document as its parent, so it lives as long as the document.
    new TSqlHighlighter(document());

    // setFont above can already cause a FontChange before this point; UpdateMargin returns early
    // until m_lineNumbers is set here.
    m_lineNumbers = new TLineNumberArea(this);
    connect(this, &QPlainTextEdit::blockCountChanged, this, &TSqlEditor::UpdateMargin);
    // The current line's number is drawn bold.
    connect(this, &QPlainTextEdit::cursorPositionChanged, m_lineNumbers, qOverload<>(&QWidget::update));
    // When dy is not zero the text scrolled vertically, so the margin is shifted by the same
    // pixels instead of being repainted. Otherwise only the strip at rect's height is repainted.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy != 0)
            m_lineNumbers->scroll(0, dy);
        else
            m_lineNumbers->update(0, rect.y(), m_lineNumbers->width(), rect.height());
        if (rect.contains(viewport()->rect()))
            UpdateMargin();
    });
    UpdateMargin();
}

QString TSqlEditor::StatementText() const
{
    const QTextCursor cursor = textCursor();
    // With no selection the whole text is the statement.
    if (!cursor.hasSelection())
        return toPlainText();
    // A selection separates its lines with the paragraph separator, not with a line feed.
    QString text = cursor.selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

// For example, 1234 blocks make the loop run 1234, 123, 12, so there are 4 digits. Any count up to
// 999 gets the minimum of 3, so the margin keeps its width while a short script grows.
int TSqlEditor::LineNumberWidth() const
{
    int digits = 1;
    for (int lines = qMax(1, blockCount()); lines >= 10; lines /= 10)
        ++digits;
    digits = qMax(digits, 3);
    return 2 * MarginPadding + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void TSqlEditor::UpdateMargin()
{
    if (!m_lineNumbers) // a font set while the editor is being built
        return;
    // The margin's width is pushed into the viewport's left margin, so the text starts to its
    // right; the area then covers the same strip inside the frame.
    setViewportMargins(LineNumberWidth(), 0, 0, 0);
    const QRect area = contentsRect();
    m_lineNumbers->setGeometry(area.left(), area.top(), LineNumberWidth(), area.height());
}

void TSqlEditor::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    UpdateMargin();
}

void TSqlEditor::changeEvent(QEvent* event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        UpdateMargin();
}

void TSqlEditor::PaintLineNumbers(QPaintEvent* event)
{
    QPainter painter(m_lineNumbers);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.setFont(font());
    QTextBlock block = firstVisibleBlock();
    // The first visible block's top in viewport coordinates; contentOffset accounts for the scroll
    // position.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    const int current = textCursor().blockNumber();
    // The loop walks the blocks down from the first visible one and stops once a block starts
    // below the dirty rect. Blocks ending above it are not drawn, but they still advance top.
    while (block.isValid() && top <= event->rect().bottom()) {
        const int bottom = top + qRound(blockBoundingRect(block).height());
        if (block.isVisible() && bottom >= event->rect().top()) {
            QFont numberFont = font();
            // The bold font marks the block holding the text cursor; the cursorPositionChanged
            // connection repaints the margin so this follows the cursor.
            numberFont.setBold(block.blockNumber() == current);
            painter.setFont(numberFont);
            // Each number is right-aligned in a row one font height tall, MarginPadding short of
            // the edge, and counted from 1.
            painter.drawText(0, top, m_lineNumbers->width() - MarginPadding, fontMetrics().height(),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(block.blockNumber() + 1));
        }
        block = block.next();
        top = bottom;
    }
}

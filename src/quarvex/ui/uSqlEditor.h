#pragma once
#include <QPlainTextEdit>

// The console's statement editor: a fixed-pitch font, line numbers in a margin at its left, SQL
// coloured as it is typed, no wrapping (both scroll bars) and a selection that stays visible
// when the focus moves to the grid.
class TSqlEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TSqlEditor(QWidget* parent = nullptr);

    // The selected text when there is a selection, else the whole text, with plain line ends.
    QString StatementText() const;
    int LineNumberWidth() const;
    void PaintLineNumbers(QPaintEvent* event);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void UpdateMargin();

    QWidget* m_lineNumbers = nullptr;
};

#pragma once
#include <QFrame>
#include <QTabWidget>

class QAction;
class QHBoxLayout;
class QLabel;
class QToolButton;

// Gives a command its caption; on a ribbon button a long caption takes two lines, broken at the
// blank nearest its middle, so that the buttons keep a ribbon's width in every language.
void SetRibbonCaption(QAction* action, const QString& caption);

// One group of the console's ribbon: large buttons (icon over text) in a row, separated where a
// new sub-group begins, with the group's caption under them.
class TQuarvexRibbonGroup : public QFrame {
    Q_OBJECT
public:
    explicit TQuarvexRibbonGroup(QWidget* parent = nullptr);

    QToolButton* AddButton(QAction* action);
    void AddSeparator();
    void AddWidget(QWidget* widget);
    void SetCaption(const QString& caption);
    QString Caption() const;

private:
    QHBoxLayout* m_row = nullptr;
    QLabel* m_caption = nullptr;
};

// The console's ribbon: one tab of button groups.
class TQuarvexRibbon : public QTabWidget {
    Q_OBJECT
public:
    explicit TQuarvexRibbon(QWidget* parent = nullptr);

    TQuarvexRibbonGroup* AddGroup(const QString& objectName);
    void SetTabCaption(const QString& caption);

private:
    QWidget* m_page = nullptr;
};

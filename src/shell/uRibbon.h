#pragma once
#include "uColorSchemes.h"

#include <QFrame>
#include <QList>
#include <QTabWidget>

class QAction;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QMenu;
class QToolButton;
class QVBoxLayout;

// One group of a ribbon tab: buttons in a row with the group's caption under them. Large buttons
// show a 32-pixel icon over the text; small ones stack three to a column, icon beside text.
class TRibbonGroup : public QFrame {
    Q_OBJECT
public:
    explicit TRibbonGroup(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const;
    QToolButton* AddLarge(QAction* action);
    QToolButton* AddSmall(QAction* action);
    // A large button that runs its action when clicked and offers menu on its arrow.
    QToolButton* AddLargeWithMenu(QAction* action, QMenu* menu);
    // Removes the buttons after the first keep (the ones built at start from the database).
    void RemoveButtons(int keep);
    const QList<QToolButton*>& Buttons() const { return m_buttons; }

private:
    QToolButton* Add(QAction* action, bool large);

    QHBoxLayout* m_row = nullptr;
    QVBoxLayout* m_column = nullptr; // the column small buttons are being stacked into
    QLabel* m_caption = nullptr;
    QList<QToolButton*> m_buttons;
};

// A small ribbon: tabs of button groups, with the application menu's button before the tabs.
class TRibbon : public QTabWidget {
    Q_OBJECT
public:
    explicit TRibbon(QWidget* parent = nullptr);

    QWidget* AddTab(const QString& objectName);
    TRibbonGroup* AddGroup(QWidget* tab, const QString& objectName);
    QToolButton* ApplicationButton() const { return m_appButton; }
    void ApplyColors(const TSchemeColors& colors);

private:
    QToolButton* m_appButton = nullptr;
};

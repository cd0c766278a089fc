#pragma once
#include <QWidget>

class QCloseEvent;

// Base of the child windows in the main window's client area. A child that edits (a
// TUnsavedChanges) asks before a close would lose its work. A list that reloads when another
// window changed its data does so in RefreshData: the main window's NotifyChildren(class name)
// calls it on every open child, and a child reloads when the name is its own class's and its
// manager reports a change.
class TFormAncestorForMDIChild : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void RefreshData(const QString& className);

protected:
    void closeEvent(QCloseEvent* event) override;
};

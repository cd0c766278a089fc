#pragma once
#include <QWidget>

// Base of the child list windows that reload when another window changed their data: the main
// window's NotifyChildren(class name) calls RefreshData on every open child of this kind, and a
// child reloads when the name is its own class's and its manager reports a change.
class TFormAncestorForMDIChild : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    virtual void RefreshData(const QString& className) = 0;
};

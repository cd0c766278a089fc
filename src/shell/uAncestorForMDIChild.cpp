/*
 * Gives child windows an empty default refresh, and a close that is cancelled when the editing
 * form declines to lose its work.
 */
#include "uAncestorForMDIChild.h"

#include "uUnsavedChanges.h"

#include <QCloseEvent>

void TFormAncestorForMDIChild::RefreshData(const QString&) {}

void TFormAncestorForMDIChild::closeEvent(QCloseEvent* event)
{
    if (TUnsavedChanges* editing = UnsavedChangesOf(this); editing && !editing->ConfirmClose(this)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

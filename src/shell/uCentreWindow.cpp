/*
 * Moves a dialog over the top-level window of its parent, or over the primary screen's free area
 * when the dialog has no parent.
 */
#include "uCentreWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CentreOnOwner(QWidget* dialog)
{
    QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    QRect frame = dialog->frameGeometry();
    if (owner)
        frame.moveCenter(owner->frameGeometry().center());
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        frame.moveCenter(screen->availableGeometry().center());
    dialog->move(frame.topLeft());
}

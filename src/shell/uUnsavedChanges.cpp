/*
 * Implements the questions asked before windows with unsaved work close. AskBeforeClose turns the
 * window title into a Save, Discard or Cancel question. ConfirmClose uses that question when one
 * window closes itself, and saves when the answer is Save. CloseWindows handles several windows in
 * reverse list order: it asks every editing window, saves the ones answered Save, and only then
 * closes them. While it closes them, m_answered makes each window's own ConfirmClose pass without
 * asking again. UnsavedChangesOf unwraps an MDI frame to reach the widget that edits.
 */
#include "uUnsavedChanges.h"

#include "frmAppMessages.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

TUnsavedChanges::TAnswer TUnsavedChanges::AskBeforeClose(QWidget* window)
{
    //% "The changes in \"%1\" have not been saved. Save them before closing?"
    const QString text = qtTrId("strtxtUnsavedChanges001").arg(window->windowTitle());
    // Any other dialog result, such as the message being dismissed, falls to Cancel.
    switch (AskToSaveChanges(text, window)) {
    case TFormAppMessages::ResultSave:
        return TAnswer::Save;
    case TFormAppMessages::ResultDiscard:
        return TAnswer::Discard;
    default:
        return TAnswer::Cancel;
    }
}

bool TUnsavedChanges::ConfirmClose(QWidget* window, bool* saved)
{
    if (saved)
        *saved = false;
    // Only CloseWindows sets the flag, after it has already asked; it is cleared here so that the
    // next close asks again.
    if (m_answered) {
        m_answered = false;
        return true;
    }
    if (!HasUnsavedChanges())
        return true;
    // The question runs a modal dialog, and the window may be destroyed during it; the QPointer is
    // then null and the close is refused.
    const QPointer<QWidget> alive(window);
    const TAnswer answer = AskBeforeClose(window);
    if (!alive)
        return false;
    if (answer == TAnswer::Save) {
        const bool stored = SaveUnsavedChanges();
        if (saved)
            *saved = stored;
        return stored;
    }
    return answer == TAnswer::Discard;
}

TUnsavedChanges* UnsavedChangesOf(QWidget* window)
{
    // A child window's frame answers for what it holds.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window))
        window = frame->widget();
    return dynamic_cast<TUnsavedChanges*>(window);
}

bool CloseWindows(const QList<QWidget*>& windows)
{
    // For windows A, B, C the order is C, B, A; each entry becomes null if its window is destroyed
    // during a question.
    QList<QPointer<QWidget>> order;
    for (auto window = windows.crbegin(); window != windows.crend(); ++window)
        order.append(*window);

    // Every question first: a Cancel leaves everything as it was.
    QList<QPointer<QWidget>> toSave;
    QList<QPointer<QWidget>> answered;
    for (const QPointer<QWidget>& window : order) {
        TUnsavedChanges* editing = window ? UnsavedChangesOf(window) : nullptr;
        if (!editing || !editing->HasUnsavedChanges())
            continue;
        const TUnsavedChanges::TAnswer answer = editing->AskBeforeClose(window);
        // A window destroyed while its question was open counts as Cancel, so nothing is closed.
        if (!window || answer == TUnsavedChanges::TAnswer::Cancel)
            return false;
        if (answer == TUnsavedChanges::TAnswer::Save)
            toSave.append(window);
        answered.append(window);
    }
    // Saves start only after every answer is known; the first refused save returns before any
    // window has been closed.
    for (const QPointer<QWidget>& window : toSave)
        if (!window || !UnsavedChangesOf(window)->SaveUnsavedChanges())
            return false;

    // This makes the ConfirmClose inside each window's close return true without showing the
    // question a second time.
    for (const QPointer<QWidget>& window : answered)
        if (window)
            UnsavedChangesOf(window)->m_answered = true;
    bool closed = true;
    // Closing stops at the first window that refuses, so the windows after it in order stay open.
    for (const QPointer<QWidget>& window : order)
        if (window && !window->close()) {
            closed = false;
            break;
        }
    // A window still open asks again at its next close.
    for (const QPointer<QWidget>& window : answered)
        if (window)
            UnsavedChangesOf(window)->m_answered = false;
    return closed;
}

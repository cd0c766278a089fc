#pragma once
#include <QList>
#include <QString>

class QWidget;

// What a window that edits says about its work before it closes. Every editing window (a child
// window or a dialog) implements it; the child-window and dialog bases ask before a close that
// would lose work, and the program asks every window before it closes several.
class TUnsavedChanges {
public:
    enum class TAnswer { Save, Discard, Cancel };

    virtual ~TUnsavedChanges() = default;

    // Whether closing now would lose work (an editor still open hands over its value first).
    virtual bool HasUnsavedChanges() = 0;
    // Saves it; false when refused, after the window has shown why (it then stays open).
    virtual bool SaveUnsavedChanges() = 0;
    // The question before the close: Save, Discard or Cancel, naming the window. A window whose
    // work cannot be saved from here (a station's weighing in progress) asks its own.
    virtual TAnswer AskBeforeClose(QWidget* window);

    // For the window's own close: true when it may close (nothing to lose, discarded, or saved;
    // saved tells the last). Asks unless the answer was given already for this close (CloseWindows).
    bool ConfirmClose(QWidget* window, bool* saved = nullptr);

private:
    friend bool CloseWindows(const QList<QWidget*>&);
    bool m_answered = false;
};

// The editing side of a window (or of the window a child-window frame holds): its
// TUnsavedChanges, or null for a window that edits nothing.
TUnsavedChanges* UnsavedChangesOf(QWidget* window);

// Closes several windows (the program, Close all), last first: asks every window with unsaved
// work first and closes nothing until every answer is known. Cancel on any question, a refused
// save or a window that refuses its close keeps that window and every window before it open.
// True when all are closed.
bool CloseWindows(const QList<QWidget*>& windows);

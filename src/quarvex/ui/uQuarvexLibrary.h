#pragma once
#include <QPointer>
#include <QtGlobal>

#include <ibase.h>
#include <vector>

class QWidget;
class TFormMainQuarvex;

// What the library holds between loading and unloading: the consoles still open, so that they
// can all be closed before the host frees the library (and, in the program, its connection).
class TQuarvexLibrary {
public:
    TQuarvexLibrary() = default;
    TQuarvexLibrary(const TQuarvexLibrary&) = delete;
    TQuarvexLibrary& operator=(const TQuarvexLibrary&) = delete;
    ~TQuarvexLibrary();

    // Opens one more console in the host's application and returns at once. Without a widgets
    // application nothing is opened.
    void Show(quintptr clientHandle, isc_db_handle databaseHandle, int language);
    // Closes and frees every console still open, the last opened first; a running statement is
    // cancelled and waited for.
    void CloseAll();

private:
    std::vector<QPointer<TFormMainQuarvex>> m_consoles;
};

// A console opened while the host shows an application-modal dialog (the program opens it from its
// settings dialog) would get no input: the dialog blocks every window that is not its own. The
// console becomes the dialog's transient window for as long as the dialog is shown; it is never
// the dialog's child, so it stays when the dialog is closed and destroyed.
void AllowInputBesideModal(QWidget* console, QWidget* modal);

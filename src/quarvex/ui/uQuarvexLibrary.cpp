#include "uQuarvexLibrary.h"

#include "frmMainQuarvex.h"
#include "uQuarvexLog.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>

Q_LOGGING_CATEGORY(lcQuarvexUi, "quarvex.ui")

namespace {

// Lets go of the dialog once it is hidden: the console is then an ordinary window again.
class TModalRelease : public QObject {
public:
    TModalRelease(QWidget* console, QWidget* modal) : QObject(console), m_console(console), m_modal(modal)
    {
        modal->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_modal && event->type() == QEvent::Hide) {
            QWindow* window = m_console->windowHandle();
            if (window && window->transientParent() == m_modal->windowHandle())
                window->setTransientParent(nullptr);
            m_modal->removeEventFilter(this);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_console;
    QPointer<QWidget> m_modal;
};

} // namespace

void AllowInputBesideModal(QWidget* console, QWidget* modal)
{
    // Both need their native windows for the transient link; the dialog, being shown, has one.
    console->winId();
    QWindow* dialog = modal->window()->windowHandle();
    if (!dialog || !console->windowHandle())
        return;
    console->windowHandle()->setTransientParent(dialog);
    new TModalRelease(console, modal->window());
}

TQuarvexLibrary::~TQuarvexLibrary()
{
    // At the process's exit without UnInitializeQuarvex the application may be gone already.
    if (QCoreApplication::instance())
        CloseAll();
}

void TQuarvexLibrary::Show(quintptr clientHandle, isc_db_handle databaseHandle, int language)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qCWarning(lcQuarvexUi) << "the console needs the host's QApplication; none is running";
        return;
    }
    std::erase_if(m_consoles, [](const QPointer<TFormMainQuarvex>& console) { return console.isNull(); });
    // Deletes itself when closed; what is still open is freed by CloseAll.
    auto* console = new TFormMainQuarvex(clientHandle, databaseHandle, language);
    m_consoles.emplace_back(console);
    if (QWidget* modal = QApplication::activeModalWidget())
        AllowInputBesideModal(console, modal);
    console->show();
    qCInfo(lcQuarvexUi) << "console opened:" << (clientHandle ? "client handle" : "database handle")
                        << (console->IsConnected() ? "connected" : "not connected") << "language"
                        << console->Language();
}

void TQuarvexLibrary::CloseAll()
{
    while (!m_consoles.empty()) {
        QPointer<TFormMainQuarvex> console = m_consoles.back();
        m_consoles.pop_back();
        // A console closed by its user may still wait for its deferred deletion: it goes now, as the
        // library's code is about to be unloaded.
        delete console.data();
    }
}

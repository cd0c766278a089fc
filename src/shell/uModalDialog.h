#pragma once
#include <QDialog>
#include <QPointer>

#include <utility>

class QWidget;

// A modal dialog made on the heap and run with exec(). While it runs, its parent may be destroyed
// (a timer, a command or assistive technology deleting the window under it): the dialog then goes
// with its parent, Exec() answers Rejected and nothing of the dialog is touched again. A dialog on
// the stack with a parent would instead be freed by the parent's destructor.
//
// The caller checks that it still exists itself before it touches its own members after Exec()
// (a QPointer to itself), unless it only acts on Accepted from a dialog that is its own child.
template <class Dialog> class TModalDialog {
public:
    template <class... Args>
    explicit TModalDialog(Args&&... args) : m_dialog(new Dialog(std::forward<Args>(args)...))
    {
    }
    ~TModalDialog() { delete m_dialog.data(); }
    TModalDialog(const TModalDialog&) = delete;
    TModalDialog& operator=(const TModalDialog&) = delete;

    Dialog* operator->() const { return m_dialog.data(); }
    Dialog& operator*() const { return *m_dialog; }
    Dialog* Get() const { return m_dialog.data(); }
    // False once the dialog went with its parent.
    bool Exists() const { return !m_dialog.isNull(); }

    int Exec() { return m_dialog ? m_dialog->exec() : int(QDialog::Rejected); }
    bool Accepted() { return Exec() == QDialog::Accepted; }

private:
    QPointer<Dialog> m_dialog;
};

namespace ModalDialogs {

// The visible modal window that stands over `widget`: one whose chain of parents reaches it.
// Null when there is none.
QWidget* OpenOver(const QWidget* widget);

// Installs, once for the application, the rule that a widget with a modal dialog of its own open
// does not close: its close is refused and the dialog brought to the front, where the user can
// finish it. Without the rule, a window closed with WA_DeleteOnClose would destroy the dialog
// inside its exec() and the code after exec() would run in a destroyed window.
void KeepOwnersOpen();

} // namespace ModalDialogs

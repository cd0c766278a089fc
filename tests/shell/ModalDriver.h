#pragma once
// Drives modal windows in offscreen tests: an action runs on the next modal window that is not
// the one given, so a message box opened by a dialog can be answered while the dialog waits.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

inline void EnsureApplication(const char* name)
{
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    if (!QApplication::instance())
        new QApplication(argc, argv);
}

// The window gets ten seconds to appear; a fault cannot hang the test.
inline void WhenModalShown(std::function<void(QWidget*)> action, QWidget* except = nullptr)
{
    auto* poll = new QTimer;
    poll->setInterval(10);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QPointer<QWidget> skip(except);
    QObject::connect(poll, &QTimer::timeout, [poll, action, started, skip, except] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool wanted = modal && modal->isVisible() && !(except && modal == skip.data());
        if (!wanted && started->elapsed() < 10000)
            return;
        poll->stop();
        poll->deleteLater();
        if (!wanted) {
            ADD_FAILURE() << "no modal window was shown";
            return;
        }
        QPointer<QWidget> shown(modal);
        action(modal);
        // A fatal check inside the action returns early: close the window, or the test hangs in it.
        if (::testing::Test::HasFatalFailure() && shown && shown->isVisible())
            shown->close();
    });
    poll->start();
}

// What became of a window closed, then deleted, while a modal window of its own ran over it.
struct TOwnerUnderModal {
    bool Shown = false;           // the modal window came
    bool CloseRefused = false;    // close() answered false...
    bool OwnerStayed = false;     // ...the window is not hidden...
    bool ModalStayed = false;     // ...and so is the modal window over it
    bool ModalWentWithIt = false; // deleting the window took the modal window along
};

// Once the next modal window shows: closes `closed` (the window as the user sees it: its frame in
// the client area, or the window itself), as a command or assistive technology may, then runs
// `destroy`, which deletes the window under the modal one.
inline std::shared_ptr<TOwnerUnderModal> CloseThenDeleteUnderModal(QWidget* closed,
                                                                   std::function<void()> destroy)
{
    auto seen = std::make_shared<TOwnerUnderModal>();
    QPointer<QWidget> window(closed);
    WhenModalShown([seen, window, destroy](QWidget* modal) {
        QPointer<QWidget> dialog(modal);
        seen->Shown = true;
        seen->CloseRefused = window && !window->close();
        QTest::qWait(20); // a close let through would delete the window now
        seen->OwnerStayed = window && !window->isHidden();
        seen->ModalStayed = dialog && dialog->isVisible();
        destroy();
        seen->ModalWentWithIt = dialog.isNull();
    });
    return seen;
}

#pragma once
// Drives modal windows in offscreen tests: an action runs on the next modal window that is not
// the one given, so a message box opened by a dialog can be answered while the dialog waits.
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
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

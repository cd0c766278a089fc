#pragma once
// Drives the whole program while RunOrtavel runs in the test's process: the login dialog, and the
// main window once it is ready for the next step.
#include "ModalDriver.h"
#include "shell/frmMainBrimora.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Answers the login dialog as the operator would.
inline void LogInAs(const QString& login, const QString& password)
{
    WhenModalShown([=](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("edtLogin"))->setText(login);
        dialog->findChild<QLineEdit*>(QStringLiteral("edtPassword"))->setText(password);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
    });
}

// While RunOrtavel runs: once the main window is shown, no modal window is open and ready says
// so, action gets the main window (once).
inline void WhenProgramReady(std::function<bool(TFormMainBrimora&)> ready,
                             std::function<void(TFormMainBrimora&)> action)
{
    auto* poll = new QTimer;
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, [poll, ready, action] {
        TFormMainBrimora* main = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<TFormMainBrimora*>(w); m && m->isVisible())
                main = m;
        if (!main || QApplication::activeModalWidget() || !ready(*main))
            return;
        poll->stop();
        poll->deleteLater();
        action(*main);
    });
    poll->start();
}

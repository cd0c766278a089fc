#pragma once
// Drives the question an editing window asks when it is closed with work not saved: Cancel keeps
// the window and the work, Discard closes it without storing, Save stores and closes.
#include "ModalDriver.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

struct TUnsavedCase {
    const char* Name;
    std::function<QWidget*()> Open;       // the window, shown, with nothing changed yet
    std::function<void(QWidget*)> Change; // types something into it
    std::function<bool()> Stored;         // whether the change reached the database
};

// What the question said and whether the window closed, for one answer.
struct TUnsavedRun {
    bool Asked = false;
    QString Text;
    bool Closed = false;
};

// Closes the window with the button of the answer ("BtnSave", "BtnDiscard", "BtnCancel") pressed
// in the question; a window that is deleted or hidden counts as closed.
inline TUnsavedRun CloseAnswering(QWidget* window, const char* button)
{
    TUnsavedRun run;
    QPointer<QWidget> shown(window);
    WhenModalShown(
        [&run, button](QWidget* box) {
            run.Asked = true;
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("LblText")))
                run.Text = label->text();
            auto* answer = box->findChild<QPushButton*>(QLatin1String(button));
            ASSERT_NE(answer, nullptr) << button;
            ASSERT_TRUE(answer->isVisible()) << button;
            answer->click();
        },
        window);
    window->close();
    // A window answered Save or Discard may close through a frame or a queued delete.
    QTest::qWait(20);
    run.Closed = !shown || shown->isHidden();
    return run;
}

// The whole table row: Cancel, then Discard, then Save on a fresh window; each close is asked
// about with the window named, and only Save stores. A window closed without a change is not asked.
inline void CheckUnsavedChangesQuestion(const TUnsavedCase& c)
{
    SCOPED_TRACE(c.Name);
    QPointer<QWidget> window = c.Open();
    ASSERT_NE(window, nullptr);
    const QString title = window->windowTitle();
    c.Change(window);

    const TUnsavedRun cancelled = CloseAnswering(window, "BtnCancel");
    EXPECT_TRUE(cancelled.Asked);
    EXPECT_TRUE(cancelled.Text.contains(title)) << cancelled.Text.toStdString();
    EXPECT_FALSE(cancelled.Closed) << "Cancel keeps the window";
    EXPECT_FALSE(c.Stored());
    if (!window)
        return;

    const TUnsavedRun discarded = CloseAnswering(window, "BtnDiscard");
    EXPECT_TRUE(discarded.Asked);
    EXPECT_TRUE(discarded.Closed);
    EXPECT_FALSE(c.Stored()) << "Discard stores nothing";
    delete window.data();

    window = c.Open();
    ASSERT_NE(window, nullptr);
    c.Change(window);
    const TUnsavedRun saved = CloseAnswering(window, "BtnSave");
    EXPECT_TRUE(saved.Asked);
    EXPECT_TRUE(saved.Closed);
    EXPECT_TRUE(c.Stored()) << "Save stores the change";
    delete window.data();

    // Unchanged, the window closes without a question.
    window = c.Open();
    ASSERT_NE(window, nullptr);
    bool asked = false;
    QTimer watch; // closes a question that should not have come, so that the test goes on
    watch.setSingleShot(true);
    QObject::connect(&watch, &QTimer::timeout, [&asked] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            asked = true;
            box->close();
        }
    });
    watch.start(2000);
    window->close();
    watch.stop();
    QTest::qWait(20);
    EXPECT_TRUE(!window || window->isHidden());
    EXPECT_FALSE(asked);
    delete window.data();
}

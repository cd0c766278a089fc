/*
 * Checks the application's message windows through their public calls. Before each blocking call,
 * a poll timer is started that finds the modal window the call opens, clicks or types into it, and
 * records its caption for comparison after the call returns. WhenShown must therefore be called
 * before the message call, because AskQuestion, ShowError and the others return only once their
 * window is closed. The suite creates one QApplication. Each test builds a fresh TdmLang set to
 * Polish, which is why the expected captions are Polish unless a test switches language through
 * lang.
 */
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"
#include "shell/frmAppMessages.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class AppMessages : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The statics outlive the QApplication, which keeps argc and argv for its whole life. The
        // instance is made once per process and is not deleted here, so later suites reuse it.
        static int argc = 1;
        static char name[] = "test_appmessages";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
    // Captions below are compared with Polish texts, so each test starts from that language.
    void SetUp() override { lang.SetActiveLanguage(TManagerLanguages::Polish); }

    // Runs action on the message window as soon as it is shown modally; the window is closed
    // after ten seconds if the action did not close it, so a fault cannot hang the test.
    static void WhenShown(std::function<void(QWidget*)> action, QString* title = nullptr)
    {
        // The timer is on the heap and removes itself with deleteLater, because the caller's frame
        // is blocked inside the modal call while the timer fires. It polls every 10 ms because the
        // window exists only once the modal loop runs.
        auto* poll = new QTimer;
        poll->setInterval(10);
        // Shared by every call of the lambda, so all of them measure from the same start.
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        QObject::connect(poll, &QTimer::timeout, [poll, action, title, started] {
            QWidget* modal = QApplication::activeModalWidget();
            // Until a modal window appears, polling goes on. After 10000 ms without one, the timer
            // stops and a failure is recorded instead of waiting for ever.
            if (!modal && started->elapsed() < 10000)
                return;
            poll->stop();
            poll->deleteLater();
            // Reached only when the 10 s ran out with no window; the action is then not run.
            if (!modal) {
                ADD_FAILURE() << "no message window was shown";
                return;
            }
            // The caption is read before the action, since the action usually closes the window.
            if (title)
                *title = modal->windowTitle();
            if (action)
                action(modal);
        });
        poll->start();
    }

    // ASSERT_* in a void helper only returns from the helper, so a missing or hidden button
    // records a fatal failure while the caller carries on. Requiring visibility checks that this
    // kind of message shows the button, not merely owns it.
    static void Click(QWidget* window, const char* button)
    {
        auto* found = window->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(found, nullptr) << button;
        ASSERT_TRUE(found->isVisible()) << button;
        QTest::mouseClick(found, Qt::LeftButton);
    }

    TdmLang lang;
};

// Three questions in a row, each with its own poll. Only BtnYes makes AskQuestion return true;
// Escape and BtnNo both give false.
TEST_F(AppMessages, EscapeInAQuestionAnswersNoAndOnlyYesAnswersYes)
{
    WhenShown([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_FALSE(AskQuestion(QStringLiteral("Czy usunąć zaznaczone ważenie?")));

    WhenShown([](QWidget* w) { Click(w, "BtnNo"); });
    EXPECT_FALSE(AskQuestion(QStringLiteral("Czy usunąć zaznaczone ważenie?")));

    WhenShown([](QWidget* w) { Click(w, "BtnYes"); });
    EXPECT_TRUE(AskQuestion(QStringLiteral("Czy usunąć zaznaczone ważenie?")));
}

TEST_F(AppMessages, EachKindShowsItsCaptionAndButtons)
{
    // Each entry pairs a message call with the caption its window must carry. The caption is
    // captured before BtnOk closes the window.
    struct {
        std::function<void()> Show;
        const char* Title;
    } const kinds[] = {
        {[] { ShowError(QStringLiteral("a")); }, "Błąd…"},
        {[] { ShowInformation(QStringLiteral("b")); }, "Informacja…"},
        {[] { ShowWarning(QStringLiteral("c")); }, "Ostrzeżenie…"},
    };
    for (const auto& kind : kinds) {
        QString title;
        WhenShown([](QWidget* w) { Click(w, "BtnOk"); }, &title);
        kind.Show();
        EXPECT_EQ(title, QString::fromUtf8(kind.Title));
    }

    QString title;
    WhenShown([](QWidget* w) { Click(w, "BtnYes"); }, &title);
    AskQuestion(QStringLiteral("d"));
    EXPECT_EQ(title, QStringLiteral("Pytanie…"));

    // The captions and buttons follow the language.
    lang.SetActiveLanguage(TManagerLanguages::German);
    // Built directly rather than shown, so its captions can be read before and after a switch
    // without a modal loop.
    TFormAppMessages question(TMessageKind::Question, QStringLiteral("e"));
    EXPECT_EQ(question.windowTitle(), QStringLiteral("Frage…"));
    EXPECT_EQ(question.findChild<QPushButton*>(QStringLiteral("BtnYes"))->text(), QStringLiteral("Ja"));
    EXPECT_EQ(question.findChild<QPushButton*>(QStringLiteral("BtnNo"))->text(), QStringLiteral("Nein"));
    lang.SetActiveLanguage(TManagerLanguages::English);
    // The language change reaches the window as a posted event. Delivering pending LanguageChange
    // events here makes it retranslate before the checks, with no event loop running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(question.windowTitle(), QStringLiteral("Question…"));
    EXPECT_EQ(question.findChild<QPushButton*>(QStringLiteral("BtnYes"))->text(), QStringLiteral("Yes"));
}

TEST_F(AppMessages, SavedNoticeClosesByItselfAfterTwoSeconds)
{
    // Each start value is the opposite of the expected one, so a window that never appeared cannot
    // pass by default.
    QString title;
    bool bold = false;
    bool buttonsShown = true;
    int height = 0;
    WhenShown(
        [&](QWidget* w) {
            bold = w->findChild<QLabel*>(QStringLiteral("LblText"))->font().bold();
            buttonsShown = w->findChild<QWidget*>(QStringLiteral("PnlBottom"))->isVisible();
            height = w->height();
        },
        &title);
    QElapsedTimer elapsed;
    elapsed.start();
    ShowSaved(QStringLiteral("WAŻENIE ZAPISANE"));
    // The notice closes without any click, so the call blocks for about two seconds. At least 1900
    // ms must pass, and under 9000 ms keeps it well below the poll's 10 s limit.
    EXPECT_GE(elapsed.elapsed(), 1900);
    EXPECT_LT(elapsed.elapsed(), 9000);
    EXPECT_EQ(title, QStringLiteral("Informacja…"));
    EXPECT_TRUE(bold);
    EXPECT_FALSE(buttonsShown);
    EXPECT_EQ(height, 100);
}

TEST_F(AppMessages, WindowKeepsItsSizeAndGrowsOnlyForLongTexts)
{
    // A short text keeps the default 377 × 154 size. A long one, the sentence repeated six times,
    // keeps the width and grows only in height.
    TFormAppMessages shortText(TMessageKind::Information, QStringLiteral("Szablon został zapisany"));
    EXPECT_EQ(shortText.width(), 377);
    EXPECT_EQ(shortText.height(), 154);

    const QString longText = QStringLiteral("Ważenie nieudane – w konfiguracji wagi nie ustawiono rodzaju "
                                            "połączenia z miernikiem. ")
                                 .repeated(6);
    TFormAppMessages longMessage(TMessageKind::Error, longText);
    EXPECT_EQ(longMessage.width(), 377);
    EXPECT_GT(longMessage.height(), 154);
    auto* label = longMessage.findChild<QLabel*>(QStringLiteral("LblText"));
    longMessage.show();
    // After show() the layout has run, so the label must be at least as tall as its text needs at
    // its width, leaving nothing cut off.
    EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    longMessage.close();
}

TEST_F(AppMessages, EachKindHasAPictureOfItsOwn)
{
    const TMessageKind kinds[] = {TMessageKind::Error, TMessageKind::Information, TMessageKind::Question,
                                  TMessageKind::Warning, TMessageKind::Saved};
    const char* const names[] = {"error", "information", "question", "warning", "saved"};
    const QString shots = qEnvironmentVariable("ORTAVEL_SCREENSHOT_DIR");
    QList<QImage> pictures;
    // For each of the five kinds, the picture must have more than 1000 pixels with any alpha and
    // differ from every earlier kind's picture, so each pair is compared once.
    for (int i = 0; i < 5; ++i) {
        TFormAppMessages form(kinds[i], qtTrId("strtxtFormMain004"));
        form.show();
        const QImage picture = form.findChild<QLabel*>(QStringLiteral("ImgKind"))->pixmap().toImage();
        ASSERT_FALSE(picture.isNull()) << names[i];
        int coloured = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                coloured += qAlpha(picture.pixel(x, y)) > 0 ? 1 : 0;
        EXPECT_GT(coloured, 1000) << names[i];
        for (const QImage& other : pictures)
            EXPECT_NE(picture, other) << names[i];
        pictures << picture;
        // Screenshots are written only when ORTAVEL_SCREENSHOT_DIR is set; otherwise only the
        // pixels are checked.
        if (!shots.isEmpty()) {
            const QString file =
                shots + QStringLiteral("/message_") + QLatin1String(names[i]) + QStringLiteral(".png");
            EXPECT_TRUE(form.grab().save(file)) << file.toStdString();
        }
        form.close();
    }
}

TEST_F(AppMessages, QtsOwnDialogButtonsFollowTheLanguage)
{
    // QDialogButtonBox captions come from Qt's own catalogue, so this checks that a switch loads
    // it too. The '&' mnemonic marker is removed before comparing the Yes text.
    lang.SetActiveLanguage(TManagerLanguages::German);
    QDialogButtonBox german(QDialogButtonBox::Cancel | QDialogButtonBox::Yes);
    EXPECT_EQ(german.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(german.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));

    lang.SetActiveLanguage(TManagerLanguages::Polish);
    QDialogButtonBox polish(QDialogButtonBox::Cancel);
    EXPECT_EQ(polish.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Anuluj"));
}

} // namespace

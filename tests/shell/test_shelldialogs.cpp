// The text input dialog and the about window, shown offscreen.
#include "ModalDriver.h"
#include "OrtavelConfig.h"
#include "shell/cItemInputForm.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"
#include "shell/frmAbout.h"
#include "shell/frmInputText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Fixture for the text input dialog and the about window. English is made active before each test,
// so the shown texts can be compared word for word.
class ShellDialogs : public testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication("test_shelldialogs"); }
    void SetUp() override { lang.SetActiveLanguage(TManagerLanguages::English); }

    // Looks up a child by object name and records a failure that names it if it is missing. EXPECT
    // is used because ASSERT cannot be used in a function that returns a value.
    template <typename T> static T* Child(QWidget* w, const char* name)
    {
        auto* found = w->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TdmLang lang;
};

TEST_F(ShellDialogs, OkRefusesBlankTextAndReturnsTheTextAsTyped)
{
    TItemInputForm params;
    params.SetFormCaption(QStringLiteral("Template name"));
    params.TextProperty.SetItemCaption(QStringLiteral("Name"));
    TFormInputText form(params);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Template name"));
    EXPECT_EQ(Child<QLabel>(&form, "lblCaption")->text(), QStringLiteral("Name"));
    auto* edit = Child<QLineEdit>(&form, "edtValue");

    // Both an empty text and one made only of spaces must be refused.
    for (const char* blank : {"", "   "}) {
        edit->setText(QString::fromLatin1(blank));
        QString shown;
        // The handler is registered before the click, because the message box is modal. Escape
        // closes it, and the form must stay open and unaccepted, with focus back in the edit box.
        WhenModalShown([&](QWidget* box) {
            shown = box->findChild<QLabel*>(QStringLiteral("LblText"))->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        // The form is shown and activated on every pass, so the click and the focus check run
        // against an active window.
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(Child<QPushButton>(&form, "btnOk"), Qt::LeftButton);
        EXPECT_EQ(shown, QStringLiteral("Field can not be empty!")) << blank;
        EXPECT_TRUE(form.isVisible()) << blank;
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_EQ(form.focusWidget(), edit) << blank;
    }

    // Typed text reaches the parameter object with its blanks.
    edit->clear();
    edit->setFocus();
    // Leading and trailing spaces pass the blank check and reach the parameter object unchanged.
    QTest::keyClicks(edit, QStringLiteral("  abc "));
    QTest::mouseClick(Child<QPushButton>(&form, "btnOk"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(params.TextProperty.AsText(), QStringLiteral("  abc "));
}

TEST_F(ShellDialogs, CancelAndEscapeRejectAndTheParametersOutliveTheDialog)
{
    TItemInputForm params;
    // A key of 0 stands for clicking Cancel, and the other value presses Escape in the edit box.
    for (int key : {0, int(Qt::Key_Escape)}) {
        auto* form = new TFormInputText(params);
        form->show();
        QTest::keyClicks(Child<QLineEdit>(form, "edtValue"), QStringLiteral("typed"));
        if (key)
            QTest::keyClick(Child<QLineEdit>(form, "edtValue"), Qt::Key_Escape);
        else
            QTest::mouseClick(Child<QPushButton>(form, "btnCancel"), Qt::LeftButton);
        EXPECT_EQ(form->result(), QDialog::Rejected);
        EXPECT_FALSE(form->isVisible());
        // The dialog is deleted here so the test can check that it released its binding on the
        // parameter object.
        delete form;
        EXPECT_EQ(params.TextProperty.BoundCount(), 0);
        // The caller may look at it, though it does not count after Cancel.
        EXPECT_EQ(params.TextProperty.AsText(), QStringLiteral("typed"));
        // The value is reset so the next round again starts from an empty text and ends with
        // exactly "typed".
        params.TextProperty.SetItemValue({});
    }
}

TEST_F(ShellDialogs, EditTakesAHundredCharactersAndHidesThemInPasswordMode)
{
    TItemInputForm params;
    params.TextProperty.SetPasswordMode(true);
    TFormInputText form(params);
    form.show();
    auto* edit = Child<QLineEdit>(&form, "edtValue");
    // 101 characters are typed and 100 are kept. In password mode the shown text has the same
    // length but shows none of the characters.
    QTest::keyClicks(edit, QString(101, QLatin1Char('x')));
    EXPECT_EQ(params.TextProperty.AsText(), QString(100, QLatin1Char('x')));
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit->displayText().size(), 100);
    EXPECT_FALSE(edit->displayText().contains(QLatin1Char('x')));
}

TEST_F(ShellDialogs, CheckBoxesShowOnlyWhenAskedAndCarryTheirValues)
{
    TItemInputForm params;
    params.BoolProperty1.SetItemVisible(true);
    params.BoolProperty1.SetItemCaption(QStringLiteral("Shared"));
    params.BoolProperty1.SetItemValue(true);
    // This checkbox is never made visible, so its value, which is not a boolean, must survive the
    // dialog untouched.
    params.BoolProperty2.SetItemValue(QStringLiteral("kept")); // hidden: untouched
    {
        TFormInputText form(params);
        form.show();
        auto* first = Child<QCheckBox>(&form, "chbBoolValue1");
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(first->text(), QStringLiteral("Shared"));
        EXPECT_TRUE(first->isChecked());
        EXPECT_FALSE(Child<QCheckBox>(&form, "chbBoolValue2")->isVisible());
        first->click();
        // Text is typed first because the edit box still refuses a blank value. The form's block
        // ends before the checks, so the bindings are released when the values are read.
        QTest::keyClicks(Child<QLineEdit>(&form, "edtValue"), QStringLiteral("x"));
        form.ActOk();
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(params.BoolProperty1.AsBoolean());
    EXPECT_EQ(params.BoolProperty2.ItemValue(), QVariant(QStringLiteral("kept")));
    EXPECT_EQ(params.BoolProperty1.BoundCount(), 0);

    // A property that was never given a value reads as false.
    TItemPropertyForm unset;
    EXPECT_FALSE(unset.AsBoolean()); // Null reads as false
}

TEST_F(ShellDialogs, AboutShowsTitleAndVersionInEachLanguageAndClosesOnEscape)
{
    QApplication::setApplicationName(QStringLiteral("Ortavel"));
    const struct {
        int language;
        const char* caption;
        const char* close;
        const char* version; // %1 the program's version, %2 the schema's
    } cases[] = {
        {TManagerLanguages::Polish, "O programie", "Zamknij", "Wersja %1, schemat bazy danych %2"},
        {TManagerLanguages::English, "About", "Close", "Version %1, database schema %2"},
        {TManagerLanguages::German, "Über das Programm", "Schließen", "Version %1, Datenbankschema %2"},
    };
    TFormAbout form;
    for (const auto& c : cases) {
        lang.SetActiveLanguage(c.language);
        // The language change is delivered through the event loop, so it is processed before the
        // texts are compared.
        QCoreApplication::processEvents(); // the language change is posted
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(Child<QPushButton>(&form, "BtnClose")->text(), QString::fromUtf8(c.close));
        // The version line is built by filling in the program's version text first and then the
        // schema number.
        EXPECT_EQ(Child<QLabel>(&form, "LblVersion")->text(),
                  QString::fromUtf8(c.version).arg(QStringLiteral(ORTAVEL_VERSION_TEXT)).arg(ORTAVEL_SCHEMA_VERSION));
    }
    EXPECT_EQ(Child<QLabel>(&form, "LblProgramName")->text(), QStringLiteral("Ortavel"));
    // Escape is sent once exec has made the window modal, so exec returns Rejected and the window
    // is hidden.
    WhenModalShown([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(form.exec(), QDialog::Rejected);
    EXPECT_FALSE(form.isVisible());
}

} // namespace

// The login dialog against a real database: a successful login fills the current user and
// remembers the login in the settings file; each refusal shows its reason and keeps the dialog.
#include "ModalDriver.h"
#include "TestDatabase.h"
#include "access/cAccessManagers.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "helpers/cManagerSettings.h"
#include "helpers/uIniXml.h"
#include "shell/cManagerLanguages.h"
#include "shell/dmLang.h"
#include "shell/frmLogin.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each test gets a test database with two users sharing one password, one enabled and one not. It
// also gets a fresh settings file whose last login names the disabled user.
class Login : public testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication("test_login_db"); }

    void SetUp() override
    {
        // English is made active so the refusal texts can be compared with English literals.
        lang.SetActiveLanguage(TManagerLanguages::English);
        AddUser(301, "anna", true);
        AddUser(302, "bert", false);
        // Passwords are set while acting as user id 1. The id then goes back to 0 so each test
        // begins with no one logged in, and the tests check for an id of 0 or less after a
        // failure.
        managers.Users.CurrentUser().SetId(1);
        for (int id : {301, 302})
            ASSERT_TRUE(managers.Users.Service().SetPassword(id, QStringLiteral("secret"), 1).Success);
        managers.Users.CurrentUser().SetId(0);

        // An empty settings file is saved first so LoadSettings has a file to read. The last login
        // is then set in memory only, with its modified mark cleared, so the file holds one only
        // after a successful login writes it.
        settingsFile = dir.filePath(QStringLiteral("settings.xml"));
        TIniXml ini(settingsFile);
        ASSERT_TRUE(ini.Save());
        settings.SetFileName(settingsFile);
        settings.LoadSettings();
        settings.Settings().SetLastLogin(QStringLiteral("bert"));
        settings.Settings().SetLastLoginIsModified(false);
    }

    // Each user goes in through its own committed transaction so the dialog's own queries see it.
    // The surname is fixed, the first name equals the login, the author id is 1, and enabled is
    // stored as 1 or 0.
    void AddUser(int id, const char* login, bool enabled)
    {
        TFbTransaction t(db.Connection());
        TFbQuery q(t);
        q.Prepare("insert into USERS (ID, LOGIN, SURNAME, FIRST_NAME, IS_ENABLED, ID_AUTHOR) values (?, ?, "
                  "?, ?, ?, 1)");
        q.SetParam(0, id);
        q.SetParam(1, QString::fromLatin1(login));
        q.SetParam(2, QStringLiteral("Nowak"));
        q.SetParam(3, QString::fromLatin1(login));
        q.SetParam(4, enabled ? 1 : 0);
        q.Execute();
        q.Close();
        t.Commit();
    }

    // Looks an edit up by object name. It returns nullptr when the dialog has no child of that
    // name.
    static QLineEdit* Edit(QWidget* w, const char* name)
    {
        return w->findChild<QLineEdit*>(QLatin1String(name));
    }

    // Types into an edit as the operator would, replacing what it held.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Reads the file back through a separate settings manager, so the result is what was written
    // to disk rather than the fixture's in-memory value.
    QString SavedLastLogin()
    {
        TManagerSettings reread;
        reread.SetFileName(settingsFile);
        reread.LoadSettings();
        return reread.Settings().LastLogin();
    }

    TdmLang lang;
    TTestDatabase db;
    // Members are built in declaration order, so the database exists before the managers take its
    // connection here.
    TAccessManagers managers{db.Connection()};
    QTemporaryDir dir;
    QString settingsFile;
    TManagerSettings settings;
};

TEST_F(Login, SuccessFillsTheCurrentUserAndRemembersTheLogin)
{
    TFormLogin form(managers.Users, settings);
    form.show();
    form.activateWindow();
    // Focus and key checks need the dialog active, not only shown.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_EQ(Edit(&form, "edtLogin")->text(), QStringLiteral("bert")); // the last login
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Ortavel login"));
    // The remembered login is selected when its field takes the focus: typing replaces it.
    QLineEdit* login = Edit(&form, "edtLogin");
    // The selection of the remembered login may come through the event loop after the show, so it
    // is polled for up to 2000 ms. Typing then replaces the selected text: "bert" becomes "ann".
    ASSERT_TRUE(
        QTest::qWaitFor([login] { return login->hasFocus() && login->selectedText() == "bert"; }, 2000));
    QTest::keyClicks(login, QStringLiteral("ann"));
    EXPECT_EQ(login->text(), QStringLiteral("ann"));
    // Moving the focus away and back must select the current text again, not only the login
    // remembered at the first show.
    Edit(&form, "edtPassword")->setFocus();
    login->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([login] { return login->selectedText() == "ann"; }, 2000));
    Type(Edit(&form, "edtLogin"), QStringLiteral("anna"));
    Type(Edit(&form, "edtPassword"), QStringLiteral("secret"));
    // Return in the password field submits the dialog.
    QTest::keyClick(Edit(&form, "edtPassword"), Qt::Key_Return);

    // On success the dialog is accepted and hidden. The current user carries the row's id and
    // names, and the login typed is written to the file.
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_FALSE(form.isVisible());
    const TUser& user = managers.Users.CurrentUser();
    EXPECT_EQ(user.Id(), 301);
    EXPECT_EQ(user.FirstName(), QStringLiteral("anna"));
    EXPECT_EQ(user.Surname(), QStringLiteral("Nowak"));
    EXPECT_EQ(SavedLastLogin(), QStringLiteral("anna"));
}

TEST_F(Login, EachRefusalShowsItsReasonKeepsTheDialogAndFocusesTheFieldToMend)
{
    const struct {
        const char* login;
        const char* password;
        const char* message;
        const char* focus;
    } cases[] = {
        // An unknown login is answered as a wrong password: the answer never tells which exist.
        {"nobody", "secret", "The login or the password is not correct.", "edtPassword"},
        {"anna", "wrong", "The login or the password is not correct.", "edtPassword"},
        {"anna", "", "The login or the password is not correct.", "edtPassword"},
        {"bert", "secret", "User is inactive!", "edtLogin"},
    };
    TFormLogin form(managers.Users, settings);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The same dialog is reused across all cases, which checks that each refusal leaves it usable
    // for the next try.
    for (const auto& c : cases) {
        Type(Edit(&form, "edtLogin"), QString::fromLatin1(c.login));
        Type(Edit(&form, "edtPassword"), QString::fromLatin1(c.password));
        QString shown;
        QString title;
        // The handler is in place before the OK click because the message box is modal. It records
        // the title and text, then presses Return so the click returns.
        WhenModalShown(
            [&](QWidget* box) {
                title = box->windowTitle();
                shown = box->findChild<QLabel*>(QStringLiteral("LblText"))->text();
                QTest::keyClick(box, Qt::Key_Return);
            },
            &form);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("btnOk")), Qt::LeftButton);
        EXPECT_EQ(shown, QString::fromLatin1(c.message)) << c.login;
        EXPECT_FALSE(title.isEmpty());
        EXPECT_TRUE(form.isVisible()) << c.login;
        // Not accepted: the dialog stays on screen with the rejected result.
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_EQ(form.focusWidget(), Edit(&form, c.focus)) << c.login;
        // No case sets a current user, including the inactive user whose password was right.
        EXPECT_LE(managers.Users.CurrentUser().Id(), 0);
    }
    // After only failures the in-memory last login from SetUp was never written, so the file has
    // none.
    EXPECT_EQ(SavedLastLogin(), QString()); // nothing written after failures
}

// Return in the login field moves the focus to the password without submitting, even with correct
// credentials. Escape then rejects the dialog and sets no user.
TEST_F(Login, EnterInTheLoginMovesOnAndEscapeCancels)
{
    TFormLogin form(managers.Users, settings);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    Type(Edit(&form, "edtLogin"), QStringLiteral("anna"));
    Type(Edit(&form, "edtPassword"), QStringLiteral("secret"));
    Edit(&form, "edtLogin")->setFocus();
    QTest::keyClick(Edit(&form, "edtLogin"), Qt::Key_Return);
    EXPECT_TRUE(form.isVisible()); // never submits from the login field
    EXPECT_EQ(form.focusWidget(), Edit(&form, "edtPassword"));
    EXPECT_EQ(Edit(&form, "edtLogin")->text(), QStringLiteral("anna"));

    QTest::keyClick(Edit(&form, "edtPassword"), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_LE(managers.Users.CurrentUser().Id(), 0);
}

TEST_F(Login, ClosingUnbindsTheEditsFromTheCurrentUser)
{
    {
        TFormLogin form(managers.Users, settings);
        // Building the dialog binds two of its edits to the current user, and destroying it at the
        // end of the block must release both.
        EXPECT_EQ(managers.Users.CurrentUser().BoundCount(), 2);
    }
    EXPECT_EQ(managers.Users.CurrentUser().BoundCount(), 0);
}

} // namespace

// The users manager over a real database: saving, password hashes, the login check, refusals,
// rollback and deleting with memberships; the users grid's password column; changing one's own
// password.
#include "AccessFixture.h"
#include "EnglishTexts.h"
#include "access/cAccessManagers.h"
#include "access/uAccessRows.h"
#include "access/uPasswordChange.h"
#include "access/uPasswordHash.h"
#include "data/uServiceBase.h"

#include <gtest/gtest.h>

namespace {
// Columns of the users grid.
enum { Surname = 1, FirstName = 2, IsEnabled = 3, Login = 4, Password = 5, PasswordRepeated = 6 };

// Each fixture object owns its own test database, the managers built over its connection and a
// reference to the users manager. Members are built in declaration order, so the reference must
// follow the managers.
struct TUsersFixture {
    TTestDatabase db;
    TAccessManagers managers{db.Connection()};
    TManagerUsers& users = managers.Users;

    TUsersFixture()
    {
        // The English texts are installed first, so the refusal messages can be compared with the
        // English literals in the tests below.
        TEnglishTexts::Install();
        // Id 1 is the administrator (it is row 0 after a reload). It acts as the author of every
        // save, which is why a reloaded user reports IdAuthor 1.
        users.CurrentUser().SetId(1);
        // Loads the working list once, so AddUser has a model to append rows to before any test
        // adds one.
        users.GetDataSource();
    }

    // Fills a new row through the grid model, the same path a typed edit takes. The password goes
    // into both of its columns because a save compares a new password with its repetition. Returns
    // the row index.
    int Add(const QString& surname, const QString& login, const QString& password, bool enabled = true)
    {
        // AddUser reports the index of the new row in Status, not an id. A new user's id stays 0
        // until a save succeeds.
        const int row = users.AddUser().Status;
        auto* model = users.DataSource();
        model->setData(model->index(row, Surname), surname, Qt::EditRole);
        model->setData(model->index(row, FirstName), QStringLiteral("Jan"), Qt::EditRole);
        model->setData(model->index(row, Login), login, Qt::EditRole);
        model->setData(model->index(row, Password), password, Qt::EditRole);
        model->setData(model->index(row, PasswordRepeated), password, Qt::EditRole);
        model->setData(model->index(row, IsEnabled), enabled, Qt::EditRole);
        return row;
    }
    // Row 0 of the working list is the administrator, so users added in a test start at row 1.
    TUser& Working(int row) { return *users.WorkingList()[std::size_t(row)]; }
    QString StoredHash(const QString& login)
    {
        // Reads the stored form straight from the USERS table, since the manager never hands a
        // password or hash back.
        return SqlValue(db.Connection(), "select PASSW from USERS where LOGIN = ?", {login}).toString();
    }
    int Count(const QString& sql, const QVariantList& params = {})
    {
        return SqlValue(db.Connection(), sql, params).toInt();
    }
    // A login as the login window makes it: a fresh current user with what was typed.
    TResultRec LogIn(const QString& login, const QString& password)
    {
        // A second manager on the same connection and managers. The login attempt therefore works
        // on its own current user and leaves the fixture's acting user untouched.
        TManagerUsers fresh(db.Connection(), managers);
        fresh.CurrentUser().SetLogin(login);
        fresh.CurrentUser().SetPassword(password);
        const TResultRec result = fresh.LogIn();
        // Name and id are read after the attempt, whether it succeeded or not. A refused login
        // leaves the id at 0, as the login cases check.
        lastName = fresh.CurrentUser().Name();
        lastId = fresh.CurrentUser().Id();
        return result;
    }
    QString lastName;
    int lastId = 0;
};
} // namespace

TEST(PasswordHash, SaltedSelfDescribingAndChecked)
{
    // The same password and the same iteration count, hashed twice.
    const QString first = TPasswordHash::Hash(QStringLiteral("secret"), 1000);
    const QString second = TPasswordHash::Hash(QStringLiteral("secret"), 1000);
    EXPECT_NE(first, second); // a new salt every time
    // The stored form starts with the algorithm name and the iteration count, separated by '$', so
    // Verify can read back how it was made.
    EXPECT_TRUE(first.startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
    EXPECT_FALSE(first.contains(QStringLiteral("secret")));
    EXPECT_TRUE(TPasswordHash::Verify(QStringLiteral("secret"), first));
    EXPECT_TRUE(TPasswordHash::Verify(QStringLiteral("secret"), second));
    EXPECT_FALSE(TPasswordHash::Verify(QStringLiteral("Secret"), first));
    EXPECT_FALSE(TPasswordHash::Verify(QString(), first));

    // Anything that is not a stored form of ours never matches, the password itself included.
    QString tampered = first;
    // Changes the third character from the end to 'A', or to 'B' if it already was 'A'. The
    // tampered form therefore always differs from the original in exactly one character.
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == QLatin1Char('A') ? 'B' : 'A';
    // For a stored form "pbkdf2-sha256$1000$salt$digest", section('$', 2) gives "salt$digest". The
    // cases thus reuse the real salt and digest under a huge iteration count and under an unknown
    // algorithm name. The others are empty, the plain password, zero iterations and fields that
    // are not base64.
    for (const QString& stored : QStringList{
             QString(), QStringLiteral("secret"), tampered, QStringLiteral("pbkdf2-sha256$0$AAAA$AAAA"),
             QStringLiteral("pbkdf2-sha256$999999999$") + first.section(QLatin1Char('$'), 2),
             QStringLiteral("md5$1000$") + first.section(QLatin1Char('$'), 2),
             QStringLiteral("pbkdf2-sha256$1000$!!$!!")})
        EXPECT_FALSE(TPasswordHash::Verify(QStringLiteral("secret"), stored)) << stored.toStdString();
}

TEST(Users, SaveReloadAndLogIn)
{
    TUsersFixture f;
    f.Add(QStringLiteral("Nowak"), QStringLiteral("anna"), QStringLiteral("same pass"));
    f.Add(QStringLiteral("Kos"), QStringLiteral("bert"), QStringLiteral("same pass"));
    f.Add(QStringLiteral("Lis"), QStringLiteral("carl"), QStringLiteral("other"), false);
    TResultRec result = f.users.SaveUsers();
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    // After the save, the row carries the id the database gave it and is no longer marked
    // modified.
    EXPECT_GT(f.Working(1).Id(), 300);
    EXPECT_FALSE(f.Working(1).IsModified());

    // Stored as salted hashes: never the password, different for the same password.
    const QString anna = f.StoredHash(QStringLiteral("anna"));
    const QString bert = f.StoredHash(QStringLiteral("bert"));
    EXPECT_TRUE(anna.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_NE(anna, QStringLiteral("same pass"));
    // Both users were saved with "same pass", so unequal stored forms show that each user gets its
    // own salt.
    EXPECT_NE(anna, bert);

    // Reloaded: the list carries no password back.
    f.users.SetReloadUsers(true);
    // SetReloadUsers(true) makes GetDataSource read the users again from the database instead of
    // reusing the working list.
    f.users.GetDataSource();
    ASSERT_EQ(f.users.WorkingList().size(), 4u); // the administrator is listed first
    EXPECT_EQ(f.Working(0).Id(), 1);
    EXPECT_EQ(f.Working(1).Name(), QStringLiteral("Nowak Jan"));
    EXPECT_EQ(f.Working(1).IdAuthor(), 1);
    // A reloaded user has no password text. A later save without a new password must therefore
    // keep the stored hash, as checked at the end of this test.
    EXPECT_TRUE(f.Working(1).Password().isEmpty());
    EXPECT_FALSE(f.Working(3).IsEnabled());
    EXPECT_EQ(f.users.GetUserName(f.Working(2).Id()), QStringLiteral("Kos Jan"));
    // GetUserName looks a user up by id and gives an empty string for an id that does not exist.
    EXPECT_EQ(f.users.GetUserName(999), QString());

    // Each case holds what was typed and the expected status and message. Status 0 marks the cases
    // that must succeed; there, Status of the result carries the user's id instead.
    const struct {
        const char* Login;
        const char* Password;
        int Status;
        const char* Message;
    } cases[] = {
        {"anna", "same pass", 0, ""},
        {"  anna ", " same pass ", 0, ""}, // blanks around are not part of them
        {"anna", "same", -2, "The login or the password is not correct."},
        {"anna", "", -2, "The login or the password is not correct."},
        // An unknown login is answered as a wrong password: the answer never tells which exist.
        {"nobody", "same pass", -2, "The login or the password is not correct."},
        {"carl", "other", -3, "User is inactive!"},
        {"carl", "wrong", -2, "The login or the password is not correct."}, // says nothing of the account
        {"admin", "", -2, "The login or the password is not correct."},     // no password set yet
    };
    // Every attempt goes through a fresh manager, so nothing from one case carries into the next.
    for (const auto& c : cases) {
        const TResultRec login = f.LogIn(QString::fromUtf8(c.Login), QString::fromUtf8(c.Password));
        SCOPED_TRACE(c.Login);
        EXPECT_EQ(login.ErrorMessage, QString::fromUtf8(c.Message));
        if (c.Status == 0) {
            EXPECT_TRUE(login.Success);
            // Every success case logs in as anna, so the returned id must be the id of row 1.
            EXPECT_EQ(login.Status, f.Working(1).Id());
            EXPECT_EQ(f.lastId, f.Working(1).Id());
            EXPECT_EQ(f.lastName, QStringLiteral("Nowak Jan"));
        } else {
            EXPECT_FALSE(login.Success);
            EXPECT_EQ(login.Status, c.Status);
            // A refused login leaves the fresh current user with id 0, so no user is taken as
            // logged in.
            EXPECT_EQ(f.lastId, 0);
        }
    }

    // An edit without a new password keeps the stored one; a new password replaces it.
    auto* model = f.users.DataSource();
    // Only the surname changes, so the row is modified but its password column is empty.
    model->setData(model->index(1, Surname), QStringLiteral("Nowak-Lis"), Qt::EditRole);
    ASSERT_TRUE(f.users.SaveUsers().Success);
    // An identical stored form shows the hash was not recomputed, because any new hash would carry
    // a new salt.
    EXPECT_EQ(f.StoredHash(QStringLiteral("anna")), anna);
    EXPECT_TRUE(f.LogIn(QStringLiteral("anna"), QStringLiteral("same pass")).Success);
    model->setData(model->index(1, Password), QStringLiteral("new pass"), Qt::EditRole);
    // Both columns are set, since a new password without an equal repetition is refused.
    model->setData(model->index(1, PasswordRepeated), QStringLiteral("new pass"), Qt::EditRole);
    ASSERT_TRUE(f.users.SaveUsers().Success);
    // The old password no longer logs in once the new one is saved.
    EXPECT_FALSE(f.LogIn(QStringLiteral("anna"), QStringLiteral("same pass")).Success);
    EXPECT_TRUE(f.LogIn(QStringLiteral("anna"), QStringLiteral("new pass")).Success);
}

TEST(Users, TheAdministratorsPasswordIsSetBySetUp)
{
    TUsersFixture f;
    TServiceUser& service = f.users.Service();
    // The administrator starts without a password, which is why the "admin" login with an empty
    // password was refused in the test above.
    EXPECT_FALSE(service.HasPassword(1));
    EXPECT_FALSE(service.SetPassword(1, QStringLiteral("  "), 1).Success);
    // The arguments are the target user, the new password and the acting user, here the
    // administrator setting their own password.
    ASSERT_TRUE(service.SetPassword(1, QStringLiteral("Adm1n!"), 1).Success);
    EXPECT_TRUE(service.HasPassword(1));
    EXPECT_NE(f.StoredHash(QStringLiteral("admin")), QStringLiteral("Adm1n!"));
    // The login typed in capitals is still found, so logins match regardless of case.
    EXPECT_TRUE(f.LogIn(QStringLiteral("ADMIN"), QStringLiteral("Adm1n!")).Success);
    EXPECT_EQ(f.lastId, 1);
    // A user without the users right cannot set anyone's password.
    AddUser(f.db.Connection(), 301, "plain");
    // User 301 belongs to no group and so lacks the users right. The refusal leaves the
    // administrator's stored password in place, as the next login shows.
    EXPECT_FALSE(service.SetPassword(1, QStringLiteral("x"), 301).Success);
    EXPECT_TRUE(f.LogIn(QStringLiteral("admin"), QStringLiteral("Adm1n!")).Success);
}

TEST(Users, RefusalsAndRollback)
{
    TUsersFixture f;
    // Required fields, checked in order, on modified users only.
    const struct {
        // All four fields are plain text pointers, turned into QStrings with fromUtf8 below.
        const char *Surname, *Login, *Password, *Message;
    } required[] = {
        {" ", "a", "p", "No surname for user!"},
        {"S", " ", "p", "No login for user!"},
        {"S", "a", "", "No password for user!"},
    };
    // Each case adds a valid row before the bad one. The refusal must then point at the bad row,
    // not at the first modified one.
    for (const auto& c : required) {
        f.users.GetDataSource();
        f.Add(QStringLiteral("Ok"), QStringLiteral("ok"), QStringLiteral("p"));
        const int row =
            f.Add(QString::fromUtf8(c.Surname), QString::fromUtf8(c.Login), QString::fromUtf8(c.Password));
        const TResultRec result = f.users.SaveUsers();
        EXPECT_FALSE(result.Success);
        // Status holds the index of the refused row.
        EXPECT_EQ(result.Status, row);
        EXPECT_EQ(result.ErrorMessage, QString::fromUtf8(c.Message));
    }
    // A new password is typed twice; a repetition that differs is refused on its row.
    f.users.GetDataSource();
    const int twice = f.Add(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("p"));
    // The repetition is set on the user object directly, without going through the grid.
    f.Working(twice).SetPasswordRepeated(QStringLiteral("q"));
    TResultRec differ = f.users.SaveUsers();
    EXPECT_FALSE(differ.Success);
    EXPECT_EQ(differ.Status, twice);
    EXPECT_EQ(differ.ErrorMessage, QStringLiteral("The password and its repetition differ!"));
    f.users.GetDataSource();
    const int row = f.Add(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("p"));
    f.Working(row).SetFirstName(QStringLiteral(" "));
    // A blank first name is refused. Its message is compared through its text id.
    EXPECT_EQ(f.users.SaveUsers().ErrorMessage, qtTrId("strtxtManagerUsers003"));
    // Only the administrator is stored, so none of the refused saves wrote a row.
    EXPECT_EQ(f.Count("select count(*) from USERS"), 1);

    // The same login twice: the second fails and nothing of the save is committed.
    f.users.GetDataSource();
    f.Add(QStringLiteral("One"), QStringLiteral("twin"), QStringLiteral("p"));
    // "TWIN" differs from "twin" only in case, yet it is refused as a duplicate, with the login as
    // typed inside the message.
    const int second = f.Add(QStringLiteral("Two"), QStringLiteral("TWIN"), QStringLiteral("p"));
    TResultRec result = f.users.SaveUsers();
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Status, second);
    EXPECT_EQ(result.ErrorMessage,
              TServiceBase::FormatRefusal(qtTrId("strtxtServiceUser004"), QStringLiteral("TWIN")));
    // Still only the administrator: the first twin, written before the refusal, was rolled back
    // along with the rest of the save.
    EXPECT_EQ(f.Count("select count(*) from USERS"), 1);
    // The row is back to id 0 and still modified, so the same list can be corrected and saved
    // again, as the next lines do.
    EXPECT_EQ(f.Working(1).Id(), 0); // as before the save
    EXPECT_TRUE(f.Working(1).IsModified());
    f.Working(second).SetLogin(QStringLiteral("other"));
    ASSERT_TRUE(f.users.SaveUsers().Success);
    // Three users: the administrator and both twins, the second now under the login "other".
    EXPECT_EQ(f.Count("select count(*) from USERS"), 3);

    // Deleting: selection, shipped rows, rights.
    EXPECT_EQ(f.users.DeleteUser(9).ErrorMessage, QStringLiteral("Select element which you want to delete"));
    // Written straight into the table with id 200. After the reload it sits at row 1, right after
    // the administrator.
    ExecSql(f.db.Connection(),
            "insert into USERS (ID, LOGIN, SURNAME, FIRST_NAME) values (200, 'svc', 'S', 'F')");
    f.users.SetReloadUsers(true);
    f.users.GetDataSource();
    ASSERT_EQ(f.Working(1).Id(), 200);
    result = f.users.DeleteUser(1);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("Default user deleting not possible!"));
    // The refused delete leaves the row unmarked.
    EXPECT_FALSE(f.Working(1).IsDeleted());

    // Group 310 gets one member, the user at row 2, and a level. That user then becomes the acting
    // user, and its rights allow neither deleting nor editing users.
    auto& c = f.db.Connection();
    AddGroup(c, 310, "Readers");
    AddMember(c, 320, f.Working(2).Id(), 310);
    SetLevel(c, 330, 310, 6, 8);
    f.users.CurrentUser().SetId(f.Working(2).Id());
    // The groups are reloaded, so the new membership and level count in the rights checks that
    // follow.
    f.managers.AccessGroups.SetReloadGroups(true);
    result = f.users.DeleteUser(3);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("You have no access to delete selected element."));
    f.Working(3).SetSurname(QStringLiteral("Changed"));
    // The surname was set on the user object directly, so the data source is marked modified by
    // hand for the save to go over it.
    f.users.DataSource()->SetModified(true);
    result = f.users.SaveUsers();
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("You have no access to edit selected element."));
}

TEST(Users, DeletingAUserRemovesItsMemberships)
{
    TUsersFixture f;
    f.Add(QStringLiteral("Gone"), QStringLiteral("gone"), QStringLiteral("p"));
    ASSERT_TRUE(f.users.SaveUsers().Success);
    const int id = f.Working(1).Id();
    // Puts the new user into group 2, so the delete has a membership to remove.
    AddMember(f.db.Connection(), 320, id, 2);
    ASSERT_TRUE(f.users.DeleteUser(1).Success);
    // DeleteUser only marks the row; the database rows go away at the next SaveUsers.
    EXPECT_TRUE(f.Working(1).IsDeleted());
    const TResultRec result = f.users.SaveUsers();
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_EQ(f.Count("select count(*) from USERS where ID = ?", {id}), 0);
    // The user's membership rows are removed along with the user.
    EXPECT_EQ(f.Count("select count(*) from ACCESS_GR_USER where ID_USER = ?", {id}), 0);
}

TEST(UsersGrid, ThePasswordColumnNeverGivesAPasswordBack)
{
    TUsersFixture f;
    f.Add(QStringLiteral("Nowak"), QStringLiteral("anna"), QStringLiteral("stored secret"));
    ASSERT_TRUE(f.users.SaveUsers().Success);
    const QString hash = f.StoredHash(QStringLiteral("anna"));
    ASSERT_FALSE(hash.isEmpty());
    f.users.SetReloadUsers(true);
    // The proxy model the users grid shows, set over the users data source.
    TUserRowsModel rows;
    // The reload flag is set first, so anna comes back without password text.
    rows.setSourceModel(f.users.GetDataSource());
    const int typed = f.Add(QStringLiteral("Kos"), QStringLiteral("bert"), QStringLiteral("typed secret"));
    // A new row whose password is never set.
    const int without = f.users.AddUser().Status;
    ASSERT_EQ(rows.rowCount(), 4); // the administrator, anna, bert and the one without a password

    // Looks at every cell under every role up to Qt::UserRole + 32. No cell may show either typed
    // password (both contain "secret"), the stored hash or the algorithm name.
    for (int row = 0; row < rows.rowCount(); ++row)
        for (int column = 0; column < rows.columnCount(); ++column)
            for (int role = 0; role <= Qt::UserRole + 32; ++role) {
                const QString text = rows.index(row, column).data(role).toString();
                EXPECT_FALSE(text.contains(QStringLiteral("secret")) || text.contains(hash) ||
                             text.contains(QStringLiteral("pbkdf2")))
                    << row << "/" << column << "/" << role << ": " << text.toStdString();
            }
    // Stars for a stored user and a typed password, nothing for a new user without one; the
    // editor always starts empty.
    EXPECT_EQ(rows.index(1, Password).data().toString(), TUserRowsModel::Mask());
    // A typed but unsaved password is masked the same way as a stored one.
    EXPECT_EQ(rows.index(typed, Password).data().toString(), TUserRowsModel::Mask());
    EXPECT_EQ(rows.index(without, Password).data().toString(), QString());
    // In the edit role the password gives nothing, so its editor starts empty, while other columns
    // such as the surname give their value.
    EXPECT_EQ(rows.index(typed, Password).data(Qt::EditRole).toString(), QString());
    EXPECT_EQ(rows.index(typed, Surname).data(Qt::EditRole).toString(), QStringLiteral("Kos"));

    // An empty or blank value keeps what was there; a new value replaces it.
    EXPECT_TRUE(rows.setData(rows.index(typed, Password), QStringLiteral("  "), Qt::EditRole));
    // The blank value is accepted by setData but does not replace the typed password.
    EXPECT_EQ(f.Working(typed).Password(), QStringLiteral("typed secret"));
    EXPECT_FALSE(f.Working(1).IsModified());
    EXPECT_TRUE(rows.setData(rows.index(1, Password), QString(), Qt::EditRole));
    // An empty value on a stored user does not mark it modified.
    EXPECT_FALSE(f.Working(1).IsModified());
    EXPECT_TRUE(rows.setData(rows.index(1, Password), QStringLiteral("fresh"), Qt::EditRole));
    EXPECT_EQ(f.Working(1).Password(), QStringLiteral("fresh"));
    // A real new value replaces the password and marks the user modified, so the next save will
    // hash it.
    EXPECT_TRUE(f.Working(1).IsModified());
}

TEST(PasswordChange, OnlyWithTheCurrentPasswordAndTheNewOneTwice)
{
    TUsersFixture f;
    f.Add(QStringLiteral("Nowak"), QStringLiteral("anna"), QStringLiteral("old pass"));
    f.Add(QStringLiteral("Kos"), QStringLiteral("bert"), QStringLiteral("bert pass"));
    ASSERT_TRUE(f.users.SaveUsers().Success);
    const int anna = f.Working(1).Id();
    const int bert = f.Working(2).Id();
    // anna may edit users; bert may only read them.
    auto& c = f.db.Connection();
    AddGroup(c, 310, "Editors");
    AddMember(c, 320, anna, 310);
    SetLevel(c, 330, 310, 6, 10);
    AddGroup(c, 311, "Readers");
    AddMember(c, 321, bert, 311);
    SetLevel(c, 331, 311, 6, 8);
    f.managers.AccessGroups.SetReloadGroups(true);

    TUser& current = f.users.CurrentUser();
    TPasswordChange change(f.users);
    // Id 0 stands for nobody logged in; the change is refused before any password is looked at.
    current.SetId(0);
    TResultRec result = change.Change(QStringLiteral("old pass"), QStringLiteral("n"), QStringLiteral("n"));
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("Nobody is logged in."));

    current.SetId(anna);
    // The login carries a leading blank and a capital, and the change below still succeeds for
    // anna.
    current.SetLogin(QStringLiteral(" Anna"));
    const QString before = f.StoredHash(QStringLiteral("anna"));
    const QString bertHash = f.StoredHash(QStringLiteral("bert"));
    const struct {
        const char *Old, *New, *Repeated;
        int Field;
        const char* Message;
    } refused[] = {
        {"old pass", "", "", TPasswordChange::FieldNew, "Type the new password!"},
        {"old pass", "  ", "  ", TPasswordChange::FieldNew, "Type the new password!"},
        {"old pass", "new pass", "New pass", TPasswordChange::FieldRepeated,
         "The new password and its repetition differ!"},
        {"wrong", "new pass", "new pass", TPasswordChange::FieldOld, "The current password is incorrect!"},
        {"", "new pass", "new pass", TPasswordChange::FieldOld, "The current password is incorrect!"},
        {"bert pass", "new pass", "new pass", TPasswordChange::FieldOld,
         "The current password is incorrect!"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.Old);
        result =
            change.Change(QString::fromUtf8(r.Old), QString::fromUtf8(r.New), QString::fromUtf8(r.Repeated));
        EXPECT_FALSE(result.Success);
        // Status names the field the user must correct: the new password, its repetition or the
        // current one.
        EXPECT_EQ(result.Status, r.Field);
        EXPECT_EQ(result.ErrorMessage, QString::fromUtf8(r.Message));
        // No refused change touches anna's stored hash. The case with bert's password shows that
        // only the logged-in user's own password counts as current.
        EXPECT_EQ(f.StoredHash(QStringLiteral("anna")), before);
    }

    // Blanks around are not part of a password, as at the login.
    result = change.Change(QStringLiteral(" old pass "), QStringLiteral("Zażółć 'ß' %"),
                           QStringLiteral("Zażółć 'ß' % "));
    // The repetition differs only by a trailing blank, which is trimmed. Non-ASCII letters, quotes
    // and a percent sign pass through the hashing.
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_EQ(result.Message, QStringLiteral("Your password has been changed."));
    const QString after = f.StoredHash(QStringLiteral("anna"));
    EXPECT_NE(after, before);
    EXPECT_TRUE(after.startsWith(QStringLiteral("pbkdf2-sha256$")));
    EXPECT_FALSE(after.contains(QStringLiteral("Zażółć")));
    // Status -2 is the same answer the login gives for a wrong password.
    EXPECT_EQ(f.LogIn(QStringLiteral("anna"), QStringLiteral("old pass")).Status, -2);
    EXPECT_TRUE(f.LogIn(QStringLiteral("anna"), QStringLiteral("Zażółć 'ß' %")).Success);
    // The logged-in user stays who they are; nobody else's password changed.
    EXPECT_EQ(current.Id(), anna);
    EXPECT_EQ(f.StoredHash(QStringLiteral("bert")), bertHash);
    EXPECT_TRUE(f.LogIn(QStringLiteral("bert"), QStringLiteral("bert pass")).Success);

    // A user who may only read the users still changes their own password (the database lets
    // everyone write their own row's password) - but nobody else's.
    current.SetId(bert);
    current.SetLogin(QStringLiteral("bert"));
    // bert may only read the users, yet changing his own password succeeds.
    result = change.Change(QStringLiteral("bert pass"), QStringLiteral("other"), QStringLiteral("other"));
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_TRUE(f.LogIn(QStringLiteral("bert"), QStringLiteral("other")).Success);
    EXPECT_EQ(f.LogIn(QStringLiteral("bert"), QStringLiteral("bert pass")).Status, -2);
    const QString annaHash = f.StoredHash(QStringLiteral("anna"));
    // bert, acting for himself, tries to set anna's password and is refused with the edit-rights
    // message.
    result = f.users.Service().SetPassword(anna, QStringLiteral("taken over"), bert);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("You have no access to edit selected element."));
    EXPECT_EQ(f.StoredHash(QStringLiteral("anna")), annaHash);
    // A disabled user's own row is not written either.
    const QString bertHash2 = f.StoredHash(QStringLiteral("bert"));
    // Disabled directly in the table, without going through the manager.
    ExecSql(f.db.Connection(), "update USERS set IS_ENABLED = 0 where ID = ?", {bert});
    // Once disabled, even bert's own password cannot be set, and his stored hash stays as it was.
    EXPECT_FALSE(f.users.Service().SetPassword(bert, QStringLiteral("again"), bert).Success);
    EXPECT_EQ(f.StoredHash(QStringLiteral("bert")), bertHash2);
}

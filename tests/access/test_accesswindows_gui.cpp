// The users window, the access-rights window and the change of one's own password, offscreen over
// a real database and inside the real main window: a user and a read-only group made through the
// windows, that user's login and what it may do; passwords never shown; the own rights applied
// again after a save; odd and long input; the refusals of shipped rows.
#include "../shell/UnsavedDriver.h"
#include "AccessWindowsFixture.h"
#include "shell/uModalDialog.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

TEST_F(AccessWindows, AUserAndAReadOnlyGroupMadeInTheWindowsThenThatUserLogsIn)
{
    // Counts calls of the callback given to Instance. Each successful save should call it once, so
    // the count reads 1, 2 and 3 after the three saves below.
    int saves = 0;
    // The users window: the administrator is listed, read-only; a new user typed in and saved.
    TFormUsers* users = Shown(TFormUsers::Instance(managers, [&] { ++saves; }));
    EXPECT_EQ(TFormUsers::Instance(managers), users); // one at a time
    EXPECT_EQ(users->windowTitle(), QStringLiteral("Users"));
    TFilterGrid* grid = users->gridUsersTableView;
    // Only the administrator is stored at the start.
    ASSERT_EQ(Rows(grid)->rowCount(), 1);
    EXPECT_EQ(Cell(grid, 0, Login), QStringLiteral("admin"));
    EXPECT_FALSE(Editable(grid, 0, Surname));
    EXPECT_TRUE(grid->View()->isColumnHidden(Id));
    EXPECT_EQ(Rows(grid)->headerData(Surname, Qt::Horizontal).toString(), QStringLiteral("Lastname"));
    // The add action appends row 1. Type fills a cell through its editor and returns that editor,
    // which is how the password masking is checked.
    users->actUserAdd->trigger();
    Type(grid, 1, Surname, QStringLiteral("Nowak"));
    Type(grid, 1, FirstName, QStringLiteral("Olga"));
    Type(grid, 1, Login, QStringLiteral("olga"));
    QLineEdit* password = Type(grid, 1, Password, QStringLiteral("tajne1"));
    Type(grid, 1, PasswordRepeated, QStringLiteral("tajne1"));
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    users->actUserSave->trigger();
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(managers.AccessGroups.ReloadGroups()); // the levels are read again
    // Ids from the database are expected above those the fixtures write by hand.
    const int olga = Sql("select ID from USERS where LOGIN = 'olga'").toInt();
    ASSERT_GT(olga, 300);
    EXPECT_EQ(Sql("select SURNAME || '/' || FIRST_NAME from USERS where ID = ?", {olga}).toString(),
              QStringLiteral("Nowak/Olga"));
    EXPECT_EQ(Cell(grid, 1, Surname), QStringLiteral("Nowak")); // read back
    // The pointer is filled again later through Existing, once the main window opens the window
    // itself.
    delete users;

    // The access-rights window: a new group shows no levels until it is saved, then every right
    // at no access; three rights set to read only, one of them through the level's choice box.
    TFormAccessRights* rights = Shown(TFormAccessRights::Instance(managers, [&] { ++saves; }));
    EXPECT_EQ(rights->windowTitle(), QStringLiteral("Access rights"));
    TFilterGrid* groups = rights->gridGroupsTableView;
    // Only the built-in groups exist. The users list offers just the new user, since the
    // administrator is never offered.
    ASSERT_EQ(Column(groups, TGroupColumns::Name), QStringList({"Administrators", "Operators"}));
    EXPECT_EQ(Column(rights->gridUsersTableView, TSimpleUserColumns::Name), QStringList({"Nowak Olga"}));
    rights->actAccessAddItem->trigger();
    Type(groups, 2, TGroupColumns::Name, QStringLiteral("Readers"));
    // The new group in row 2 has no level rows until it is saved.
    EXPECT_EQ(Rows(rights->gridAccessRightsTableView)->rowCount(), 0);
    rights->actAccessSave->trigger();
    EXPECT_EQ(saves, 2);
    const int readers =
        Sql("select ID from DICTIONARY_ITEMS where ID_DICTIONARY = 1 and NAME = 'Readers'").toInt();
    ASSERT_GT(readers, 300);
    // The saved group must stay current, because the level grid shows the rows of the current
    // group.
    ASSERT_EQ(groups->CurrentSourceRow(), 2) << "the saved group stays chosen";
    TFilterGrid* levels = rights->gridAccessRightsTableView;
    ASSERT_EQ(Rows(levels)->rowCount(), 9);
    // After the save, all nine rights read as level 7. RightRow maps a right to its row in the
    // level grid.
    EXPECT_EQ(Column(levels, TLevelColumns::IdStatus), QStringList(9, LevelName(7)));
    EXPECT_TRUE(Editable(levels, RightRow(rights, 6), TLevelColumns::IdStatus));

    const int usersRow = RightRow(rights, TRights::Users);
    levels->View()->setFocus();
    // The level is set the way a user does it: make the cell current, open its editor and pick
    // from the combo box named cmbAccessLevel, which offers four levels.
    levels->View()->setCurrentIndex(Rows(levels)->index(usersRow, TLevelColumns::IdStatus));
    levels->View()->edit(Rows(levels)->index(usersRow, TLevelColumns::IdStatus));
    auto* combo = levels->View()->viewport()->findChild<QComboBox*>(QStringLiteral("cmbAccessLevel"));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 4);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's pick, so the
    // signal is emitted here so the editor commits the choice.
    combo->setCurrentIndex(combo->findData(8));
    Q_EMIT combo->activated(combo->currentIndex());
    EXPECT_EQ(Cell(levels, usersRow, TLevelColumns::IdStatus), LevelName(8));
    // A changed level shows its right's name in the modified colour.
    EXPECT_EQ(Rows(levels)->index(usersRow, TLevelColumns::Name).data(Qt::ForegroundRole).value<QColor>(),
              QColor::fromRgb(TEditableRowsModel::ModifiedColour));
    EXPECT_TRUE(SetLevelCell(rights, RightRow(rights, TRights::AccessRights), 8));
    EXPECT_TRUE(SetLevelCell(rights, RightRow(rights, TRights::Weighings), 8));

    // The user chosen on the users list is added to the current group, the new one.
    Choose(rights->gridUsersTableView, 0);
    rights->btnUserAdd->click();
    EXPECT_EQ(Column(rights->gridGroupsUsersViewTable, TMemberColumns::Name), QStringList({"Nowak Olga"}));
    rights->actAccessSave->trigger();
    EXPECT_EQ(saves, 3);
    // One save stores both the membership and the three levels at 8.
    EXPECT_EQ(Sql("select count(*) from ACCESS_GR_USER where ID_USER = ? and ID_GROUP = ?", {olga, readers})
                  .toInt(),
              1);
    for (int right : {TRights::Users, TRights::AccessRights, TRights::Weighings})
        EXPECT_EQ(
            Sql("select ID_STATUS from ACCESS_GR_RIGHT where ID_GROUP = ? and ID_RIGHT = ?", {readers, right})
                .toInt(),
            8)
            << right;
    delete rights;

    // Olga logs in through the login dialog of the main window: she may open what she may read
    // and nothing else, and the windows let her change nothing.
    settings.Settings().SetLastLogin(QStringLiteral("olga"));
    TFormMainBrimora main(environment);
    LogInAs(QStringLiteral("olga"), QStringLiteral("tajne1"));
    ASSERT_TRUE(main.StartSession());
    EXPECT_EQ(managers.Users.CurrentUser().Id(), olga);
    EXPECT_EQ(main.findChild<QLabel*>(QStringLiteral("lblUser"))->text(), QStringLiteral("Nowak Olga"));
    // The enabled commands are those of the three rights set to 8, plus the change of password.
    for (const char* command :
         {"actManagingUsers", "actManagingAccess", "actWeightings", "actChangePassword"})
        EXPECT_TRUE(main.Action(QLatin1String(command))->isEnabled()) << command;
    for (const char* command : {"actManagingDictionaries", "actManagingElemTypes", "actManagingWeightTypes",
                                "actSettings", "actReportCreator", "actElements"})
        EXPECT_FALSE(main.Action(QLatin1String(command))->isEnabled()) << command;

    // Running a command opens its window as the only subwindow of the client area.
    main.RunCommand(QStringLiteral("actManagingUsers"));
    users = TFormUsers::Existing();
    ASSERT_NE(users, nullptr);
    ASSERT_EQ(main.ClientArea()->subWindowList().size(), 1);
    EXPECT_EQ(main.ClientArea()->subWindowList().first()->widget(), users);
    // At this level the users window keeps only refresh; the rows and the enabled check box cannot
    // be changed.
    for (QAction* action : {users->actUserAdd, users->actUserDel, users->actUserSave})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_TRUE(users->actUserRefresh->isEnabled());
    EXPECT_FALSE(Editable(users->gridUsersTableView, 0, Surname));
    EXPECT_FALSE(
        Rows(users->gridUsersTableView)->flags(Rows(users->gridUsersTableView)->index(0, IsEnabled)) &
        Qt::ItemIsUserCheckable);

    main.RunCommand(QStringLiteral("actManagingAccess"));
    rights = TFormAccessRights::Existing();
    ASSERT_NE(rights, nullptr);
    // The rights window likewise disables adding, deleting and saving both groups and members.
    for (QAction* action : {rights->actAccessAddItem, rights->actAccessDelItem, rights->actAccessSave,
                            rights->actUserAdd, rights->actUserDel})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    const int readersRow = RowOf(rights->gridGroupsTableView, TGroupColumns::Name, QStringLiteral("Readers"));
    ASSERT_GE(readersRow, 0);
    Choose(rights->gridGroupsTableView, readersRow);
    // Even the user's own group cannot be renamed or have its levels changed.
    EXPECT_FALSE(Editable(rights->gridGroupsTableView, readersRow, TGroupColumns::Name));
    EXPECT_FALSE(Editable(rights->gridAccessRightsTableView, 0, TLevelColumns::IdStatus));

    // Past the windows the database refuses her writes as well.
    TUser changed;
    // The loaded user is copied so that only the surname differs. It is then saved through the
    // service with the user's own id as the one acting, and the database refuses it.
    for (const auto& user : managers.Users.GetUsers())
        if (user->Id() == olga)
            changed.CopyFrom(*user);
    changed.SetSurname(QStringLiteral("Changed"));
    const TResultRec write = managers.Users.Service().SaveUser(changed, olga);
    EXPECT_FALSE(write.Success);
    EXPECT_EQ(write.ErrorMessage, QStringLiteral("You have no access to edit selected element."));
    EXPECT_EQ(Sql("select SURNAME from USERS where ID = ?", {olga}).toString(), QStringLiteral("Nowak"));
}

TEST_F(AccessWindows, ChangeMyPasswordOnlyWithTheRightCurrentPassword)
{
    settings.Settings().SetLastLogin(QStringLiteral("admin"));
    TFormMainBrimora main(environment);
    // Nobody is logged in yet, so the change-password command is disabled.
    EXPECT_FALSE(main.Action(QStringLiteral("actChangePassword"))->isEnabled()); // nobody logged in yet
    LogInAs(QStringLiteral("admin"), QStringLiteral("Adm1n!"));
    ASSERT_TRUE(main.StartSession());
    QAction* command = main.Action(QStringLiteral("actChangePassword"));
    ASSERT_TRUE(command->isEnabled());
    EXPECT_EQ(command->text(), QStringLiteral("Change password"));

    QString wrong, changed, title;
    bool stayed = false;
    bool focusOnCurrentAfterRefusal = false; // read while the dialog is there: it is gone after the command
    // The dialog is modal, so its results are captured inside the handler that runs while it is
    // open and checked after trigger returns.
    WhenModalShown([&](QWidget* window) {
        auto* dialog = qobject_cast<TFormChangePassword*>(window);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        for (QLineEdit* edit : {dialog->edtOldPassword, dialog->edtNewPassword, dialog->edtRepeatPassword})
            EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        dialog->edtOldPassword->setText(QStringLiteral("wrong"));
        dialog->edtNewPassword->setText(QStringLiteral("Nowe hasło 1"));
        dialog->edtRepeatPassword->setText(QStringLiteral("Nowe hasło 1"));
        // With a wrong current password the dialog shows a message and stays open. It also empties
        // the current password field and puts the focus back on it.
        wrong = MessageOf([&] { QTest::mouseClick(dialog->btnOk, Qt::LeftButton); }, dialog);
        stayed = dialog->isVisible();
        focusOnCurrentAfterRefusal = dialog->focusWidget() == dialog->edtOldPassword;
        EXPECT_TRUE(dialog->edtOldPassword->text().isEmpty());
        dialog->edtOldPassword->setText(QStringLiteral("Adm1n!"));
        // Return in the last field submits the dialog like the OK button.
        changed = MessageOf([&] { QTest::keyClick(dialog->edtRepeatPassword, Qt::Key_Return); }, dialog);
    });
    command->trigger();
    EXPECT_EQ(title, QStringLiteral("Change password"));
    EXPECT_EQ(wrong, QStringLiteral("The current password is incorrect!"));
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(focusOnCurrentAfterRefusal);
    EXPECT_EQ(changed, QStringLiteral("Your password has been changed."));
    EXPECT_EQ(managers.Users.CurrentUser().Id(), 1);

    // The login dialog lets the new password in and no longer the old one.
    TAccessManagers fresh(db.Connection());
    TFormLogin login(fresh.Users, settings);
    login.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&login));
    auto* edtLogin = login.findChild<QLineEdit*>(QStringLiteral("edtLogin"));
    auto* edtPassword = login.findChild<QLineEdit*>(QStringLiteral("edtPassword"));
    auto* btnOk = login.findChild<QPushButton*>(QStringLiteral("btnOk"));
    edtLogin->setText(QStringLiteral("admin"));
    edtPassword->setText(QStringLiteral("Adm1n!"));
    // The old password is refused and the dialog stays Rejected; the new one is accepted and logs
    // in user 1.
    EXPECT_EQ(MessageOf([&] { QTest::mouseClick(btnOk, Qt::LeftButton); }, &login),
              QStringLiteral("The login or the password is not correct."));
    EXPECT_EQ(login.result(), QDialog::Rejected);
    edtPassword->setText(QStringLiteral("Nowe hasło 1"));
    QTest::mouseClick(btnOk, Qt::LeftButton);
    EXPECT_EQ(login.result(), QDialog::Accepted);
    EXPECT_EQ(fresh.Users.CurrentUser().Id(), 1);
}

TEST_F(AccessWindows, TheGridNeverShowsAPasswordOrItsHash)
{
    TFormUsers* users = Shown(TFormUsers::Instance(managers));
    TFilterGrid* grid = users->gridUsersTableView;
    QString hash;
    // Scans every cell in every role from 0 to UserRole+32, which covers the display, edit,
    // tooltip and custom roles. It looks for the typed text, the hash scheme's prefix and, once
    // known, the stored hash.
    auto expectNoSecret = [&](const char* when) {
        QAbstractItemModel* model = Rows(grid);
        ASSERT_GT(model->rowCount(), 0) << when;
        for (int row = 0; row < model->rowCount(); ++row)
            for (int column = 0; column < model->columnCount(); ++column)
                for (int role = 0; role <= Qt::UserRole + 32; ++role) {
                    const QString text = model->index(row, column).data(role).toString();
                    EXPECT_FALSE(text.contains(QStringLiteral("Sekret")) ||
                                 text.contains(QStringLiteral("pbkdf2")) ||
                                 (!hash.isEmpty() && text.contains(hash)))
                        << when << " " << row << "/" << column << "/" << role << ": " << text.toStdString();
                }
    };
    users->actUserAdd->trigger();
    Type(grid, 1, Surname, QStringLiteral("Lis"));
    Type(grid, 1, FirstName, QStringLiteral("Ewa"));
    Type(grid, 1, Login, QStringLiteral("ewa"));
    Type(grid, 1, Password, QStringLiteral("Sekret-123"));
    Type(grid, 1, PasswordRepeated, QStringLiteral("Sekret-123"));
    // With the editor closed, the working list holds the typed password while the cell shows only
    // the mask.
    grid->View()->setFocus(); // posts the password
    EXPECT_EQ(managers.Users.WorkingList()[1]->Password(), QStringLiteral("Sekret-123"));
    EXPECT_EQ(Cell(grid, 1, Password), TUserRowsModel::Mask());
    expectNoSecret("typed");

    // A second new user without a password is refused, and that row is chosen.
    users->actUserAdd->trigger();
    Type(grid, 2, Surname, QStringLiteral("Kot"));
    Type(grid, 2, FirstName, QStringLiteral("Jan"));
    Type(grid, 2, Login, QStringLiteral("jan"));
    EXPECT_EQ(Cell(grid, 2, Password), QString());
    EXPECT_EQ(MessageOf([&] { users->actUserSave->trigger(); }), QStringLiteral("No password for user!"));
    EXPECT_EQ(grid->CurrentSourceRow(), 2);
    // Only the administrator is stored, so nothing of the refused save was written.
    EXPECT_EQ(Sql("select count(*) from USERS").toInt(), 1);
    Type(grid, 2, Password, QStringLiteral("Sekret-456"));
    Type(grid, 2, PasswordRepeated, QStringLiteral("Sekret-456"));
    // With both passwords given, one save stores both users; the stored value must carry the
    // pbkdf2-sha256 scheme prefix.
    users->actUserSave->trigger();
    hash = Sql("select PASSW from USERS where LOGIN = 'ewa'").toString();
    ASSERT_TRUE(hash.startsWith(QStringLiteral("pbkdf2-sha256$")));
    expectNoSecret("saved");
    EXPECT_EQ(Column(grid, Password), QStringList(3, TUserRowsModel::Mask())); // the administrator's too

    // The password editor of a stored user starts empty; leaving it empty keeps the password,
    // while the other columns of the row are saved.
    QLineEdit* editor = Type(grid, 1, Password, QString());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->text().isEmpty());
    Type(grid, 1, FirstName, QStringLiteral("Ewelina"));
    users->actUserSave->trigger();
    EXPECT_EQ(Sql("select FIRST_NAME from USERS where LOGIN = 'ewa'").toString(), QStringLiteral("Ewelina"));
    EXPECT_EQ(Sql("select PASSW from USERS where LOGIN = 'ewa'").toString(), hash);
    // Even rows read again from the database show no secret.
    users->actUserRefresh->trigger();
    expectNoSecret("refreshed");
}

TEST_F(AccessWindows, OwnRightsCountAgainAtOnceAfterASave)
{
    // User 301 gets level 10 on the access-rights, dictionaries and users rights through group
    // 310.
    AddOperator(301, QStringLiteral("olga"), 310,
                {{TRights::AccessRights, 10}, {TRights::Dictionaries, 10}, {TRights::Users, 10}});
    settings.Settings().SetLastLogin(QStringLiteral("olga"));
    TFormMainBrimora main(environment);
    LogInAs(QStringLiteral("olga"), QStringLiteral("secret"));
    ASSERT_TRUE(main.StartSession());
    ASSERT_TRUE(main.Action(QStringLiteral("actManagingDictionaries"))->isEnabled());
    ASSERT_TRUE(main.Action(QStringLiteral("actManagingAccess"))->isEnabled());

    // Olga takes her own dictionaries and access rights away.
    main.RunCommand(QStringLiteral("actManagingAccess"));
    QPointer<TFormAccessRights> rights = TFormAccessRights::Existing();
    ASSERT_NE(rights, nullptr);
    const int row = RowOf(rights->gridGroupsTableView, TGroupColumns::Name, QStringLiteral("Group 310"));
    ASSERT_GE(row, 0);
    Choose(rights->gridGroupsTableView, row);
    // The user lowers two of its own group's rights to 7 and saves.
    ASSERT_TRUE(SetLevelCell(rights, RightRow(rights, TRights::AccessRights), 7));
    ASSERT_TRUE(SetLevelCell(rights, RightRow(rights, TRights::Dictionaries), 7));
    rights->actAccessSave->trigger();
    EXPECT_EQ(Sql("select ID_STATUS from ACCESS_GR_RIGHT where ID_GROUP = 310 and ID_RIGHT = 5").toInt(), 7);

    // The saved levels apply to the running session at once, with no new login; the users command
    // stays enabled.
    EXPECT_FALSE(main.Action(QStringLiteral("actManagingDictionaries"))->isEnabled());
    EXPECT_FALSE(main.Action(QStringLiteral("actManagingAccess"))->isEnabled());
    EXPECT_TRUE(main.Action(QStringLiteral("actManagingUsers"))->isEnabled());
    // The open rights window is expected to close itself within three seconds, as the user may no
    // longer open it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rights.isNull(); }, 3000)) << "the window stays open";
    EXPECT_TRUE(main.ClientArea()->subWindowList().isEmpty());
    QString refused;
    // Opening it again shows a refusal box. The handler reads its label and closes it so the
    // command can return.
    WhenModalShown([&](QWidget* box) {
        refused = box->findChild<QLabel*>(QStringLiteral("LblText"))->text();
        box->close();
    });
    main.RunCommand(QStringLiteral("actManagingAccess"));
    EXPECT_EQ(refused, QStringLiteral("You have no access to open module!"));
}

TEST_F(AccessWindows, SavingUsersReloadsAnOpenAccessRightsWindow)
{
    settings.Settings().SetLastLogin(QStringLiteral("admin"));
    TFormMainBrimora main(environment);
    LogInAs(QStringLiteral("admin"), QStringLiteral("Adm1n!"));
    ASSERT_TRUE(main.StartSession());
    main.RunCommand(QStringLiteral("actManagingAccess"));
    TFormAccessRights* rights = TFormAccessRights::Existing();
    ASSERT_NE(rights, nullptr);
    // The administrator is never offered as a member, so the list is empty while no other user
    // exists.
    EXPECT_EQ(Rows(rights->gridUsersTableView)->rowCount(), 0);
    // The main window is not on screen here: cells are written through the grids' models.
    rights->actAccessAddItem->trigger();
    QAbstractItemModel* groups = Rows(rights->gridGroupsTableView);
    // An unsaved new group is left in the rights window before a user is saved in the other
    // window.
    ASSERT_TRUE(
        groups->setData(groups->index(2, TGroupColumns::Name), QStringLiteral("Unsaved"), Qt::EditRole));

    main.RunCommand(QStringLiteral("actManagingUsers"));
    TFormUsers* users = TFormUsers::Existing();
    ASSERT_NE(users, nullptr);
    users->actUserAdd->trigger();
    QAbstractItemModel* rows = Rows(users->gridUsersTableView);
    for (const auto& [column, text] :
         {std::pair{int(Surname), "Lis"}, std::pair{int(FirstName), "Ewa"}, std::pair{int(Login), "ewa"},
          std::pair{int(Password), "p"}, std::pair{int(PasswordRepeated), "p"}})
        ASSERT_TRUE(rows->setData(rows->index(1, column), QString::fromLatin1(text), Qt::EditRole));
    users->actUserSave->trigger();
    ASSERT_EQ(Sql("select count(*) from USERS where LOGIN = 'ewa'").toInt(), 1);

    // The rights window holds an edit not saved: it is kept, and the reload waits for the
    // window's own refresh (or save).
    EXPECT_EQ(Column(rights->gridGroupsTableView, TGroupColumns::Name),
              QStringList({"Administrators", "Operators", "Unsaved"}));
    EXPECT_EQ(Rows(rights->gridUsersTableView)->rowCount(), 0);
    // The window's own refresh drops the unsaved group and lists the new user.
    rights->actAccessRefresh->trigger();
    EXPECT_EQ(Column(rights->gridUsersTableView, TSimpleUserColumns::Name), QStringList({"Lis Ewa"}));
    EXPECT_EQ(Column(rights->gridGroupsTableView, TGroupColumns::Name),
              QStringList({"Administrators", "Operators"}));
}

TEST_F(AccessWindows, OddAndLongInputIsStoredAsTypedOrRefusedWithAMessage)
{
    TFormUsers* users = Shown(TFormUsers::Instance(managers));
    TFilterGrid* grid = users->gridUsersTableView;
    // Quotes, percent signs, underscores and letters outside ASCII in every field, all of which
    // must be stored unchanged.
    const QString surname = QStringLiteral("O'Brien \"Łódź\" 100%");
    const QString firstName = QStringLiteral("Jürgen Groß_ ąę");
    const QString login = QStringLiteral("zó'ł%_\"");
    const QString password = QStringLiteral("p'\"%ąß--");
    users->actUserAdd->trigger();
    Type(grid, 1, Surname, surname);
    Type(grid, 1, FirstName, firstName);
    Type(grid, 1, Login, login);
    Type(grid, 1, Password, password);
    Type(grid, 1, PasswordRepeated, password);
    users->actUserAdd->trigger();
    // 300 characters exceed both columns; the cells hold them cut to TAccessLengths::Surname and
    // TAccessLengths::Login.
    Type(grid, 2, Surname, QString(300, QChar(0x17C))); // ż, more than the column holds
    Type(grid, 2, FirstName, QStringLiteral("Ä"));
    Type(grid, 2, Login, QString(300, QLatin1Char('x')));
    Type(grid, 2, Password, QStringLiteral("p"));
    Type(grid, 2, PasswordRepeated, QStringLiteral("p"));
    EXPECT_EQ(Cell(grid, 2, Surname), QString(TAccessLengths::Surname, QChar(0x17C))); // cut as typed
    users->actUserSave->trigger();
    // The values are compared as bound parameters, so quotes and percent signs match literally.
    EXPECT_EQ(Sql("select SURNAME || '|' || FIRST_NAME || '|' || LOGIN from USERS where LOGIN = ?", {login})
                  .toString(),
              surname + QLatin1Char('|') + firstName + QLatin1Char('|') + login);
    EXPECT_EQ(Sql("select SURNAME from USERS where FIRST_NAME = ?", {QStringLiteral("Ä")}).toString(),
              QString(TAccessLengths::Surname, QChar(0x17C)));
    EXPECT_EQ(Sql("select LOGIN from USERS where FIRST_NAME = ?", {QStringLiteral("Ä")}).toString(),
              QString(TAccessLengths::Login, QLatin1Char('x')));
    // A separate set of managers logs in with the odd login and password, which succeeds only if
    // both were stored as typed.
    TAccessManagers fresh(db.Connection());
    fresh.Users.CurrentUser().SetLogin(login);
    fresh.Users.CurrentUser().SetPassword(password);
    EXPECT_TRUE(fresh.Users.LogIn().Success);

    // The filter row takes quotes and percent signs as text to look for.
    QLineEdit* filter = grid->FilterEdit(Surname);
    filter->setFocus();
    // The quote is taken as text, and the grid narrows to the one surname containing it.
    QTest::keyClicks(filter, QStringLiteral("O'B"));
    EXPECT_EQ(Column(grid, Surname), QStringList({surname}));
    grid->ClearFilter();

    // A value longer than the database holds, put past the editor, is refused with a message and
    // nothing of the save is stored.
    QAbstractItemModel* model = Rows(grid);
    // Writing through the model skips the editor's length cut, so the database refuses the value.
    // The stored first name is unchanged, and the row stays modified for another save.
    ASSERT_TRUE(model->setData(model->index(1, FirstName), QString(300, QLatin1Char('y')), Qt::EditRole));
    const QString refusal = MessageOf([&] { users->actUserSave->trigger(); });
    EXPECT_NE(refusal, QStringLiteral("<no message>"));
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_EQ(Sql("select FIRST_NAME from USERS where LOGIN = ?", {login}).toString(), firstName);
    EXPECT_TRUE(managers.Users.WorkingList()[1]->IsModified());
    delete users;

    // Group names likewise.
    TFormAccessRights* rights = Shown(TFormAccessRights::Instance(managers));
    TFilterGrid* groups = rights->gridGroupsTableView;
    const QString odd = QStringLiteral("Grupa \"A\" 'B' 100% Größe ż_");
    rights->actAccessAddItem->trigger();
    Type(groups, 2, TGroupColumns::Name, odd);
    rights->actAccessAddItem->trigger();
    // 150 characters are expected to be stored cut to TAccessLengths::GroupName.
    Type(groups, 3, TGroupColumns::Name, QString(150, QChar(0xDF))); // ß
    rights->actAccessSave->trigger();
    EXPECT_EQ(
        Sql("select count(*) from DICTIONARY_ITEMS where ID_DICTIONARY = 1 and NAME = ?", {odd}).toInt(), 1);
    EXPECT_EQ(Sql("select count(*) from DICTIONARY_ITEMS where ID_DICTIONARY = 1 and NAME = ?",
                  {QString(TAccessLengths::GroupName, QChar(0xDF))})
                  .toInt(),
              1);
    EXPECT_GE(RowOf(groups, TGroupColumns::Name, odd), 0); // read back as stored
    model = Rows(groups);
    // A 101-character name written through the model is refused with a message, and the earlier
    // name stays stored once.
    ASSERT_TRUE(model->setData(model->index(RowOf(groups, TGroupColumns::Name, odd), TGroupColumns::Name),
                               QString(101, QLatin1Char('g')), Qt::EditRole));
    EXPECT_NE(MessageOf([&] { rights->actAccessSave->trigger(); }), QStringLiteral("<no message>"));
    EXPECT_EQ(
        Sql("select count(*) from DICTIONARY_ITEMS where ID_DICTIONARY = 1 and NAME = ?", {odd}).toInt(), 1);
}

TEST_F(AccessWindows, ShippedRowsAndMissingChoicesAreRefusedWithTheirMessages)
{
    // One user besides the administrator, so the users list has a row to choose.
    AddUser(db.Connection(), 301, QStringLiteral("anna"));
    TFormAccessRights* rights = Shown(TFormAccessRights::Instance(managers));
    TFilterGrid* groups = rights->gridGroupsTableView;
    ASSERT_EQ(Rows(groups)->rowCount(), 2);
    // The built-in groups: names and levels fixed, never deleted; the administrator's membership
    // stays; the administrator is not offered as a member.
    EXPECT_EQ(Column(rights->gridUsersTableView, TSimpleUserColumns::Name), QStringList({"anna F"}));
    // Both built-in groups list nine rights and allow no change to their names or levels.
    for (int row : {0, 1}) {
        Choose(groups, row);
        EXPECT_FALSE(Editable(groups, row, TGroupColumns::Name));
        ASSERT_EQ(Rows(rights->gridAccessRightsTableView)->rowCount(), 9);
        EXPECT_FALSE(Editable(rights->gridAccessRightsTableView, 0, TLevelColumns::IdStatus));
    }
    Choose(groups, 0);
    EXPECT_EQ(Column(rights->gridAccessRightsTableView, TLevelColumns::IdStatus),
              QStringList(9, LevelName(10)));
    // The delete is refused and the group stays unmarked.
    EXPECT_EQ(MessageOf([&] { rights->actAccessDelItem->trigger(); }),
              QStringLiteral("Default group deleting not possible."));
    EXPECT_FALSE(managers.AccessGroups.WorkingList()[0]->IsDeleted());
    // No member is chosen yet, so the members' delete has nothing to act on.
    EXPECT_EQ(MessageOf([&] { rights->actUserDel->trigger(); }),
              QStringLiteral("Select element which you want to delete."));
    ASSERT_EQ(Rows(rights->gridGroupsUsersViewTable)->rowCount(), 1);
    Choose(rights->gridGroupsUsersViewTable, 0);
    // With the administrator's membership chosen, cxButton1 is refused with the
    // default-group-element message.
    EXPECT_EQ(MessageOf([&] { rights->cxButton1->click(); }),
              QStringLiteral("Default group element deleting not possible."));
    // With no current row on the users list, adding a member is refused.
    rights->gridUsersTableView->View()->setCurrentIndex({});
    EXPECT_EQ(MessageOf([&] { rights->actUserAdd->trigger(); }),
              QStringLiteral("Select element on user list!"));

    // A group of one's own: deleting it marks its members with it, and the save removes both.
    rights->actAccessAddItem->trigger();
    Type(groups, 2, TGroupColumns::Name, QStringLiteral("Temporary"));
    Choose(rights->gridUsersTableView, 0);
    rights->actUserAdd->trigger();
    rights->actAccessSave->trigger();
    const int temporary = Sql("select ID from DICTIONARY_ITEMS where NAME = 'Temporary'").toInt();
    ASSERT_EQ(Sql("select count(*) from ACCESS_GR_USER where ID_GROUP = ?", {temporary}).toInt(), 1);
    Choose(groups, RowOf(groups, TGroupColumns::Name, QStringLiteral("Temporary")));
    // Deleting the saved group also marks its member, which the members grid shows struck out; the
    // save then removes the entry and its membership.
    rights->actAccessDelItem->trigger();
    EXPECT_TRUE(Rows(rights->gridGroupsUsersViewTable)
                    ->index(0, TMemberColumns::Name)
                    .data(Qt::FontRole)
                    .value<QFont>()
                    .strikeOut());
    rights->actAccessSave->trigger();
    EXPECT_EQ(Sql("select count(*) from DICTIONARY_ITEMS where ID = ?", {temporary}).toInt(), 0);
    EXPECT_EQ(Sql("select count(*) from ACCESS_GR_USER where ID_GROUP = ?", {temporary}).toInt(), 0);
    EXPECT_EQ(Column(groups, TGroupColumns::Name), QStringList({"Administrators", "Operators"}));
}

} // namespace

// The users window in the client area under its own message: neither its frame nor the program
// closes, and a window deleted under the message is not touched when the message returns.
TEST_F(AccessWindows, AWindowUnderItsMessageNeitherClosesNorIsTouchedOnceDeleted)
{
    ModalDialogs::KeepOwnersOpen();
    settings.Settings().SetLastLogin(QStringLiteral("admin"));
    TFormMainBrimora main(environment);
    LogInAs(QStringLiteral("admin"), QStringLiteral("Adm1n!"));
    ASSERT_TRUE(main.StartSession());
    main.RunCommand(QStringLiteral("actManagingUsers"));
    QPointer<TFormUsers> users = TFormUsers::Existing();
    ASSERT_NE(users, nullptr);
    QPointer<QMdiSubWindow> frame = qobject_cast<QMdiSubWindow*>(users->parentWidget());
    ASSERT_NE(frame, nullptr);
    // The new row has no login, so the save below is refused with a message that stays open while
    // the window is being closed.
    users->actUserAdd->trigger(); // a user without a login: the save is refused with a message

    bool programStayed = false;
    // While the message is shown, closing the frame and closing the program are both tried and
    // must be refused; then the frame is deleted under the message.
    const auto seen = CloseThenDeleteUnderModal(frame, [&] {
        // A false return from close with the one subwindow still present means the program stayed
        // open.
        programStayed = !main.close() && main.ClientArea()->subWindowList().size() == 1;
        delete frame.data();
    });
    // ActSave shows the refusal and returns only after the window is gone. What follows checks the
    // flags gathered under the message, the null pointer, the empty client area and that no new
    // user was stored.
    users->ActSave(); // returns into the deleted window
    EXPECT_TRUE(seen->Shown);
    EXPECT_TRUE(seen->CloseRefused);
    EXPECT_TRUE(seen->OwnerStayed);
    EXPECT_TRUE(seen->ModalStayed);
    EXPECT_TRUE(programStayed);
    EXPECT_TRUE(seen->ModalWentWithIt);
    EXPECT_TRUE(users.isNull());
    EXPECT_TRUE(main.ClientArea()->subWindowList().isEmpty());
    EXPECT_EQ(Sql("select count(*) from USERS where ID > 300").toInt(), 0);
}

// Closed with work not saved, the users and the access-rights windows ask: Cancel keeps the
// window and the work, Discard drops it, Save stores it.
TEST_F(AccessWindows, ClosedWithUnsavedWorkTheyAskToSaveDiscardOrCancel)
{
    // Each call gets a name, a function opening the window, one making an unsaved change, and one
    // telling whether that change reached the database.
    CheckUnsavedChangesQuestion(
        {"users", [this]() -> QWidget* { return Shown(TFormUsers::Instance(managers)); },
         [](QWidget* window) {
             auto* users = static_cast<TFormUsers*>(window);
             users->actUserAdd->trigger();
             TFilterGrid* grid = users->gridUsersTableView;
             // The add action appends, so the last row is the new one.
             const int row = Rows(grid)->rowCount() - 1;
             Type(grid, row, Surname, QStringLiteral("Lis"));
             Type(grid, row, FirstName, QStringLiteral("Kasia"));
             Type(grid, row, Login, QStringLiteral("kasia"));
             Type(grid, row, Password, QStringLiteral("tajne2"));
             Type(grid, row, PasswordRepeated, QStringLiteral("tajne2"));
         },
         [this] { return Sql("select count(*) from USERS where LOGIN = 'kasia'").toInt() == 1; }});
    CheckUnsavedChangesQuestion(
        {"access rights", [this]() -> QWidget* { return Shown(TFormAccessRights::Instance(managers, {})); },
         [](QWidget* window) {
             auto* rights = static_cast<TFormAccessRights*>(window);
             rights->actAccessAddItem->trigger();
             TFilterGrid* groups = rights->gridGroupsTableView;
             Type(groups, Rows(groups)->rowCount() - 1, TGroupColumns::Name, QStringLiteral("Weighers"));
         },
         [this] {
             return Sql("select count(*) from DICTIONARY_ITEMS where ID_DICTIONARY = 1 and NAME = 'Weighers'")
                        .toInt() == 1;
         }});
}

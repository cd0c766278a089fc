// Licensee records on a real database: the round trip through the manager, the active record,
// deleting and activating, and the refusals of the write procedure (shipped rows, users without
// full access to the settings) with the working list left as it was after every failed save.
#include "SqlHelpers.h"
#include "TestDatabase.h"
#include "data/uFbTransaction.h"
#include "data/uWriteProcedure.h"
#include "shell/cManagerLanguages.h"
#include "shell/cManagerLicence.h"
#include "shell/dmLang.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {

class LicenceDb : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "test_licence_db";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }

    // Refusal messages below are compared with English texts.
    void SetUp() override { lang.SetActiveLanguage(TManagerLanguages::English); }

    // The manager reads its connection, user and active licence id through callbacks over fixture
    // fields. A test can therefore change connected, idUser or activeId between calls, and the
    // same manager sees the new value at its next call. With connected false the connection
    // callback gives nullptr.
    std::unique_ptr<TManagerLicence> MakeManager()
    {
        TManagerLicence::TEnvironment environment;
        environment.Connection = [this] { return connected ? &db.Connection() : nullptr; };
        environment.CurrentUserId = [this] { return idUser; };
        environment.ActiveLicenceId = [this] { return activeId; };
        return std::make_unique<TManagerLicence>(std::move(environment));
    }

    // A user in a group of its own with the given level for the settings (right 3).
    void AddUser(int id, int level)
    {
        // Group ids are the user id + 500, e.g. user 301 joins group 801, which has one row for
        // right 3 at the given level. In these tests only level 10 passes the procedure.
        ExecSql(db.Connection(),
                QStringLiteral("insert into USERS (ID, LOGIN, SURNAME, FIRST_NAME) values (?, ?, 'S', 'F')"),
                {id, QStringLiteral("user%1").arg(id)});
        ExecSql(db.Connection(),
                QStringLiteral("insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME) values (?, 1, ?)"),
                {id + 500, QStringLiteral("Group %1").arg(id)});
        ExecSql(db.Connection(),
                QStringLiteral("insert into ACCESS_GR_USER (ID, ID_USER, ID_GROUP) values (?, ?, ?)"),
                {id, id, id + 500});
        ExecSql(db.Connection(),
                QStringLiteral(
                    "insert into ACCESS_GR_RIGHT (ID, ID_GROUP, ID_RIGHT, ID_STATUS) values (?, ?, 3, ?)"),
                {id, id + 500, level});
    }

    // LICENCE_INSERT_UPDATE called straight, committed; its STATUS.
    int CallProcedure(int id, const QString& name, bool deleted, int user)
    {
        // Goes straight to the procedure, past the manager's own checks, so the database's
        // refusals can be tested alone. The status is read before the commit. An error in Execute
        // throws, as the deleted-record test expects, and the commit is then skipped.
        TFbTransaction transaction(db.Connection());
        TWriteProcedure write(transaction, "LICENCE_INSERT_UPDATE");
        write.Bind("ID", id).Bind("NAME", name).Bind("ADDRESS", QStringLiteral("Street 1"));
        write.Bind("LOCATION", QStringLiteral("Town")).Bind("PHONE", QStringLiteral("123"));
        write.BindFlag("IS_DELETED", deleted).Bind("ID_USER", user);
        const int status = write.Execute().Status();
        transaction.Commit();
        return status;
    }

    // where is pasted after the SQL "where" and params fill its ? marks. The default counts every
    // row, deleted ones included.
    int StoredCount(const QString& where = QStringLiteral("1 = 1"), const QVariantList& params = {})
    {
        return SqlValue(db.Connection(), QStringLiteral("select count(*) from LICENCES where ") + where,
                        params)
            .toInt();
    }

    QString StoredName(int id)
    {
        return SqlValue(db.Connection(), QStringLiteral("select NAME from LICENCES where ID = ?"), {id})
            .toString();
    }

    // Two records saved by the administrator: "Alpha" and "Beta".
    std::pair<int, int> SaveTwo(TManagerLicence& manager)
    {
        // GetLicences loads the list first, so that AddLicence appends to it.
        manager.GetLicences();
        manager.AddLicence().SetName(QStringLiteral("Alpha"));
        manager.AddLicence().SetName(QStringLiteral("Beta"));
        const TResultRec saved = manager.SaveLicences();
        EXPECT_TRUE(saved.Success) << saved.ErrorMessage.toStdString();
        const auto& list = manager.LicencesWorkingList();
        // After a successful save the ids are read back from the working list, where the save
        // filled them in, in the order the records were added.
        return {list.at(0)->Id(), list.at(1)->Id()};
    }

    TdmLang lang;
    TTestDatabase db;
    // Read by the callbacks at each call. connected turns the connection off, idUser is the user
    // the manager writes as (1 succeeds throughout), and activeId is the licence the settings
    // name, 0 for none.
    bool connected = true;
    int idUser = 1;
    int activeId = 0;
};

TEST_F(LicenceDb, AddedRecordsRoundTripWithNewIdsAndTheActiveOne)
{
    auto manager = MakeManager();
    EXPECT_TRUE(manager->GetLicences().empty());
    TLicence& first = manager->AddLicence();
    TLicence& second = manager->AddLicence();
    // New records get default names numbered by position, Licence 1 and Licence 2, and start out
    // modified.
    EXPECT_EQ(first.Name(), QStringLiteral("Licence 1"));
    EXPECT_EQ(second.Name(), QStringLiteral("Licence 2"));
    EXPECT_TRUE(first.IsModified());
    first.SetName(QStringLiteral("Zakład Wagowy Łódź"));
    first.SetAddress(QStringLiteral(" ul. Żeromskiego 5 "));
    first.SetPhone(QStringLiteral("+48 42 123 45 67"));
    first.SetLocation(QStringLiteral("Łódź"));
    second.SetAddress(QStringLiteral("Hauptstraße 1"));
    // Activating an unstored record succeeds, but no active id exists until the save assigns one.
    ASSERT_TRUE(manager->SetActiveLicence(second).Success);
    EXPECT_EQ(manager->ActiveIdInWorkingList(), 0) << "not stored yet";

    const TResultRec saved = manager->SaveLicences();
    ASSERT_TRUE(saved.Success) << saved.ErrorMessage.toStdString();
    // Stored ids here are 301 or more, and a record added later gets a larger id. The author
    // column holds the current user, 1.
    EXPECT_GE(first.Id(), 301);
    EXPECT_GT(second.Id(), first.Id());
    EXPECT_FALSE(first.IsModified());
    EXPECT_FALSE(second.IsModified());
    EXPECT_EQ(manager->ActiveIdInWorkingList(), second.Id());
    EXPECT_EQ(SqlValue(db.Connection(), QStringLiteral("select ID_AUTHOR from LICENCES where ID = ?"),
                       {first.Id()}),
              QVariant(1));

    // A second manager reads from the database, with the settings now naming the second record.
    // Its IsActive marks come from activeId, not from the first manager.
    activeId = second.Id();
    const int firstId = first.Id();
    auto reread = MakeManager();
    const auto& list = reread->GetLicences();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->Id(), firstId);
    EXPECT_EQ(list[0]->Name(), QStringLiteral("Zakład Wagowy Łódź"));
    EXPECT_EQ(list[0]->Address(), QStringLiteral("ul. Żeromskiego 5")) << "stored trimmed";
    EXPECT_EQ(list[0]->Phone(), QStringLiteral("+48 42 123 45 67"));
    EXPECT_EQ(list[0]->Location(), QStringLiteral("Łódź"));
    EXPECT_EQ(list[1]->Name(), QStringLiteral("Licence 2"));
    EXPECT_EQ(list[1]->Address(), QStringLiteral("Hauptstraße 1"));
    EXPECT_FALSE(list[0]->IsActive());
    EXPECT_TRUE(list[1]->IsActive());
    EXPECT_FALSE(list[0]->IsModified());

    // Built from the stored row, so it carries the address saved above.
    const auto active = reread->GetActiveLicence();
    ASSERT_TRUE(active.has_value());
    EXPECT_EQ(active->Id(), activeId);
    EXPECT_EQ(active->Address(), QStringLiteral("Hauptstraße 1"));
    // The settings may name a record that is gone, or none.
    for (const int id : {0, 999}) {
        activeId = id;
        // Id 0 (no record named) and 999 (no such row) both give no value rather than some other
        // record.
        EXPECT_FALSE(reread->GetActiveLicence().has_value()) << id;
    }
}

TEST_F(LicenceDb, TheLoadedListIsReadAgainOnlyWhenFlagged)
{
    auto manager = MakeManager();
    const auto [alpha, beta] = SaveTwo(*manager);
    activeId = alpha;
    auto reader = MakeManager();
    // The reader loads its list once. A change made in SQL behind its back is not seen until
    // ReloadLicenceList is set, and reading then clears the flag.
    ASSERT_EQ(reader->GetActiveLicence()->Name(), QStringLiteral("Alpha"));
    ExecSql(db.Connection(), QStringLiteral("update LICENCES set NAME = 'Renamed' where ID = ?"), {alpha});
    EXPECT_EQ(reader->GetActiveLicence()->Name(), QStringLiteral("Alpha"));
    EXPECT_EQ(reader->GetLicences().at(0)->Name(), QStringLiteral("Alpha"));
    reader->ReloadLicenceList = true;
    EXPECT_EQ(reader->GetActiveLicence()->Name(), QStringLiteral("Renamed"));
    EXPECT_FALSE(reader->ReloadLicenceList);

    // Without a connection nothing is read, the flag stays for the next question, and a save
    // says why it failed.
    connected = false;
    auto offline = MakeManager();
    EXPECT_FALSE(offline->GetActiveLicence().has_value());
    EXPECT_TRUE(offline->ReloadLicenceList);
    offline->AddLicence();
    const TResultRec result = offline->SaveLicences();
    EXPECT_FALSE(result.Success);
    EXPECT_FALSE(result.ErrorMessage.isEmpty());
    // The failed save leaves the new record's id at 0.
    EXPECT_EQ(offline->LicencesWorkingList().at(0)->Id(), 0);
}

TEST_F(LicenceDb, ShippedRecordIsNeverDeleted)
{
    // Id 5 is inserted by hand as a shipped record, which both the manager and the procedure must
    // refuse to delete.
    ExecSql(
        db.Connection(),
        QStringLiteral("insert into LICENCES (ID, NAME, IS_DELETED, ID_AUTHOR) values (5, 'Shipped', 0, 1)"));
    auto manager = MakeManager();
    auto& list = manager->GetLicences();
    ASSERT_EQ(list.size(), 1u);
    TLicence& shipped = *list[0];

    const TResultRec refused = manager->DeleteLicence(shipped);
    EXPECT_FALSE(refused.Success);
    EXPECT_EQ(refused.ErrorMessage, QStringLiteral("You can not delete default licence."));
    EXPECT_FALSE(shipped.IsDeleted());

    // Called straight, the procedure refuses too, even for the administrator; an edit is fine.
    EXPECT_EQ(CallProcedure(5, QStringLiteral("Shipped"), true, 1), -1);
    EXPECT_EQ(StoredCount(QStringLiteral("ID = 5 and IS_DELETED = 0")), 1);
    EXPECT_EQ(CallProcedure(5, QStringLiteral("Shipped, renamed"), false, 1), 2);
    EXPECT_EQ(StoredName(5), QStringLiteral("Shipped, renamed"));

    // A record marked deleted behind the manager's back is refused at the save, with the reason.
    shipped.SetIsDeleted(true);
    const TResultRec save = manager->SaveLicences();
    EXPECT_FALSE(save.Success);
    EXPECT_EQ(save.ErrorMessage, QStringLiteral("You can not delete default licence."));
    // The refused record keeps its modified mark, and the row stays undeleted in the database.
    EXPECT_TRUE(shipped.IsModified());
    EXPECT_EQ(StoredCount(QStringLiteral("ID = 5 and IS_DELETED = 0")), 1);
}

TEST_F(LicenceDb, DeletedRecordIsStoredAsDeletedAndCannotBeActivated)
{
    auto manager = MakeManager();
    const auto [alpha, beta] = SaveTwo(*manager);
    activeId = beta;
    auto& list = manager->GetLicences();
    TLicence& betaRecord = *list.at(1);
    ASSERT_TRUE(betaRecord.IsActive());
    ASSERT_EQ(manager->ActiveIdInWorkingList(), beta);

    // Deleting the active record also clears its active mark and the working list's active id.
    // Once deleted, the record cannot be made active again.
    ASSERT_TRUE(manager->DeleteLicence(betaRecord).Success);
    EXPECT_TRUE(betaRecord.IsDeleted());
    EXPECT_FALSE(betaRecord.IsActive());
    EXPECT_EQ(manager->ActiveIdInWorkingList(), 0);
    const TResultRec activate = manager->SetActiveLicence(betaRecord);
    EXPECT_FALSE(activate.Success);
    EXPECT_EQ(activate.ErrorMessage, QStringLiteral("You can not activate a deleted licence."));
    EXPECT_FALSE(betaRecord.IsActive());

    // A new record deleted before it was ever stored is not written at all.
    TLicence& never = manager->AddLicence();
    ASSERT_TRUE(manager->DeleteLicence(never).Success);

    const TResultRec saved = manager->SaveLicences();
    ASSERT_TRUE(saved.Success) << saved.ErrorMessage.toStdString();
    // Two rows remain: Alpha, and Beta marked deleted. The never-stored record is skipped and
    // keeps id 0.
    EXPECT_EQ(StoredCount(), 2);
    EXPECT_EQ(StoredCount(QStringLiteral("ID = ? and IS_DELETED = 1"), {beta}), 1);
    EXPECT_EQ(never.Id(), 0);
    // Rereading lists only Alpha. activeId still names beta, so GetActiveLicence finds nothing.
    manager->ReloadLicenceList = true;
    const auto& reread = manager->GetLicences();
    ASSERT_EQ(reread.size(), 1u) << "a deleted record is not listed";
    EXPECT_EQ(reread[0]->Id(), alpha);
    EXPECT_FALSE(manager->GetActiveLicence().has_value()) << "the settings still name the deleted one";

    // Changing a record another station has deleted meanwhile is an error, never a silent success.
    EXPECT_THROW(CallProcedure(beta, QStringLiteral("Back"), false, 1), std::exception);
}

TEST_F(LicenceDb, ActivatingARecordClearsTheOthers)
{
    auto manager = MakeManager();
    const auto [alpha, beta] = SaveTwo(*manager);
    activeId = alpha;
    auto& list = manager->GetLicences();
    // Activation changes only the active marks and the working list's active id. Neither record
    // becomes modified, so activation alone gives nothing to save.
    ASSERT_TRUE(manager->SetActiveLicence(*list.at(1)).Success);
    EXPECT_FALSE(list.at(0)->IsActive());
    EXPECT_TRUE(list.at(1)->IsActive());
    EXPECT_EQ(manager->ActiveIdInWorkingList(), beta);
    EXPECT_FALSE(list.at(0)->IsModified()) << "being active is the settings' business, not the record's";
    EXPECT_FALSE(list.at(1)->IsModified());
}

TEST_F(LicenceDb, ProcedureWantsFullAccessToTheSettings)
{
    const struct {
        int User;
        int Level;
        int Status;
    } cases[] = {{301, 7, -1}, {302, 8, -1}, {303, 9, -1}, {304, 10, 1}};
    for (const auto& c : cases) {
        AddUser(c.User, c.Level);
        EXPECT_EQ(CallProcedure(0, QStringLiteral("By %1").arg(c.User), false, c.User), c.Status)
            << "level " << c.Level;
    }
    EXPECT_EQ(CallProcedure(0, QStringLiteral("Nobody"), false, 0), -1);
    EXPECT_EQ(StoredCount(), 1);

    // Edits and deletes are refused the same way.
    const int id = SqlValue(db.Connection(), QStringLiteral("select ID from LICENCES")).toInt();
    // The one stored row is edited and then deleted as user 303 (level 9). Both are refused, so it
    // keeps its name and stays undeleted.
    EXPECT_EQ(CallProcedure(id, QStringLiteral("Changed"), false, 303), -1);
    EXPECT_EQ(CallProcedure(id, QStringLiteral("Changed"), true, 303), -1);
    EXPECT_EQ(StoredCount(QStringLiteral("IS_DELETED = 0 and NAME = 'By 304'")), 1);
}

TEST_F(LicenceDb, RefusedSaveLeavesIdsAndMarksAsTheyWereAndARetryWritesEverything)
{
    auto manager = MakeManager();
    const auto [alpha, beta] = SaveTwo(*manager);
    // User 301 has level 9, which the procedure refuses, so the whole save fails while the list
    // holds an edit, a delete and an insert.
    AddUser(301, 9);
    idUser = 301;
    auto& list = manager->GetLicences();
    list.at(0)->SetPhone(QStringLiteral("555"));
    ASSERT_TRUE(manager->DeleteLicence(*list.at(1)).Success);
    TLicence& added = manager->AddLicence();
    added.SetName(QStringLiteral("Gamma"));
    const TLicence* addedBefore = &added;

    const TResultRec refused = manager->SaveLicences();
    EXPECT_FALSE(refused.Success);
    EXPECT_FALSE(refused.ErrorMessage.isEmpty());
    ASSERT_EQ(list.size(), 3u);
    // The working list must hold the same TLicence objects as before the save, so references the
    // window keeps stay valid. Ids and the modified and deleted marks are as before, and nothing
    // reached the database.
    EXPECT_EQ(list[2].get(), addedBefore) << "the records the window shows stay the same objects";
    EXPECT_EQ(list[0]->Id(), alpha);
    EXPECT_TRUE(list[0]->IsModified());
    EXPECT_TRUE(list[1]->IsDeleted());
    EXPECT_TRUE(list[1]->IsModified());
    EXPECT_EQ(added.Id(), 0);
    EXPECT_TRUE(added.IsModified());
    EXPECT_EQ(StoredCount(), 2);
    EXPECT_EQ(StoredCount(QStringLiteral("IS_DELETED = 1")), 0);

    // Back to user 1: the same list, untouched by the refusal, now writes all three changes.
    idUser = 1;
    const TResultRec retried = manager->SaveLicences();
    ASSERT_TRUE(retried.Success) << retried.ErrorMessage.toStdString();
    EXPECT_GE(added.Id(), 301);
    EXPECT_EQ(SqlValue(db.Connection(), QStringLiteral("select PHONE from LICENCES where ID = ?"), {alpha}),
              QVariant(QStringLiteral("555")));
    EXPECT_EQ(StoredCount(QStringLiteral("ID = ? and IS_DELETED = 1"), {beta}), 1);
    EXPECT_EQ(StoredCount(QStringLiteral("NAME = 'Gamma'")), 1);
}

TEST_F(LicenceDb, FailureAfterEarlierWritesUndoesThemAll)
{
    auto manager = MakeManager();
    const auto [alpha, beta] = SaveTwo(*manager);
    auto& list = manager->GetLicences();
    list.at(0)->SetName(QStringLiteral("Alpha 2"));
    list.at(1)->SetName(QStringLiteral("Beta 2"));
    TLicence& added = manager->AddLicence();
    // Another station deletes the second record: alpha is written, then beta fails.
    ExecSql(db.Connection(), QStringLiteral("update LICENCES set IS_DELETED = 1 where ID = ?"), {beta});

    // The save runs in one transaction. The update of alpha is undone with beta's failure, so
    // alpha keeps its stored name and the new record keeps id 0.
    const TResultRec failed = manager->SaveLicences();
    EXPECT_FALSE(failed.Success);
    EXPECT_FALSE(failed.ErrorMessage.isEmpty());
    EXPECT_TRUE(list.at(0)->IsModified());
    EXPECT_EQ(added.Id(), 0);
    EXPECT_TRUE(added.IsModified());
    EXPECT_EQ(StoredName(alpha), QStringLiteral("Alpha"));
    EXPECT_EQ(StoredCount(), 2);

    // With beta restored, the retry writes every change, including the new record under its
    // default name, Licence 3, as the third record added.
    ExecSql(db.Connection(), QStringLiteral("update LICENCES set IS_DELETED = 0 where ID = ?"), {beta});
    const TResultRec retried = manager->SaveLicences();
    ASSERT_TRUE(retried.Success) << retried.ErrorMessage.toStdString();
    EXPECT_EQ(StoredName(alpha), QStringLiteral("Alpha 2"));
    EXPECT_EQ(StoredName(beta), QStringLiteral("Beta 2"));
    EXPECT_EQ(StoredName(added.Id()), QStringLiteral("Licence 3"));
}

TEST_F(LicenceDb, RecordWithoutANameIsNotSaved)
{
    auto manager = MakeManager();
    manager->GetLicences();
    manager->AddLicence().SetName(QStringLiteral("Named"));
    // A name of only spaces counts as none. One unnamed record refuses the whole save, so Named is
    // not stored either and keeps id 0.
    manager->AddLicence().SetName(QStringLiteral("   "));
    const TResultRec result = manager->SaveLicences();
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("There is no name for licence!"));
    EXPECT_EQ(StoredCount(), 0);
    EXPECT_EQ(manager->LicencesWorkingList().at(0)->Id(), 0);

    // A deleted record needs no name.
    ASSERT_TRUE(manager->DeleteLicence(*manager->LicencesWorkingList().at(1)).Success);
    // Once deleted, the unnamed record is skipped, and only Named is stored.
    ASSERT_TRUE(manager->SaveLicences().Success);
    EXPECT_EQ(StoredCount(), 1);
}

TEST_F(LicenceDb, SaveInTheCallersTransaction)
{
    auto manager = MakeManager();
    manager->GetLicences();
    TLicence& added = manager->AddLicence();
    added.SetName(QStringLiteral("Delta"));
    ASSERT_TRUE(manager->SetActiveLicence(added).Success);

    // The caller rolls back after a successful save of ours (a later part of its save failed).
    {
        // Cloned first, because a save in the caller's transaction fills in ids and clears marks
        // even though the caller may still roll back. The restore puts the earlier values back
        // into the same objects, as the address check below shows.
        const TItemList<TLicence> before = manager->CloneWorkingList();
        TFbTransaction transaction(db.Connection());
        const TResultRec saved = manager->SaveLicences(transaction);
        ASSERT_TRUE(saved.Success) << saved.ErrorMessage.toStdString();
        // After the save the id and the active id are already set, although nothing is committed.
        EXPECT_GE(added.Id(), 301);
        EXPECT_EQ(manager->ActiveIdInWorkingList(), added.Id());
        transaction.Rollback();
        manager->RestoreWorkingList(CloneList(before));
    }
    EXPECT_EQ(StoredCount(), 0);
    ASSERT_EQ(manager->LicencesWorkingList().size(), 1u);
    EXPECT_EQ(manager->LicencesWorkingList()[0].get(), &added);
    EXPECT_EQ(added.Id(), 0);
    EXPECT_TRUE(added.IsModified());
    EXPECT_TRUE(added.IsActive());

    // Our failure rolls the caller's transaction back, its own earlier writes with it.
    AddUser(301, 9);
    idUser = 301;
    {
        TFbTransaction transaction(db.Connection());
        TWriteProcedure(transaction, "LICENCE_INSERT_UPDATE")
            .Bind("ID", 0)
            .Bind("NAME", QStringLiteral("Written by the caller"))
            .Bind("ID_USER", 1)
            .Execute();
        // Refused because user 301 is at level 9. The manager itself ends the caller's
        // transaction, so the caller must not go on using it.
        const TResultRec refused = manager->SaveLicences(transaction);
        EXPECT_FALSE(refused.Success);
        EXPECT_FALSE(transaction.IsActive());
    }
    EXPECT_EQ(StoredCount(), 0);
    // Unlike a success, a refused save leaves the record's id and mark untouched, so no restore is
    // needed.
    EXPECT_EQ(added.Id(), 0);
    EXPECT_TRUE(added.IsModified());

    // And the caller's commit after our success stores the record.
    idUser = 1;
    {
        // With user 1 the save succeeds and the caller's commit makes it lasting. The save itself
        // clears the modified mark.
        TFbTransaction transaction(db.Connection());
        ASSERT_TRUE(manager->SaveLicences(transaction).Success);
        transaction.Commit();
    }
    EXPECT_EQ(StoredCount(QStringLiteral("ID = ? and NAME = 'Delta'"), {added.Id()}), 1);
    EXPECT_FALSE(added.IsModified());
}

} // namespace

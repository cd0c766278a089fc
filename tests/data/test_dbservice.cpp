// The service conventions over real write procedures: STATUS codes and their reactions, NEW_ID,
// one transaction per save, values that look like SQL, and the connection's own operations.
#include "TestDatabase.h"
#include "catalogues/uDictionaryWrites.h"
#include "data/uDbSchema.h"
#include "data/uFbClient.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "data/uItemDbBase.h"
#include "data/uServiceBase.h"
#include "data/uWriteProcedure.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A plain item with one added flag; SaveDictionary copies IsActive into the write inputs by hand,
// since the common item fields carry no such value.
class TDictionarySample : public TItemDBBase {
public:
    // True by default, so a new sample is written as active unless a test clears it first.
    bool IsActive = true;
};

// The refusal text given to ApplyWrite; the tests expect %s to be replaced by the refused item's
// own spelling, as in "Dictionary named GOODS already exists in database!".
const QString kRefusal = QStringLiteral("Dictionary named %s already exists in database!");

// One dictionary write the way a service does it.
TResultRec SaveDictionary(TConnectionFb* connection, TDictionarySample& item, TFbTransaction* outer = nullptr)
{
    TResultRec result;
    // An unmodified item on a live connection returns success without calling RunWrite, so Status
    // keeps its default and the test expects 0 here; with a missing or closed connection the call
    // still goes on to RunWrite and fails there.
    if (!item.IsModified() && connection && connection->IsConnected()) {
        result.Success = true;
        return result;
    }
    // When SaveAll passes its transaction as outer, the write runs inside it, which is what lets a
    // later refusal in SaveAll undo this item's write as well.
    TServiceBase::RunWrite(
        connection, outer, result, QStringLiteral("TServiceDictionary"), [&](TFbTransaction& transaction) {
            TWriteProcedures procedures(transaction);
            // Inputs are built from the item's common fields; IsActive is the one field the sample
            // adds, so it is set on the next line.
            auto inputs = ItemInputs<TDictionaryWrite>(item, 1);
            inputs.IsActive = item.IsActive;
            // ApplyWrite turns the procedure's answer into the item and result: the tests show Id
            // taken from NEW_ID on insert, the modified mark cleared, Status copied, and on a
            // refusal the item left unchanged with kRefusal filled in as ErrorMessage.
            TServiceBase::ApplyWrite(inputs.Execute(procedures), transaction, item, result, kRefusal);
        });
    return result;
}

// A manager's save: every modified item in one transaction, stopping at the first failure.
TResultRec SaveAll(TConnectionFb& connection, std::vector<TDictionarySample*> items)
{
    TResultRec result;
    TServiceBase::RunWrite(&connection, nullptr, result, QStringLiteral("TManagerDictionaries"),
                           [&](TFbTransaction& transaction) {
                               for (TDictionarySample* item : items) {
                                   const TResultRec one = SaveDictionary(&connection, *item, &transaction);
                                   // Throwing out of the lambda makes RunWrite abandon the shared
                                   // transaction, so dictionaries saved earlier in the loop are
                                   // not kept; the second test checks that the count stays at 1.
                                   if (!one.Success)
                                       throw ERefusal(one.ErrorMessage);
                                   // Only a non-empty message replaces the kept one, so a later
                                   // plain save does not wipe out an earlier deactivation notice;
                                   // when several items give one, the last wins.
                                   if (!one.Message.isEmpty())
                                       result.Message = one.Message;
                               }
                           });
    return result;
}

// One dictionary row as read back; Exists stays false when no row carries the asked ID.
struct TStoredRow {
    bool Exists = false;
    QString Name;
    bool IsActive = false;
};

// Reads the whole list and keeps the row whose ID matches, e.g. Stored(connection, 301) after
// saving "  Products  " gives Name "Products".
TStoredRow Stored(TConnectionFb& connection, int id)
{
    TStoredRow row;
    TServiceBase::ReadList(
        &connection, "DICTIONARY_SELECT_LIST", {},
        [&](const IDbRow& r) {
            if (r.Value("ID").toInt() == id) {
                row.Exists = true;
                row.Name = r.Value("NAME").toString();
                // Compared with 1, so a null or any other value reads as inactive.
                row.IsActive = r.Value("IS_ACTIVE").toInt() == 1;
            }
        },
        QStringLiteral("test"));
    return row;
}

// Counts only IDs above 300, the user rows; new keys start above the default rows, so the first
// saved dictionary gets 301.
int UserDictionaryCount(TConnectionFb& connection)
{
    int count = 0;
    TServiceBase::ReadList(
        &connection, "DICTIONARY_SELECT_LIST", {},
        [&](const IDbRow& r) { count += r.Value("ID").toInt() > 300; }, QStringLiteral("test"));
    return count;
}

} // namespace

TEST(DbService, StatusCodesAndTheirReactions)
{
    TTestDatabase db;
    TDictionarySample item;
    // Spaces on both sides: the stored name is trimmed by the write, while the item's own Name
    // keeps what it was given.
    item.SetName(QStringLiteral("  Products  "));
    TResultRec result = SaveDictionary(&db.Connection(), item);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    // Statuses seen in this test: 1 insert, 2 update, 3 delete, 4 deactivation, -1 refusal, and 0
    // when nothing was called.
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(item.Id(), 301); // keys of new rows start above the default rows
    EXPECT_FALSE(item.IsModified());
    EXPECT_EQ(Stored(db.Connection(), 301).Name, QStringLiteral("Products")); // trimmed

    result = SaveDictionary(&db.Connection(), item); // unchanged: nothing is called
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(result.Status, 0);

    item.SetName(QStringLiteral("Goods"));
    result = SaveDictionary(&db.Connection(), item);
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(result.Status, 2);
    EXPECT_EQ(item.Id(), 301);

    TDictionarySample duplicate;
    // Differs from "Goods" only in case and is refused, so the name check ignores case.
    duplicate.SetName(QStringLiteral("GOODS"));
    result = SaveDictionary(&db.Connection(), duplicate);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Status, -1);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("Dictionary named GOODS already exists in database!"));
    // A refused insert leaves Id 0 and the mark raised, so the item can be corrected and saved
    // again as a new row.
    EXPECT_EQ(duplicate.Id(), 0);
    EXPECT_TRUE(duplicate.IsModified());

    // Referenced by an attribute type: the delete is refused and the row deactivated.
    TFbTransaction insert(db.Connection());
    TFbQuery attribute(insert);
    attribute.Prepare(QStringLiteral("insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE, ID_KIND) "
                                     "values (301, 'Product', 16, ?)"));
    attribute.SetParam(0, item.Id());
    attribute.Execute();
    insert.Commit();
    item.SetIsDeleted(true);
    result = SaveDictionary(&db.Connection(), item);
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(result.Status, 4);
    // Status 4 still counts as success; the deactivation notice goes to Message, not ErrorMessage.
    EXPECT_EQ(result.Message, TServiceBase::DeactivationText());
    EXPECT_TRUE(Stored(db.Connection(), 301).Exists);
    EXPECT_FALSE(Stored(db.Connection(), 301).IsActive);

    // A dictionary nothing refers to, so the same delete gives Status 3 and the row is gone.
    TDictionarySample free;
    free.SetName(QStringLiteral("Colours"));
    ASSERT_TRUE(SaveDictionary(&db.Connection(), free).Success);
    free.SetIsDeleted(true);
    result = SaveDictionary(&db.Connection(), free);
    EXPECT_TRUE(result.Success);
    EXPECT_EQ(result.Status, 3);
    EXPECT_FALSE(Stored(db.Connection(), free.Id()).Exists);
}

TEST(DbService, ARefusedSaveRollsBackEverythingAndLeavesItemsAsTheyWere)
{
    TTestDatabase db;
    TDictionarySample existing;
    existing.SetName(QStringLiteral("Taken"));
    ASSERT_TRUE(SaveDictionary(&db.Connection(), existing).Success);

    TDictionarySample first, second, third;
    first.SetName(QStringLiteral("First"));
    second.SetName(QStringLiteral("Second"));
    // Last in the list and a case-only match of "Taken", so first and second have already been
    // written in the shared transaction when the refusal comes.
    third.SetName(QStringLiteral("taken"));
    TResultRec result = SaveAll(db.Connection(), {&first, &second, &third});
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("Dictionary named taken already exists in database!"));
    EXPECT_EQ(UserDictionaryCount(db.Connection()), 1); // only the one saved before
    // After the rollback both items are back to Id 0 and modified, so the retry inserts them again
    // instead of updating rows that no longer exist.
    for (TDictionarySample* item : {&first, &second}) {
        EXPECT_EQ(item->Id(), 0);
        EXPECT_TRUE(item->IsModified());
    }

    third.SetName(QStringLiteral("Third")); // corrected: a retry writes all three
    result = SaveAll(db.Connection(), {&first, &second, &third});
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_EQ(UserDictionaryCount(db.Connection()), 4);
    // Above 301 because "Taken" was saved first and took 301.
    EXPECT_GT(first.Id(), 301);
    EXPECT_NE(first.Id(), second.Id());
}

TEST(DbService, ValuesThatLookLikeSqlAreStoredAsData)
{
    TTestDatabase db;
    // Quotes, comment markers, a semicolon and LIKE wildcards; each must come back byte for byte,
    // which holds when names reach the procedure as parameters rather than as SQL text.
    const QStringList names{QStringLiteral("O'Brien"),
                            QStringLiteral("x' or '1'='1"),
                            QStringLiteral("50% off; delete from DICTIONARIES; --"),
                            QStringLiteral("A%"),
                            QStringLiteral("AB"),
                            QStringLiteral("_"),
                            QStringLiteral("\"quoted\" /* c */")};
    for (const QString& name : names) {
        TDictionarySample item;
        item.SetName(name);
        const TResultRec result = SaveDictionary(&db.Connection(), item);
        ASSERT_TRUE(result.Success) << name.toStdString() << ": " << result.ErrorMessage.toStdString();
        EXPECT_EQ(Stored(db.Connection(), item.Id()).Name, name);
    }
    EXPECT_EQ(UserDictionaryCount(db.Connection()), names.size()); // "A%" did not match "AB"
    // ID 1 is a default row, so the delete written inside a name did not run.
    EXPECT_TRUE(Stored(db.Connection(), 1).Exists);                // the system rows are untouched
}

TEST(DbService, NotConnectedIsAFailureWithAMessage)
{
    TConnectionFb closed;
    TDictionarySample item;
    item.SetName(QStringLiteral("x"));
    const TResultRec result = SaveDictionary(&closed, item);
    EXPECT_FALSE(result.Success);
    EXPECT_FALSE(result.ErrorMessage.isEmpty());
    // A failed save leaves the mark raised, so the item is still seen as unsaved.
    EXPECT_TRUE(item.IsModified());
    bool called = false;
    // ReadList reports failure and never calls the row callback on a closed connection.
    EXPECT_FALSE(TServiceBase::ReadList(
        &closed, "DICTIONARY_SELECT_LIST", {}, [&](const IDbRow&) { called = true; },
        QStringLiteral("test")));
    EXPECT_FALSE(called);
    // A null connection is a plain failure, not a crash.
    EXPECT_FALSE(SaveDictionary(nullptr, item).Success);
}

TEST(DbConnection, LocalModeOpensTheStationDatabaseWhateverTheRemoteValuesSay)
{
    QTemporaryDir data;
    qputenv("ORTAVEL_DATA_DIR", data.path().toUtf8());
    {
        // Creation needs the folder to exist; maker is scoped so it is gone before the test
        // connects.
        QDir().mkpath(data.filePath(QStringLiteral("database")));
        TConnectionFb maker;
        TDbLocation location;
        location.Path = TConnectionFb::LocalDatabasePath();
        TDbSchema::CreateDatabase(maker, location, TTestDatabase::ScriptFolder(), false);
    }
    EXPECT_EQ(TConnectionFb::LocalDatabasePath(), data.filePath(QStringLiteral("database/Brimora.fdb")));
    TConnectionFb connection;
    // In local mode these account values are used and the remote server, path, user and password
    // given to Connect are ignored, even an unreachable host.
    connection.SetLocalAccount(QStringLiteral("SYSDBA"), QStringLiteral("secret"));
    EXPECT_TRUE(connection.Connect(QStringLiteral("no.such.host/1"), QStringLiteral("/nowhere.fdb"),
                                   QStringLiteral("nobody"), QStringLiteral("x"), true))
        << connection.LastError().toStdString();
    EXPECT_EQ(connection.DbCharSet(), QStringLiteral("UTF8"));
    // Empty arguments on an open connection still succeed and leave it open.
    EXPECT_TRUE(connection.Connect({}, {}, {}, {}, true)); // already open: stays open
    connection.Disconnect();
    EXPECT_FALSE(connection.IsConnected());

    // With the file gone, a local connect fails and sets LastError.
    QFile::remove(TConnectionFb::LocalDatabasePath());
    EXPECT_FALSE(connection.Connect({}, {}, {}, {}, true));
    EXPECT_FALSE(connection.LastError().isEmpty());
    qunsetenv("ORTAVEL_DATA_DIR");
}

TEST(DbConnection, RemoteWithoutAServerFailsClearly)
{
    TConnectionFb connection;
    EXPECT_FALSE(
        connection.Connect({}, QStringLiteral("/x.fdb"), QStringLiteral("u"), QStringLiteral("p"), false));
    EXPECT_FALSE(connection.LastError().isEmpty());
    QString error;
    // Port 1 on this machine: nothing listens there.
    EXPECT_FALSE(TConnectionFb::TestConnection(QStringLiteral("127.0.0.1/1"), QStringLiteral("/x.fdb"),
                                               QStringLiteral("u"), QStringLiteral("p"), &error));
    // The message names the server that was tried.
    EXPECT_TRUE(error.contains(QStringLiteral("127.0.0.1"))) << error.toStdString();
}

TEST(DbConnection, InstanceAccessFollowsItsRequestCodes)
{
    // As this test shows: 0 gives null while none exists, 1 makes the instance or returns the
    // existing one, 2 drops it and returns null, any other code throws; this relies on no instance
    // existing when the test starts.
    EXPECT_EQ(TConnectionFb::AccessInstance(0), nullptr);
    TConnectionFb* made = TConnectionFb::AccessInstance(1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(TConnectionFb::AccessInstance(1), made);
    EXPECT_EQ(TConnectionFb::Instance(), made);
    EXPECT_EQ(TConnectionFb::AccessInstance(2), nullptr);
    EXPECT_EQ(TConnectionFb::Instance(), nullptr);
    EXPECT_THROW(TConnectionFb::AccessInstance(7), std::logic_error);

    QString server, path;
    // Splits at the first colon: "db.example/3051:/srv/data/b.fdb" gives server "db.example/3051",
    // and "host:C:\db\b.fdb" keeps the drive's colon in the path; no colon or an empty path is
    // refused.
    EXPECT_TRUE(TDbLocation::ParseRemote(QStringLiteral("db.example/3051:/srv/data/b.fdb"), server, path));
    EXPECT_EQ(server, QStringLiteral("db.example/3051"));
    EXPECT_EQ(path, QStringLiteral("/srv/data/b.fdb"));
    EXPECT_TRUE(TDbLocation::ParseRemote(QStringLiteral("host:C:\\db\\b.fdb"), server, path));
    EXPECT_EQ(path, QStringLiteral("C:\\db\\b.fdb"));
    EXPECT_FALSE(TDbLocation::ParseRemote(QStringLiteral("/only/a/path.fdb"), server, path));
    EXPECT_FALSE(TDbLocation::ParseRemote(QStringLiteral("host:"), server, path));
}

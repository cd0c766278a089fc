// Scales against a real database and a real settings file.
#include "SqlHelpers.h"
#include "TempDir.h"
#include "TestDatabase.h"
#include "data/uFbQuery.h"
#include "data/uFbTransaction.h"
#include "data/uServiceBase.h"
#include "helpers/uIniXml.h"
#include "scalelink/cManagerScales.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Counts every row of SCALES, including rows a test inserts with plain SQL.
int RowCount(TConnectionFb& connection)
{
    return SqlValue(connection, QStringLiteral("select count(*) from SCALES")).toInt();
}

// Each test gets its own database, temporary directory and settings file, built before the
// constructor body runs because of the member order.
class ScalesDb : public ::testing::Test {
protected:
    ScalesDb()
    {
        // The settings file starts as an empty document, so no scale has station settings until a
        // save writes them.
        settingsFile = dir.WriteFile(QStringLiteral("settings.kvd"), TIniXml::EmptyDocument());
        manager = MakeManager(&db.Connection());
    }

    // Takes the connection as a pointer so a test can build a second manager on a connection that
    // was never opened.
    std::unique_ptr<TManagerScales> MakeManager(TConnectionFb* connection)
    {
        TManagerScales::TEnvironment env;
        // The lambda keeps only the pointer, so the connection must outlive the manager it is
        // given to.
        env.Connection = [connection] { return connection; };
        env.FileName = settingsFile;
        // userId is read at each call through this, so a test changes the author of the next save
        // just by assigning the field.
        env.CurrentUserId = [this] { return userId; };
        env.LogoFolder = dir.File(QStringLiteral("logos"));
        return std::make_unique<TManagerScales>(std::move(env));
    }

    // A new scale in the working list, as the settings window adds one.
    TScale& AddNew(const QString& name)
    {
        // Accuracy 0 and plot value 20 differ from a new scale's defaults, so a reload that shows
        // them proves they were written and read back.
        auto scale = std::make_unique<TScale>();
        scale->SetName(name);
        scale->SetIsActive(true);
        scale->SetPortCom(QStringLiteral("/dev/ttyUSB0"));
        scale->SetIdMeasurer(16);
        scale->SetIdMeasurerConnection(1);
        scale->SetDoFilteringValues(true);
        scale->SetPlotValue(20);
        scale->SetAccuracy(0);
        // The scale goes into the manager's working list; the returned reference stays valid when
        // the vector grows because the list holds unique_ptr.
        auto& list = manager->ScalesWorkingList();
        list.push_back(std::move(scale));
        return *list.back();
    }

    TResultRec Save()
    {
        TResultRec result;
        manager->SaveScales(result);
        // Setting ReloadScaleList makes the next read go back to the database and the file instead
        // of the cached list.
        manager->ReloadScaleList = true;
        return result;
    }

    QString SettingsText() const { return QString::fromUtf8(dir.ReadFile(QStringLiteral("settings.kvd"))); }

    TTestDatabase db;
    TTestDir dir;
    QString settingsFile;
    int userId = 1;
    std::unique_ptr<TManagerScales> manager;
};

TEST_F(ScalesDb, NewScaleGetsItsRowThenItsSettingsUnderTheNewId)
{
    manager->GetAllScales();
    // Blanks around the name are trimmed before the row is stored, as the name query below shows.
    TScale& scale = AddNew(QStringLiteral("  Waga 1 "));
    const TResultRec result = Save();
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    // New scales get ids from 301 up.
    EXPECT_GE(scale.Id(), 301);
    // A successful save clears both flags on the working object.
    EXPECT_FALSE(scale.IsDbModified());
    EXPECT_FALSE(scale.IsSettingsModified());
    EXPECT_EQ(SqlValue(db.Connection(), QStringLiteral("select NAME from SCALES where ID = ?"), {scale.Id()})
                  .toString(),
              QStringLiteral("Waga 1"));

    // Reloaded: the row with this station's settings, and active copies that carry everything.
    auto& active = manager->GetActiveScales();
    ASSERT_EQ(active.size(), 1u);
    const TScale& loaded = *active.front();
    EXPECT_EQ(loaded.Id(), scale.Id());
    EXPECT_EQ(loaded.PortCom(), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(loaded.IdMeasurer(), 16);
    EXPECT_TRUE(loaded.DoFilteringValues());
    EXPECT_EQ(loaded.PlotValue(), 20.0);
    EXPECT_EQ(loaded.Accuracy(), 0);
    // A zero component size in the settings file is read as 1.
    EXPECT_EQ(loaded.IdComponentSize(), 1); // 0 in the file becomes 1
    EXPECT_FALSE(loaded.IsDbModified());
    EXPECT_FALSE(loaded.IsSettingsModified());
    // The active list holds copies, so its object differs from the one FindScale returns for the
    // same id.
    EXPECT_NE(&loaded, manager->FindScale(scale.Id())); // a copy, not the loaded object
    EXPECT_EQ(manager->GetScaleName(scale.Id()), QStringLiteral("Waga 1"));
}

TEST_F(ScalesDb, OnlyTheChangedPartIsWritten)
{
    manager->GetAllScales();
    TScale& scale = AddNew(QStringLiteral("Waga"));
    ASSERT_TRUE(Save().Success);
    const int id = scale.Id();

    // User 0 may change nothing in the database: a port change must not reach it.
    userId = 0;
    // The working list is read again under user 0 before the port is changed.
    manager->GetAllScales();
    {
        auto& list = manager->GetScalesWorkingList();
        list.front()->SetPortCom(QStringLiteral("/dev/ttyS3"));
        // The port is a settings field: the database flag stays down, so user 0's lack of database
        // rights does not fail the save.
        EXPECT_FALSE(list.front()->IsDbModified());
        const TResultRec result = Save();
        EXPECT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    }
    // The settings file took the port even though the user may not write to the database.
    EXPECT_TRUE(SettingsText().contains(QStringLiteral("/dev/ttyS3")));

    // A description change goes to the database and leaves the file as it is.
    userId = 1;
    // The file text is kept whole so the next save can be shown to leave it byte for byte the
    // same.
    const QString before = SettingsText();
    manager->GetAllScales();
    {
        auto& list = manager->GetScalesWorkingList();
        list.front()->SetDescription(QStringLiteral("Przy bramie"));
        // The description is a database field only, so nothing is due for the settings file.
        EXPECT_FALSE(list.front()->IsSettingsModified());
        ASSERT_TRUE(Save().Success);
    }
    EXPECT_EQ(SettingsText(), before);
    EXPECT_EQ(SqlValue(db.Connection(), QStringLiteral("select DESCRIPTION from SCALES where ID = ?"), {id})
                  .toString(),
              QStringLiteral("Przy bramie"));
}

TEST_F(ScalesDb, RefusedRowRollsBackTheWholeSaveAndWritesNoSettings)
{
    manager->GetAllScales();
    // The first scale is added and saved inside a lambda, so only its id is kept and no reference
    // survives the reload below.
    const int firstId = [&] {
        TScale& first = AddNew(QStringLiteral("Waga A"));
        EXPECT_TRUE(Save().Success);
        return first.Id();
    }();
    manager->GetAllScales();
    auto& list = manager->GetScalesWorkingList();
    // A settings change on the saved scale, which the rollback must also hold back from the file.
    list.front()->SetPortCom(QStringLiteral("/dev/changed"));
    TScale& fresh = AddNew(QStringLiteral("Waga B"));
    // "waga a" differs from "Waga A" only in case; the database refuses it, and the refusal names
    // that scale.
    TScale& duplicate = AddNew(QStringLiteral("waga a"));
    const QString before = SettingsText();

    TResultRec result;
    manager->SaveScales(result);
    // A refused row fails the whole save with status -1.
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Status, -1);
    EXPECT_EQ(result.ErrorMessage,
              TServiceBase::FormatRefusal(qtTrId("strtxtServiceScale001"), QStringLiteral("waga a")));
    // Still one row: "Waga B", written before the refused row, was rolled back with it.
    EXPECT_EQ(RowCount(db.Connection()), 1);
    // The file is untouched, even the port change on the first scale, because settings are written
    // only after the database part succeeds.
    EXPECT_EQ(SettingsText(), before);
    // Every scale is as it was before the save, so a retry writes everything again.
    EXPECT_EQ(fresh.Id(), 0);
    EXPECT_TRUE(fresh.IsDbModified());
    EXPECT_TRUE(fresh.IsSettingsModified());
    EXPECT_TRUE(list.front()->IsSettingsModified());
    EXPECT_EQ(duplicate.Id(), 0);
    EXPECT_GE(firstId, 301);

    // Only the duplicate's name changes; the same working list and result object are saved again.
    duplicate.SetName(QStringLiteral("Waga C"));
    manager->SaveScales(result);
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    // Three rows now: "Waga A", "Waga B" and "Waga C".
    EXPECT_EQ(RowCount(db.Connection()), 3);
    // The new scale's settings are stored under its new id, and the port change held back earlier
    // now reaches the file.
    EXPECT_TRUE(SettingsText().contains(QStringLiteral("ID_%1").arg(fresh.Id())));
    EXPECT_TRUE(SettingsText().contains(QStringLiteral("/dev/changed")));
}

TEST_F(ScalesDb, DeletingCleanReferencedAndShippedScales)
{
    // A table that refers to scales the way weighings will.
    ExecSql(db.Connection(),
         QStringLiteral("create table T_USES_SCALE (ID_SCALE integer references SCALES (ID))"));
    // A row inserted with SQL, like a shipped scale, has no settings in the file.
    ExecSql(db.Connection(),
         QStringLiteral("insert into SCALES (ID, NAME, AXIS_TO_WHEEL) values (2, 'Waga testowa', 0)"));
    manager->GetAllScales();
    TScale& unused = AddNew(QStringLiteral("Nieużywana"));
    TScale& used = AddNew(QStringLiteral("Używana"));
    ASSERT_TRUE(Save().Success);
    const int usedId = used.Id();
    const int unusedId = unused.Id();
    // A row in the referring table makes this scale referenced.
    ExecSql(db.Connection(), QStringLiteral("insert into T_USES_SCALE (ID_SCALE) values (?)"), {usedId});

    manager->GetAllScales();
    // Only the two saved scales are active; the shipped row counts as inactive.
    ASSERT_EQ(manager->GetActiveScales().size(), 2u); // the shipped row has no settings: inactive
    auto& list = manager->GetScalesWorkingList();
    // All three scales are marked deleted, so the delete of each takes the path its references
    // decide.
    for (auto& scale : list)
        scale->SetIsDeleted(true);
    const TResultRec result = Save();
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    // When any scale is deactivated instead of deleted, the result message says so.
    EXPECT_EQ(result.Message, TServiceBase::DeactivationText());

    // Two rows remain: the unused scale is deleted, the referenced and the shipped one are kept.
    EXPECT_EQ(RowCount(db.Connection()), 2); // the shipped one and the used one stay
    EXPECT_EQ(SqlValue(db.Connection(), QStringLiteral("select IS_ACTIVE from SCALES where ID = ?"), {usedId})
                  .toInt(),
              0);
    EXPECT_EQ(SqlValue(db.Connection(), QStringLiteral("select IS_ACTIVE from SCALES where ID = 2")).toInt(),
              0);
    EXPECT_TRUE(
        SqlValue(db.Connection(), QStringLiteral("select ID from SCALES where ID = ?"), {unusedId}).isNull());
    // The deactivation reached the settings in the same save: no longer active after a reload.
    auto& active = manager->GetActiveScales();
    // After the reload no scale is active, so the deactivation also reached the settings file in
    // that save.
    EXPECT_TRUE(active.empty());
    const TScale* kept = manager->FindScale(usedId);
    ASSERT_NE(kept, nullptr);
    // The kept scale is still found by id, now inactive.
    EXPECT_FALSE(kept->IsActive());
}

TEST_F(ScalesDb, ReferenceCheckProcedureDeactivatesToo)
{
    manager->GetAllScales();
    AddNew(QStringLiteral("Waga"));
    ASSERT_TRUE(Save().Success);
    // What the weighings' script will do: plug its check into SCALE_IS_REFERENCED.
    ExecSql(db.Connection(), QStringLiteral("create or alter procedure SCALE_IS_REFERENCED (ID integer) "
                                         "returns (IS_REFERENCED smallint) as begin IS_REFERENCED = 1; "
                                         "suspend; end"));
    // The scale is loaded again after the procedure was replaced, then marked deleted.
    manager->GetAllScales();
    manager->GetScalesWorkingList().front()->SetIsDeleted(true);
    const TResultRec result = Save();
    ASSERT_TRUE(result.Success);
    // When the procedure reports a reference, the scale is deactivated and the status stays 0.
    EXPECT_EQ(result.Status, 0); // the batch result carries no row status
    EXPECT_EQ(result.Message, TServiceBase::DeactivationText());
    // The row stays, as for a scale referenced by a foreign key.
    EXPECT_EQ(RowCount(db.Connection()), 1);
}

TEST_F(ScalesDb, SingleRowWriteReportsStatusAndRights)
{
    TServiceScale& service = manager->Service();
    TScale scale;
    scale.SetName(QStringLiteral("Waga"));
    TResultRec result;
    // Writes one row outside a full save; the result status tells the kind of write that was done.
    service.SaveScaleRow(scale, nullptr, result);
    ASSERT_TRUE(result.Success);
    // Status 1 for an insert; status 3 for the delete below.
    EXPECT_EQ(result.Status, 1);
    EXPECT_GE(scale.Id(), 301);

    scale.SetIsDeleted(true);
    service.SaveScaleRow(scale, nullptr, result);
    EXPECT_TRUE(result.Success); // a clean delete is a success
    EXPECT_EQ(result.Status, 3);
    EXPECT_EQ(RowCount(db.Connection()), 0);

    // Without the settings right the database refuses.
    userId = 0;
    TScale other;
    other.SetName(QStringLiteral("Inna"));
    // With user 0 the database refuses the insert.
    service.SaveScaleRow(other, nullptr, result);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Status, -1);
    // On refusal the id stays 0 and the database flag stays raised, so a later save tries again.
    EXPECT_EQ(other.Id(), 0);
    EXPECT_TRUE(other.IsDbModified());
    EXPECT_EQ(RowCount(db.Connection()), 0);
}

TEST_F(ScalesDb, NotConnectedIsAFailureAndWritesNothing)
{
    // The connection is default-constructed and never opened.
    TConnectionFb closed;
    auto offline = MakeManager(&closed);
    // With no connection the list of scales is empty rather than an error.
    EXPECT_TRUE(offline->GetAllScales().empty());
    auto scale = std::make_unique<TScale>();
    scale->SetName(QStringLiteral("Waga"));
    scale->SetPortCom(QStringLiteral("/dev/ttyUSB9"));
    offline->ScalesWorkingList().push_back(std::move(scale));
    const QString before = SettingsText();
    TResultRec result;
    offline->SaveScales(result);
    EXPECT_FALSE(result.Success);
    // The failure names the missing connection, and the settings file is left as it was.
    EXPECT_EQ(result.ErrorMessage, TServiceBase::NotConnectedText());
    EXPECT_EQ(SettingsText(), before);
}

TEST_F(ScalesDb, EmptyNameStopsTheSaveWithItsPosition)
{
    manager->GetAllScales();
    AddNew(QStringLiteral("Dobra"));
    // A deleted scale with an empty name is not refused.
    TScale& deleted = AddNew(QString());
    deleted.SetIsDeleted(true);
    AddNew(QStringLiteral("   "));
    TResultRec result;
    manager->SaveScales(result);
    EXPECT_FALSE(result.Success);
    // Status is the zero-based place of the first blank name, counting the deleted entry: "Dobra"
    // is 0, the deleted one 1, "   " 2.
    EXPECT_EQ(result.Status, 2); // deleted scales are counted
    EXPECT_EQ(result.ErrorMessage, qtTrId("strtxtManagerScales001"));
    // The check runs before any write, so no row of the valid scale is stored either.
    EXPECT_EQ(RowCount(db.Connection()), 0);
}

TEST_F(ScalesDb, SettingsFileWithoutScalesGivesNeutralValues)
{
    ExecSql(db.Connection(),
         QStringLiteral("insert into SCALES (ID, NAME, AXIS_TO_WHEEL) values (7, 'Siedem', 2)"));
    // FindScale reads the row directly without an earlier GetAllScales; the wheel channel comes
    // from the AXIS_TO_WHEEL column.
    const TScale& scale = *manager->FindScale(7);
    EXPECT_EQ(scale.WeighAxisWheelCanal(), 2);
    EXPECT_EQ(manager->GetWeighAxisWheelCanal(7), 2);
    // An id with no row gives channel 0.
    EXPECT_EQ(manager->GetWeighAxisWheelCanal(8), 0);
    EXPECT_EQ(scale.Accuracy(), 0);
    // Without settings in the file the thresholds read 0, not the 500 a new TScale starts with.
    EXPECT_EQ(scale.AxisStartTreshold(), 0);
    EXPECT_EQ(scale.AxisStopTreshold(), 0);
    EXPECT_EQ(scale.ReceiptCopyNbr(), 0);
    EXPECT_EQ(scale.IdComponentSize(), 1);
    EXPECT_FALSE(scale.IsDbModified());
    EXPECT_FALSE(scale.IsSettingsModified());
}

TEST_F(ScalesDb, ChosenLogoIsCopiedUnderTheScaleId)
{
    ExecSql(db.Connection(),
         QStringLiteral("insert into SCALES (ID, NAME, AXIS_TO_WHEEL) values (7, 'Siedem', 0)"));
    manager->GetAllScales();
    const QString picture = dir.File(QStringLiteral("chosen.png"));
    // A small red picture is enough for a file the save must copy.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(picture));
    manager->GetScalesWorkingList().front()->SetLogoNewPath(picture);
    ASSERT_TRUE(Save().Success);
    // The chosen picture is copied into the logos folder under the scale's id, and LogoPath then
    // points at the copy.
    const QString copy = dir.File(QStringLiteral("logos/logo_7.png"));
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(manager->FindScale(7)->LogoPath(), copy);
}
} // namespace

// Scales are written only with full access to the settings: level 9 is refused by the database
// as the settings window refuses it, whoever the author.
TEST_F(ScalesDb, OnlyFullSettingsAccessWritesAScale)
{
    // Levels 8, 9 and 10 each get their own user, group and grant; only level 10 may write a
    // scale.
    for (const int level : {8, 9, 10}) {
        // User ids 408 to 410, with group ids 500 above them, so no rows collide between rounds.
        const int user = 400 + level;
        ExecSql(db.Connection(), QStringLiteral("insert into USERS (ID, LOGIN, SURNAME, FIRST_NAME) values (?, ?, 'S', 'F')"),
                {user, QStringLiteral("user%1").arg(user)});
        ExecSql(db.Connection(), QStringLiteral("insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME) values (?, 1, ?)"),
                {user + 500, QStringLiteral("Group %1").arg(user)});
        ExecSql(db.Connection(), QStringLiteral("insert into ACCESS_GR_USER (ID, ID_USER, ID_GROUP) values (?, ?, ?)"),
                {user, user, user + 500});
        // Grants right 3 to the group with ID_STATUS equal to the level being tried.
        ExecSql(db.Connection(),
                QStringLiteral("insert into ACCESS_GR_RIGHT (ID, ID_GROUP, ID_RIGHT, ID_STATUS) values (?, ?, 3, ?)"),
                {user, user + 500, level});
        userId = user;
        manager->GetAllScales();
        manager->GetScalesWorkingList();
        AddNew(QStringLiteral("Waga %1").arg(level));
        const TResultRec result = Save();
        // The save succeeds and a row appears only at level 10; 8 and 9 leave the table empty.
        EXPECT_EQ(result.Success, level == 10) << level;
        EXPECT_EQ(RowCount(db.Connection()), level == 10 ? 1 : 0) << level;
    }
}

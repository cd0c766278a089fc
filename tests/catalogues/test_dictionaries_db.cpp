// The dictionaries manager over a real database: look-ups, editing a working copy, saving,
// refusals, rollback, cascade and deactivation.
#include "../access/AccessFixture.h"
#include "../access/EnglishTexts.h"
#include "access/cAccessManagers.h"
#include "catalogues/cManagerDictionaries.h"
#include "data/uServiceBase.h"

#include <gtest/gtest.h>

namespace {
// The name is column 1 both in the dictionaries model and in the entries model, and the helpers
// write to that column through setData.
constexpr int NameColumn = 1;

// Each test gets a new test database, the managers over its connection, and a reference to the
// dictionaries manager inside them.
struct TDictionariesFixture {
    TTestDatabase db;
    TAccessManagers managers{db.Connection()};
    TManagerDictionaries& dictionaries = managers.Dictionaries;

    TDictionariesFixture()
    {
        // English texts are installed so the refusals can be compared with literal English
        // messages; user 1 is the one the tests treat as the administrator and expect as author.
        TEnglishTexts::Install();
        managers.Users.CurrentUser().SetId(1);
        // Builds the working list that Add and the models edit; tests call it again after a save
        // to start from a fresh copy.
        dictionaries.GetDictionariesSource();
    }

    // Appends a dictionary with entries to the working list the way the window does; returns its row.
    int Add(const QString& name, const QStringList& entries)
    {
        // AddDictionary reports the new row in Status, and AddEntry does the same for entries.
        const int row = dictionaries.AddDictionary().Status;
        auto* source = dictionaries.DictionariesSource();
        source->setData(source->index(row, NameColumn), name, Qt::EditRole);
        // The entries model follows the focused dictionary, so AddEntry appends to the dictionary
        // just added.
        dictionaries.SetFocusedDictionary(row);
        for (const QString& entry : entries) {
            const int entryRow = dictionaries.AddEntry().Status;
            auto* model = dictionaries.EntriesSource();
            model->setData(model->index(entryRow, NameColumn), entry, Qt::EditRole);
        }
        return row;
    }
    int Count(const QString& sql, const QVariantList& params = {})
    {
        // Reads the first value of the query's result as an int, so a count query gives the number
        // of rows.
        return SqlValue(db.Connection(), sql, params).toInt();
    }
    // Gives the working-list item itself, so changes through it reach the next save without going
    // through a model.
    TDictionary& Working(int row) { return *dictionaries.WorkingList()[std::size_t(row)]; }
};
} // namespace

TEST(Dictionaries, LookUpsReadTheLoadedList)
{
    TDictionariesFixture f;
    TItemList<TDictionaryItem> entries;
    f.dictionaries.GetDictionaryEntries(entries, TDictionary::DataTypes);
    // The seeded data-types dictionary holds 12 entries, ids 11 to 22.
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_EQ(entries.front()->Id(), 11);
    EXPECT_EQ(entries.back()->Id(), 22);
    EXPECT_FALSE(entries.front()->IsModified());
    EXPECT_EQ(entries.front()->IdDictionary(), TDictionary::DataTypes);
    // An unknown dictionary id leaves the list empty, even though it held 12 entries before the
    // call.
    f.dictionaries.GetDictionaryEntries(entries, 999);
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(f.dictionaries.GetUnitName(23), QStringLiteral("kg"));
    // Id 11 is a data-type entry, so there is no unit name for it.
    EXPECT_EQ(f.dictionaries.GetUnitName(11), QString()); // not a unit

    TItemList<TDictionary> user;
    f.dictionaries.GetUserDictionaries(user);
    EXPECT_TRUE(user.empty()); // the system dictionaries are not the users'
    EXPECT_TRUE(f.dictionaries.WorkingList().empty());

    // Inactive entries are offered only when they are the current value.
    ExecSql(f.db.Connection(), "update DICTIONARY_ITEMS set IS_ACTIVE = 0 where ID = 24");
    // The manager rereads the database on its next look-up; without this it would still offer the
    // entry made inactive by the direct SQL.
    f.dictionaries.SetReloadDictionaries(true);
    f.dictionaries.GetEntryChoices(TDictionary::WeightUnits, 0, entries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->Id(), 23);
    // With 24 as the current value, the list holds 23 and the inactive 24.
    f.dictionaries.GetEntryChoices(TDictionary::WeightUnits, 24, entries);
    EXPECT_EQ(entries.size(), 2u);
}

TEST(Dictionaries, EditSaveAndReload)
{
    TDictionariesFixture f;
    const int row = f.Add(QStringLiteral("Products"), {QStringLiteral("Sand"), QStringLiteral("Gravel")});
    // Saving writes the dictionary first and then its entries; the loop below checks that the
    // entries got the id that was just made.
    TResultRec result = f.dictionaries.SaveAllDictionaries();
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    const int id = f.Working(row).Id();
    EXPECT_GT(id, 300);
    for (const auto& entry : f.Working(row).Entries()) {
        EXPECT_GT(entry->Id(), 300);
        EXPECT_EQ(entry->IdDictionary(), id); // the new id reached the entries before they were written
        EXPECT_FALSE(entry->IsModified());
    }
    EXPECT_TRUE(f.dictionaries.ReloadDictionaries());

    TItemList<TDictionary> user;
    f.dictionaries.GetUserDictionaries(user);
    ASSERT_EQ(user.size(), 1u);
    EXPECT_EQ(user[0]->Name(), QStringLiteral("Products"));
    ASSERT_EQ(user[0]->Entries().size(), 2u);
    EXPECT_EQ(user[0]->Entries()[1]->Name(), QStringLiteral("Gravel"));
    EXPECT_EQ(user[0]->IdAuthor(), 1);

    // A working copy is a deep copy: editing it leaves the loaded list alone until saved.
    f.dictionaries.GetDictionariesSource();
    ASSERT_EQ(f.dictionaries.WorkingList().size(), 1u);
    f.dictionaries.SetFocusedDictionary(0);
    auto* entries = f.dictionaries.EntriesSource();
    entries->setData(entries->index(0, NameColumn), QStringLiteral("Fine sand"), Qt::EditRole);
    EXPECT_EQ(f.dictionaries.GetDictionaries().back()->Entries()[0]->Name(), QStringLiteral("Sand"));
    result = f.dictionaries.SaveAllDictionaries();
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    EXPECT_EQ(f.Count("select count(*) from DICTIONARY_ITEMS where NAME = 'Fine sand'"), 1);

    // Nothing changed through the models: nothing is written.
    f.dictionaries.GetDictionariesSource();
    // The list was rebuilt and left unchanged, so the save succeeds without writing anything.
    EXPECT_TRUE(f.dictionaries.SaveAllDictionaries().Success);
}

TEST(Dictionaries, RefusalsWithTheirMessages)
{
    TDictionariesFixture f;
    f.Add(QStringLiteral("Colours"), {QStringLiteral("Red")});
    ASSERT_TRUE(f.dictionaries.SaveAllDictionaries().Success);
    f.dictionaries.GetDictionariesSource();

    // Duplicate names: of a dictionary, and of an entry within its dictionary.
    const int duplicate = f.Add(QStringLiteral("colours"), {});
    TResultRec result = f.dictionaries.SaveAllDictionaries();
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Status, duplicate);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("Dictionary named colours already exists in database!"));
    f.dictionaries.GetDictionariesSource();
    f.dictionaries.SetFocusedDictionary(0);
    const int entry = f.dictionaries.AddEntry().Status;
    auto* entries = f.dictionaries.EntriesSource();
    // The trailing space is dropped and case is ignored, so this matches "Red"; the message quotes
    // the trimmed "RED".
    entries->setData(entries->index(entry, NameColumn), QStringLiteral("RED "), Qt::EditRole);
    result = f.dictionaries.SaveAllDictionaries();
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Status, entry);
    EXPECT_EQ(result.ErrorMessage,
              TServiceBase::FormatRefusal(qtTrId("strtxtServiceDictionary002"), QStringLiteral("RED")));

    // Names are required, of entries too when their dictionary itself is unchanged.
    f.dictionaries.GetDictionariesSource();
    f.dictionaries.SetFocusedDictionary(0);
    // The entry is added without a name and the dictionary is not marked modified, yet the save
    // still checks its entries and reports the dictionary's row.
    f.dictionaries.AddEntry();
    EXPECT_FALSE(f.Working(0).IsModified());
    result = f.dictionaries.SaveAllDictionaries();
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Status, 0); // the dictionary's row
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("There is no name for dictionary element!"));
    f.dictionaries.GetDictionariesSource();
    // A name of spaces only counts as no name; it is the second row, so Status is 1.
    f.Add(QStringLiteral("  "), {});
    result = f.dictionaries.SaveAllDictionaries();
    EXPECT_EQ(result.Status, 1);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("There is no name for dictionary!"));

    // Selection and default rows.
    f.dictionaries.GetDictionariesSource();
    // Row 5 is past the end of the one-row list, so it counts as nothing selected.
    EXPECT_EQ(f.dictionaries.DeleteDictionary(5).ErrorMessage,
              QStringLiteral("Select element which you want to delete"));
    f.dictionaries.SetFocusedDictionary(-1);
    EXPECT_EQ(f.dictionaries.AddEntry().ErrorMessage, qtTrId("strtxtManagerDictionaries007"));
    // Id 150 is at most 300, so it is a shipped entry that may not be deleted.
    ExecSql(f.db.Connection(),
            "insert into DICTIONARY_ITEMS (ID, ID_DICTIONARY, NAME) values (150, ?, 'Shipped')",
            {f.Working(0).Id()});
    f.dictionaries.SetReloadDictionaries(true);
    f.dictionaries.GetDictionariesSource();
    f.dictionaries.SetFocusedDictionary(0);
    ASSERT_EQ(f.Working(0).Entries()[0]->Id(), 150); // entries come in id order
    result = f.dictionaries.DeleteEntry(0);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("Default dictionary element deleting not possible!"));
    EXPECT_FALSE(f.Working(0).Entries()[0]->IsDeleted());
    // Row 7 is past the end of the entries, so nothing is deleted and no message is given.
    EXPECT_TRUE(f.dictionaries.DeleteEntry(7).ErrorMessage.isEmpty()); // past the end: nothing
}

TEST(Dictionaries, TheDatabaseRefusesWhatTheRulesForbid)
{
    TDictionariesFixture f;
    // The service is used directly, without the manager, so these refusals come from the database
    // layer alone.
    TServiceDictionary service(&f.db.Connection());
    // Fixed lists take no new entries; shipped rows are never deleted.
    for (int dictionary : {2, 3, 4}) {
        TDictionaryItem entry;
        entry.SetName(QStringLiteral("New"));
        entry.SetIdDictionary(dictionary);
        const TResultRec result = service.SaveEntry(entry, 1);
        EXPECT_FALSE(result.Success) << dictionary;
        // Status -1 goes with these refusals, which have no row to point to.
        EXPECT_EQ(result.Status, -1);
    }
    TDictionaryItem unit;
    unit.SetName(QStringLiteral("lb"));
    unit.SetIdDictionary(TDictionary::WeightUnits);
    // The weight-unit list is not fixed, so a new unit is accepted.
    EXPECT_TRUE(service.SaveEntry(unit, 1).Success);

    TDictionaryItem shipped;
    shipped.SetId(23);
    shipped.SetIdDictionary(TDictionary::WeightUnits);
    shipped.SetIsDeleted(true);
    TResultRec result = service.SaveEntry(shipped, 1);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("Default dictionary element deleting not possible!"));
    TDictionary system;
    system.SetId(5);
    system.SetIsDeleted(true);
    result = service.SaveDictionary(system, 1);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("Default dictionary deleting not possible!"));
    // Dictionary 5 still has its 3 entries, so the refused delete did not cascade.
    EXPECT_EQ(f.Count("select count(*) from DICTIONARY_ITEMS where ID_DICTIONARY = 5"), 3);
}

TEST(Dictionaries, NoRightNoWrite)
{
    TDictionariesFixture f;
    f.Add(QStringLiteral("Colours"), {QStringLiteral("Red")});
    ASSERT_TRUE(f.dictionaries.SaveAllDictionaries().Success); // written by the administrator
    auto& c = f.db.Connection();
    // Group 310 gets read-only rights and group 311 rights to its own records, as the later steps
    // show; user 301 is in the first group and user 302 in the second.
    AddUser(c, 301, "reader");
    AddUser(c, 302, "owner");
    AddGroup(c, 310, "Readers");
    AddGroup(c, 311, "Own records");
    AddMember(c, 320, 301, 310);
    AddMember(c, 321, 302, 311);
    SetLevel(c, 330, 310, 4, 8);
    SetLevel(c, 331, 311, 4, 9);

    f.managers.Users.CurrentUser().SetId(301); // read only
    // Groups and dictionaries are both reloaded so that the new membership and the rights for the
    // current user are applied.
    f.managers.AccessGroups.SetReloadGroups(true);
    f.dictionaries.SetReloadDictionaries(true);
    f.dictionaries.GetDictionariesSource();
    TResultRec result = f.dictionaries.DeleteDictionary(0);
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.Status, 0);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("You have no access to delete selected element."));
    // The database refuses the write itself, whatever a window let through.
    f.Working(0).SetName(QStringLiteral("Hues"));
    // The name is changed on the item itself and the model is marked as modified, so that the save
    // goes ahead and the database layer has to refuse the write.
    f.dictionaries.DictionariesSource()->SetModified(true);
    result = f.dictionaries.SaveAllDictionaries();
    EXPECT_FALSE(result.Success);
    EXPECT_EQ(result.ErrorMessage, QStringLiteral("You have no access to edit selected element."));
    f.Add(QStringLiteral("Sizes"), {});
    result = f.dictionaries.SaveAllDictionaries();
    EXPECT_FALSE(result.Success);
    // The one row counted is the administrator's "Colours"; "Hues" and "Sizes" were not written.
    EXPECT_EQ(f.Count("select count(*) from DICTIONARIES where ID > 300"), 1);

    // Own records: a new dictionary yes, the administrator's no.
    f.managers.Users.CurrentUser().SetId(302);
    f.dictionaries.GetDictionariesSource();
    // User 302 may change records of their own, but "Colours" has author 1.
    EXPECT_EQ(f.dictionaries.DeleteDictionary(0).ErrorMessage,
              QStringLiteral("You have no access to delete selected element."));
    const int own = f.Add(QStringLiteral("Sizes"), {QStringLiteral("XL")});
    result = f.dictionaries.SaveAllDictionaries();
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    f.dictionaries.GetDictionariesSource();
    // The saved dictionary has the current user as author, and that is why user 302 may delete it.
    EXPECT_EQ(f.Working(own).IdAuthor(), 302);
    EXPECT_TRUE(f.dictionaries.DeleteDictionary(own).Success);
    EXPECT_TRUE(f.dictionaries.SaveAllDictionaries().Success);
}

TEST(Dictionaries, AFailedSaveRestoresTheWorkingList)
{
    TDictionariesFixture f;
    f.Add(QStringLiteral("Taken"), {});
    ASSERT_TRUE(f.dictionaries.SaveAllDictionaries().Success);
    f.dictionaries.GetDictionariesSource();

    const int first = f.Add(QStringLiteral("Products"), {QStringLiteral("Sand")});
    const int bad = f.Add(QStringLiteral("TAKEN"), {QStringLiteral("x")});
    // "Products" comes before the bad row and is checked before the database refuses the save.
    const TResultRec result = f.dictionaries.SaveAllDictionaries();
    ASSERT_FALSE(result.Success);
    EXPECT_EQ(result.Status, bad);
    for (int row : {first, bad}) {
        // After the failed save the ids are back to 0 and the flags are set again on both rows, so
        // a retry writes them both as new.
        EXPECT_EQ(f.Working(row).Id(), 0);
        EXPECT_TRUE(f.Working(row).IsModified());
        EXPECT_EQ(f.Working(row).Entries()[0]->Id(), 0);
        EXPECT_TRUE(f.Working(row).Entries()[0]->IsModified());
    }
    // The only row counted is "Taken", saved before, so nothing from the failed save stayed in the
    // database.
    EXPECT_EQ(f.Count("select count(*) from DICTIONARIES where ID > 300"), 1);
    EXPECT_EQ(f.Count("select count(*) from DICTIONARY_ITEMS where ID > 300"), 0);

    // Corrected, a retry writes it all.
    f.Working(bad).SetName(QStringLiteral("Other"));
    ASSERT_TRUE(f.dictionaries.SaveAllDictionaries().Success);
    // Taken, Products and Other make 3 dictionaries; Sand and x make 2 entries.
    EXPECT_EQ(f.Count("select count(*) from DICTIONARIES where ID > 300"), 3);
    EXPECT_EQ(f.Count("select count(*) from DICTIONARY_ITEMS where ID > 300"), 2);
    EXPECT_EQ(f.Working(first).Entries()[0]->IdDictionary(), f.Working(first).Id());
}

TEST(Dictionaries, DeletingCascadesOrDeactivates)
{
    TDictionariesFixture f;
    f.Add(QStringLiteral("Free"), {QStringLiteral("a"), QStringLiteral("b")});
    f.Add(QStringLiteral("Used"), {QStringLiteral("c")});
    ASSERT_TRUE(f.dictionaries.SaveAllDictionaries().Success);
    const int used = f.Working(1).Id();
    // The new attribute type points at "Used" through ID_KIND, so that dictionary is in use.
    ExecSql(f.db.Connection(),
            "insert into ATTRIBUTE_TYPES (ID, NAME, ID_DICT_DATA_TYPE, ID_KIND) values (301, 'Kind', 16, ?)",
            {used});

    f.dictionaries.GetDictionariesSource();
    ASSERT_TRUE(f.dictionaries.DeleteDictionary(0).Success);
    // In the working list the dictionary's delete also marks each of its entries as deleted.
    for (const auto& entry : f.Working(0).Entries())
        EXPECT_TRUE(entry->IsDeleted()); // the entries go with their dictionary
    ASSERT_TRUE(f.dictionaries.DeleteDictionary(1).Success);
    const TResultRec result = f.dictionaries.SaveAllDictionaries();
    ASSERT_TRUE(result.Success) << result.ErrorMessage.toStdString();
    // "Free" is not in use, so it is removed with its entries; "Used" is in use, so it is
    // deactivated and kept, and the result's Message says so.
    EXPECT_EQ(result.Message, TServiceBase::DeactivationText());

    EXPECT_EQ(f.Count("select count(*) from DICTIONARIES where NAME = 'Free'"), 0);
    EXPECT_EQ(f.Count("select count(*) from DICTIONARY_ITEMS where NAME in ('a', 'b')"), 0);
    EXPECT_EQ(f.Count("select IS_ACTIVE from DICTIONARIES where ID = ?", {used}), 0);
    EXPECT_EQ(f.Count("select count(*) from DICTIONARIES where ID = ?", {used}), 1);
}

TEST(Dictionaries, SavingOneEntryFromTheDialog)
{
    TDictionariesFixture f;
    TDictionaryItem entry;
    entry.SetIdDictionary(TDictionary::WeightUnits);
    // The name is checked first, so an entry with no name is refused before anything is written.
    EXPECT_EQ(f.dictionaries.SaveSingleEntry(entry).ErrorMessage,
              QStringLiteral("There is no name for dictionary element!"));
    entry.SetName(QStringLiteral("g"));
    f.dictionaries.GetDictionaries();
    ASSERT_TRUE(f.dictionaries.SaveSingleEntry(entry).Success);
    // The new id is written back to the entry and is also kept by the manager as the last saved
    // id.
    EXPECT_EQ(f.dictionaries.LastSavedItemId(), entry.Id());
    EXPECT_TRUE(f.dictionaries.ReloadDictionaries());
    // After the reload the new entry can be found as a unit under its new id.
    EXPECT_EQ(f.dictionaries.GetUnitName(entry.Id()), QStringLiteral("g"));
}

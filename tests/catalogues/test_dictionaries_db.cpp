// The dictionaries manager over a real database: look-ups, editing a working copy, saving,
// refusals and rollback.
#include "../access/AccessFixture.h"
#include "access/cAccessManagers.h"
#include "catalogues/cManagerDictionaries.h"

#include <gtest/gtest.h>

namespace {
struct TDictionariesFixture {
    TTestDatabase db;
    TAccessManagers managers{db.Connection()};
    TManagerDictionaries& dictionaries = managers.Dictionaries;

    TDictionariesFixture() { managers.Users.CurrentUser().SetId(1); }
};
} // namespace

TEST(Dictionaries, LookUpsReadTheLoadedList)
{
    TDictionariesFixture f;
    TItemList<TDictionaryItem> entries;
    f.dictionaries.GetDictionaryEntries(entries, TDictionary::DataTypes);
    ASSERT_EQ(entries.size(), 12u);
    EXPECT_EQ(entries.front()->Id(), 11);
    EXPECT_EQ(entries.back()->Id(), 22);
    EXPECT_FALSE(entries.front()->IsModified());
    EXPECT_EQ(entries.front()->IdDictionary(), TDictionary::DataTypes);
    f.dictionaries.GetDictionaryEntries(entries, 999);
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(f.dictionaries.GetUnitName(23), QStringLiteral("kg"));
    EXPECT_EQ(f.dictionaries.GetUnitName(11), QString()); // not a unit

    TItemList<TDictionary> user;
    f.dictionaries.GetUserDictionaries(user);
    EXPECT_TRUE(user.empty()); // the system dictionaries are not the users'
}

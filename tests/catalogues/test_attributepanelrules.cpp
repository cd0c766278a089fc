// What the attribute panels decide without widgets: which data types get a panel, the empty
// value of each, which kept values are stored again with the next weighing, the reset of a
// value, and the function keys of the station's combo panels.
#include "catalogues/cItemAttributeType.h"
#include "catalogues/cItemDictionary.h"
#include "catalogues/uAttributePanelRules.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace AttributePanel;

// HasPanel is checked on both sides of its range: only types 11 to 21 get a panel, 20 among them
// gets none, and 0 to 10 and 22 to 25 get none.
TEST(AttributePanelRules, PanelsAndEmptyValues)
{
    for (int type = 0; type <= 25; ++type)
        EXPECT_EQ(HasPanel(type), type >= 11 && type <= 21 && type != 20) << type;
    struct TCase {
        int Type;
        QVariant Empty;
    };
    // Types 13, 14 and 15 expect an invalid QVariant, so a date or time field has no value rather
    // than some default date. Types 11, 16 and 21 expect the int 0, type 12 the double 0.0, types
    // 17 and 18 an empty string, and type 19 false.
    for (const TCase& c :
         {TCase{11, 0}, TCase{12, 0.0}, TCase{13, {}}, TCase{14, {}}, TCase{15, {}}, TCase{16, 0},
          TCase{17, QString()}, TCase{18, QString()}, TCase{19, false}, TCase{21, 0}}) {
        const QVariant empty = EmptyValue(c.Type);
        EXPECT_EQ(empty.isValid(), c.Empty.isValid()) << c.Type;
        if (c.Empty.isValid()) {
            EXPECT_EQ(empty, c.Empty) << c.Type;
            // The meta type is compared as well, because QVariant equality treats the int 0 and
            // the double 0.0 as equal, and the test must also pin which one EmptyValue returns.
            EXPECT_EQ(empty.metaType(), c.Empty.metaType()) << c.Type;
        }
    }
}

TEST(AttributePanelRules, KeptValuesStoredAgain)
{
    const QVariant null;
    struct TCase {
        int Type;
        QVariant Value;
        bool Modified;
    };
    // Types 11, 12 and 19 count as modified even when null, zero or false. Dates and times count
    // only when valid. Types 16 and 21 count only for a non-zero id. Texts count only when
    // non-empty. Type 20 never counts.
    const TCase cases[] = {{11, null, true},
                           {11, 0, true},
                           {12, 2.5, true},
                           {19, false, true},
                           {19, null, true},
                           {13, null, false},
                           {13, QDate(), false},
                           {13, QDate(2026, 1, 2), true},
                           {14, QDateTime(QDate(2026, 1, 2), QTime(8, 0)), true},
                           {15, QTime(10, 30), true},
                           {15, null, false},
                           {16, 0, false},
                           {16, null, false},
                           {16, 302, true},
                           {21, 0, false},
                           {21, 401, true},
                           {17, QString(), false},
                           {17, null, false},
                           {17, QStringLiteral("WA 1"), true},
                           {18, QStringLiteral(""), false},
                           {18, QStringLiteral("x"), true},
                           {20, 5, false}};
    for (const TCase& c : cases)
        EXPECT_EQ(KeptValueIsModified(c.Type, c.Value), c.Modified)
            << c.Type << " " << c.Value.toString().toStdString();
}

TEST(AttributePanelRules, ResetPreparesTheValueForTheNextRecord)
{
    // A cleared value becomes its type's empty value and counts as unchanged; a kept one is stored
    // again with the next weighing when it holds something.
    struct TCase {
        int Type;
        QVariant Value;
        QVariant Cleared;
        bool KeptModified;
    };
    // Each case gives the value before the reset, what clearing turns it into, and whether keeping
    // it marks it modified. For example, 16 holding 302 clears to 0 and is kept as modified, while
    // 16 holding 0 is not.
    const TCase cases[] = {{17, QStringLiteral("WA 1"), QString(), true},
                           {19, true, false, true},
                           {16, 0, 0, false},
                           {16, 302, 0, true},
                           {13, QDate(2026, 5, 1), QVariant(), true}};
    // Both modes run over the same cases. The value starts unmodified with id 77, so each change
    // the reset makes is visible.
    for (const bool clear : {true, false}) {
        for (const TCase& c : cases) {
            TWeightingAttribTypeValue v;
            v.SetIdDictDataType(c.Type);
            v.SetId(77);
            v.SetAttrValue(c.Value);
            v.SetIsModified(false);
            const QVariant shown = ResetValue(v, clear);
            // The id is zeroed whether the value is cleared or kept.
            EXPECT_EQ(v.Id(), 0) << c.Type;
            const QVariant expected = clear ? c.Cleared : c.Value;
            EXPECT_EQ(v.AttrValue(), expected) << c.Type << clear;
            EXPECT_EQ(shown, expected) << c.Type << clear;
            EXPECT_EQ(v.IsModified(), clear ? false : c.KeptModified) << c.Type << clear;
        }
    }
    // An element's value is reset alike; any other item is left alone.
    TElemAttribTypeValue element;
    element.SetIdDictDataType(11);
    element.SetAttrValue(5);
    element.SetId(3);
    ResetValue(element, true);
    EXPECT_EQ(element.AttrValue(), QVariant(0));
    EXPECT_EQ(element.Id(), 0);
    // The reset touches neither the id of an item that is no attribute value nor anything else of
    // it, and returns an invalid QVariant for it.
    TDictionaryItem other;
    other.SetId(9);
    EXPECT_FALSE(ResetValue(other, true).isValid());
    EXPECT_EQ(other.Id(), 9);
}

TEST(AttributePanelRules, FunctionKeysOfTheFirstElevenComboPanels)
{
    EXPECT_EQ(SearchShortcut(1), QStringLiteral("F2"));
    EXPECT_EQ(AddShortcut(1), QStringLiteral("Shift+F2"));
    EXPECT_EQ(SearchShortcut(11), QStringLiteral("F12"));
    EXPECT_EQ(AddShortcut(11), QStringLiteral("Shift+F12"));
    // Only panels 1 to 11 get keys, so 0, 12 and 20 get none. The key for panel k is F(k+1): 1
    // gets F2 and 11 gets F12.
    for (int k : {0, 12, 20}) {
        EXPECT_TRUE(SearchShortcut(k).isEmpty()) << k;
        EXPECT_TRUE(AddShortcut(k).isEmpty()) << k;
    }
}

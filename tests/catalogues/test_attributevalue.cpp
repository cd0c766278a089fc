// Attribute values: display text by data type, short names, the value setter and fresh values.
#include "catalogues/cItemAttributeType.h"
#include "catalogues/uAttributeValue.h"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

namespace {
// Sets the process-wide default locale for one scope and restores the previous default in the
// destructor, so one test's locale never reaches the tests that run after it.
class TLocaleGuard {
public:
    // m_old is built from QLocale() before the body calls setDefault, so it holds the default that
    // was in force before the switch.
    explicit TLocaleGuard(const QLocale& locale) : m_old(QLocale()) { QLocale::setDefault(locale); }
    ~TLocaleGuard() { QLocale::setDefault(m_old); }

private:
    QLocale m_old;
};

// Puts a value through a fresh weighting attribute value, setting the data type before the value,
// and returns the display text that the value produces for that type.
QString Text(int type, const QVariant& value)
{
    TWeightingAttribTypeValue item;
    item.SetIdDictDataType(type);
    item.SetAttrValue(value);
    return item.AttrValueAsString();
}
} // namespace

TEST(AttributeValue, DisplayTextByDataType)
{
    // German formats a decimal with a comma, so a text made without the locale would fail the
    // decimal cases; the expected date and time texts come from the same locale rather than fixed
    // strings.
    TLocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime stamp(QDate(2024, 3, 9), QTime(14, 5, 7));
    const QLocale de;
    const QString yes = qtTrId("strtxtBoolAsTextTrue");
    const QString no = qtTrId("strtxtBoolAsTextFalse");
    // If both texts were the same, a yes case and a no case could swap without any check failing.
    ASSERT_NE(yes, no);
    const struct {
        int Type;
        QVariant Value;
        QString Expected;
    } cases[] = {
        {dtInteger, 42, "42"},
        {dtDecimal, 2.3456, "2,35"}, // two decimals, the locale's decimal mark
        {dtDecimal, 1234.5, "1234,50"},
        {dtDate, stamp, de.toString(stamp.date(), QLocale::ShortFormat)},
        {dtDate, QDateTime(QDate(1899, 12, 30), QTime(0, 0)), ""}, // day 0 is no date
        {dtDate, 0, ""},
        {dtDateTime, stamp, de.toString(stamp, QLocale::ShortFormat)},
        {dtTime, stamp, de.toString(stamp.time(), QLocale::LongFormat)},
        {dtDictionaryItem, 305, "305"},
        {dtShortText, "ABC 123", "ABC 123"},
        {dtLongText, "long", "long"},
        {dtYesNo, 1, yes},
        {dtYesNo, true, yes},
        {dtYesNo, 0.5, yes}, // greater than 0
        {dtYesNo, 0, no},
        {dtYesNo, false, no},
        {dtFile, "x", ""},
        {dtElement, 7, "7"},
        {dtPicture, "x", ""},
        {99, 5, ""},
        {dtInteger, QVariant(), ""},
        {dtYesNo, QVariant(), ""}, // null is empty whatever the type
    };
    // The type and the value are streamed with each failure so the failing row of the table can be
    // found.
    for (const auto& c : cases)
        EXPECT_EQ(Text(c.Type, c.Value), c.Expected) << c.Type << " " << c.Value.toString().toStdString();
}

TEST(AttributeValue, ShortNameCutsAfterTwentyOneCharacters)
{
    // Exactly 21 characters are kept whole; the 22-letter name below becomes its first 18 letters
    // plus "..." and so is again 21 characters long.
    EXPECT_EQ(AttributeValue::ShortName(QString(21, 'a')), QString(21, 'a'));
    EXPECT_EQ(AttributeValue::ShortName(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV")),
              QStringLiteral("ABCDEFGHIJKLMNOPQR..."));
    TWeightingAttribTypeValue value;
    value.SetName(QStringLiteral("Vehicle registration no."));
    // The 24-character name keeps "Vehicle registrati", 18 characters, before the dots.
    EXPECT_EQ(value.ShortName(), QStringLiteral("Vehicle registrati..."));
}

TEST(AttributeValue, SetterTellsNullFromZeroAndEmpty)
{
    TElemAttribTypeValue value;
    // The flag is cleared first so each later check sees only the change made by the setter just
    // before it.
    value.SetIsModified(false);
    value.SetAttrValue(QVariant());
    EXPECT_FALSE(value.IsModified());
    value.SetAttrValue(0); // null to 0 is a change
    EXPECT_TRUE(value.IsModified());
    value.SetIsModified(false);
    value.SetAttrValue(0.0); // the same number
    EXPECT_FALSE(value.IsModified());
    value.SetAttrValue(QString());
    EXPECT_TRUE(value.IsModified()); // 0 to an empty text
    value.SetIsModified(false);
    // An empty text and a null are different values, so this step counts as a change.
    value.SetAttrValue(QVariant());
    EXPECT_TRUE(value.IsModified());
}

TEST(AttributeValue, InitFromTypeGivesAnUnmodifiedEmptyValue)
{
    TWeightingAttribType link;
    link.SetId(350);
    link.SetName(QStringLiteral("Customer"));
    link.SetIdWeightingType(301);
    link.SetIdAttributeType(320);
    link.SetIdDictDataType(dtElement);
    link.SetIdKind(302);
    TWeightingAttribTypeValue value;
    // The ids, data type, kind and name come from the link, but the link's own id 350 does not:
    // the value keeps id 0.
    value.InitFromType(link);
    EXPECT_EQ(value.Id(), 0);
    EXPECT_TRUE(AttributeValue::IsNull(value.AttrValue()));
    EXPECT_FALSE(value.IsModified());
    EXPECT_EQ(value.IdWeightingType(), 301);
    EXPECT_EQ(value.IdAttributeType(), 320);
    EXPECT_EQ(value.IdDictDataType(), dtElement);
    EXPECT_EQ(value.IdKind(), 302);
    EXPECT_EQ(value.Name(), QStringLiteral("Customer"));

    // The element variant takes the element type id where the weighting variant takes the
    // weighting type id.
    TElemAttribType elementLink;
    elementLink.SetIdElementType(303);
    elementLink.SetIdAttributeType(13);
    elementLink.SetIdDictDataType(dtShortText);
    TElemAttribTypeValue elementValue;
    elementValue.InitFromType(elementLink);
    EXPECT_EQ(elementValue.IdElementType(), 303);
    EXPECT_FALSE(elementValue.IsModified());
}

/*
 * Tests that indicator numbers parse the same way whatever the locale. A number takes an optional
 * sign, ASCII digits and at most one decimal mark, which may be '.' or ','. Exponents, infinities,
 * NaN, inner or outer blanks, grouping separators, hex, units and non-ASCII digits are refused.
 * Integers take a sign but no mark and must fit, and TrimBlanks strips only the ends.
 */
#include "scalelink/uIndicatorNumber.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <optional>

namespace {
struct TNumberCase {
    const char* text;
    std::optional<double> expected;
};

// Worked edges: "-.12" gives -0.12, ",5" gives 0.5 and "12." gives 12, while a sign or mark with
// no digit, such as "-,", gives nothing.
const TNumberCase kNumbers[] = {
    {"1234.5", 1234.5},
    {"1234,5", 1234.5},
    {"+12", 12},
    {"-12", -12},
    {"-.12", -0.12},
    {",5", 0.5},
    {"12.", 12},
    {"0", 0},
    {"007", 7},
    {"-0.000", 0},
    {"", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {".", std::nullopt},
    {"-,", std::nullopt},
    {"1e3", std::nullopt},
    {"1E3", std::nullopt},
    {"inf", std::nullopt},
    {"-inf", std::nullopt},
    {"nan", std::nullopt},
    {"NaN", std::nullopt},
    {"infinity", std::nullopt},
    {"12 34", std::nullopt},
    {" 12", std::nullopt},
    {"12 ", std::nullopt},
    {"1,234.5", std::nullopt},
    {"1.234,5", std::nullopt},
    {"1.2.3", std::nullopt},
    {"--1", std::nullopt},
    {"+-1", std::nullopt},
    {"0x1A", std::nullopt},
    {"12kg", std::nullopt},
    {"1_000", std::nullopt},
    {"١٢", std::nullopt},
};
} // namespace

TEST(IndicatorNumber, AcceptsPlainDecimalsOnly)
{
    for (const auto& c : kNumbers) {
        const auto value = ParseIndicatorNumber(c.text);
        // ASSERT stops the case before *c.expected would be read from an empty optional.
        ASSERT_EQ(value.has_value(), c.expected.has_value()) << '"' << c.text << '"';
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.expected) << c.text;
        }
    }
}

TEST(IndicatorNumber, DoesNotDependOnTheLocale)
{
    // The default locale is restored at the end; EXPECT failures do not return early, so this line
    // always runs.
    const QLocale saved;
    for (const auto language : {QLocale::Polish, QLocale::German, QLocale::English}) {
        QLocale::setDefault(QLocale(language));
        EXPECT_EQ(ParseIndicatorNumber("1234,5"), 1234.5);
        EXPECT_EQ(ParseIndicatorNumber("1234.5"), 1234.5);
        EXPECT_FALSE(ParseIndicatorNumber("1.234,5"));
    }
    QLocale::setDefault(saved);
}

TEST(IndicatorNumber, IntegersTakeASignButNoMark)
{
    EXPECT_EQ(ParseIndicatorInteger("7"), 7);
    EXPECT_EQ(ParseIndicatorInteger("+07"), 7);
    EXPECT_EQ(ParseIndicatorInteger("-3"), -3);
    EXPECT_FALSE(ParseIndicatorInteger("1.0"));
    EXPECT_FALSE(ParseIndicatorInteger("1 2"));
    EXPECT_FALSE(ParseIndicatorInteger(""));
    // A value this long is refused rather than wrapped.
    EXPECT_FALSE(ParseIndicatorInteger("99999999999"));
}

TEST(IndicatorNumber, TrimRemovesBlanksAndControlsAtBothEnds)
{
    EXPECT_EQ(TrimBlanks("  12.5\t\r"), "12.5");
    // Inner blanks stay, so "1 2" still fails number parsing afterwards.
    EXPECT_EQ(TrimBlanks(" 1 2 "), "1 2");
    EXPECT_EQ(TrimBlanks("   "), "");
}

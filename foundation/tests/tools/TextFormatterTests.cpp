/*
 * Checks how amounts, decimals, plain numbers and durations are turned into display text. Short
 * amounts are split into groups of a thousand, cut to a number of decimals and given the suffix of
 * their group from one shared table. The tables run the same inputs through several numeric types,
 * because each must give the same text. A culture with a comma separator is passed in where the
 * decimal mark matters. The remaining cases fix the results for negative, tiny, huge and
 * non-finite input.
 */
#include "foundation/tools/TextFormatter.h"

#include "foundation/tools/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace OrvelCore::Tools;

const Culture& CommaCulture() {
    // A function-local static is built on the first call and lives until the program ends, so the
    // returned reference stays valid for callers that keep it.
    static const Culture comma{","};
    return comma;
}

TEST(TextFormatterPrefix, HoldsTheSuffixesInOrder) {
    const auto& suffixes = TextFormatter::prefix();
    // The size is asserted first because the loop below indexes up to 108 and would read past a
    // shorter table. Five short suffixes and four runs of 26 letter pairs make 5 + 4 * 26 = 109.
    ASSERT_EQ(suffixes.size(), 109u);
    const std::pair<std::size_t, const char*> expected[] = {
        {0, ""},    {1, "K"},   {2, "M"},   {3, "G"},   {4, "T"},   {5, "Aa"},   {6, "Ab"},   {30, "Az"},
        {31, "Ba"}, {56, "Bz"}, {57, "Ca"}, {82, "Cz"}, {83, "Da"}, {102, "Dt"}, {108, "Dz"},
    };
    for (const auto& [index, suffix] : expected) {
        EXPECT_EQ(suffixes[index], suffix) << index;
    }
    // Equal addresses show that both calls return the same table and not a copy.
    EXPECT_EQ(&suffixes, &TextFormatter::prefix());
}

TEST(TextFormatterIdleFormat, WritesShortNumbersWithDefaults) {
    struct Case {
        double amount;
        const char* text;
    };
    // Digits are cut, not rounded: 1999 is 1.999 thousand and gives "1.99K", and 999999 stays
    // "999.99K" instead of reaching "1000K". Amounts below a thousand lose their decimals by
    // default, so 0.5 gives "0", and negative amounts give "0" as well.
    const Case cases[] = {
        {0, "0"},        {-5, "0"},        {-3, "0"},           {0.0004, "0"},   {0.5, "0"},
        {999, "999"},    {999.9, "999"},   {123.7, "123"},      {1000, "1K"},    {1234, "1.23K"},
        {1999, "1.99K"}, {10500, "10.5K"}, {999999, "999.99K"}, {1000000, "1M"}, {2.5e9, "2.5G"},
        {1e12, "1T"},    {1e15, "1Aa"},    {1.5e18, "1.5Ab"},   {1e93, "1Ba"},   {1e171, "1Ca"},
        {1e249, "1Da"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormatter::ToIdleFormat(c.amount), c.text) << "double " << c.amount;
        // The larger amounts, such as 1e93, do not fit in a float, and converting them would be
        // undefined behaviour, so the single-precision check stops below 1e38.
        if (std::fabs(c.amount) < 1e38) {
            EXPECT_EQ(TextFormatter::ToIdleFormat(static_cast<float>(c.amount)), c.text)
                << "single " << c.amount;
        }
    }
    // Integer arguments must give the same text as the floating-point ones.
    EXPECT_EQ(TextFormatter::ToIdleFormat(1999), "1.99K");
    EXPECT_EQ(TextFormatter::ToIdleFormat(0), "0");
    EXPECT_EQ(TextFormatter::ToIdleFormat(-3), "0");
    EXPECT_EQ(TextFormatter::ToIdleFormat(1500), "1.5K");
}

TEST(TextFormatterIdleFormat, EveryExactPowerOfTenStartsItsGroup) {
    // Powers of ten up to 10^22 are exact doubles (10^10 for single values); larger ones are stored
    // as a neighbour that may lie below the power and is then cut like any other amount.
    for (int exponent = 0; exponent <= 22; ++exponent) {
        // The remainder by 3 gives the zeros after the 1 and the quotient gives the suffix:
        // exponent 4 leaves remainder 1 and group 1, so the text is "10K".
        const std::string expected = "1" + std::string(static_cast<std::size_t>(exponent % 3), '0') +
                                     TextFormatter::prefix()[static_cast<std::size_t>(exponent / 3)];
        EXPECT_EQ(TextFormatter::ToIdleFormat(std::stod("1e" + std::to_string(exponent))), expected)
            << exponent;
        if (exponent <= 10) {
            EXPECT_EQ(TextFormatter::ToIdleFormat(std::stof("1e" + std::to_string(exponent))), expected)
                << exponent;
        }
    }
}

TEST(TextFormatterIdleFormat, SkipThousandAndDigitsChooseTheDecimals) {
    // The second argument limits the decimals, and the third is the lowest group that shows them.
    // 123.7 is in group 0, so 0 keeps its decimal. 1234567 is in group 2, so 1 gives "1.234M" with
    // three digits while 3 gives "1M".
    EXPECT_EQ(TextFormatter::ToIdleFormat(123.7, 2, 0), "123.7");
    EXPECT_EQ(TextFormatter::ToIdleFormat(123.7f, 2, 0), "123.7");
    EXPECT_EQ(TextFormatter::ToIdleFormat(0.5, 2, 0), "0.5");
    EXPECT_EQ(TextFormatter::ToIdleFormat(1234567.0, 3, 1), "1.234M");
    EXPECT_EQ(TextFormatter::ToIdleFormat(1234567.0, 0, 1), "1M");
    EXPECT_EQ(TextFormatter::ToIdleFormat(1234567.0, 2, 3), "1M");
}

TEST(TextFormatterIdleFormat, TinyAmountsTakeTheEmptySuffix) {
    // A negative group keeps the mantissa at most 1 and the suffix empty.
    EXPECT_EQ(TextFormatter::ToIdleFormat(0.0005, 2, -1), "0.5");
    // 1e-300 falls in group -100, which scales it back to 1. The third argument has to lie at or
    // below that group for decimals to be allowed.
    EXPECT_EQ(TextFormatter::ToIdleFormat(1e-300, 2, -200), "1");
    EXPECT_EQ(TextFormatter::ToIdleFormat(std::numeric_limits<double>::denorm_min()), "0");
    EXPECT_EQ(TextFormatter::ToIdleFormat(std::numeric_limits<float>::denorm_min()), "0");
}

TEST(TextFormatterIdleFormat, LargestAmountsStayInsideTheTable) {
    // 308 is 102 * 3 + 2, so 1e308 shows as 100 with suffix 102, "Dt". The largest float is about
    // 3.4028e38, which is group 12, "Ah". Doubles therefore end six entries before the end of the
    // table.
    EXPECT_EQ(TextFormatter::ToIdleFormat(1e308), "100Dt");
    EXPECT_EQ(TextFormatter::ToIdleFormat(std::numeric_limits<double>::max()), "179.76Dt");
    EXPECT_EQ(TextFormatter::ToIdleFormat(std::numeric_limits<float>::max()), "340.28Ah");
}

TEST(TextFormatterIdleFormat, NonFiniteAmountsGiveAFixedText) {
    // NaN and negative infinity share the "0" of negative amounts. Only positive infinity gets a
    // word, and it carries no suffix.
    EXPECT_EQ(TextFormatter::ToIdleFormat(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(TextFormatter::ToIdleFormat(std::numeric_limits<float>::quiet_NaN()), "0");
    EXPECT_EQ(TextFormatter::ToIdleFormat(std::numeric_limits<double>::infinity()), "Infinity");
    EXPECT_EQ(TextFormatter::ToIdleFormat(-std::numeric_limits<double>::infinity()), "0");
}

TEST(TextFormatterIdleFormat, UsesTheCulturesSeparator) {
    EXPECT_EQ(TextFormatter::ToIdleFormat(1234, 2, 1, CommaCulture()), "1,23K");
    EXPECT_EQ(TextFormatter::ToIdleFormat(1234.0, 2, 1, CommaCulture()), "1,23K");
    EXPECT_EQ(TextFormatter::ToIdleFormat(1500.0f, 2, 1, CommaCulture()), "1,5K");
    // With the same arguments the coin variant gives the same text as the idle format, including
    // the dropped trailing zero of 10.50.
    EXPECT_EQ(TextFormatter::FormatCoinsForUi(10500.0, 2, 1, Culture::Invariant()), "10.5K");
}

TEST(TextFormatterDotFormat, CutsDecimalsWithoutRounding) {
    struct Case {
        const char* value;
        const char* separator;
        int digits;
        const char* text;
    };
    // Trailing zeros go after the cut, and a separator with nothing left behind it goes too, so
    // "2.00" gives "2" and "5." gives "5". Zeros of a whole number such as "100" must stay. Text
    // without the given separator, or with an empty one, is returned unchanged, and a negative
    // digit count acts like zero.
    const Case cases[] = {
        {"1.50", ".", 2, "1.5"},   {"2.00", ".", 2, "2"},    {"3.14159", ".", 2, "3.14"},
        {"100", ".", 2, "100"},    {"12.9", ".", 0, "12"},   {"1.999", ".", 2, "1.99"},
        {"1,50", ",", 2, "1,5"},   {"1.50", ",", 2, "1.50"}, {"10.000", ".", 5, "10"},
        {"0.0", ".", 2, "0"},      {"", ".", 2, ""},         {"5.", ".", 2, "5"},
        {"1::5", "::", 3, "1::5"}, {"7.25", ".", -1, "7"},   {"7.25", "", 2, "7.25"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormatter::DotFormat(c.value, c.separator, c.digits), c.text)
            << c.value << " '" << c.separator << "' " << c.digits;
    }
}

TEST(TextFormatterDotFormat, DetectsTheSeparatorAndWritesNumbers) {
    // Without a separator argument, both comma and point are recognised in the text.
    EXPECT_EQ(TextFormatter::DotFormat("1,567"), "1,56");
    EXPECT_EQ(TextFormatter::DotFormat("1.567"), "1.56");
    // An integer in second place is the digit count, not a separator.
    EXPECT_EQ(TextFormatter::DotFormat("1.567", 1), "1.5");
    EXPECT_EQ(TextFormatter::DotFormat(12), "12");
    EXPECT_EQ(TextFormatter::DotFormat(3.14159), "3.14");
    EXPECT_EQ(TextFormatter::DotFormat(2.5f, 0), "2");
    // Cutting drops digits toward zero for negative numbers as well; rounding could have given
    // -1.28.
    EXPECT_EQ(TextFormatter::DotFormat(-1.275, 2), "-1.27");
    EXPECT_EQ(TextFormatter::DotFormat(1.999999f, 2), "1.99");
    // The number is written with the culture's comma and must be cut at that same comma.
    EXPECT_EQ(TextFormatter::DotFormat(3.14159, 3, CommaCulture()), "3,141");
}

TEST(NumberTextGeneral, WritesTheShortestDigitsWithoutGrouping) {
    const Culture& invariant = Culture::Invariant();
    EXPECT_EQ(NumberText::General(1.234f, invariant), "1.234");
    EXPECT_EQ(NumberText::General(0.1, invariant), "0.1");
    // A float needs its own shortest digits. Widened to double first, 0.1f would print as
    // 0.10000000149011612.
    EXPECT_EQ(NumberText::General(0.1f, invariant), "0.1");
    EXPECT_EQ(NumberText::General(1234567.0, invariant), "1234567");
    // This value is 2 to the power 24 and is written out with all its eight digits, although the
    // smaller 1e7f on the next line takes an exponent.
    EXPECT_EQ(NumberText::General(16777216.0f, invariant), "16777216");
    EXPECT_EQ(NumberText::General(1e7f, invariant), "1E+07");
    // For doubles the exponent form starts between 1e14 and 1e15 on the large side, and between
    // 0.0001 and 0.00001 on the small side. Exponents carry a sign and at least two digits.
    EXPECT_EQ(NumberText::General(1e14, invariant), "100000000000000");
    EXPECT_EQ(NumberText::General(1e15, invariant), "1E+15");
    EXPECT_EQ(NumberText::General(1.5e20, invariant), "1.5E+20");
    EXPECT_EQ(NumberText::General(0.0001, invariant), "0.0001");
    EXPECT_EQ(NumberText::General(0.00001, invariant), "1E-05");
    EXPECT_EQ(NumberText::General(-2.5, invariant), "-2.5");
    EXPECT_EQ(NumberText::General(0.0, invariant), "0");
    EXPECT_EQ(NumberText::General(-42, invariant), "-42");
    EXPECT_EQ(NumberText::General(std::numeric_limits<double>::quiet_NaN(), invariant), "NaN");
    EXPECT_EQ(NumberText::General(0.25, CommaCulture()), "0,25");
}

TEST(TextFormatterCoinsSpeed, AppendsPerSecond) {
    EXPECT_EQ(TextFormatter::FormatCoinsSpeed(1500), "1.5K/ SEC");
    // The amount follows the idle format's defaults, so 12.5 is below a thousand and loses its
    // decimal.
    EXPECT_EQ(TextFormatter::FormatCoinsSpeed(12.5f), "12/ SEC");
}

TEST(TextFormatterHumanTime, WritesTheFieldsFromTheLargestPresent) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fields appear only from the largest one present, and fractions of a second are cut. 90061 is
    // 86400 + 3600 + 60 + 1, one of each field. Days are not capped at two digits. Negative input
    // shows only its seconds without the sign: -75 leaves 15 and -4000 leaves 40.
    const Case cases[] = {
        {0, "00"},
        {5, "05"},
        {59, "59"},
        {59.99, "59"},
        {60, "01:00"},
        {65, "01:05"},
        {3600, "01:00:00"},
        {3725, "01:02:05"},
        {86400, "01 00:00:00"},
        {90061, "01 01:01:01"},
        {86400.0 * 123, "123 00:00:00"},
        {-75, "15"},
        {-4000, "40"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextFormatter::ToHumanTimeFormat(c.seconds), c.text) << c.seconds;
        // Each whole number in the table is below 2 to the power 24, so it converts to float
        // exactly, and 59.99 still cuts to 59.
        EXPECT_EQ(TextFormatter::ToHumanTimeFormat(static_cast<float>(c.seconds)), c.text) << c.seconds;
    }
    EXPECT_EQ(TextFormatter::ToHumanTimeFormat(std::numeric_limits<double>::quiet_NaN()), "00");
}

TEST(TextFormatterCapitalLetters, SpacesEveryCapitalButTheFirstCharacter) {
    EXPECT_EQ(TextFormatter::AddSpaceBetweenCapitalLetters("ABC"), "A B C");
    EXPECT_EQ(TextFormatter::AddSpaceBetweenCapitalLetters("levelNumber"), "level Number");
    EXPECT_EQ(TextFormatter::AddSpaceBetweenCapitalLetters("GameScene"), "Game Scene");
    // Nothing is trimmed here: the T is not the first character, so it gains a second space in
    // front, and the trailing space stays. SplitCamelCase would remove both ends.
    EXPECT_EQ(TextFormatter::AddSpaceBetweenCapitalLetters(" Tail "), "  Tail ");
    EXPECT_EQ(TextFormatter::AddSpaceBetweenCapitalLetters(""), "");
}

} // namespace

/*
 * Checks the conversions between numbers and text, along with the clamping and rounding they rest
 * on. Several ways of writing a number are covered, and they differ in the leading blank, the zero
 * before the point, the number of decimals and the decimal sign. The readings differ too: one
 * skips blanks between digits and knows hexadecimal and octal, another takes either decimal sign.
 * Most tests are tables of edge cases, and where a result may not fit, the function gives no
 * value.
 */
#include "base/number_text.h"
#include "base/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace kiv;

namespace {

TEST(NumberText, ClampValue)
{
    EXPECT_EQ(ClampValue(5, 0, 3), 3);
    EXPECT_EQ(ClampValue(-1, 0, 3), 0);
    // With the bounds reversed, the low one is tested first: 2 is below 5 and gives 5, while 7 is
    // not below 5 but is above 1 and gives 1. NaN gives the low bound.
    EXPECT_EQ(ClampValue(2, 5, 1), 5);
    EXPECT_EQ(ClampValue(7, 5, 1), 1);
    EXPECT_EQ(ClampValue(std::nan(""), 2, 3), 2);
}

// Truncated first, then clamped: a fraction never reaches a bound it lies
// beyond, and an inverted range gives what the clamp of the truncation gives.
TEST(NumberText, ClampedWhole)
{
    struct Case {
        double x;
        std::int64_t low, high, expected;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    // The order matters for -0.5 in 0..-1: truncated it is 0, which is not below 0 but is above
    // -1, so the result is -1. Clamping first would have stopped at 0. Likewise 4.99 in 5..1
    // becomes 4, which is below 5, and gives 5.
    const Case cases[] = {
        { 2.9, 0, 10, 2 }, { -2.9, -5, 5, -2 }, { -0.5, 0, 3, 0 }, { 0.5, 1, 3, 1 },
        { std::nan(""), 1, 5, 1 }, { infinity, 0, 65535, 65535 }, { -infinity, 0, 65535, 0 },
        { 1e19, 0, 65535, 65535 }, { -1e19, -3, 3, -3 }, { 4.5e18, 0, std::numeric_limits<std::int64_t>::max(), 4500000000000000000 },
        { 5.5, 5, 1, 1 }, { 4.99, 5, 1, 5 }, { -0.5, 0, -1, -1 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(clampedWhole(c.x, c.low, c.high), c.expected) << c.x << " in " << c.low << ".." << c.high;
}

// The int reading holds the numbers past 32 bits and the infinities at the ends of its range.
TEST(NumberText, WholeInRangeHoldsTheEndsOfTheIntRange)
{
    constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    const double infinity = std::numeric_limits<double>::infinity();
    // The range is checked before the value becomes an int, as converting a double that does not
    // fit is undefined in C++.
    const std::pair<double, int> cases[] = {
        { 2147483648.0, highest }, { -2147483649.0, lowest }, { infinity, highest }, { -infinity, lowest },
        { std::nan(""), lowest }, { 2147483647.9, highest }, { -2147483648.9, lowest },
    };
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(wholeInRange(x, lowest, highest), expected) << x;
}

TEST(NumberText, FormatNumberText)
{
    EXPECT_EQ(FormatNumberText(" .5 "), "0.5");
    EXPECT_EQ(FormatNumberText("-.25"), "-0.25");
    EXPECT_EQ(FormatNumberText("12.5"), "12.5");
    EXPECT_EQ(FormatNumberText(""), "");
}

TEST(NumberText, FifteenSignificantDigits)
{
    struct Case { double value; const char* text; };
    // A number that is not negative starts with a blank in place of the sign, and a fraction has
    // no zero before its point. Whole numbers stay in digits up to 15 of them, so 1e15 takes an
    // exponent. Adding 2 to it changes only the sixteenth digit, which is rounded away. Negative
    // zero is written like zero.
    for (const auto& c : { Case { 0.5, " .5" }, Case { -0.5, "-.5" }, Case { 1e15, " 1E+15" }, Case { 1.5e-7, " 1.5E-07" },
             Case { 0.0001, " .0001" }, Case { 0.00001, " 1E-05" }, Case { 123456789012345, " 123456789012345" },
             Case { 1.0 / 3, " .333333333333333" }, Case { 0, " 0" }, Case { -12.25, "-12.25" }, Case { 100, " 100" },
             Case { -0.0, " 0" }, Case { -7, "-7" }, Case { 1e14, " 100000000000000" }, Case { 999999999999999, " 999999999999999" },
             Case { -999999999999999, "-999999999999999" }, Case { -1e15, "-1E+15" }, Case { 1e15 + 2, " 1E+15" } })
        EXPECT_EQ(numberToText(c.value), c.text) << c.value;
}

TEST(NumberText, LeadingNumber)
{
    struct Case { const char* text; double value; };
    // Blanks between digits are skipped, so "1 2" followed by a tab and 3 reads 123. Up to FFFF a
    // hexadecimal number is a signed 16-bit one, so &HFFFF is -1, while &H10000 is 65536;
    // &HFFFFFFFF is -1 again as 32 bits, and a longer one gives 0. D serves as an exponent letter
    // like E.
    for (const auto& c : { Case { "  12abc", 12 }, Case { "1 2\t3", 123 }, Case { "-2.5e2", -250 }, Case { "1D3", 1000 },
             Case { "&HFFFF", -1 }, Case { "&H10000", 65536 }, Case { "&HFFFFFFFF", -1 }, Case { "&O17", 15 },
             Case { "abc", 0 }, Case { ".5", 0.5 }, Case { "1.2.3", 1.2 }, Case { "3E", 3 }, Case { "", 0 },
             Case { "12abc", 12 }, Case { " 1 2", 12 }, Case { "\n5", 5 }, Case { "1 e 3", 1000 }, Case { "1,5", 1 },
             Case { "1E3", 1000 }, Case { "1d-1", 0.1 }, Case { "&H1F", 31 }, Case { "&h 1f", 31 }, Case { "&O17", 15 },
             Case { "&o777777", 262143 }, Case { "&H", 0 }, Case { "&HG", 0 }, Case { "&H100000000", 0 },
             Case { "-&H1", 0 }, Case { "True", 0 }, Case { "-.5", -0.5 }, Case { "inf", 0 }, Case { "0x10", 0 },
             Case { "1e400", HUGE_VAL }, Case { "-", 0 } })
        EXPECT_EQ(base::leadingNumber(c.text, TextNumber), c.value) << c.text;
}

TEST(NumberText, TheRunsDecimals)
{
    struct Case { double value; int decimals; const char* text; };
    // A tie goes to the even digit: -0.125 with two decimals gives -0.12 and 0.375 gives 0.38.
    // With no decimals the fraction is cut off instead, so 12.9 gives 12. Very small and very
    // large numbers keep their exponent whatever the decimals asked for.
    for (const auto& c : { Case { 2.0 / 3, 9, "0.666666667" }, Case { 2.0 / 3, 2, "0.67" }, Case { -0.125, 2, "-0.12" },
             Case { 0.375, 2, "0.38" }, Case { 12.9, 0, "12" }, Case { -12.9, 0, "-12" }, Case { 1e20, 15, "1E+20" },
             Case { 5, 3, "5" }, Case { 0, 9, "0" }, Case { 1.5e-7, 9, "1.5E-07" }, Case { 1.0 / 3, 15, "0.333333333333333" },
             Case { 0.125, 1, "0.1" }, Case { 2.5, 16, "2.5" } })
        EXPECT_EQ(numberTextWithDecimals(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(NumberText, WholeNumbersInDigitsWhateverTheirSize)
{
    struct Case { double value; const char* text; };
    for (const auto& c : { Case { 3.9, "3" }, Case { -2.7, "-2" }, Case { -0.5, "0" }, Case { 0, "0" },
             Case { 1e15, "1000000000000000" }, Case { 1e20, "100000000000000000000" },
             Case { -9.3e18, "-9300000000000000000" }, Case { std::nan(""), "NaN" }, Case { -INFINITY, "-Inf" } })
        EXPECT_EQ(wholeNumberText(c.value), c.text) << c.value;
    // The largest double has 309 digits before the point, so a caller cannot count on a short
    // text.
    EXPECT_EQ(wholeNumberText(1.7976931348623157e308).size(), 309U);
}

TEST(NumberText, DescriptorIntegers)
{
    struct Case { const char* field; std::int32_t value; };
    // Halves go to the even number: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2. A number too large
    // for 32 bits gives 0, just like a field without a number.
    for (const auto& c : { Case { "20", 20 }, Case { "2.5", 2 }, Case { "3.5", 4 }, Case { "-1.5x", -2 }, Case { "", 0 },
             Case { "abc", 0 }, Case { " 7 ", 7 }, Case { "1e12", 0 } })
        EXPECT_EQ(descriptorInteger(c.field), c.value) << c.field;
}

TEST(NumberText, HexTextAndRounding)
{
    EXPECT_EQ(hexText(255), "FF");
    // Negative numbers are written as their 32-bit two's complement, which is why -1 has eight
    // digits.
    EXPECT_EQ(hexText(-1), "FFFFFFFF");
    EXPECT_EQ(hexText(0), "0");
    EXPECT_EQ(hexText(2.5), "2");
    // Two to the power 32 needs a ninth digit, so there is no text rather than a cut one.
    EXPECT_FALSE(hexText(4294967296.0));
    EXPECT_EQ(roundToInt32(3.5), 4);
    EXPECT_EQ(roundToInt32(-2.5), -2);
    EXPECT_FALSE(roundToInt32(3e9));
}

TEST(NumberText, RoundingToInt32AgreesWithTheNearestWholeNumber)
{
    // The values close to the limits decide whether the range is checked before or after rounding.
    // 2147483647.49 rounds down and fits, while 2147483647.5 goes to the even 2147483648 and does
    // not. At the other end, -2147483648.5 rounds to the lowest int and fits.
    const double cases[] = { 0.5, 1.5, -0.5, -1.5, 2.4999999999999996, -2.5000000000000004, 1e-300, -0.0,
        2147483647.49, 2147483647.5, -2147483648.5, -2147483648.51, 4503599627370495.5, -4503599627370495.5,
        4503599627370496.0, 9007199254740993.0, 1e300, -1e300, INFINITY, -INFINITY, NAN };
    for (const double x : cases) {
        const double r = std::nearbyint(x);
        // Comparisons with NaN are false, so NaN counts as not fitting without a test of its own.
        const bool fits = r >= -2147483648.0 && r <= 2147483647.0;
        const auto rounded = roundToInt32(x);
        ASSERT_EQ(rounded.has_value(), fits) << x;
        if (fits) {
            EXPECT_EQ(*rounded, static_cast<std::int32_t>(r)) << x;
        }
    }
}

TEST(NumberText, Windows1252Case)
{
    // Not every pair lies 32 apart: FF pairs with 9F, and 9C with 8C. F7 and D7 are the division
    // and multiplication signs; they are 32 apart among the letters but must stay unchanged.
    EXPECT_EQ(base::upperCase("abz\xe9\xff\x9c\xf7"), "ABZ\xc9\x9f\x8c\xf7");
    EXPECT_EQ(base::lowerCase("ABZ\xc9\x9f\x8c\xd7"), "abz\xe9\xff\x9c\xd7");
}

} // namespace

TEST(RegionalNumberText, DataFileLinesUseTheRegionalSeparatorAndReadBackEitherWay)
{
    // Unlike the text with a leading blank, this form starts at the digit or the sign and writes
    // the zero before the separator.
    EXPECT_EQ(kiv::regionalNumberText(2.5, ','), "2,5");
    EXPECT_EQ(kiv::regionalNumberText(-0.5, ','), "-0,5");
    EXPECT_EQ(kiv::regionalNumberText(0.1 + 0.2, '.'), "0.3");
    EXPECT_EQ(kiv::regionalNumberText(1e20, '.'), "1E+20");
    EXPECT_EQ(kiv::regionalNumberText(12, ','), "12");
    EXPECT_DOUBLE_EQ(kiv::regionalNumber("2,5"), 2.5);
    EXPECT_DOUBLE_EQ(kiv::regionalNumber("1 234,5"), 1234.5);
    EXPECT_DOUBLE_EQ(kiv::regionalNumber("12abc"), 12);
    EXPECT_DOUBLE_EQ(kiv::regionalNumber("abc"), 0);
}

TEST(NumberText, ReplacingWithinALimit)
{
    // Each of the two matches adds one character, so the text of 4 grows to 6, which the limit
    // still allows.
    EXPECT_EQ(replaceAllWithin("abab", "b", "xy", 6), "axyaxy") << "exactly the limit";
    EXPECT_EQ(replaceAllWithin("abab", "b", "xy", 5), std::nullopt);
    // The limit applies to the result: the 6 characters given exceed it, but the 2 that remain do
    // not.
    EXPECT_EQ(replaceAllWithin("abcabc", "bc", "", 2), "aa") << "a shorter result of a longer text";
    // An empty search text replaces nothing, yet the limit still holds, and 4 characters do not
    // fit in 3.
    EXPECT_EQ(replaceAllWithin("abcd", "", "x", 3), std::nullopt) << "nothing sought: the text as it is";
    // The replacement contains the text sought, so the search has to go on after what was
    // inserted; otherwise it would never end.
    EXPECT_EQ(replaceAll("a-b-c", "-", "+-"), "a+-b+-c");
}

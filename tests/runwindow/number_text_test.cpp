/*
 * Checks both directions between numbers and script text: scriptNumberText writes a double with at
 * most the decimals asked, and leadingNumberValue reads as much of the start of a text as forms a
 * number.
 */
#include "runwindow/statements/number_text.h"

#include <gtest/gtest.h>

namespace {

using runwindow::leadingNumberValue;
using runwindow::scriptNumberText;

TEST(ScriptNumberText, RoundsToTheDecimalsAsked)
{
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // With 0 decimals the fraction is cut toward zero (2.9 gives 2, -2.7 gives -2), while 2.456
    // with 2 decimals rounds to 2.46. Trailing zeros are dropped, and large values keep 15
    // significant digits.
    const Case cases[] = {
        { 1.0 / 3, 9, "0.333333333" },
        { 2.9, 0, "2" },
        { -2.7, 0, "-2" },
        { 2.7, 0, "2" },
        { 0.125, 2, "0.12" },
        { -0.5, 2, "-0.5" },
        { 3, 2, "3" },
        { 2.456, 2, "2.46" },
        { 0.5, 2, "0.5" },
        { 1e15, 9, "1E+15" },
        { 1.5e-10, 9, "0" },
        { 1.5e-7, 0, "0" },
        { 123456789012345678.0, 0, "1.23456789012346E+17" },
        { -1234.5, 9, "-1234.5" },
        { 0, 9, "0" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(scriptNumberText(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(ScriptNumberText, SmallValuesTakeTheExponentForm)
{
    // Fifteen decimals are enough to keep this value; with 0 decimals it gives "0" above.
    EXPECT_EQ(scriptNumberText(1.5e-7, 15), "1.5E-07");
    EXPECT_EQ(scriptNumberText(0.0001, 9), "0.0001");
}

TEST(LeadingNumberValue, ReadsTheBeginningOfATextAsANumber)
{
    // Reading stops at the first character that does not fit, so "1,5" gives 1. &H1F is 16 + 15 =
    // 31, &O17 is 8 + 7 = 15, and D marks an exponent as E does.
    const std::pair<const char*, double> cases[] = {
        { " 12.5 kg", 12.5 }, { "1,5", 1 }, { "kg", 0 }, { "", 0 }, { "\t\n-3", -3 }, { "&H1F", 31 },
        { "&O17", 15 }, { "&HZZ", 0 }, { "1D2", 100 }, { "2.5E1x", 25 }, { "+4", 4 }, { "1.2.3", 1.2 },
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(leadingNumberValue(text), value) << text;
}

}

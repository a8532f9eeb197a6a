#include "database/value_rules.h"

#include "database_fixture.h"

#include <gtest/gtest.h>

namespace database {

TEST(ValueRules, NumbersFollowTheirKindAndLimits)
{
    struct Case {
        int type;
        double value, upper, lower, stored;
    };
    const Case cases[] = {
        { 2, 2.75, 0, 0, 2.75 }, { 2, 250, 100, 1, 100 }, { 2, 0.5, 100, 1, 1 }, { 2, 2.5, 100, 1, 2 },
        { 2, 250, 100, 0, 250 }, { 3, 2.7, 0, 0, 2 }, { 3, -2.7, 0, 0, -2 }, { 3, 5.5, 10, 1, 6 },
        { 4, 15, 20, 10, 50 }, { 4, 25, 20, 10, 100 }, { 4, 5, 20, 10, 0 }, { 4, 0, 50, -50, 50 },
        { 4, -10, -10, -50, 100 }, { 4, -50, -10, -50, 0 }, { 4, 7, 100, 0, 0 }, { 4, 3, 5, 5, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(storedNumber(c.type, c.value, c.upper, c.lower), c.stored) << c.type << " " << c.value;
}

TEST(ValueRules, NumberTextsKeepFifteenDecimals)
{
    const std::pair<double, const char*> cases[] = {
        { 0.5, "0.5" }, { -0.25, "-0.25" }, { 3, "3" }, { 1234.5, "1234.5" }, { 1e15, "1E+15" },
        { 0.1 + 0.2, "0.3" }, { 4e-16, "0" }, { -2.5e20, "-2.5E+20" },
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(valueText(value), text);
}

TEST(ValueRules, ValuesJoinAndSplitAtBars)
{
    using testing::texts;
    EXPECT_EQ(joinValues(texts({ "a", "", "2.5" })), "a||2.5");
    EXPECT_EQ(joinValues(texts({ "", "", "" })), "||");
    EXPECT_EQ(joinValues(texts({ "" })), "");
    EXPECT_TRUE(joinValues({}).empty());
    EXPECT_EQ(joinValues(texts({ "ab*#*cd", "" })), "abcd|");
    // A mark is taken out once, left to right: what closes up is kept.
    EXPECT_EQ(joinValues(texts({ "**#*#*", "*#*#*#*" })), "*#*|#");
    EXPECT_EQ(splitValues(base::Text("a||c")), texts({ "a", "", "c" }));
    EXPECT_TRUE(splitValues(base::Text()).empty());
}

}

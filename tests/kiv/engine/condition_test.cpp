/*
 * Checks the functions that join two comparisons under one decimal code: the tens digit picks the
 * first comparison, the units digit the second, and 100 added asks for either instead of both. The
 * Value functions return one of two given numbers, the Test functions 1 or 0.
 */
#include "kiv/engine/condition.h"

#include <gtest/gtest.h>

using namespace kiv;

namespace {

TEST(Condition, NumberAndNumber)
{
    EXPECT_EQ(ConditionValueNumNum(23, 1, 1, 2, 3, 7, 9), 7);
    EXPECT_EQ(ConditionValueNumNum(23, 1, 1, 3, 3, 7, 9), 9);
    // For both codes the first pair fails and the second holds: enough for 152, not for 52.
    EXPECT_EQ(ConditionTestNumNum(152, 1, 2, 5, 5), 1);
    EXPECT_EQ(ConditionTestNumNum(52, 1, 2, 5, 5), 0);
    struct Case { int code; double a, b; bool holds; };
    for (const auto& c : { Case { 10, 1, 2, true }, Case { 10, 2, 2, false }, Case { 20, 2, 2, true }, Case { 30, 2, 2, true },
             Case { 40, 2, 2, false }, Case { 50, 2, 2, true }, Case { 60, 3, 2, true }, Case { 60, 2, 2, false } })
        EXPECT_EQ(ConditionTestNumNum(c.code, c.a, c.b, 0, 1), c.holds ? 1 : 0) << c.code;
    for (int code : { 70, 100, 109, 166, 0, -10, 200, 9 }) {
        EXPECT_EQ(ConditionValueNumNum(code, 1, 1, 1, 1, 7, 9), 0.0) << code;
        EXPECT_EQ(ConditionTestNumNum(code, 1, 1, 1, 1), 0) << code;
    }
    // As a double this sum lies just above 0.3, and no tolerance hides it.
    const double a = 0.1 + 0.2;
    EXPECT_EQ(ConditionTestNumNum(32, a, 0.3, 0, 0), 0);
    EXPECT_EQ(ConditionTestNumNum(42, a, 0.3, 0, 0), 1);
}

TEST(Condition, TextsAndNumbers)
{
    EXPECT_EQ(ConditionValueStrNum(34, "abc", "bc", 5, 5, 1, 2), 1);
    // Units digit 6 is refused, so the result is 0 and not the second number, 2.
    EXPECT_EQ(ConditionValueStrNum(36, "abc", "bc", 5, 5, 1, 2), 0.0);
    EXPECT_EQ(ConditionTestStrNum(20, "Abc", "abc", 0, 1), 0);
    EXPECT_EQ(ConditionTestStrNum(10, "abc ", "abc", 0, 1), 1);
    EXPECT_EQ(ConditionTestStrStr(121, "a", "b", "x", "x"), 1);
    EXPECT_EQ(ConditionTestStrStr(13, "a", "a", "a", "a"), 0);
    EXPECT_EQ(ConditionTestStrStr(33, "a", "a", "a", "a"), 0);
    EXPECT_EQ(ConditionTestStrStr(32, "", "", "x", "x"), 0);
    EXPECT_EQ(ConditionTestStrStr(132, "", "", "x", "x"), 1);
    EXPECT_EQ(ConditionTestStrStr(31, "abc", "", "x", "x"), 1);
    EXPECT_EQ(ConditionValueStrStr(111, "a", "b", "c", "d", 4, 5), 4);
    EXPECT_EQ(ConditionValueStrStr(121, "a", "b", "c", "d", 4, 5), 5);
}

} // namespace

/*
 * Checks table entries at fixed positions, since formulas refer to operators and functions by
 * number: slot 0 is empty and real entries start at 1.
 */
#include "kiv/compiler/formula_tables.h"

#include <gtest/gtest.h>

namespace {

TEST(FormulaTables, OperatorsAndFunctionsByNumber)
{
    const auto& operators = kiv::formulaOperators();
    EXPECT_EQ(operators[0], "");
    EXPECT_EQ(operators[1], "^");
    EXPECT_EQ(operators[4], "\\");
    EXPECT_EQ(operators[10], "\xA7");
    const auto& functions = kiv::formulaFunctionNames();
    EXPECT_EQ(functions[0], "");
    EXPECT_EQ(functions[1], "INT");
    EXPECT_EQ(functions[14], "NOT");
    EXPECT_EQ(functions[16], "ASI");
}

TEST(FormulaTables, CalendarNamesAreCopiedFromTheLanguageTexts)
{
    // The callback turns a text number into a string, so the results show which numbers were asked
    // for: 87 to 93 for the days, 94 to 105 for the months.
    const auto names = kiv::calendarNames([](int number) { return "t" + std::to_string(number); });
    EXPECT_EQ(names.days.front(), "t87");
    EXPECT_EQ(names.days.back(), "t93");
    EXPECT_EQ(names.months.front(), "t94");
    EXPECT_EQ(names.months.back(), "t105");
}

}

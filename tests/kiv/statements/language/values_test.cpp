#include "kiv/statements/maths/math.h"
#include "language_fixture.h"

#include <cmath>

namespace kiv::test {
namespace {

std::string values(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i)
        list += "," + std::to_string(i);
    return list;
}

TEST(Values, RefusedChoicesSettingsAndConditions)
{
    expectErrors({
        { "32 values", { "CHOIX(B,0,x" + values(32) + ")\n" }, 0 },
        { "33 values", { "CHOIX(B,0,x" + values(33) + ")\n" }, 1 },
        { "a text literal as the chosen text's target", { "CHOIX(A,0,\"t\",a,b)\n" }, 1 },
        { "a text literal for the words of MATH G", { "MATH(G,1,0,\"t\",u$)\n" }, 1 },
        { "a text literal for the hexadecimal text", { "MATH(M,1,\"t\")\n" }, 1 },
        { "a text literal for a condition set", { "CONDITION(I,0,\"t\")\n" }, 1 },
        { "a text literal for an inline choice", { "CONDITION(L,1,2,1,a,b,\"t\")\n" }, 1 },
    });
}

TEST(Values, NothingIsStoredWhenTheListIsTooLong)
{
    LanguageFixture f;
    EXPECT_EQ(f.run({ "x=5\nCHOIX(B,0,x" + values(33) + ")\n" }), 1);
    EXPECT_EQ(f.number("x"), 5);
}

TEST(Values, RandomChoiceReachesEveryPosition)
{
    LanguageFixture f;
    std::string loop = "TABLE(A,t,2)\nREPETE(I,200)\nCHOIX(G,g,0,1,2)\nt[g]=t[g]+1\nREPETE(B)\n";
    ASSERT_EQ(f.run({ loop }), 0);
    const int t = f.variable("t");
    const Address elements = f.engine.blocks().peekInt32(variableRecordAddr(t) + 20);
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(f.engine.blocks().peekDouble(elements + 6 + 8 * i), 20) << i;
}

TEST(Values, NumberTextOfTheRunsDecimals)
{
    LanguageFixture f;
    ASSERT_EQ(f.run({ "MATH(A,2)\ns$(T,2/3)\nMATH(A,0)\nw$(T,-7.9)\n" }), 0);
    EXPECT_EQ(f.text("s$"), "0.67");
    EXPECT_EQ(f.text("w$"), "-7");
}

TEST(Values, NumberTexts)
{
    struct Case { const char* text; bool number; };
    for (const auto& c : { Case { "12", true }, Case { "-1.5", true }, Case { "1,5", true }, Case { "1E3", true }, Case { "&HFF", true },
             Case { "", false }, Case { "abc", false }, Case { "1E", false }, Case { "1.2.3", false }, Case { "&H", false }, Case { "+", false } })
        EXPECT_EQ(readsAsNumber(c.text), c.number) << c.text;
}

TEST(Values, SettingsOfTheFamiliesGoBackForTheNextRun)
{
    LanguageFixture f;
    Engine& e = f.engine;
    e.NumberTextDecimals = 2;
    e.AngleToRadians = 1;
    e.FormulaControl.ClampMode = 1;
    e.FormulaControl.FixResult = 1;
    e.FormulaTable[5] = { "1+1", "3" };
    e.BindingsOn = 1;
    e.StrVarBindings[2] = { 4, 1 };
    e.InitRuntime();
    EXPECT_EQ(e.NumberTextDecimals, 9);
    EXPECT_EQ(e.AngleToRadians, 4 * std::atan(1.0) / 180);
    EXPECT_EQ(e.FormulaControl.ClampMode, 0);
    EXPECT_EQ(e.FormulaControl.FixResult, 0);
    EXPECT_EQ(e.FormulaTable[5].formula, "");
    EXPECT_EQ(e.FormulaTable[5].second, "0");
    EXPECT_EQ(e.BindingsOn, 0);
    EXPECT_EQ(e.StrVarBindings[2][0], 0);
}

}
}

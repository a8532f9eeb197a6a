/*
 * Evaluates formulas held as text, by calling EvalFormula directly and, in the last test, from a
 * running program through Fn(11). The outcome also depends on engine state set beforehand: the
 * angle factor, the current procedure whose locals may be named, and FormulaControl, which alters
 * the finished result. A second argument of 1 turns on the substitution of locals and variables.
 * Malformed text answers 0.
 */
#include "assembler.h"

#include "kiv/engine/formula.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

using namespace kiv;
using namespace kiv::test;

namespace {

TEST(Formula, PrecedenceSignsAndFunctions)
{
    struct Case {
        const char* formula;
        double expected;
    };
    const Case cases[] = {
        { "2+3*4", 14 },
        { "2*3#4", 6 },
        { "7\\2*2", 1 },
        { "7/2\\1", 4 },
        { "2.5#2", 0 },
        { "-2^2", 4 },
        { "2^-2", 0.25 },
        { "2--3", 5 },
        { "2*-3", -6 },
        { "2*-3-1", -7 },
        { "2^3^2", 64 },
        { "8/4/2", 1 },
        { "1/3*3", 0.999999999999999 },
        { "=2+3", 5 },
        { "+2", 2 },
        { "   ", 0 },
        { "6&3", 2 },
        { "6!3", 7 },
        { "6\xA7" "3", 5 },
        { "[1+2]*3", 9 },
        { "2*[3+[4-1]]", 12 },
        { "COS[180]", -1 },
        { "DCR[180]", 3.14159265358979 },
        { "ABS[-2]+1", 3 },
        { "INT[-2.5]", -3 },
        { "NOT[5]", -6 },
        { "SGN[-3]", -1 },
        { "ABS[5*]", 0 },
        { "5*", 0 },
        { "ABS 3", 0 },
        { "[1+2", 0 },
        { "X+1", 1 },
        { "COST[1]", 0 },
        { "7#0", 0 },
        { "1/0", 0 },
        { "SQR[-1]", 0 },
        { "1E+15*2", 2e15 },
        { "1.5E-07+1", 1.00000015 },
        { "2E+3-1E+3", 1000 },
    };
    for (const auto& c : cases) {
        Machine m;
        EXPECT_NEAR(m.engine.EvalFormula(c.formula, 0), c.expected, 1e-13) << c.formula;
    }
}

// Exact comparison works because results are rounded to 15 significant digits: pi/2 becomes
// 1.5707963267949.
TEST(Formula, RadianModeInverseFunctions)
{
    Machine m;
    m.engine.AngleToRadians = 1;
    EXPECT_EQ(m.engine.EvalFormula("ACO[0]", 0), 1.5707963267949);
    EXPECT_EQ(m.engine.EvalFormula("ASI[0.5]", 0), 0.523598775598299);
    // Back to degrees: atan(1)*4 is pi, so the factor is pi/180.
    m.engine.AngleToRadians = std::atan(1.0) * 4 / 180;
    EXPECT_EQ(m.engine.EvalFormula("DCR[180]", 0), 3.14159265358979);
}

TEST(Formula, LocalsAndVariablesAreSubstituted)
{
    Machine m;
    const int a = m.numberVariable("a");
    const int ab = m.numberVariable("ab");
    // Procedure 10 can be empty; it is there to own the locals that V1 and V2 refer to.
    m.install({ { 10, Code {} } });
    m.setLocal(10, 1, 2.5);
    m.setNumber(a, 4);
    m.setNumber(ab, 100);
    // Set by hand because nothing is running; V names are looked up in the locals of this
    // procedure.
    m.engine.CurrentProcKey = 10;
    EXPECT_EQ(m.engine.EvalFormula("V1*2", 1), 5);
    EXPECT_EQ(m.engine.EvalFormula("V1*2", 0), 0);
    EXPECT_EQ(m.engine.EvalFormula("ab+1", 1), 101) << "a name is replaced only where it stands alone";
    EXPECT_EQ(m.engine.EvalFormula("a*ab", 1), 400);
    EXPECT_EQ(m.engine.EvalFormula("[a]+ABS[-a]", 1), 8);
    // Replacing just the V1 part would leave 2.50+1 = 3.5; as an unknown name, V10 counts as 0.
    EXPECT_EQ(m.engine.EvalFormula("V10+1", 1), 1) << "V10 is no local";
    m.setLocal(10, 2, 1e20);
    EXPECT_EQ(m.engine.EvalFormula("V2*2", 1), 2e20) << "values in exponent form";
    m.engine.CurrentProcKey = 0;
    // A marker value: with no procedure running, the call returns before it records a raw result,
    // so the 8 must survive.
    m.engine.FormulaControl.LastRawResult = 8;
    EXPECT_EQ(m.engine.EvalFormula("1+1", 1), 0) << "no procedure running";
    EXPECT_EQ(m.engine.FormulaControl.LastRawResult, 8);
}

TEST(Formula, FormulaControlActsOnTheResult)
{
    Machine m;
    auto& control = m.engine.FormulaControl;
    control.ClampMode = 1;
    control.Minimum = 0;
    control.Maximum = 10;
    EXPECT_EQ(m.engine.EvalFormula("12", 0), 10);
    // The raw result is recorded before clamping, so it stays 12 while the caller gets 10.
    EXPECT_EQ(control.LastRawResult, 12);
    control.FixResult = 1;
    EXPECT_EQ(m.engine.EvalFormula("7.9", 0), 7);
    control = {};
    control.ClampMode = 3;
    control.Maximum = 10;
    control.InsideValue = 5;
    EXPECT_EQ(m.engine.EvalFormula("7", 0), 5) << "every nonzero mode but 1 classifies";
    // A malformed formula skips the classification, which would have answered 5 for the 7 above,
    // and sets the raw result to 0.
    EXPECT_EQ(m.engine.EvalFormula("2+", 0), 0);
    EXPECT_EQ(control.LastRawResult, 0);
}

// Folding works in place and doesn't repeat until nothing is left: 1-+-2 ends as 1--2, although
// the first row shows that -- can itself be folded.
TEST(Formula, FoldSignPairs)
{
    for (const auto& [in, out] : { std::pair { "1--2", "1+2" }, std::pair { "1+-2", "1-2" }, std::pair { "1-+-2", "1--2" },
             std::pair { "1++-2", "1-2" } }) {
        std::string s = in;
        FoldSignPairs(s);
        EXPECT_EQ(s, out) << in;
    }
}

// A program can build a formula of millions of characters: it must not hold
// the run for minutes (each step once rebuilt the whole text).
TEST(Formula, ALongFormulaTakesTimeInProportionToItsLength)
{
    struct Case {
        std::string piece;
        std::string last;
        double expected;
    };
    const int count = 50000;
    // The expected values follow from the repetition: the "2-" row is 2 - 2*49999 - 1 = -99997,
    // and the "---" row puts 150000 minus signs before the 3, an even number, so the result stays
    // positive.
    const Case cases[] = {
        { "1+", "1", count + 1.0 },
        { "2-", "1", 2.0 - 2.0 * (count - 1) - 1 },
        { "1*", "7", 7 },
        { "1^", "5", 1 },
        { "[1]+ABS[-1]*", "1", count + 1.0 },
        { "---", "3", 3 },
    };
    for (const auto& c : cases) {
        std::string formula;
        formula.reserve(c.piece.size() * count + c.last.size());
        for (int i = 0; i < count; ++i)
            formula += c.piece;
        formula += c.last;
        Machine m;
        const auto started = std::chrono::steady_clock::now();
        EXPECT_EQ(m.engine.EvalFormula(formula, 0), c.expected) << c.piece;
        // The limit is far above what linear work needs, so a slow machine passes while quadratic
        // work on these lengths stands out.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << c.piece;
    }
}

TEST(Formula, ManyPairsFoldAsThePairsOneByOne)
{
    for (const auto& [in, out] : { std::pair { "-----1", "-1" }, std::pair { "1++++2", "1+2" }, std::pair { "1-+++2", "1-2" },
             std::pair { "1+++-2", "1-2" }, std::pair { "1+-+-2", "1--2" } }) {
        std::string s = in;
        FoldSignPairs(s);
        EXPECT_EQ(s, out) << in;
    }
}

TEST(Formula, FoncEvaluatesAStoredFormula)
{
    Machine m;
    const int x = m.numberVariable("x");
    m.engine.FormulaTable[3].formula = "V0*10";
    // V0 is 0 during this run, so x becomes 0.
    m.runStatements(NumAssign(V(x), { Fn(11), N(3), Close }) + Code {});
    m.engine.CurrentProcKey = 10;
    EXPECT_EQ(m.engine.ScriptError, 0);
    EXPECT_EQ(m.number(x), 0);
    // The second argument arrives as local 0, so the stored formula V0*10 now gives 40.
    m.engine.RunProcedure(10, 4);
    EXPECT_EQ(m.number(x), 40);
}

} // namespace

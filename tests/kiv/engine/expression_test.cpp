/*
 * Runs assembled expression code through the engine and compares the numeric or text accumulator,
 * and ScriptError, with what each row expects. Operands reach the evaluator through a statement
 * registered under Probe, whose handler reads the option letter, evaluates the operand and keeps
 * the result for the test. The tables build a new machine for each row, while the random-number
 * and memory-bank tests reuse one machine because they depend on what carries over between runs.
 */
#include "assembler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kiv;
using namespace kiv::test;

namespace {

constexpr int Probe = 200; // a statement that evaluates one numeric operand

// The handler captures this and writes into value, so the machine must stay where it was built and
// outlive each run of the statement.
struct ExpressionMachine : Machine {
    ExpressionMachine()
    {
        engine.registerStatement(Probe, [this](Engine& e) {
            // The letter has to be consumed first: Statement(Probe, 'A', operand) puts it ahead of
            // the operand, and EvalOperand starts from the current read position.
            e.ReadOptionLetter();
            // Kind 2 asks for a number, left in NumAccumulator; the text array test passes 3 and
            // reads StrAccumulator.
            e.EvalOperand(2);
            value = e.NumAccumulator;
        });
    }
    // Clears ScriptError so that an error from an earlier run on the same machine can't be taken
    // for one of this run. It doesn't clear value, so check ScriptError before relying on the
    // number returned.
    double eval(const Code& operand)
    {
        engine.ScriptError = 0;
        runStatements(Statement(Probe, 'A', operand));
        return value;
    }
    double value = 0;
};

// When error is nonzero, expected is only a filler: the loop compares the value just for rows that
// should succeed.
struct Case {
    const char* name;
    Code expression;
    double expected;
    int error = 0;
};

// Operators apply strictly from left to right, so 2+3*4 is (2+3)*4 = 20 and only brackets change
// the grouping. A comparison splits the whole expression even from inside a bracket: (1<2)+5
// expects 1, as in 1<(2+5), and not 6. A leading minus belongs to the group or function after it:
// -(2+3)*4 is -20, and -ABS(3)+1 is -2.
TEST(Expression, OperatorsFunctionsAndBrackets)
{
    // MOD rounds both operands, halves to even: 6.5 MOD 4 is 6 MOD 4 = 2, where rounding up would
    // give 3. The result takes the sign of the left operand. A divisor that rounds to zero, or a
    // left operand past 32 bits, answers the divisor as given: 7 MOD 0.3 is 0.3, and 3e9 MOD 7 is
    // 7. ENT rounds down and FIX cuts towards zero, so -2.5 gives -3 and -2. IMPAIR is the
    // opposite of PAIR even for fractions and NaN: 4.5 gives PAIR 0 and IMPAIR 1.
    const Case cases[] = {
        { "no precedence", Expr({ N(2), Add, N(3), Mul, N(4) }), 20 },
        { "brackets group", Expr({ N(2), Mul, Open, N(3), Add, N(4), Close }), 14 },
        { "left to right", Expr({ N(10), Sub, N(4), Sub, N(3) }), 3 },
        { "2*3+4", Expr({ N(2), Mul, N(3), Add, N(4) }), 10 },
        { "bar keeps the right", Expr({ N(2), Bar, N(9) }), 9 },
        { "division", Expr({ N(7), Div, N(2) }), 3.5 },
        { "negated group", Expr({ Minus(), Open, N(2), Add, N(3), Close, Mul, N(4) }), -20 },
        { "negated single", Expr({ Minus(), Open, N(2), Close }), -2 },
        { "negated sum", Expr({ Minus(), Open, N(1), Add, N(2), Add, N(3), Close }), -6 },
        { "negated inner group", Expr({ Open, N(1), Add, Minus(), Open, N(2), Close, Close }), -1 },
        { "function first in a group keeps the group", Expr({ N(2), Mul, Open, Fn(4), N(-1), Close, Add, N(3), Close }), 8 },
        { "function after an operator", Expr({ N(2), Mul, Fn(4), N(-1), Close }), 2 },
        { "negated function", Expr({ Minus(), Fn(4), N(3), Close, Add, N(1) }), -2 },
        { "function of a sum", Expr({ Fn(4), N(1), Sub, N(5), Close }), 4 },
        { "nested functions", Expr({ Fn(4), Fn(1), N(-2.5), Close, Close }), 2 },
        { "two-argument function of a function", Expr({ Fn(22), N(1), Sep, Fn(4), N(-2), Close, Close }), 2 },
        { "ENT", Expr({ Fn(0), N(-2.5), Close }), -3 },
        { "FIX", Expr({ Fn(1), N(-2.5), Close }), -2 },
        { "NOT", Expr({ Fn(7), N(5), Close }), -6 },
        { "MAX is the larger", Expr({ Fn(22), N(3), Sep, N(7), Close }), 7 },
        { "MIN is the smaller", Expr({ Fn(23), N(3), Sep, N(7), Close }), 3 },
        { "MOD", Expr({ Fn(24), N(7), Sep, N(3), Close }), 1 },
        { "MOD negative", Expr({ Fn(24), N(-7), Sep, N(3), Close }), -1 },
        { "MOD by 0", Expr({ Fn(24), N(7), Sep, N(0), Close }), 0 },
        { "MOD by 0.3", Expr({ Fn(24), N(7), Sep, N(0.3), Close }), 0.3 },
        { "MOD of two negatives", Expr({ Fn(24), N(-7), Sep, N(-3), Close }), -1 },
        { "MOD of the lowest 32-bit number by -1", Expr({ Fn(24), N(-2147483648.0), Sep, N(-1), Close }), 0 },
        { "MOD rounds halves to even", Expr({ Fn(24), N(6.5), Sep, N(4), Close }), 2 },
        { "MOD rounds its divisor", Expr({ Fn(24), N(7), Sep, N(2.5), Close }), 1 },
        { "MOD of a number past 32 bits is the divisor", Expr({ Fn(24), N(3e9), Sep, N(7), Close }), 7 },
        { "PRM 2", Expr({ Fn(20), N(2), Close }), 1 },
        { "PRM 7", Expr({ Fn(20), N(7), Close }), 1 },
        { "PRM 9", Expr({ Fn(20), N(9), Close }), 0 },
        { "PRM 7.5", Expr({ Fn(20), N(7.5), Close }), 0 },
        { "PRM 1", Expr({ Fn(20), N(1), Close }), 1 },
        { "PRM 0", Expr({ Fn(20), N(0), Close }), 1 },
        { "PRM -1 ends", Expr({ Fn(20), N(-1), Close }), 0 },
        { "PAIR 4", Expr({ Fn(14), N(4), Close }), 1 },
        { "PAIR 3", Expr({ Fn(14), N(3), Close }), 0 },
        { "PAIR 4.5", Expr({ Fn(14), N(4.5), Close }), 0 },
        { "IMPAIR 3", Expr({ Fn(15), N(3), Close }), 1 },
        { "IMPAIR 4.5", Expr({ Fn(15), N(4.5), Close }), 1 },
        { "PAIR -4", Expr({ Fn(14), N(-4), Close }), 1 },
        { "PAIR -3", Expr({ Fn(14), N(-3), Close }), 0 },
        { "PAIR -0.5", Expr({ Fn(14), N(-0.5), Close }), 0 },
        { "PAIR 0", Expr({ Fn(14), N(0), Close }), 1 },
        { "PAIR of the largest odd whole double", Expr({ Fn(14), N(9007199254740991.0), Close }), 0 },
        { "PAIR past every odd double", Expr({ Fn(14), N(9007199254740992.0), Close }), 1 },
        { "PAIR 1e300", Expr({ Fn(14), N(1e300), Close }), 1 },
        { "PAIR of infinity", Expr({ Fn(14), N(std::numeric_limits<double>::infinity()), Close }), 1 },
        { "PAIR of NaN", Expr({ Fn(14), N(std::numeric_limits<double>::quiet_NaN()), Close }), 0 },
        { "IMPAIR -3", Expr({ Fn(15), N(-3), Close }), 1 },
        { "IMPAIR 2^62", Expr({ Fn(15), N(4611686018427387904.0), Close }), 0 },
        { "IMPAIR of NaN", Expr({ Fn(15), N(std::numeric_limits<double>::quiet_NaN()), Close }), 1 },
        { "PPMC", Expr({ Fn(27), N(4), Sep, N(6), Close }), 12 },
        { "PPMC of 0 ends", Expr({ Fn(27), N(4), Sep, N(0), Close }), 0 },
        { "PGDC", Expr({ Fn(28), N(12), Sep, N(18), Close }), 6 },
        { "PGDC negative", Expr({ Fn(28), N(-12), Sep, N(18), Close }), 6 },
        { "PGDC by 0 ends", Expr({ Fn(28), N(12), Sep, N(0), Close }), 12 },
        { "PN", Expr({ Fn(29), N(2), Sep, N(10), Close }), 1024 },
        { "SQRN", Expr({ Fn(30), N(27), Sep, N(3), Close }), 3 },
        { "CMP", Expr({ Fn(26), N(3), Sep, N(3), Close }), 1 },
        { "SGN", Expr({ Fn(21), N(-4), Close }), -1 },
        { "COS in degrees", Expr({ Fn(17), N(180), Close }), -1 },
        { "SIN in degrees", Expr({ Fn(18), N(90), Close }), 1 },
        { "TAN in degrees", Expr({ Fn(19), N(45), Close }), 1 },
        { "ATN takes the angle factor", Expr({ Fn(6), N(180), Close }), std::atan(std::acos(-1.0)) },
        { "ACO", Expr({ Fn(8), N(0), Close }), std::acos(0.0) },
        { "ASI", Expr({ Fn(16), N(0), Close }), 0 },
        { "RCD", Expr({ Fn(2), N(std::acos(-1.0)), Close }), 180 },
        { "EXP", Expr({ Fn(3), N(0), Close }), 1 },
        { "LOG", Expr({ Fn(12), N(1), Close }), 0 },
        { "LOGN", Expr({ Fn(25), N(8), Sep, N(2), Close }), 3 },
        { "ABS", Expr({ Fn(4), N(-3), Close }), 3 },
        { "DCR", Expr({ Fn(10), N(180), Close }), std::acos(-1.0) },
        { "FONC of an empty formula", Expr({ Fn(11), N(3), Close }), 0 },
        { "FONC out of range", Expr({ Fn(11), N(129), Close }), 0 },
        { "MEM without a bank", Expr({ Fn(5), N(0), Close }), 0 },
        { "less", Expr({ N(3), Lt, N(5) }), 1 },
        { "not less", Expr({ N(5), Lt, N(3) }), 0 },
        { "comparison divides the expression", Expr({ Open, N(1), Lt, N(2), Close, Add, N(5) }), 1 },
        { "greater or equal", Expr({ N(5), Ge, N(5) }), 1 },
        { "greater", Expr({ N(5), Gt, N(5) }), 0 },
        { "less or equal", Expr({ N(5), Le, N(5) }), 1 },
        { "not equal", Expr({ N(5), Ne, N(5) }), 0 },
        { "equal outside an assignment", Expr({ N(4), Eq, N(4) }), 1 },
        { "unclosed bracket is no error", Expr({ N(2), Mul, Open, N(3) }), 6 },
        { "two comparisons", Expr({ N(1), Lt, N(2), Lt, N(3) }), 0, error::BadExpression },
        { "unclosed function", Expr({ Fn(4), N(3) }), 0, error::BadExpression },
        { "separator outside a function", Expr({ N(1), Sep, N(2) }), 0, error::BadExpression },
        { "literal text", Expr({ T("x") }), 0, error::WrongKind },
        { "text local", Expr({ LT(0) }), 0, error::BadArgument },
        { "unknown operator", Expr({ N(1), Code::of({ 0xE9 - 0x20 }), N(2) }), 0, error::BadExpression },
        { "unknown function byte", Expr({ Code::of({ 0xDF }), N(1), Close }), 0, error::BadExpression },
        { "nested start", Expr({ Expr({ N(1) }) }), 0, error::BadExpression },
    };
    for (const auto& c : cases) {
        // A machine per row keeps errors, accumulators and the stored value of one expression out
        // of the next.
        ExpressionMachine m;
        const double value = m.eval(c.expression);
        // Checked for successful rows too, so a right number that comes with an error still fails.
        EXPECT_EQ(m.engine.ScriptError, c.error) << c.name;
        if (c.error == 0) {
            // The trigonometric and logarithmic rows go through inexact doubles, so exact equality
            // would be too strict. The tolerance is absolute, not relative to the expected value.
            EXPECT_NEAR(value, c.expected, 1e-12) << c.name;
        }
    }
}

// The argument of Fn(11) is cut to a whole number and picks an entry of FormulaTable, where 0 to
// 128 are usable. An argument that has no such number must answer 0 without raising an error.
TEST(Expression, FoncOfANumberOutsideTheTableAnswersZero)
{
    // Formula 0 holds a value, so an index read as 0 would show.
    const Code Zero = N(0);
    // The product of two of these overflows a double to infinity, which no integer index can
    // represent.
    const Code Huge = N(1e300);
    struct FoncCase {
        const char* name;
        Code argument;
        double expected;
    };
    // The 2147483648 and -2147483649 rows lie one step outside the signed 32-bit range, where an
    // unchecked conversion to int is undefined. The last two rows show the cut towards zero at
    // both ends: -0.5 still reaches formula 0, and 128.9 still reaches 128.
    const FoncCase cases[] = {
        { "0/0", Open + Zero + Div + Zero + Close, 0 },
        { "1E300*1E300", Open + Huge + Mul + Huge + Close, 0 },
        { "-1E300*1E300", Open + N(-1e300) + Mul + Huge + Close, 0 },
        { "LOG(-1)", Fn(12) + N(-1) + Close, 0 },
        { "2147483648", N(2147483648.0), 0 },
        { "-2147483649", N(-2147483649.0), 0 },
        { "-0.5 truncates to formula 0", N(-0.5), 7 },
        { "128.9 truncates to formula 128", N(128.9), 8 },
    };
    for (const auto& c : cases) {
        ExpressionMachine m;
        // The first and last usable entries hold different nonzero values, so a result shows which
        // entry was read, and 0 means that neither was.
        m.engine.FormulaTable[0].formula = "7";
        m.engine.FormulaTable[128].formula = "8";
        const double value = m.eval(Expr({ Fn(11), c.argument, Close }));
        EXPECT_EQ(m.engine.ScriptError, 0) << c.name;
        EXPECT_EQ(value, c.expected) << c.name;
    }
}

// Two kinds of nesting are pushed past their limits: function calls within function calls, and
// operators left waiting while brackets open.
TEST(Expression, TooDeepNestingIsRefused)
{
    // Each opening call gets its own Close, so the error can't come from an unclosed function,
    // which also reports BadExpression.
    Code open, close;
    for (int i = 0; i < 12; ++i) {
        open += Fn(4);
        close += Close;
    }
    ExpressionMachine m;
    m.eval(Expr({ open, N(1), close }));
    EXPECT_EQ(m.engine.ScriptError, error::BadExpression);

    // Each round leaves an addition waiting for its bracket, 25 in all. The brackets stay open on
    // purpose: an unclosed bracket alone is no error, so BadExpression here comes from the depth.
    Code operators;
    for (int i = 0; i < 25; ++i)
        operators += N(1) + Add + Open;
    ExpressionMachine m2;
    m2.eval(Expr({ operators, N(1) }));
    EXPECT_EQ(m2.engine.ScriptError, error::BadExpression);
}

TEST(Expression, VariablesLocalsAndArrayElements)
{
    // Declared in this order in every machine: x, t[1,2], u[4].
    const int x = 1, t = 2, u = 3;
    struct ElementCase {
        const char* name;
        Code expression;
        double expected;
        int error = 0;
    };
    // With x = 2, local 3 = 1.5, t[1,2] = 5, u[1] = 5 and u[2] = 1, the first row is 2*5+1 = 11,
    // and u[u[2]]+1 is u[1]+1 = 6. Declared bounds are inclusive: t[1,2] is the last element of t,
    // while t[2,0] is an error. ElemExpr wraps expressions that begin with an element; those that
    // begin with a variable, a local or a minus use Expr.
    const ElementCase cases[] = {
        { "variable times element plus one", Expr({ V(x), Mul, Elem(u, { N(1) }), Add, N(1) }), 11 },
        { "element starts the expression", ElemExpr({ Elem(t, { N(1), N(2) }) }), 5 },
        { "element with an index expression", ElemExpr({ Elem(u, { Code { N(0), Add, N(1) } }) }), 5 },
        { "element indexed by an element", ElemExpr({ Elem(u, { Elem(u, { N(2) }) }), Add, N(1) }), 6 },
        { "element indexed by a function", ElemExpr({ Elem(u, { Code { Fn(4), N(-1), Close } }) }), 5 },
        { "negated element", Expr({ Minus(), Elem(u, { N(1) }) }), -5 },
        { "local", Expr({ L(3), Mul, N(2) }), 3 },
        { "negated local", Expr({ Minus(), L(3) }), -1.5 },
        { "index past its bound", ElemExpr({ Elem(t, { N(2), N(0) }) }), 0, error::BadExpression },
        { "negative index", ElemExpr({ Elem(u, { N(-1) }) }), 0, error::BadExpression },
        { "too few indices", ElemExpr({ Elem(t, { N(1) }) }), 0, error::BadExpression },
        { "not an array", ElemExpr({ Elem(x, { N(1) }) }), 0, error::BadExpression },
    };
    for (const auto& c : cases) {
        ExpressionMachine m;
        // The rows above were built with these variable numbers before any machine existed. ASSERT
        // stops the test on a mismatch, since the code would then address other variables.
        ASSERT_EQ(m.numberVariable("x"), x);
        ASSERT_EQ(m.numericArray("t", { 1, 2 }), t);
        ASSERT_EQ(m.numericArray("u", { 4 }), u);
        // Installing and running are separate steps here, so that the local of procedure 10 and
        // the array cells can be filled in between.
        m.install({ { 10, Statement(Probe, 'A', c.expression) } });
        m.setNumber(x, 2);
        m.setLocal(10, 3, 1.5);
        // Elements are stored with the last index running fastest. Its bound of 2 gives three
        // cells per row, so t[1,2] is cell 3*1+2 = 5.
        m.engine.blocks().pokeDouble(m.elementAddress(t, 3 * 1 + 2), 5);
        m.engine.blocks().pokeDouble(m.elementAddress(u, 1), 5);
        m.engine.blocks().pokeDouble(m.elementAddress(u, 2), 1);
        m.run();
        EXPECT_EQ(m.engine.ScriptError, c.error) << c.name;
        if (c.error == 0) {
            EXPECT_EQ(m.value, c.expected) << c.name;
        }
    }
}

// A text element is a complete expression by itself: it yields its string, and an operator after
// it is refused.
TEST(Expression, TextArrayElementEndsItsExpression)
{
    Machine m;
    const int t = m.textArray("t$", { 3 });
    std::string seen;
    m.engine.registerStatement(Probe, [&](Engine& e) {
        e.ReadOptionLetter();
        e.EvalOperand(3);
        seen = e.StrAccumulator;
    });
    // The record of a text array holds, at offset 14, the number of its first string slot; element
    // n then lives in slot first + n.
    const int first = m.engine.blocks().peekInt16(variableRecordAddr(t) + 14);
    m.engine.StringSlots[first + 2] = base::Text("deux");
    m.runStatements(Statement(Probe, 'A', ElemExpr({ Elem(t, { N(2) }) })));
    EXPECT_EQ(m.engine.ScriptError, 0);
    EXPECT_EQ(seen, "deux");

    Machine m2;
    const int t2 = m2.textArray("t$", { 3 });
    m2.engine.registerStatement(Probe, [&](Engine& e) {
        e.ReadOptionLetter();
        e.EvalOperand(3);
    });
    // The same element followed by +1 must fail, although the element alone evaluates without an
    // error.
    m2.runStatements(Statement(Probe, 'A', ElemExpr({ Elem(t2, { N(2) }), Add, N(1) })));
    EXPECT_EQ(m2.engine.ScriptError, error::BadExpression);
}

TEST(Expression, RandomValuesFollowTheirSeed)
{
    // One machine serves all three calls: a generator that just moved on would give a different
    // number the second time.
    ExpressionMachine m;
    const double first = m.eval(Expr({ Fn(13), N(10), Close }));
    EXPECT_GE(first, 0);
    EXPECT_LT(first, 10);
    EXPECT_EQ(m.eval(Expr({ Fn(13), N(10), Close })), first) << "reseeded from its argument";
    EXPECT_NE(m.eval(Expr({ Fn(13), N(11), Close })), first);
}

// Fn(5) reads a cell at a given byte offset of the current bank, while Fn(9) reads the bank byte
// by byte.
TEST(Expression, MemoryBankCells)
{
    ExpressionMachine m;
    auto& banks = m.engine.MemoryBanks;
    // Banks are selected counting from 1, so currentBank 3 is banks[2].
    banks.banks[2].bytes = { 0x01, 0x02, 0x03 };
    banks.currentBank = 3;
    banks.cellKind = 1;
    // With this cellKind a cell is two bytes, low byte first, and the argument counts bytes, not
    // cells: offset 1 takes 0x02 and 0x03, giving 0x0302. Offset 2 would need a fourth byte, so it
    // answers 0.
    EXPECT_EQ(m.eval(Expr({ Fn(5), N(1), Close })), 0x0302);
    EXPECT_EQ(m.eval(Expr({ Fn(5), N(2), Close })), 0) << "a cell running past the bank";
    EXPECT_EQ(m.eval(Expr({ Fn(5), N(-1), Close })), 0) << "before the bank";
    // Each call moves on by one byte, and after the third the last value repeats. The first call
    // gives 1, so the Fn(5) reads above didn't move this position.
    const double expected[] = { 1, 2, 3, 3, 3 };
    for (double e : expected)
        EXPECT_EQ(m.eval(Expr({ Fn(9), N(0), Close })), e);
}

} // namespace

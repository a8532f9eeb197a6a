// Assignments and operands run from a decoded copy of their bytes, made on
// their first run; these tests hold that copy to what the interpreter does
// (run alone on a machine of its own), and drop it whenever the bytes it
// came from are written.

#include "assembler.h"
#include "kiv/engine/register_compiler.h"
#include "kiv/engine/register_machine.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <tuple>

using namespace kiv;
using namespace kiv::test;

namespace {

// Variables x (1), y (2), r (3) numbers, s$ (4) a text, t (5) a numeric
// array of 4 elements, m (6) one of 3 by 4, u (7) one of 3 by 2 by 3.
struct CacheMachine : Machine {
    CacheMachine()
    {
        numberVariable("x");
        numberVariable("y");
        numberVariable("r");
        textVariable("s$");
        numericArray("t", { 3 });
        numericArray("m", { 2, 3 });
        numericArray("u", { 2, 1, 2 });
    }
    Address statements() { return engine.procedureAddress(10) + header::Size; }
    bool decoded(Address at) const { return engine.decodedCode().isDecoded(at); }
    void reset(double x, double y)
    {
        setNumber(X, x);
        setNumber(Y, y);
        setNumber(R, 0);
        setLocal(10, 2, 0);
        setLocal(10, 3, 4.5);
        for (int i = 0; i < 4; ++i)
            engine.blocks().pokeDouble(elementAddress(Tarr, i), 10 + i);
        for (int i = 0; i < 12; ++i)
            engine.blocks().pokeDouble(elementAddress(Marr, i), 0.5 * i - 2);
        for (int i = 0; i < 18; ++i)
            engine.blocks().pokeDouble(elementAddress(Uarr, i), 3 - i);
        engine.ScriptError = 0;
    }
    // Every value a statement may write: r, y, local 2 and the elements.
    std::vector<double> values()
    {
        std::vector<double> all { number(X), number(R), number(Y), local(10, 2), local(10, 3) };
        for (int i = 0; i < 4; ++i)
            all.push_back(engine.blocks().peekDouble(elementAddress(Tarr, i)));
        for (int i = 0; i < 12; ++i)
            all.push_back(engine.blocks().peekDouble(elementAddress(Marr, i)));
        return all;
    }
    static constexpr int X = 1, Y = 2, R = 3, S = 4, Tarr = 5, Marr = 6, Uarr = 7;
};
constexpr int X = CacheMachine::X, Y = CacheMachine::Y, R = CacheMachine::R;
constexpr int Tarr = CacheMachine::Tarr, Marr = CacheMachine::Marr, Uarr = CacheMachine::Uarr;

std::uint64_t bits(double value) { return std::bit_cast<std::uint64_t>(value); }

std::vector<std::uint64_t> bits(const std::vector<double>& values)
{
    std::vector<std::uint64_t> all;
    for (const double v : values)
        all.push_back(bits(v));
    return all;
}

// The value of an expression compiled from its bytes and run on the engine's
// running frame; false when the interpreter must compute it.
bool compiledValue(Engine& engine, const Code& expression, double& value)
{
    const Code bytes = Code::of({ operand::Expression }) + expression + Code::of({ operand::EndInArguments });
    regs::Program program;
    regs::ExpressionReads reads;
    const std::uint8_t* const end = bytes.bytes.data() + bytes.size();
    if (regs::compileListOperand(engine.blocks(), bytes.bytes.data(), end, program, reads) != end) {
        ADD_FAILURE() << "not compiled";
        return false;
    }
    return regs::run(engine, program, 0, value);
}

// Each expression assigned to r, for each pair of values of x and y: decoded,
// the same bits as interpreted.
void expectDecodedAsInterpreted(const std::vector<std::pair<std::string, Code>>& expressions,
    std::span<const std::pair<double, double>> values)
{
    for (const auto& [name, expression] : expressions) {
        for (const auto& [x, y] : values) {
            const std::string label = name + " with x " + std::to_string(x) + ", y " + std::to_string(y);
            CacheMachine interpreter;
            interpreter.install({ { 10, NumAssign(V(R), { expression }) } });
            interpreter.interpretOnly();
            interpreter.reset(x, y);
            interpreter.run();
            ASSERT_EQ(interpreter.engine.ScriptError, 0) << label;
            const auto interpreted = bits(interpreter.values());
            CacheMachine m;
            m.install({ { 10, NumAssign(V(R), { expression }) } });
            m.reset(x, y);
            m.run();
            ASSERT_EQ(m.engine.ScriptError, 0) << label;
            ASSERT_TRUE(m.decoded(m.statements())) << label;
            EXPECT_EQ(bits(m.values()), interpreted) << label;
        }
    }
}

TEST(DecodedCode, DecodedAssignmentsComputeWhatTheInterpreterComputes)
{
    const std::vector<std::pair<const char*, Code>> cases {
        { "left to right", NumAssign(V(R), { V(X), Add, N(1), Mul, N(2), Sub, V(Y), Div, N(4) }) },
        { "brackets", NumAssign(V(R), { V(X), Mul, Open, V(Y), Sub, Open, N(1), Add, V(X), Close, Close, Bar, V(Y) }) },
        { "brackets first", NumAssign(V(R), { Open, V(X), Add, V(Y), Close, Mul, V(X) }) },
        { "minus signs", NumAssign(V(R), { Minus(), V(X), Mul, Minus(), L(3), Sub, Minus(), Open, V(Y), Add, N(1), Close }) },
        { "negative zero", NumAssign(V(R), { Minus(), V(Y), Mul, N(0) }) },
        { "division by zero", NumAssign(V(R), { V(X), Div, N(0) }) },
        { "functions", NumAssign(V(R), { Fn(18), V(X), Close, Add, Minus(), Fn(4), V(Y), Close, Mul, Fn(17), N(60), Close }) },
        { "two arguments", NumAssign(V(R), { Fn(22), V(X), Add, N(1), Sep, V(Y), Close, Sub, Fn(29), N(2), Sep, V(X), Close }) },
        { "nested functions", NumAssign(V(R), { Fn(0), Fn(3), Fn(24), V(X), Sep, N(3), Close, Close, Div, N(7), Close }) },
        { "a local target", NumAssign(L(2), { L(3), Mul, V(X) }) },
        { "an element", NumAssign(V(R), { Elem(Tarr, { N(1) }), Add, N(1) }) },
        { "an element alone", NumAssign(V(R), { Elem(Tarr, { N(1) }) }) },
        { "a negated element alone of two dimensions", NumAssign(L(2), { Minus(), Elem(Marr, { N(2), N(3) }) }) },
        { "an element between operators", NumAssign(V(R), { V(X), Sub, Elem(Tarr, { N(2) }), Mul, V(X) }) },
        { "a negated element", NumAssign(V(R), { Minus(), Elem(Tarr, { N(3) }), Mul, N(2) }) },
        { "an index expression", NumAssign(V(R), { Elem(Tarr, { Code { V(X), Sub, N(4), Mul, N(0.5), Add, N(1) } }), Add, N(1) }) },
        { "an index truncated", NumAssign(V(R), { Elem(Tarr, { N(2.9) }), Add, Elem(Tarr, { N(-0.5) }) }) },
        { "a function in an index", NumAssign(V(R), { Elem(Tarr, { Code { Fn(22), N(1), Sep, Fn(4), V(Y), Close, Close } }) }) },
        { "an element in brackets", NumAssign(V(R), { V(X), Mul, Open, N(1), Add, Elem(Tarr, { N(2) }), Close }) },
        { "an element as a first argument", NumAssign(V(R), { Fn(24), Elem(Tarr, { N(3) }), Sep, N(4), Close, Add, Fn(4), Elem(Tarr, { N(0) }), Close }) },
        { "two dimensions", NumAssign(V(R), { Elem(Marr, { N(2), N(1) }), Sub, Elem(Marr, { Code { V(X), Sub, N(5) }, Code { V(X), Div, N(2) } }) }) },
        { "an element target", NumAssign(Elem(Tarr, { N(2) }), { V(X), Mul, N(3) }) },
        { "an element target of two dimensions", NumAssign(Elem(Marr, { N(1), Code { V(X), Sub, N(3) } }), { Elem(Marr, { N(1), N(3) }), Add, Elem(Tarr, { N(1) }) }) },
        { "an element from its own element", NumAssign(Elem(Tarr, { N(0) }), { Elem(Tarr, { N(0) }), Add, N(1) }) },
        { "an element opening a chain", NumAssign(V(R), { Elem(Marr, { Code { V(X), Sub, N(5) }, N(3) }), Mul, V(Y), Sub, Elem(Tarr, { N(2) }) }) },
        { "an element index of an element applied", NumAssign(V(R), { V(Y), Add, Elem(Tarr, { Elem(Marr, { N(2), N(3) }) }), Mul, V(X) }) },
        { "an element of an element", NumAssign(L(2), { Elem(Tarr, { Code { Elem(Tarr, { N(0) }), Sub, N(8) } }), Div, N(4) }) },
        { "an element index after another index", NumAssign(V(R), { V(Y), Sub, Elem(Marr, { N(1), Elem(Marr, { N(2), N(3) }) }), Mul, V(X) }) },
        { "a function alone", NumAssign(V(R), { Fn(22), V(X), Sep, L(3), Close }) },
        { "functions of a local and of a variable", NumAssign(V(R), { Fn(1), L(3), Close, Mul, Fn(15), V(X), Close }) },
        { "a function of a variable alone into a local", NumAssign(L(2), { Fn(14), V(X), Close }) },
        { "a function of a local alone", NumAssign(V(R), { Fn(0), L(3), Close }) },
        { "a negated function of a variable", NumAssign(V(R), { Minus(), Fn(21), V(Y), Close }) },
        { "a negated function alone into an element", NumAssign(Elem(Tarr, { N(1) }), { Minus(), Fn(4), V(Y), Close }) },
        { "groups in an index", NumAssign(V(R), { Elem(Tarr, { Code { Open, V(X), Mul, N(0), Close, Add, Open, N(1), Mul, N(2), Close } }), Add, N(1) }) },
        { "groups in a target's index", NumAssign(Elem(Tarr, { Code { N(1), Add, Open, V(X), Sub, N(6), Close } }), { V(X), Mul, N(3) }) },
        { "an element and a group", NumAssign(V(R), { Elem(Tarr, { N(1) }), Add, Open, V(X), Mul, N(2), Close }) },
        { "a group and an element", NumAssign(V(R), { V(Y), Sub, Open, V(X), Mul, N(2), Close, Add, Elem(Tarr, { N(3) }) }) },
    };
    for (const auto& [name, statement] : cases) {
        CacheMachine interpreter;
        interpreter.install({ { 10, statement } });
        interpreter.interpretOnly();
        interpreter.reset(6, -2.5);
        interpreter.run();
        ASSERT_EQ(interpreter.engine.ScriptError, 0) << name;
        EXPECT_FALSE(interpreter.decoded(interpreter.statements())) << name;
        const auto interpreted = bits(interpreter.values());
        const double raw = interpreter.engine.FormulaControl.LastRawResult;
        CacheMachine m;
        m.install({ { 10, statement } });
        m.reset(6, -2.5);
        m.run();
        ASSERT_EQ(m.engine.ScriptError, 0) << name;
        EXPECT_TRUE(m.decoded(m.statements())) << name << ": compiled on its first run";
        EXPECT_EQ(bits(m.values()), interpreted) << name;
        EXPECT_EQ(bits(m.engine.FormulaControl.LastRawResult), bits(raw)) << name;
        EXPECT_EQ(m.engine.AssignmentActive, 0) << name;
    }
}

// Every comparison stored into a variable, a local and an element, its sides
// single operands, sums and elements, on values that give equal sides, signed
// zeros, infinities and NaNs.
TEST(DecodedCode, ComparisonsStoredComputeWhatTheInterpreterComputes)
{
    const std::vector<std::pair<std::string, Code>> comparisons { { "=", Eq }, { "<>", Ne }, { "<", Lt }, { ">", Gt }, { "<=", Le }, { ">=", Ge } };
    const std::vector<std::pair<std::string, Code>> lefts {
        { "x", V(X) }, { "x+1", V(X) + Add + N(1) }, { "-t[1]", Minus() + Elem(Tarr, { N(1) }) }, { "(x*2)", Open + V(X) + Mul + N(2) + Close },
    };
    const std::vector<std::pair<std::string, Code>> rights {
        { "y", V(Y) }, { "7", N(7) }, { "V3", L(3) }, { "y-x|x", V(Y) + Sub + V(X) + Bar + V(X) }, { "ABS(y)", Fn(4) + V(Y) + Close }, { "t[2]", Elem(Tarr, { N(2) }) },
    };
    const std::vector<std::pair<std::string, Code>> targets { { "r", V(R) }, { "V2", L(2) }, { "t[3]", Elem(Tarr, { N(3) }) } };
    const std::pair<double, double> values[] = {
        { 6, -2.5 }, { 7, 7 }, { 0, -0.0 }, { 11, 12 }, { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() },
        { -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN() },
    };
    for (const auto& [t, target] : targets)
        for (const auto& [c, comparison] : comparisons)
            for (const auto& [l, left] : lefts)
                for (const auto& [r, right] : rights)
                    for (const auto& [x, y] : values) {
                        const std::string label = t + "=" + l + c + r + " with x " + std::to_string(x) + ", y " + std::to_string(y);
                        CacheMachine interpreter;
                        interpreter.install({ { 10, NumAssign(target, { left + comparison + right }) } });
                        interpreter.interpretOnly();
                        interpreter.reset(x, y);
                        interpreter.run();
                        ASSERT_EQ(interpreter.engine.ScriptError, 0) << label;
                        const auto interpreted = bits(interpreter.values());
                        const double accumulator = interpreter.engine.NumAccumulator;
                        CacheMachine m;
                        m.install({ { 10, NumAssign(target, { left + comparison + right }) } });
                        m.reset(x, y);
                        m.run();
                        ASSERT_EQ(m.engine.ScriptError, 0) << label;
                        ASSERT_TRUE(m.decoded(m.statements())) << label;
                        EXPECT_EQ(bits(m.values()), interpreted) << label;
                        EXPECT_EQ(bits(m.engine.NumAccumulator), bits(accumulator)) << label;
                    }
}

// Elements nested as deep as the interpreter opens them run decoded; one
// deeper stops every run where the interpreter stops.
TEST(DecodedCode, ElementsNestedPastTheInterpretersDepthStopAsInterpreted)
{
    const auto nested = [](int depth) {
        Code index = N(0);
        for (int i = 0; i < depth; ++i)
            index = Elem(Tarr, { index });
        return index;
    };
    for (const int depth : { 10, 11 }) {
        CacheMachine m;
        m.install({ { 10, NumAssign(Elem(Tarr, { N(0) }), { N(0) }) + NumAssign(V(R), { nested(depth), Add, N(1) }) } });
        for (int run = 0; run < 3; ++run) {
            m.reset(1, 2);
            m.run();
            if (depth == 10) {
                EXPECT_EQ(m.engine.ScriptError, 0) << depth;
                EXPECT_EQ(m.number(R), 1) << depth;
            } else {
                EXPECT_EQ(m.engine.ScriptError, error::BadExpression) << depth;
                EXPECT_EQ(m.number(R), 0) << depth;
            }
        }
        EXPECT_EQ(m.decoded(m.statements() + NumAssign(Elem(Tarr, { N(0) }), { N(0) }).size()), depth == 10) << depth;
    }
}

// Chains of one, two, three and four steps: every source, negated or not,
// every operator and every two plain operands applied in a row, on values
// that give zeros, infinities and NaNs.
TEST(DecodedCode, ChainsOfEveryShapeComputeWhatTheInterpreterComputes)
{
    const std::vector<std::pair<std::string, Code>> operands {
        { "x", V(X) }, { "-y", Minus() + V(Y) }, { "V3", L(3) }, { "-V3", Minus() + L(3) }, { "2", N(2) },
    };
    const std::vector<std::pair<std::string, Code>> operators { { "+", Add }, { "-", Sub }, { "*", Mul }, { "/", Div }, { "|", Bar } };
    const std::vector<std::pair<std::string, Code>> lasts { { "-0.5", N(-0.5) }, { "y", V(Y) } };
    std::vector<std::pair<std::string, Code>> chains;
    for (const auto& [a, first] : operands) {
        chains.emplace_back(a, first);
        for (const auto& [o, op] : operators) {
            for (const auto& [b, second] : operands) {
                chains.emplace_back(a + o + b, first + op + second);
                for (const auto& [o2, op2] : operators)
                    for (const auto& [c, third] : lasts)
                        chains.emplace_back(a + o + b + o2 + c, first + op + second + op2 + third);
            }
        }
    }
    chains.emplace_back("x*2-y/V3", V(X) + Mul + N(2) + Sub + V(Y) + Div + L(3));
    // A NaN literal of a payload of its own opening a sum or a product: of two
    // NaNs the result keeps the interpreter's.
    const Code ownNaN = N(std::bit_cast<double>(std::uint64_t { 0x7ff8000000000123 }));
    chains.emplace_back("NaN+x", ownNaN + Add + V(X));
    chains.emplace_back("NaN*x", ownNaN + Mul + V(X));
    chains.emplace_back("2*x*y+V3", N(2) + Mul + V(X) + Mul + V(Y) + Add + L(3));
    chains.emplace_back("2+-y*x", N(2) + Add + Minus() + V(Y) + Mul + V(X));
    // Four steps: each two plain operands applied one after the other, after
    // the first step, after a negated one or before a third, after a first
    // of each plain source.
    const std::vector<std::pair<std::string, Code>> plain { { "x", V(X) }, { "V3", L(3) }, { "2", N(2) } };
    const std::vector<std::pair<std::string, Code>> applying { { "+", Add }, { "-", Sub }, { "*", Mul }, { "/", Div } };
    for (const auto& [o, op] : applying)
        for (const auto& [b, second] : plain)
            for (const auto& [o2, op2] : applying)
                for (const auto& [c, third] : plain) {
                    chains.emplace_back("x" + o + b + o2 + c + "+-V3", V(X) + op + second + op2 + third + Add + Minus() + L(3));
                    chains.emplace_back("x--y" + o + b + o2 + c, V(X) + Sub + Minus() + V(Y) + op + second + op2 + third);
                    for (const auto& [a, first] : plain)
                        chains.emplace_back(a + o + b + o2 + c + "-y", first + op + second + op2 + third + Sub + V(Y));
                }
    const std::pair<double, double> values[] = { { 6, -2.5 }, { 0, -0.0 }, { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() } };
    for (const auto& [name, chain] : chains) {
        for (const auto& [x, y] : values) {
            const std::string label = name + " with x " + std::to_string(x) + ", y " + std::to_string(y);
            CacheMachine interpreter;
            interpreter.install({ { 10, NumAssign(V(R), { chain }) } });
            interpreter.interpretOnly();
            interpreter.reset(x, y);
            interpreter.run();
            ASSERT_EQ(interpreter.engine.ScriptError, 0) << label;
            const auto interpreted = bits(interpreter.values());
            const double raw = interpreter.engine.FormulaControl.LastRawResult;
            const double accumulator = interpreter.engine.NumAccumulator;
            const Address programCounter = interpreter.engine.ProgramCounter;
            CacheMachine m;
            m.install({ { 10, NumAssign(V(R), { chain }) } });
            m.engine.ExprArrayAddr = 1;
            m.reset(x, y);
            m.run();
            ASSERT_EQ(m.engine.ScriptError, 0) << label;
            ASSERT_TRUE(m.decoded(m.statements())) << label;
            EXPECT_EQ(bits(m.values()), interpreted) << label;
            EXPECT_EQ(bits(m.engine.FormulaControl.LastRawResult), bits(raw)) << label;
            EXPECT_EQ(bits(m.engine.NumAccumulator), bits(accumulator)) << label;
            EXPECT_EQ(m.engine.ProgramCounter, programCounter) << label;
            EXPECT_EQ(m.engine.ExprArrayAddr, 0) << label;
            EXPECT_EQ(m.engine.AssignmentActive, 0) << label;
        }
    }
}

// Expressions on the stack, whose steps run alone or with the steps after
// them: a plain operand pushed with each operand applied by each of the four
// operators, in a group that every operator joins to what comes before, on
// values that give zeros, infinities and NaNs.
TEST(DecodedCode, StackStepsComputeWhatTheInterpreterComputes)
{
    const std::vector<std::pair<std::string, Code>> operands {
        { "x", V(X) }, { "-y", Minus() + V(Y) }, { "V3", L(3) }, { "-V3", Minus() + L(3) }, { "2", N(2) },
    };
    const std::vector<std::pair<std::string, Code>> applied { { "+", Add }, { "-", Sub }, { "*", Mul }, { "/", Div } };
    const std::vector<std::pair<std::string, Code>> joining { { "+", Add }, { "-", Sub }, { "*", Mul }, { "/", Div }, { "|", Bar } };
    std::vector<std::pair<std::string, Code>> expressions;
    for (const auto& [a, first] : operands)
        for (const auto& [o, op] : applied)
            for (const auto& [b, second] : operands)
                for (const auto& [j, join] : joining)
                    expressions.emplace_back("y" + j + "(" + a + o + b + ")", V(Y) + join + Open + first + op + second + Close);
    const std::pair<double, double> values[] = { { 6, -2.5 }, { 0, -0.0 }, { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() } };
    expectDecodedAsInterpreted(expressions, values);
}

// A chain may hold groups, a plain operand with a plain operand applied to
// it in brackets, that an operator joins to the number before: after the
// first step or another group, after a first operand of each plain source
// and one applied, followed by operands applied, on values that
// give zeros, infinities and NaNs of both signs. Groups of other operands
// and groups joined by "|" run on the stack.
TEST(DecodedCode, GroupsInAChainComputeWhatTheInterpreterComputes)
{
    const std::vector<std::pair<std::string, Code>> plain { { "x", V(X) }, { "V3", L(3) }, { "2", N(2) } };
    const std::vector<std::pair<std::string, Code>> applying { { "+", Add }, { "-", Sub }, { "*", Mul }, { "/", Div } };
    std::vector<std::pair<std::string, Code>> expressions {
        { "(x*x)-(y*y)+x", Open + V(X) + Mul + V(X) + Close + Sub + Open + V(Y) + Mul + V(Y) + Close + Add + V(X) },
        { "(x*2)+(y*y)+(V3*V3)", Open + V(X) + Mul + N(2) + Close + Add + Open + V(Y) + Mul + V(Y) + Close + Add + Open + L(3) + Mul + L(3) + Close },
        { "x+(y-y)", V(X) + Add + Open + V(Y) + Sub + V(Y) + Close },
        { "(y-y)*(x+0)", Open + V(Y) + Sub + V(Y) + Close + Mul + Open + V(X) + Add + N(0) + Close },
        { "x*(y+1)/(V3-y)", V(X) + Mul + Open + V(Y) + Add + N(1) + Close + Div + Open + L(3) + Sub + V(Y) + Close },
        { "x+(-y*2)", V(X) + Add + Open + Minus() + V(Y) + Mul + N(2) + Close },
        { "x+(y*-V3)", V(X) + Add + Open + V(Y) + Mul + Minus() + L(3) + Close },
        { "(x*y)|(y*x)", Open + V(X) + Mul + V(Y) + Close + Bar + Open + V(Y) + Mul + V(X) + Close },
        { "x-(y*x*2)", V(X) + Sub + Open + V(Y) + Mul + V(X) + Mul + N(2) + Close },
    };
    const std::vector<std::pair<std::string, Code>> firsts { { "y", V(Y) }, { "V3", L(3) }, { "2", N(2) } };
    for (const auto& [f, first] : firsts)
        for (const auto& [a, pushed] : plain)
            for (const auto& [o, op] : applying)
                for (const auto& [b, applied] : plain)
                    for (const auto& [j, join] : applying)
                        expressions.emplace_back(f + "*x" + j + "(" + a + o + b + ")-V3", first + Mul + V(X) + join + Open + pushed + op + applied + Close + Sub + L(3));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const std::pair<double, double> values[] = { { 6, -2.5 }, { 0, -0.0 }, { nan, infinity }, { -nan, -infinity } };
    expectDecodedAsInterpreted(expressions, values);
}

// A division by a literal power of two, run as a product by its reciprocal,
// gives the quotient's bits: alone, in a chain, in a group and on the stack,
// by powers whose reciprocals are normal numbers and by others, on values
// whose quotients overflow, fall below the normal numbers or are NaNs.
TEST(DecodedCode, DivisionsByPowersOfTwoGiveTheQuotientsBits)
{
    const std::vector<std::pair<std::string, double>> divisors {
        { "2", 2 }, { "0.5", 0.5 }, { "-4", -4 }, { "1024", 1024 }, { "2^-1022", std::ldexp(1, -1022) }, { "2^1022", std::ldexp(1, 1022) },
        { "2^1023", std::ldexp(1, 1023) }, { "2^-1074", std::ldexp(1, -1074) }, { "3", 3 }, { "0.1", 0.1 }, { "0", 0 },
    };
    std::vector<std::pair<std::string, Code>> expressions;
    for (const auto& [d, divisor] : divisors) {
        expressions.emplace_back("x/" + d, V(X) + Div + N(divisor));
        expressions.emplace_back("y*x/" + d + "/" + d, V(Y) + Mul + V(X) + Div + N(divisor) + Div + N(divisor));
        expressions.emplace_back("y+(x/" + d + ")", V(Y) + Add + Open + V(X) + Div + N(divisor) + Close);
        expressions.emplace_back("y|(V3/" + d + ")-x", V(Y) + Bar + Open + L(3) + Div + N(divisor) + Close + Sub + V(X));
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const double largest = std::numeric_limits<double>::max();
    const double smallest = std::numeric_limits<double>::denorm_min();
    const std::pair<double, double> values[] = {
        { 6, -2.5 }, { -0.0, 3 }, { nan, infinity }, { -infinity, -nan }, { largest, smallest }, { 3 * smallest, -largest }, { std::ldexp(1.5, -1022), 1e-310 },
    };
    expectDecodedAsInterpreted(expressions, values);
}

// A function on the stack gives its value to what comes before it: pushed,
// or applied by the operator after it; its arguments plain operands or
// steps of their own, negated or not, of one argument or two, on values that
// give zeros, infinities and NaNs.
TEST(DecodedCode, FunctionsOnTheStackComputeWhatTheInterpreterComputes)
{
    const std::vector<std::pair<std::string, Code>> functions {
        { "ENT(y)", Fn(0) + V(Y) + Close },
        { "ENT(y/2)", Fn(0) + V(Y) + Div + N(2) + Close },
        { "-ABS(x-y)", Minus() + Fn(4) + V(X) + Sub + V(Y) + Close },
        { "MOD(x,3)", Fn(24) + V(X) + Sep + N(3) + Close },
        { "MAX(y*2,x)", Fn(22) + V(Y) + Mul + N(2) + Sep + V(X) + Close },
        { "-COS(x)", Minus() + Fn(17) + V(X) + Close },
    };
    const std::vector<std::pair<std::string, Code>> joining { { "+", Add }, { "-", Sub }, { "*", Mul }, { "/", Div }, { "|", Bar } };
    std::vector<std::pair<std::string, Code>> expressions;
    for (const auto& [f, function] : functions) {
        expressions.emplace_back(f, function);
        for (const auto& [j, join] : joining) {
            expressions.emplace_back("y" + j + f, V(Y) + join + function);
            expressions.emplace_back("x*2" + j + f + "-x", V(X) + Mul + N(2) + join + function + Sub + V(X));
            expressions.emplace_back(f + j + "(x+" + f + ")", function + join + Open + V(X) + Add + function + Close);
        }
    }
    const std::pair<double, double> values[] = { { 6, -2.5 }, { 0, -0.0 }, { -0.0, 0.5 }, { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() } };
    expectDecodedAsInterpreted(expressions, values);
}

// A chain reads each local at its frame's address, wherever the frame lies
// whole in one block: in the code area or another block; a frame across the
// code area's end or outside every block leaves the chain to the interpreter.
TEST(DecodedCode, ChainLocalsAreReadInPlaceWhereverTheFrameLiesWholeInABlock)
{
    CacheMachine m;
    m.install({ { 10, {} } });
    auto& blocks = m.engine.blocks();
    const Address codeEnd = layoutOf(Block::CodeArea).base + static_cast<Address>(layoutOf(Block::CodeArea).size);
    const Address heap = layoutOf(Block::TableHeap).base + 64;
    const std::pair<const char*, Address> frames[] = {
        { "a procedure's frame", m.engine.procedureAddress(10) + header::LocalsOffset },
        { "the last frame of the code area", codeEnd - 8 * operand::LocalCount },
        { "a frame across the code area's end", codeEnd - 16 },
        { "a frame in the table heap", heap },
        { "no frame", 0 },
    };
    // x is 3; l holds the locals, reads the ones the chain reads.
    struct Chain {
        const char* name;
        Code code;
        std::vector<int> reads;
        double (*value)(const double* l);
    };
    const Chain chains[] = {
        { "one local", L(1), { 1 }, [](const double* l) { return l[1]; } },
        { "two locals", L(1) + Add + L(0), { 0, 1 }, [](const double* l) { return l[1] + l[0]; } },
        { "two locals and a literal", L(0) + Mul + L(1) + Sub + N(2), { 0, 1 }, [](const double* l) { return l[0] * l[1] - 2; } },
        { "a negated last local", V(X) + Add + L(1) + Mul + N(3) + Sub + Minus() + L(9), { 1, 9 }, [](const double* l) { return (3 + l[1]) * 3 - -l[9]; } },
        // With elements, t[i] being 10 + i.
        { "a local then an element", L(9) + Add + Elem(Tarr, { N(1) }), { 9 }, [](const double* l) { return l[9] + 11; } },
        { "an element then locals", Elem(Tarr, { N(2) }) + Mul + L(1) + Sub + Minus() + L(0), { 0, 1 }, [](const double* l) { return 12 * l[1] - -l[0]; } },
        // -V0, -0.5, truncated toward zero: t[0].
        { "an element of a negated local then a literal", Elem(Tarr, { Minus() + L(0) }) + Sub + N(1), { 0 }, [](const double*) { return 10.0 - 1; } },
        { "a local beside an element's index", V(X) + Sub + L(2) + Add + Elem(Tarr, { V(X) }), { 2 }, [](const double* l) { return 3 - l[2] + 13; } },
        // V1 - 10, 0.5: t[0].
        { "a local with a literal applied as an element's index", Elem(Tarr, { L(1) + Sub + N(10) }) + Add + L(9), { 1, 9 }, [](const double* l) { return 10 + l[9]; } },
    };
    m.reset(3, 0);
    for (const auto& [frameName, frame] : frames) {
        // Local n holds 10 n + 0.5 wherever it lies in a block.
        double l[operand::LocalCount] = {};
        bool found[operand::LocalCount] = {};
        for (int n = 0; n < operand::LocalCount; ++n) {
            found[n] = blocks.data(frame + 8 * n, 8) != nullptr;
            if (found[n]) {
                l[n] = 10 * n + 0.5;
                blocks.pokeDouble(frame + 8 * n, l[n]);
            }
        }
        for (const auto& chain : chains) {
            const std::string label = std::string(frameName) + ", " + chain.name;
            // Read in place when the frame lies whole in one block; else the interpreter's to read.
            m.engine.setFrame(frame);
            const RunningFrame running = runningFrameAt(std::as_const(blocks), frame);
            for (const int n : chain.reads)
                ASSERT_TRUE(!running.locals || found[n]) << label;
            double value = -1;
            const bool ran = compiledValue(m.engine, chain.code, value);
            ASSERT_EQ(ran, running.locals != nullptr) << label;
            if (ran) {
                EXPECT_EQ(bits(value), bits(chain.value(l))) << label;
            }
        }
    }
}

// Chains with elements of one index and of more, nested or after operands,
// give their values run from their instructions.
TEST(DecodedCode, ChainsWithElementsGiveTheirValues)
{
    CacheMachine m;
    m.install({ { 10, {} } });
    m.reset(3, 0);
    auto& blocks = m.engine.blocks();
    const Address frame = m.engine.procedureAddress(10) + header::LocalsOffset;
    // Local n holds 10 n + 0.5; t[i] is 10 + i but t[3], 2, and t[2], 3; m[i, j] is 0.5 * (4i + j) - 2.
    for (int n = 0; n < operand::LocalCount; ++n)
        blocks.pokeDouble(frame + 8 * n, 10 * n + 0.5);
    blocks.pokeDouble(m.elementAddress(Tarr, 3), 2);
    blocks.pokeDouble(m.elementAddress(Tarr, 2), 3);
    struct Chain {
        const char* name;
        Code code;
        double value; // run from left to right; V0, 0.5, truncates toward zero
    };
    const Chain chains[] = {
        { "elements of one index", L(1) + Add + Elem(Tarr, { L(0) }) + Mul + Elem(Tarr, { N(2) }), (10.5 + 10) * 3 },
        { "an element of an element, then an operand", Elem(Tarr, { Elem(Tarr, { N(3) }) }) + Sub + L(0), 3 - 0.5 },
        { "an element of an operand with a literal applied", Elem(Tarr, { V(X) + Sub + N(1) }) + Add + L(1), 3 + 10.5 },
        { "an element of an element after an operand", V(X) + Sub + N(1) + Add + Elem(Tarr, { Elem(Tarr, { N(3) }) }), 2 + 3 },
        { "an element nested three deep after an operand", L(1) + Add + Elem(Tarr, { Elem(Tarr, { Elem(Tarr, { N(3) }) }) }), 10.5 + 2 },
        { "a local then an element of two indices", L(1) + Add + Elem(Marr, { N(1), N(2) }), 10.5 + 1 },
        { "an element of two indices, the last a local", L(2) + Sub + Elem(Marr, { N(2), L(0) }) + Mul + L(1), (20.5 - 2) * 10.5 },
        { "one of one index, then one of two", L(1) + Mul + Elem(Tarr, { N(2) }) + Add + Elem(Marr, { N(2), V(X) }) + Sub + L(0), 10.5 * 3 + 3.5 - 0.5 },
        { "an element of two indices, the last an element", L(1) + Add + Elem(Marr, { N(1), Elem(Tarr, { N(3) }) }), 10.5 + 1 },
    };
    m.engine.setFrame(frame);
    for (const auto& chain : chains) {
        double value = -1;
        ASSERT_TRUE(compiledValue(m.engine, chain.code, value)) << chain.name;
        EXPECT_EQ(bits(value), bits(chain.value)) << chain.name;
    }
}

// A negated group, a second argument and an index list each keep their own
// mark, whatever opens on the same level: elements, other groups, other lists.
TEST(DecodedCode, NegatedGroupsArgumentsAndIndexListsGiveTheirValues)
{
    // x = 6, y = -2.5, t[i] = 10 + i, m[i, j] = 0.5 * (4i + j) - 2.
    const std::vector<std::tuple<const char*, Code, double>> cases {
        { "a negated group", NumAssign(V(R), { Minus(), Open, Elem(Tarr, { N(1) }), Close }), -11 },
        { "a negated group going on", NumAssign(V(R), { Minus(), Open, Elem(Tarr, { N(1) }), Add, V(X), Close, Mul, N(2) }), -34 },
        { "a second argument", NumAssign(V(R), { Fn(22), N(1), Sep, Elem(Tarr, { N(2) }), Close }), 12 },
        { "a second argument in brackets", NumAssign(V(R), { Fn(22), N(1), Sep, Open, Elem(Tarr, { N(2) }), Close, Close }), 12 },
        { "both arguments", NumAssign(V(R), { Fn(29), Elem(Tarr, { N(0) }), Sep, Elem(Tarr, { N(0) }), Sub, N(8), Close }), 100 },
        { "a negated second argument", NumAssign(V(R), { Minus(), Fn(22), N(1), Sep, Minus(), Open, Elem(Tarr, { N(2) }), Close, Close }), -1 },
        { "a negated group as a negated second argument", NumAssign(V(R), { Minus(), Fn(22), N(1), Sep, Minus(), Open, V(Y), Close, Close }), -2.5 },
        { "a negated group as a second argument", NumAssign(V(R), { Fn(22), N(1), Sep, Minus(), Open, V(Y), Close, Close }), 2.5 },
        { "a negated group in a negated group", NumAssign(V(R), { Minus(), Open, Minus(), Open, V(Y), Close, Close }), -2.5 },
        { "a negated group going on in brackets", NumAssign(V(R), { Open, Minus(), Open, V(Y), Close, Add, N(1), Close }), 3.5 },
        { "a negated element as a second argument", NumAssign(V(R), { Fn(22), N(1), Sep, Minus(), Open, Elem(Tarr, { N(2) }), Close, Close }), 1 },
        { "an index after an operator", NumAssign(V(R), { Elem(Tarr, { Code { N(1), Add, Elem(Tarr, { N(0) }), Sub, N(9) } }) }), 12 },
        { "an index opening an index", NumAssign(V(R), { Elem(Tarr, { Code { Elem(Tarr, { N(0) }), Sub, N(9) } }) }), 11 },
        { "indices of two dimensions", NumAssign(V(R), { Elem(Marr, { Code { Elem(Tarr, { N(0) }), Sub, N(9) }, Code { N(1), Add, Elem(Tarr, { N(1) }), Sub, N(10) } }) }), 1 },
    };
    for (const auto& [name, statement, expected] : cases) {
        CacheMachine m;
        m.install({ { 10, statement } });
        for (int run = 0; run < 2; ++run) {
            m.reset(6, -2.5);
            m.run();
            EXPECT_EQ(m.engine.ScriptError, 0) << name << ", run " << run;
            EXPECT_EQ(m.number(R), expected) << name << ", run " << run;
        }
        EXPECT_TRUE(m.decoded(m.statements())) << name;
    }

    // t[1 + t[0] - 10] = -(t[3])
    CacheMachine m;
    m.install({ { 10, NumAssign(Elem(Tarr, { Code { N(1), Add, Elem(Tarr, { N(0) }), Sub, N(10) } }), { Minus(), Open, Elem(Tarr, { N(3) }), Close }) } });
    for (int run = 0; run < 2; ++run) {
        m.reset(6, -2.5);
        m.run();
        ASSERT_EQ(m.engine.ScriptError, 0) << "an element target, run " << run;
        EXPECT_EQ(m.engine.blocks().peekDouble(m.elementAddress(Tarr, 1)), -13) << "an element target, run " << run;
    }
    EXPECT_TRUE(m.decoded(m.statements()));
}

TEST(DecodedCode, StatementsTheCacheCannotHoldStayInterpreted)
{
    struct Case {
        const char* name;
        Code statement;
        std::int16_t error;
        double r;
    };
    const Case cases[] = {
        { "a comparison inside a bracket after an operator", NumAssign(V(R), { V(X), Mul, Open, V(Y), Lt, N(2), Close }), error::BadExpression, 0 },
        { "a comparison inside an index", NumAssign(V(R), { Elem(Tarr, { Code { V(X), Lt, V(Y) } }) }), 0, 1 },
        { "two comparisons", NumAssign(V(R), { V(X), Lt, V(Y), Lt, N(2) }), error::BadExpression, 0 },
        { "a text assignment to an element", TextAssign(ElemExpr({ Elem(Tarr, { N(1) }) }), 'X', T("abc")), 0, 0 },
    };
    for (const auto& c : cases) {
        CacheMachine m;
        m.install({ { 10, c.statement } });
        for (int run = 0; run < 3; ++run) {
            m.reset(1, 2);
            m.run();
            EXPECT_EQ(m.engine.ScriptError, c.error) << c.name;
            EXPECT_EQ(m.number(R), c.r) << c.name;
        }
        EXPECT_FALSE(m.decoded(m.statements())) << c.name;
    }
}

// What a run of several element statements leaves, with the indices x and y.
struct ElementOutcome {
    std::int16_t error;
    Address errorAddress;
    std::vector<std::uint64_t> values;
    Address programCounter;
};

// Indices and a change to the arrays made before the run.
struct ElementCase {
    const char* name;
    double x;
    double y;
    void (*change)(CacheMachine&);
};

// Each case run from decoded statements (decoded by two clean runs first,
// each after prepare) leaves what it leaves interpreted.
void expectDecodedElementsAsInterpreted(const Code& statements, std::span<const ElementCase> cases, void (*prepare)(CacheMachine&) = nullptr)
{
    const auto outcome = [&](CacheMachine& m, const ElementCase& c) {
        m.reset(c.x, c.y);
        c.change(m);
        m.run();
        // Where an error arose; an earlier run's is no part of the outcome.
        const Address errorAddress = m.engine.ScriptError != 0 ? m.engine.ErrorAddress : 0;
        return ElementOutcome { m.engine.ScriptError, errorAddress, bits(m.values()), m.engine.ProgramCounter };
    };
    for (const auto& c : cases) {
        CacheMachine interpreted;
        interpreted.install({ { 10, statements } });
        interpreted.interpretOnly();
        const ElementOutcome expected = outcome(interpreted, c);

        CacheMachine cached;
        cached.install({ { 10, statements } });
        for (int run = 0; run < 2; ++run) {
            cached.reset(1, 2);
            if (prepare)
                prepare(cached);
            cached.run();
            ASSERT_EQ(cached.engine.ScriptError, 0) << c.name;
        }
        ASSERT_TRUE(cached.decoded(cached.statements())) << c.name;
        const ElementOutcome got = outcome(cached, c);
        EXPECT_EQ(got.error, expected.error) << c.name;
        EXPECT_EQ(got.errorAddress, expected.errorAddress) << c.name;
        EXPECT_EQ(got.values, expected.values) << c.name;
        EXPECT_EQ(got.programCounter, expected.programCounter) << c.name;
    }
}

// Changes to the arrays made before a run of element statements.
void noChange(CacheMachine&) {}
void otherDimensions(CacheMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(Tarr) + variable::ValueOffset, 2); }
void textArray(CacheMachine& m)
{
    m.engine.blocks().pokeByte(variableRecordAddr(Tarr) + variable::KindOffset, variable::KindTextArray);
    m.engine.blocks().pokeByte(variableRecordAddr(Tarr) + variable::SlotOffset, 1);
}
template <int Array>
void numberInPlaceOf(CacheMachine& m) { m.engine.blocks().pokeByte(variableRecordAddr(Array) + variable::KindOffset, variable::KindNumber); }
void elementsOutsideTheMemory(CacheMachine& m) { m.engine.blocks().pokeInt32(variableRecordAddr(Marr) + variable::ValueOffset + 8, 16); }
void elementsOutsideTheTableHeap(CacheMachine& m)
{
    m.engine.blocks().pokeInt32(variableRecordAddr(Tarr) + variable::ValueOffset + 8, VariableTableAddr);
}
// Bound d of the array's head below 0, one past its dimensions included.
template <int Array, int D>
void negativeBound(CacheMachine& m)
{
    const Address block = m.engine.blocks().peekInt32(variableRecordAddr(Array) + variable::ValueOffset + 8);
    m.engine.blocks().pokeInt16(block + 2 * D, -1);
}
// The first bound of t's head made Bound.
template <int Bound>
void firstBoundOfT(CacheMachine& m)
{
    m.engine.blocks().pokeInt16(m.engine.blocks().peekInt32(variableRecordAddr(Tarr) + variable::ValueOffset + 8), Bound);
}
// The array's head the last bytes of the table heap, with no room for an element after it.
template <int Back>
void headAtTheHeapsEnd(CacheMachine& m)
{
    m.engine.blocks().pokeInt32(variableRecordAddr(Tarr) + variable::ValueOffset + 8, TableHeapAddr + layoutOf(Block::TableHeap).size - Back);
}

TEST(DecodedCode, OddElementsGiveTheInterpretersErrorsAndValues)
{
    const ElementCase cases[] = {
        { "indices in range", 2, 1, noChange },
        { "indices truncated toward zero", 2.9, -0.5, noChange },
        { "an index past its bound", 4, 1, noChange },
        { "a negative index", -1, 1, noChange },
        { "a NaN index", std::numeric_limits<double>::quiet_NaN(), 1, noChange },
        { "an index just above -1", -0.999, 1, noChange },
        { "an infinite index", std::numeric_limits<double>::infinity(), 1, noChange },
        { "a minus infinite index", -std::numeric_limits<double>::infinity(), 1, noChange },
        { "an index past every 16-bit bound", 40000, 1, noChange },
        { "an index past 2^63", 1e19, 1, noChange },
        { "an index at -2^63", -9223372036854775808.0, 1, noChange },
        { "a target index past its bound", 1, 7, noChange },
        { "a first index past its bound on the right", 1, 3, noChange },
        { "a first index of two past its bound", 3, 0, noChange },
        { "an array of another number of dimensions", 1, 1, otherDimensions },
        { "a text array", 1, 1, textArray },
        { "a number in place of the array", 1, 1, numberInPlaceOf<Tarr> },
        { "an element block outside the memory", 1, 1, elementsOutsideTheMemory },
        { "a negative bound", 1, 1, negativeBound<Tarr, 0> },
        { "a negative second bound", 1, 1, negativeBound<Marr, 1> },
        { "a negative bound past the dimensions", 1, 1, negativeBound<Tarr, 2> },
        { "a negative second bound of one dimension", 1, 1, negativeBound<Tarr, 1> },
        { "the lowest bound", 1, 1, firstBoundOfT<-32768> },
        { "a bound reaching past the heap", 2, 1, firstBoundOfT<32767> },
        { "an index within its bound past the heap", 9000, 1, firstBoundOfT<32767> },
        { "a head with no room for an element", 0, 0, headAtTheHeapsEnd<10> },
        { "a head with room for one element", 0, 0, headAtTheHeapsEnd<14> },
    };
    // r = t[x] + 1, t[y] = x * 2, m[x, y] = m[y, x] - 1, V2 = t[y], y = 9.
    const Code statements = NumAssign(V(R), { Elem(Tarr, { V(X) }), Add, N(1) })
        + NumAssign(Elem(Tarr, { V(Y) }), { V(X), Mul, N(2) })
        + NumAssign(Elem(Marr, { V(X), V(Y) }), { Elem(Marr, { V(Y), V(X) }), Sub, N(1) })
        + NumAssign(L(2), { Elem(Tarr, { V(Y) }) })
        + NumAssign(V(Y), { N(9) });
    expectDecodedElementsAsInterpreted(statements, cases);
}

// A decoded element write past the heap's written end goes back to the
// interpreter, whose write is noted: zeroing the heap clears it.
TEST(DecodedCode, ElementWritesPastTheHeapsWrittenEndAreCleared)
{
    CacheMachine m;
    m.install({ { 10, NumAssign(Elem(Tarr, { N(0) }), { V(X) }) } });
    for (int run = 0; run < 2; ++run) {
        m.reset(1, 2);
        m.run();
    }
    ASSERT_TRUE(m.decoded(m.statements()));
    m.reset(7, 2);
    const Address unwritten = TableHeapAddr + 0x8000;
    ASSERT_LT(m.engine.blocks().heapWrittenEnd(), 0x8000);
    m.engine.blocks().pokeInt32(variableRecordAddr(Tarr) + variable::ValueOffset + 8, unwritten);
    m.run();
    ASSERT_EQ(m.engine.ScriptError, 0);
    ASSERT_EQ(m.engine.blocks().peekDouble(unwritten + 6), 7);
    ASSERT_TRUE(m.engine.blocks().zeroBlock(TableHeapAddr, TableHeapUsed));
    EXPECT_EQ(m.engine.blocks().peekDouble(unwritten + 6), 0);
}

// Elements after the first operand run with the operands on one number.
TEST(DecodedCode, ElementsInAChainGiveTheInterpretersErrorsAndValues)
{
    const ElementCase cases[] = {
        { "indices in range", 2, 1, noChange },
        { "indices truncated toward zero", 2.9, -0.5, noChange },
        { "an index past its bound", 4, 1, noChange },
        { "a negative index", 1, -1, noChange },
        { "a NaN index", std::numeric_limits<double>::quiet_NaN(), 1, noChange },
        { "a second index past its bound", 1, 2, [](CacheMachine& m) {
              m.engine.blocks().pokeInt16(m.engine.blocks().peekInt32(variableRecordAddr(Marr) + variable::ValueOffset + 8) + 2, 0); } },
        { "an array of another number of dimensions", 1, 1, otherDimensions },
        { "a text array", 1, 1, textArray },
        { "a number in place of the array", 1, 1, numberInPlaceOf<Marr> },
        { "an element block outside the memory", 1, 1, elementsOutsideTheMemory },
        { "an element block outside the table heap", 1, 1, elementsOutsideTheTableHeap },
    };
    // r = y - t[x] * 2, then y = 1 + -m[y, x] + r, then r = -m[x, 1] * 2 + t[t[1] - 10] - y,
    // then r = -t[x] / y - m[1, x] + r, a chain opening with an element of one index.
    const Code statements = NumAssign(V(R), { V(Y), Sub, Elem(Tarr, { V(X) }), Mul, N(2) })
        + NumAssign(V(Y), { N(1), Add, Minus(), Elem(Marr, { V(Y), V(X) }), Add, V(R) })
        + NumAssign(V(R), { Minus(), Elem(Marr, { V(X), N(1) }), Mul, N(2), Add, Elem(Tarr, { Code { Elem(Tarr, { N(1) }), Sub, N(10) } }), Sub, V(Y) })
        + NumAssign(V(R), { Minus(), Elem(Tarr, { V(X) }), Div, V(Y), Sub, Elem(Marr, { N(1), V(X) }), Add, V(R) });
    expectDecodedElementsAsInterpreted(statements, cases);
}

// An element in a chain, of one index or two, applied by each operator,
// negated or not, its index an element or not, on values of x and y that
// give zeros, infinities and NaNs of either sign.
TEST(DecodedCode, ElementsAppliedInAChainKeepTheInterpretersBits)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const ElementCase cases[] = {
        { "numbers", 6, -2.5, noChange },
        { "two NaNs", NaN, -NaN, noChange },
        { "a NaN and an infinity", -NaN, Infinity, noChange },
        { "zeros", 0, -0.0, noChange },
        { "an infinity and a zero", -Infinity, 0, noChange },
    };
    // t[0] = x, t[1] = -y, then each element applied to what comes before.
    const Code statements = NumAssign(Elem(Tarr, { N(0) }), { V(X) })
        + NumAssign(Elem(Tarr, { N(1) }), { Minus(), V(Y) })
        + NumAssign(V(R), { V(Y), Add, Elem(Tarr, { N(0) }) })
        + NumAssign(Elem(Tarr, { N(2) }), { V(Y), Sub, Elem(Tarr, { N(1) }) })
        + NumAssign(Elem(Tarr, { N(3) }), { V(X), Mul, Elem(Tarr, { N(1) }), Add, Minus(), Elem(Tarr, { N(0) }) })
        + NumAssign(Elem(Marr, { N(0), N(0) }), { V(Y), Div, Elem(Tarr, { N(0) }) })
        + NumAssign(Elem(Marr, { N(0), N(1) }), { V(X), Bar, Elem(Tarr, { N(1) }) })
        + NumAssign(Elem(Marr, { N(0), N(2) }), { Minus(), Elem(Tarr, { N(0) }), Add, Minus(), Elem(Tarr, { N(1) }), Mul, Elem(Tarr, { N(0) }) })
        + NumAssign(Elem(Marr, { N(1), N(0) }), { V(Y), Sub, Elem(Tarr, { Elem(Marr, { N(2), N(3) }) }) })
        + NumAssign(Elem(Marr, { N(1), N(1) }), { V(X), Div, Minus(), Elem(Marr, { N(0), N(2) }), Mul, Elem(Marr, { N(0), N(0) }) });
    expectDecodedElementsAsInterpreted(statements, cases);
}

// t made to hold 3, 0, 1 and 2: elements that are indices of t.
void indicesInT(CacheMachine& m)
{
    const double held[] = { 3, 0, 1, 2 };
    for (int i = 0; i < 4; ++i)
        m.engine.blocks().pokeDouble(m.elementAddress(Tarr, i), held[i]);
}
template <void (*Then)(CacheMachine&)>
void indicesInTThen(CacheMachine& m)
{
    indicesInT(m);
    Then(m);
}
template <int I>
void tHoldsNaN(CacheMachine& m)
{
    indicesInT(m);
    m.engine.blocks().pokeDouble(m.elementAddress(Tarr, I), std::numeric_limits<double>::quiet_NaN());
}
template <int I>
void tHoldsMinusOne(CacheMachine& m)
{
    indicesInT(m);
    m.engine.blocks().pokeDouble(m.elementAddress(Tarr, I), -1);
}

// A variable, local or literal, negated or not, that is the one index of the
// element after it, applied by each operator, or the last of its indices; an
// element that is the one index of another, negated or not, nested three
// deep, beside another index.
TEST(DecodedCode, ElementsIndexedByTheStepBeforeGiveTheInterpretersErrorsAndValues)
{
    const ElementCase cases[] = {
        { "indices in range", 1, 1, indicesInT },
        { "indices truncated toward zero", 2.9, -0.5, indicesInT },
        { "zeros of either sign", -0.0, 2, indicesInT },
        { "elements past the bounds as indices", 1, 1, noChange },
        { "an index past its bound", 4, 1, indicesInT },
        { "a negative index", -1, 1, indicesInT },
        { "a NaN index", std::numeric_limits<double>::quiet_NaN(), 1, indicesInT },
        { "a negated index past its bound", 1, -7, indicesInT },
        { "a negated negative index", 1, 3, indicesInT },
        { "a NaN element as an index", 1, 1, tHoldsNaN<1> },
        { "a negative element as an index", 1, 1, tHoldsMinusOne<1> },
        { "an array of another number of dimensions", 1, 1, indicesInTThen<otherDimensions> },
        { "a text array", 1, 1, indicesInTThen<textArray> },
        { "a number in place of the array", 1, 1, indicesInTThen<numberInPlaceOf<Tarr>> },
        { "an element block outside the table heap", 1, 1, indicesInTThen<elementsOutsideTheTableHeap> },
        { "a negative bound", 1, 1, indicesInTThen<negativeBound<Tarr, 0>> },
        { "a head with room for one element", 0, 2, indicesInTThen<headAtTheHeapsEnd<14>> },
    };
    // V2 = x, V3 = y - 2, r = y - 2, then r = y + t[x] - t[-r] * t[V2] / t[-V3] | t[1] + t[x],
    // y = r - t[t[x]] * -t[t[V2]] + t[-t[1]] / t[t[t[x]]] + m[x, t[V2]],
    // r = t[t[x]] + y, r = t[t[x - 1]] * 2 - m[x, t[t[t[V2]]]], r = y + m[x, -V3] - u[x, 0, V2] * m[1, 2],
    // and t[1] = t[2] + t[t[3]]; after r = y - 2 first, r = y + t[t[-r]] - t[-t[1]] * -t[t[V2]] / t[t[-V3]] | t[t[x]]
    // (an operand, an element and the element it indexes, by each operator) and r = y - 2 again.
    const Code statements = NumAssign(L(2), { V(X) }) + NumAssign(L(3), { V(Y), Sub, N(2) }) + NumAssign(V(R), { V(Y), Sub, N(2) })
        + NumAssign(V(R), { V(Y), Add, Elem(Tarr, { Elem(Tarr, { Code { Minus(), V(R) } }) }), Sub, Elem(Tarr, { Code { Minus(), Elem(Tarr, { N(1) }) } }),
            Mul, Minus(), Elem(Tarr, { Elem(Tarr, { L(2) }) }), Div, Elem(Tarr, { Elem(Tarr, { Code { Minus(), L(3) } }) }),
            Bar, Elem(Tarr, { Elem(Tarr, { V(X) }) }) })
        + NumAssign(V(R), { V(Y), Sub, N(2) })
        + NumAssign(V(R), { V(Y), Add, Elem(Tarr, { V(X) }), Sub, Elem(Tarr, { Code { Minus(), V(R) } }), Mul, Elem(Tarr, { L(2) }),
            Div, Elem(Tarr, { Code { Minus(), L(3) } }), Bar, Elem(Tarr, { N(1) }), Add, Elem(Tarr, { V(X) }) })
        + NumAssign(V(Y), { V(R), Sub, Elem(Tarr, { Elem(Tarr, { V(X) }) }), Mul, Minus(), Elem(Tarr, { Elem(Tarr, { L(2) }) }),
            Add, Elem(Tarr, { Code { Minus(), Elem(Tarr, { N(1) }) } }), Div, Elem(Tarr, { Elem(Tarr, { Elem(Tarr, { V(X) }) }) }),
            Add, Elem(Marr, { V(X), Elem(Tarr, { L(2) }) }) })
        + NumAssign(V(R), { Elem(Tarr, { Elem(Tarr, { V(X) }) }), Add, V(Y) })
        + NumAssign(V(R), { Elem(Tarr, { Elem(Tarr, { Code { V(X), Sub, N(1) } }) }), Mul, N(2),
            Sub, Elem(Marr, { V(X), Elem(Tarr, { Elem(Tarr, { Elem(Tarr, { L(2) }) }) }) }) })
        + NumAssign(V(R), { V(Y), Add, Elem(Marr, { V(X), Code { Minus(), L(3) } }), Sub, Elem(CacheMachine::Uarr, { V(X), N(0), L(2) }),
            Mul, Elem(Marr, { N(1), N(2) }) })
        + NumAssign(Elem(Tarr, { N(1) }), { Elem(Tarr, { N(2) }), Add, Elem(Tarr, { Elem(Tarr, { N(3) }) }) });
    expectDecodedElementsAsInterpreted(statements, cases, indicesInT);
}

// An element read outside its bounds stops the run at its "]", as the
// interpreter stops, unless the assignment's target, which the interpreter
// reads first, stops it before: a target element outside its bounds, read
// before or after the value's, an element in the target's index.
TEST(DecodedCode, ElementsOutsideTheirBoundsStopWhereTheInterpreterStops)
{
    const ElementCase cases[] = {
        { "indices in range", 1, 2, noChange },
        { "a value's index past its bound", 1, 4, noChange },
        { "a value's negative index", 1, -1, noChange },
        { "a value's NaN index", 1, std::numeric_limits<double>::quiet_NaN(), noChange },
        { "a target's index and a value's past their bounds", 5, 2, noChange },
        { "a target's index past its bound, the value's within", 3, 2, noChange },
        { "a value's first index of two past its bound", 1, 3, noChange },
        { "a negative bound", 1, 2, negativeBound<Tarr, 0> },
        { "a negative bound past the dimensions", 1, 2, negativeBound<Tarr, 2> },
        { "a text array", 1, 2, textArray },
        { "an array of another number of dimensions", 1, 2, otherDimensions },
        { "an element block outside the memory", 1, 2, elementsOutsideTheMemory },
    };
    // r = x + t[y], t[x] = m[y, x], m[x, y] = t[y - 1], V2 = t[V2] * 2, r = t[x] + m[y - 1, x].
    const Code statements = NumAssign(V(R), { V(X), Add, Elem(Tarr, { V(Y) }) })
        + NumAssign(Elem(Tarr, { V(X) }), { Elem(Marr, { V(Y), V(X) }) })
        + NumAssign(Elem(Marr, { V(X), V(Y) }), { Elem(Tarr, { Code { V(Y), Sub, N(1) } }) })
        + NumAssign(L(2), { Elem(Tarr, { L(2) }), Mul, N(2) })
        + NumAssign(V(R), { Elem(Tarr, { V(X) }), Add, Elem(Marr, { Code { V(Y), Sub, N(1) }, V(X) }) });
    expectDecodedElementsAsInterpreted(statements, cases);
    const ElementCase targetCases[] = {
        { "indices in range", 1, 2, noChange },
        { "an index in the target's index past its bound", 1, 5, noChange },
        { "the value's index past its bound", 7, 2, noChange },
        { "the target's index past its bound", 3, 2, noChange },
        { "the target's index and the value's past their bounds", 3, 3, noChange },
    };
    // t[t[y] - 10] = t[x] + y, then m[t[x] - 10, 1] = t[y + 1].
    const Code targets = NumAssign(Elem(Tarr, { Code { Elem(Tarr, { V(Y) }), Sub, N(10) } }), { Elem(Tarr, { V(X) }), Add, V(Y) })
        + NumAssign(Elem(Marr, { Code { Elem(Tarr, { V(X) }), Sub, N(10) }, N(1) }), { Elem(Tarr, { Code { V(Y), Add, N(1) } }) });
    expectDecodedElementsAsInterpreted(targets, targetCases);
}

// An element stored from a chain that opens with it is found once.
TEST(DecodedCode, AnElementStoredFromItsOwnValueGivesTheInterpretersErrorsAndValues)
{
    const ElementCase cases[] = {
        { "indices in range", 2, 1, noChange },
        { "indices truncated toward zero", 2.9, -0.5, noChange },
        { "an index past its bound", 4, 1, noChange },
        { "a negative index", -1, 1, noChange },
        { "a NaN index", std::numeric_limits<double>::quiet_NaN(), 1, noChange },
        { "a later element's index past its bound", 1, 7, noChange },
        { "an array of another number of dimensions", 1, 1, otherDimensions },
        { "a text array", 1, 1, textArray },
        { "a number in place of the array", 1, 1, numberInPlaceOf<Tarr> },
        { "an element block outside the table heap", 1, 1, elementsOutsideTheTableHeap },
        { "a head with room for one element", 0, 0, headAtTheHeapsEnd<14> },
    };
    // t[3] = t[y] + 1 and t[V2] = t[-V2] + 1 (V2 is 0), which open with another
    // element, then t[x] = t[x] + y, t[2] = -t[2] * x - t[y], t[V2] = t[V2] - 1,
    // t[y] = -t[y] * -V2 and t[1] = t[1] / -x.
    const Code statements = NumAssign(Elem(Tarr, { N(3) }), { Elem(Tarr, { V(Y) }), Add, N(1) })
        + NumAssign(Elem(Tarr, { L(2) }), { Elem(Tarr, { Code { Minus(), L(2) } }), Add, N(1) })
        + NumAssign(Elem(Tarr, { V(X) }), { Elem(Tarr, { V(X) }), Add, V(Y) })
        + NumAssign(Elem(Tarr, { N(2) }), { Minus(), Elem(Tarr, { N(2) }), Mul, V(X), Sub, Elem(Tarr, { V(Y) }) })
        + NumAssign(Elem(Tarr, { L(2) }), { Elem(Tarr, { L(2) }), Sub, N(1) })
        + NumAssign(Elem(Tarr, { V(Y) }), { Minus(), Elem(Tarr, { V(Y) }), Mul, Minus(), L(2) })
        + NumAssign(Elem(Tarr, { N(1) }), { Elem(Tarr, { N(1) }), Div, Minus(), V(X) });
    expectDecodedElementsAsInterpreted(statements, cases);
}

// An element stored from itself with one variable, local or literal applied,
// negated or not, by each operator.
TEST(DecodedCode, AnElementGivenOneStepAppliedToItselfGivesTheInterpretersErrorsAndValues)
{
    const ElementCase cases[] = {
        { "an index in range", 1, 2, noChange },
        { "an index truncated toward zero", 2.9, -0.5, noChange },
        { "an index past its bound", 4, 1, noChange },
        { "a text array", 1, 1, textArray },
        { "a number in place of the array", 1, 1, numberInPlaceOf<Tarr> },
    };
    // t[x] = t[x] o s for each operator o, a statement for each s of y, -y, local 3, -local 3 and 3.
    const Code sources[] = { V(Y), Code { Minus(), V(Y) }, L(3), Code { Minus(), L(3) }, N(3) };
    for (const Code& o : { Add, Sub, Mul, Div, Bar }) {
        Code statements;
        for (const Code& source : sources)
            statements += NumAssign(Elem(Tarr, { V(X) }), { Elem(Tarr, { V(X) }), o, source });
        expectDecodedElementsAsInterpreted(statements, cases);
    }
}

// x's record made to hold something other than a number.
template <int Kind, int Marker>
void xHolds(CacheMachine& m)
{
    m.engine.blocks().pokeByte(variableRecordAddr(X) + variable::KindOffset, Kind);
    m.engine.blocks().pokeByte(variableRecordAddr(X) + variable::SlotOffset, Marker);
}

// A target of each kind stored from one variable, local or literal, negated or not.
TEST(DecodedCode, AStoreOfOneOperandGivesTheInterpretersErrorsAndValues)
{
    const ElementCase cases[] = {
        { "indices in range", 1.5, 1, noChange },
        { "a negative zero", -0.0, 1, noChange },
        { "a NaN", std::numeric_limits<double>::quiet_NaN(), 2, noChange },
        { "an infinity", -std::numeric_limits<double>::infinity(), 2.5, noChange },
        { "an index past its bound", 1, 4, noChange },
        { "a negative index", 1, -1, noChange },
        { "a chain index below 0", 1, 0, noChange },
        { "an unassigned value", 1, 1, xHolds<variable::KindNumber, operand::Absent> },
        { "a text value", 1, 1, xHolds<variable::KindText, 4> },
        { "a value with a bad marker", 1, 1, xHolds<variable::KindNumber, 0x12> },
        { "an array of another number of dimensions", 1, 1, otherDimensions },
        { "a text array", 1, 1, textArray },
        { "a number in place of the array", 1, 1, numberInPlaceOf<Tarr> },
        { "an element block outside the table heap", 1, 1, elementsOutsideTheTableHeap },
    };
    // V2 = x + 1, t[y] = x, t[V2] = -x, m[y, 1] = V3, t[y - 1] = -V3,
    // m[y - 1, 1 * 2] = 2.5, V3 = x, then y = 9: each element stored apart.
    const Code statements = NumAssign(L(2), { V(X), Add, N(1) }) + NumAssign(Elem(Tarr, { V(Y) }), { V(X) })
        + NumAssign(Elem(Tarr, { L(2) }), { Minus(), V(X) })
        + NumAssign(Elem(Marr, { V(Y), N(1) }), { L(3) })
        + NumAssign(Elem(Tarr, { Code { V(Y), Sub, N(1) } }), { Minus(), L(3) })
        + NumAssign(Elem(Marr, { Code { V(Y), Sub, N(1) }, Code { N(1), Mul, N(2) } }), { N(2.5) })
        + NumAssign(L(3), { V(X) }) + NumAssign(V(Y), { N(9) });
    expectDecodedElementsAsInterpreted(statements, cases);
}

// A chain that opens with a variable or local, negated or not, or a literal,
// and a literal applied to it by each operator: the index of an element,
// negated or not, itself the index of another or not, or the number an
// element is applied to.
TEST(DecodedCode, AChainOpeningWithALiteralAppliedGivesTheInterpretersErrorsAndValues)
{
    const ElementCase cases[] = {
        { "a NaN element as an index", 1, 2, tHoldsNaN<1> },
        { "a negative element as an index", 1, 2, tHoldsMinusOne<3> },
        { "indices in range", 1, 2, indicesInT },
        { "indices truncated toward zero", 0.5, 2.9, indicesInT },
        { "an index past its bound", 3, 1, indicesInT },
        { "a negative index", -1.5, 1, indicesInT },
        { "a NaN", std::numeric_limits<double>::quiet_NaN(), 1, indicesInT },
        { "an infinity", std::numeric_limits<double>::infinity(), 1, indicesInT },
        { "an unassigned value", 1, 1, indicesInTThen<xHolds<variable::KindNumber, operand::Absent>> },
        { "a text value", 1, 1, indicesInTThen<xHolds<variable::KindText, 4>> },
        { "a text array", 1, 1, indicesInTThen<textArray> },
    };
    // V2 = y, V3 = -x, then each added to r: t[x + 1], t[-x - -2] * 2,
    // t[V2 * 0.5] + y, t[-V3 / 2] - t[3 - 1], -x * 3 - t[V2], t[-t[x * 1]] - y,
    // -t[t[-V3 / 2]], t[t[t[x - 1]]], t[t[V2 + -1]] + t[y]; then y = x + 1 + t[y].
    const Code statements = NumAssign(L(2), { V(Y) }) + NumAssign(L(3), { Minus(), V(X) })
        + NumAssign(V(R), { Elem(Tarr, { Code { V(X), Add, N(1) } }), Add, V(R) })
        + NumAssign(V(R), { Elem(Tarr, { Code { Minus(), V(X), Sub, N(-2) } }), Mul, N(2), Add, V(R) })
        + NumAssign(V(R), { Elem(Tarr, { Code { L(2), Mul, N(0.5) } }), Add, V(Y), Add, V(R) })
        + NumAssign(V(R), { Elem(Tarr, { Code { Minus(), L(3), Div, N(2) } }), Sub, Elem(Tarr, { Code { N(3), Sub, N(1) } }), Add, V(R) })
        + NumAssign(V(R), { Minus(), V(X), Mul, N(3), Sub, Elem(Tarr, { L(2) }), Add, V(R) })
        + NumAssign(V(R), { Elem(Tarr, { Code { Minus(), Elem(Tarr, { Code { V(X), Mul, N(1) } }) } }), Sub, V(Y), Add, V(R) })
        + NumAssign(V(R), { Minus(), Elem(Tarr, { Elem(Tarr, { Code { Minus(), L(3), Div, N(2) } }) }), Add, V(R) })
        + NumAssign(V(R), { Elem(Tarr, { Elem(Tarr, { Elem(Tarr, { Code { V(X), Sub, N(1) } }) }) }), Add, V(R) })
        + NumAssign(V(R), { Elem(Tarr, { Elem(Tarr, { Code { L(2), Add, N(-1) } }) }), Add, Elem(Tarr, { V(Y) }), Add, V(R) })
        + NumAssign(V(Y), { V(X), Add, N(1), Add, Elem(Tarr, { V(Y) }) });
    expectDecodedElementsAsInterpreted(statements, cases, indicesInT);
}

// An element alone, its indices variables, runs without the stack.
TEST(DecodedCode, AnElementAloneGivesTheInterpretersErrorsAndValues)
{
    const ElementCase cases[] = {
        { "indices in range", 2, 1, noChange },
        { "indices truncated toward zero", 2.9, -0.5, noChange },
        { "an index past its bound", 4, 1, noChange },
        { "a negative index", 1, -1, noChange },
        { "a NaN index", std::numeric_limits<double>::quiet_NaN(), 1, noChange },
        { "a text array", 1, 1, textArray },
        { "a number in place of the array", 1, 1, numberInPlaceOf<Marr> },
        { "an element block outside the table heap", 1, 1, elementsOutsideTheTableHeap },
    };
    // r = t[x], then y = -m[y, x], then x = -t[V2] (V2 is 0), then y = t[V2].
    const Code statements = NumAssign(V(R), { Elem(Tarr, { V(X) }) }) + NumAssign(V(Y), { Minus(), Elem(Marr, { V(Y), V(X) }) })
        + NumAssign(V(X), { Minus(), Elem(Tarr, { L(2) }) }) + NumAssign(V(Y), { Elem(Tarr, { L(2) }) });
    expectDecodedElementsAsInterpreted(statements, cases);
}

// Negated variables as indices, read as such wherever a plain index is read:
// decoded from negative x and y, whose negations are in range.
TEST(DecodedCode, NegatedVariableIndicesGiveTheInterpretersErrorsAndValues)
{
    const ElementCase cases[] = {
        { "negated indices in range", -2, -1, noChange },
        { "indices in range whose negations are not", 2, 1, noChange },
        { "negated indices truncated toward zero", -2.5, -0.5, noChange },
        { "a negated index past its bound", -4, -1, noChange },
        { "a NaN index", std::numeric_limits<double>::quiet_NaN(), -1, noChange },
    };
    // r = t[-x], t[-y] = x, r = m[-y, -x], m[-x, -y] = r, then r = x * (t[-y] - 1).
    const Code statements = NumAssign(V(R), { Elem(Tarr, { Code { Minus(), V(X) } }) })
        + NumAssign(Elem(Tarr, { Code { Minus(), V(Y) } }), { V(X) })
        + NumAssign(V(R), { Elem(Marr, { Code { Minus(), V(Y) }, Code { Minus(), V(X) } }) })
        + NumAssign(Elem(Marr, { Code { Minus(), V(X) }, Code { Minus(), V(Y) } }), { V(R) })
        + NumAssign(V(R), { V(X), Mul, Open, Elem(Tarr, { Code { Minus(), V(Y) } }), Sub, N(1), Close });
    expectDecodedElementsAsInterpreted(statements, cases, [](CacheMachine& m) {
        m.setNumber(CacheMachine::X, -1);
        m.setNumber(CacheMachine::Y, -2);
    });
}

// An element whose one index is a chain, read or written, runs without the stack.
// An element target whose one index is a chain of two operands, then
// perhaps a literal applied, by each operator.
TEST(DecodedCode, ElementTargetsOfShortChainIndicesGiveTheInterpretersErrorsAndValues)
{
    const ElementCase cases[] = {
        { "indices in range", 2, 1, noChange },
        { "indices truncated toward zero", 2.9, 0.5, noChange },
        { "zeros", 0, 2, noChange },
        { "an index past its bound", 4, 1, noChange },
        { "a negative index", -1, 1, noChange },
        { "a NaN index", std::numeric_limits<double>::quiet_NaN(), 1, noChange },
        { "a number in place of the array", 1, 1, numberInPlaceOf<Tarr> },
    };
    // t[x + y - 2] = x, t[V2 + x * 1] = 6 (V2 is 0), t[y * x / 2] = y, t[x / y + 0.5] = -x, t[x * y] = 4.
    const Code statements = NumAssign(Elem(Tarr, { Code { V(X), Add, V(Y), Sub, N(2) } }), { V(X) })
        + NumAssign(Elem(Tarr, { Code { L(2), Add, V(X), Mul, N(1) } }), { N(6) })
        + NumAssign(Elem(Tarr, { Code { V(Y), Mul, V(X), Div, N(2) } }), { V(Y) })
        + NumAssign(Elem(Tarr, { Code { V(X), Div, V(Y), Add, N(0.5) } }), { Minus(), V(X) })
        + NumAssign(Elem(Tarr, { Code { V(X), Mul, V(Y) } }), { N(4) });
    expectDecodedElementsAsInterpreted(statements, cases);
}

// An element target of one index read from a variable or a local, its value computed.
TEST(DecodedCode, ElementTargetsOfOneVariableOrLocalIndexGiveTheInterpretersErrorsAndValues)
{
    const ElementCase cases[] = {
        { "indices in range", 2, 1, noChange },
        { "indices truncated toward zero", 2.9, 0.5, noChange },
        { "an index past its bound", 4, 1, noChange },
        { "a negative index", -1, 1, noChange },
        { "a NaN index", std::numeric_limits<double>::quiet_NaN(), 1, noChange },
        { "a text array", 1, 1, textArray },
        { "a number in place of the array", 1, 1, numberInPlaceOf<Tarr> },
    };
    // V2 = x, t[V2] = y + 1, t[y] = V2 * 2, t[x] = -t[y], r = 9.
    const Code statements = NumAssign(L(2), { V(X) }) + NumAssign(Elem(Tarr, { L(2) }), { V(Y), Add, N(1) })
        + NumAssign(Elem(Tarr, { V(Y) }), { L(2), Mul, N(2) }) + NumAssign(Elem(Tarr, { V(X) }), { Minus(), Elem(Tarr, { V(Y) }) })
        + NumAssign(V(R), { N(9) });
    expectDecodedElementsAsInterpreted(statements, cases);
}

TEST(DecodedCode, AnElementOfAChainIndexGivesTheInterpretersErrorsAndValues)
{
    const ElementCase cases[] = {
        { "indices in range", 2, 1, noChange },
        { "indices truncated toward zero", 0.1, -1.5, noChange },
        { "an index past its bound", -1, 3, noChange },
        { "a negative index", 4, -2.5, noChange },
        { "a NaN index", std::numeric_limits<double>::quiet_NaN(), 1, noChange },
        { "a text array", 1, 1, textArray },
        { "a number in place of the array", 1, 1, numberInPlaceOf<Tarr> },
        { "an element block outside the table heap", 1, 1, elementsOutsideTheTableHeap },
    };
    // r = t[3 - x], then stores whose index is a chain of variables, locals
    // and literals (V2 is 0, V3 4.5), of two steps or with a literal applied:
    // t[x + y] = y, t[V2 + x] = x, t[y - x + 1] = 3, t[V3 - y / 2] = r,
    // t[x * V3 / 3] = 1, t[V3 * V2] = y, t[1 + y] = x, t[y + 1] = x * 2,
    // then y = 9.
    const Code statements = NumAssign(V(R), { Elem(Tarr, { Code { N(3), Sub, V(X) } }) })
        + NumAssign(Elem(Tarr, { Code { V(X), Add, V(Y) } }), { V(Y) })
        + NumAssign(Elem(Tarr, { Code { L(2), Add, V(X) } }), { V(X) })
        + NumAssign(Elem(Tarr, { Code { V(Y), Sub, V(X), Add, N(1) } }), { N(3) })
        + NumAssign(Elem(Tarr, { Code { L(3), Sub, V(Y), Div, N(2) } }), { V(R) })
        + NumAssign(Elem(Tarr, { Code { V(X), Mul, L(3), Div, N(3) } }), { N(1) })
        + NumAssign(Elem(Tarr, { Code { L(3), Mul, L(2) } }), { V(Y) })
        + NumAssign(Elem(Tarr, { Code { N(1), Add, V(Y) } }), { V(X) })
        + NumAssign(Elem(Tarr, { Code { V(Y), Add, N(1) } }), { V(X), Mul, N(2) }) + NumAssign(V(Y), { N(9) });
    expectDecodedElementsAsInterpreted(statements, cases);
}

// Elements of one, two and three indices on the stack, each index a plain
// operand or one with another applied: pushed, applied, negated.
TEST(DecodedCode, ElementsOnTheStackGiveTheInterpretersErrorsAndValues)
{
    const ElementCase cases[] = {
        { "indices in range", 1, 0, noChange },
        { "indices truncated toward zero", 2.9, -0.5, noChange },
        { "an index past its bound", 4, 1, noChange },
        { "a second index past its bound", 2, 1, noChange },
        { "a negative index", 1, -1, noChange },
        { "a NaN index", std::numeric_limits<double>::quiet_NaN(), 1, noChange },
        { "an array of another number of dimensions", 1, 1, otherDimensions },
        { "a text array", 1, 1, textArray },
        { "a number in place of the array", 1, 1, numberInPlaceOf<Marr> },
        { "an element block outside the memory", 1, 1, elementsOutsideTheMemory },
        { "an element block outside the table heap", 1, 1, elementsOutsideTheTableHeap },
    };
    // r = x * (t[y] - 1), then r = V3 / (2 - m[x, y]) + (r | m[x - 1, y / 2]), then
    // r = -u[y, x, 2] * (r + 1) - (1 | t[V3 - 4.5]) * u[y * 1, x, 1 - -x], then
    // r = (r - 1) * m[(x + 1) * 1 - 1, y * 1 + 0] - (2 | -t[y * 1 - 0]): indices
    // of three steps, on the stack below the element.
    const Code statements = NumAssign(V(R), { V(X), Mul, Open, Elem(Tarr, { V(Y) }), Sub, N(1), Close })
        + NumAssign(V(R), { L(3), Div, Open, N(2), Sub, Elem(Marr, { V(X), V(Y) }), Close, Add, Open, V(R), Bar, Elem(Marr, { Code { V(X), Sub, N(1) }, Code { V(Y), Div, N(2) } }), Close })
        + NumAssign(V(R), { Minus(), Elem(Uarr, { V(Y), V(X), N(2) }), Mul, Open, V(R), Add, N(1), Close, Sub, Open, N(1), Bar, Elem(Tarr, { Code { L(3), Sub, N(4.5) } }), Close,
                              Mul, Elem(Uarr, { Code { V(Y), Mul, N(1) }, V(X), Code { N(1), Sub, Minus(), V(X) } }) })
        + NumAssign(V(R), { Open, V(R), Sub, N(1), Close, Mul, Elem(Marr, { Code { Open, V(X), Add, N(1), Close, Mul, N(1), Sub, N(1) }, Code { V(Y), Mul, N(1), Add, N(0) } }),
                              Sub, Open, N(2), Bar, Minus(), Elem(Tarr, { Code { V(Y), Mul, N(1), Sub, N(0) } }), Close });
    expectDecodedElementsAsInterpreted(statements, cases);
}

// What a run leaves after one assignment of r from x, and the error it sets.
struct Outcome {
    std::int16_t error;
    Address errorAddress;
    double r;
    std::uint8_t rMarker;
    Address programCounter;
};

TEST(DecodedCode, OddVariablesGiveTheInterpretersErrorsAndValues)
{
    struct Case {
        const char* name;
        int variable;
        int kind;
        int marker;
    };
    const Case cases[] = {
        { "an unassigned operand reads 0", X, variable::KindNumber, operand::Absent },
        { "an operand with a bad marker", X, variable::KindNumber, 0x12 },
        { "a text operand reads 0", X, variable::KindText, 4 },
        { "an array operand reads 0", X, variable::KindNumericArray, 0 },
        { "a text target", R, variable::KindText, 4 },
        { "a target with a bad marker", R, variable::KindNumber, 0x77 },
        { "an array target", R, variable::KindNumericArray, 1 },
        { "an unassigned target", R, variable::KindNumber, operand::Absent },
    };
    // A variable's target is checked by each runner: on a chain of each shape
    // the fetch loop tells apart, on the stack, a function, an element, a chain
    // with elements; an element's index, read from its record, too.
    const Code assignments[] = {
        NumAssign(V(R), { V(X), Add, N(1) }),
        NumAssign(V(R), { V(X), Div, N(2) }),
        NumAssign(V(R), { V(X) }),
        NumAssign(V(R), { N(4) }),
        NumAssign(V(R), { L(3) }),
        NumAssign(V(R), { V(X), Mul, V(X), Sub, N(1) }),
        NumAssign(V(R), { V(X), Add, N(1), Mul, V(X), Sub, N(2) }),
        NumAssign(V(R), { N(2), Mul, V(X), Mul, V(X), Add, N(1) }),
        NumAssign(V(R), { Open, V(X), Add, N(1), Close, Mul, Open, V(X), Sub, N(2), Close }),
        NumAssign(V(R), { Fn(18), V(X), Close }),
        NumAssign(V(R), { Fn(14), V(X), Close }),
        NumAssign(V(R), { Fn(4), V(X), Close, Add, N(1) }),
        NumAssign(V(R), { Elem(Tarr, { N(1) }) }),
        NumAssign(V(R), { Elem(Tarr, { V(X) }) }),
        NumAssign(V(R), { V(X), Add, Elem(Tarr, { N(1) }) }),
        NumAssign(Elem(Tarr, { V(X) }), { N(4) }) + NumAssign(V(R), { Elem(Tarr, { N(0) }) }),
        NumAssign(V(R), { V(X), Lt, N(3) }),
        NumAssign(V(R), { N(3), Ne, V(X), Add, N(1) }),
        NumAssign(Elem(Tarr, { V(X) }), { V(X), Ge, N(2) }),
        NumAssign(V(R), { Minus(), V(X), Add, N(1) }),
        NumAssign(V(R), { L(3), Add, V(X) }),
        NumAssign(V(R), { V(X), Bar, N(2) }),
        NumAssign(V(R), { Fn(24), V(X), Sep, N(4), Close }),
        NumAssign(Elem(Tarr, { Code { V(X), Sub, N(2) } }), { N(4) }),
        NumAssign(Elem(Tarr, { N(1) }), { V(X), Mul, Elem(Tarr, { V(X) }) }),
    };
    const auto outcome = [&](CacheMachine& m, const Case& c, double x) {
        const Address record = variableRecordAddr(c.variable);
        m.reset(x, 0);
        m.engine.blocks().pokeByte(record + variable::KindOffset, c.kind);
        m.engine.blocks().pokeByte(record + variable::SlotOffset, c.marker);
        m.run();
        const Address r = variableRecordAddr(R);
        // Where an error arose; an earlier run's is no part of the outcome.
        const Address errorAddress = m.engine.ScriptError != 0 ? m.engine.ErrorAddress : 0;
        return Outcome { m.engine.ScriptError, errorAddress, m.engine.blocks().peekDouble(r + variable::ValueOffset),
            m.engine.blocks().peekByte(r + variable::SlotOffset), m.engine.ProgramCounter };
    };
    // x 5, past t's bound, and 2, within it.
    for (std::size_t v = 0; v < std::size(assignments); ++v) {
        const Code statement = assignments[v] + NumAssign(V(Y), { N(9) });
        for (const auto& c : cases) {
            for (const double x : { 5.0, 2.0 }) {
                CacheMachine interpreted;
                interpreted.install({ { 10, statement } });
                interpreted.interpretOnly();
                const Outcome expected = outcome(interpreted, c, x);

                CacheMachine cached;
                cached.install({ { 10, statement } });
                cached.run();
                cached.run();
                ASSERT_TRUE(cached.decoded(cached.statements())) << c.name << ", value " << v;
                const Outcome got = outcome(cached, c, x);
                EXPECT_EQ(got.error, expected.error) << c.name << ", value " << v << ", x " << x;
                EXPECT_EQ(got.errorAddress, expected.errorAddress) << c.name << ", value " << v << ", x " << x;
                EXPECT_EQ(bits(got.r), bits(expected.r)) << c.name << ", value " << v << ", x " << x;
                EXPECT_EQ(got.rMarker, expected.rMarker) << c.name << ", value " << v << ", x " << x;
                EXPECT_EQ(got.programCounter, expected.programCounter) << c.name << ", value " << v << ", x " << x;
            }
        }
    }
}

// Assignments in a row, each reading a text, which reads as 0, plain and
// negated, run as the interpreter runs them on every run.
TEST(DecodedCode, AssignmentsInARowReadingTextsRunAsInterpreted)
{
    Code statements;
    for (int k = 0; k < 200; ++k)
        statements = statements + NumAssign(V(R), { V(R), Add, V(CacheMachine::S), Add, N(k) }) + NumAssign(V(Y), { Minus(), V(CacheMachine::S), Sub, V(R) });
    CacheMachine interpreted;
    interpreted.install({ { 10, statements } });
    interpreted.interpretOnly();
    CacheMachine m;
    m.install({ { 10, statements } });
    for (int run = 0; run < 3; ++run) {
        interpreted.reset(1, 2);
        interpreted.run();
        m.reset(1, 2);
        m.run();
        ASSERT_EQ(m.engine.ScriptError, 0) << "run " << run;
        EXPECT_EQ(bits(m.values()), bits(interpreted.values())) << "run " << run;
    }
    EXPECT_TRUE(m.decoded(m.statements()));
}

TEST(DecodedCode, FormulaControlActsOnDecodedAssignments)
{
    // Each statement stores its raw value, 2x, in the value read back; t[1] is 11.
    struct Case {
        const char* name;
        Code statement;
        double (*stored)(CacheMachine&);
        double factor;
    };
    const Case cases[] = {
        { "a variable on a chain", NumAssign(V(R), { V(X), Mul, N(2) }), [](CacheMachine& m) { return m.number(R); }, 2 },
        { "a variable on a chain of three steps", NumAssign(V(R), { V(X), Add, V(X), Sub, N(0) }), [](CacheMachine& m) { return m.number(R); }, 2 },
        { "a variable on a chain of four steps", NumAssign(V(R), { V(X), Add, V(X), Sub, N(0), Mul, N(1) }), [](CacheMachine& m) { return m.number(R); }, 2 },
        { "a variable on a chain with an element", NumAssign(V(R), { Elem(Tarr, { N(1) }), Mul, V(X) }), [](CacheMachine& m) { return m.number(R); }, 11 },
        { "an element", NumAssign(Elem(Tarr, { V(Y) }), { V(X), Mul, N(2) }), [](CacheMachine& m) { return m.engine.blocks().peekDouble(m.elementAddress(Tarr, 2)); }, 2 },
        { "a local", NumAssign(L(2), { V(X), Mul, N(2) }), [](CacheMachine& m) { return m.local(10, 2); }, 2 },
    };
    for (const auto& c : cases) {
        CacheMachine m;
        m.install({ { 10, c.statement } });
        m.reset(1, 2);
        m.run();
        m.engine.FormulaControl.ClampMode = 1;
        m.engine.FormulaControl.Minimum = -100;
        m.engine.FormulaControl.Maximum = 10;
        m.engine.FormulaControl.FixResult = 1;
        m.reset(7.3, 2);
        m.run();
        ASSERT_TRUE(m.decoded(m.statements())) << c.name;
        EXPECT_EQ(c.stored(m), 10) << c.name;
        EXPECT_EQ(m.engine.FormulaControl.LastRawResult, 7.3 * c.factor) << c.name;
        m.reset(-1.6, 2);
        m.run();
        EXPECT_EQ(c.stored(m), std::trunc(-1.6 * c.factor)) << c.name << ": inside the range only the truncation acts";
    }
}

// Writes that change the code of a decoded statement, by every writer of the blocks.
TEST(DecodedCode, WritingTheCodeDropsTheDecodedCopy)
{
    // r = x + 1: F3 len(2) F0 03 E7 F0 01 E3 F1 double F4.
    const Code statement = NumAssign(V(R), { V(X), Add, N(1) });
    constexpr int OperatorOffset = 8;
    constexpr int LiteralOffset = 10;
    struct Case {
        const char* name;
        void (*write)(CacheMachine&, Address statement);
        double expected;
    };
    const Case cases[] = {
        { "a double poked", [](CacheMachine& m, Address at) { m.engine.blocks().pokeDouble(at + LiteralOffset, 5); }, 15 },
        { "a byte poked", [](CacheMachine& m, Address at) { m.engine.blocks().pokeByte(at + OperatorOffset, op::Multiply); }, 10 },
        { "a 16-bit value poked over the last byte", [](CacheMachine& m, Address at) {
              // The double's high bytes: 1.0 is 3FF0..., 0x4000 makes it 2.0.
              m.engine.blocks().pokeInt16(at + LiteralOffset + 6, 0x4000); }, 12 },
        { "a block moved in", [](CacheMachine& m, Address at) {
              m.engine.blocks().pokeDouble(MoveBufferAddr, 100);
              m.engine.blocks().moveBlock(MoveBufferAddr, at + LiteralOffset, 8); }, 110 },
        { "a block zeroed", [](CacheMachine& m, Address at) {
              // Whole words only: this clears the literal's four high bytes.
              m.engine.blocks().zeroBlock(at + LiteralOffset + 4, 6); }, 10 },
        { "through the writable view", [](CacheMachine& m, Address at) {
              const double three = 3;
              std::memcpy(m.engine.blocks().data(at + LiteralOffset, 8), &three, 8); }, 13 },
    };
    for (const auto& c : cases) {
        CacheMachine m;
        m.install({ { 10, statement } });
        m.reset(10, 0);
        m.run();
        m.run();
        ASSERT_TRUE(m.decoded(m.statements())) << c.name;
        c.write(m, m.statements());
        EXPECT_FALSE(m.decoded(m.statements())) << c.name;
        m.reset(10, 0);
        m.run();
        EXPECT_EQ(m.number(R), c.expected) << c.name;
        m.reset(10, 0);
        m.run();
        EXPECT_TRUE(m.decoded(m.statements())) << c.name << ": decoded again from the new bytes";
        EXPECT_EQ(m.number(R), c.expected) << c.name;
    }
}

TEST(DecodedCode, WritesBesideAStatementKeepItDecoded)
{
    CacheMachine m;
    const Code first = NumAssign(V(R), { V(X), Add, N(1) });
    m.install({ { 10, first + NumAssign(V(Y), { N(2) }) + NumAssign(L(4), { V(Y), Mul, N(3) }) } });
    m.run();
    m.run();
    const Address a = m.statements();
    const Address b = a + static_cast<Address>(first.size());
    ASSERT_TRUE(m.decoded(a));
    ASSERT_TRUE(m.decoded(b));
    EXPECT_EQ(m.local(10, 4), 6) << "the local written lies in the header: nothing is dropped";
    EXPECT_TRUE(m.decoded(a));
    m.engine.blocks().pokeByte(b, statement::Assignment); // the first byte of the second statement
    EXPECT_TRUE(m.decoded(a));
    EXPECT_FALSE(m.decoded(b));
    m.engine.blocks().pokeByte(b - 1, operand::EndInAssignment); // the last byte of the first
    EXPECT_FALSE(m.decoded(a));
}

TEST(DecodedCode, AnAssignmentStepsOverTheIndentsAfterItUntilTheyAreWritten)
{
    CacheMachine m;
    const Code first = NumAssign(V(R), { V(R), Add, N(1) });
    m.install({ { 10, first + Indent(1) + Indent(2) + NumAssign(V(Y), { V(R), Mul, N(2) }) } });
    m.reset(0, 0);
    m.run();
    m.run();
    const Address a = m.statements();
    ASSERT_TRUE(m.decoded(a));
    EXPECT_EQ(m.number(R), 2);
    EXPECT_EQ(m.number(Y), 4);
    // A write into the second indent drops the decoded copy, which watches it.
    m.engine.blocks().pokeByte(a + static_cast<Address>(first.size()) + 3, 5);
    EXPECT_FALSE(m.decoded(a));
    m.run();
    EXPECT_EQ(m.engine.ScriptError, 0);
    EXPECT_EQ(m.number(R), 3);
    EXPECT_EQ(m.number(Y), 6);
}

// What an operand leaves for the statement that read it.
struct OperandRegisters {
    std::uint64_t value;
    Address storeTarget;
    Address operandAddress;
    Address arrayAddress;
    std::int32_t kind;
    Address programCounter;

    bool operator==(const OperandRegisters&) const = default;
};

// Statement 201 reads one operand and notes its registers; statement 202
// stores 42 where its operand names, as statements that return a number do.
struct OperandMachine : CacheMachine {
    OperandMachine()
    {
        engine.registerStatement(201, [this](Engine& e) {
            e.ReadOptionLetter();
            e.OperandAddr = 0x5A5A; // what no read sets stays
            e.EvalOperand(2);
            seen.push_back({ bits(e.NumAccumulator), e.StoreTargetAddr, e.OperandAddr, e.ExprArrayAddr, e.OperandKind, e.ProgramCounter });
        });
        engine.registerStatement(202, [](Engine& e) {
            e.ReadOptionLetter();
            e.StoreNumResult(42);
        });
    }
    std::vector<OperandRegisters> seen;
};

TEST(DecodedCode, DecodedOperandsLeaveWhatTheInterpreterLeaves)
{
    const std::vector<std::pair<const char*, Code>> cases {
        { "operators", Expr({ V(X), Add, N(1), Mul, V(Y) }) },
        { "literals only", Expr({ N(1), Add, N(2) }) },
        { "a local last", Expr({ V(X), Mul, L(3) }) },
        { "a literal after a local", Expr({ L(3), Sub, N(1) }) },
        { "a function", Expr({ Fn(24), V(X), Sep, N(4), Close, Add, Fn(4), V(Y), Close }) },
        { "greater", Expr({ V(X), Gt, V(Y) }) },
        { "sums compared", Expr({ V(X), Add, N(1), Ge, V(Y), Mul, N(2) }) },
        { "equal", Expr({ V(X), Eq, N(6) }) },
        { "not equal", Expr({ V(X), Ne, N(6) }) },
        { "equal, not holding", Expr({ V(Y), Eq, V(X) }) },
        { "less or equal after a negated group", Expr({ Minus(), Open, V(X), Close, Le, V(Y) }) },
        { "less with brackets", Expr({ Open, V(X), Add, N(1), Close, Lt, Open, V(Y), Sub, N(1), Close, Bar, N(3) }) },
        { "a function compared", Expr({ Fn(4), V(Y), Close, Lt, V(X) }) },
        { "groups compared", Expr({ Open, V(X), Mul, V(X), Close, Add, Open, V(Y), Mul, V(Y), Close, Gt, N(4) }) },
        { "a group compared with groups", Expr({ V(X), Sub, Open, V(Y), Mul, N(2), Close, Le, Open, V(Y), Mul, V(Y), Close, Sub, Open, L(3), Div, V(X), Close }) },
        { "NaN compared", Expr({ N(std::numeric_limits<double>::quiet_NaN()), Ne, V(X) }) },
        { "an element", Expr({ Elem(Tarr, { N(1) }), Add, N(1) }) },
        { "an element last", Expr({ N(1), Add, Elem(Tarr, { Code { V(X), Sub, N(4) } }) }) },
        { "an element compared", Expr({ V(X), Lt, Elem(Tarr, { N(2) }) }) },
        { "two dimensions", Expr({ Elem(Marr, { N(1), N(2) }), Sub, V(X) }) },
        { "an operand opening with an element", ElemExpr({ Elem(Tarr, { N(3) }), Mul, V(Y) }) },
        { "an operand opening with a negated element", ElemExpr({ Minus(), Elem(Tarr, { Code { L(3), Sub, N(4) } }) }) },
        { "a lone element", ElemExpr({ Elem(Marr, { N(2), Code { V(X), Sub, N(3) } }) }) },
        { "an operand opening with an element of a negated variable", ElemExpr({ Elem(Tarr, { Code { Minus(), V(Y) } }), Add, Elem(Tarr, { L(2) }) }) },
        { "a literal times a variable", Expr({ N(2), Mul, V(X) }) },
        { "a literal plus a local", Expr({ N(2), Add, L(3) }) },
        { "a variable after an element", Expr({ Elem(Tarr, { N(1) }), Mul, V(Y) }) },
        { "a literal after an element", Expr({ V(X), Add, Elem(Tarr, { N(0) }), Sub, N(3) }) },
        { "elements compared", Expr({ Elem(Tarr, { N(1) }), Gt, Elem(Marr, { N(2), N(1) }) }) },
        { "a negated function compared", Expr({ Minus(), Fn(22), V(X), Sep, L(3), Close, Le, V(Y) }) },
        { "a function of a variable alone", Expr({ Fn(14), V(X), Close }) },
        { "a function of a local compared", Expr({ Fn(4), L(3), Close, Gt, V(Y) }) },
        { "a negated function of a local", Expr({ Minus(), Fn(0), L(3), Close }) },
    };
    for (const auto& [name, operand] : cases) {
        const Code statements = Statement(201, 'A', operand) + Statement(202, 'A', operand);
        OperandMachine interpreter;
        interpreter.install({ { 10, statements } });
        interpreter.interpretOnly();
        interpreter.reset(6, -2.5);
        interpreter.run();
        // A store into an operand that names no place fails as it did.
        const std::int16_t error = interpreter.engine.ScriptError;
        const auto interpreted = bits(interpreter.values());
        OperandMachine m;
        m.install({ { 10, statements } });
        const Address first = m.statements() + 5; // past FF, opcode, length and letter
        m.reset(6, -2.5);
        m.run();
        EXPECT_EQ(m.engine.ScriptError, error) << name;
        EXPECT_TRUE(m.decoded(first)) << name << ": compiled on its first run";
        ASSERT_EQ(m.seen.size(), 1u) << name;
        ASSERT_EQ(interpreter.seen.size(), 1u) << name;
        EXPECT_TRUE(m.seen[0] == interpreter.seen[0]) << name << ": value " << std::bit_cast<double>(m.seen[0].value) << " against "
                                                      << std::bit_cast<double>(interpreter.seen[0].value);
        EXPECT_EQ(bits(m.values()), interpreted) << name << ": the result stored where the interpreter stores it";
    }
}

// An operand that does not compile (a comparison inside an index) runs
// interpreted on each run, its first too, and leaves what the interpreter leaves.
TEST(DecodedCode, AnOperandThatDoesNotCompileIsInterpretedOnEachRun)
{
    const Code statements = Statement(201, 'A', Expr({ V(X), Add, Elem(Tarr, { Code { V(X), Lt, V(Y) } }) }));
    OperandMachine interpreter;
    interpreter.install({ { 10, statements } });
    interpreter.interpretOnly();
    interpreter.reset(6, 0);
    interpreter.run();
    ASSERT_EQ(interpreter.seen.size(), 1u);
    OperandMachine m;
    m.install({ { 10, statements } });
    for (int run = 0; run < 2; ++run) {
        m.reset(6, 0);
        m.run();
        EXPECT_EQ(m.engine.ScriptError, interpreter.engine.ScriptError) << run;
        EXPECT_FALSE(m.decoded(m.statements() + 5)) << run;
        ASSERT_EQ(m.seen.size(), run + 1u);
        EXPECT_TRUE(m.seen[run] == interpreter.seen[0]) << run;
    }
}

TEST(DecodedCode, WritingAnOperandDropsItsDecodedCopy)
{
    OperandMachine m;
    // FF, opcode, length, letter, then F8 F0 01 E3 F1 and the literal's double.
    constexpr int LiteralOffset = 10;
    m.install({ { 10, Statement(201, 'A', Expr({ V(X), Add, N(1) })) } });
    const Address first = m.statements() + 5;
    m.reset(6, 0);
    m.run();
    m.run();
    ASSERT_TRUE(m.decoded(first));
    m.engine.blocks().pokeDouble(m.statements() + LiteralOffset, 10);
    EXPECT_FALSE(m.decoded(first));
    m.run();
    m.run();
    EXPECT_TRUE(m.decoded(first)) << "decoded again from the new bytes";
    ASSERT_EQ(m.seen.size(), 4u);
    EXPECT_EQ(std::bit_cast<double>(m.seen[1].value), 7);
    EXPECT_EQ(std::bit_cast<double>(m.seen[2].value), 16);
    EXPECT_EQ(std::bit_cast<double>(m.seen[3].value), 16);
}

TEST(DecodedCode, OddOperandsGiveTheInterpretersErrors)
{
    struct Case {
        const char* name;
        double x;
        void (*change)(CacheMachine&);
    };
    const Case cases[] = {
        { "in range", 1, noChange },
        { "an index past its bound", 4, noChange },
        { "a NaN index", std::numeric_limits<double>::quiet_NaN(), noChange },
        { "a text operand", 1, [](CacheMachine& m) {
              m.engine.blocks().pokeByte(variableRecordAddr(Y) + variable::KindOffset, variable::KindText); } },
        { "a text array", 1, textArray },
    };
    const Code statements = Statement(201, 'A', Expr({ Elem(Tarr, { V(X) }), Gt, V(Y) })) + Statement(201, 'A', ElemExpr({ Elem(Tarr, { V(X) }) }))
        + NumAssign(V(R), { N(5) });
    const auto outcome = [&](OperandMachine& m, const Case& c) {
        m.reset(c.x, 2);
        c.change(m);
        m.run();
        // Where an error arose; an earlier run's is no part of the outcome.
        const Address errorAddress = m.engine.ScriptError != 0 ? m.engine.ErrorAddress : 0;
        return ElementOutcome { m.engine.ScriptError, errorAddress, bits(m.values()), m.engine.ProgramCounter };
    };
    for (const auto& c : cases) {
        OperandMachine interpreted;
        interpreted.install({ { 10, statements } });
        interpreted.interpretOnly();
        const ElementOutcome expected = outcome(interpreted, c);

        OperandMachine cached;
        cached.install({ { 10, statements } });
        for (int run = 0; run < 2; ++run) {
            cached.reset(1, 2);
            cached.run();
            ASSERT_EQ(cached.engine.ScriptError, 0) << c.name;
        }
        ASSERT_TRUE(cached.decoded(cached.statements() + 5)) << c.name;
        const ElementOutcome got = outcome(cached, c);
        EXPECT_EQ(got.error, expected.error) << c.name;
        EXPECT_EQ(got.errorAddress, expected.errorAddress) << c.name;
        EXPECT_EQ(got.values, expected.values) << c.name;
        EXPECT_EQ(got.programCounter, expected.programCounter) << c.name;
        if (!interpreted.seen.empty() && !cached.seen.empty()) {
            EXPECT_TRUE(cached.seen.back() == interpreted.seen.back()) << c.name;
        }
    }
}

// A statement of the program itself that adds 1 to the double at an address.
void registerIncrementStatement(Engine& engine)
{
    engine.registerStatement(200, [](Engine& e) {
        e.ReadOptionLetter();
        e.EvalOperand(2);
        const auto at = static_cast<Address>(e.NumAccumulator);
        e.blocks().pokeDouble(at, e.blocks().peekDouble(at) + 1);
    });
}

TEST(DecodedCode, AProgramChangingItsOwnCodeRunsWhatItWrote)
{
    CacheMachine m;
    registerIncrementStatement(m.engine);
    const Code assignment = NumAssign(V(X), { V(X), Add, N(1) });
    const Address literal = m.engine.memory().CodeAreaUsedEnd + header::Size + 10; // x = x + 1: the double after F3 len F0 01 E7 F0 01 E3 F1
    m.install({ { 10, assignment + Statement(200, 'A', N(literal)) } });
    m.reset(0, 0);
    std::vector<double> seen;
    for (int run = 0; run < 5; ++run) {
        m.run();
        ASSERT_EQ(m.engine.ScriptError, 0);
        seen.push_back(m.number(X));
    }
    // x gains 1, 2, 3, 4, 5: the literal it adds grows after every pass.
    EXPECT_EQ(seen, (std::vector<double> { 1, 3, 6, 10, 15 }));
}

// The assignment run straight after another is found without the index
// while nothing decoded is dropped: one written after it ran from its entry
// runs what was written.
TEST(DecodedCode, AnAssignmentRunAfterAnotherRunsWhatWasWrittenIntoIt)
{
    struct Case {
        const char* name;
        Code first;
        double x; // after six runs
    };
    const Case cases[] = {
        { "after a variable's on a chain", NumAssign(V(X), { V(X), Add, N(1) }), 6 },
        { "after one with an element", NumAssign(V(X), { Elem(Tarr, { N(1) }), Add, N(1) }), 12 },
    };
    for (const Case& c : cases) {
        const Code second = NumAssign(V(Y), { V(Y), Add, N(1) });
        CacheMachine m;
        // The double after F3 len F0 n E7 F0 n E3 F1 of the second.
        const Address literal = m.engine.memory().CodeAreaUsedEnd + header::Size + static_cast<Address>(c.first.size()) + 10;
        int passes = 0;
        // Statement 200 makes the second add 2 on the fourth pass, once both run from their entries.
        m.engine.registerStatement(200, [&](Engine& e) {
            e.ReadOptionLetter();
            if (++passes == 4)
                e.blocks().pokeDouble(literal, 2);
        });
        m.install({ { 10, c.first + second + Statement(200, 'A', {}) } });
        m.reset(0, 0);
        std::vector<double> seen;
        for (int run = 0; run < 6; ++run) {
            m.run();
            ASSERT_EQ(m.engine.ScriptError, 0) << c.name << ", run " << run;
            seen.push_back(m.number(Y));
            if (run == 2) {
                ASSERT_TRUE(m.decoded(m.statements())) << c.name;
                ASSERT_TRUE(m.decoded(m.statements() + static_cast<Address>(c.first.size()))) << c.name;
            }
        }
        EXPECT_EQ(seen, (std::vector<double> { 1, 2, 3, 4, 6, 8 })) << c.name;
        EXPECT_EQ(m.number(X), c.x) << c.name;
    }
}

// The entry found where another ends holds until the decoded code changes:
// an entry added there, dropped or replaced, or a change of whether jumps
// are passed, finds it again.
TEST(DecodedCode, TheEntryFollowingAnotherIsFoundAgainAfterEveryChange)
{
    MemoryBlocks blocks;
    DecodedCode code(blocks);
    const Address at = CodeAreaBase + 100;
    DecodedExpression* const first = code.add(at, at + 10);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(code.following(*first), nullptr) << "none there yet";
    EXPECT_EQ(code.following(*first), nullptr) << "still none";
    DecodedExpression* const second = code.add(at + 10, at + 20);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(code.following(*first), second) << "added where the first ends";
    EXPECT_EQ(code.following(*first), second) << "kept";
    blocks.pokeByte(at + 15, 0);
    EXPECT_EQ(code.find(at + 10), nullptr);
    EXPECT_EQ(code.following(*first), nullptr) << "the second dropped by a write into it";
    DecodedExpression* const third = code.add(at + 10, at + 30);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(code.following(*first), third) << "another added in its place";
    // A statement that only steps over its payload, passed while jumps are
    // onto an assignment, which reads no program counter first.
    third->fetch = DecodedExpression::Fetch::StepOver;
    code.noteFetchChanged();
    EXPECT_EQ(code.following(*first), third) << "jumps not passed";
    DecodedExpression* const fourth = code.add(at + 30, at + 40);
    ASSERT_NE(fourth, nullptr);
    fourth->fetch = DecodedExpression::Fetch::Assignment;
    code.noteFetchChanged();
    code.setPassesJumps(true);
    EXPECT_EQ(code.following(*first), fourth) << "past the step over, jumps passed";
    code.setPassesJumps(false);
    EXPECT_EQ(code.following(*first), third) << "on it, jumps not passed";
}

TEST(DecodedCode, AReinstalledProcedureRunsItsNewCode)
{
    CacheMachine m;
    m.install({ { 10, NumAssign(V(R), { N(1) }) } });
    m.run();
    m.run();
    ASSERT_TRUE(m.decoded(m.statements()));
    m.engine.ResetScriptMemory();
    const int x = m.numberVariable("x");
    m.install({ { 10, NumAssign(V(x), { N(2) }) } });
    m.run();
    EXPECT_EQ(m.number(x), 2);
}

// A machine whose current memory bank holds bytes that each read kind tells
// apart, with two formulas of its variables and locals.
struct BankMachine : OperandMachine {
    BankMachine()
    {
        engine.MemoryBanks.banks[1].bytes = { 3, 0xFF, 0x7F, 5, 0x80, 1, 2, 9, 4, 6, 7, 8, 0x10, 0x20 };
        engine.MemoryBanks.currentBank = 2;
        engine.FormulaTable[1].formula = "x*2+V3";
        engine.FormulaTable[2].formula = "y-1";
    }
    std::int64_t position() const { return engine.MemoryBanks.banks[1].readPosition; }
};

// What a run of statements leaves: error, values, read position, the
// formula control's raw result, program counter, and the operands the probe saw.
struct BankOutcome {
    std::int16_t error;
    std::vector<std::uint64_t> values;
    std::int64_t position;
    std::uint64_t rawResult;
    Address programCounter;
    std::vector<std::uint64_t> seen;
    bool operator==(const BankOutcome&) const = default;
};

BankOutcome bankRun(BankMachine& m, double x)
{
    m.reset(x, 0.5);
    m.seen.clear();
    m.run();
    std::vector<std::uint64_t> seen;
    for (const auto& s : m.seen)
        seen.push_back(s.value);
    return { m.engine.ScriptError, bits(m.values()), m.position(), bits(m.engine.FormulaControl.LastRawResult), m.engine.ProgramCounter, seen };
}

// Reads of the memory bank, each moving its read position, and formulas,
// each setting the raw result, run compiled from their first run; a run
// handed back to the interpreter after one (a text read as a number, an
// element out of its array, a store into a text) leaves what the
// interpreter alone leaves, and stops where it stops.
TEST(DecodedCode, MemoryBankReadsAndFormulasRunCompiledAsInterpreted)
{
    const Code read = Fn(9) + N(1) + Close;
    const std::vector<std::pair<const char*, Code>> cases {
        { "reads of each kind", NumAssign(V(R), { Fn(9), N(0), Close, Add, Fn(9), N(1), Close, Mul, Fn(9), V(X), Close }) },
        { "a negated read into a local", NumAssign(L(2), { V(X), Sub, Minus(), Fn(9), N(2), Close }) },
        { "a read in a function's argument", NumAssign(V(R), { Fn(22), Fn(9), N(0), Close, Sep, read, Close }) },
        { "a read in a target's index", NumAssign(Elem(Tarr, { Code { Fn(9), N(0), Close, Sub, N(3) } }), { read }) },
        { "a read compared", NumAssign(V(R), { read, Lt, V(X) }) },
        { "assignments in a row", NumAssign(V(R), { read }) + NumAssign(V(Y), { read, Add, V(R) }) + NumAssign(L(2), { read }) },
        { "an operand", Statement(201, 'A', Expr({ V(X), Add, read })) },
        { "a text read after a read", NumAssign(V(R), { read, Add, V(CacheMachine::S) }) },
        { "an element out of its array after a read", NumAssign(V(R), { read, Add, Elem(Tarr, { V(X) }) }) },
        { "a store into a text after a read", NumAssign(V(CacheMachine::S), { read }) },
        { "a read before an assignment handed back", NumAssign(V(R), { read }) + NumAssign(V(Y), { read, Sub, Elem(Tarr, { V(X) }) }) },
        { "an operand handed back after a read", Statement(201, 'A', Expr({ read, Add, Elem(Tarr, { V(X) }) })) },
        { "formulas", NumAssign(V(R), { Fn(11), N(1), Close, Mul, Fn(11), N(2), Close, Add, V(X) }) },
        { "a formula's number from an expression, into a local", NumAssign(L(2), { Minus(), Fn(11), V(X), Sub, N(7), Close }) },
        { "a formula operand", Statement(201, 'A', Expr({ V(X), Add, Fn(11), N(1), Close })) },
        { "a text read after a formula", NumAssign(V(R), { Fn(11), N(2), Close, Add, V(CacheMachine::S) }) },
        { "a store into a text after a formula", NumAssign(V(CacheMachine::S), { Fn(11), N(1), Close }) },
        { "an element out of its array after a formula", NumAssign(Elem(Tarr, { V(X) }), { Fn(11), N(1), Close }) },
    };
    for (const auto& [name, statements] : cases) {
        for (const double x : { 1.0, 9.0 }) {
            const std::string label = std::string(name) + " with x " + std::to_string(x);
            BankMachine interpreter;
            interpreter.install({ { 10, statements } });
            interpreter.interpretOnly();
            BankMachine m;
            m.install({ { 10, statements } });
            for (int run = 0; run < 3; ++run) {
                const BankOutcome expected = bankRun(interpreter, x);
                EXPECT_TRUE(bankRun(m, x) == expected) << label << ", run " << run;
            }
            if (x == 1.0) {
                EXPECT_TRUE(m.decoded(m.statements()) || m.decoded(m.statements() + 5)) << label << ": compiled";
            }
        }
        // Runs kept and runs handed back in turn: a run handed back puts back
        // only what its own reads changed.
        BankMachine interpreter;
        interpreter.install({ { 10, statements } });
        interpreter.interpretOnly();
        BankMachine m;
        m.install({ { 10, statements } });
        for (const double x : { 1.0, 9.0, 9.0, 1.0, 1.0, 9.0 }) {
            const BankOutcome expected = bankRun(interpreter, x);
            EXPECT_TRUE(bankRun(m, x) == expected) << name << " in turn, x " << x;
        }
    }
}

} // namespace

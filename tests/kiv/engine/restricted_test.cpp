/*
 * Checks how a statement refuses to run in restricted mode. Its handler asks
 * refusedInRestrictedMode first; a refusal clears ProgramCounter and sets StopFlag, which ends the
 * run without a script error, and the host is told once.
 */
#include "assembler.h"

#include "kiv/engine/restricted.h"

#include <gtest/gtest.h>

using namespace kiv;
using namespace kiv::test;

namespace {

constexpr int Guarded = 210; // refused in restricted mode; otherwise stores its operand into X
constexpr int Mark = 211;    // stores its operand into Y

struct RestrictedMachine : Machine {
    RestrictedMachine()
    {
        x = numberVariable("x");
        y = numberVariable("y");
        engine.registerStatement(Guarded, [](Engine& e) {
            // Must come before anything is read or stored: after a refusal ProgramCounter is 0 and
            // no longer points at the operands.
            if (refusedInRestrictedMode(e))
                return;
            e.ReadOptionLetter();
            e.EvalOperand(2);
            e.StoreNumResult(e.NumAccumulator);
        });
        engine.registerStatement(Mark, [](Engine& e) {
            e.ReadOptionLetter();
            e.EvalOperand(2);
            e.StoreNumResult(e.NumAccumulator);
        });
    }
    int x = 0;
    int y = 0;
};

TEST(Restricted, ARefusedOptionEndsTheRunAndTellsTheUserOnce)
{
    RestrictedMachine m;
    m.engine.RestrictedMode = 1;
    // The second Mark would turn y from 1 into 2, so a y of 1 proves that the run ended at the
    // refusal.
    m.runStatements(Statement(Mark, 'A', N(1) + V(m.y)) + Statement(Guarded, 'A', N(7) + V(m.x)) + Statement(Mark, 'A', N(2) + V(m.y)));
    EXPECT_EQ(m.number(m.x), 0) << "the refused statement does nothing";
    EXPECT_EQ(m.number(m.y), 1) << "nothing after it runs";
    EXPECT_EQ(m.engine.StopFlag, 1);
    EXPECT_EQ(m.engine.ScriptError, 0);
    EXPECT_EQ(m.host.notAllowedNotices, 1);
}

TEST(Restricted, OutsideRestrictedModeTheOptionRuns)
{
    // Of the values tried, only 1 restricts; 2 behaves like 0.
    for (const int mode : { 0, 2 }) {
        RestrictedMachine m;
        m.engine.RestrictedMode = static_cast<std::int16_t>(mode);
        m.runStatements(Statement(Guarded, 'A', N(7) + V(m.x)) + Statement(Mark, 'A', N(2) + V(m.y)));
        EXPECT_EQ(m.number(m.x), 7) << mode;
        EXPECT_EQ(m.number(m.y), 2) << mode;
        EXPECT_EQ(m.host.notAllowedNotices, 0) << mode;
    }
}

TEST(Restricted, AnEngineWithoutHostStillStops)
{
    Engine engine;
    engine.RestrictedMode = 1;
    // Any non-zero start will do, so that the 0 below is the refusal's work.
    engine.ProgramCounter = 100;
    EXPECT_TRUE(refusedInRestrictedMode(engine));
    EXPECT_EQ(engine.ProgramCounter, 0u);
    EXPECT_EQ(engine.StopFlag, 1);
}

}

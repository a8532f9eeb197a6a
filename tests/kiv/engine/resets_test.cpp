/*
 * Compares the engine's two resets on a machine that has been run and altered. ResetScriptMemory
 * empties code, procedures, variables and heap but leaves run-time settings alone; InitRuntime
 * keeps the program and its declarations, clears their values and restores the settings. Both end
 * with EngineResetBusy at 0, which tells the caller that they are done. Registered run resources
 * take part through callbacks of their own, one for each reset and one for closing.
 */
#include "assembler.h"

#include <gtest/gtest.h>

using namespace kiv;
using namespace kiv::test;

namespace {

// The range must lie within one block: peekByte answers 0 outside the blocks, so a range reaching
// too far would pass as cleared.
bool allZero(MemoryBlocks& blocks, Address from, std::int32_t length)
{
    for (Address a = from; a < from + length; ++a)
        if (blocks.peekByte(a) != 0)
            return false;
    return true;
}

// A program with a variable, an array, a text and a few settings changed.
void dirty(Machine& m)
{
    const int x = m.numberVariable("x");
    const int s = m.textVariable("s$");
    const int t = m.numericArray("t", { 3 });
    // Procedure 10 sets x to 5, which later shows that the program still runs; the empty procedure
    // 20 serves to show that its address does not move.
    m.install({ { 10, NumAssign(V(x), { N(5) }) }, { 20, Code {} } });
    m.run();
    // Set after the run, and each value differs from what a reset leaves, so an untouched field
    // shows up.
    m.text(s) = base::Text("texte");
    m.engine.blocks().pokeDouble(m.elementAddress(t, 1), 9);
    m.engine.VarTables[3] = { "a", "b" };
    m.engine.CipherKey = "OTHER";
    m.engine.CallDepth = 3;
    m.engine.LoopDepth = 2;
    m.engine.StopFlag = 1;
    m.engine.ScriptError = 4;
    m.engine.StringArraySlotNext = 1000;
}

TEST(Resets, ScriptMemoryResetEmptiesEveryBlock)
{
    Machine m;
    dirty(m);
    auto& e = m.engine;
    auto& blocks = e.blocks();
    // The second round starts from memory already emptied and must end in the same state.
    for (int round = 0; round < 2; ++round) {
        e.EngineResetBusy = 1;
        e.memory().CompiledProcedureCount = 0;
        e.ResetScriptMemory();
        EXPECT_EQ(e.EngineResetBusy, 0);
        EXPECT_EQ(e.ScriptError, 0);
        EXPECT_EQ(e.memory().CodeAreaUsedEnd, CodeAreaBase);
        EXPECT_EQ(e.memory().CodeAreaLimit, CodeAreaBase + 0x50000);
        EXPECT_EQ(e.memory().TableHeapNext, TableHeapAddr);
        EXPECT_EQ(e.memory().TableHeapEnd, TableHeapAddr + 0xFFFE);
        EXPECT_TRUE(allZero(blocks, CodeAreaBase, CodeAreaSize));
        EXPECT_TRUE(allZero(blocks, ProcTableAddr, ProcedureTableUsed));
        EXPECT_TRUE(allZero(blocks, VariableTableAddr, VariableTableUsed));
        EXPECT_TRUE(allZero(blocks, TableHeapAddr, TableHeapUsed));
        for (const auto& name : e.memory().VariableNames)
            EXPECT_TRUE(name.empty());
        for (const auto& slot : e.StringSlots)
            EXPECT_TRUE(slot.empty());
        EXPECT_TRUE(e.VarTables[3].empty());
        // The first slot after those of the procedures' text locals, the last of which is 894, for
        // key 640 and local 9.
        EXPECT_EQ(e.StringArraySlotNext, 895);
        EXPECT_EQ(e.CipherKey, "OTHER") << "run-time settings are not the memory reset's";
    }
    // Every key looks free now.
    e.RunProcedure(10, 1);
    EXPECT_EQ(e.ScriptError, 0);
    // Block bases are never 0, so address 0 can stand for a procedure that does not exist; running
    // one is no error.
    EXPECT_EQ(e.procedureAddress(10), 0);
}

TEST(Resets, RunTimeInitialisationKeepsTheProgram)
{
    Machine m;
    dirty(m);
    auto& e = m.engine;
    const Address procedure = e.procedureAddress(20);
    for (int round = 0; round < 2; ++round) {
        e.EngineResetBusy = 1;
        e.InitRuntime();
        EXPECT_EQ(e.EngineResetBusy, 0);
        EXPECT_EQ(e.procedureAddress(20), procedure);
        EXPECT_EQ(e.memory().VariableNames[1], "x");
        EXPECT_EQ(m.number(1), 0) << "declared variables read 0";
        EXPECT_EQ(e.blocks().peekByte(variableRecordAddr(1) + variable::KindOffset), variable::KindNumber);
        // The variable keeps its slot number and only the text in that slot is emptied, so code
        // already compiled still finds it.
        EXPECT_EQ(e.blocks().peekByte(variableRecordAddr(2) + variable::SlotOffset), 1) << "the slot stays";
        EXPECT_EQ(m.text(2).bytes(), "");
        EXPECT_EQ(e.blocks().peekInt32(variableRecordAddr(3) + 20), 0) << "the array descriptor is gone";
        EXPECT_TRUE(allZero(e.blocks(), TableHeapAddr, TableHeapUsed));
        EXPECT_EQ(e.memory().TableHeapNext, TableHeapAddr);
        EXPECT_TRUE(e.VarTables[3].empty());
        EXPECT_EQ(e.CipherKey, "BRODIK");
        EXPECT_EQ(e.CallDepth, 0);
        EXPECT_EQ(e.LoopDepth, 0);
        EXPECT_EQ(e.CurrentProcKey, 0);
        EXPECT_EQ(e.StopFlag, 0);
        EXPECT_EQ(e.ScriptError, 0);
        EXPECT_EQ(e.StringArraySlotNext, 895);
    }
    // The same program runs again.
    e.RunProcedure(10, 0);
    // x read 0 after the reset, so the 5 can only come from procedure 10 running again.
    EXPECT_EQ(m.number(1), 5);
}

TEST(Resets, FamiliesResetThemselvesUnderTheHandshake)
{
    Machine m;
    std::vector<std::string> calls;
    std::vector<int> busy;
    m.engine.registerRunResource({
        [&] { calls.push_back("init"); busy.push_back(m.engine.EngineResetBusy); },
        [&] { calls.push_back("memory"); busy.push_back(m.engine.EngineResetBusy); },
        [&] { calls.push_back("end"); },
    });
    // A resource may leave out callbacks it does not need; both resets below must pass over the
    // null ones.
    m.engine.registerRunResource({ nullptr, nullptr, [&] { calls.push_back("end 2"); } });
    m.engine.closeRunResources();
    m.engine.InitRuntime();
    m.engine.ResetScriptMemory();
    EXPECT_EQ(calls, (std::vector<std::string> { "end", "end 2", "init", "memory" }));
    // The test never raises the flag itself, so each reset must do so before calling the families
    // and lower it afterwards.
    EXPECT_EQ(busy, (std::vector<int> { 1, 1 })) << "a family resets while the flag is up";
    EXPECT_EQ(m.engine.EngineResetBusy, 0);
}

} // namespace

// The two resets: the script memory (no program loaded) and the run-time
// state (every run starts alike). Statement families add their own state
// through registerRunResource.

#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"

namespace kiv {

// Both functions put defaults straight into the engine's fields and memory blocks, hold
// EngineResetBusy at 1 meanwhile, and end with the matching hook of each entry in m_runResources
// that has one. ResetScriptMemory also drops the code area, the variable and procedure tables, the
// variable names and the memory banks. InitRuntime leaves those contents in place, so a loaded
// program can run again.
void Engine::ResetScriptMemory()
{
    auto& m = m_memory;
    m.CompiledProcedureCount = 0;
    EngineResetBusy = 1;
    for (auto& table : VarTables)
        table.clear();
    VarTableTexts.settle(0);
    MenuHandler = {};
    m.CodeAreaUsedEnd = CodeAreaBase;
    m.CodeAreaLimit = CodeAreaBase + CodeAreaSize;
    m.TableHeapEnd = TableHeapAddr + TableHeapUsed;
    m.TableHeapNext = TableHeapAddr;
    for (auto& bank : MemoryBanks.banks)
        bank = MemoryBank {};
    MemoryBanks.currentBank = 0;
    MemoryBanks.cellKind = 0;

    auto& b = m.blocks;
    b.zeroBlock(TableHeapAddr, TableHeapUsed);
    b.zeroBlock(VariableTableAddr, VariableTableUsed);
    b.zeroBlock(ProcTableAddr, ProcedureTableUsed);
    b.zeroBlock(CodeAreaBase, CodeAreaSize);
    for (auto& name : m.VariableNames)
        name.clear();
    for (auto& slot : StringSlots)
        slot.clear();
    StringArraySlotNext = string_slots::FirstArrayElement;

    for (auto& resource : m_runResources)
        if (resource.resetMemory)
            resource.resetMemory();

    // Cleared after the hooks, so an error one of them sets does not outlast the reset;
    // InitRuntime clears these before its hooks.
    ScriptError = 0;
    ErrorProcKey = 0;
    ErrorAddress = 0;
    EngineResetBusy = 0;
}

void Engine::InitRuntime()
{
    EngineResetBusy = 1;

    ScriptError = 0;
    ErrorProcKey = 0;
    ErrorAddress = 0;
    StopFlag = 0;
    ExitFlag = 0;
    CurrentProcKey = 0;
    setFrame(0);
    CallDepth = 0;
    LoopDepth = 0;
    CallStack = {};
    LoopStack = {};
    ArgValues = {};
    for (auto& slot : StringSlots)
        slot.clear();
    StringArraySlotNext = string_slots::FirstArrayElement;

    auto& m = m_memory;
    m.TableHeapNext = TableHeapAddr;
    m.blocks.zeroBlock(TableHeapAddr, TableHeapUsed);
    // Every declared variable keeps its number, kind and slot and reads 0.
    for (int n = 1; n <= 255; ++n) {
        // From ValueOffset on, 18 bytes are cleared: four 32-bit words at 0, 4, 8 and 12, then 16
        // bits at 16.
        const Address value = variableRecordAddr(n) + variable::ValueOffset;
        for (int i = 0; i < 4; ++i)
            m.blocks.pokeInt32(value + 4 * i, 0);
        m.blocks.pokeInt16(value + 16, 0);
    }

    CloseHandler = {};
    for (auto& table : VarTables)
        table.clear();
    VarTableTexts.settle(0);
    MicroBases.clear();
    MicroBaseTexts.settle(0);
    // Only the selection goes back to bank 0; what the banks hold stays.
    MemoryBanks.currentBank = 0;
    MemoryBanks.cellKind = 0;
    // Fetched anew here, so a key set during the previous run does not carry over.
    CipherKey = m_host ? m_host->defaultCipherKey() : std::string();

    for (auto& resource : m_runResources)
        if (resource.initRuntime)
            resource.initRuntime();

    EngineResetBusy = 0;
}

} // namespace kiv

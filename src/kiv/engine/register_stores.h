#pragma once
// How an assignment's program stores its value (see register_program.h),
// for the machine's loop and for a program the fetch loop runs without it.

#include "kiv/engine/engine.h"
#include "kiv/engine/force_inline.h"
#include "kiv/engine/number_reads.h"
#include "kiv/engine/register_operations.h"
#include "kiv/engine/register_program.h"

#include <cstring>
#include <utility>

namespace kiv::regs {

// The value an assignment stores, raw with the formula control applied, and
// the registers it leaves, the program counter on end.
KIV_FORCE_INLINE inline double assignmentValue(Engine& engine, double raw, Address end)
{
    engine.FormulaControl.LastRawResult = raw;
    const bool controlled = engine.FormulaControl.ClampMode != 0 || engine.FormulaControl.FixResult != 0;
    const double value = controlled ? engine.applyFormulaControl(raw) : raw;
    engine.NumAccumulator = raw;
    engine.ExprArrayAddr = 0;
    engine.AssignmentActive = 0;
    engine.ProgramCounter = end;
    return value;
}

// Stores raw into the variable's record; false, nothing changed, when the
// record holds no number.
KIV_FORCE_INLINE inline bool storeVariable(Engine& engine, std::uint8_t* record, double raw, Address end)
{
    // A record marked as holding a number keeps its mark: its number alone
    // is written, which the next read of the record takes straight from the store.
    const bool marked = reads::recordIsMarkedNumber(record);
    if (!marked && !reads::recordHoldsNumber(record))
        return false;
    const double stored = assignmentValue(engine, raw, end);
    if (!marked)
        record[variable::SlotOffset] = operand::Number;
    std::memcpy(record + variable::ValueOffset, &stored, sizeof stored);
    return true;
}

// Stores raw into local n of the running frame, whose locals are at locals;
// false, nothing changed, when the local lies outside the memory.
KIV_FORCE_INLINE inline bool storeLocal(Engine& engine, const std::uint8_t* locals, int n, double raw, Address end)
{
    MemoryBlocks& memory = engine.blocks();
    const Address at = engine.frameAddr() + 8 * n;
    if (!locals && !std::as_const(memory).data(at, 8))
        return false;
    const double stored = assignmentValue(engine, raw, end);
    // Last: a write into the code area may drop the entry that holds the program.
    memory.pokeDouble(at, stored);
    return true;
}

// Runs a program whose alone is set (see Program) without the loop, as the loop runs it;
// false, nothing changed, when the interpreter must run it.
KIV_FORCE_INLINE inline bool runAlone(Engine& engine, const Program& program, Address end)
{
    const std::uint8_t* const locals = engine.frameLocals();
    double raw;
    if (!aloneValue(program.code[0], std::as_const(engine.blocks()), locals, raw))
        return false;
    const Instruction& store = program.code[1];
    if (store.op == Op::StoreVariable)
        return storeVariable(engine, store.right.record, raw, end);
    return storeLocal(engine, locals, store.b, raw, end);
}

} // namespace kiv::regs

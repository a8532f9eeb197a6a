#pragma once
// What the register loop (register_machine.cpp) does when a read finds what
// its own reads do not take: out of its path, so that nothing of it weighs
// on a run that reads what it expects. An assignment run by the fetch loop
// (Chained) runs again in the loop with Misses, whose reads read as the
// interpreter reads, and stops where the interpreter stops with its error;
// any other run is handed back to the interpreter, what its functions
// changed put back as the run found it. A list's operands
// run at once (end 0) need nothing put back: the interpreter computes their
// formulas again, and they read no memory bank.

#include "kiv/engine/engine.h"
#include "kiv/engine/number_reads.h"
#include "kiv/engine/register_machine.h"
#include "kiv/engine/register_operations.h"
#include "kiv/engine/register_program.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

namespace kiv::regs {

// The F3, the 16-bit length and the two bytes of a variable target.
inline constexpr Address PastVariableTarget = 5;

// The first instruction of the run that holds at.
inline const Instruction* runStart(const Instruction* at) { return at - at->index; }

// True when the engine keeps what a function of the run that holds at found
// before at (see StateBefore).
inline bool keptBefore(Engine& engine, const Instruction* at)
{
    const StateBefore& kept = engine.RegisterStateBefore;
    const std::less<const Instruction*> before;
    return !before(kept.at, runStart(at)) && before(kept.at, at) && kept.at->op == Op::Function1Changing;
}

// Keeps what the state the function at changes was, unless a function of
// its run before it kept it.
[[gnu::noinline]] inline void keepStateBefore(Engine& engine, const Instruction* at)
{
    if (keptBefore(engine, at))
        return;
    const int bank = engine.MemoryBanks.currentBank;
    engine.RegisterStateBefore = { at, bank, bank >= 1 && bank <= 10 ? engine.MemoryBanks.banks[bank - 1].readPosition : 0,
        engine.FormulaControl.LastRawResult };
}

// What a function of the run before at changed, put back.
inline void putStateBack(Engine& engine, const Instruction* at)
{
    if (!keptBefore(engine, at))
        return;
    const StateBefore& kept = engine.RegisterStateBefore;
    if (kept.bank >= 1 && kept.bank <= 10)
        engine.MemoryBanks.banks[kept.bank - 1].readPosition = kept.readPosition;
    engine.FormulaControl.LastRawResult = kept.rawResult;
}

// True when a function from from to before to changes what it keeps.
inline bool changesBetween(const Instruction* from, const Instruction* to)
{
    for (; from < to; ++from)
        if (from->op == Op::Function1Changing)
            return true;
    return false;
}

// The run handed back at the instruction at, its end end.
[[gnu::cold, gnu::noinline]] inline Ran handBack(Engine& engine, DecodedExpression* entry, const Instruction* at, Address end)
{
    if (end != 0)
        putStateBack(engine, at);
    return { entry, false };
}

// The run of entry's program stopped with error, the program counter past
// entry's first byte by stop.
inline Ran stopped(Engine& engine, DecodedExpression* entry, Address stop, std::int16_t error)
{
    engine.ProgramCounter = entry->start + stop;
    engine.fail(error);
    return { entry, false };
}

// A variable's record that recordValue does not read, read as the
// interpreter reads it in an assignment: one that holds a text or an array
// as 0. False for a marker that is no number's, on which it stops.
inline bool variableAsInterpreted(const std::uint8_t* record, double& value)
{
    const std::uint8_t kind = record[variable::KindOffset];
    if (kind != variable::KindNumericArray && kind != variable::KindTextArray && kind != variable::KindText)
        return false;
    value = 0;
    return true;
}

// Local n of a running frame that does not lie whole in one block, read
// from the memory; false when it lies outside it.
inline bool localAsInterpreted(Engine& engine, int n, double& value)
{
    const std::uint8_t* const bytes = std::as_const(engine.blocks()).data(engine.frameAddr() + 8 * n, sizeof value);
    if (!bytes)
        return false;
    std::memcpy(&value, bytes, sizeof value);
    return true;
}

// The operand of source S (see operandOf), read as the interpreter reads it.
template<Source S>
inline bool operandAsInterpreted(Engine& engine, std::uint8_t index, const Field& field, const double* r, double last, double& value)
{
    if constexpr (S == Source::Variable)
        return reads::recordValue(field.record, value) || variableAsInterpreted(field.record, value);
    else if constexpr (S == Source::Local)
        return reads::localValue(engine.frameLocals(), index, value) || localAsInterpreted(engine, index, value);
    else
        return operandOf<S>(index, field, r, last, nullptr, value);
}

// binaryValue, its operands read as the interpreter reads them.
template<Operator O, Source L, Source R>
[[gnu::cold, gnu::noinline]] bool binaryAsInterpreted(Engine& engine, const Instruction& i, const double* r, double last, double& value)
{
    double left = 0;
    double right;
    if constexpr (O != Operator::Keep || L != Source::Register) {
        if (!operandAsInterpreted<L>(engine, i.a, i.left, r, last, left))
            return false;
    }
    if (!operandAsInterpreted<R>(engine, i.b, i.right, r, last, right))
        return false;
    value = applied<O>(left, right);
    return true;
}

// The one index of an element instruction, from the left record (for
// Variable) or local n, read as the interpreter reads it.
[[gnu::cold, gnu::noinline]] inline bool indexAsInterpreted(Engine& engine, bool variable, const std::uint8_t* record, int n, double& index)
{
    return variable ? variableAsInterpreted(record, index) : localAsInterpreted(engine, n, index);
}

// True when the interpreter's read of the element of the count indices of
// the array at record stops on an index outside its bound: an array of
// numbers of count dimensions whose head it reads, and an index truncated
// toward zero below 0 or past its bound (NaN too), the dimensions past count
// taking index 0.
inline bool indexOutsideBound(const MemoryBlocks& memory, const std::uint8_t* record, const double* indices, int count)
{
    if (record[variable::KindOffset] != variable::KindNumericArray || record[variable::SlotOffset] != 0 || record[variable::ValueOffset] != count)
        return false;
    std::uint32_t block;
    std::memcpy(&block, record + variable::ValueOffset + 8, sizeof block);
    const std::uint8_t* const head = memory.data(block, 6);
    if (!head)
        return false;
    for (int d = 0; d < 3; ++d) {
        const double index = d < count ? std::trunc(indices[d]) : 0;
        if (!(index >= 0 && index <= reads::elementBound(head, d)))
            return true;
    }
    return false;
}

// True when the target of the assignment whose program holds at, which the
// interpreter reads before the value, reads as the program's store finds it,
// or when at reads the target's indices: what stops at at stops the
// interpreter there too.
inline bool targetReads(Engine& engine, const Program& program, const Instruction* at, const double* r)
{
    if (at < program.code.data() + program.valueFrom)
        return true;
    const Instruction& store = program.code[program.count - 1];
    const MemoryBlocks& memory = engine.blocks();
    const std::uint8_t* const locals = engine.frameLocals();
    Address element;
    double index;
    switch (store.op) {
    case Op::StoreVariable:
        return reads::recordHoldsNumber(store.right.record);
    case Op::StoreLocal:
        return locals || memory.data(engine.frameAddr() + 8 * store.b, 8);
    case Op::StoreElement:
        return reads::elementAt(memory, store.right.record, &r[store.dst], store.b, element, memory.heapWrittenEnd());
    case Op::StoreElementOfVariable:
        return reads::recordValue(store.left.record, index)
            && reads::elementAt(memory, store.right.record, &index, 1, element, memory.heapWrittenEnd());
    case Op::StoreElementOfLocal:
        return reads::localValue(locals, store.dst, index)
            && reads::elementAt(memory, store.right.record, &index, 1, element, memory.heapWrittenEnd());
    default:
        return false;
    }
}

// The run found nothing to read at the element at, of the indices (for
// Element, its registers): an assignment's element whose index lies outside
// its bound stops the run at its "]", as the interpreter stops, unless its
// target stops the interpreter first.
template<bool Chained>
inline Ran elementMissedOf(Engine& engine, DecodedExpression* entry, const Instruction* at, Address end, const double* indices, const double* r)
{
    if (Chained && indexOutsideBound(engine.blocks(), at->right.record, indices, at->b) && targetReads(engine, entry->program, at, r))
        return stopped(engine, entry, at->stop, error::BadExpression);
    return handBack(engine, entry, at, end);
}

// The fetch loop's assignment entry found nothing to store into at its
// store, of the element's indices: the interpreter, which reads the target
// before the value, stops on a variable that holds no number past it, and
// on an element's index outside its bound at its "]", unless a function of
// the value changed what the interpreter would not have.
inline Ran storeMissedOf(Engine& engine, DecodedExpression* entry, const double* indices)
{
    const Program& program = entry->program;
    const Instruction* const at = &program.code[program.count - 1];
    if (at->op == Op::StoreVariable) {
        putStateBack(engine, at);
        return stopped(engine, entry, PastVariableTarget, error::WrongKind);
    }
    const int count = at->op == Op::StoreElement ? at->b : 1;
    if (at->op != Op::StoreLocal && !changesBetween(program.code.data() + program.valueFrom, at)
        && indexOutsideBound(engine.blocks(), at->right.record, indices, count))
        return stopped(engine, entry, at->stop, error::BadExpression);
    return handBack(engine, entry, at, entry->end);
}

// True when the read of the variable's record stops the interpreter: its
// marker is no number's.
inline bool stopsOn(const std::uint8_t* record)
{
    double unread;
    return !reads::recordValue(record, unread) && !variableAsInterpreted(record, unread);
}

// True when local n reads as the interpreter reads it.
inline bool localReads(Engine& engine, int n)
{
    double unread;
    return reads::localValue(engine.frameLocals(), n, unread) || localAsInterpreted(engine, n, unread);
}

// True when the first operand of at that the interpreter cannot read is a
// variable whose marker is no number's.
inline bool stopsOnVariable(Engine& engine, const Instruction& at)
{
    if (at.op == Op::LoadNegatedVariable || at.op == Op::Function1Variable)
        return stopsOn(at.right.record);
    if (!isBinary(at.op))
        return false;
    // The left operand first, but for "|" after a register.
    const Source left = leftSourceOf(at.op);
    if (operatorOf(at.op) != Operator::Keep || left != Source::Register) {
        if (left == Source::Variable && stopsOn(at.left.record))
            return true;
        if (left == Source::Local && !localReads(engine, at.a))
            return false;
    }
    return rightSourceOf(at.op) == Source::Variable && stopsOn(at.right.record);
}

// A read of the fetch loop's assignment entry at at, with Misses, found
// nothing to read as the interpreter reads: on the one variable it reads
// (at's stop), whose marker is no number's, the interpreter stops past it,
// unless the target stops it first; any other is handed back.
[[gnu::cold, gnu::noinline]] inline Ran readMissed(Engine& engine, DecodedExpression* entry, const Instruction* at, const double* r)
{
    if (at->stop != 0 && stopsOnVariable(engine, *at) && targetReads(engine, entry->program, at, r))
        return stopped(engine, entry, at->stop, error::WrongKind);
    return handBack(engine, entry, at, entry->end);
}

// The misses of the instructions whose indices lie in the registers r
// (Element, StoreElement), of none (StoreVariable, StoreLocal), and of one
// index taken as a value (*At): nothing the loop keeps in a register needs
// an address for them, and a store's, the last instruction of its entry's
// program, needs nothing but the entry.
template<bool Chained>
[[gnu::cold, gnu::noinline]] Ran elementMissed(Engine& engine, DecodedExpression* entry, const Instruction* at, Address end, const double* r)
{
    return elementMissedOf<Chained>(engine, entry, at, end, &r[at->a], r);
}

template<bool Chained>
[[gnu::cold, gnu::noinline]] Ran elementMissedAt(Engine& engine, DecodedExpression* entry, const Instruction* at, Address end, double index, const double* r)
{
    return elementMissedOf<Chained>(engine, entry, at, end, &index, r);
}

[[gnu::cold, gnu::noinline]] inline Ran storeMissed(Engine& engine, DecodedExpression* entry, const double* r)
{
    return storeMissedOf(engine, entry, &r[entry->program.code[entry->program.count - 1].dst]);
}

[[gnu::cold, gnu::noinline]] inline Ran storeMissedAt(Engine& engine, DecodedExpression* entry, double index)
{
    return storeMissedOf(engine, entry, &index);
}

} // namespace kiv::regs

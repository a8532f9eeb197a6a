// Each instruction jumps to the next one's case through a table of their
// addresses, in the order of Op.

#include "kiv/engine/register_machine.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/expression_functions.h"
#include "kiv/engine/number_reads.h"
#include "kiv/engine/operand_order.h"
#include "kiv/engine/register_operations.h"
#include "kiv/engine/register_stores.h"
#include "kiv/engine/text_reads.h"

#include <cstring>
#include <functional>
#include <utility>

namespace kiv::regs {

namespace {

using namespace kiv::reads;

KIV_FORCE_INLINE inline double functionValue(Engine& engine, int index, double a, double x)
{
    double result;
    if (plainFunction(index, a, x, result))
        return result;
    return engine.evalFunction(index, a, x);
}

// True when at lies in the program's run from start to before end.
inline bool ranBefore(const Instruction* at, const Instruction* start, const Instruction* end)
{
    const std::less<const Instruction*> before;
    return !before(at, start) && before(at, end);
}

// Keeps what the state the function at changes was, unless a function of
// the same run, from start on, kept it.
[[gnu::noinline]] void keepStateBefore(Engine& engine, const Instruction* start, const Instruction* at)
{
    StateBefore& kept = engine.RegisterStateBefore;
    if (ranBefore(kept.at, start, at) && kept.at->op == Op::Function1Changing)
        return;
    const int bank = engine.MemoryBanks.currentBank;
    kept = { at, bank, bank >= 1 && bank <= 10 ? engine.MemoryBanks.banks[bank - 1].readPosition : 0,
        engine.FormulaControl.LastRawResult };
}

// The run from start, handed back at the instruction at: what a function
// before at changed goes back as the run found it.
[[gnu::cold, gnu::noinline]] Ran handBack(Engine& engine, DecodedExpression* entry, const Instruction* start, const Instruction* at)
{
    const StateBefore& kept = engine.RegisterStateBefore;
    if (ranBefore(kept.at, start, at) && kept.at->op == Op::Function1Changing) {
        if (kept.bank >= 1 && kept.bank <= 10)
            engine.MemoryBanks.banks[kept.bank - 1].readPosition = kept.readPosition;
        engine.FormulaControl.LastRawResult = kept.rawResult;
    }
    return { entry, false };
}

} // namespace

template<bool Chained>
Ran runFrom(Engine& engine, DecodedExpression* entry, const Instruction* first, Address end, double* values)
{
    static const void* const cases[] = {
#define KIV_BINARY_LABEL(o, l, r) &&case##o##l##r,
        KIV_EACH_BINARY_INSTRUCTION(KIV_BINARY_LABEL)
#undef KIV_BINARY_LABEL
#define KIV_OTHER_LABEL(name) &&case##name,
        KIV_EACH_OTHER_INSTRUCTION(KIV_OTHER_LABEL)
#undef KIV_OTHER_LABEL
    };
    double r[MaxRegisters];
    double last = 0; // what the instruction before wrote
    Address element = 0; // the last element read
    MemoryBlocks& memory = engine.blocks();
    const std::uint8_t* const locals = engine.frameLocals();
    const Instruction* i = first;
#define KIV_DISPATCH goto* cases[static_cast<int>(i->op)]
    // The run of the program that holds i, handed back at i.
#define KIV_HAND_BACK return handBack(engine, entry, Chained ? entry->program.code.data() : first, i)
    // An assignment stored: on into the next, when a number assignment follows.
#define KIV_STORED                                                                              \
    if constexpr (Chained) {                                                                    \
        DecodedExpression* const next = engine.decodedCode().following(*entry);                 \
        if (!next || next->fetch != DecodedExpression::Fetch::NumberAssignment)                 \
            return { next, true };                                                              \
        entry = next;                                                                           \
        i = next->program.code.data();                                                          \
        end = next->end;                                                                        \
        KIV_DISPATCH;                                                                           \
    }                                                                                           \
    return { entry, true }
#define KIV_NEXT \
    ++i;         \
    KIV_DISPATCH
    KIV_DISPATCH;

#define KIV_BINARY_CASE(o, l, rs)                                                             \
    case##o##l##rs:                                                                           \
        if (!binaryValue<Operator::o, Source::l, Source::rs>(*i, r, last, locals, last))     \
            KIV_HAND_BACK;                                                                    \
        r[i->dst] = last;                                                                     \
        KIV_NEXT;
    KIV_EACH_BINARY_INSTRUCTION(KIV_BINARY_CASE)
#undef KIV_BINARY_CASE

caseLoadNegatedVariable:
    if (!recordValue(i->right.record, last))
        KIV_HAND_BACK;
    r[i->dst] = last = -last;
    KIV_NEXT;
caseLoadNegatedLocal:
    if (!localValue(locals, i->b, last))
        KIV_HAND_BACK;
    r[i->dst] = last = -last;
    KIV_NEXT;
caseNegate:
    r[i->dst] = last = -r[i->a];
    KIV_NEXT;
caseFunction1:
    r[i->dst] = last = functionValue(engine, i->b, 0, r[i->a]);
    KIV_NEXT;
caseFunction1Variable:
    if (!recordValue(i->right.record, last))
        KIV_HAND_BACK;
    r[i->dst] = last = functionValue(engine, i->b, 0, last);
    KIV_NEXT;
caseFunction1Local:
    if (!localValue(locals, i->a, last))
        KIV_HAND_BACK;
    r[i->dst] = last = functionValue(engine, i->b, 0, last);
    KIV_NEXT;
caseFunction1Changing:
    keepStateBefore(engine, Chained ? entry->program.code.data() : first, i);
    r[i->dst] = last = engine.evalFunction(i->b, 0, r[i->a]);
    KIV_NEXT;
caseFunction2:
    r[i->dst] = last = functionValue(engine, i->b, r[i->a], r[i->a + 1]);
    KIV_NEXT;
caseElement:
{
    const std::uint8_t* const at = elementAt(std::as_const(memory), i->right.record, &r[i->a], i->b, element);
    if (!at)
        KIV_HAND_BACK;
    std::memcpy(&last, at, sizeof last);
    r[i->dst] = last;
    KIV_NEXT;
}
caseElementOfVariable:
caseElementOfLocal:
{
    double index;
    const bool read = i->op == Op::ElementOfVariable ? recordValue(i->left.record, index) : localValue(locals, i->a, index);
    const std::uint8_t* const at = read ? elementAt(std::as_const(memory), i->right.record, &index, 1, element) : nullptr;
    if (!at)
        KIV_HAND_BACK;
    std::memcpy(&last, at, sizeof last);
    r[i->dst] = last;
    KIV_NEXT;
}
caseStoreVariable:
    if (!storeVariable(engine, i->right.record, last, end))
        KIV_HAND_BACK;
    KIV_STORED;
caseStoreLocal:
    if (!storeLocal(engine, locals, i->b, last, end))
        KIV_HAND_BACK;
    KIV_STORED;
caseStoreElement:
{
    Address target;
    const std::uint8_t* const at = elementAt(std::as_const(memory), i->right.record, &r[i->dst], i->b, target, std::as_const(memory).heapWrittenEnd());
    if (!at)
        KIV_HAND_BACK;
    const double stored = assignmentValue(engine, last, end);
    memory.storeHeapDouble(at, stored);
    KIV_STORED;
}
caseStoreElementOfVariable:
caseStoreElementOfLocal:
{
    double index;
    const bool read = i->op == Op::StoreElementOfVariable ? recordValue(i->left.record, index) : localValue(locals, i->dst, index);
    Address target;
    const std::uint8_t* const at = read ? elementAt(std::as_const(memory), i->right.record, &index, 1, target, std::as_const(memory).heapWrittenEnd()) : nullptr;
    if (!at)
        KIV_HAND_BACK;
    const double stored = assignmentValue(engine, last, end);
    memory.storeHeapDouble(at, stored);
    KIV_STORED;
}
caseValue:
    *values++ = last;
    KIV_NEXT;
caseReturn:
    *values = last;
    return { entry, true, element };
caseTextElement:
{
    int slot;
    if (!textElementSlot(i->right.record, &r[i->dst], i->b, slot))
        KIV_HAND_BACK;
    engine.StrSlotIndex = slot;
    *values = last;
    return { entry, true, element };
}
#undef KIV_STORED
#undef KIV_HAND_BACK
#undef KIV_NEXT
#undef KIV_DISPATCH
}

template Ran runFrom<false>(Engine&, DecodedExpression*, const Instruction*, Address, double*);
template Ran runFrom<true>(Engine&, DecodedExpression*, const Instruction*, Address, double*);

} // namespace kiv::regs

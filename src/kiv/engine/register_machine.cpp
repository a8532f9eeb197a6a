// Each instruction jumps to the next one's case through a table of their
// addresses, in the order of Op.

#include "kiv/engine/register_machine.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/expression_functions.h"
#include "kiv/engine/number_reads.h"
#include "kiv/engine/operand_order.h"
#include "kiv/engine/register_misses.h"
#include "kiv/engine/register_operations.h"
#include "kiv/engine/register_stores.h"
#include "kiv/engine/text_instructions.h"
#include "kiv/engine/text_parts.h"
#include "kiv/engine/text_reads.h"

#include <cstring>
#include <utility>

namespace kiv::regs {

namespace {

using namespace kiv::reads;

// Takes the value from plainFunction when that handles the function, and from the engine's
// evalFunction otherwise. A function of one argument is passed 0 for a, its argument being x.
// caseFunction1Changing does not come through here.
KIV_FORCE_INLINE inline double functionValue(Engine& engine, int index, double a, double x)
{
    double result;
    if (plainFunction(index, a, x, result))
        return result;
    return engine.evalFunction(index, a, x);
}

// An assignment run by the fetch loop whose read at found what the loop's
// reads do not take: run again from its first instruction, what its
// functions changed put back, with Misses.
[[gnu::cold, gnu::noinline]] Ran missed(Engine& engine, DecodedExpression* entry, const Instruction* at, double* values)
{
    // The state goes back before the rerun, which evaluates the assignment's functions again from
    // the first instruction; in the other order a function that changes state would act twice.
    putStateBack(engine, at);
    return runFrom<true, true>(engine, entry, entry->program.code.data(), entry->end, values);
}

// missed at an assignment's store, its program's last instruction.
[[gnu::cold, gnu::noinline]] Ran storeMissedAgain(Engine& engine, DecodedExpression* entry)
{
    // Only caseValue, caseReturn and caseTextElement write through values, and an assignment ends
    // in a store instead, so this stays unset and is never read.
    double unused;
    return missed(engine, entry, &entry->program.code[entry->program.count - 1], &unused);
}

} // namespace

// Runs instructions from first until one returns. Each case leaves its result in last, and mostly
// in r[dst] too, so the next instruction or the store can take it without naming a register.
// Without Chained one program is run and its values go to values; with Chained a finished number
// assignment runs straight on into the following one, so entry, i and end change on the way and
// the entry returned need not be the one passed in. A false second member of the result means that
// the returned entry was not completed here.
template<bool Chained, bool Misses>
Ran runFrom(Engine& engine, DecodedExpression* entry, const Instruction* first, Address end, double* values)
{
    // Indexed by the number of the op, so the two lists together must follow the order of Op: the
    // binary instructions first, then the others. An instruction added to a list without a label
    // of its name below does not compile.
    static const void* const cases[] = {
#define KIV_BINARY_LABEL(o, l, r) &&case##o##l##r,
        KIV_EACH_BINARY_INSTRUCTION(KIV_BINARY_LABEL)
#undef KIV_BINARY_LABEL
#define KIV_OTHER_LABEL(name) &&case##name,
        KIV_EACH_OTHER_INSTRUCTION(KIV_OTHER_LABEL)
#undef KIV_OTHER_LABEL
    };
    // Neither the registers nor last are cleared between chained assignments, so a program must
    // write a register before it reads it.
    double r[MaxRegisters];
    double last = 0; // what the instruction before wrote
    // Set by the element reads alone. The number stores find their address into a separate target,
    // so this still names the element read last when it is returned or handed to a text store.
    Address element = 0; // the last element read
    TextReads texts; // the texts read, by their instructions' a
    MemoryBlocks& memory = engine.blocks();
    const std::uint8_t* const locals = engine.frameLocals();
    const Instruction* i = first;
#define KIV_DISPATCH goto* cases[static_cast<int>(i->op)]
    // What a read that finds what the loop does not read does (register_misses.h).
#define KIV_HAND_BACK return handBack(engine, entry, i, end)
    // A store that found nothing to store into: the fetch loop's runs
    // again with Misses, from its entry alone, which the loop keeps at hand.
#define KIV_STORE_MISSED(missed)                    \
    if constexpr (Misses) {                         \
        return missed;                              \
    } else if constexpr (Chained) {                 \
        return storeMissedAgain(engine, entry);     \
    } else {                                        \
        KIV_HAND_BACK;                              \
    }
    // A read that found what the loop does not read: with Misses read
    // asInterpreted, else stopped or handed back (readMissed); the fetch
    // loop's assignment runs again with Misses.
#define KIV_MISSED(asInterpreted)                   \
    if constexpr (Misses) {                         \
        if (!(asInterpreted))                       \
            return readMissed(engine, entry, i, r); \
    } else if constexpr (Chained) {                 \
        return missed(engine, entry, i, values);    \
    } else {                                        \
        KIV_HAND_BACK;                              \
    }
    // An assignment stored: on into the next, when a number assignment
    // follows; with Misses, at the fetch loop, which goes on at the next
    // without it.
#define KIV_STORED                                                                              \
    if constexpr (Chained) {                                                                    \
        DecodedExpression* const next = engine.decodedCode().following(*entry);                 \
        if (Misses || !next || next->fetch != DecodedExpression::Fetch::NumberAssignment)       \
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

// last is both an operand, as the instruction before left it, and the place for the result. With
// Misses a read taken as the interpreter takes it falls through to the same register write. The
// extra brackets round binaryAsInterpreted are needed: the commas between its template arguments
// would otherwise split the macro's argument.
#define KIV_BINARY_CASE(o, l, rs)                                                             \
    case##o##l##rs:                                                                           \
        if (!binaryValue<Operator::o, Source::l, Source::rs>(*i, r, last, locals, last)) {    \
            KIV_MISSED((binaryAsInterpreted<Operator::o, Source::l, Source::rs>(engine, *i, r, last, last))); \
        }                                                                                     \
        r[i->dst] = last;                                                                     \
        KIV_NEXT;
    KIV_EACH_BINARY_INSTRUCTION(KIV_BINARY_CASE)
#undef KIV_BINARY_CASE

caseLoadNegatedVariable:
    if (!recordValue(i->right.record, last)) {
        // Only a run with Misses gets past this. The value is then kept without a change of sign,
        // so a 0 stays 0 and does not become -0.
        KIV_MISSED(variableAsInterpreted(i->right.record, last));
        // One that reads as 0 reads so negated too.
        r[i->dst] = last;
        KIV_NEXT;
    }
    r[i->dst] = last = -last;
    KIV_NEXT;
caseLoadNegatedLocal:
    if (!localValue(locals, i->b, last)) {
        KIV_MISSED(localAsInterpreted(engine, i->b, last));
    }
    // Unlike the variable above, a local read by localAsInterpreted is negated as well.
    r[i->dst] = last = -last;
    KIV_NEXT;
caseNegate:
    r[i->dst] = last = -r[i->a];
    KIV_NEXT;
caseFunction1:
    r[i->dst] = last = functionValue(engine, i->b, 0, r[i->a]);
    KIV_NEXT;
caseFunction1Variable:
    if (!recordValue(i->right.record, last)) {
        KIV_MISSED(variableAsInterpreted(i->right.record, last));
    }
    r[i->dst] = last = functionValue(engine, i->b, 0, last);
    KIV_NEXT;
caseFunction1Local:
    if (!localValue(locals, i->a, last)) {
        KIV_MISSED(localAsInterpreted(engine, i->a, last));
    }
    r[i->dst] = last = functionValue(engine, i->b, 0, last);
    KIV_NEXT;
caseFunction1Changing:
    // Must come before the call: what is kept here is what lets a later miss in the same
    // assignment put the state back and run the function again.
    keepStateBefore(engine, i);
    r[i->dst] = last = engine.evalFunction(i->b, 0, r[i->a]);
    KIV_NEXT;
caseFunction2:
    // The two arguments lie in neighbouring registers: with a = 2 they are r[2] and r[3].
    r[i->dst] = last = functionValue(engine, i->b, r[i->a], r[i->a + 1]);
    KIV_NEXT;
caseElement:
{
    // The indices lie side by side from r[a], b of them: a = 1 and b = 2 take r[1] and r[2].
    const std::uint8_t* const at = elementAt(std::as_const(memory), i->right.record, &r[i->a], i->b, element);
    if (!at)
        return elementMissed<Chained>(engine, entry, i, end, r);
    // Copied bytewise, since at is a byte pointer with no promise of a double's alignment.
    std::memcpy(&last, at, sizeof last);
    r[i->dst] = last;
    KIV_NEXT;
}
caseElementOfVariable:
caseElementOfLocal:
{
    // A single index is read straight from its variable or local, without a register. That is why
    // a miss further down has to be given index as well as r.
    double index;
    const bool variable = i->op == Op::ElementOfVariable;
    const bool read = variable ? recordValue(i->left.record, index) : localValue(locals, i->a, index);
    if (!read) {
        KIV_MISSED(indexAsInterpreted(engine, variable, i->left.record, i->a, index));
    }
    const std::uint8_t* const at = elementAt(std::as_const(memory), i->right.record, &index, 1, element);
    if (!at)
        return elementMissedAt<Chained>(engine, entry, i, end, index, r);
    std::memcpy(&last, at, sizeof last);
    r[i->dst] = last;
    KIV_NEXT;
}
caseStoreVariable:
    if (!storeVariable(engine, i->right.record, last, end)) {
        KIV_STORE_MISSED(storeMissed(engine, entry, r));
    }
    KIV_STORED;
caseStoreLocal:
    // A local that cannot be stored is handed back in every instantiation, with no rerun, unlike
    // the variable and element stores.
    if (!storeLocal(engine, locals, i->b, last, end))
        KIV_HAND_BACK;
    KIV_STORED;
caseStoreElement:
{
    Address target;
    // Here dst is the first register of the indices, not a destination. last still holds the value
    // to store, and nothing is written until the element is found. The search is also given the
    // end of the written heap, which the reads do not pass.
    const std::uint8_t* const at = elementAt(std::as_const(memory), i->right.record, &r[i->dst], i->b, target, std::as_const(memory).heapWrittenEnd());
    if (!at) {
        KIV_STORE_MISSED(storeMissed(engine, entry, r));
    }
    const double stored = assignmentValue(engine, last, end);
    memory.storeHeapDouble(at, stored);
    KIV_STORED;
}
caseStoreElementOfVariable:
caseStoreElementOfLocal:
{
    double index;
    const bool variable = i->op == Op::StoreElementOfVariable;
    // For a store the number of the index's local is in dst, where the read above has it in a.
    const bool read = variable ? recordValue(i->left.record, index) : localValue(locals, i->dst, index);
    if (!read) {
        KIV_MISSED(indexAsInterpreted(engine, variable, i->left.record, i->dst, index));
    }
    Address target;
    const std::uint8_t* const at = elementAt(std::as_const(memory), i->right.record, &index, 1, target, std::as_const(memory).heapWrittenEnd());
    if (!at) {
        KIV_STORE_MISSED(storeMissedAt(engine, entry, index));
    }
    const double stored = assignmentValue(engine, last, end);
    memory.storeHeapDouble(at, stored);
    KIV_STORED;
}
// Writes one value of several and moves on, while caseReturn writes the final one: two of these
// and a return fill values[0] to values[2], so the caller must provide room for all of them.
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
    // Set only once the slot is found, so a program handed back leaves it alone. last is then the
    // last index computed, and goes out as the value.
    engine.StrSlotIndex = slot;
    *values = last;
    return { entry, true, element };
}
caseTextLiteral:
    texts.keep(i->a, literalText(*i));
    // The text instructions have no rerun: a failure returns false with the current entry.
    // Assignments chained before it stay stored, and the entry tells which one stopped.
    if (!joinPiece(engine, *i, texts[i->a]))
        return { entry, false };
    KIV_NEXT;
caseTextOfVariable:
caseTextOfLocal:
{
    std::string_view text;
    const bool read = i->op == Op::TextOfVariable ? variableText(engine, i->right.record, text) : localText(engine, i->b, text);
    if (!read || !joinPiece(engine, *i, text))
        return { entry, false };
    texts.keep(i->a, text);
    KIV_NEXT;
}
caseTextOfElement:
{
    int slot;
    // The indices start at r[0] here, not at r[dst] as in caseTextElement.
    if (!textElementSlot(i->right.record, r, i->b, slot))
        return { entry, false };
    const std::string_view text = engine.StringSlots[slot].bytes();
    if (!joinPiece(engine, *i, text))
        return { entry, false };
    texts.keep(i->a, text);
    texts.slot[i->a] = slot;
    // last still holds the last index, since no step of this case writes it; it is kept beside the
    // slot for the store.
    texts.index[i->a] = last;
    KIV_NEXT;
}
caseTextLeave:
    KIV_NEXT;
caseTextNumber:
    r[i->dst] = last = i->right.literal;
    KIV_NEXT;
caseTextNumberOfVariable:
    if (!variableNumber(i->right.record, last))
        return { entry, false };
    r[i->dst] = last;
    KIV_NEXT;
caseTextNumberOfLocal:
    if (!localValue(locals, i->b, last))
        return { entry, false };
    r[i->dst] = last;
    KIV_NEXT;
caseTextCode:
    // This and the two cases below leave their result in last alone, so the instruction that
    // follows must take it from there and not from a register.
    last = textCode(texts[0], last);
    KIV_NEXT;
caseTextCompare:
    last = sameTexts(texts[0], texts[1], r[i->a]) ? 1 : 0;
    KIV_NEXT;
caseTextLength:
    last = static_cast<double>(texts[0].size());
    KIV_NEXT;
caseStoreTextNumberVariable:
caseStoreTextNumberLocal:
    if (!storeTextNumber(engine, *i, locals, last, end))
        return { entry, false };
    KIV_STORED;
caseStoreTextVariable:
caseStoreTextLocal:
caseStoreTextElement:
    if (!storeTextPieces(engine, *i, texts, r, element, end))
        return { entry, false };
    KIV_STORED;
caseGrowTextVariable:
caseGrowTextLocal:
caseGrowTextElement:
    if (!growTarget(engine, *i, texts, r, element, end))
        return { entry, false };
    KIV_STORED;
#undef KIV_STORED
#undef KIV_HAND_BACK
#undef KIV_MISSED
#undef KIV_STORE_MISSED
#undef KIV_NEXT
#undef KIV_DISPATCH
}

// The three forms in use: a single program that hands back what it cannot read, the fetch loop's
// chain, and the rerun with Misses that missed starts. The last stops after one assignment, so the
// chain resumes without Misses.
template Ran runFrom<false>(Engine&, DecodedExpression*, const Instruction*, Address, double*);
template Ran runFrom<true>(Engine&, DecodedExpression*, const Instruction*, Address, double*);
template Ran runFrom<true, true>(Engine&, DecodedExpression*, const Instruction*, Address, double*);

} // namespace kiv::regs

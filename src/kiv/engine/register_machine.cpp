// Each instruction jumps to the next one's case through a table of their
// addresses, in the order of Op.

#include "kiv/engine/register_machine.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/expression_functions.h"
#include "kiv/engine/number_reads.h"
#include "kiv/engine/operand_order.h"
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

KIV_FORCE_INLINE inline double functionValue(Engine& engine, int index, double a, double x)
{
    double result;
    if (plainFunction(index, a, x, result))
        return result;
    return engine.evalFunction(index, a, x);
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
    TextReads texts; // the texts read, by their instructions' a
    MemoryBlocks& memory = engine.blocks();
    const std::uint8_t* const locals = engine.frameLocals();
    const Instruction* i = first;
#define KIV_DISPATCH goto* cases[static_cast<int>(i->op)]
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
            return { entry, false };                                                          \
        r[i->dst] = last;                                                                     \
        KIV_NEXT;
    KIV_EACH_BINARY_INSTRUCTION(KIV_BINARY_CASE)
#undef KIV_BINARY_CASE

caseLoadNegatedVariable:
    if (!recordValue(i->right.record, last))
        return { entry, false };
    r[i->dst] = last = -last;
    KIV_NEXT;
caseLoadNegatedLocal:
    if (!localValue(locals, i->b, last))
        return { entry, false };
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
        return { entry, false };
    r[i->dst] = last = functionValue(engine, i->b, 0, last);
    KIV_NEXT;
caseFunction1Local:
    if (!localValue(locals, i->a, last))
        return { entry, false };
    r[i->dst] = last = functionValue(engine, i->b, 0, last);
    KIV_NEXT;
caseFunction2:
    r[i->dst] = last = functionValue(engine, i->b, r[i->a], r[i->a + 1]);
    KIV_NEXT;
caseElement:
{
    const std::uint8_t* const at = elementAt(std::as_const(memory), i->right.record, &r[i->a], i->b, element);
    if (!at)
        return { entry, false };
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
        return { entry, false };
    std::memcpy(&last, at, sizeof last);
    r[i->dst] = last;
    KIV_NEXT;
}
caseStoreVariable:
    if (!storeVariable(engine, i->right.record, last, end))
        return { entry, false };
    KIV_STORED;
caseStoreLocal:
    if (!storeLocal(engine, locals, i->b, last, end))
        return { entry, false };
    KIV_STORED;
caseStoreElement:
{
    Address target;
    const std::uint8_t* const at = elementAt(std::as_const(memory), i->right.record, &r[i->dst], i->b, target, std::as_const(memory).heapWrittenEnd());
    if (!at)
        return { entry, false };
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
        return { entry, false };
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
        return { entry, false };
    engine.StrSlotIndex = slot;
    *values = last;
    return { entry, true, element };
}
caseTextLiteral:
    texts.keep(i->a, literalText(*i));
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
    if (!textElementSlot(i->right.record, r, i->b, slot))
        return { entry, false };
    const std::string_view text = engine.StringSlots[slot].bytes();
    if (!joinPiece(engine, *i, text))
        return { entry, false };
    texts.keep(i->a, text);
    texts.slot[i->a] = slot;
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
#undef KIV_NEXT
#undef KIV_DISPATCH
}

template Ran runFrom<false>(Engine&, DecodedExpression*, const Instruction*, Address, double*);
template Ran runFrom<true>(Engine&, DecodedExpression*, const Instruction*, Address, double*);

} // namespace kiv::regs

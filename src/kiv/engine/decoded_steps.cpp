#include "kiv/engine/decoded_steps.h"
#include "kiv/engine/expression_functions.h"
#include "kiv/engine/force_inline.h"

#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace kiv::decoded {

namespace {

// The number of steps of the chain shape of index I.
constexpr std::size_t shapeSteps(int i)
{
    return i < chain::OneStepShapes ? 1 : i < chain::OneStepShapes + chain::TwoStepShapes ? 2 : 3;
}

// The forms of the steps of the chain shape of index I.
template<int I>
constexpr std::array<std::uint8_t, shapeSteps(I)> shapeForms()
{
    using namespace chain;
    if constexpr (I < OneStepShapes) {
        return { static_cast<std::uint8_t>(I) };
    } else {
        constexpr int j = I - OneStepShapes;
        constexpr int pair = j < TwoStepShapes ? j : (j - TwoStepShapes) / 4;
        constexpr std::uint8_t first = form(PlainSources[pair / AppliedForms], Keep);
        constexpr std::uint8_t second = appliedForm(pair % AppliedForms);
        if constexpr (j < TwoStepShapes)
            return { first, second };
        else
            return { first, second, appliedForm(plainSourceIndex(Literal) * 4 + (j - TwoStepShapes) % 4) };
    }
}

template<int I, std::size_t... Step>
ReadValue runShape(const DecodedStep* steps, const std::uint8_t* locals, std::index_sequence<Step...>)
{
    constexpr auto forms = shapeForms<I>();
    double value = 0;
    if (!(chainStep<false, forms[Step]>(steps[Step], locals, value) && ...))
        return {};
    return { value, true };
}

template<int I>
ReadValue runShape(const DecodedStep* steps, const DecodedStep*, const std::uint8_t* locals, double)
{
    return runShape<I>(steps, locals, std::make_index_sequence<shapeForms<I>().size()>());
}

// The steps [step, end) of a chain run on value: the first by its form,
// each other by its pace, one dispatch a step, a pair of steps or a group.
// The first keeps its operand but for an opened chain's second step, which
// applies its operand to the first's number, value.
// Each case jumps on to the next through a table of the cases' addresses,
// in the order of the paces: one load and one jump a dispatch. Under the
// address sanitizer the cases are those of a switch: its jumps from every
// case to every other took the build twice as long.
ReadValue runAnyChain(const DecodedStep* step, const DecodedStep* end, const std::uint8_t* locals, double value)
{
    using chain::appliedForm;
    static_assert(chain::SourceCount == 5 && chain::Divide == 4 && chain::AppliedForms == 12 && chain::GroupPaces == 144);
    static_assert(chain::FormCount == 25 && chain::FirstPairPace == 32);
#define KIV_CHAIN_PAIR_ROW(X, row) \
    X(row, 0) X(row, 1) X(row, 2) X(row, 3) X(row, 4) X(row, 5) X(row, 6) X(row, 7) X(row, 8) X(row, 9) X(row, 10) X(row, 11)
#define KIV_EACH_CHAIN_PAIR(X)                                                                          \
    KIV_CHAIN_PAIR_ROW(X, 0) KIV_CHAIN_PAIR_ROW(X, 1) KIV_CHAIN_PAIR_ROW(X, 2) KIV_CHAIN_PAIR_ROW(X, 3) \
    KIV_CHAIN_PAIR_ROW(X, 4) KIV_CHAIN_PAIR_ROW(X, 5) KIV_CHAIN_PAIR_ROW(X, 6) KIV_CHAIN_PAIR_ROW(X, 7) \
    KIV_CHAIN_PAIR_ROW(X, 8) KIV_CHAIN_PAIR_ROW(X, 9) KIV_CHAIN_PAIR_ROW(X, 10) KIV_CHAIN_PAIR_ROW(X, 11)
#define KIV_CHAIN_GROUP_OPERATORS(X, pushed, applied) X(pushed, applied, 0) X(pushed, applied, 1) X(pushed, applied, 2) X(pushed, applied, 3)
#define KIV_CHAIN_GROUP_ROW(X, row)                                                                                            \
    KIV_CHAIN_GROUP_OPERATORS(X, row, 0) KIV_CHAIN_GROUP_OPERATORS(X, row, 1) KIV_CHAIN_GROUP_OPERATORS(X, row, 2)           \
    KIV_CHAIN_GROUP_OPERATORS(X, row, 3) KIV_CHAIN_GROUP_OPERATORS(X, row, 4) KIV_CHAIN_GROUP_OPERATORS(X, row, 5)           \
    KIV_CHAIN_GROUP_OPERATORS(X, row, 6) KIV_CHAIN_GROUP_OPERATORS(X, row, 7) KIV_CHAIN_GROUP_OPERATORS(X, row, 8)           \
    KIV_CHAIN_GROUP_OPERATORS(X, row, 9) KIV_CHAIN_GROUP_OPERATORS(X, row, 10) KIV_CHAIN_GROUP_OPERATORS(X, row, 11)
#define KIV_EACH_CHAIN_GROUP(X) KIV_CHAIN_GROUP_ROW(X, 0) KIV_CHAIN_GROUP_ROW(X, 1) KIV_CHAIN_GROUP_ROW(X, 2)
#if KIV_ADDRESS_SANITIZED
#define KIV_CHAIN_PACE(label, pace) case pace:
#define KIV_CHAIN_NEXT(count) \
    step += (count);          \
    goto next;
    unsigned pace = step->form;
dispatch:
    switch (pace) {
#else
#define KIV_CHAIN_PACE(label, pace) label:
// Past count steps: the chain ends there, or the next pace runs.
#define KIV_CHAIN_NEXT(count) \
    step += (count);          \
    if (step == end)          \
        goto done;            \
    goto* paces[step->shape];
#define KIV_CHAIN_FORM_ADDRESS(form) &&chainForm##form,
#define KIV_CHAIN_PAIR_ADDRESS(first, second) &&chainPair##first##_##second,
#define KIV_CHAIN_GROUP_ADDRESS(pushed, applied, o) &&chainGroup##pushed##_##applied##_##o,
    static const void* const paces[] = {
        KIV_EACH_CHAIN_FORM(KIV_CHAIN_FORM_ADDRESS)
        // Paces 25 to 31 are never placed.
        &&unplaced, &&unplaced, &&unplaced, &&unplaced, &&unplaced, &&unplaced, &&unplaced,
        KIV_EACH_CHAIN_PAIR(KIV_CHAIN_PAIR_ADDRESS)
        KIV_EACH_CHAIN_GROUP(KIV_CHAIN_GROUP_ADDRESS)
    };
#undef KIV_CHAIN_GROUP_ADDRESS
#undef KIV_CHAIN_PAIR_ADDRESS
#undef KIV_CHAIN_FORM_ADDRESS
    static_assert(std::size(paces) == chain::FirstGroupPace + chain::GroupPaces);
    goto* paces[step->form];
#endif
#define KIV_CHAIN_STEP(form)                           \
    KIV_CHAIN_PACE(chainForm##form, form)              \
    if (!chainStep<false, form>(*step, locals, value)) \
        goto failed;                                   \
    KIV_CHAIN_NEXT(1)
    KIV_EACH_CHAIN_FORM(KIV_CHAIN_STEP)
#undef KIV_CHAIN_STEP
#define KIV_CHAIN_PAIR(first, second)                                                    \
    KIV_CHAIN_PACE(chainPair##first##_##second, chain::FirstPairPace + 12 * first + second) \
    if (!chainStep<false, appliedForm(first)>(step[0], locals, value)                    \
        || !chainStep<false, appliedForm(second)>(step[1], locals, value))               \
        goto failed;                                                                     \
    KIV_CHAIN_NEXT(2)
    KIV_EACH_CHAIN_PAIR(KIV_CHAIN_PAIR)
#undef KIV_CHAIN_PAIR
#define KIV_CHAIN_GROUP(pushed, applied, o)                                                                        \
    KIV_CHAIN_PACE(chainGroup##pushed##_##applied##_##o, chain::FirstGroupPace + 4 * (12 * pushed + applied) + o) { \
        double v;                                                                                                  \
        if (!chainStep<false, chain::form(chain::PlainSources[pushed], chain::Keep)>(step[0], locals, v)          \
            || !chainStep<false, appliedForm(applied)>(step[1], locals, v))                                        \
            goto failed;                                                                                           \
        value = applyOperator(op::Add + o, value, v);                                                              \
    }                                                                                                              \
    KIV_CHAIN_NEXT(3)
    KIV_EACH_CHAIN_GROUP(KIV_CHAIN_GROUP)
#undef KIV_CHAIN_GROUP
#undef KIV_CHAIN_NEXT
#undef KIV_CHAIN_PACE
#undef KIV_EACH_CHAIN_GROUP
#undef KIV_CHAIN_GROUP_ROW
#undef KIV_CHAIN_GROUP_OPERATORS
#undef KIV_EACH_CHAIN_PAIR
#undef KIV_CHAIN_PAIR_ROW
#if KIV_ADDRESS_SANITIZED
    default:
        __builtin_unreachable();
    }
next:
    if (step == end)
        goto done;
    pace = step->shape;
    goto dispatch;
#else
unplaced:
    __builtin_unreachable();
#endif
done:
    return { value, true };
failed:
    // Not {}: with the number kept, the result leaves the number's register on every path.
    return { value, false };
}

} // namespace

template<int Source>
ReadValue runOpenedChain(const DecodedStep* step, const DecodedStep* end, const std::uint8_t* locals, double)
{
    double value;
    if (!chainStep<false, chain::form(chain::PlainSources[Source], chain::Keep)>(*step, locals, value))
        return {};
    return runAnyChain(step + 1, end, locals, value);
}

// An assignment's chain that opens with a variable calls its runner directly.
template ReadValue runOpenedChain<chain::plainSourceIndex(chain::Global)>(const DecodedStep*, const DecodedStep*, const std::uint8_t*, double);

namespace {

template<std::size_t... I>
constexpr std::array<ChainRunner, chain::FirstOpenedShape + chain::OpenedShapes> shapeRunners(std::index_sequence<I...>)
{
    static_assert(chain::OpenedShapes == 3);
    return { &runAnyChain, &runShape<static_cast<int>(I)>..., &runOpenedChain<0>, &runOpenedChain<1>, &runOpenedChain<2> };
}

} // namespace

const std::array<ChainRunner, chain::FirstOpenedShape + chain::OpenedShapes> chainRunners = shapeRunners(std::make_index_sequence<chain::ShapeCount>());

int shortChainKind(const DecodedExpression& entry, int first, int last)
{
    using namespace chain;
    const int count = last - first;
    const int shape = entry.steps[first].shape - 1 - OneStepShapes;
    if ((count != 2 && count != 3) || shape < 0 || (count == 2) != (shape < TwoStepShapes))
        return -1;
    // The shape's first source and its second step's applied form.
    const int pair = count == 2 ? shape : (shape - TwoStepShapes) / 4;
    const int firstSource = pair / AppliedForms;
    const int secondSource = pair % AppliedForms / 4;
    return PlainSources[firstSource] == Literal ? shortchain::AnyKind : firstSource * 3 + secondSource;
}

namespace {

// True when step e of [.., last) is an element of one index pushed, its index in slot indexSlot.
bool ofOneIndex(const DecodedExpression& entry, int e, int last, int indexSlot)
{
    if (e >= last)
        return false;
    const DecodedStep& element = entry.steps[e];
    return element.kind == DecodedStep::Kind::Element && element.code == 1 && element.apply == 0 && (element.chainSlots & 3) == indexSlot;
}

} // namespace

void placeChainSlots(DecodedExpression& entry, int first, int last)
{
    const auto placed = [](int value, int firstIndex) { return static_cast<std::uint8_t>(value << 2 | firstIndex); };
    // The first step into the number; the chain reads the frame's locals as a side does.
    entry.steps[first].chainSlots = 0;
    for (int i = first; i < last; ++i)
        if (entry.steps[i].kind == DecodedStep::Kind::Local)
            entry.steps[first].sideReadsLocals = true;
    int count = 0; // indices pushed for the elements to come
    for (int i = first + 1; i < last; ++i) {
        DecodedStep& step = entry.steps[i];
        if (step.kind != DecodedStep::Kind::Element) {
            // Pushed, the next index; applied, to the number.
            step.chainSlots = step.apply == 0 ? placed(1 + count++, 0) : 0;
        } else if (step.apply != 0) {
            // Applied: of every index pushed.
            step.chainSlots = placed(0, 1);
            count = 0;
        } else if (step.code <= count) {
            // An index of the last indices, in place of the first of them.
            count -= step.code;
            step.chainSlots = placed(1 + count, 1 + count);
            ++count;
        } else {
            // Of the number so far and every index: the new number.
            step.chainSlots = placed(0, 0);
            count = 0;
        }
    }
    // A variable, local, literal or element of one index whose value is the
    // one index of the element after it: both on one dispatch, the value
    // held apart, the element's into the slot it goes to.
    for (int i = first; i + 1 < last; ++i) {
        DecodedStep& step = entry.steps[i];
        const DecodedStep& next = entry.steps[i + 1];
        // The first step, an operand, with the literal applied to it after
        // and the element of one index of that number; perhaps the element
        // whose one index that element is too.
        if (const std::uint8_t source = chainForm(step); i == first && source < chain::SourceCount
            && next.kind == DecodedStep::Kind::Literal && chainOperator(next.apply) != chain::Keep
            && ofOneIndex(entry, i + 2, last, step.chainSlots >> 2)) {
            const bool nested = ofOneIndex(entry, i + 3, last, entry.steps[i + 2].chainSlots >> 2);
            const std::uint8_t forms = nested ? chain::KeptLiteralNestedForm : chain::KeptLiteralElementForm;
            step.form = static_cast<std::uint8_t>(forms + source * 4 + chainOperator(next.apply) - 1);
            // The value into the slot of the last element run with them.
            const int lastRun = nested ? i + 3 : i + 2;
            step.chainSlots = static_cast<std::uint8_t>((entry.steps[lastRun].chainSlots >> 2) << 2 | (step.chainSlots & 3));
            i = lastRun;
            continue;
        }
        // The last index of an element of more indices, pushed into its slot.
        if (const std::uint8_t source = chainForm(step); source < chain::SourceCount && next.kind == DecodedStep::Kind::Element
            && next.code > 1 && (next.chainSlots & 3) + next.code - 1 == step.chainSlots >> 2) {
            step.form = static_cast<std::uint8_t>(chain::LastIndexElementForm + source);
            ++i;
            continue;
        }
        if (next.kind != DecodedStep::Kind::Element || next.code != 1 || (next.chainSlots & 3) != step.chainSlots >> 2 || step.apply != 0)
            continue;
        // An operand, the index of an element that is the index of the next: all three.
        const std::uint8_t source = chainForm(step);
        if (source < chain::SourceCount && i + 2 < last && next.apply == 0) {
            const DecodedStep& outer = entry.steps[i + 2];
            if (outer.kind == DecodedStep::Kind::Element && outer.code == 1 && (outer.chainSlots & 3) == next.chainSlots >> 2) {
                step.form = static_cast<std::uint8_t>(chain::IndexedNestedElementForm + source * 5 + chainOperator(outer.apply));
                step.chainSlots = static_cast<std::uint8_t>((outer.chainSlots >> 2) << 2 | (step.chainSlots & 3));
                i += 2;
                continue;
            }
        }
        const int o = chainOperator(next.apply);
        if (source < chain::SourceCount)
            step.form = static_cast<std::uint8_t>(chain::IndexedElementForm + source * 5 + o);
        else if (step.kind == DecodedStep::Kind::Element && step.code == 1)
            step.form = static_cast<std::uint8_t>(chain::NestedElementForm + o);
        else
            continue;
        step.chainSlots = static_cast<std::uint8_t>((next.chainSlots >> 2) << 2 | (step.chainSlots & 3));
        ++i;
    }
}

bool opensWithElement(const DecodedExpression& entry, int first, int last)
{
    // Its first step is an operand, the index of an element pushed after it.
    return last - first > 2 && entry.steps[first + 1].kind == DecodedStep::Kind::Element && entry.steps[first + 1].code == 1
        && entry.steps[first + 1].apply == 0;
}

bool elementChainRunsFlat(const DecodedExpression& entry, int first, int last)
{
    // Each dispatched step as elementChainSteps runs it, with the steps run with it.
    for (int i = first; i < last;) {
        const DecodedStep& step = entry.steps[i];
        const int form = step.form;
        if (step.chainSlots != 0 || form == chain::IndicesElementForm || (form >= chain::LastIndexElementForm && form < chain::IndexedNestedElementForm))
            return false;
        i += form < chain::IndicesElementForm      ? 1
            : form < chain::LastIndexElementForm   ? 2
            : form < chain::KeptLiteralNestedForm  ? 3
                                                   : 4;
    }
    return true;
}

bool runElementChain(const DecodedExpression& entry, int first, int last, const MemoryBlocks& memory, const std::uint8_t* locals, double& value)
{
    return elementChainValue(&entry.steps[first], &entry.steps[0] + last, memory, locals, value);
}

namespace {

// The stack of runSteps is its top, held apart, and the numbers under it,
// reached by a pointer past the last of them: a push moves the top down
// into the stack and an operator takes the number under it.

// Pushes v, or applies it to the top by op (0 to push).
KIV_FORCE_INLINE inline void pushOrApply(std::uint8_t op, double v, double*& under, double& top)
{
    if (op == 0) {
        *under++ = top;
        top = v;
    } else {
        top = applyOperator(op, top, v);
    }
}

// A variable, local or literal step of form Form on the stack: pushed, or
// applied to the top ("|" keeps the operand).
template<std::uint8_t Form>
KIV_FORCE_INLINE inline bool stackOperandStep(const DecodedStep& step, const std::uint8_t* locals, double*& under, double& top)
{
    if constexpr (Form / chain::SourceCount == chain::Keep) {
        double v;
        if (!chainStep<true, Form>(step, locals, v))
            return false;
        if (step.apply == 0)
            *under++ = top;
        top = v;
        return true;
    } else {
        return chainStep<true, Form>(step, locals, top);
    }
}

// A plain operand of form Pushed pushed and the next step's of form Applied
// applied to it, on the stack; ToTop: applied to the top by the operator step
// after them instead.
template<std::uint8_t Pushed, std::uint8_t Applied, bool ToTop>
KIV_FORCE_INLINE inline bool stackPairStep(const DecodedStep* steps, const std::uint8_t* locals, double*& under, double& top)
{
    double v;
    if (!chainStep<true, Pushed>(steps[0], locals, v) || !chainStep<true, Applied>(steps[1], locals, v))
        return false;
    if constexpr (ToTop)
        top = applyOperator(steps[2].code, top, v);
    else
        pushOrApply(0, v, under, top);
    return true;
}

// An element of Count indices from steps on, each a plain operand pushed,
// or a pair where bit k of Pairs is set for index k, its step after them.
template<int Count, int Pairs>
KIV_FORCE_INLINE inline bool stackElementStep(const DecodedStep* steps, const MemoryBlocks& memory, const std::uint8_t* locals, double*& under, double& top, Address& element)
{
    std::array<double, Count> indices;
#pragma GCC unroll 3
    for (int k = 0; k < Count; ++k) {
        if (!indexValue(*steps, locals, indices[k]))
            return false;
        if (Pairs >> k & 1) {
            double v;
            if (!operandValue(steps[1], locals, v))
                return false;
            // A negation stays an operation of its own (see chainStep).
            if (steps[1].negate)
                asm("" : "+m"(v));
            indices[k] = applyOperator(steps[1].apply, indices[k], v);
            ++steps;
        }
        ++steps;
    }
    const DecodedStep& step = *steps;
    const std::uint8_t* at = elementAt(memory, step.record, indices.data(), Count, element);
    if (!at)
        return false;
    double v;
    std::memcpy(&v, at, sizeof v);
    if (step.negate)
        v = -v;
    pushOrApply(step.apply, v, under, top);
    return true;
}

// A function of Count arguments, each a plain operand pushed at steps[0] to
// steps[Count - 1], its step after them.
template<int Count>
KIV_FORCE_INLINE inline bool stackFunctionStep(Engine& engine, const DecodedStep* steps, const std::uint8_t* locals, double*& under, double& top)
{
    double a = 0;
    double x;
    if ((Count == 2 && !operandValue(steps[0], locals, a)) || !operandValue(steps[Count - 1], locals, x))
        return false;
    const DecodedStep& function = steps[Count];
    double value;
    if (!plainFunction(function.code, a, x, value))
        value = engine.evalFunction(function.code, a, x);
    if (function.negate)
        value = -value;
    pushOrApply(function.apply, value, under, top);
    return true;
}

// The value v that replaces the numbers taken off the stack, the top among
// them: the new top, or applied by op to the number under them.
KIV_FORCE_INLINE inline void replaceTaken(std::uint8_t op, double v, double*& under, double& top)
{
    top = op == 0 ? v : applyOperator(op, *--under, v);
}

// A function of Count arguments taken from the stack, the last on top.
template<int Count>
KIV_FORCE_INLINE inline void stackArgumentsFunctionStep(Engine& engine, const DecodedStep& step, double*& under, double& top)
{
    const double x = top;
    const double a = Count == 2 ? *--under : 0;
    double value;
    if (!plainFunction(step.code, a, x, value))
        value = engine.evalFunction(step.code, a, x);
    if (step.negate)
        value = -value;
    replaceTaken(step.apply, value, under, top);
}

// A step that runs by its kind: a negation, any operator, an element of
// indices on the stack or an operand.
KIV_FORCE_INLINE inline bool stepByKind(const DecodedStep& step, const MemoryBlocks& memory, const std::uint8_t* locals, double*& under, double& top, Address& element)
{
    double v;
    switch (step.kind) {
    case DecodedStep::Kind::Negate:
        top = -top;
        return true;
    case DecodedStep::Kind::Operator:
        top = applyOperator(step.code, *--under, top);
        return true;
    case DecodedStep::Kind::Element: {
        // The top joins the indices under it.
        *under = top;
        under -= step.code - 1;
        const std::uint8_t* at = elementAt(memory, step.record, under, step.code, element);
        if (!at)
            return false;
        std::memcpy(&v, at, sizeof v);
        if (step.negate)
            v = -v;
        replaceTaken(step.apply, v, under, top);
        return true;
    }
    default:
        if (!operandValue(step, locals, v))
            return false;
        pushOrApply(step.apply, v, under, top);
        return true;
    }
}

// runSteps on the stack's top and the numbers under it and the last element
// read, which its caller keeps in registers; each step and its stack form
// reached by a pointer.
KIV_FORCE_INLINE inline bool runStepsAt(Engine& engine, const DecodedExpression& entry, int first, int last, double*& under, double& top, Address& element)
{
    static_assert(stackform::PairCount == 100 && stackform::AppliedPairCount == 36 && chain::AppliedForms == 12);
    const MemoryBlocks& memory = std::as_const(engine.blocks());
    const std::uint8_t* const locals = engine.frameLocals();
    const DecodedStep* step = &entry.steps[first];
    const std::uint8_t* form = &entry.stackForms[first];
    const std::uint8_t* const end = &entry.stackForms[last];
#define KIV_STACK_NEXT(taken) \
    step += (taken);              \
    form += (taken);              \
    continue
    // A side has a step at least: its first runs without a test.
    do {
        // By its stack form: an operand, its source and operator, on one
        // dispatch; a pair, an operator or an element; then past the steps
        // it takes.
        switch (*form) {
#define KIV_STACK_STEP(form)                                         \
    case form:                                                       \
        if (!stackOperandStep<form>(*step, locals, under, top)) \
            return false;                                            \
        KIV_STACK_NEXT(1);
            KIV_EACH_CHAIN_FORM(KIV_STACK_STEP)
#undef KIV_STACK_STEP
#define KIV_STACK_PAIR(pair)                                                                                                      \
    case stackform::FirstPair + pair:                                                                                             \
        if (!stackPairStep<(pair) / stackform::AppliedForms, chain::SourceCount + (pair) % stackform::AppliedForms, false>(step, locals, under, top)) \
            return false;                                                                                                         \
        KIV_STACK_NEXT(2);
#define KIV_STACK_PAIRS(p) KIV_STACK_PAIR(p) KIV_STACK_PAIR(p + 1) KIV_STACK_PAIR(p + 2) KIV_STACK_PAIR(p + 3) KIV_STACK_PAIR(p + 4)
#define KIV_STACK_PUSHED(s) KIV_STACK_PAIRS(20 * s) KIV_STACK_PAIRS(20 * s + 5) KIV_STACK_PAIRS(20 * s + 10) KIV_STACK_PAIRS(20 * s + 15)
            KIV_STACK_PUSHED(0)
            KIV_STACK_PUSHED(1)
            KIV_STACK_PUSHED(2)
            KIV_STACK_PUSHED(3)
            KIV_STACK_PUSHED(4)
#undef KIV_STACK_PUSHED
#undef KIV_STACK_PAIRS
#undef KIV_STACK_PAIR
#define KIV_STACK_APPLIED_PAIR(pair)                                                                                           \
    case stackform::FirstAppliedPair + pair:                                                                                   \
        if (!stackPairStep<chain::form(chain::PlainSources[(pair) / 12], chain::Keep), chain::appliedForm((pair) % 12), true>(step, locals, under, top)) \
            return false;                                                                                                      \
        KIV_STACK_NEXT(3);
#define KIV_STACK_APPLIED_PAIRS(p) KIV_STACK_APPLIED_PAIR(p) KIV_STACK_APPLIED_PAIR(p + 1) KIV_STACK_APPLIED_PAIR(p + 2) KIV_STACK_APPLIED_PAIR(p + 3)
            KIV_STACK_APPLIED_PAIRS(0)
            KIV_STACK_APPLIED_PAIRS(4)
            KIV_STACK_APPLIED_PAIRS(8)
            KIV_STACK_APPLIED_PAIRS(12)
            KIV_STACK_APPLIED_PAIRS(16)
            KIV_STACK_APPLIED_PAIRS(20)
            KIV_STACK_APPLIED_PAIRS(24)
            KIV_STACK_APPLIED_PAIRS(28)
            KIV_STACK_APPLIED_PAIRS(32)
#undef KIV_STACK_APPLIED_PAIRS
#undef KIV_STACK_APPLIED_PAIR
        case stackform::FirstOperator:
            top = added(*--under, top);
            KIV_STACK_NEXT(1);
        case stackform::FirstOperator + 1:
            top = *--under - top;
            KIV_STACK_NEXT(1);
        case stackform::FirstOperator + 2:
            top = multiplied(*--under, top);
            KIV_STACK_NEXT(1);
        case stackform::FirstOperator + 3:
            top = *--under / top;
            KIV_STACK_NEXT(1);
#define KIV_STACK_ELEMENT(count, pairs)                                                 \
    case stackform::elementForm(count, pairs):                                         \
        if (!stackElementStep<count, pairs>(step, memory, locals, under, top, element))       \
            return false;                                                              \
        KIV_STACK_NEXT(1 + count + std::popcount(unsigned { pairs }));
            KIV_STACK_ELEMENT(1, 0)
            KIV_STACK_ELEMENT(1, 1)
            KIV_STACK_ELEMENT(2, 0)
            KIV_STACK_ELEMENT(2, 1)
            KIV_STACK_ELEMENT(2, 2)
            KIV_STACK_ELEMENT(2, 3)
            KIV_STACK_ELEMENT(3, 0)
            KIV_STACK_ELEMENT(3, 1)
            KIV_STACK_ELEMENT(3, 2)
            KIV_STACK_ELEMENT(3, 3)
            KIV_STACK_ELEMENT(3, 4)
            KIV_STACK_ELEMENT(3, 5)
            KIV_STACK_ELEMENT(3, 6)
            KIV_STACK_ELEMENT(3, 7)
#undef KIV_STACK_ELEMENT
        case stackform::FirstFunction:
            if (!stackFunctionStep<1>(engine, step, locals, under, top))
                return false;
            KIV_STACK_NEXT(2);
        case stackform::FirstFunction + 1:
            if (!stackFunctionStep<2>(engine, step, locals, under, top))
                return false;
            KIV_STACK_NEXT(3);
        case stackform::FirstStackFunction:
            stackArgumentsFunctionStep<1>(engine, *step, under, top);
            KIV_STACK_NEXT(1);
        case stackform::FirstStackFunction + 1:
            stackArgumentsFunctionStep<2>(engine, *step, under, top);
            KIV_STACK_NEXT(1);
        case stackform::ByKind:
            if (!stepByKind(*step, memory, locals, under, top, element))
                return false;
            KIV_STACK_NEXT(1);
        default:
            // Every form placed has its case: the jump takes no bounds check.
            __builtin_unreachable();
        }
    } while (form != end);
#undef KIV_STACK_NEXT
    return true;
}

} // namespace

bool runSteps(Engine& engine, const DecodedExpression& entry, int first, int last, Stack& stack, Address& element)
{
    // The empty top, pushed first, goes into the slot that holds no number.
    double* under = stack.data();
    double top = 0;
    if (!runStepsAt(engine, entry, first, last, under, top, element))
        return false;
    *under = top;
    return true;
}

namespace {

bool isPlainOperand(const DecodedStep& step)
{
    return step.apply == 0 && (step.kind == DecodedStep::Kind::Global || step.kind == DecodedStep::Kind::Local || step.kind == DecodedStep::Kind::Literal);
}

} // namespace

bool isPlainFunction(const DecodedExpression& entry, int first, int last)
{
    if (last - first < 2 || entry.steps[last - 1].kind != DecodedStep::Kind::Function || entry.steps[last - 1].apply != 0)
        return false;
    const bool two = entry.steps[last - 1].code >= operand::FirstTwoArgumentFunction;
    return last - first == (two ? 3 : 2) && isPlainOperand(entry.steps[first]) && (!two || isPlainOperand(entry.steps[first + 1]));
}

bool isPlainElement(const DecodedExpression& entry, int first, int last)
{
    if (last - first < 2)
        return false;
    const DecodedStep& element = entry.steps[last - 1];
    if (element.kind != DecodedStep::Kind::Element || element.apply != 0)
        return false;
    if (element.code == 1 && last - 1 - first > 1)
        return isChain(entry, first, last - 1);
    if (element.code != last - 1 - first)
        return false;
    for (int i = first; i < last - 1; ++i)
        if (!isPlainOperand(entry.steps[i]))
            return false;
    return true;
}

bool indexedElementValue(const MemoryBlocks& memory, const DecodedExpression& entry, int first, int last, const std::uint8_t* locals, double& value)
{
    const DecodedStep& element = entry.steps[last - 1];
    std::array<double, 3> indices;
    for (int i = first; i < last - 1; ++i)
        if (!indexValue(entry.steps[i], locals, indices[i - first]))
            return false;
    return elementNumber(memory, element, indices.data(), element.code, value);
}

bool stepsValue(Engine& engine, const DecodedExpression& entry, int first, int last, double& value)
{
    Address element = 0;
    return stackValue(engine, entry, first, last, element, value);
}

bool stackValue(Engine& engine, const DecodedExpression& entry, int first, int last, Address& element, double& value)
{
    Stack stack;
    if (!runSteps(engine, entry, first, last, stack, element))
        return false;
    value = stack[1];
    return true;
}

} // namespace kiv::decoded

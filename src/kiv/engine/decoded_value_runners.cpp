// The runners that read a decoded list's values, one for each source and,
// for two single operands compared, a function of plain operands, an
// element or steps compared with a single operand, for each comparison and
// form of operand: how a branch or a loop count reads each value is chosen
// once, when it is decoded, rather than at each read.

#include "kiv/engine/decoded_steps.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace kiv::decoded {

namespace {

// The comparisons in the order of their runners.
constexpr std::array<std::uint8_t, 6> Comparisons { op::Equal, op::NotEqual, op::Less, op::Greater, op::LessOrEqual, op::GreaterOrEqual };

constexpr int comparisonIndex(std::uint8_t comparison)
{
    for (std::size_t i = 0; i < Comparisons.size(); ++i)
        if (Comparisons[i] == comparison)
            return static_cast<int>(i);
    return -1;
}

// A plain operand step's form: its source, kept (see chainForm); -1 for any other step.
int plainForm(const DecodedStep& step)
{
    return step.apply == 0 && step.form < chain::SourceCount ? step.form : -1;
}

// A plain operand of form Form, read as operandValue reads it.
template<std::uint8_t Form>
KIV_FORCE_INLINE inline bool plainValue(const DecodedStep& step, Engine& engine, double& value)
{
    return chainStep<true, Form>(step, engine.frameLocals(), value);
}

// The operand's steps, from its first; Opening: the list's first operand, whose steps open the list.
template<bool Opening = false>
KIV_FORCE_INLINE inline const DecodedStep* operandSteps(const DecodedExpression& list, const DecodedListOperand& operand)
{
    if constexpr (Opening)
        return list.steps.data();
    return reinterpret_cast<const DecodedStep*>(reinterpret_cast<const std::uint8_t*>(list.steps.data()) + operand.firstStepOffset);
}

// The operand's step at right: its right side's first, or past its value without a comparison.
KIV_FORCE_INLINE inline const DecodedStep* rightStep(const DecodedExpression& list, const DecodedListOperand& operand)
{
    return reinterpret_cast<const DecodedStep*>(reinterpret_cast<const std::uint8_t*>(list.steps.data()) + operand.rightStepOffset);
}

// A value left to the interpreter, out of line: the read's own return sets no flag.
[[gnu::cold, gnu::noinline]] ReadValue notRead()
{
    return { 0.0, false };
}

// The runner of Read, a reading of the operand into a number.
template<auto Read>
ReadValue runner(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand)
{
    double value;
    if (!Read(engine, list, operand, value)) [[unlikely]]
        return notRead();
    return { value, true };
}

// Two single operands compared (Source::Comparison), of forms Left and Right.
template<bool Opening, int Comparison, std::uint8_t Left, std::uint8_t Right>
KIV_FORCE_INLINE inline bool comparedOperands(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    constexpr std::uint8_t comparison = Comparisons[Comparison];
    // While an assignment reads its target, "=" ends the expression.
    if constexpr (comparison == op::Equal) {
        if (engine.AssignmentActive == 1)
            return false;
    }
    double left;
    double right;
    const DecodedStep* const steps = operandSteps<Opening>(list, operand);
    if (!plainValue<Left>(steps[0], engine, left) || !plainValue<Right>(steps[1], engine, right))
        return false;
    value = compared(comparison, left, right);
    return true;
}

// The functions that plainFunction computes, each with runners of its own.
constexpr std::array<int, 10> ComputedFunctions { 0, 1, 4, 14, 15, 21, 22, 23, 24, 26 };
// The runners' functions: any function of one argument, of two, then each of ComputedFunctions.
constexpr std::size_t FunctionCount = 2 + ComputedFunctions.size();

// Function F's code, -1 for the step's own.
constexpr int functionCode(std::size_t f)
{
    return f < 2 ? -1 : ComputedFunctions[f - 2];
}

constexpr bool takesTwoArguments(std::size_t f)
{
    return f < 2 ? f == 1 : ComputedFunctions[f - 2] >= operand::FirstTwoArgumentFunction;
}

// The runners' function of the plain function whose step is function.
std::size_t functionOf(const DecodedStep& function, bool two)
{
    const auto computed = std::find(ComputedFunctions.begin(), ComputedFunctions.end(), function.code);
    return computed != ComputedFunctions.end() ? 2 + static_cast<std::size_t>(computed - ComputedFunctions.begin()) : two ? 1 : 0;
}

// Function F of a and x, negated as its step is, into value.
template<std::size_t F>
KIV_FORCE_INLINE inline void applyFunction(Engine& engine, const DecodedStep& function, double a, double x, double& value)
{
    const int code = functionCode(F) >= 0 ? functionCode(F) : function.code;
    if (!plainFunction(code, a, x, value))
        value = engine.evalFunction(code, a, x);
    if (function.negate)
        value = -value;
}

// Function F of one plain operand of form X, or of two, the second of form X (Source::Function).
template<bool Opening, std::size_t F, std::uint8_t X>
KIV_FORCE_INLINE inline bool plainFunctionOf(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    constexpr bool Two = takesTwoArguments(F);
    const DecodedStep* const steps = operandSteps<Opening>(list, operand);
    double a = 0;
    double x;
    if constexpr (Two) {
        if (!operandValue(steps[0], engine.frameLocals(), a))
            return false;
    }
    if (!plainValue<X>(steps[Two ? 1 : 0], engine, x))
        return false;
    applyFunction<F>(engine, steps[Two ? 2 : 1], a, x, value);
    return true;
}

// Function F of plain operands compared with a single operand (Source::ComputedComparison).
template<int Comparison, std::size_t F>
KIV_FORCE_INLINE inline bool comparedFunction(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    constexpr std::uint8_t comparison = Comparisons[Comparison];
    constexpr bool Two = takesTwoArguments(F);
    if constexpr (comparison == op::Equal) {
        if (engine.AssignmentActive == 1)
            return false;
    }
    const std::uint8_t* const locals = engine.frameLocals();
    const DecodedStep* const steps = operandSteps(list, operand);
    // The right side first: once a function has run, nothing fails.
    double right;
    double a = 0;
    double x;
    if (!operandValue(steps[Two ? 3 : 2], locals, right) || (Two && !operandValue(steps[0], locals, a))
        || !operandValue(steps[Two ? 1 : 0], locals, x))
        return false;
    applyFunction<F>(engine, steps[Two ? 2 : 1], a, x, value);
    value = compared(comparison, value, right);
    return true;
}

// How a compared chain runs: read in place by runChain, by its shape's
// runner, or as an opened chain that opens with a variable, by its runner
// called without the table of shapes.
enum class ChainRun { InPlace, Shaped, OpenedVariable };
constexpr int ChainRuns = 3;

ChainRun chainRunOf(const DecodedStep& step)
{
    return chainReadInPlace(step)                                  ? ChainRun::InPlace
        : openedSource(step) == chain::plainSourceIndex(chain::Global) ? ChainRun::OpenedVariable
                                                                    : ChainRun::Shaped;
}

// A chain compared with a single operand of form Right, run as Run says
// (Source::ChainComparison).
template<int Comparison, std::uint8_t Right, ChainRun Run>
KIV_FORCE_INLINE inline bool comparedChain(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    constexpr std::uint8_t comparison = Comparisons[Comparison];
    constexpr bool RightLiteral = Right == chain::Literal;
    if constexpr (comparison == op::Equal) {
        if (engine.AssignmentActive == 1)
            return false;
    }
    const std::uint8_t* const locals = engine.frameLocals();
    const DecodedStep& rightSide = *rightStep(list, operand);
    // The right side first, as chainComparisonValue reads them; a literal, which cannot fail, once the chain has run.
    double right;
    if constexpr (!RightLiteral) {
        if (!plainValue<Right>(rightSide, engine, right))
            return false;
    }
    if constexpr (Run == ChainRun::InPlace) {
        if (!runChain(list, operand.first, operand.right, locals, value))
            return false;
    } else if constexpr (Run == ChainRun::Shaped) {
        if (!runShapedChain(operandSteps(list, operand), &rightSide, locals, value))
            return false;
    } else if (!openedChainValue<chain::plainSourceIndex(chain::Global)>(operandSteps(list, operand), &rightSide, locals, value)) {
        return false;
    }
    if constexpr (RightLiteral)
        right = rightSide.literal;
    value = compared(comparison, value, right);
    return true;
}

// The index kinds of an element: one plain operand of each form, a chain, or
// a short chain of each kind (see shortchain), those of two steps, then
// those of three.
constexpr int ChainIndex = chain::SourceCount;
constexpr int FirstShortChainIndex = ChainIndex + 1;
constexpr int ShortChainKinds = shortchain::AnyKind + 1;
constexpr int IndexKinds = FirstShortChainIndex + 2 * ShortChainKinds;

// The short chain kind of index kind Index, and whether its chain has three steps.
constexpr int shortChainOf(int index) { return (index - FirstShortChainIndex) % ShortChainKinds; }
constexpr bool threeStepChain(int index) { return index - FirstShortChainIndex >= ShortChainKinds; }

// The element of one index, of kind Index, whose step is element, not
// negated (Source::Element and the left side of Source::ElementComparison).
template<int Index>
KIV_FORCE_INLINE inline bool oneIndexElement(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, const DecodedStep* element, double& value)
{
    double index;
    if constexpr (Index > ChainIndex) {
        const DecodedStep* const steps = operandSteps(list, operand);
        if (!shortChainValue<shortChainOf(Index)>(steps, threeStepChain(Index), engine.frameLocals(), index))
            return false;
    } else if constexpr (Index == ChainIndex) {
        if (!runChain(list, operand.first, operand.right - 1, engine.frameLocals(), index))
            return false;
    } else if (!plainValue<Index>(element[-1], engine, index)) {
        return false;
    }
    return elementNumber<false>(std::as_const(engine.blocks()), *element, &index, 1, value);
}

// The step of an element of one index, of kind Index.
template<int Index>
KIV_FORCE_INLINE inline const DecodedStep* oneIndexElementStep(const DecodedExpression& list, const DecodedListOperand& operand)
{
    if constexpr (Index > ChainIndex)
        return operandSteps(list, operand) + (threeStepChain(Index) ? 3 : 2);
    return Index == ChainIndex ? rightStep(list, operand) - 1 : operandSteps(list, operand) + 1;
}

// An element of one index, of kind Index (Source::Element).
template<int Index>
KIV_FORCE_INLINE inline bool elementOf(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    return oneIndexElement<Index>(engine, list, operand, oneIndexElementStep<Index>(list, operand), value);
}

// An element of one index, of kind Index, compared with a single operand,
// a literal when RightLiteral (Source::ElementComparison).
template<int Comparison, int Index, bool RightLiteral>
KIV_FORCE_INLINE inline bool comparedElement(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    constexpr std::uint8_t comparison = Comparisons[Comparison];
    if constexpr (comparison == op::Equal) {
        if (engine.AssignmentActive == 1)
            return false;
    }
    const DecodedStep* const element = oneIndexElementStep<Index>(list, operand);
    // The right side first, as elementComparisonValue reads them.
    double right;
    if constexpr (RightLiteral)
        right = element[1].literal;
    else if (!operandValue(element[1], engine.frameLocals(), right))
        return false;
    if (!oneIndexElement<Index>(engine, list, operand, element, value))
        return false;
    value = compared(comparison, value, right);
    return true;
}

// Steps run on the stack compared with a single operand (Source::StackComparison).
template<int Comparison>
KIV_FORCE_INLINE inline bool comparedStack(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    constexpr std::uint8_t comparison = Comparisons[Comparison];
    if constexpr (comparison == op::Equal) {
        if (engine.AssignmentActive == 1)
            return false;
    }
    // The right side first: once a function has run, nothing fails.
    double right;
    if (!operandValue(*rightStep(list, operand), engine.frameLocals(), right))
        return false;
    Stack stack;
    Address element = 0;
    if (!runSteps(engine, list, operand.first, operand.right, stack, element))
        return false;
    value = compared(comparison, stack[1], right);
    return true;
}

template<std::size_t... I>
constexpr auto elementRunners(std::index_sequence<I...>)
{
    return std::array<ValueRunner, sizeof...(I)> { runner<elementOf<I>>... };
}

template<std::size_t... I>
constexpr auto comparedElementRunners(std::index_sequence<I...>)
{
    constexpr std::size_t Count = Comparisons.size() * IndexKinds;
    return std::array<ValueRunner, sizeof...(I)> { runner<comparedElement<I % Count / IndexKinds, I % IndexKinds, (I >= Count)>>... };
}

template<std::size_t... I>
constexpr auto comparedStackRunners(std::index_sequence<I...>)
{
    return std::array<ValueRunner, sizeof...(I)> { runner<comparedStack<I>>... };
}

template<std::size_t... I>
constexpr auto comparedOperandRunners(std::index_sequence<I...>)
{
    constexpr int Forms = chain::SourceCount;
    constexpr std::size_t Count = Comparisons.size() * Forms * Forms;
    return std::array<ValueRunner, sizeof...(I)> { runner<comparedOperands<(I >= Count), I % Count / (Forms * Forms), (I / Forms) % Forms, I % Forms>>... };
}

template<std::size_t... I>
constexpr auto plainFunctionRunners(std::index_sequence<I...>)
{
    constexpr std::size_t Count = FunctionCount * chain::SourceCount;
    return std::array<ValueRunner, sizeof...(I)> { runner<plainFunctionOf<(I >= Count), I % Count / chain::SourceCount, I % chain::SourceCount>>... };
}

template<std::size_t... I>
constexpr auto comparedFunctionRunners(std::index_sequence<I...>)
{
    return std::array<ValueRunner, sizeof...(I)> { runner<comparedFunction<I / FunctionCount, I % FunctionCount>>... };
}

template<std::size_t... I>
constexpr auto comparedChainRunners(std::index_sequence<I...>)
{
    constexpr std::size_t Count = Comparisons.size() * chain::SourceCount;
    return std::array<ValueRunner, sizeof...(I)> { runner<comparedChain<I % Count / chain::SourceCount, I % chain::SourceCount, static_cast<ChainRun>(I / Count)>>... };
}

// Those of a later operand, then the opening operand's; by comparison, then the left operand's form, then the right's.
constexpr auto ComparedOperandRunners = comparedOperandRunners(std::make_index_sequence<2 * Comparisons.size() * chain::SourceCount * chain::SourceCount>());
// Those of a later operand, then the opening operand's; by function, then the form of its last argument.
constexpr auto PlainFunctionRunners = plainFunctionRunners(std::make_index_sequence<2 * FunctionCount * chain::SourceCount>());
// By comparison, then function.
constexpr auto ComparedFunctionRunners = comparedFunctionRunners(std::make_index_sequence<Comparisons.size() * FunctionCount>());
// By how the chain runs (see ChainRun), then comparison, then the right operand's form.
constexpr auto ComparedChainRunners = comparedChainRunners(std::make_index_sequence<ChainRuns * Comparisons.size() * chain::SourceCount>());
// By the index's kind.
constexpr auto ElementRunners = elementRunners(std::make_index_sequence<IndexKinds>());
// Those of any single right operand, then those of a literal; by comparison, then the index's kind.
constexpr auto ComparedElementRunners = comparedElementRunners(std::make_index_sequence<2 * Comparisons.size() * IndexKinds>());
constexpr auto ComparedStackRunners = comparedStackRunners(std::make_index_sequence<Comparisons.size()>());

// The runner of each source, its operand read as decodedOperandValue reads it;
// Opening as for operandSteps, for the sources of one step.
template<DecodedListOperand::Source S, bool Opening = false>
KIV_FORCE_INLINE inline bool sourceValue(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    using Source = DecodedListOperand::Source;
    const DecodedStep& step = *operandSteps<Opening>(list, operand);
    const MemoryBlocks& memory = std::as_const(engine.blocks());
    if constexpr (S == Source::Literal) {
        value = step.literal;
        return true;
    } else if constexpr (S == Source::Record) {
        return recordValue(step.record, value);
    } else if constexpr (S == Source::Local) {
        return operandValue(step, engine.frameLocals(), value);
    } else if constexpr (S == Source::Comparison) {
        return comparisonValue(engine, list, operand, value);
    } else if constexpr (S == Source::ComputedComparison) {
        return computedComparisonValue(engine, list, operand, value);
    } else if constexpr (S == Source::ElementComparison) {
        return elementComparisonValue(engine, list, operand, value);
    } else if constexpr (S == Source::ChainComparison) {
        return chainComparisonValue(engine, list, operand, value);
    } else if constexpr (S == Source::StackComparison) {
        return stackComparisonValue(engine, list, operand, value);
    } else if constexpr (S == Source::Chain) {
        return runChain(list, operand.first, operand.right, engine.frameLocals(), value);
    } else if constexpr (S == Source::Function) {
        return plainFunctionValue(engine, list, operand.first, operand.right, value);
    } else if constexpr (S == Source::Element) {
        return plainElementValue(memory, list, operand.first, operand.right, engine.frameLocals(), value);
    } else if constexpr (S == Source::ElementChain) {
        return elementChainValue<true>(&step, rightStep(list, operand), memory, engine.frameLocals(), value);
    } else if constexpr (S == Source::Stack) {
        return stepsValue(engine, list, operand.first, operand.right, value);
    } else {
        return listOperandValue(engine, list, operand, value);
    }
}

// A chain with elements that does not run flat, run on its slots.
KIV_FORCE_INLINE inline bool slotsElementChainOf(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    return elementChainValue<false>(operandSteps(list, operand), rightStep(list, operand), std::as_const(engine.blocks()), engine.frameLocals(), value);
}

template<std::size_t... S>
constexpr auto sourceRunners(std::index_sequence<S...>)
{
    return std::array<ValueRunner, sizeof...(S)> { runner<sourceValue<static_cast<DecodedListOperand::Source>(S)>>... };
}

constexpr auto SourceRunners = sourceRunners(std::make_index_sequence<DecodedListOperand::SourceCount>());
// The opening operand's runner of a source of one step.
constexpr std::array<ValueRunner, 3> OpeningStepRunners { runner<sourceValue<DecodedListOperand::Source::Literal, true>>,
    runner<sourceValue<DecodedListOperand::Source::Record, true>>, runner<sourceValue<DecodedListOperand::Source::Local, true>> };

// The kind of the one index of the operand's element: a plain operand's
// form, a short chain's kind or a chain; -1 for an element of several or a
// negated one, which its source reads.
int elementIndexKind(const DecodedExpression& list, const DecodedListOperand& operand)
{
    const DecodedStep& element = list.steps[operand.right - 1];
    if (element.code != 1 || element.negate)
        return -1;
    const int shortChain = shortChainKind(list, operand.first, operand.right - 1);
    return operand.right - operand.first == 2 ? plainForm(list.steps[operand.first])
        : shortChain >= 0                     ? FirstShortChainIndex + (operand.right - operand.first == 4 ? ShortChainKinds : 0) + shortChain
                                              : ChainIndex;
}

} // namespace

ValueRunner valueRunnerOf(const DecodedExpression& list, const DecodedListOperand& operand)
{
    using Source = DecodedListOperand::Source;
    const ValueRunner bySource = SourceRunners[static_cast<std::size_t>(operand.source)];
    const int comparison = comparisonIndex(operand.comparison);
    // The list's first operand, whose runner finds its steps without the offset.
    const std::size_t opening = operand.first == 0 ? 1 : 0;
    switch (operand.source) {
    case Source::Literal:
    case Source::Record:
    case Source::Local:
        return opening ? OpeningStepRunners[static_cast<std::size_t>(operand.source) - static_cast<std::size_t>(Source::Literal)] : bySource;
    case Source::Comparison: {
        const int left = plainForm(list.steps[operand.first]);
        const int right = plainForm(list.steps[operand.first + 1]);
        if (comparison < 0 || left < 0 || right < 0)
            return bySource;
        return ComparedOperandRunners[((static_cast<int>(opening) * static_cast<int>(Comparisons.size()) + comparison) * chain::SourceCount + left) * chain::SourceCount + right];
    }
    case Source::Function: {
        const bool two = operand.right - operand.first == 3;
        const int x = plainForm(list.steps[operand.right - 2]);
        return x < 0 ? bySource : PlainFunctionRunners[(opening * FunctionCount + functionOf(list.steps[operand.right - 1], two)) * chain::SourceCount + static_cast<std::size_t>(x)];
    }
    case Source::ComputedComparison: {
        const bool two = operand.right - operand.first == 3;
        return comparison < 0 ? bySource : ComparedFunctionRunners[static_cast<std::size_t>(comparison) * FunctionCount + functionOf(list.steps[operand.right - 1], two)];
    }
    case Source::ChainComparison: {
        const int right = plainForm(list.steps[operand.right]);
        if (comparison < 0 || right < 0)
            return bySource;
        const int run = static_cast<int>(chainRunOf(list.steps[operand.first]));
        return ComparedChainRunners[(run * static_cast<int>(Comparisons.size()) + comparison) * chain::SourceCount + right];
    }
    case Source::ElementComparison: {
        const int index = elementIndexKind(list, operand);
        if (comparison < 0 || index < 0)
            return bySource;
        const std::size_t literal = list.steps[operand.right].kind == DecodedStep::Kind::Literal ? 1 : 0;
        return ComparedElementRunners[(literal * Comparisons.size() + static_cast<std::size_t>(comparison)) * IndexKinds + static_cast<std::size_t>(index)];
    }
    case Source::StackComparison:
        return comparison < 0 ? bySource : ComparedStackRunners[static_cast<std::size_t>(comparison)];
    case Source::Element: {
        const int index = elementIndexKind(list, operand);
        return index < 0 ? bySource : ElementRunners[static_cast<std::size_t>(index)];
    }
    case Source::ElementChain:
        return elementChainRunsFlat(list, operand.first, operand.right) ? bySource : runner<slotsElementChainOf>;
    default:
        return bySource;
    }
}

} // namespace kiv::decoded

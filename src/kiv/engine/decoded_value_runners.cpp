// The runners that read a decoded list's first value, one for each source
// and, for two single operands compared or a function of plain operands,
// for each comparison and form of operand: what a branch's or a loop
// count's one value is chosen once, when it is decoded, rather than at
// each read.

#include "kiv/engine/decoded_steps.h"

#include <algorithm>
#include <array>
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

// The first value's steps open the list: the specialised runners read them from step 0.

// Two single operands compared (Source::Comparison), of forms Left and Right.
template<int Comparison, std::uint8_t Left, std::uint8_t Right>
bool comparedOperands(Engine& engine, const DecodedExpression& list, double& value)
{
    constexpr std::uint8_t comparison = Comparisons[Comparison];
    // While an assignment reads its target, "=" ends the expression.
    if constexpr (comparison == op::Equal) {
        if (engine.AssignmentActive == 1)
            return false;
    }
    double left;
    double right;
    if (!plainValue<Left>(list.steps[0], engine, left) || !plainValue<Right>(list.steps[1], engine, right))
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
template<std::size_t F, std::uint8_t X>
bool plainFunctionOf(Engine& engine, const DecodedExpression& list, double& value)
{
    constexpr bool Two = takesTwoArguments(F);
    double a = 0;
    double x;
    if constexpr (Two) {
        if (!operandValue(list.steps[0], engine.frameLocals(), a))
            return false;
    }
    if (!plainValue<X>(list.steps[Two ? 1 : 0], engine, x))
        return false;
    applyFunction<F>(engine, list.steps[Two ? 2 : 1], a, x, value);
    return true;
}

// Function F of plain operands compared with a single operand (Source::ComputedComparison).
template<int Comparison, std::size_t F>
bool comparedFunction(Engine& engine, const DecodedExpression& list, double& value)
{
    constexpr std::uint8_t comparison = Comparisons[Comparison];
    constexpr bool Two = takesTwoArguments(F);
    if constexpr (comparison == op::Equal) {
        if (engine.AssignmentActive == 1)
            return false;
    }
    const std::uint8_t* const locals = engine.frameLocals();
    // The right side first: once a function has run, nothing fails.
    double right;
    double a = 0;
    double x;
    if (!operandValue(list.steps[Two ? 3 : 2], locals, right) || (Two && !operandValue(list.steps[0], locals, a))
        || !operandValue(list.steps[Two ? 1 : 0], locals, x))
        return false;
    applyFunction<F>(engine, list.steps[Two ? 2 : 1], a, x, value);
    value = compared(comparison, value, right);
    return true;
}

// A chain compared with a single operand (Source::ChainComparison).
template<int Comparison>
bool comparedChain(Engine& engine, const DecodedExpression& list, double& value)
{
    constexpr std::uint8_t comparison = Comparisons[Comparison];
    if constexpr (comparison == op::Equal) {
        if (engine.AssignmentActive == 1)
            return false;
    }
    const int right = list.operands[0].right;
    // The right side first, as chainComparisonValue reads them.
    double rightValue;
    if (!operandValue(list.steps[right], engine.frameLocals(), rightValue) || !runChain(list, 0, right, engine.frameLocals(), value))
        return false;
    value = compared(comparison, value, rightValue);
    return true;
}

template<std::size_t... I>
constexpr auto comparedOperandRunners(std::index_sequence<I...>)
{
    constexpr int Forms = chain::SourceCount;
    return std::array<ValueRunner, sizeof...(I)> { comparedOperands<I / (Forms * Forms), (I / Forms) % Forms, I % Forms>... };
}

template<std::size_t... I>
constexpr auto plainFunctionRunners(std::index_sequence<I...>)
{
    return std::array<ValueRunner, sizeof...(I)> { plainFunctionOf<I / chain::SourceCount, I % chain::SourceCount>... };
}

template<std::size_t... I>
constexpr auto comparedFunctionRunners(std::index_sequence<I...>)
{
    return std::array<ValueRunner, sizeof...(I)> { comparedFunction<I / FunctionCount, I % FunctionCount>... };
}

template<std::size_t... I>
constexpr auto comparedChainRunners(std::index_sequence<I...>)
{
    return std::array<ValueRunner, sizeof...(I)> { comparedChain<I>... };
}

// By comparison, then the left operand's form, then the right's.
constexpr auto ComparedOperandRunners = comparedOperandRunners(std::make_index_sequence<Comparisons.size() * chain::SourceCount * chain::SourceCount>());
// By function, then the form of its last argument.
constexpr auto PlainFunctionRunners = plainFunctionRunners(std::make_index_sequence<FunctionCount * chain::SourceCount>());
// By comparison, then function.
constexpr auto ComparedFunctionRunners = comparedFunctionRunners(std::make_index_sequence<Comparisons.size() * FunctionCount>());
constexpr auto ComparedChainRunners = comparedChainRunners(std::make_index_sequence<Comparisons.size()>());

// The runner of each source, its operand read as decodedOperandValue reads it.
template<DecodedListOperand::Source S>
bool sourceValue(Engine& engine, const DecodedExpression& list, double& value)
{
    using Source = DecodedListOperand::Source;
    const DecodedListOperand& operand = list.operands[0];
    const DecodedStep& step = list.steps[operand.first];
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
        return runElementChain(list, operand.first, operand.right, memory, engine.frameLocals(), value);
    } else if constexpr (S == Source::Stack) {
        return stepsValue(engine, list, operand.first, operand.right, value);
    } else {
        return listOperandValue(engine, list, operand, value);
    }
}

template<std::size_t... S>
constexpr auto sourceRunners(std::index_sequence<S...>)
{
    return std::array<ValueRunner, sizeof...(S)> { sourceValue<static_cast<DecodedListOperand::Source>(S)>... };
}

constexpr auto SourceRunners = sourceRunners(std::make_index_sequence<DecodedListOperand::SourceCount>());

} // namespace

ValueRunner valueRunnerOf(const DecodedExpression& list)
{
    using Source = DecodedListOperand::Source;
    const DecodedListOperand& operand = list.operands[0];
    const ValueRunner bySource = SourceRunners[static_cast<std::size_t>(operand.source)];
    if (operand.first != 0)
        return bySource;
    const int comparison = comparisonIndex(operand.comparison);
    switch (operand.source) {
    case Source::Comparison: {
        const int left = plainForm(list.steps[0]);
        const int right = plainForm(list.steps[1]);
        if (comparison < 0 || left < 0 || right < 0)
            return bySource;
        return ComparedOperandRunners[(comparison * chain::SourceCount + left) * chain::SourceCount + right];
    }
    case Source::Function: {
        const bool two = operand.right - operand.first == 3;
        const int x = plainForm(list.steps[operand.right - 2]);
        return x < 0 ? bySource : PlainFunctionRunners[functionOf(list.steps[operand.right - 1], two) * chain::SourceCount + static_cast<std::size_t>(x)];
    }
    case Source::ComputedComparison: {
        const bool two = operand.right - operand.first == 3;
        return comparison < 0 ? bySource : ComparedFunctionRunners[static_cast<std::size_t>(comparison) * FunctionCount + functionOf(list.steps[operand.right - 1], two)];
    }
    case Source::ChainComparison:
        return comparison < 0 ? bySource : ComparedChainRunners[static_cast<std::size_t>(comparison)];
    default:
        return bySource;
    }
}

} // namespace kiv::decoded

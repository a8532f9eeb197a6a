#pragma once
// Expressions decoded into steps and run on a small stack of numbers, as the
// expression operands of statements and the lists of numbers use them.
//
// Only expressions of numeric variables, locals, literals, array elements,
// the four operators and "|", brackets, minus signs and the functions
// without side effects are decoded; they compute what the interpreter
// computes, in the same order. Whatever else may happen at run time (a
// variable that is not a number, a local outside its block, an index out of
// range) sends the statement back to the interpreter before anything is
// written.

#include "kiv/engine/engine.h"
#include "kiv/engine/expression_functions.h"
#include "kiv/engine/force_inline.h"
#include "kiv/engine/number_reads.h"
#include "kiv/engine/operand_order.h"

#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__x86_64__) && defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kiv::decoded {

using namespace kiv::reads;

inline constexpr int MaxDecodedFunctionNesting = 8;
inline constexpr int FormulaFunction = 11;    // evaluates a formula text
inline constexpr int ReadCellFunction = 9;    // moves the memory bank's read position

inline bool isDecodedOperator(std::uint8_t b)
{
    return (b >= op::Add && b <= op::Divide) || b == op::Bar;
}

inline bool isComparison(std::uint8_t b)
{
    return b == op::Equal || b == op::NotEqual || (b >= op::Less && b <= op::GreaterOrEqual);
}

inline bool isFunction(std::uint8_t b)
{
    return b >= operand::FunctionBase && b < operand::FunctionBase + operand::FunctionCount;
}

// A variable, local or literal step's source and operator joined in one
// byte, its form, so that a chain runs each step on one dispatch. Pushing
// and "|" both keep the operand.
namespace chain {
enum Source : std::uint8_t { Global, NegatedGlobal, Local, NegatedLocal, Literal, SourceCount };
enum Operator : std::uint8_t { Keep, Add, Subtract, Multiply, Divide };
constexpr std::uint8_t form(Source source, Operator o) { return static_cast<std::uint8_t>(int { o } * int { SourceCount } + int { source }); }
inline constexpr int FormCount = 5 * SourceCount;
// X(form) for each form, as the cases of a switch on the form.
#define KIV_EACH_CHAIN_FORM(X) \
    X(0) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) \
    X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21) X(22) X(23) X(24)
static_assert(FormCount == 25);
// An element's forms, past those of the operands: a chain with elements runs
// each of its steps on one dispatch. An element of one index has a form for
// each operator (see Operator), one of more indices a form of its own.
inline constexpr std::uint8_t ElementForm = FormCount;
inline constexpr std::uint8_t IndicesElementForm = ElementForm + 5;
// Two steps of a chain with elements on one dispatch, their forms placed
// with their slots (see placeChainSlots): an operand pushed as the one index
// of the element after it, at IndexedElementForm + its source * 5 + the
// element's operator; an element of one index pushed as the one index of
// the element after it, at NestedElementForm + the outer element's operator.
inline constexpr std::uint8_t IndexedElementForm = IndicesElementForm + 1;
inline constexpr std::uint8_t NestedElementForm = IndexedElementForm + SourceCount * 5;
// An operand pushed as the last index of the element of more indices after
// it: at LastIndexElementForm + its source.
inline constexpr std::uint8_t LastIndexElementForm = NestedElementForm + 5;
// Three steps on one dispatch: an operand pushed as the one index of an
// element of one index, itself the one index of the element after it, at
// IndexedNestedElementForm + the operand's source * 5 + the outer element's operator.
inline constexpr std::uint8_t IndexedNestedElementForm = LastIndexElementForm + SourceCount;
// The chain's first step, an operand kept as the number, a literal applied
// to it and the element of one index of that number, as in a[i+1], on one
// dispatch: at KeptLiteralElementForm + the operand's source * 4 + the
// literal's operator - 1; with that element the one index of the element
// after it, at KeptLiteralNestedForm + the same.
inline constexpr std::uint8_t KeptLiteralElementForm = IndexedNestedElementForm + SourceCount * 5;
inline constexpr std::uint8_t KeptLiteralNestedForm = KeptLiteralElementForm + SourceCount * 4;

// The commonest chains run by a function each, without a dispatch a step:
// one operand; or an operand and a second applied to it, then perhaps a
// literal applied, each a variable, local or literal, not negated, applied by
// one of the four operators. A shape is 1 + the index of its function.
inline constexpr Source PlainSources[] = { Global, Local, Literal };
inline constexpr int OneStepShapes = SourceCount;
inline constexpr int AppliedForms = 3 * 4; // a plain source and an operator
inline constexpr int TwoStepShapes = 3 * AppliedForms;
inline constexpr int ShapeCount = OneStepShapes + TwoStepShapes + TwoStepShapes * 4; // and a literal applied

// A plain source's index in PlainSources, -1 for another.
constexpr int plainSourceIndex(int source)
{
    return source == Global ? 0 : source == Local ? 1 : source == Literal ? 2 : -1;
}

// A form's index among the applied plain forms, -1 for another.
constexpr int appliedFormIndex(std::uint8_t form)
{
    const int source = form < FormCount ? plainSourceIndex(form % SourceCount) : -1;
    const int o = form / SourceCount;
    return source < 0 || o == Keep ? -1 : source * 4 + o - 1;
}

// The applied plain form of index i (see appliedFormIndex).
constexpr std::uint8_t appliedForm(int i)
{
    return form(PlainSources[i / 4], static_cast<Operator>(i % 4 + 1));
}

// How a chain runs a step after its first, its pace: by its form, or with
// the next step on one dispatch when both are applied plain forms, at
// FirstPairPace + the first's applied index * AppliedForms + the second's.
inline constexpr int FirstPairPace = 32;
inline constexpr int PairPaces = AppliedForms * AppliedForms;
// A group, a plain source pushed, an applied plain form after it and an
// operator step that applies the pair to the number, as in (a*b)+(c*d): at
// FirstGroupPace + (the pushed source's index * AppliedForms + the applied
// form's index) * 4 + the operator - 1, a pace for each operator.
inline constexpr int FirstGroupPace = FirstPairPace + PairPaces;
inline constexpr int GroupPaces = 3 * AppliedForms * 4;
static_assert(FormCount <= FirstPairPace);

// A chain of no other shape whose first step is a plain source kept, before
// an odd count of applied plain forms, is opened: its first step read by a
// runner of its own, at shape FirstOpenedShape + the source's index, the
// second run by its form, so that the applied forms after it pair up.
inline constexpr int FirstOpenedShape = 1 + ShapeCount;
inline constexpr int OpenedShapes = 3;

// The shape of a variable with a literal added; subtracted, multiplied and divided follow.
inline constexpr unsigned VariableLiteralShape = 1 + OneStepShapes + plainSourceIndex(Global) * AppliedForms + appliedFormIndex(form(Literal, Add));
static_assert(appliedFormIndex(form(Literal, Divide)) == appliedFormIndex(form(Literal, Add)) + 3);
} // namespace chain

// A step's operator in a chain: pushing and "|" both keep the operand.
inline chain::Operator chainOperator(std::uint8_t apply)
{
    switch (apply) {
    case op::Add: return chain::Add;
    case op::Subtract: return chain::Subtract;
    case op::Multiply: return chain::Multiply;
    case op::Divide: return chain::Divide;
    default: return chain::Keep;
    }
}

inline std::uint8_t chainForm(const DecodedStep& step)
{
    chain::Source source;
    switch (step.kind) {
    case DecodedStep::Kind::Global: source = step.negate ? chain::NegatedGlobal : chain::Global; break;
    case DecodedStep::Kind::Local: source = step.negate ? chain::NegatedLocal : chain::Local; break;
    case DecodedStep::Kind::Literal: source = chain::Literal; break; // a literal is never negated
    case DecodedStep::Kind::Element:
        if (step.code != 1)
            return chain::IndicesElementForm;
        return static_cast<std::uint8_t>(chain::ElementForm + chainOperator(step.apply));
    default: return NoChainForm;
    }
    return chain::form(source, chainOperator(step.apply));
}

// The group index of the steps from i on in [i, last) (see
// chain::FirstGroupPace), -1 when they open none.
inline int groupIndex(const DecodedStep* steps, int i, int last)
{
    if (i + 2 >= last || steps[i].apply != 0 || steps[i + 2].kind != DecodedStep::Kind::Operator || steps[i + 2].code < op::Add || steps[i + 2].code > op::Divide)
        return -1;
    const int pushed = steps[i].form < chain::SourceCount ? chain::plainSourceIndex(steps[i].form) : -1;
    const int applied = chain::appliedFormIndex(steps[i + 1].form);
    return pushed < 0 || applied < 0 ? -1 : (pushed * chain::AppliedForms + applied) * 4 + chainOperator(steps[i + 2].code) - 1;
}

// How a step runs on the stack, chosen by the kinds of its operands when it
// is decoded: alone, by its operand's form (see chainForm); a plain operand
// pushed and the next step's applied to it, on one dispatch; one of the four
// operators; a plain pair with the operator after it; the first index of an
// element whose indices are each a plain operand pushed, or such a pair,
// with the indices and the element; the first argument of a function whose
// arguments are each a plain operand pushed, with them and the function; a
// function of the numbers on the stack; or by its kind.
namespace stackform {
inline constexpr int AppliedForms = chain::FormCount - chain::SourceCount;
// + the pushed source * AppliedForms + the applied form - SourceCount.
inline constexpr int FirstPair = chain::FormCount;
inline constexpr int PairCount = chain::SourceCount * AppliedForms;
// + the operator - op::Add, for "+", "-", "*" and "/".
inline constexpr int FirstOperator = FirstPair + PairCount;
// + (1 << the count of indices) - 2 + the pairs among them, bit i for index i.
inline constexpr int FirstElement = FirstOperator + 4;
constexpr int elementForm(int count, int pairs) { return FirstElement + (1 << count) - 2 + pairs; }
// + the count of arguments - 1.
inline constexpr int FirstFunction = elementForm(3, 7) + 1;
// + the plain source pushed * chain::AppliedForms + the applied plain form's
// index (see chain::appliedFormIndex): a pair of plain operands applied to
// the top by the operator step after it rather than pushed.
inline constexpr int FirstAppliedPair = FirstFunction + 2;
inline constexpr int AppliedPairCount = 3 * chain::AppliedForms;
// + the count of arguments - 1: a function whose arguments are on the stack.
inline constexpr int FirstStackFunction = FirstAppliedPair + AppliedPairCount;
inline constexpr std::uint8_t ByKind = NoChainForm;
static_assert(FirstStackFunction + 2 <= ByKind && op::Divide == op::Add + 3);
} // namespace stackform

// A variable, local or literal pushed, not "|".
inline bool isPlainPush(const DecodedStep& step)
{
    return step.form < chain::SourceCount && step.apply == 0;
}

// A variable, local or literal applied by one of the four operators.
inline bool isPlainApplied(const DecodedStep& step)
{
    return step.form >= chain::SourceCount && step.form < chain::FormCount;
}

// The stack form of the element whose indices open at step i of steps [i,
// last), each a plain operand pushed or a pair; 0 for none.
inline int elementStackForm(const DecodedExpression& entry, int i, int last)
{
    int pairs = 0;
    for (int count = 1, at = i; count <= 3 && at < last && isPlainPush(entry.steps[at]); ++count) {
        if (at + 1 < last && isPlainApplied(entry.steps[at + 1])) {
            pairs |= 1 << (count - 1);
            at += 2;
        } else {
            at += 1;
        }
        if (at < last && entry.steps[at].kind == DecodedStep::Kind::Element && entry.steps[at].code == count)
            return stackform::elementForm(count, pairs);
    }
    return 0;
}

// The stack forms of steps [first, last), an expression side.
inline void placeStackForms(DecodedExpression& entry, int first, int last)
{
    for (int i = first; i < last; ++i) {
        const DecodedStep& step = entry.steps[i];
        std::uint8_t form = step.form < chain::FormCount ? step.form : stackform::ByKind;
        if (step.kind == DecodedStep::Kind::Operator && step.code >= op::Add && step.code <= op::Divide) {
            form = static_cast<std::uint8_t>(stackform::FirstOperator + step.code - op::Add);
        } else if (step.kind == DecodedStep::Kind::Function) {
            form = static_cast<std::uint8_t>(stackform::FirstStackFunction + (step.code >= operand::FirstTwoArgumentFunction ? 1 : 0));
        } else if (isPlainPush(step)) {
            const DecodedStep* next = i + 1 < last ? &entry.steps[i + 1] : nullptr;
            const DecodedStep* after = i + 2 < last ? &entry.steps[i + 2] : nullptr;
            if (const int element = elementStackForm(entry, i, last); element != 0) {
                form = static_cast<std::uint8_t>(element);
            } else if (next && isPlainApplied(*next)) {
                const int pushed = chain::plainSourceIndex(step.form);
                const int applied = chain::appliedFormIndex(next->form);
                if (pushed >= 0 && applied >= 0 && after && after->kind == DecodedStep::Kind::Operator && after->code >= op::Add && after->code <= op::Divide)
                    form = static_cast<std::uint8_t>(stackform::FirstAppliedPair + pushed * chain::AppliedForms + applied);
                else
                    form = static_cast<std::uint8_t>(stackform::FirstPair + step.form * stackform::AppliedForms + next->form - chain::SourceCount);
            } else if (next && next->kind == DecodedStep::Kind::Function && next->code < operand::FirstTwoArgumentFunction) {
                form = stackform::FirstFunction;
            } else if (after && isPlainPush(*next) && after->kind == DecodedStep::Kind::Function && after->code >= operand::FirstTwoArgumentFunction) {
                form = stackform::FirstFunction + 1;
            }
        }
        entry.stackForms[i] = form;
    }
}

// The reciprocal of a power of two whose reciprocal is a normal number too:
// a division by it and a product by the reciprocal round the same exact
// value, so they give the same bits, the product in a fraction of the time.
inline bool exactReciprocal(double divisor, double& reciprocal)
{
    int exponent;
    if (!std::isnormal(divisor) || std::fabs(std::frexp(divisor, &exponent)) != 0.5)
        return false;
    reciprocal = 1 / divisor;
    return std::isnormal(reciprocal);
}

// Reads an expression of the bytes [p, end) into steps; every failure means
// "leave it to the interpreter".
class ExpressionDecoder {
public:
    ExpressionDecoder(MemoryBlocks& blocks, const std::uint8_t* p, const std::uint8_t* end, DecodedExpression& out)
        : m_blocks(blocks), m_p(p), m_end(end), m_out(out)
    {
    }

    const std::uint8_t* position() const { return m_p; }

    // One side of an expression, its first step marked when a step reads a
    // local, and with its chain's shape. A side that opens with an element
    // is no chain: its first step keeps the shape of the element's first
    // index, a side of its own that opens there too.
    bool expression()
    {
        const int first = m_out.stepCount;
        if (!sum())
            return false;
        for (int i = first; i < m_out.stepCount; ++i)
            if (m_out.steps[i].kind == DecodedStep::Kind::Local)
                m_out.steps[first].sideReadsLocals = true;
        if (const std::uint8_t shape = chainShape(&m_out.steps[first], m_out.stepCount - first); shape != 0)
            m_out.steps[first].shape = shape;
        placeStackForms(m_out, first, m_out.stepCount);
        placeChainPaces(first, m_out.stepCount);
        return true;
    }

    // The paces of the steps after the first of the side [first, last) when
    // every step of it is a variable, local or literal, or of a group: a chain.
    void placeChainPaces(int first, int last)
    {
        using namespace chain;
        if (m_out.steps[first].form >= FormCount)
            return;
        for (int i = first + 1; i < last; ++i) {
            if (groupIndex(m_out.steps.data(), i, last) >= 0)
                i += 2;
            else if (m_out.steps[i].form >= FormCount)
                return;
        }
        int i = first + 1;
        int applied = 0;
        while (i + applied < last && appliedFormIndex(m_out.steps[i + applied].form) >= 0)
            ++applied;
        if (const int opened = plainSourceIndex(m_out.steps[first].form); opened >= 0 && applied % 2 == 1 && m_out.steps[first].shape == 0) {
            m_out.steps[first].shape = static_cast<std::uint8_t>(FirstOpenedShape + opened);
            ++i;
        }
        for (; i < last; ++i) {
            DecodedStep& step = m_out.steps[i];
            if (const int group = groupIndex(m_out.steps.data(), i, last); group >= 0) {
                step.shape = static_cast<std::uint16_t>(FirstGroupPace + group);
                i += 2;
                continue;
            }
            const int applied = appliedFormIndex(step.form);
            const int next = i + 1 < last ? appliedFormIndex(m_out.steps[i + 1].form) : -1;
            if (applied >= 0 && next >= 0) {
                step.shape = static_cast<std::uint16_t>(FirstPairPace + applied * AppliedForms + next);
                ++i;
            } else {
                step.shape = step.form;
            }
        }
    }

    // The shape of the count steps of a side (see chain::PlainSources), 0 for none.
    static std::uint8_t chainShape(const DecodedStep* steps, int count)
    {
        using namespace chain;
        if (count == 1)
            return steps[0].form < SourceCount ? static_cast<std::uint8_t>(1 + steps[0].form) : 0;
        const int first = count == 2 || count == 3 ? plainSourceIndex(steps[0].form) : -1;
        const int second = first >= 0 ? appliedFormIndex(steps[1].form) : -1;
        if (second < 0)
            return 0;
        if (count == 2)
            return static_cast<std::uint8_t>(1 + OneStepShapes + first * AppliedForms + second);
        const int third = appliedFormIndex(steps[2].form);
        if (third < 0 || third / 4 != plainSourceIndex(Literal))
            return 0;
        return static_cast<std::uint8_t>(1 + OneStepShapes + TwoStepShapes + (first * AppliedForms + second) * 4 + third % 4);
    }

    std::uint8_t next() { return m_p < m_end ? *m_p++ : 0; }

    // An expression, or two compared by one comparison byte outside every
    // bracket; each side runs on a stack of its own.
    bool comparedExpression()
    {
        if (!expression())
            return false;
        if (m_p < m_end && isComparison(*m_p)) {
            m_out.comparison = *m_p++;
            m_out.rightSteps = static_cast<std::uint8_t>(m_out.stepCount);
            m_depth = 0;
            return expression();
        }
        m_out.rightSteps = static_cast<std::uint8_t>(m_out.stepCount);
        return true;
    }

private:
    bool sum()
    {
        if (!term())
            return false;
        while (m_p < m_end && isDecodedOperator(*m_p)) {
            const std::uint8_t op = *m_p++;
            const int before = m_out.stepCount;
            if (!term())
                return false;
            // A term of one operand, or one that ends with an element or a
            // function, which takes its indices or arguments from the stack
            // and leaves one number: its last step applies the operator.
            DecodedStep& last = m_out.steps[m_out.stepCount - 1];
            const bool takesItsOperands = last.kind == DecodedStep::Kind::Element || last.kind == DecodedStep::Kind::Function;
            if ((m_out.stepCount == before + 1 && isOperand(last)) || (takesItsOperands && last.apply == 0)) {
                last.apply = op; // pushed and popped at once
                if (double reciprocal; op == op::Divide && last.kind == DecodedStep::Kind::Literal && exactReciprocal(last.literal, reciprocal)) {
                    last.apply = op::Multiply;
                    last.literal = reciprocal;
                }
                last.form = chainForm(last);
                if (isOperand(last))
                    opensOnTheOperand(before - 1, op);
                --m_depth;
            } else if (!emit({ DecodedStep::Kind::Operator, op }, -1)) {
                return false;
            }
        }
        return true;
    }

    // A literal pushed at step i, the number so far, with the operand step
    // after it added or multiplied: the two swapped, the operand pushed and the
    // literal applied to it, the same bits for a literal not NaN (of two NaNs
    // a sum or product keeps the one it is applied to), so that the chain
    // opens on the operand, as the chains with runners of their own open.
    void opensOnTheOperand(int i, std::uint8_t op)
    {
        DecodedStep& pushed = m_out.steps[i];
        DecodedStep& applied = m_out.steps[i + 1];
        if ((op != op::Add && op != op::Multiply) || pushed.kind != DecodedStep::Kind::Literal || pushed.apply != 0 || std::isnan(pushed.literal))
            return;
        std::swap(pushed, applied);
        pushed.apply = 0;
        applied.apply = op;
        pushed.form = chainForm(pushed);
        applied.form = chainForm(applied);
    }

    static bool isOperand(const DecodedStep& step)
    {
        return step.kind == DecodedStep::Kind::Global || step.kind == DecodedStep::Kind::Local || step.kind == DecodedStep::Kind::Literal;
    }

    bool term()
    {
        const std::uint8_t b = next();
        switch (b) {
        case operand::Variable:
        case operand::Local:
            return variable(b, false);
        case operand::Number: {
            if (m_end - m_p < 8)
                return false;
            DecodedStep step { DecodedStep::Kind::Literal };
            std::memcpy(&step.literal, m_p, sizeof step.literal);
            m_p += 8;
            return emit(step, 1);
        }
        case op::Open:
            return sum() && next() == op::Close;
        case operand::ArrayElement:
            return element(false);
        case operand::Minus: {
            const std::uint8_t after = next();
            if (after == operand::Variable || after == operand::Local)
                return variable(after, true);
            if (after == op::Open)
                return sum() && next() == op::Close && emit({ DecodedStep::Kind::Negate }, 0);
            if (after == operand::ArrayElement)
                return element(true);
            if (isFunction(after))
                return function(after, true);
            return false;
        }
        default:
            return isFunction(b) && function(b, false);
        }
    }

    bool variable(std::uint8_t kind, bool negate)
    {
        const std::uint8_t n = next();
        DecodedStep step { kind == operand::Local ? DecodedStep::Kind::Local : DecodedStep::Kind::Global, n, negate };
        if (kind == operand::Local) {
            if (n >= operand::LocalCount)
                return false;
        } else {
            if (n == 0)
                return false;
            step.record = m_blocks.data(variableRecordAddr(n), variable::RecordSize);
            if (!step.record)
                return false;
        }
        return emit(step, 1);
    }

    // The function byte opens its argument group; ")" closes it. The
    // formula and the memory bank's read, which may change what is read
    // next, are the interpreter's: every decoded step only reads.
    bool function(std::uint8_t b, bool negate)
    {
        const int index = b - operand::FunctionBase;
        if (index == FormulaFunction || index == ReadCellFunction || ++m_functionNesting > MaxDecodedFunctionNesting)
            return false;
        const bool two = index >= operand::FirstTwoArgumentFunction;
        if (!sum())
            return false;
        if (two && !(next() == op::Separator && sum()))
            return false;
        if (next() != op::Close)
            return false;
        --m_functionNesting;
        return emit({ DecodedStep::Kind::Function, static_cast<std::uint8_t>(index), negate }, two ? -1 : 0);
    }

    // An array element after its F7.
    bool element(bool negate)
    {
        DecodedStep step { DecodedStep::Kind::Element, 0, negate };
        int count = 0;
        std::uint8_t array;
        if (!indexList(step.record, array, count))
            return false;
        step.code = static_cast<std::uint8_t>(count);
        return emit(step, 1 - count);
    }

public:
    // F0 n ED index [EF index [EF index]] EE: the indices' steps, each pushing one value.
    bool indexList(std::uint8_t*& record, std::uint8_t& n, int& count)
    {
        if (next() != operand::Variable)
            return false;
        n = next();
        if (n == 0 || next() != op::IndexOpen)
            return false;
        record = m_blocks.data(variableRecordAddr(n), variable::RecordSize);
        if (!record)
            return false;
        for (;;) {
            // Each index a side of its own, which may run as a chain.
            if (count == 3 || !expression())
                break;
            ++count;
            const std::uint8_t b = next();
            if (b == op::IndexClose)
                return true;
            if (b != op::Separator)
                break;
        }
        return false;
    }

private:
    bool emit(const DecodedStep& step, int stackChange)
    {
        if (m_out.stepCount == MaxDecodedSteps)
            return false;
        m_depth += stackChange;
        if (m_depth > MaxDecodedStack)
            return false;
        DecodedStep& added = m_out.steps[m_out.stepCount++];
        added = step;
        added.form = chainForm(added);
        added.plainVariable = added.kind == DecodedStep::Kind::Global && !added.negate;
        return true;
    }

    MemoryBlocks& m_blocks;
    const std::uint8_t* m_p;
    const std::uint8_t* m_end;
    DecodedExpression& m_out;
    int m_depth = 0;
    int m_functionNesting = 0;
};

// left op right for one of the interpreter's operators; "|" gives right.
KIV_FORCE_INLINE inline double applyOperator(std::uint8_t op, double left, double right)
{
    // Tests in place of a jump table: the commonest operators take the fewest.
    if (op == op::Add)
        return added(left, right);
    if (op == op::Subtract)
        return left - right;
    if (op == op::Multiply)
        return multiplied(left, right);
    if (op == op::Divide)
        return left / right;
    return right; // "|"
}

// The value of a variable, local or literal step.
KIV_FORCE_INLINE inline bool operandValue(const DecodedStep& step, const std::uint8_t* locals, double& v)
{
    switch (step.kind) {
    case DecodedStep::Kind::Global:
        if (!recordValue(step.record, v))
            return false;
        break;
    case DecodedStep::Kind::Local:
        if (!localValue(locals, step.code, v))
            return false;
        break;
    default:
        v = step.literal;
        return true;
    }
    if (step.negate)
        v = -v;
    return true;
}

// The value of an index step, a variable, local or literal: a variable not
// negated, the commonest index, on one test.
KIV_FORCE_INLINE inline bool indexValue(const DecodedStep& step, const std::uint8_t* locals, double& v)
{
    if (step.plainVariable) [[likely]]
        return recordValue(step.record, v);
    return operandValue(step, locals, v);
}

// The number of step's element at the count indices, negated as the step is
// unless Negated is false, for a step known not negated, which then takes no
// test; false where elementAt finds none.
template<bool Negated = true>
KIV_FORCE_INLINE inline bool elementNumber(const MemoryBlocks& memory, const DecodedStep& step, const double* indices, int count, double& value)
{
    Address element;
    const std::uint8_t* const at = elementAt(memory, step.record, indices, count, element);
    if (!at)
        return false;
    std::memcpy(&value, at, sizeof value);
    if (Negated && step.negate)
        value = -value;
    return true;
}

// The value of the element step whose one index is the variable, local or
// literal step before it, negated as for elementNumber; false when the
// interpreter must read it.
template<bool Negated = true>
KIV_FORCE_INLINE inline bool oneIndexElementValue(const DecodedStep& index, const DecodedStep& element, const MemoryBlocks& memory, const std::uint8_t* locals, double& value)
{
    double i;
    return indexValue(index, locals, i) && elementNumber<Negated>(memory, element, &i, 1, value);
}

// The indices a chain holds at once, pushed for the elements to come.
inline constexpr int MaxChainIndices = 3;

// True when steps [first, last) are operands, the first pushed and each other
// applied to it, or groups applied to it (see chain::FirstGroupPace): they
// run on one number. With elements, an element may be one of them, its
// indices operands or elements pushed just before it: applied to the number;
// pushed, the number then its first index; or pushed as an index of another.
// A chain with elements runs each step by its form: it holds no group.
inline bool isChain(const DecodedExpression& entry, int first, int last, bool elements = false)
{
    if (first >= last || entry.steps[first].apply != 0)
        return false;
    int indices = 0; // operands pushed since the last applied one
    bool groups = false;
    bool hasElements = false;
    for (int i = first; i < last; ++i) {
        const DecodedStep& step = entry.steps[i];
        const bool operand = step.kind == DecodedStep::Kind::Global || step.kind == DecodedStep::Kind::Local || step.kind == DecodedStep::Kind::Literal;
        if (i == first && operand)
            continue;
        if (operand && step.apply != 0 && indices == 0)
            continue;
        if (indices == 0 && groupIndex(entry.steps.data(), i, last) >= 0) {
            groups = true;
            i += 2;
            continue;
        }
        hasElements = hasElements || step.kind == DecodedStep::Kind::Element;
        if (elements && operand && step.apply == 0 && i != first && indices < MaxChainIndices) {
            ++indices;
            continue;
        }
        if (elements && step.kind == DecodedStep::Kind::Element && step.apply != 0 && indices == step.code && indices != 0) {
            indices = 0;
            continue;
        }
        // An element pushed: of the last indices, itself one; or of the number so far and the indices, the new number.
        if (elements && step.kind == DecodedStep::Kind::Element && step.apply == 0 && step.code <= indices) {
            indices += 1 - step.code;
            continue;
        }
        if (elements && step.kind == DecodedStep::Kind::Element && step.apply == 0 && indices + 1 == step.code) {
            indices = 0;
            continue;
        }
        return false;
    }
    return indices == 0 && !(groups && hasElements);
}

// One step of a chain, of form Form, applied to value. A local is read from
// the running frame's locals, there unless Checked, which reads it as
// localValue does.
template<bool Checked, std::uint8_t Form>
KIV_FORCE_INLINE inline bool chainStep(const DecodedStep& step, const std::uint8_t* locals, double& value)
{
    constexpr int source = Form % chain::SourceCount;
    constexpr int o = Form / chain::SourceCount;
    double v;
    if constexpr (source == chain::Literal) {
        v = step.literal;
    } else if constexpr (source == chain::Global || source == chain::NegatedGlobal) {
        if (!recordValue(step.record, v))
            return false;
    } else if constexpr (Checked) {
        if (!localValue(locals, step.code, v))
            return false;
    } else {
        std::memcpy(&v, locals + std::size_t { 8 } * step.code, sizeof v);
    }
    if constexpr (source == chain::NegatedGlobal || source == chain::NegatedLocal) {
        v = -v;
        // The negation stays an operation of its own: folded into the
        // operator (a - -b into a + b) it would give a NaN of the other sign.
        asm("" : "+m"(v));
    }
    if constexpr (o == chain::Keep)
        value = v;
    else if constexpr (o == chain::Add)
        value = added(value, v);
    else if constexpr (o == chain::Subtract)
        value = value - v;
    else if constexpr (o == chain::Multiply)
        value = multiplied(value, v);
    else
        value = value / v;
    return true;
}

// The function that runs a chain of steps [step, end) of each shape, by
// shape; shape 0, any chain, runs one dispatch a step on opened, which its
// first step does not read, an opened chain its first step then the others
// so. Its number and whether it ran come back in registers.
using ChainRunner = ReadValue (*)(const DecodedStep* step, const DecodedStep* end, const std::uint8_t* locals, double opened);
extern const std::array<ChainRunner, chain::FirstOpenedShape + chain::OpenedShapes> chainRunners;
// The runner of an opened chain (see chain::FirstOpenedShape) whose first
// step's plain source has index Source: that step read, the others run from
// its number.
template<int Source>
ReadValue runOpenedChain(const DecodedStep* step, const DecodedStep* end, const std::uint8_t* locals, double);

// A variable with a literal applied, the commonest pair: added, subtracted,
// multiplied or divided as o is 0 to 3.
KIV_FORCE_INLINE inline bool variableLiteralValue(const DecodedStep* step, unsigned o, double& value)
{
    double v;
    if (!recordValue(step->record, v))
        return false;
    const double literal = step[1].literal;
    value = o == 0 ? added(v, literal) : o == 1 ? v - literal : o == 2 ? multiplied(v, literal) : v / literal;
    return true;
}

// Runs the chain of steps [step, end) that has no element by its shape's runner.
KIV_FORCE_INLINE inline bool runShapedChain(const DecodedStep* step, const DecodedStep* end, const std::uint8_t* locals, double& value)
{
    // The decoder marks a side that reads a local: without the frame's locals, the interpreter's to run.
    if (step->sideReadsLocals && !locals) [[unlikely]]
        return false;
    const ReadValue ran = chainRunners[step->shape](step, end, locals, 0.0);
    if (!ran.read)
        return false;
    value = ran.value;
    return true;
}

// The plain source index of the first step of an opened chain that opens
// with step, -1 for a chain not opened (see chain::FirstOpenedShape).
inline int openedSource(const DecodedStep& step)
{
    const unsigned opened = step.shape - chain::FirstOpenedShape;
    return opened < chain::OpenedShapes ? static_cast<int>(opened) : -1;
}

// runShapedChain for an opened chain whose first step's plain source has
// index Source: its runner called directly, without the table of shapes.
template<int Source>
KIV_FORCE_INLINE inline bool openedChainValue(const DecodedStep* step, const DecodedStep* end, const std::uint8_t* locals, double& value)
{
    if (step->sideReadsLocals && !locals) [[unlikely]]
        return false;
    const ReadValue ran = runOpenedChain<Source>(step, end, locals, 0.0);
    if (!ran.read)
        return false;
    value = ran.value;
    return true;
}

// Whether runChain reads the chain that opens with step in place, without its shape's runner.
inline bool chainReadInPlace(const DecodedStep& step)
{
    return step.shape == 1 + chain::Local || step.shape == 1 + chain::Literal || step.shape - chain::VariableLiteralShape < 4u;
}

// Runs the chain of steps [first, last) (see isChain) that has no element.
KIV_FORCE_INLINE inline bool runChain(const DecodedExpression& entry, int first, int last, const std::uint8_t* locals, double& value)
{
    const DecodedStep* step = &entry.steps[first];
    // One local, as a result is read after a call, or one literal, without the runner.
    if (step->shape == 1 + chain::Local)
        return localValue(locals, step->code, value);
    if (step->shape == 1 + chain::Literal) {
        value = step->literal;
        return true;
    }
    if (const unsigned o = step->shape - chain::VariableLiteralShape; o < 4)
        return variableLiteralValue(step, o, value);
    return runShapedChain(step, &entry.steps[0] + last, locals, value);
}

// A short chain, read in place where its value is used, as an element's
// index, without a runner's call: a chain of two or three steps whose shape
// has one (see chain::PlainSources). Its kind, chosen when decoded, gives the
// sources of its first two steps, the first a variable or a local; AnyKind
// reads them as it runs, whatever they are. Its operators are read as it runs.
namespace shortchain {
inline constexpr int KindCount = 2 * 3;
inline constexpr int AnyKind = KindCount;
constexpr chain::Source firstSource(int kind) { return chain::PlainSources[kind / 3]; }
constexpr chain::Source secondSource(int kind) { return chain::PlainSources[kind % 3]; }
} // namespace shortchain

// The short chain kind of the chain of steps [first, last): AnyKind for one
// that opens with a literal, -1 for no short chain.
int shortChainKind(const DecodedExpression& entry, int first, int last);

// Step of a short chain, of source Source, or read by its kind for AnyKind.
template<int Kind, chain::Source Source>
KIV_FORCE_INLINE inline bool shortChainOperand(const DecodedStep& step, const std::uint8_t* locals, double& v)
{
    if constexpr (Kind != shortchain::AnyKind)
        return chainStep<true, chain::form(Source, chain::Keep)>(step, locals, v);
    if (step.kind == DecodedStep::Kind::Global)
        return recordValue(step.record, v);
    if (step.kind == DecodedStep::Kind::Local)
        return localValue(locals, step.code, v);
    v = step.literal;
    return true;
}

// a and b joined by the operator of index o (see chain::Operator), o 0 for Add.
KIV_FORCE_INLINE inline double appliedBy(unsigned o, double a, double b)
{
    return o == 0 ? a + b : o == 1 ? a - b : o == 2 ? a * b : a / b;
}

// The short chain at steps of kind Kind, of three steps when third, as runChain gives it.
template<int Kind>
KIV_FORCE_INLINE inline bool shortChainValue(const DecodedStep* steps, bool third, const std::uint8_t* locals, double& value)
{
    using namespace shortchain;
    static_assert(op::Subtract == op::Add + 1 && op::Multiply == op::Add + 2 && op::Divide == op::Add + 3);
    constexpr int known = Kind == AnyKind ? 0 : Kind; // AnyKind's sources unused
    double a;
    double b;
    if (!shortChainOperand<Kind, firstSource(known)>(steps[0], locals, a) || !shortChainOperand<Kind, secondSource(known)>(steps[1], locals, b))
        return false;
    a = appliedBy(steps[1].apply - op::Add, a, b);
    if (third)
        a = appliedBy(steps[2].apply - op::Add, a, steps[2].literal);
    value = a;
    return true;
}

// Gives each step of the chain [first, last) with elements (see isChain)
// its slots: slot 0 holds the number so far, slots 1 to 3 the indices
// pushed for the elements to come. A step that is the one index of the
// element after it takes the form that runs both (see
// chain::IndexedElementForm) and the element's slot for its value; one that
// is the last of its indices, the form that pushes it and runs the element.
void placeChainSlots(DecodedExpression& entry, int first, int last);

// The slots of a chain with elements: slot 0 the number so far, then the
// indices for the elements to come.
using ChainSlots = std::array<double, 1 + MaxChainIndices>;

// An element step of one index, index, applied to value by the operator O
// (see chain::Operator).
template<int O>
KIV_FORCE_INLINE inline bool chainElementStep(const DecodedStep& step, const MemoryBlocks& memory, double index, double& value)
{
    double v;
    if (!elementNumber(memory, step, &index, 1, v))
        return false;
    if constexpr (O == chain::Keep)
        value = v;
    else if constexpr (O == chain::Add)
        value = added(value, v);
    else if constexpr (O == chain::Subtract)
        value = value - v;
    else if constexpr (O == chain::Multiply)
        value = multiplied(value, v);
    else
        value = value / v;
    return true;
}

// True when the chain with elements of steps [first, last), its slots
// placed, runs flat: each step it dispatches goes into the number so far and
// each element has one index, the number so far or the step run with it.
bool elementChainRunsFlat(const DecodedExpression& entry, int first, int last);

// The steps [step, end) of a chain with elements run on its slots, slot 0
// holding the number of the steps before when there are any; the chain's
// value left in slot 0. Each variable, local or literal by its form, on one
// dispatch; the frame's locals there when a step reads one. An index is
// carried as a number. Flat, for a chain that runs flat, only slot 0 is
// read and written, at an index known here: the number stays in a register.
template<bool Flat>
KIV_FORCE_INLINE inline bool elementChainSteps(const DecodedStep* step, const DecodedStep* end, const MemoryBlocks& memory, const std::uint8_t* locals, ChainSlots& slot)
{
    for (; step != end; ++step) {
        double& into = slot[Flat ? 0 : step->chainSlots >> 2];
        // An element's index: from its slot, or held apart when the step
        // before is run with it; each operator's element then runs once.
        double held;
        double index;
        switch (step->form) {
#define KIV_INDEXED_ELEMENT(source, o)                                                        \
    case chain::IndexedElementForm + (source) * 5 + (o):                                      \
        if (!chainStep<false, chain::form(source, chain::Keep)>(*step, locals, held))         \
            return false;                                                                     \
        ++step;                                                                               \
        index = held;                                                                         \
        goto element##o;
#define KIV_INDEXED_ELEMENTS(source) \
    KIV_INDEXED_ELEMENT(source, 0) KIV_INDEXED_ELEMENT(source, 1) KIV_INDEXED_ELEMENT(source, 2) KIV_INDEXED_ELEMENT(source, 3) KIV_INDEXED_ELEMENT(source, 4)
            KIV_INDEXED_ELEMENTS(chain::Global)
            KIV_INDEXED_ELEMENTS(chain::NegatedGlobal)
            KIV_INDEXED_ELEMENTS(chain::Local)
            KIV_INDEXED_ELEMENTS(chain::NegatedLocal)
            KIV_INDEXED_ELEMENTS(chain::Literal)
#undef KIV_INDEXED_ELEMENTS
#undef KIV_INDEXED_ELEMENT
#define KIV_INDEXED_NESTED_ELEMENT(source, o)                                                 \
    case chain::IndexedNestedElementForm + (source) * 5 + (o):                                \
        if (!chainStep<false, chain::form(source, chain::Keep)>(*step, locals, held))         \
            return false;                                                                     \
        ++step;                                                                               \
        index = held;                                                                         \
        goto nested##o;
#define KIV_INDEXED_NESTED_ELEMENTS(source)                                                                       \
    KIV_INDEXED_NESTED_ELEMENT(source, 0) KIV_INDEXED_NESTED_ELEMENT(source, 1) KIV_INDEXED_NESTED_ELEMENT(source, 2) \
    KIV_INDEXED_NESTED_ELEMENT(source, 3) KIV_INDEXED_NESTED_ELEMENT(source, 4)
            KIV_INDEXED_NESTED_ELEMENTS(chain::Global)
            KIV_INDEXED_NESTED_ELEMENTS(chain::NegatedGlobal)
            KIV_INDEXED_NESTED_ELEMENTS(chain::Local)
            KIV_INDEXED_NESTED_ELEMENTS(chain::NegatedLocal)
            KIV_INDEXED_NESTED_ELEMENTS(chain::Literal)
#undef KIV_INDEXED_NESTED_ELEMENTS
#undef KIV_INDEXED_NESTED_ELEMENT
#define KIV_NESTED_ELEMENT(o)                                                                          \
    case chain::NestedElementForm + (o):                                                               \
        index = slot[Flat ? 0 : step->chainSlots & 3];                                                 \
        nested##o:                                                                                     \
        if (!chainElementStep<chain::Keep>(*step, memory, index, held))                                \
            return false;                                                                              \
        ++step;                                                                                        \
        index = held;                                                                                  \
        goto element##o;
            KIV_NESTED_ELEMENT(0)
            KIV_NESTED_ELEMENT(1)
            KIV_NESTED_ELEMENT(2)
            KIV_NESTED_ELEMENT(3)
            KIV_NESTED_ELEMENT(4)
#undef KIV_NESTED_ELEMENT
#define KIV_KEPT_LITERAL(source, o)                                                            \
    case chain::KeptLiteralElementForm + (source) * 4 + (o) - 1:                               \
        if (!chainStep<false, chain::form(source, chain::Keep)>(*step, locals, held))          \
            return false;                                                                      \
        chainStep<false, chain::form(chain::Literal, o)>(step[1], locals, held);               \
        step += 2;                                                                             \
        index = held;                                                                          \
        goto element0;                                                                         \
    case chain::KeptLiteralNestedForm + (source) * 4 + (o) - 1:                                \
        if (!chainStep<false, chain::form(source, chain::Keep)>(*step, locals, held))          \
            return false;                                                                      \
        chainStep<false, chain::form(chain::Literal, o)>(step[1], locals, held);               \
        step += 2;                                                                             \
        index = held;                                                                          \
        goto nested0;
#define KIV_KEPT_LITERALS(source) \
    KIV_KEPT_LITERAL(source, chain::Add) KIV_KEPT_LITERAL(source, chain::Subtract) KIV_KEPT_LITERAL(source, chain::Multiply) KIV_KEPT_LITERAL(source, chain::Divide)
            KIV_KEPT_LITERALS(chain::Global)
            KIV_KEPT_LITERALS(chain::NegatedGlobal)
            KIV_KEPT_LITERALS(chain::Local)
            KIV_KEPT_LITERALS(chain::NegatedLocal)
            KIV_KEPT_LITERALS(chain::Literal)
#undef KIV_KEPT_LITERALS
#undef KIV_KEPT_LITERAL
#define KIV_LAST_INDEX_ELEMENT(source)                                                                         \
    case chain::LastIndexElementForm + (source):                                                               \
        if constexpr (Flat)                                                                                    \
            __builtin_unreachable();                                                                           \
        if (!chainStep<false, chain::form(source, chain::Keep)>(*step, locals, into))                          \
            return false;                                                                                      \
        ++step;                                                                                                \
        break;
            KIV_LAST_INDEX_ELEMENT(chain::Global)
            KIV_LAST_INDEX_ELEMENT(chain::NegatedGlobal)
            KIV_LAST_INDEX_ELEMENT(chain::Local)
            KIV_LAST_INDEX_ELEMENT(chain::NegatedLocal)
            KIV_LAST_INDEX_ELEMENT(chain::Literal)
#undef KIV_LAST_INDEX_ELEMENT
#define KIV_ELEMENT_CHAIN_STEP(form)                                       \
    case form:                                                             \
        if (!chainStep<false, form>(*step, locals, into)) \
            return false;                                                  \
        continue;
            KIV_EACH_CHAIN_FORM(KIV_ELEMENT_CHAIN_STEP)
#undef KIV_ELEMENT_CHAIN_STEP
#define KIV_ELEMENT_CHAIN_ELEMENT(o)                                      \
    case chain::ElementForm + (o):                                        \
        index = slot[Flat ? 0 : step->chainSlots & 3];                    \
        element##o:                                                       \
        if (!chainElementStep<o>(*step, memory, index, into))             \
            return false;                                                 \
        continue;
            KIV_ELEMENT_CHAIN_ELEMENT(0)
            KIV_ELEMENT_CHAIN_ELEMENT(1)
            KIV_ELEMENT_CHAIN_ELEMENT(2)
            KIV_ELEMENT_CHAIN_ELEMENT(3)
            KIV_ELEMENT_CHAIN_ELEMENT(4)
#undef KIV_ELEMENT_CHAIN_ELEMENT
        case chain::IndicesElementForm:
            if constexpr (Flat)
                __builtin_unreachable();
            break;
        default:
            // Every step is an operand of a form or an element: the jump takes no bounds check.
            __builtin_unreachable();
        }
        // An element of several indices, in the slots from its first.
        if constexpr (!Flat) {
            double v;
            if (!elementNumber(memory, *step, &slot[step->chainSlots & 3], step->code, v))
                return false;
            double& result = slot[step->chainSlots >> 2];
            result = step->apply == 0 ? v : applyOperator(step->apply, result, v);
        }
    }
    return true;
}

// Runs the chain of steps [step, end) with elements (see isChain), its
// slots placed; Flat as for elementChainSteps.
template<bool Flat = false>
KIV_FORCE_INLINE inline bool elementChainValue(const DecodedStep* step, const DecodedStep* end, const MemoryBlocks& memory, const std::uint8_t* locals, double& value)
{
    // Such a chain holds its elements: the steps are run without a test before the first.
    if (step == end)
        __builtin_unreachable();
    // Marked as a side is (see placeChainSlots).
    if (step->sideReadsLocals && !locals) [[unlikely]]
        return false;
    // Flat, the number is set before its first step keeps its operand, so that it is seen set.
    ChainSlots slot;
    if constexpr (Flat)
        slot[0] = 0;
    if (!elementChainSteps<Flat>(step, end, memory, locals, slot))
        return false;
    value = slot[0];
    return true;
}

// elementChainValue, out of line.
bool runElementChain(const DecodedExpression& entry, int first, int last, const MemoryBlocks& memory, const std::uint8_t* locals, double& value);

// True when the chain with elements of steps [first, last) opens with an
// element of one index, which openedElementChainValue reads in place.
bool opensWithElement(const DecodedExpression& entry, int first, int last);

// elementChainValue for a chain that opensWithElement: the element read as
// a plain one, the steps after it run from its value; Flat when they run flat.
template<bool Flat>
KIV_FORCE_INLINE inline bool openedElementChainValue(const DecodedExpression& entry, int first, int last, const MemoryBlocks& memory, const std::uint8_t* locals, double& value)
{
    const DecodedStep* step = &entry.steps[first];
    const DecodedStep* end = &entry.steps[0] + last;
    if (step->sideReadsLocals && !locals) [[unlikely]]
        return false;
    ChainSlots slot;
    if (!oneIndexElementValue(step[0], step[1], memory, locals, slot[0]) || !elementChainSteps<Flat>(step + 2, end, memory, locals, slot))
        return false;
    value = slot[0];
    return true;
}

// The numbers of a stack, after a first slot that holds none.
using Stack = std::array<double, 1 + MaxDecodedStack>;

// Runs steps [first, last) on the empty stack, the numbers it leaves from
// stack[1] on; false when the interpreter must run them. element: the last
// element read, left as it was when none is.
bool runSteps(Engine& engine, const DecodedExpression& entry, int first, int last, Stack& stack, Address& element);

// True when steps [first, last) are a function of one or two variables,
// locals or literals, which plainFunctionValue computes.
bool isPlainFunction(const DecodedExpression& entry, int first, int last);

// True when steps [first, last) are one array element whose indices are each
// a variable, local or literal, or whose one index is a chain of them, which
// plainElementValue reads.
bool isPlainElement(const DecodedExpression& entry, int first, int last);

// plainElementValue for an element of several indices, out of line.
bool indexedElementValue(const MemoryBlocks& memory, const DecodedExpression& entry, int first, int last, const std::uint8_t* locals, double& value);

// The value of steps [first, last) that isPlainElement; false when the
// interpreter must read it. The commonest, one index that is a variable, a
// local, a literal or a chain of them, is read in place.
KIV_FORCE_INLINE inline bool plainElementValue(const MemoryBlocks& memory, const DecodedExpression& entry, int first, int last, const std::uint8_t* locals, double& value)
{
    const DecodedStep& element = entry.steps[last - 1];
    double index;
    if (last - first == 2) {
        if (!indexValue(entry.steps[first], locals, index))
            return false;
    } else if (element.code != 1) {
        return indexedElementValue(memory, entry, first, last, locals, value);
    } else if (!runChain(entry, first, last - 1, locals, index)) {
        return false;
    }
    return elementNumber(memory, element, &index, 1, value);
}

// The value of steps [first, last) that isPlainFunction.
KIV_FORCE_INLINE inline bool plainFunctionValue(Engine& engine, const DecodedExpression& entry, int first, int last, double& value)
{
    const DecodedStep& function = entry.steps[last - 1];
    double a = 0;
    double x;
    if ((last - first == 3 && !operandValue(entry.steps[first], engine.frameLocals(), a))
        || !operandValue(entry.steps[last - 2], engine.frameLocals(), x))
        return false;
    if (!plainFunction(function.code, a, x, value))
        value = engine.evalFunction(function.code, a, x);
    if (function.negate)
        value = -value;
    return true;
}

// The value of steps [first, last) run on the stack.
bool stackValue(Engine& engine, const DecodedExpression& entry, int first, int last, Address& element, double& value);
// stackValue, the last element read left unsaid.
bool stepsValue(Engine& engine, const DecodedExpression& entry, int first, int last, double& value);

// The value of steps [first, last), one side of a comparison or the whole;
// chain: they run on one number.
KIV_FORCE_INLINE inline bool sideValue(Engine& engine, const DecodedExpression& entry, int first, int last, bool chain, Address& element, double& value)
{
    if (chain)
        return runChain(entry, first, last, engine.frameLocals(), value);
    return stackValue(engine, entry, first, last, element, value);
}

#if defined(__x86_64__) && defined(__SSE2__)
// 1 and 1 as one 16-byte operand: the mask of a comparison held, taken to 1.
alignas(16) inline constexpr double ComparedOne[2] { 1, 1 };

// 1 when a compared with b by the predicate of cmpsd holds, 0 when not,
// without a branch: the mask it gives taken to 1.
template<int Predicate>
KIV_FORCE_INLINE inline double comparedByMask(double a, double b)
{
    asm("cmpsd %2, %1, %0\n\tandpd %3, %0" : "+x"(a) : "xm"(b), "i"(Predicate), "m"(ComparedOne));
    return a;
}
#endif

// 1 when left and right compared hold, 0 when not: a value of its own for
// each comparison, without a branch.
KIV_FORCE_INLINE inline double compared(std::uint8_t comparison, double left, double right)
{
#if defined(__x86_64__) && defined(__SSE2__)
    // The predicates equal, less, less or equal and not equal (true for NaN),
    // greater ones with the operands swapped, as the operators of C++ compare;
    // the left operand, often just read, the one that may stay in memory.
    switch (comparison) {
    case op::Equal: return comparedByMask<0>(right, left);
    case op::NotEqual: return comparedByMask<4>(right, left);
    case op::Less: return comparedByMask<1>(left, right);
    case op::Greater: return comparedByMask<1>(right, left);
    case op::LessOrEqual: return comparedByMask<2>(left, right);
    default: return comparedByMask<2>(right, left);
    }
#else
    switch (comparison) {
    case op::Equal: return left == right ? 1 : 0;
    case op::NotEqual: return left != right ? 1 : 0;
    case op::Less: return left < right ? 1 : 0;
    case op::Greater: return left > right ? 1 : 0;
    case op::LessOrEqual: return left <= right ? 1 : 0;
    default: return left >= right ? 1 : 0;
    }
#endif
}

// True when steps [first, last) with their right side from right are two
// single operands compared, the commonest condition.
inline bool isSingleComparison(int first, int right, int last, bool chain, bool rightChain)
{
    return chain && rightChain && right == first + 1 && last == right + 1;
}

// The value (1 or 0) of the single comparison at steps first and first + 1;
// false when the interpreter must read them.
KIV_FORCE_INLINE inline bool singleComparisonValue(const DecodedExpression& entry, int first, std::uint8_t comparison, const std::uint8_t* locals, double& value)
{
    const DecodedStep& left = entry.steps[first];
    double right = entry.steps[first + 1].literal;
    if (left.form == chain::form(chain::Global, chain::Keep) && entry.steps[first + 1].form == chain::form(chain::Literal, chain::Keep)) {
        // A variable and a literal, the commonest of all.
        if (!recordValue(left.record, value))
            return false;
    } else if (!operandValue(left, locals, value) || !operandValue(entry.steps[first + 1], locals, right)) {
        return false;
    }
    value = compared(comparison, value, right);
    return true;
}

// The value of two single operands compared (Source::Comparison); false
// when the interpreter must read them: "=" ends the expression while an
// assignment reads its target.
KIV_FORCE_INLINE inline bool comparisonValue(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    return !(operand.comparison == op::Equal && engine.AssignmentActive == 1)
        && singleComparisonValue(list, operand.first, operand.comparison, engine.frameLocals(), value);
}

// comparisonValue for a plain function compared with a single operand
// (Source::ComputedComparison), out of line.
[[gnu::noinline]] bool computedComparisonValue(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value);

// comparisonValue for a plain element compared with a single operand (Source::ElementComparison).
KIV_FORCE_INLINE inline bool elementComparisonValue(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    const MemoryBlocks& memory = std::as_const(engine.blocks());
    double right;
    if ((operand.comparison == op::Equal && engine.AssignmentActive == 1)
        || !operandValue(list.steps[operand.right], engine.frameLocals(), right)
        || !plainElementValue(memory, list, operand.first, operand.right, engine.frameLocals(), value))
        return false;
    value = compared(operand.comparison, value, right);
    return true;
}

// comparisonValue for a chain compared with a single operand
// (Source::ChainComparison), out of line.
[[gnu::noinline]] bool chainComparisonValue(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value);
// comparisonValue for steps run on the stack compared with a single operand
// (Source::StackComparison), out of line.
[[gnu::noinline]] bool stackComparisonValue(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value);

// The list's one value to end, a comparison of any source above, with the
// program counter on it: its value and the registers set as its read sets
// them; false, nothing changed, for any other.
KIV_FORCE_INLINE inline bool oneComparison(Engine& engine, const DecodedExpression& list, Address end, double& value)
{
    // A write into the list's bytes drops it (its end becomes 0).
    const DecodedListOperand& operand = list.operands[0];
    if (operand.end != end || operand.start != engine.ProgramCounter || list.end == 0)
        return false;
    if (operand.source == DecodedListOperand::Source::Comparison ? !comparisonValue(engine, list, operand, value)
        : operand.source == DecodedListOperand::Source::ElementComparison ? !elementComparisonValue(engine, list, operand, value)
        : operand.source == DecodedListOperand::Source::ComputedComparison ? !computedComparisonValue(engine, list, operand, value)
        : operand.source == DecodedListOperand::Source::ChainComparison    ? !chainComparisonValue(engine, list, operand, value)
        : operand.source == DecodedListOperand::Source::StackComparison    ? !stackComparisonValue(engine, list, operand, value)
                                                                           : true)
        return false;
    engine.NumAccumulator = value;
    engine.ProgramCounter = end;
    return true;
}

// The runner of one of the list's operands (see DecodedListOperand::runner).
ValueRunner valueRunnerOf(const DecodedExpression& list, const DecodedListOperand& operand);

// The value of an operand that does not run on one number, out of line.
[[gnu::noinline]] bool listOperandValue(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value);

} // namespace kiv::decoded

namespace kiv {

// The value of a decoded operand, read as the interpreter reads it but
// without the registers; false when the interpreter must read it.
KIV_FORCE_INLINE inline bool Engine::decodedOperandValue(const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    const DecodedStep& step = list.steps[operand.first];
    // A literal, the commonest, takes a test rather than the jump of the switch.
    if (operand.source == DecodedListOperand::Source::Literal) {
        value = step.literal;
        return true;
    }
    switch (operand.source) {
    case DecodedListOperand::Source::Record:
        return reads::recordValue(step.record, value);
    case DecodedListOperand::Source::Local:
        return decoded::operandValue(step, m_frame.locals, value);
    case DecodedListOperand::Source::Comparison:
        return decoded::comparisonValue(*this, list, operand, value);
    case DecodedListOperand::Source::ComputedComparison:
        return decoded::computedComparisonValue(*this, list, operand, value);
    case DecodedListOperand::Source::ElementComparison:
        return decoded::elementComparisonValue(*this, list, operand, value);
    case DecodedListOperand::Source::ChainComparison:
        return decoded::chainComparisonValue(*this, list, operand, value);
    case DecodedListOperand::Source::StackComparison:
        return decoded::stackComparisonValue(*this, list, operand, value);
    case DecodedListOperand::Source::Chain:
        return decoded::runChain(list, operand.first, operand.right, m_frame.locals, value);
    case DecodedListOperand::Source::Function:
        return decoded::plainFunctionValue(*this, list, operand.first, operand.right, value);
    case DecodedListOperand::Source::Element:
        return decoded::plainElementValue(std::as_const(blocks()), list, operand.first, operand.right, m_frame.locals, value);
    case DecodedListOperand::Source::ElementChain:
        return decoded::runElementChain(list, operand.first, operand.right, std::as_const(blocks()), m_frame.locals, value);
    case DecodedListOperand::Source::Stack:
        return decoded::stepsValue(*this, list, operand.first, operand.right, value);
    case DecodedListOperand::Source::Steps:
        return decoded::listOperandValue(*this, list, operand, value);
    case DecodedListOperand::Source::Literal: // above
    default:
        // Every source has its case: the jump takes no bounds check.
        __builtin_unreachable();
    }
}

// Reading a value writes nothing: the locals stay unwatched.
KIV_FORCE_INLINE inline int Engine::storeIntoLocals(const DecodedExpression& list, int& next, std::uint8_t* locals)
{
    const int first = next;
    int i = first;
    for (; i < list.operandCount; ++i, locals += 8) {
        const DecodedListOperand& read = list.operands[i];
        double value;
        if (!decodedOperandValue(list, read, value))
            break;
        NumAccumulator = value;
        ProgramCounter = read.end;
        std::memcpy(locals, &value, sizeof value);
    }
    next = i;
    return i - first;
}

} // namespace kiv

#pragma once
// The end of every decoded numeric assignment, and the commonest of them, a
// variable given the value of a chain of variables, locals and literals, run
// where the fetch loop finds it.

#include "kiv/engine/decoded_steps.h"
#include "kiv/engine/force_inline.h"

namespace kiv::decoded {

// The registers an assignment leaves; the value to store, raw with the formula control applied.
KIV_FORCE_INLINE inline double assignmentRegisters(Engine& engine, double raw)
{
    engine.FormulaControl.LastRawResult = raw;
    const bool controlled = engine.FormulaControl.ClampMode != 0 || engine.FormulaControl.FixResult != 0;
    const double value = controlled ? engine.applyFormulaControl(raw) : raw;
    engine.NumAccumulator = raw;
    engine.ExprArrayAddr = 0;
    engine.AssignmentActive = 0;
    return value;
}

// What an assignment leaves but its target; the value to store, raw with the formula control applied.
KIV_FORCE_INLINE inline double endAssignment(Engine& engine, const DecodedExpression& entry, double raw)
{
    const double value = assignmentRegisters(engine, raw);
    engine.ProgramCounter = entry.end;
    return value;
}

// The value into the variable that the entry targets, whose record is
// marked as holding a number already.
KIV_FORCE_INLINE inline void storeVariableValue(const DecodedExpression& entry, double value)
{
    std::memcpy(entry.targetRecord + variable::ValueOffset, &value, sizeof value);
}

// The value into the variable that the entry targets.
KIV_FORCE_INLINE inline void storeVariable(const DecodedExpression& entry, double value)
{
    std::uint8_t* const record = entry.targetRecord;
    record[variable::SlotOffset] = operand::Number;
    std::memcpy(record + variable::ValueOffset, &value, sizeof value);
}

// Stores the assignment's value: raw, with the formula control applied.
KIV_FORCE_INLINE inline void finishAssignment(Engine& engine, const DecodedExpression& entry, double raw, const std::uint8_t* element)
{
    const double value = endAssignment(engine, entry, raw);
    // Last, since a write into the code area may drop the entry. An element's
    // bytes lie whole in the table heap, where elementAt found them.
    if (element)
        engine.blocks().storeHeapDouble(element, value);
    else if (entry.localTarget)
        engine.blocks().pokeDouble(engine.frameAddr() + 8 * entry.targetLocal, value);
    else
        storeVariable(entry, value);
}

// True when the formula control acts on an assignment's value.
KIV_FORCE_INLINE inline bool formulaControlled(const Engine& engine)
{
    return engine.FormulaControl.ClampMode != 0 || engine.FormulaControl.FixResult != 0;
}

// Out of line, so that the common path makes no call: finishAssignment; true.
[[gnu::noinline]] bool finishAssignmentApart(Engine& engine, const DecodedExpression& entry, double raw, const std::uint8_t* element);

// Runs a decoded numeric assignment that is not isChainAssignment by the
// runner its kinds chose; false, nothing changed, when the interpreter must
// run it. It reads no program counter.
KIV_FORCE_INLINE inline bool runNumberAssignment(Engine& engine, const DecodedExpression& entry)
{
    return entry.numberAssignment(engine, entry);
}

// True when the decoded assignment is a variable's on a chain without elements.
inline bool isChainAssignment(const DecodedExpression& entry)
{
    return entry.textLetter == 0 && entry.chain && entry.targetIndices == 0 && !entry.localTarget && entry.lastElement < 0;
}

// How the fetch loop runs an assignment that isChainAssignment: by its chain's shape.
inline DecodedExpression::Fetch chainAssignmentFetch(const DecodedExpression& entry)
{
    using Fetch = DecodedExpression::Fetch;
    const unsigned shape = entry.steps[0].shape;
    if (const unsigned o = shape - chain::VariableLiteralShape; o < 4)
        return static_cast<Fetch>(static_cast<unsigned>(Fetch::VariablePlusLiteralAssignment) + o);
    if (openedSource(entry.steps[0]) == chain::plainSourceIndex(chain::Global))
        return Fetch::OpenedVariableChainAssignment;
    return shape == 1 + chain::Global ? Fetch::VariableValueAssignment
        : shape == 1 + chain::Local   ? Fetch::LocalValueAssignment
        : shape == 1 + chain::Literal ? Fetch::LiteralValueAssignment
                                      : Fetch::ChainAssignment;
}

// The value of the chain of an assignment whose fetch kind is Kind (see chainAssignmentFetch).
template<DecodedExpression::Fetch Kind>
KIV_FORCE_INLINE inline bool chainAssignmentValue(const Engine& engine, const DecodedExpression& entry, double& raw)
{
    using Fetch = DecodedExpression::Fetch;
    const DecodedStep* step = &entry.steps[0];
    if constexpr (Kind == Fetch::VariableValueAssignment) {
        return recordValue(step->record, raw);
    } else if constexpr (Kind == Fetch::LocalValueAssignment) {
        return localValue(engine.frameLocals(), step->code, raw);
    } else if constexpr (Kind == Fetch::LiteralValueAssignment) {
        raw = step->literal;
        return true;
    } else if constexpr (Kind == Fetch::ChainAssignment) {
        return runShapedChain(step, step + entry.stepCount, engine.frameLocals(), raw);
    } else if constexpr (Kind == Fetch::OpenedVariableChainAssignment) {
        return openedChainValue<chain::plainSourceIndex(chain::Global)>(step, step + entry.stepCount, engine.frameLocals(), raw);
    } else {
        static_assert(Kind >= Fetch::VariablePlusLiteralAssignment && Kind <= Fetch::VariableOverLiteralAssignment);
        return variableLiteralValue(step, static_cast<unsigned>(Kind) - static_cast<unsigned>(Fetch::VariablePlusLiteralAssignment), raw);
    }
}

// The end of a chain assignment whose target is a variable, out of line: its
// registers, then its value, marking the record as holding a number; true.
[[gnu::noinline]] bool finishChainAssignmentApart(Engine& engine, const DecodedExpression& entry, double raw);

// runChainAssignment for a target not marked as holding a number, which
// may hold none yet, out of line.
template<DecodedExpression::Fetch Kind>
[[gnu::noinline]] bool runChainAssignmentMarking(Engine& engine, const DecodedExpression& entry)
{
    double raw;
    return recordHoldsNumber(entry.targetRecord) && chainAssignmentValue<Kind>(engine, entry, raw)
        && finishChainAssignmentApart(engine, entry, raw);
}

// Runs an assignment that isChainAssignment, of fetch kind Kind, but for the
// program counter, which the caller moves to its end (see
// DecodedExpression::Fetch); false, nothing changed, when the interpreter
// must run it.
template<DecodedExpression::Fetch Kind>
KIV_FORCE_INLINE inline bool runChainAssignment(Engine& engine, const DecodedExpression& entry)
{
    // The target checked first, as the interpreter checks that it is a number.
    if (!recordIsMarkedNumber(entry.targetRecord)) [[unlikely]]
        return runChainAssignmentMarking<Kind>(engine, entry);
    double raw;
    if (!chainAssignmentValue<Kind>(engine, entry, raw))
        return false;
    if (formulaControlled(engine)) [[unlikely]]
        return finishChainAssignmentApart(engine, entry, raw);
    // Its target a variable, stored last as finishAssignment stores it.
    storeVariableValue(entry, assignmentRegisters(engine, raw));
    return true;
}

// X(kind) for each fetch kind of an assignment that isChainAssignment.
#define KIV_EACH_CHAIN_ASSIGNMENT(X)                                                                \
    X(ChainAssignment) X(VariableValueAssignment) X(LocalValueAssignment) X(LiteralValueAssignment) \
    X(VariablePlusLiteralAssignment) X(VariableMinusLiteralAssignment) X(VariableTimesLiteralAssignment) X(VariableOverLiteralAssignment) \
    X(OpenedVariableChainAssignment)

} // namespace kiv::decoded

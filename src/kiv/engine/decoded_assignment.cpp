// Numeric assignments run from their decoded form: the target and every
// operand reached by address, the expression as steps on a stack of numbers.

#include "kiv/engine/decoded_assignment.h"
#include "kiv/engine/force_inline.h"

#include <array>
#include <cstddef>
#include <utility>

namespace kiv {

using namespace decoded;

namespace {

// Where a decoded numeric assignment stores and how its value is computed,
// chosen once when it is decoded: a variable; a local; an element of one
// plain index, of one that is a variable not negated, of plain indices, of
// one short chain index of two steps or three (see shortChainKind), of one
// chain index or of indices on the stack. A plain
// element of one plain index, not negated (of a variable not negated apart),
// another plain element, a plain function, a
// chain with elements (that opens with the target's element, with an element
// of one index, or another; each run on its slots, or flat where the steps
// run so, see elementChainRunsFlat), a chain, steps on the stack, one
// variable, local or literal, by its source (see chain::Source), or the
// target's element with one step applied to it, by the step's form.
enum class Target { Variable, Local, OnePlainIndex, OneVariableIndex, PlainIndices, ShortChainIndex, ThreeStepChainIndex, ChainIndex, StackIndices, Count };
enum class Value {
    OnePlainIndexElement, OneVariableIndexElement, Element, Function, TargetElementChain, FlatTargetElementChain, OpenedElementChain, FlatOpenedElementChain,
    ElementChain, FlatElementChain, Chain, Stack, FirstOperand, FirstTargetElementStep = FirstOperand + chain::SourceCount,
    Count = FirstTargetElementStep + chain::FormCount
};

// The value of the target's element and one step applied to it, by the step's form.
constexpr Value targetElementStep(std::uint8_t form)
{
    return static_cast<Value>(static_cast<int>(Value::FirstTargetElementStep) + form);
}

// The form of the step of value V, which is a target element step's.
template<Value V>
constexpr std::uint8_t targetElementStepForm = static_cast<std::uint8_t>(static_cast<int>(V) - static_cast<int>(Value::FirstTargetElementStep));

// Finds the target: an element's bytes into found, found as the interpreter
// finds them, before the heap's written end so that the store needs no note;
// a variable checked as the interpreter checks that it is a number. False
// when the interpreter must run it.
template<Target T>
KIV_FORCE_INLINE inline bool findTarget(Engine& engine, const DecodedExpression& entry, const std::uint8_t*& found)
{
    const MemoryBlocks& memory = std::as_const(engine.blocks());
    const std::int64_t end = memory.heapWrittenEnd();
    Address element;
    if constexpr (T == Target::Variable) {
        return recordHoldsNumber(entry.targetRecord);
    } else if constexpr (T == Target::Local) {
        return engine.frameLocals() || memory.data(engine.frameAddr() + 8 * entry.targetLocal, 8) != nullptr;
    } else if constexpr (T == Target::OnePlainIndex || T == Target::OneVariableIndex) {
        // With its count known; a variable not negated read from its record.
        double index;
        const bool read = T == Target::OneVariableIndex ? recordValue(entry.steps[0].record, index) : indexValue(entry.steps[0], engine.frameLocals(), index);
        return read && (found = elementAt(memory, entry.targetRecord, &index, 1, element, end));
    } else if constexpr (T == Target::PlainIndices) {
        std::array<double, 3> indices;
        for (int i = 0; i < entry.targetIndices; ++i)
            if (!indexValue(entry.steps[i], engine.frameLocals(), indices[i]))
                return false;
        return (found = elementAt(memory, entry.targetRecord, indices.data(), entry.targetIndices, element, end));
    } else if constexpr (T == Target::ShortChainIndex || T == Target::ThreeStepChainIndex) {
        // Its steps' sources read as it runs: a kind of its own for each would make a runner of each value.
        double index;
        return shortChainValue<shortchain::AnyKind>(entry.steps.data(), T == Target::ThreeStepChainIndex, engine.frameLocals(), index)
            && (found = elementAt(memory, entry.targetRecord, &index, 1, element, end));
    } else if constexpr (T == Target::ChainIndex) {
        double index;
        return runChain(entry, 0, entry.targetSteps, engine.frameLocals(), index) && (found = elementAt(memory, entry.targetRecord, &index, 1, element, end));
    } else {
        Stack stack;
        Address read = 0;
        return runSteps(engine, entry, 0, entry.targetSteps, stack, read) && (found = elementAt(memory, entry.targetRecord, &stack[1], entry.targetIndices, element, end));
    }
}

// The value's first step, past the target's: known for a variable, a local
// and an element of one plain index or one short chain index, whose runners
// then find it without a read.
template<Target T>
KIV_FORCE_INLINE inline int valueStart(const DecodedExpression& entry)
{
    if constexpr (T == Target::Variable || T == Target::Local)
        return 0;
    else if constexpr (T == Target::OnePlainIndex || T == Target::OneVariableIndex)
        return 1;
    else if constexpr (T == Target::ShortChainIndex || T == Target::ThreeStepChainIndex)
        return T == Target::ThreeStepChainIndex ? 3 : 2;
    else
        return entry.targetSteps;
}

// The assignment's value into raw, found: the target element's bytes where
// findTarget found them; false when the interpreter must run it.
template<Target T, Value V>
KIV_FORCE_INLINE inline bool assignedValue(Engine& engine, const DecodedExpression& entry, const std::uint8_t* found, double& raw)
{
    const MemoryBlocks& memory = std::as_const(engine.blocks());
    const int first = valueStart<T>(entry);
    if constexpr (V >= Value::FirstTargetElementStep) {
        // As for TargetElementChain.
        return openedElementStepFrom<targetElementStepForm<V>>(entry, first, found, engine.frameLocals(), raw);
    } else if constexpr (V >= Value::FirstOperand) {
        // One step, by its source.
        constexpr auto source = static_cast<std::uint8_t>(static_cast<int>(V) - static_cast<int>(Value::FirstOperand));
        return chainStep<true, chain::form(static_cast<chain::Source>(source), chain::Keep)>(entry.steps[first], engine.frameLocals(), raw);
    } else if constexpr (V == Value::TargetElementChain || V == Value::FlatTargetElementChain) {
        // The element as the target found it: nothing runs between that changes it.
        return openedElementChainFrom<V == Value::FlatTargetElementChain>(entry, first, entry.stepCount, found, memory, engine.frameLocals(), raw);
    } else if constexpr (V == Value::OnePlainIndexElement) {
        // Its index, then the element, known when it was decoded, not negated.
        return oneIndexElementValue<false>(entry.steps[first], entry.steps[first + 1], memory, engine.frameLocals(), raw);
    } else if constexpr (V == Value::OneVariableIndexElement) {
        // As OnePlainIndexElement, its index a variable not negated.
        double index;
        return recordValue(entry.steps[first].record, index) && elementNumber<false>(memory, entry.steps[first + 1], &index, 1, raw);
    } else if constexpr (V == Value::Element) {
        return plainElementValue(memory, entry, first, entry.stepCount, engine.frameLocals(), raw);
    } else if constexpr (V == Value::Function) {
        return plainFunctionValue(engine, entry, first, entry.stepCount, raw);
    } else if constexpr (V == Value::OpenedElementChain || V == Value::FlatOpenedElementChain) {
        return openedElementChainValue<V == Value::FlatOpenedElementChain>(entry, first, entry.stepCount, memory, engine.frameLocals(), raw);
    } else if constexpr (V == Value::ElementChain || V == Value::FlatElementChain) {
        return elementChainValue<V == Value::FlatElementChain>(&entry.steps[first], &entry.steps[0] + entry.stepCount, memory, engine.frameLocals(), raw);
    } else if constexpr (V == Value::Chain) {
        return runChain(entry, first, entry.stepCount, engine.frameLocals(), raw);
    } else {
        Stack stack;
        Address read = 0;
        if (!runSteps(engine, entry, first, entry.stepCount, stack, read))
            return false;
        raw = stack[1];
        return true;
    }
}

// True when a value runs no function: computing it writes no record and sets no error.
constexpr bool valueOnlyReads(Value value)
{
    return value != Value::Function && value != Value::Stack;
}

// runAssignmentOf for a variable target not marked as holding a number,
// which may hold none yet, out of line: the record marked as it is stored.
template<Value V>
[[gnu::noinline]] bool runMarkingAssignment(Engine& engine, const DecodedExpression& entry)
{
    double raw;
    const std::uint8_t* found = nullptr;
    return findTarget<Target::Variable>(engine, entry, found) && assignedValue<Target::Variable, V>(engine, entry, found, raw)
        && finishAssignmentApart(engine, entry, raw, nullptr);
}

template<Target T, Value V>
bool runAssignmentOf(Engine& engine, const DecodedExpression& entry)
{
    // A variable marked as holding a number stays so while a value that
    // only reads is computed: its number alone is stored.
    constexpr bool markKept = T == Target::Variable && valueOnlyReads(V);
    if constexpr (markKept) {
        if (!recordIsMarkedNumber(entry.targetRecord)) [[unlikely]]
            return runMarkingAssignment<V>(engine, entry);
    }
    double raw;
    const std::uint8_t* found = nullptr;
    if (!(markKept || findTarget<T>(engine, entry, found)) || !assignedValue<T, V>(engine, entry, found, raw))
        return false;
    if (formulaControlled(engine)) [[unlikely]]
        return finishAssignmentApart(engine, entry, raw, found);
    // Stored last, as finishAssignment stores it, where the target's kind says.
    const double value = endAssignment(engine, entry, raw);
    if constexpr (markKept)
        storeVariableValue(entry, value);
    else if constexpr (T == Target::Variable)
        storeVariable(entry, value);
    else if constexpr (T == Target::Local)
        engine.blocks().pokeDouble(engine.frameAddr() + 8 * entry.targetLocal, value);
    else
        engine.blocks().storeHeapDouble(found, value);
    return true;
}

using AssignmentRunner = bool (*)(Engine&, const DecodedExpression&);

// The runner of a target and a value; none where the value is never chosen for the target.
template<Target T, Value V>
constexpr AssignmentRunner tableRunner()
{
    if constexpr ((V >= Value::FirstTargetElementStep || V == Value::TargetElementChain || V == Value::FlatTargetElementChain) && T != Target::OnePlainIndex && T != Target::OneVariableIndex)
        return nullptr;
    else
        return &runAssignmentOf<T, V>;
}

template<std::size_t... I>
constexpr std::array<AssignmentRunner, sizeof...(I)> assignmentRunners(std::index_sequence<I...>)
{
    constexpr auto values = static_cast<std::size_t>(Value::Count);
    return { tableRunner<static_cast<Target>(I / values), static_cast<Value>(I % values)>()... };
}

// The runner of each target and value, by target * Value::Count + value.
constexpr auto runners = assignmentRunners(std::make_index_sequence<static_cast<std::size_t>(Target::Count) * static_cast<std::size_t>(Value::Count)>());

// The decoded assignment's target and value, which choose its runner.
Target targetOf(const DecodedExpression& entry)
{
    return entry.targetIndices == 0 ? (entry.localTarget ? Target::Local : Target::Variable)
        : entry.plainIndices ? (entry.targetIndices != 1 ? Target::PlainIndices : entry.steps[0].plainVariable ? Target::OneVariableIndex : Target::OnePlainIndex)
        : entry.chainIndex   ? (shortChainKind(entry, 0, entry.targetSteps) < 0 ? Target::ChainIndex
                                  : entry.targetSteps == 3                       ? Target::ThreeStepChainIndex
                                                                                 : Target::ShortChainIndex)
                             : Target::StackIndices;
}

Value valueOf(const DecodedExpression& entry)
{
    const int first = entry.targetSteps;
    const std::uint8_t form = entry.steps[first].form;
    const bool oneOperand = entry.chain && entry.stepCount - first == 1 && form < chain::SourceCount;
    // An opened chain's steps run from the third, past its element.
    const auto flatFrom = [&](int from, Value flat, Value slots) { return elementChainRunsFlat(entry, from, entry.stepCount) ? flat : slots; };
    return oneOperand ? static_cast<Value>(static_cast<int>(Value::FirstOperand) + form)
        : entry.valueElement && entry.stepCount - first == 2 && !entry.steps[entry.stepCount - 1].negate
            ? (entry.steps[first].plainVariable ? Value::OneVariableIndexElement : Value::OnePlainIndexElement)
        : entry.valueElement              ? Value::Element
        : entry.valueFunction             ? Value::Function
        : entry.chain && entry.lastElement >= 0 && opensWithTarget(entry, first, entry.stepCount)
            ? (opensWithOneStep(entry, first, entry.stepCount) ? targetElementStep(entry.steps[first + 2].form) : flatFrom(first + 2, Value::FlatTargetElementChain, Value::TargetElementChain))
        : entry.chain && entry.lastElement >= 0
            ? (opensWithElement(entry, first, entry.stepCount) ? flatFrom(first + 2, Value::FlatOpenedElementChain, Value::OpenedElementChain)
                                                               : flatFrom(first, Value::FlatElementChain, Value::ElementChain))
        : entry.chain                     ? Value::Chain
                                          : Value::Stack;
}

} // namespace

void Engine::decodeAssignment(DecodedExpression& entry)
{
    entry.state = DecodedExpression::State::Interpreted;
    const std::int32_t length = entry.decodedEnd - entry.start;
    const std::uint8_t* bytes = std::as_const(blocks()).data(entry.start, length);
    if (!bytes)
        return;
    if (length > 3 && bytes[3] == statement::TextAssignment) {
        decodeTextAssignment(entry, bytes, length);
        return;
    }
    // F3, the length, the target, "=", the expression and its end byte.
    ExpressionDecoder decoder(blocks(), bytes + 3, bytes + length, entry);
    const std::uint8_t kind = decoder.next();
    if (kind == operand::ArrayElement) {
        int count = 0;
        std::uint8_t number;
        if (!decoder.indexList(entry.targetRecord, number, count))
            return;
        entry.targetIndices = static_cast<std::uint8_t>(count);
        entry.targetSteps = static_cast<std::uint8_t>(entry.stepCount);
        entry.plainIndices = entry.targetSteps == count;
        for (int i = 0; i < count; ++i)
            entry.plainIndices = entry.plainIndices && isChain(entry, i, i + 1);
        entry.chainIndex = count == 1 && entry.targetSteps > 1 && isChain(entry, 0, entry.targetSteps);
    } else {
        const std::uint8_t n = decoder.next();
        if (kind == operand::Local && n < operand::LocalCount) {
            entry.localTarget = true;
            entry.targetLocal = n;
        } else if (kind == operand::Variable && n != 0) {
            entry.targetRecord = blocks().data(variableRecordAddr(n), variable::RecordSize);
            if (!entry.targetRecord)
                return;
        } else {
            return;
        }
    }
    if (decoder.next() != op::Equal || !decoder.expression())
        return;
    const std::uint8_t last = decoder.next();
    if ((last != operand::EndInAssignment && last != operand::EndInArguments) || decoder.position() != bytes + length)
        return;
    entry.chain = isChain(entry, entry.targetSteps, entry.stepCount, true);
    // The value's last element, -1 for none: a chain with one runs apart.
    for (int i = entry.targetSteps; i < entry.stepCount; ++i)
        if (entry.steps[i].kind == DecodedStep::Kind::Element)
            entry.lastElement = static_cast<std::int8_t>(i);
    if (entry.chain && entry.lastElement >= 0)
        placeChainSlots(entry, entry.targetSteps, entry.stepCount);
    entry.valueElement = isPlainElement(entry, entry.targetSteps, entry.stepCount);
    entry.valueFunction = isPlainFunction(entry, entry.targetSteps, entry.stepCount);
    const Target target = targetOf(entry);
    const Value value = valueOf(entry);
    entry.numberAssignment = runners[static_cast<std::size_t>(target) * static_cast<std::size_t>(Value::Count) + static_cast<std::size_t>(value)];
    entry.state = DecodedExpression::State::Decoded;
    using Fetch = DecodedExpression::Fetch;
    // Indices on the stack may run a function too.
    entry.fetch = isChainAssignment(entry) ? chainAssignmentFetch(entry)
        : target != Target::StackIndices && valueOnlyReads(value) ? Fetch::ReadingNumberAssignment : Fetch::NumberAssignment;
}

bool decoded::finishAssignmentApart(Engine& engine, const DecodedExpression& entry, double raw, const std::uint8_t* element)
{
    finishAssignment(engine, entry, raw, element);
    return true;
}

bool decoded::finishChainAssignmentApart(Engine& engine, const DecodedExpression& entry, double raw)
{
    storeVariable(entry, assignmentRegisters(engine, raw));
    return true;
}

bool Engine::runDecodedAssignment(const DecodedExpression& entry)
{
    if (entry.textLetter != 0)
        return runDecodedTextAssignment(entry);
    switch (entry.fetch) {
#define KIV_RUN_CHAIN_ASSIGNMENT(kind)                                         \
    case DecodedExpression::Fetch::kind:                                       \
        if (!runChainAssignment<DecodedExpression::Fetch::kind>(*this, entry)) \
            return false;                                                      \
        ProgramCounter = entry.end;                                            \
        return true;
        KIV_EACH_CHAIN_ASSIGNMENT(KIV_RUN_CHAIN_ASSIGNMENT)
#undef KIV_RUN_CHAIN_ASSIGNMENT
    default:
        return entry.numberAssignment(*this, entry);
    }
}

bool Engine::runAssignmentFromCache(DecodedExpression* entry)
{
    if (!entry) {
        // The first run is interpreted; its extent is noted for the next,
        // with the indents after it, which the decoded run steps over.
        if (const std::uint8_t* p = std::as_const(blocks()).data(ProgramCounter, 2)) {
            std::int16_t length;
            std::memcpy(&length, p, sizeof length);
            if (length >= 0) {
                const Address end = ProgramCounter + 2 + length;
                Address resume = end;
                for (int i = 0; i < MaxIndentsAfterAssignment && blocks().codeByte(resume) == statement::Indent && blocks().codeRange(resume, 2); ++i)
                    resume += 2;
                if (DecodedExpression* added = m_decoded.add(ProgramCounter - 1, resume)) {
                    added->decodedEnd = end;
                    added->fetch = DecodedExpression::Fetch::Assignment;
                }
            }
        }
        return false;
    }
    if (entry->state == DecodedExpression::State::Seen)
        decodeAssignment(*entry);
    return entry->state == DecodedExpression::State::Decoded && runDecodedAssignment(*entry);
}

} // namespace kiv

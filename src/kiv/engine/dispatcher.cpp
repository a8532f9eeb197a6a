// The engine object and the bytecode fetch loop.

#include "base/number_text.h"
#include "kiv/engine/decoded_lists.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/engine_host.h"
#include "kiv/engine/force_inline.h"
#include "kiv/engine/mode_comparison.h"
#include "kiv/engine/number_reads.h"
#include "kiv/engine/register_machine.h"
#include "kiv/engine/register_stores.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

namespace kiv {

namespace {

// Opcodes whose statement family is not built refuse to run.
void unknownStatement(Engine& engine)
{
    engine.fail(error::Syntax);
}

// The loop end's statement, entered on its letter.
void runLoopEnd(Engine& engine)
{
    engine.endLoopTurn(engine.ProgramCounter + 1);
}

// Whether the values of a branch form hold, all of them or one, each read
// as the statement reads them, in one run of the loop; false when one cannot
// be read so.
[[gnu::noinline]] bool readValuesHold(Engine& engine, const DecodedExpression& form, bool all, bool& holds)
{
    std::array<double, MaxListOperands> values;
    const int count = form.operandCount;
    if (decoded::listValues(engine, form, 0, count, values.data()) != count)
        return false;
    // A value truncates to non-zero, NaN included.
    holds = all;
    for (int i = 0; i < count; ++i)
        if (reads::truncatesToZero(values[i]) == all) {
            holds = !all;
            break;
        }
    engine.NumAccumulator = values[count - 1];
    return true;
}

// A list operand read from its instructions; false when it cannot be read.
KIV_FORCE_INLINE inline bool runValue(Engine& engine, const DecodedExpression& list, const DecodedListOperand& operand, double& value)
{
    const decoded::ReadValue read = decoded::listValue(engine, list, operand);
    value = read.value;
    return read.read;
}

} // namespace

Engine::Engine(const EngineHost* host)
    : m_host(host)
{
    // A read or write outside its block is malformed data.
    m_memory.blocks.setFaultHandler([this](Address) { fail(error::WrongKind); });
    for (int opcode = opcode::First; opcode <= opcode::Last; ++opcode) {
        m_handlers[opcode] = unknownStatement;
        m_directHandlers[opcode] = unknownStatement;
    }
    AngleToRadians = std::atan(1.0) * 4 / 180;
    CipherKey = host ? host->defaultCipherKey() : std::string();
}

void Engine::registerStatement(int opcode, StatementHandler handler)
{
    if (opcode < opcode::First || opcode > opcode::Last || opcode == opcode::RESSOURCE || !handler)
        return;
    const auto* function = handler.target<void (*)(Engine&)>();
    m_directHandlers[opcode] = function ? *function : nullptr;
    m_handlers[opcode] = std::move(handler);
    m_registered.set(opcode);
    m_decoded.dropStatementForms();
}

bool Engine::hasStatement(int opcode) const
{
    if (opcode < opcode::First || opcode > opcode::Last || opcode == opcode::RESSOURCE)
        return false;
    return m_registered.test(opcode);
}

void Engine::registerRunResource(RunResource resource)
{
    m_runResources.push_back(std::move(resource));
}

void Engine::closeRunResources()
{
    for (auto& resource : m_runResources)
        if (resource.endOfRun)
            resource.endOfRun();
}

Address Engine::procedureAddress(int key)
{
    const int entry = procedureEntryOfKey(key);
    if (entry < 0)
        return 0;
    // Every entry lies whole in the procedure table.
    static_assert(ProcedureCount * ProcedureEntrySize <= layoutOf(Block::ProcedureTable).size);
    const std::uint8_t* bytes = std::as_const(blocks()).data(procedureEntryAddr(entry), ProcedureEntrySize);
    std::int16_t entryKey;
    std::memcpy(&entryKey, bytes, sizeof entryKey);
    if (entryKey == 0)
        return 0;
    Address header;
    std::memcpy(&header, bytes + ProcedureEntryAddressOffset, sizeof header);
    return header;
}

// Enters the procedure whose header is at the program counter.
void Engine::enterProcedure()
{
    auto& mem = blocks();
    const std::uint8_t first = mem.peekByte(ProgramCounter);
    const std::uint8_t second = mem.peekByte(ProgramCounter + 1);
    ProgramCounter += 2;
    if (first != header::Mark1 || second != header::Mark2) {
        fail(error::MissingProcedure);
        return;
    }
    CurrentProcKey = mem.peekInt16(ProgramCounter);
    ProgramCounter += 4; // key and size
    setFrame(ProgramCounter);
    ProgramCounter += header::Size - header::LocalsOffset;
}

// Neither a call nor a return run by the fetch loop sets a stop or the
// exit, and each leaves the program counter on code (a procedure's body or
// where a call goes on), never 0: only a stop set before ends the run here.
// Nor does either set the fix flag, 0 between statements (see runFetchLoop).
KIV_FORCE_INLINE inline bool Engine::callOrReturnLetsRunGoOn()
{
    return StopFlag != 1;
}

// The values end the statement, as the operand reader requires: the indents,
// comments or procedure's end after the form, which it watches, or the record
// there, read again only after the decoded code changed when a watcher hears
// of a write into its first byte.
KIV_FORCE_INLINE inline bool Engine::valuesEndStatement(const DecodedExpression& form) const
{
    if (form.watchedEnd > form.decodedEnd || form.recordAfterChanges == m_decoded.changes()) [[likely]]
        return true;
    if (!statement::startsRecord(m_memory.blocks.codeByte(form.decodedEnd)))
        return false;
    if (m_memory.blocks.codeByteWatched(form.decodedEnd))
        form.recordAfterChanges = m_decoded.changes();
    return true;
}

bool Engine::valuesMayGoInto(const DecodedExpression& form, int first, Address frame) const
{
    const Address running = frameAddr();
    const int count = form.operandCount - first;
    // Apart: the stored locals neither begin in the running frame nor reach into it.
    constexpr std::uint32_t FrameBytes = 8 * operand::LocalCount;
    const std::uint32_t stored = 8 * static_cast<std::uint32_t>(count);
    if (static_cast<std::uint32_t>(frame) - static_cast<std::uint32_t>(running) + stored - 1 >= FrameBytes + stored - 1)
        return true;
    if (frame != running)
        return false;
    // Value i goes into local i: no value reads a local below its own.
    for (int i = 1; i < count; ++i)
        if ((form.operands[first + i].localsRead & ((1u << i) - 1)) != 0)
            return false;
    return true;
}

bool Engine::storeReadValues(const DecodedExpression& form, int first, std::uint8_t* locals)
{
    const int count = form.operandCount - first;
    std::array<double, operand::LocalCount> values;
    if (decoded::listValues(*this, form, first, count, values.data()) != count)
        return false;
    std::memcpy(locals, values.data(), sizeof values[0] * static_cast<std::size_t>(count));
    NumAccumulator = values[count - 1];
    return true;
}

template <Engine::ReadyLocals known, bool One>
KIV_FORCE_INLINE inline bool Engine::storePlainValues(const DecodedExpression& form, int first, Address frame)
{
    const Address running = frameAddr();
    // Found for this running frame, the locals were found for this count, the form's only one here.
    const bool found = (known == ReadyLocals::AtFrame || form.localsStart == frame)
        && (known != ReadyLocals::Unknown || form.localsWatches == m_memory.blocks.codeWatches());
    if (!found || form.localsApartFrom != running) [[unlikely]] {
        const int count = form.operandCount - first;
        if (count == 0) {
            // The key, a literal, read last.
            NumAccumulator = form.operands[first - 1].value;
            return true;
        }
        if (!found || form.localsHeldIn != running) {
            if (!valuesMayGoInto(form, first, frame) || !unwatchedLocals(form, frame, count))
                return false;
            // Into the running frame, values are held back until all are read, and
            // so are those that take the loop twice, read in one run of it; one is
            // stored as it is read.
            const bool held = (frame == running && count > 1) || decoded::loopsTwice(form, first);
            form.localsApartFrom = held ? NoFrame : running;
            form.localsHeldIn = held ? running : NoFrame;
        }
        if (form.localsHeldIn == running)
            return storeReadValues(form, first, form.localsBytes);
    }
    // At least one value: the last one read is left in the accumulator. Each
    // by the runner its source and forms chose, as a branch reads its values.
    // The first is stored where the form says after its read, and the count
    // read from the form then: a list of one holds nothing through its runner.
    const DecodedListOperand* read = &form.operands[first];
    decoded::ReadValue one = decoded::listValue(*this, form, *read);
    if (!one.read)
        return false;
    std::memcpy(form.localsBytes, &one.value, sizeof one.value);
    if (!One && form.operandCount != first + 1) {
        const DecodedListOperand* const last = &form.operands[form.operandCount - 1];
        std::uint8_t* locals = form.localsBytes;
        do {
            ++read;
            locals += 8;
            one = decoded::listValue(*this, form, *read);
            if (!one.read)
                return false;
            std::memcpy(locals, &one.value, sizeof one.value);
        } while (read != last);
    }
    NumAccumulator = one.value;
    return true;
}

KIV_FORCE_INLINE inline bool Engine::dropPlainValues(const DecodedExpression& form, int first)
{
    double value = form.operands[first - 1].value;
    for (const DecodedListOperand* read = &form.operands[first]; read != &form.operands[form.operandCount]; ++read)
        if (!runValue(*this, form, *read, value))
            return false;
    NumAccumulator = value;
    return true;
}

KIV_FORCE_INLINE inline bool Engine::callFormMayRun(const DecodedExpression& form, Address header) const
{
    // A header found, under the form's own key while its bytes stay.
    return CallDepth < MaxCallDepth && form.calleeTableWrites == m_memory.blocks.procedureTableWrites() && header != 0
        && valuesEndStatement(form);
}

KIV_FORCE_INLINE inline void Engine::enterCallForm(DecodedExpression& form, Address header)
{
    // The values fill the form's payload.
    if (form.calleeBodyOf != header || form.calleeBodyChanges != m_decoded.changes()) [[unlikely]] {
        const Address body = procedureBody(header);
        const std::uint8_t* key = std::as_const(m_memory.blocks).codeRange(header + header::KeyOffset, sizeof CurrentProcKey);
        // Found once procedureBody has kept what it keeps.
        DecodedExpression* const resume = m_decoded.following(form);
        ProgramCounter = form.decodedEnd;
        pushCall(header, CurrentProcKey, form.end, resume);
        ProgramCounter = body;
        if (!key || !m_decoded.find(header + header::Size)) {
            // Nothing kept: the run goes on from the program counter.
            form.calleeBodyOf = 0;
            form.calleeEntry = nullptr;
            return;
        }
        form.calleeBodyOf = header;
        form.calleeBody = body;
        form.calleeEntry = m_decoded.entryPast(body);
        form.calleeKeyBytes = key;
        form.calleeFrame = m_frame;
        form.calleeBodyChanges = m_decoded.changes();
        return;
    }
    enterKeptCall(form);
}

KIV_FORCE_INLINE inline void Engine::enterKeptCall(DecodedExpression& form)
{
    // Found with the procedure's code while the decoded code had changed as often as now.
    pushCaller(form.decodedEnd, CurrentProcKey, form.end, form.following);
    std::memcpy(&CurrentProcKey, form.calleeKeyBytes, sizeof CurrentProcKey);
    m_frame = form.calleeFrame;
    ProgramCounter = form.calleeBody;
}

KIV_FORCE_INLINE inline bool Engine::valuesEndKnown(const DecodedExpression& form) const
{
    return form.watchedEnd > form.decodedEnd || form.recordAfterChanges == m_decoded.changes();
}

template <bool One>
KIV_FORCE_INLINE inline bool Engine::runCallForm(DecodedExpression& form)
{
    // Ready, the form's callee is the one it was found ready for: a new one makes it not ready.
    if (form.readyChanges != m_decoded.changes() || CallDepth >= MaxCallDepth) [[unlikely]]
        return readyCallForm(form);
    const Address header = form.callee;
    if (!storePlainValues<ReadyLocals::AtFrame, One>(form, 1, header + header::LocalsOffset))
        return false;
    enterKeptCall(form);
    return true;
}

bool Engine::readyCallForm(DecodedExpression& form)
{
    const Address header = form.callee;
    if (!callFormMayRun(form, header) || !storePlainValues<ReadyLocals::Unknown>(form, 1, header + header::LocalsOffset))
        return false;
    enterCallForm(form, header);
    noteCallReady(form, header);
    return true;
}

void Engine::noteCallReady(const DecodedExpression& form, Address header)
{
    const bool localsFound = form.operandCount == form.callOpening
        || (form.localsStart == header + header::LocalsOffset && form.localsWatches == m_memory.blocks.codeWatches());
    if (valuesEndKnown(form) && localsFound && form.calleeBodyOf == header && form.calleeBodyChanges == m_decoded.changes())
        form.readyChanges = m_decoded.changes();
}

bool Engine::runConditionalCallForm(DecodedExpression& form)
{
    // Its mode, the numbers it compares and its key, then its values.
    constexpr int Opening = ConditionalCallOpening;
    const Address header = form.callee;
    const bool ready = form.readyChanges == m_decoded.changes() && CallDepth < MaxCallDepth;
    if (!ready && !callFormMayRun(form, header))
        return false;
    std::array<double, Opening> opening;
    for (int i = 0; i < Opening; ++i)
        if (!runValue(*this, form, form.operands[i], opening[i]))
            return false;
    const bool holds = compareByMode(wholeInRange(opening[0], 0, 5), opening[1], opening[2]);
    const Address frame = header + header::LocalsOffset;
    if (!(holds ? (ready ? storePlainValues<ReadyLocals::AtFrame>(form, Opening, frame) : storePlainValues<ReadyLocals::Unknown>(form, Opening, frame))
                : dropPlainValues(form, Opening)))
        return false;
    std::copy(opening.begin(), opening.end(), ArgValues.begin());
    if (!holds) {
        ProgramCounter = form.end;
    } else if (ready) {
        enterKeptCall(form);
    } else {
        enterCallForm(form, header);
        noteCallReady(form, header);
    }
    return true;
}

template <bool One>
KIV_FORCE_INLINE inline bool Engine::runReturnForm(const DecodedExpression& form, DecodedExpression*& next)
{
    if (CallDepth == 0)
        return false;
    const Address frame = CallStack[CallDepth].CallerFrame.address;
    if (form.readyChanges == m_decoded.changes() ? !storePlainValues<ReadyLocals::Unwatched, One>(form, 1, frame) : !readyReturnForm(form, frame))
        return false;
    next = returnFromCall();
    return true;
}

bool Engine::readyReturnForm(const DecodedExpression& form, Address frame)
{
    if (!valuesEndStatement(form) || !storePlainValues<ReadyLocals::Unknown>(form, 1, frame))
        return false;
    if (valuesEndKnown(form) && (form.operandCount == 1 || form.localsWatches == m_memory.blocks.codeWatches()))
        form.readyChanges = m_decoded.changes();
    return true;
}

KIV_FORCE_INLINE inline bool Engine::runStatementForm(DecodedExpression& form)
{
    const Address payloadEnd = form.decodedEnd;
    const Address resume = form.end;
    const std::uint32_t drops = m_decoded.drops();
    ProgramCounter = form.start + statement::PayloadOffset;
    DecodedExpression* const outer = m_statement;
    m_statement = &form;
    form.handler(*this);
    m_statement = outer;
    FixArgsFlag = 0;
    if (ProgramCounter == 0 || StopFlag == 1) [[unlikely]] {
        StopFlag = 1;
        return false;
    }
    if (ScriptError > 0 || ExitFlag != 0) [[unlikely]]
        return false;
    // Past the indents and comments after it, while no decoded byte was written.
    if (ProgramCounter == payloadEnd && m_decoded.drops() == drops)
        ProgramCounter = resume;
    return true;
}

// Whether the values of a branch form of letter T to W hold, the program
// counter on the first: read as the statement reads them, the registers as
// their reads leave them, the program counter left to the caller, which
// moves it past them. False when one cannot be read.
template<DecodedExpression::Fetch Kind>
KIV_FORCE_INLINE inline bool Engine::branchHolds(const DecodedExpression& form, bool& holds)
{
    using Fetch = DecodedExpression::Fetch;
    if constexpr (Kind == Fetch::Branch) {
        // One value, a comparison (1 or 0) or any other: whatever the letter, it holds when the value is non-zero.
        const decoded::ReadValue read = decoded::listValue(*this, form, form.operands[0]);
        if (!read.read)
            return false;
        holds = !reads::truncatesToZero(read.value);
        NumAccumulator = read.value;
        return true;
    }
    // Values that take the loop twice or more are read in one run of it.
    if (decoded::loopsTwice(form, 0))
        return readValuesHold(*this, form, Kind == Fetch::BranchOnAll, holds);
    // Every value is read, as the statement reads them: T and V hold when
    // all are non-zero, U and W when one is. A value is tested until one
    // decides (a zero for T and V, a non-zero for U and W); the rest are
    // only read, so no flag is carried through the reads.
    const auto readAll = [&](auto decides, bool opening) {
        const DecodedListOperand* read = &form.operands[0];
        const DecodedListOperand* const end = read + form.operandCount;
        double value;
        do {
            const decoded::ReadValue one = decoded::listValue(*this, form, *read);
            if (!one.read)
                return false;
            value = one.value;
            if (decides(value)) [[unlikely]] {
                while (++read != end) {
                    const decoded::ReadValue rest = decoded::listValue(*this, form, *read);
                    if (!rest.read)
                        return false;
                    value = rest.value;
                }
                holds = !opening;
                NumAccumulator = value;
                return true;
            }
        } while (++read != end);
        holds = opening;
        NumAccumulator = value;
        return true;
    };
    // A value truncates to non-zero, NaN included.
    if constexpr (Kind == Fetch::BranchOnAll)
        return readAll([](double value) { return reads::truncatesToZero(value); }, true);
    else
        return readAll([](double value) { return !reads::truncatesToZero(value); }, false);
}

template<DecodedExpression::Fetch Kind>
KIV_FORCE_INLINE inline bool Engine::runBranchForm(DecodedExpression& form, DecodedExpression*& next, Address& to)
{
    // Its values fill the payload past its letter.
    ProgramCounter = form.operands[0].start;
    if (bool holds; !branchHolds<Kind>(form, holds)) {
        return false;
    } else if (holds) {
        // On at its end as an assignment goes on.
        next = m_decoded.following(form);
        to = form.end;
        return true;
    }
    if (!runSkipForm(form))
        return false;
    next = form.skipEntry;
    to = form.skipTo;
    return true;
}

KIV_FORCE_INLINE inline bool Engine::runSkipForm(const DecodedExpression& form)
{
    // Where the skip lands, kept in the form while the decoded code does not
    // change. It starts past the payload: the values, or the letter alone.
    if (form.skipToChanges == m_decoded.changes()) [[likely]]
        return true;
    const DecodedCode::SkipJump* jump = m_decoded.skipJump(form.decodedEnd, form.letter);
    if (!jump || jump->letter != 0)
        return false;
    form.skipTo = jump->to;
    form.skipEntry = m_decoded.entryPast(jump->to);
    form.skipToChanges = m_decoded.changes();
    return true;
}

KIV_FORCE_INLINE inline bool Engine::runLoopCountForm(const DecodedExpression& form, DecodedExpression*& next)
{
    // Its one value fills the payload past its letter.
    ProgramCounter = form.operands[0].start;
    LoopEntry* const own = ownLoop();
    const decoded::ReadValue read = decoded::listValue(*this, form, form.operands[0]);
    if (!read.read)
        return false;
    NumAccumulator = read.value;
    // Past the indents and comments after it, unless a turn starts.
    next = takeLoopCount(loopCount(read.value), own, form.end);
    return true;
}

KIV_FORCE_INLINE inline bool Engine::runLoopStartForm(const DecodedExpression& form)
{
    // A full loop stack is the statement's error; its one value fills the payload past its letter.
    if (loopStackFull())
        return false;
    ProgramCounter = form.operands[0].start;
    const decoded::ReadValue read = decoded::listValue(*this, form, form.operands[0]);
    if (!read.read)
        return false;
    NumAccumulator = read.value;
    // The first turn starts past the indents and comments after it, where every turn starts.
    openLoop(loopCount(read.value), form.decodedEnd, form.end);
    ProgramCounter = form.end;
    return true;
}

DecodedExpression* Engine::startFoundTurn(LoopEntry& loop)
{
    if (loop.TurnDrops != m_decoded.drops()) {
        loop.TurnPc = loop.StartPc;
        loop.TurnDrops = m_decoded.drops();
    }
    loop.TurnEntry = m_decoded.entryPast(loop.TurnPc);
    loop.TurnChanges = m_decoded.changes();
    ProgramCounter = loop.TurnPc;
    return loop.TurnEntry;
}

// An exception a statement lets out ends the run as that statement's error:
// memory it cannot have is its capacity error, anything else its refusal.
void Engine::RunProcedure(int key, int argument)
{
    DecodedExpression* const outer = m_statement;
    const auto failed = [&](std::int16_t code) {
        m_statement = outer;
        FixArgsFlag = 0;
        fail(code);
    };
    try {
        runFetchLoop(key, argument);
    } catch (const std::bad_alloc&) {
        failed(error::Capacity);
    } catch (const std::length_error&) {
        failed(error::Capacity);
    } catch (...) {
        failed(error::BadArgument);
    }
}

void Engine::runFetchLoop(int key, int argument)
{
    ScriptError = 0;
    ExitFlag = 0;
    LoopDepth = 0;
    CallDepth = 0;

    const Address start = procedureAddress(key);
    if (start == 0)
        return;
    // The fix flag, which a statement sets while it reads its operands, is 0
    // between statements: each handler's is cleared after it, and the forms
    // run without one leave it as it is.
    FixArgsFlag = 0;
    auto& mem = blocks();
    ProgramCounter = start;
    mem.pokeDouble(start + header::LocalsOffset, argument);

    // A step (a statement or a loop turn) past the step budget or the deadline stops the run.
    const bool bounded = StepBudget >= 0 || StepDeadline;
    const auto budgetSpent = [this, bounded] {
        if (!bounded)
            return false;
        const bool overdue = StepDeadline && std::chrono::steady_clock::now() >= *StepDeadline;
        if (!overdue && (StepBudget < 0 || StepBudget-- > 0))
            return false;
        StopFlag = 1;
        return true;
    };

    const DecodedCode::Finder findEntry(m_decoded);
    // A run that counts no steps goes past the statements that only jump; a nested run gives the outer one its mode back.
    struct JumpsPassed {
        DecodedCode& code;
        const bool outer = code.passesJumps();
        ~JumpsPassed() { code.setPassesJumps(outer); }
    } jumpsPassed { m_decoded };
    m_decoded.setPassesJumps(!bounded);
    enterProcedure();
    while (ScriptError == 0) {
    // A step that sets no error goes on here, without the test.
    noErrorSet:
        // Indents are stepped over here, the program counter kept in a register.
        Address pc = ProgramCounter;
        DecodedExpression* entry = findEntry(pc);
        int b = 0;
        if (!entry) {
            // Code-area bytes are read directly; any other address through the checked read.
            b = mem.codeByte(pc);
            if (b == statement::Indent) {
                do {
                    pc += 2;
                    b = mem.codeByte(pc);
                } while (b == statement::Indent);
                ProgramCounter = pc;
                entry = findEntry(pc);
            }
        }
        // An entry of the decoded code starts here: its bytes are as it was decoded from.
        // A case reads where its entry starts from the entry, not from pc,
        // which the entries that go on at the next one leave behind.
        if (entry) {
        runEntry:
            {
            // Each kind jumps to its case through a table of their addresses, in the order of
            // DecodedExpression::Fetch: one load, no bounds check.
#define KIV_CASES_PAST_RETURN                                                       \
                &&fetchAssignment, &&fetchNumberAssignment, &&fetchTextAssignment,   \
                &&fetchStatement, &&fetchLoopEnd,                                    \
                &&fetchStepOver, &&fetchPlainReturn, &&fetchBranch,                 \
                &&fetchBranchOnAll, &&fetchBranchOnAny, &&fetchLoopCount,            \
                &&fetchSkip, &&fetchLoopStart
            // A case that goes on at the entry it found jumps through the
            // second half, the program counter left where it was before the
            // case ran: only an entry whose case reads it first needs it, at
            // its start (see DecodedExpression::Fetch).
            static const void* const fetchCases[] = {
                &&fetchNone, &&fetchCall, &&fetchConditionalCall, &&fetchReturn, &&fetchOneValueCall, &&fetchOneValueReturn, KIV_CASES_PAST_RETURN,
                &&goOnNone, &&goOnCall, &&goOnConditionalCall, &&goOnReturn, &&goOnOneValueCall, &&goOnOneValueReturn, KIV_CASES_PAST_RETURN,
            };
#undef KIV_CASES_PAST_RETURN
            constexpr std::size_t GoOnCases = static_cast<std::size_t>(DecodedExpression::Fetch::LoopStart) + 1;
            static_assert(std::size(fetchCases) == 2 * GoOnCases);
            static_assert(DecodedExpression::readsProgramCounterFirst(DecodedExpression::Fetch::OneValueReturn)
                && !DecodedExpression::readsProgramCounterFirst(DecodedExpression::Fetch::Assignment));
            goto* fetchCases[static_cast<std::size_t>(entry->fetch)];
        goOnAtEntry:
            goto* fetchCases[GoOnCases + static_cast<std::size_t>(entry->fetch)];
            // The cases that read the program counter first, gone on at from
            // an entry found next, set it from their entry's start.
#define KIV_GO_ON_CASE(kind)                                                             \
        goOn##kind:                                                                      \
            ProgramCounter = entry->start;                                               \
            goto fetch##kind;
            KIV_GO_ON_CASE(None)
            KIV_GO_ON_CASE(Call)
            KIV_GO_ON_CASE(ConditionalCall)
            KIV_GO_ON_CASE(Return)
            KIV_GO_ON_CASE(OneValueCall)
            KIV_GO_ON_CASE(OneValueReturn)
#undef KIV_GO_ON_CASE
            // An assignment that does not compile, or whose compiled run leaves it to the interpreter.
            fetchAssignment:
            interpretAssignment:
                ProgramCounter = entry->start + 1;
                ExecAssignment();
                continue;
            // A compiled assignment reads no program counter: it is set only
            // for the interpreter. It sets no error and goes on at its end,
            // straight into the compiled assignments there, then at the entry
            // found next, or past the jumps there while they are passed onto
            // an entry whose case sets the program counter from its start.
            fetchNumberAssignment:
            {
                // A value of one instruction that reads no register is stored without entering the loop.
                if (entry->program.alone) {
                    if (!regs::runAlone(*this, entry->program, entry->end))
                        goto interpretAssignment;
                    if ((entry = m_decoded.following(*entry)))
                        goto goOnAtEntry;
                    goto noErrorSet;
                }
                double unused;
                const regs::Ran ran = regs::runFrom<true>(*this, entry, entry->program.code.data(), entry->end, &unused);
                entry = ran.next;
                if (!ran.ran) {
                    if (ScriptError != 0)
                        continue; // the run raised its error itself
                    goto interpretAssignment;
                }
                if (entry)
                    goto goOnAtEntry;
                goto noErrorSet;
            }
            fetchTextAssignment:
            {
                ProgramCounter = entry->start + 1;
                const std::uint32_t drops = m_decoded.drops();
                if (!runDecodedTextAssignment(*entry)) {
                    ExecAssignment();
                    continue;
                }
                // Run without an error, its entry kept: on at the entry after it.
                if (ScriptError == 0 && m_decoded.drops() == drops && (entry = m_decoded.following(*entry)))
                    goto goOnAtEntry;
                continue;
            }
            fetchLoopEnd:
                if (budgetSpent()) {
                    ProgramCounter = entry->start + 1;
                    return;
                }
                // As without its form: no handler, and only a stop can end the
                // run here. Past the indents after it, unless a turn starts,
                // which goes on at the entry where it starts.
                entry = endLoopTurn(entry->end);
                if (StopFlag == 1) [[unlikely]]
                    return;
                if (entry)
                    goto runEntry;
                goto noErrorSet;
            fetchStepOver:
                if (budgetSpent()) {
                    ProgramCounter = entry->start + 1;
                    return;
                }
                // Nothing runs: only a stop set before can end the run here (the
                // exit is set by statements alone, and the run ends after them).
                ProgramCounter = entry->decodedEnd;
                if (StopFlag == 1) [[unlikely]]
                    return;
                ProgramCounter = entry->end;
                goto noErrorSet;
            // A call of any values, or of one.
#define KIV_CALL_CASE(label, one)                                                              \
            label:                                                                             \
                if (budgetSpent()) {                                                           \
                    ProgramCounter = entry->start + 1;                                         \
                    return;                                                                    \
                }                                                                              \
                /* A form whose values cannot be read so runs its statement instead. */        \
                if (runCallForm<one>(*entry)) {                                                \
                    if (!callOrReturnLetsRunGoOn())                                            \
                        return;                                                                \
                    /* On at the entry where the procedure begins, unless a function read set an error. */ \
                    if (ScriptError == 0 && (entry = entry->calleeEntry))                      \
                        goto runEntry;                                                         \
                    continue;                                                                  \
                }                                                                              \
                if (!runStatementForm(*entry))                                                 \
                    return;                                                                    \
                continue;
            KIV_CALL_CASE(fetchCall, false)
            KIV_CALL_CASE(fetchOneValueCall, true)
#undef KIV_CALL_CASE
            fetchConditionalCall:
                if (budgetSpent()) {
                    ProgramCounter = entry->start + 1;
                    return;
                }
                // On from where the program counter is left, the procedure's code or past the call.
                if (runConditionalCallForm(*entry)) {
                    if (!callOrReturnLetsRunGoOn())
                        return;
                    continue;
                }
                if (!runStatementForm(*entry))
                    return;
                continue;
            // A return of any values, or of one.
#define KIV_RETURN_CASE(label, one)                                                            \
            label:                                                                             \
                if (budgetSpent()) {                                                           \
                    ProgramCounter = entry->start + 1;                                         \
                    return;                                                                    \
                }                                                                              \
                if (DecodedExpression* next; runReturnForm<one>(*entry, next)) {               \
                    if (!callOrReturnLetsRunGoOn())                                            \
                        return;                                                                \
                    /* On at the entry past the call, unless a function read set an error. */  \
                    if (ScriptError == 0 && (entry = next))                                    \
                        goto runEntry;                                                         \
                    continue;                                                                  \
                }                                                                              \
                if (!runStatementForm(*entry))                                                 \
                    return;                                                                    \
                continue;
            KIV_RETURN_CASE(fetchReturn, false)
            KIV_RETURN_CASE(fetchOneValueReturn, true)
#undef KIV_RETURN_CASE
            fetchPlainReturn:
                if (budgetSpent()) {
                    ProgramCounter = entry->start + 1;
                    return;
                }
                // As its handler returns, which reads nothing; at depth 0 its statement ends the run.
                if (CallDepth != 0) {
                    entry = returnFromCall();
                    if (!callOrReturnLetsRunGoOn())
                        return;
                    if (entry)
                        goto runEntry;
                    continue;
                }
                if (!runStatementForm(*entry))
                    return;
                continue;
            // One value or several, each on a path of its own to where it
            // leads. Nothing runs but reads: only a stop set before can end
            // the run here. It goes on where it leads, unless a function it
            // read set an error.
#define KIV_BRANCH_CASE(kind)                                                                  \
            fetch##kind:                                                                       \
                if (budgetSpent()) {                                                           \
                    ProgramCounter = entry->start + 1;                                         \
                    return;                                                                    \
                }                                                                              \
                {                                                                              \
                    DecodedExpression* next;                                                   \
                    Address to;                                                                \
                    if (runBranchForm<DecodedExpression::Fetch::kind>(*entry, next, to)) {     \
                        if (StopFlag != 1 && ScriptError == 0 && next) [[likely]] {            \
                            entry = next;                                                      \
                            goto goOnAtEntry;                                                  \
                        }                                                                      \
                        ProgramCounter = to;                                                   \
                        if (StopFlag == 1) [[unlikely]]                                        \
                            return;                                                            \
                        continue;                                                              \
                    }                                                                          \
                }                                                                              \
                if (!runStatementForm(*entry))                                                 \
                    return;                                                                    \
                continue;
            KIV_BRANCH_CASE(Branch)
            KIV_BRANCH_CASE(BranchOnAll)
            KIV_BRANCH_CASE(BranchOnAny)
#undef KIV_BRANCH_CASE
            fetchSkip:
                if (budgetSpent()) {
                    ProgramCounter = entry->start + 1;
                    return;
                }
                if (runSkipForm(*entry)) {
                    // Nothing runs: only a stop set before can end the run here. On where it lands.
                    if (StopFlag != 1 && entry->skipEntry) [[likely]] {
                        entry = entry->skipEntry;
                        goto goOnAtEntry;
                    }
                    ProgramCounter = entry->skipTo;
                    if (StopFlag == 1) [[unlikely]]
                        return;
                    goto noErrorSet;
                }
                if (!runStatementForm(*entry))
                    return;
                continue;
            fetchLoopCount:
                if (budgetSpent()) {
                    ProgramCounter = entry->start + 1;
                    return;
                }
                if (DecodedExpression* next; runLoopCountForm(*entry, next)) {
                    // Nothing runs but reads: only a stop set before can end the run here.
                    if (StopFlag == 1) [[unlikely]]
                        return;
                    // A turn that starts goes on at its entry, unless a function read set an error.
                    if (ScriptError == 0 && (entry = next))
                        goto runEntry;
                    continue;
                }
                if (!runStatementForm(*entry))
                    return;
                continue;
            fetchLoopStart:
                if (budgetSpent()) {
                    ProgramCounter = entry->start + 1;
                    return;
                }
                if (runLoopStartForm(*entry)) {
                    // Nothing runs but reads: only a stop set before can end the run here.
                    if (StopFlag == 1) [[unlikely]]
                        return;
                    // The first turn goes on at its end as an assignment does, unless a function read set an error.
                    if (ScriptError == 0 && (entry = m_decoded.following(*entry)))
                        goto runEntry;
                    continue;
                }
                if (!runStatementForm(*entry))
                    return;
                continue;
            fetchStatement:
                if (budgetSpent()) {
                    ProgramCounter = entry->start + 1;
                    return;
                }
                if (!runStatementForm(*entry))
                    return;
                continue;
            fetchNone:
                b = mem.codeByte(entry->start);
            }
        }
        if (b < 0) {
            b = mem.peekByte(ProgramCounter);
            if (ScriptError != 0)
                return;
        }
        ++ProgramCounter;
        switch (b) {
        case statement::Indent:
            ++ProgramCounter;
            continue;
        case statement::Assignment:
            // Not decoded yet: decoded, then run from its decoded form.
            if (!decodeAndRunAssignment())
                ExecAssignment();
            continue;
        case statement::Comment: {
            const int length = mem.peekInt16(ProgramCounter);
            if (length < 0) {
                fail(error::WrongKind);
                return;
            }
            ProgramCounter += length + 2;
            continue;
        }
        case statement::Statement: {
            int op;
            int length;
            if (const std::uint8_t* head = mem.codeRange(ProgramCounter, 3)) {
                op = head[0];
                length = static_cast<std::int16_t>(head[1] | head[2] << 8);
                ProgramCounter += 3;
                // The payload must lie whole in the code area.
                if (length < 0 || (!mem.codeRange(ProgramCounter, static_cast<std::uint32_t>(length)) && !mem.contains(ProgramCounter, length))) {
                    fail(error::WrongKind);
                    return;
                }
            } else {
                op = mem.peekByte(ProgramCounter);
                length = mem.peekInt16(ProgramCounter + 1);
                ProgramCounter += 3;
                if (ScriptError == 0 && (length < 0 || !mem.contains(ProgramCounter, length)))
                    fail(error::WrongKind);
                if (ScriptError != 0)
                    return;
            }
            if (budgetSpent())
                return;
            m_statementStart = ProgramCounter - statement::PayloadOffset;
            if (op == m_loopEnd.opcode && length == 1 && mem.codeByte(ProgramCounter) == m_loopEnd.letter) {
                if (DecodedExpression* form = addStatementForm(m_statementStart, runLoopEnd))
                    form->fetch = DecodedExpression::Fetch::LoopEnd;
                runLoopEnd(*this);
                FixArgsFlag = 0;
            } else if (op == opcode::RESSOURCE) {
                ProgramCounter += length;
            } else if (op >= opcode::First && op <= opcode::Last) {
                if (const auto direct = m_directHandlers[op])
                    direct(*this);
                else
                    m_handlers[op](*this);
                FixArgsFlag = 0;
            }
            if (ProgramCounter == 0 || StopFlag == 1) [[unlikely]] {
                StopFlag = 1;
                return;
            }
            if (ScriptError > 0 || ExitFlag != 0) [[unlikely]]
                return;
            continue;
        }
        case header::Mark1:
            --ProgramCounter;
            if (innermostLoopIsOurs()) {
                if (budgetSpent())
                    return;
                endLoopTurn(ProgramCounter);
            }
            else
                enterProcedure();
            continue;
        default: {
            // 00 ends a procedure; what follows decides where the run goes.
            const std::uint8_t c = mem.peekByte(ProgramCounter);
            if (ScriptError != 0)
                return;
            if (c == statement::ProcedureEnd)
                return;
            if (c == header::Mark1) {
                if (ExitFlag == 1)
                    return;
                enterProcedure();
            } else if (LoopDepth == 0) {
                continue;
            } else if (innermostLoopIsOurs()) {
                if (budgetSpent())
                    return;
                endLoopTurn(ProgramCounter);
            } else {
                enterProcedure();
            }
            continue;
        }
        }
    }
}

void Engine::setLoopEnd(int opcode, std::uint8_t letter)
{
    m_loopEnd = { opcode, letter };
    m_decoded.dropStatementForms();
}

} // namespace kiv

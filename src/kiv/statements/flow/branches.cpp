// SI runs or skips the statements after it; BLOC chooses a section of a
// procedure by its L0; REPETE repeats; FIN stops the program or names the
// procedure run when the window closes.

#include "kiv/statements/flow/branches.h"

#include "base/number_text.h"
#include "base/opcodes.h"
#include "kiv/engine/decoded_lists.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/force_inline.h"
#include "kiv/statements/flow/records.h"
#include "kiv/statements/shared/operand_reader.h"

#include <cmath>
#include <span>

namespace kiv {

namespace {

// The end of the statement whose payload starts at the program counter on entry.
Address statementEnd(Engine& engine, Address payload)
{
    return payload + static_cast<std::uint16_t>(engine.blocks().peekInt16(payload - 2));
}

// Evaluates the values of an SI statement from the program counter to end
// that have no decoded form, holds as far as those before them gave it.
[[gnu::noinline]] bool interpretedValuesHold(Engine& engine, bool all, bool holds, Address end)
{
    StatementOperands in(engine);
    while (engine.ProgramCounter < end) {
        const auto value = in.number();
        if (!value)
            break;
        const bool nonZero = !(std::fabs(*value) < 1); // truncates to non-zero; NaN included
        holds = all ? holds && nonZero : holds || nonZero;
    }
    return holds;
}

// Evaluates every value of an SI statement, the program counter past its
// letter, from their decoded form as far as they have one; T and V hold when
// all are non-zero, U and W when one is.
KIV_FORCE_INLINE inline bool siValuesHold(Engine& engine, std::uint8_t letter, Address end)
{
    const bool all = letter == 'T' || letter == 'V';
    bool holds = all;
    if (engine.decodedValuesHold(engine.ProgramCounter - 1, end, all, holds))
        return holds;
    return interpretedValuesHold(engine, all, holds, end);
}

// Where a skip of this kind from the program counter goes before it must
// evaluate anything: past the SI that ends it, onto the procedure's end, or
// onto the values of an SI T or U; found by stepping over the records once.
DecodedCode::SkipJump skipJump(Engine& engine, std::uint8_t kind)
{
    const Address from = engine.ProgramCounter;
    if (const auto* known = engine.decodedCode().skipJump(from, kind))
        return *known;
    DecodedCode::SkipJump jump;
    Address watchedEnd;
    for (Address at = from;;) {
        const Record record = recordAt(engine, at);
        if (record.end) {
            jump.to = at;
            watchedEnd = at + 1;
            break;
        }
        if (record.opcode == opcode::SI) {
            const std::uint8_t letter = engine.blocks().peekByte(record.payload);
            if (kind != 'D' && kind != 'E' && (letter == 'T' || letter == 'U')) {
                jump = { record.payload + 1, record.next, letter };
                watchedEnd = jump.to;
                break;
            }
            if (letter == 'F' || (letter == 'S' && (kind == 'E' || kind == 'V' || kind == 'W'))) {
                // The run goes on after it, past the indents that follow.
                jump.to = record.next;
                while (engine.blocks().codeByte(jump.to) == statement::Indent && engine.blocks().codeRange(jump.to, 2))
                    jump.to += 2;
                watchedEnd = jump.to;
                break;
            }
        }
        at = record.next;
    }
    if (engine.ScriptError == 0)
        engine.decodedCode().rememberSkipJump(from, kind, jump, watchedEnd);
    return jump;
}

// Skips to the SI that ends the skip, the first T or U whose values hold, or
// to the procedure's end.
[[gnu::noinline]] void skipOver(Engine& engine, std::uint8_t kind)
{
    for (;;) {
        const DecodedCode::SkipJump jump = skipJump(engine, kind);
        engine.ProgramCounter = jump.to;
        if (jump.letter == 0)
            return;
        const bool holds = siValuesHold(engine, jump.letter, jump.next);
        if (engine.ScriptError != 0)
            return;
        engine.ProgramCounter = jump.next;
        if (holds)
            return;
    }
}

KIV_FORCE_INLINE inline void skip(Engine& engine, std::uint8_t kind)
{
    // A skip found before that evaluates nothing.
    if (const auto* known = engine.decodedCode().skipJump(engine.ProgramCounter, kind); known && known->letter == 0) {
        engine.ProgramCounter = known->to;
        return;
    }
    skipOver(engine, kind);
}

// True when the fetch loop may run the SI form without its handler: one
// that only skips, its letter alone, or one whose values fill its payload.
// Every decoded value only reads (the decoder leaves the functions that
// change what they read next to the interpreter): the fetch loop, which may
// give up after reading some, leaves them to the handler to read again.
bool branchRunsInFetchLoop(const DecodedExpression& form, std::uint8_t letter)
{
    const Address letterAt = form.start + statement::PayloadOffset;
    if (letter == 'D' || letter == 'E')
        return form.decodedEnd == letterAt + 1;
    const auto values = std::span(form.operands).first(form.operandCount);
    return letter >= 'T' && letter <= 'W' && !values.empty() && values.front().start == letterAt + 1 && values.back().end == form.decodedEnd;
}

// How the fetch loop runs an SI form that branchRunsInFetchLoop: one that
// only skips; one of one value; one of several that hold when all do (T, V)
// or when one does (U, W).
DecodedExpression::Fetch branchFetch(const DecodedExpression& form, std::uint8_t letter)
{
    using Fetch = DecodedExpression::Fetch;
    if (letter == 'D' || letter == 'E')
        return Fetch::Skip;
    if (form.operandCount == 1)
        return Fetch::Branch;
    return letter == 'T' || letter == 'V' ? Fetch::BranchOnAll : Fetch::BranchOnAny;
}

// An SI with its letter and payload end read, the program counter past the letter.
[[gnu::noinline]] void runSi(Engine& engine, std::uint8_t letter, Address end)
{
    switch (letter) {
    case 'T':
    case 'U':
    case 'V':
    case 'W': {
        const bool holds = siValuesHold(engine, letter, end);
        if (engine.ScriptError == 0 && !holds)
            skip(engine, letter);
        return;
    }
    case 'D':
    case 'E':
        skip(engine, letter);
        return;
    default:
        return;
    }
}

// An SI that does not run from a statement form.
[[gnu::noinline]] void interpretedSi(Engine& engine)
{
    // The payload length before the program counter and the letter on it, read at once in the code area.
    const Address payload = engine.ProgramCounter;
    Address end;
    std::uint8_t letter;
    if (const std::uint8_t* head = engine.blocks().codeRange(payload - 2, 3)) {
        end = payload + static_cast<std::uint16_t>(head[0] | head[1] << 8);
        letter = head[2];
        // Without values the SI runs from a form of its own, one that runs
        // nothing when the SI neither skips nor has bytes past its letter;
        // with values, their list makes it one.
        if (letter < 'T' || letter > 'W')
            engine.keepStatementForm(letter != 'D' && letter != 'E' && end == payload + 1);
        ++engine.ProgramCounter;
    } else {
        end = statementEnd(engine, payload);
        letter = engine.ReadOptionLetter();
    }
    runSi(engine, letter, end);
}

void execSi(Engine& engine)
{
    const DecodedExpression* form = engine.runningStatementForm();
    if (!form || form->start + statement::PayloadOffset != engine.ProgramCounter) {
        interpretedSi(engine);
        return;
    }
    const Address end = form->decodedEnd;
    const std::uint8_t letter = form->letter;
    ++engine.ProgramCounter;
    if (form->fetch == DecodedExpression::Fetch::Statement && branchRunsInFetchLoop(*form, letter))
        engine.setRunningFormHandler(execSi, branchFetch(*form, letter));
    // The commonest SI: one value, two single operands compared.
    if (double value; letter >= 'T' && letter <= 'W' && decoded::oneComparison(engine, *form, end, value)) {
        if (value == 0)
            skip(engine, letter);
        return;
    }
    runSi(engine, letter, end);
}

void execBloc(Engine& engine)
{
    const double selector = std::trunc(engine.blocks().peekDouble(engine.frameAddr()));
    Address payload = engine.ProgramCounter;
    StatementOperands in(engine);
    for (;;) {
        const Address end = statementEnd(engine, payload);
        engine.ProgramCounter = payload;
        while (engine.ProgramCounter < end) {
            const auto value = in.number();
            if (!value)
                return;
            if (std::trunc(*value) == selector) {
                engine.ProgramCounter = end;
                return;
            }
        }
        Record record = recordAt(engine, end);
        while (!record.end && record.opcode != opcode::BLOC)
            record = recordAt(engine, record.next);
        if (record.end) {
            engine.ProgramCounter = end;
            engine.ExitFlag = 1;
            return;
        }
        payload = record.payload;
    }
}

// REPETE but A and B once its count is read, the program counter past it;
// own: the innermost loop as ownLoop found it before the read.
void runRepete(Engine& engine, std::uint8_t letter, std::int32_t count, LoopEntry* own)
{
    // Letter C only sets the count.
    if (letter == 'C') {
        if (own)
            own->RemainingCount = count;
        return;
    }
    if (letter != 'I') {
        engine.takeLoopCount(count, own, engine.ProgramCounter);
        return;
    }
    if (engine.loopStackFull()) {
        engine.fail(error::WrongKind);
        return;
    }
    // Its turns start past the indents its form steps over, the first run's too.
    const DecodedExpression* form = engine.statementFormOfRunning();
    const Address start = engine.ProgramCounter;
    engine.openLoop(count, start, form && form->decodedEnd == start ? form->end : start);
}

void execRepete(Engine& engine);

// The handler of a REPETE form but A and B whose one number fills its
// payload: the number read from the form, without the operand reader.
void repeteFromForm(Engine& engine)
{
    const DecodedExpression& form = *engine.runningStatementForm();
    const Address letter = engine.ProgramCounter++;
    LoopEntry* const own = engine.ownLoop();
    int next = 0;
    double times;
    if (!engine.readDecodedNumber(form, next, times)) {
        // Read again from the letter: a read that fails changes nothing.
        engine.ProgramCounter = letter;
        execRepete(engine);
        return;
    }
    runRepete(engine, form.letter, Engine::loopCount(times), own);
}

void execRepete(Engine& engine)
{
    const std::uint8_t letter = engine.ReadOptionLetter();
    switch (letter) {
    case 'A':
        engine.StoreNumResult(engine.LoopStack[engine.LoopDepth].RemainingCount);
        return;
    case 'B':
        engine.endLoopTurn(engine.ProgramCounter);
        return;
    default:
        break;
    }
    LoopEntry* const own = engine.ownLoop();
    // The count is read from its decoded form: a loop entered again and again runs from a statement form.
    StatementOperands in(engine);
    in.decodeNumbers();
    const auto times = in.number();
    if (!times)
        return;
    const DecodedExpression* form = engine.runningStatementForm();
    if (form && form->letter == letter && form->fetch == DecodedExpression::Fetch::Statement && form->operandCount == 1
        && form->operands[0].start == form->start + statement::PayloadOffset + 1 && form->operands[0].end == form->decodedEnd)
        // The count is read in the fetch loop, which opens the loop or takes it on; letter C's by the handler.
        engine.setRunningFormHandler(repeteFromForm, letter == 'I' ? DecodedExpression::Fetch::LoopStart
                : letter == 'C'                                    ? DecodedExpression::Fetch::Statement
                                                                   : DecodedExpression::Fetch::LoopCount);
    runRepete(engine, letter, Engine::loopCount(*times), own);
}

void execFin(Engine& engine)
{
    const std::uint8_t letter = engine.ReadOptionLetter();
    if (letter == 'A') {
        engine.StopFlag = 1;
        return;
    }
    if (letter != 'B')
        return;
    StatementOperands in(engine);
    if (!in.numbers(2, true))
        return;
    engine.CloseHandler.key = static_cast<std::int16_t>(wholeInRange(engine.ArgValues[0], 0, 640) / 10 * 10);
    // The argument reaches the close procedure as a 16-bit value: kept within 0 to 32767.
    engine.CloseHandler.argument = static_cast<std::int16_t>(wholeInRange(engine.ArgValues[1], 0, 32767));
}

}

void registerBranchStatements(Engine& engine)
{
    engine.registerStatement(opcode::BLOC, execBloc);
    engine.registerStatement(opcode::REPETE, execRepete);
    engine.setLoopEnd(opcode::REPETE, 'B');
    engine.registerStatement(opcode::FIN, execFin);
    engine.registerStatement(opcode::SI, execSi);
}

}

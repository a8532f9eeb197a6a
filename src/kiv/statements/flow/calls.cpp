// GROUPE calls a procedure with values for its locals; TERMINE returns,
// conditionally, with a message, or jumps on to another procedure.

#include "kiv/statements/flow/calls.h"

#include "base/number_text.h"
#include "base/opcodes.h"
#include "kiv/engine/decoded_lists.h"
#include "kiv/engine/engine.h"
#include "kiv/engine/force_inline.h"
#include "kiv/engine/mode_comparison.h"
#include "kiv/engine/script_window.h"
#include "kiv/statements/flow/flow_statements.h"
#include "kiv/statements/flow/records.h"
#include "kiv/statements/shared/operand_reader.h"

#include <cmath>

namespace kiv {

namespace {

// A procedure key from a number: truncated; outside 16 bits it is 0.
int keyOf(double value)
{
    // The conversion truncates toward zero.
    return value > -32769 && value < 32768 ? static_cast<int>(value) : 0;
}

// The header of the procedure of key, or 0 after setting the call errors.
Address callee(Engine& engine, int key)
{
    const Address header = engine.callAddress(key);
    if (header == 0) {
        engine.fail(error::MissingProcedure);
        return 0;
    }
    if (engine.CallDepth >= MaxCallDepth) {
        engine.fail(error::WrongKind);
        return 0;
    }
    return header;
}

// Where a call returns to: from a statement form that ends its payload, past the indents and comments after it.
Address resumePoint(Engine& engine, const DecodedExpression& form)
{
    return form.decodedEnd == engine.ProgramCounter ? form.end : engine.ProgramCounter;
}

Address resumePoint(Engine& engine)
{
    const DecodedExpression* form = engine.runningStatementForm();
    return form ? resumePoint(engine, *form) : engine.ProgramCounter;
}

void returnStep(Engine& engine)
{
    if (engine.CallDepth == 0) {
        engine.ExitFlag = 1;
        return;
    }
    engine.returnFromCall();
}

// The message panel's line; without a run window there is nothing to show.
void showMessage(Engine& engine, base::TextView text)
{
    if (engine.RunWindow)
        engine.RunWindow->showMessagePanel(text.bytes());
}

bool modeHolds(Engine& engine)
{
    const int mode = wholeInRange(engine.ArgValues[0], 0, 5);
    return compareByMode(mode, engine.ArgValues[1], engine.ArgValues[2]);
}

// The statement form that runs this statement, the program counter on its
// letter; nullptr otherwise.
const DecodedExpression* runningForm(Engine& engine)
{
    const DecodedExpression* form = engine.runningStatementForm();
    return form && form->start + statement::PayloadOffset == engine.ProgramCounter ? form : nullptr;
}

// The operand of a call's key: GROUPE(C) has it after its mode and the two
// numbers it compares, the others open with it.
int keyOperand(std::uint8_t letter)
{
    return letter == 'C' ? ConditionalCallOpening - 1 : 0;
}

// Such a form when the key of a call's option letter is a literal: its
// values run from the form without the operand reader.
const DecodedExpression* literalKeyForm(Engine& engine, std::uint8_t letter)
{
    const DecodedExpression* form = runningForm(engine);
    const int key = keyOperand(letter);
    return form && form->letter == letter && form->operandCount > key && form->operands[key].literal ? form : nullptr;
}

// The key of such a form.
int literalKey(const DecodedExpression& form)
{
    return keyOf(form.operands[keyOperand(form.letter)].value);
}

// Steps past the form's key as its read does, which leaves it in the accumulator.
void readLiteralKey(Engine& engine, const DecodedExpression& form)
{
    const DecodedListOperand& key = form.operands[0];
    engine.NumAccumulator = key.value;
    engine.ProgramCounter = key.end;
}

// Any GROUPE, read by the operand reader.
[[gnu::noinline]] void groupe(Engine& engine)
{
    const std::uint8_t letter = engine.ReadOptionLetter();
    StatementOperands in(engine);
    in.decodeNumbers();
    int key = engine.CurrentProcKey;
    bool holds = true;
    switch (letter) {
    case 'A':
        if (const auto value = in.number())
            key = keyOf(*value);
        break;
    case 'C':
        in.numbers(4, false);
        holds = modeHolds(engine);
        key = keyOf(engine.ArgValues[3]);
        break;
    case 'D':
        in.numbers(3, false);
        holds = modeHolds(engine);
        break;
    default:
        break;
    }
    if (engine.ScriptError != 0)
        return;
    const int callerKey = engine.CurrentProcKey;
    if (key == 0) {
        in.numbersIntoLocals(0);
        return;
    }
    const Address header = callee(engine, key);
    if (header == 0)
        return;
    in.numbersIntoLocals(holds ? header + header::LocalsOffset : 0);
    if (engine.ScriptError != 0 || !holds)
        return;
    engine.enterCall(header, callerKey, resumePoint(engine));
}

// The header of the procedure that the literal key of the running form
// names, 0 for none: a form looks only its own key up, so the one it found
// last holds while the procedure table takes no write.
Address formCallee(Engine& engine, const DecodedExpression& form)
{
    if (form.calleeKey != NoCallee && form.calleeTableWrites == engine.blocks().procedureTableWrites()) [[likely]]
        return form.callee;
    return engine.callAddress(literalKey(form));
}

// The handler of a GROUPE(A) form whose key is a literal: the key found, the
// depth checked, the values stored. A call that fails or calls nothing runs
// as any GROUPE does.
void callFromForm(Engine& engine)
{
    const DecodedExpression& form = *engine.runningStatementForm();
    const Address header = engine.CallDepth < MaxCallDepth ? formCallee(engine, form) : 0;
    if (header == 0) {
        groupe(engine);
        return;
    }
    const int callerKey = engine.CurrentProcKey;
    readLiteralKey(engine, form);
    StatementOperands in(engine);
    if (in.formNumbersIntoLocals(form, 1, header + header::LocalsOffset))
        engine.enterCall(header, callerKey, resumePoint(engine, form));
}

// The handler of a GROUPE(C) form whose key is a literal: its mode and the
// numbers it compares read into ArgValues with the key, then the values
// stored and the call made while the comparison holds. A call that fails,
// calls nothing or has a number that the form cannot read runs as any GROUPE
// does.
void conditionalCallFromForm(Engine& engine)
{
    const DecodedExpression& form = *engine.runningStatementForm();
    const Address header = engine.CallDepth < MaxCallDepth ? formCallee(engine, form) : 0;
    const Address letter = engine.ProgramCounter;
    int next = 0;
    ++engine.ProgramCounter;
    const int read = header != 0 ? engine.readDecodedNumbers(form, next, ConditionalCallOpening, engine.ArgValues.data()) : 0;
    // A number that failed leaves what the reads before it left.
    if (engine.ScriptError != 0)
        return;
    if (read != ConditionalCallOpening) {
        // Read again from the letter: the reads change nothing that they do not set again alike.
        engine.ProgramCounter = letter;
        groupe(engine);
        return;
    }
    const bool holds = modeHolds(engine);
    const int callerKey = engine.CurrentProcKey;
    StatementOperands in(engine);
    if (in.formNumbersIntoLocals(form, next, holds ? header + header::LocalsOffset : 0) && holds)
        engine.enterCall(header, callerKey, resumePoint(engine, form));
}

// Where TERMINE(A) sends its values: the frame of jump, the procedure its key
// names, or with none the caller's.
Address returnFrame(Engine& engine, Address jump)
{
    return jump != 0 ? jump + header::LocalsOffset : engine.CallStack[engine.CallDepth].CallerFrame.address;
}

// TERMINE(A) once its values are stored: on to jump, or with none back to the caller.
void returnOrJump(Engine& engine, Address jump)
{
    if (engine.ScriptError != 0)
        return;
    if (jump != 0)
        engine.ProgramCounter = jump;
    else
        returnStep(engine);
}

// A TERMINE(A) form whose key is a literal; keyMayName is false when the
// key lies outside the procedure table, where no write makes it name one.
KIV_FORCE_INLINE inline void returnFromForm(Engine& engine, bool keyMayName)
{
    const DecodedExpression& form = *engine.runningStatementForm();
    readLiteralKey(engine, form);
    if (engine.CallDepth == 0) {
        engine.ExitFlag = 1;
        return;
    }
    const Address jump = keyMayName ? formCallee(engine, form) : 0;
    StatementOperands in(engine);
    in.formNumbersIntoLocals(form, 1, returnFrame(engine, jump));
    returnOrJump(engine, jump);
}

void returnFromForm(Engine& engine)
{
    returnFromForm(engine, true);
}

void returnToCallerFromForm(Engine& engine)
{
    returnFromForm(engine, false);
}

// The handler of a TERMINE(B) form: past its letter, the return.
void returnFromPlainForm(Engine& engine)
{
    ++engine.ProgramCounter;
    returnStep(engine);
}

// Any TERMINE, read by the operand reader.
[[gnu::noinline]] void termine(Engine& engine)
{
    const std::uint8_t letter = engine.ReadOptionLetter();
    StatementOperands in(engine);
    in.decodeNumbers();
    if (letter == 'B') {
        returnStep(engine);
        return;
    }
    switch (letter) {
    case 'A':
        if (const auto next = in.number()) {
            if (engine.CallDepth == 0) {
                engine.ExitFlag = 1;
                return;
            }
            const Address jump = engine.callAddress(keyOf(*next));
            in.numbersIntoLocals(returnFrame(engine, jump));
            returnOrJump(engine, jump);
        }
        return;
    case 'C':
        if (const auto value = in.number(); value && *value == 0)
            returnStep(engine);
        return;
    case 'D':
        if (in.numbers(3, false) && modeHolds(engine))
            returnStep(engine);
        return;
    case 'E': {
        const auto n = in.number();
        const auto message = in.text();
        if (n && message && std::nearbyint(*n) == 0) {
            showMessage(engine, *message);
            returnStep(engine);
        }
        return;
    }
    case 'F':
        if (!in.numbers(3, false))
            return;
        {
            const bool holds = modeHolds(engine);
            const auto message = in.text();
            if (message && holds) {
                showMessage(engine, *message);
                returnStep(engine);
            }
        }
        return;
    default:
        return;
    }
}

// A form runs the handler of its kind from its second run on: what decides
// the kind lies in the form's own bytes, which it lives no longer than.
void execGroupe(Engine& engine)
{
    if (literalKeyForm(engine, 'A')) {
        engine.setRunningFormHandler(callFromForm, DecodedExpression::Fetch::Call);
        callFromForm(engine);
        return;
    }
    if (literalKeyForm(engine, 'C')) {
        engine.setRunningFormHandler(conditionalCallFromForm, DecodedExpression::Fetch::ConditionalCall);
        conditionalCallFromForm(engine);
        return;
    }
    if (runningForm(engine))
        engine.setRunningFormHandler(groupe);
    groupe(engine);
}

void execTermine(Engine& engine)
{
    const DecodedExpression* form = runningForm(engine);
    if (literalKeyForm(engine, 'A')) {
        if (procedureEntryOfKey(literalKey(*form)) < 0) {
            engine.setRunningFormHandler(returnToCallerFromForm, DecodedExpression::Fetch::Return);
            returnToCallerFromForm(engine);
        } else {
            engine.setRunningFormHandler(returnFromForm);
            returnFromForm(engine);
        }
    } else if (form && form->letter == 'B') {
        engine.setRunningFormHandler(returnFromPlainForm, DecodedExpression::Fetch::PlainReturn);
        returnFromPlainForm(engine);
    } else {
        if (form)
            engine.setRunningFormHandler(termine);
        termine(engine);
    }
}

}

void callProcedure(Engine& engine, int key, int argument)
{
    if (key == 0)
        return;
    const Address header = callee(engine, key);
    if (header == 0)
        return;
    engine.blocks().pokeDouble(header + header::LocalsOffset, argument);
    engine.enterCall(header, engine.CurrentProcKey, resumePoint(engine));
}

void registerCallStatements(Engine& engine)
{
    engine.registerStatement(opcode::GROUPE, execGroupe);
    engine.registerStatement(opcode::TERMINE, execTermine);
}

}

// GROUPE calls a procedure with values for its locals; TERMINE returns,
// conditionally, with a message, or jumps on to another procedure.

#include "kiv/statements/flow/calls.h"

#include "kiv/engine/engine.h"
#include "kiv/engine/script_window.h"
#include "kiv/statements/flow/flow_statements.h"
#include "kiv/statements/flow/records.h"
#include "kiv/statements/shared/operand_reader.h"

#include <cmath>

namespace kiv {

namespace {

constexpr int MaxCallDepth = 30;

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

void enter(Engine& engine, Address header, int callerKey)
{
    CallEntry& entry = engine.CallStack[++engine.CallDepth];
    entry.ReturnPc = engine.ProgramCounter;
    entry.CallerKey = static_cast<std::int16_t>(callerKey);
    entry.CallerFrame = engine.FrameAddr;
    engine.CurrentProcKey = engine.blocks().peekInt16(header + header::KeyOffset);
    engine.FrameAddr = header + header::LocalsOffset;
    engine.ProgramCounter = header + header::Size;
}

void returnStep(Engine& engine)
{
    if (engine.CallDepth == 0) {
        engine.ExitFlag = 1;
        return;
    }
    const CallEntry& entry = engine.CallStack[engine.CallDepth--];
    engine.ProgramCounter = entry.ReturnPc;
    engine.CurrentProcKey = entry.CallerKey;
    engine.FrameAddr = entry.CallerFrame;
}

// The message panel's line; without a run window there is nothing to show.
void showMessage(Engine& engine, const std::string& text)
{
    if (engine.RunWindow)
        engine.RunWindow->showMessagePanel(text);
}

bool modeHolds(Engine& engine)
{
    const int mode = truncatedInRange(engine.ArgValues[0], 0, 5);
    return compareByMode(mode, engine.ArgValues[1], engine.ArgValues[2]);
}

void execGroupe(Engine& engine)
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
    enter(engine, header, callerKey);
}

void execTermine(Engine& engine)
{
    const std::uint8_t letter = engine.ReadOptionLetter();
    StatementOperands in(engine);
    in.decodeNumbers();
    if (letter == 'B') {
        returnStep(engine);
        return;
    }
    switch (letter) {
    case 'A': {
        const auto next = in.number();
        if (!next)
            return;
        if (engine.CallDepth == 0) {
            engine.ExitFlag = 1;
            return;
        }
        const Address jump = engine.callAddress(keyOf(*next));
        in.numbersIntoLocals(jump != 0 ? jump + header::LocalsOffset : engine.CallStack[engine.CallDepth].CallerFrame);
        if (engine.ScriptError != 0)
            return;
        if (jump != 0)
            engine.ProgramCounter = jump;
        else
            returnStep(engine);
        return;
    }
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

}

void callProcedure(Engine& engine, int key, int argument)
{
    if (key == 0)
        return;
    const Address header = callee(engine, key);
    if (header == 0)
        return;
    engine.blocks().pokeDouble(header + header::LocalsOffset, argument);
    enter(engine, header, engine.CurrentProcKey);
}

void registerCallStatements(Engine& engine)
{
    engine.registerStatement(opcode::Groupe, execGroupe);
    engine.registerStatement(opcode::Termine, execTermine);
}

}

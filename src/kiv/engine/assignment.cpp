// The assignment statement: F3, a 16-bit length, then a numeric target "="
// expression, or FC, a text target, F2 and an operation letter with its operands.

#include "kiv/engine/engine.h"

#include <cmath>

namespace kiv {

double Engine::applyFormulaControl(double value)
{
    const auto& control = FormulaControl;
    if (control.ClampMode == 1) {
        if (value < control.Minimum)
            value = control.Minimum;
        else if (value > control.Maximum)
            value = control.Maximum;
    } else if (control.ClampMode == 2) {
        if (value < control.Minimum)
            value = control.BelowValue;
        else if (value > control.Maximum)
            value = control.AboveValue;
        else
            value = control.InsideValue;
    }
    if (control.FixResult != 0)
        value = std::trunc(value);
    return value;
}

void Engine::ExecAssignment()
{
    auto& mem = blocks();
    ExprArrayAddr = 0;
    AssignmentActive = 1;
    const int length = mem.peekInt16(ProgramCounter);
    ProgramCounter += 2;
    const Address end = ProgramCounter + length;
    const std::uint8_t kind = mem.peekByte(ProgramCounter);

    if (ScriptError == 0 && length < 0)
        fail(error::WrongKind);
    else if (kind == statement::TextAssignment) {
        FixArgsFlag = 1;
        StrAccumulator.clear();
        ++ProgramCounter;
        // The operations read the target through its slot: a global's text is not copied.
        decodeOperand(3, false);
        AssignmentActive = 0;
        if (ScriptError == 0) {
            ++ProgramCounter; // F2
            const std::uint8_t letter = mem.peekByte(ProgramCounter++);
            FixArgsFlag = 1;
            if (letter >= 'A' && letter <= 'Z')
                runTextOperation(letter, end, nullptr);
            else
                ProgramCounter = end; // no operation: its operands are not read
        }
        FixArgsFlag = 0;
        StrAccumulator.clear();
    } else if (kind == operand::Variable || kind == operand::Local || kind == operand::ArrayElement) {
        EvalOperand(2);
        if (ScriptError == 0) {
            // Only a numeric variable, a numeric local or a numeric element takes a number.
            const bool isRecord = StoreTargetAddr == 0 && m_numericRecord != 0;
            const Address destination = isRecord ? m_numericRecord : StoreTargetAddr;
            if (ExprArrayAddr != 0)
                --ProgramCounter; // back onto the "=" that ended the target
            if (destination == 0 || mem.peekByte(ProgramCounter++) != op::Equal) {
                fail(error::WrongKind);
            } else {
                // The target is read: "=" compares again on the right-hand side.
                AssignmentActive = 0;
                EvalExpression();
                if (ScriptError == 0) {
                    FormulaControl.LastRawResult = NumAccumulator;
                    const double value = applyFormulaControl(NumAccumulator);
                    if (isRecord)
                        mem.pokeByte(destination - 1, operand::Number);
                    mem.pokeDouble(destination, value);
                }
            }
        }
    } else {
        fail(error::WrongKind);
    }
    AssignmentActive = 0;
    if (ScriptError == 0 && ProgramCounter != end)
        fail(error::WrongKind); // the bytes do not match the statement's length
}

} // namespace kiv

// SAUT: labels carrying a number (A), a text (B) or nothing (C), and jumps
// that search the running procedure for the first label that fits.

#include "kiv/statements/flow/jumps.h"

#include "base/number_text.h"
#include "base/opcodes.h"
#include "base/text.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/flow/records.h"
#include "kiv/statements/shared/operand_reader.h"

namespace kiv {

namespace {

// Number modes: 0 =, 1 <>, 2 <, 3 >, 4 <=, 5 >= (label value against the jump's number).
bool labelNumberFits(int mode, double label, double number)
{
    // The label's value stands on the left: in mode 2 a label 3 fits the number 5, since 3 < 5. A
    // mode outside 0 to 4 compares as 5 does.
    switch (mode) {
    case 0: return label == number;
    case 1: return label != number;
    case 2: return label < number;
    case 3: return label > number;
    case 4: return label <= number;
    default: return label >= number;
    }
}

// Run in passing, the labels A, B and C do nothing. D and E search for a number, F and G for a
// text, H for the next C label.
void execSaut(Engine& engine)
{
    const std::uint8_t letter = engine.ReadOptionLetter();
    int mode = 0;
    double number = 0;
    base::Text text;
    StatementOperands in(engine);
    switch (letter) {
    case 'A': // a label: its operand is stepped over
        in.number();
        return;
    case 'B':
        in.text();
        return;
    case 'D':
    case 'E':
        if (!in.numbers(2, false))
            return;
        mode = wholeInRange(engine.ArgValues[0], 0, 5);
        number = engine.ArgValues[1];
        break;
    case 'F':
    case 'G': {
        const auto flag = in.number();
        const auto label = in.text();
        if (!flag || !label)
            return;
        mode = wholeInRange(*flag, 0, 1);
        text = base::upperCase(*label);
        break;
    }
    case 'H':
        break;
    default:
        return;
    }
    if (engine.ScriptError != 0)
        return;

    // The search moves the program counter to read the labels' operands, so the way back is kept
    // here.
    const Address after = engine.ProgramCounter;
    const bool fromStart = letter == 'D' || letter == 'F';
    const bool bounded = !fromStart;
    // H seeks neither number nor text: its 0 equals none of the label letters, and the test for C
    // below ends its search.
    const std::uint8_t wanted = letter == 'D' || letter == 'E' ? 'A' : letter == 'H' ? 0 : 'B';
    // The frame address points at the locals, so this goes back to the header and then past it to
    // the first record.
    Address at = fromStart ? engine.frameAddr() - header::LocalsOffset + header::Size : after;
    for (Record record = recordAt(engine, at); !record.end; record = recordAt(engine, record.next)) {
        if (record.opcode != opcode::SAUT)
            continue;
        const std::uint8_t label = engine.blocks().peekByte(record.payload);
        // A C label ends the search of E, G and H even when nothing has fitted before it; D and F
        // pass over it.
        if (label == 'C' && bounded) {
            engine.ProgramCounter = record.next;
            return;
        }
        if (label != wanted)
            continue;
        // The operand reader reads at the program counter, which must stand just past the label's
        // letter.
        engine.ProgramCounter = record.payload + 1;
        bool fits = false;
        if (wanted == 'A') {
            const auto value = in.number();
            fits = value && labelNumberFits(mode, *value, number);
        } else {
            const auto value = in.text();
            // Mode 0 takes a label equal to the text, mode 1 one that differs. Both sides are in
            // upper case, so case does not count.
            fits = value && (base::upperCase(*value) == text) == (mode == 0);
        }
        if (engine.ScriptError != 0)
            return;
        if (fits) {
            engine.ProgramCounter = record.next;
            return;
        }
    }
    // No label fits: the run goes on after the jump as if it were not there.
    engine.ProgramCounter = after;
}

}

void registerJumpStatements(Engine& engine)
{
    engine.registerStatement(opcode::SAUT, execSaut);
}

}

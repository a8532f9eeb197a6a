// COLLECTER: reads the next values under a data cursor into its targets.

#include "kiv/statements/data/data_cursors.h"

#include "base/number_text.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/shared/operand_reader.h"

namespace kiv {

namespace {

// The OperandKind that, with StrSlotIndex 0, marks a value whose first and last characters are not
// part of the text.
constexpr int literalKind = 254;

enum class Target { Number, Text, NumericLocal, TextLocal, None };

// Looks at the target under the program counter without moving it, because the kind decides
// whether a text or a number is asked of the data. An array element is judged by the variable it
// belongs to.
Target classify(Engine& engine)
{
    MemoryBlocks& blocks = engine.blocks();
    const Address at = engine.ProgramCounter;
    const auto isText = [&](int n) {
        const int kind = blocks.peekByte(variableRecordAddr(n) + variable::KindOffset);
        return kind == 6 || kind == variable::KindTextArray || kind == variable::KindText;
    };
    switch (blocks.peekByte(at)) {
    case operand::Variable:
        return isText(blocks.peekByte(at + 1)) ? Target::Text : Target::Number;
    case operand::ArrayElement:
        return blocks.peekByte(at + 1) == operand::Variable && isText(blocks.peekByte(at + 2)) ? Target::Text : Target::Number;
    case operand::Local:
        return blocks.peekByte(at + 1) >= operand::TextLocalBase ? Target::TextLocal : Target::NumericLocal;
    default:
        return Target::None;
    }
}

// Evaluates the value under the cursor and moves the cursor on; the value's
// locals are those of frame. False on an error.
bool readValue(Engine& engine, DataCursor& cursor, int request, Address frame)
{
    MemoryBlocks& blocks = engine.blocks();
    const Address resume = engine.ProgramCounter;
    const Address ownFrame = engine.frameAddr();
    Address at = cursor.position;
    // A cursor on the start of a data statement steps over its header to reach the first value.
    if (blocks.peekByte(at) == statement::DataItem)
        at += dataItemHeader;
    engine.ProgramCounter = at;
    // The evaluator works from the engine's own counter and frame, so both are lent to the data
    // and put back before any error is acted on.
    engine.setFrame(frame);
    engine.EvalOperand(request);
    engine.setFrame(ownFrame);
    const Address after = engine.ProgramCounter;
    engine.ProgramCounter = resume;
    if (engine.ScriptError != 0)
        return false;
    // atStatementEnd looks at the engine's counter, which therefore goes back to the end of the
    // value for this test. After the last value the cursor returns to its start: with three
    // values, the fourth read gives the first again.
    engine.ProgramCounter = after;
    cursor.position = atStatementEnd(engine) ? cursor.start : after;
    engine.ProgramCounter = resume;
    return true;
}

}

// B rewinds the cursor before reading; other letters go on from where the last read stopped.
// Targets are filled one by one, so those before an error keep their new values.
void execCollecter(Engine& engine, DataCursors& cursors)
{
    const std::uint8_t letter = engine.ReadOptionLetter();
    if (!StatementOperands(engine).numbers(1, true))
        return;
    DataCursor& cursor = cursors[wholeInRange(engine.ArgValues[0], 0, 64)];
    // Blocks count from 0 and keys from 10: block 11 is key 120.
    const Address header = cursor.block >= 0 && cursor.block < ProcedureCount
        ? engine.procedureAddress((cursor.block + 1) * 10) : 0;
    if (cursor.start == 0 || header == 0) {
        engine.fail(error::MissingProcedure);
        return;
    }
    if (letter == 'B')
        cursor.position = cursor.start;
    const Address cursorFrame = header + header::LocalsOffset;

    StatementOperands in(engine);
    while (!atStatementEnd(engine)) {
        const Target target = classify(engine);
        if (target == Target::None) {
            engine.fail(error::WrongKind);
            return;
        }
        const bool local = target == Target::NumericLocal || target == Target::TextLocal;
        // For a local target, locals named in the data are those of the cursor's procedure; for
        // other targets, those of the running one.
        const Address frame = local ? cursorFrame : engine.frameAddr();
        if (target == Target::Text || target == Target::TextLocal) {
            // A text target is read before its value, and next remembers where the following
            // target begins.
            const auto variable = in.textOperand();
            if (!variable)
                return;
            const int slot = variable->target.slot;
            const int alias = slot >= 1 && slot <= 254 ? variable->target.alias : 0;
            const Address next = engine.ProgramCounter;
            if (!readValue(engine, cursor, 3, frame))
                return;
            base::Text text(engine.StrAccumulator);
            if (engine.OperandKind == literalKind && engine.StrSlotIndex == 0 && text.size() >= 2)
                text = text.substr(1, text.size() - 2);
            engine.SetStrVar(slot, alias, text);
            engine.ProgramCounter = next;
            continue;
        }
        if (!readValue(engine, cursor, 2, frame))
            return;
        // readValue left the counter on the target, which StoreNumResult now reads to store the
        // number.
        engine.StoreNumResult(engine.NumAccumulator);
        if (engine.ScriptError != 0)
            return;
    }
}

}

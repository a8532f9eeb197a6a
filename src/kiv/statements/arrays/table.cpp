/*
 * Carries out the TABLE statement: it checks that the operand is an array variable without a
 * block, reads one or two bounds, and reserves room for the elements. Text arrays take consecutive
 * text slots, and numeric arrays take a zeroed block in the table heap. The next free slot and
 * heap address live in the engine, while the count of numeric arrays is shared by the statement
 * and the run resource that resets it.
 */
#include "kiv/statements/arrays/table.h"

#include "base/number_text.h"
#include "base/opcodes.h"
#include "kiv/engine/engine.h"
#include "kiv/statements/shared/operand_reader.h"

#include <array>
#include <cmath>
#include <algorithm>
#include <memory>

namespace kiv {

namespace {
constexpr int maxNumericArrays = 50;
constexpr int lastArraySlot = 1023;

// Descriptor fields, from the value area of the record (offset 12).
constexpr int dimensionsField = 0;
constexpr int firstSlotField = 2;
constexpr int bound1Field = 4; // texts: bound 1; numbers: the block size
constexpr int bound2Field = 6;
constexpr int blockField = 8;  // numbers: the block address

struct ArrayState {
    int numericArrays = 0;
};

void execTable(Engine& engine, ArrayState& state)
{
    if (engine.ReadOptionLetter() != 'A')
        return;
    MemoryBlocks& blocks = engine.blocks();
    if (blocks.peekByte(engine.ProgramCounter) != operand::Variable) {
        engine.fail(error::BadArgument);
        return;
    }
    const int n = blocks.peekByte(engine.ProgramCounter + 1);
    const Address record = variableRecordAddr(n);
    // Number 0 gets kind -1, which matches neither array kind, so it is refused without its record
    // being read.
    const int kind = n == 0 ? -1 : blocks.peekByte(record + variable::KindOffset);
    if (kind != variable::KindNumericArray && kind != variable::KindTextArray) {
        engine.fail(error::BadArgument);
        return;
    }
    engine.EvalOperand(kind);
    if (engine.ScriptError != 0)
        return;
    const Address value = record + variable::ValueOffset;
    if (blocks.peekInt32(value + blockField) != 0 || engine.memory().VariableNames[n].empty()) {
        engine.fail(error::BadArgument);
        return;
    }
    const bool text = engine.memory().VariableNames[n].find('$') != std::string::npos;
    if (!text && state.numericArrays >= maxNumericArrays) {
        engine.fail(error::Capacity);
        return;
    }
    // textElementSlot accepts an array only when this byte is 1, so it marks the elements as text
    // slots.
    blocks.pokeByte(record + variable::SlotOffset, text ? 1 : 0);

    StatementOperands in(engine);
    std::array<int, 3> bounds {};
    int count = 0;
    do {
        const auto read = in.number();
        if (!read)
            return;
        bounds[count++] = wholeInRange(*read, 0, 1'000'000'000);
    } while (count < 3 && !atStatementEnd(engine));
    if (count == 3) {
        engine.fail(error::BadArgument);
        return;
    }
    // Bounds are inclusive, so each adds one: 3 and 4 give 4 * 5 = 20 elements. The product is
    // 64-bit because two large bounds would exceed an int.
    const std::int64_t elements = static_cast<std::int64_t>(bounds[0] + 1) * (count == 2 ? bounds[1] + 1 : 1);
    blocks.pokeByte(value + dimensionsField, count);

    if (text) {
        // The next slot may end at 1024, one past the last usable one: with 1000 next, 24 elements
        // fit and 25 fail.
        if (engine.StringArraySlotNext + elements > lastArraySlot + 1) {
            engine.fail(error::BadArgument);
            return;
        }
        blocks.pokeInt16(value + firstSlotField, engine.StringArraySlotNext);
        engine.StringArraySlotNext += static_cast<std::int32_t>(elements);
        blocks.pokeInt16(value + bound1Field, bounds[0]);
        if (count == 2)
            blocks.pokeInt16(value + bound2Field, bounds[1]);
        return;
    }

    EngineMemory& memory = engine.memory();
    // Six bytes of bounds precede the 8-byte elements, so 20 elements take 166 bytes.
    const std::int64_t size = elements * 8 + 6;
    if (size <= 0x7FFFFFFF)
        blocks.pokeInt32(value + bound1Field, static_cast<double>(size));
    // Blocks start at an even address: 1001 becomes 1002.
    memory.TableHeapNext += memory.TableHeapNext & 1;
    if (memory.TableHeapNext + size > memory.TableHeapEnd) {
        engine.fail(error::BadArgument);
        return;
    }
    const Address block = memory.TableHeapNext;
    blocks.pokeInt32(value + blockField, block);
    memory.TableHeapNext += static_cast<Address>(size);
    blocks.pokeInt16(block, bounds[0]);
    blocks.pokeInt16(block + 2, count == 2 ? bounds[1] : 0);
    blocks.pokeInt16(block + 4, 0);
    blocks.zeroBlock(block + 6, static_cast<std::int32_t>(elements * 8));
    blocks.countAsWritten(block + 6, static_cast<std::int32_t>(elements * 8));
    // Counted only once the block exists, so a refused TABLE uses up none of the 50.
    ++state.numericArrays;
}

}

void registerArrayStatements(Engine& engine)
{
    auto state = std::make_shared<ArrayState>();
    engine.registerStatement(opcode::TABLE, [state](Engine& e) { execTable(e, *state); });
    engine.registerRunResource({ [state] { state->numericArrays = 0; }, nullptr, nullptr });
}

}

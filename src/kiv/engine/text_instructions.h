#pragma once
// The text instructions of the register loop (see register_program.h): the
// pieces of a text assignment read where they lie, joined, and stored into
// its target. An instruction that finds what only the interpreter reads (a
// variable of another kind, a text bound to a control, a slot out of range)
// or what it refuses (a text past the limit or the texts' budget) answers
// false before anything changed: the interpreter then runs the statement.

#include "kiv/engine/engine.h"
#include "kiv/engine/force_inline.h"
#include "kiv/engine/number_reads.h"
#include "kiv/engine/register_program.h"

#include <cstddef>
#include <cstring>
#include <string_view>

namespace kiv::regs {

KIV_FORCE_INLINE inline std::string_view literalText(const Instruction& i)
{
    return { reinterpret_cast<const char*>(i.left.record), static_cast<std::size_t>(i.right.literal) };
}

// A global's text, read as the interpreter reads it in place.
KIV_FORCE_INLINE inline bool variableText(const Engine& engine, const std::uint8_t* record, std::string_view& text)
{
    const int slot = record[variable::SlotOffset];
    if (record[variable::KindOffset] != variable::KindText || slot < 1 || slot > variable::MaxNumber)
        return false;
    const base::Text* const plain = engine.plainStrVar(slot, record[variable::NumberOffset]);
    if (!plain)
        return false;
    text = plain->bytes();
    return true;
}

// The slot of text local n of the running procedure, -1 when it has none.
KIV_FORCE_INLINE inline int textLocalSlot(const Engine& engine, int n)
{
    const int slot = string_slots::textLocal(engine.CurrentProcKey, n);
    return slot >= 0 && slot < string_slots::Count ? slot : -1;
}

KIV_FORCE_INLINE inline bool localText(const Engine& engine, int n, std::string_view& text)
{
    const int slot = textLocalSlot(engine, n);
    if (slot < 0)
        return false;
    text = engine.StringSlots[slot].bytes();
    return true;
}

// Joins piece as the instruction that read it says; false past the text limit.
KIV_FORCE_INLINE inline bool joinPiece(Engine& engine, const Instruction& i, std::string_view piece)
{
    if (i.dst == JoinNone)
        return true;
    base::Text& joined = engine.joinedText();
    if (i.dst == JoinFirst)
        joined.clear();
    if (joined.size() > engine.TextLimit || piece.size() > engine.TextLimit - joined.size())
        return false;
    joined += piece;
    return true;
}

// A number operand as the interpreter reads it: a variable marked as holding one.
KIV_FORCE_INLINE inline bool variableNumber(const std::uint8_t* record, double& value)
{
    if (!reads::recordIsMarkedNumber(record))
        return false;
    std::memcpy(&value, record + variable::ValueOffset, sizeof value);
    return true;
}

// Stores value into store's variable or local of the running frame, whose
// locals are at locals, after reading it as a number operand is read, and
// leaves the registers, the program counter on end.
KIV_FORCE_INLINE inline bool storeTextNumber(Engine& engine, const Instruction& store, const std::uint8_t* locals, double value, Address end)
{
    double old;
    if (store.op == Op::StoreTextNumberVariable) {
        std::uint8_t* const record = store.right.record;
        if (!variableNumber(record, old))
            return false;
        const Address at = variableRecordAddr(store.a) + variable::ValueOffset;
        engine.leaveTextNumberStore(operand::Number, old, at, at, end);
        std::memcpy(record + variable::ValueOffset, &value, sizeof value);
        return true;
    }
    if (!reads::localValue(locals, store.b, old))
        return false;
    const Address at = engine.frameAddr() + 8 * store.b;
    engine.leaveTextNumberStore(operand::Local, old, at, 0, end);
    // Last: a write into the code area may drop the entry that holds the program.
    engine.blocks().pokeDouble(at, value);
    return true;
}

// Stores the piece read last, or the pieces joined, into store's target, and
// leaves the registers, the program counter on end.
KIV_FORCE_INLINE inline bool storeTextPieces(Engine& engine, const Instruction& store, std::string_view piece, Address end)
{
    int slot;
    if (store.op == Op::StoreTextVariable) {
        const std::uint8_t* const record = store.right.record;
        slot = record[variable::SlotOffset];
        if (record[variable::KindOffset] != variable::KindText || !engine.plainStrVar(slot, record[variable::NumberOffset]))
            return false;
    } else if ((slot = textLocalSlot(engine, store.b)) < 0) {
        return false;
    }
    const std::string_view text = store.a == 1 ? std::string_view(engine.joinedText().bytes()) : piece;
    if (!engine.storesText(slot, text.size()))
        return false;
    // The registers of the last read, which the reads checked.
    const Instruction& last = (&store)[-1];
    int readSlot = 0;
    int readAlias = 0;
    if (last.op == Op::TextOfVariable) {
        readSlot = last.right.record[variable::SlotOffset];
        readAlias = last.right.record[variable::NumberOffset];
    } else if (last.op == Op::TextOfLocal) {
        readSlot = textLocalSlot(engine, last.b);
    }
    const Address operandAddress = store.dst == 1 ? static_cast<Address>(store.left.literal) : engine.OperandAddr;
    engine.leaveTextAssignment(last.op == Op::TextLiteral ? 254 : 255, readSlot, readAlias, operandAddress, end);
    engine.storeText(slot, text);
    return true;
}

} // namespace kiv::regs

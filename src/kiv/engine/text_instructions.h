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
#include "kiv/engine/operand_registers.h"
#include "kiv/engine/register_program.h"
#include "kiv/engine/text_parts.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace kiv::regs {

// The texts a text assignment's instructions read and keep, left unset
// until then: a run that reads none sets nothing up.
// A text element read also keeps its slot and its last index.
struct TextReads {
    static constexpr int Max = MaxTextOperands;
    static constexpr int Target = Max; // a text element target's read
    const char* data[Max + 1];
    std::size_t size[Max + 1];
    int slot[Max + 1];
    double index[Max + 1];

    KIV_FORCE_INLINE void keep(int k, std::string_view text)
    {
        data[k] = text.data();
        size[k] = text.size();
    }
    KIV_FORCE_INLINE std::string_view operator[](int k) const { return { data[k], size[k] }; }
};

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

// Appends piece to own, whose room grows as the texts' budget allows; false,
// own as it was, past the text limit or the budget.
KIV_FORCE_INLINE inline bool growText(const Engine& engine, base::Text& own, std::string_view piece)
{
    if (own.size() > engine.TextLimit || piece.size() > engine.TextLimit - own.size())
        return false;
    const std::size_t size = own.size() + piece.size();
    if (size <= own.capacity()) {
        own += piece;
        return true;
    }
    // The room grows as a string grows it, at least doubled, and is weighed at that;
    // the piece may lie in the room it leaves.
    const std::size_t room = std::max(size, 2 * own.capacity());
    if (!engine.textFits(base::textHeapCost(room), base::textHeapCost(own)))
        return false;
    base::Text larger;
    larger.reserve(room);
    larger += own;
    larger += piece;
    own.swap(larger);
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

// What the reads of a text assignment but its last leave, which the data
// instruction leave says (see TextLeave): OperandAddr, and ExprArrayAddr.
KIV_FORCE_INLINE inline Address leftAddress(const Engine& engine, const Instruction& leave)
{
    const auto at = static_cast<Address>(leave.left.literal);
    return leave.dst == AddressUnchanged ? engine.OperandAddr : leave.dst == AddressFixed ? at : engine.frameAddr() + 8 * at;
}
KIV_FORCE_INLINE inline Address leftArray(const Instruction& leave) { return static_cast<Address>(leave.right.literal); }

// Stores value into store's variable or local of the running frame, whose
// locals are at locals, after reading it as a number operand is read, and
// leaves the registers, the program counter on end.
[[gnu::noinline]] inline bool storeTextNumber(Engine& engine, const Instruction& store, const std::uint8_t* locals, double value, Address end)
{
    const Instruction& leave = (&store)[-1];
    double old;
    if (store.op == Op::StoreTextNumberVariable) {
        std::uint8_t* const record = store.right.record;
        if (!variableNumber(record, old))
            return false;
        const Address at = variableRecordAddr(store.a) + variable::ValueOffset;
        engine.leaveNumberRead(operand::Number, old, 0, at, at, leftArray(leave), leave.a != 0, end);
        std::memcpy(record + variable::ValueOffset, &value, sizeof value);
        return true;
    }
    if (!reads::localValue(locals, store.b, old))
        return false;
    const Address at = engine.frameAddr() + 8 * store.b;
    engine.leaveNumberRead(operand::Local, old, 0, 0, at, leftArray(leave), leave.a != 0, end);
    // Last: a write into the code area may drop the entry that holds the program.
    engine.blocks().pokeDouble(at, value);
    return true;
}

// The registers the last read leaves at ending a text assignment, at the
// instruction end, which the data instruction leave and that read precede;
// the program counter on end. r: the registers, element: the last numeric
// element read.
KIV_FORCE_INLINE inline void leaveLastRead(Engine& engine, const Instruction& at, const double* r, const TextReads& texts, Address element, Address end)
{
    const Instruction& leave = (&at)[-1];
    const Instruction& last = (&at)[-2];
    const Address address = leftAddress(engine, leave);
    const Address array = leftArray(leave);
    const bool elements = leave.a != 0;
    switch (last.op) {
    case Op::TextNumber:
        engine.leaveNumberRead(operand::Number, r[last.dst], 0, 0, address, array, elements, end);
        return;
    case Op::TextNumberOfVariable:
        engine.leaveNumberRead(operand::Number, r[last.dst], 0, address, address, array, elements, end);
        return;
    case Op::TextNumberOfLocal:
        engine.leaveNumberRead(operand::Local, r[last.dst], address, 0, address, array, elements, end);
        return;
    case Op::TextOfVariable:
        engine.leaveTextAssignment(255, last.right.record[variable::SlotOffset], last.right.record[variable::NumberOffset], address, array, elements, end);
        return;
    case Op::TextOfLocal:
        engine.leaveTextAssignment(255, textLocalSlot(engine, last.b), 0, address, array, elements, end);
        return;
    case Op::TextOfElement:
        engine.leaveElementRead(*reinterpret_cast<const LastReads*>(last.left.record), element, texts.slot[last.a], texts.index[last.a], end);
        return;
    default:
        engine.leaveTextAssignment(254, 0, 0, address, array, elements, end);
        return;
    }
}

// The text of end's target, which the interpreter reads in place, and its slot; nullptr when it does not.
KIV_FORCE_INLINE inline base::Text* targetText(Engine& engine, const Instruction& end, Op ofVariable, Op ofLocal, const TextReads& texts, int& slot)
{
    if (end.op == ofVariable) {
        const std::uint8_t* const record = end.right.record;
        slot = record[variable::SlotOffset];
        return record[variable::KindOffset] == variable::KindText ? engine.plainStrVar(slot, record[variable::NumberOffset]) : nullptr;
    }
    if (end.op == ofLocal) {
        slot = textLocalSlot(engine, end.b);
        return slot < 0 ? nullptr : &engine.StringSlots[slot];
    }
    slot = texts.slot[TextReads::Target];
    return engine.plainStrVar(slot, 0);
}

// Stores text 0, or the texts joined, into store's target.
[[gnu::noinline]] inline bool storeTextPieces(Engine& engine, const Instruction& store, const TextReads& texts, const double* r, Address element, Address end)
{
    int slot;
    if (!targetText(engine, store, Op::StoreTextVariable, Op::StoreTextLocal, texts, slot))
        return false;
    const std::string_view text = store.a == 1 ? std::string_view(engine.joinedText().bytes()) : texts[0];
    if (!engine.storesText(slot, text.size()))
        return false;
    leaveLastRead(engine, store, r, texts, element, end);
    engine.storeFittingText(slot, text);
    return true;
}

// J and I: appends the texts read to grow's target, a text that is the
// target read as it was (its room may move as it grows); nothing changed
// when a piece does not fit. The parts of I are in registers from dst on.
[[gnu::noinline]] inline bool growTarget(Engine& engine, const Instruction& grow, const TextReads& texts, const double* r, Address element, Address end)
{
    int slot;
    base::Text* const own = targetText(engine, grow, Op::GrowTextVariable, Op::GrowTextLocal, texts, slot);
    if (!own)
        return false;
    const bool parts = (grow.a & GrowParts) != 0;
    const int count = grow.a & ~GrowParts;
    const double* const bounds = r + grow.dst;
    const std::size_t grownFrom = own->size();
    unsigned ofTarget = 0;
    for (int k = 0; k < count; ++k)
        ofTarget |= (texts[k].data() == own->data() ? 1u : 0u) << k;
    for (int k = 0; k < count; ++k) {
        std::string_view piece = (ofTarget >> k & 1) != 0 ? std::string_view(own->bytes()).substr(0, grownFrom) : texts[k];
        if (parts && (piece = piecePart(piece, bounds[2 * k], bounds[2 * k + 1])).empty())
            continue;
        if (!growText(engine, *own, piece)) {
            own->resize(grownFrom);
            return false;
        }
    }
    leaveLastRead(engine, grow, r, texts, element, end);
    return true;
}

} // namespace kiv::regs

namespace kiv {

inline void Engine::leaveElementRead(const LastReads& reads, Address element, int slot, double index, Address end)
{
    // As a text element operand's read leaves them (see runDecodedTextOperandProgram).
    leaveLastReads(reads, element);
    ExprStrSlot = 0;
    OperandKind = 240;
    NumAccumulator = index;
    StrSlotIndex = slot;
    StrVarAlias = 0;
    SavedAddr = 0;
    AssignmentActive = 0;
    FixArgsFlag = 0;
    StrAccumulator.clear();
    ProgramCounter = end;
}

} // namespace kiv

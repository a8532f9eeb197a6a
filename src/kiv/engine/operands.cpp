// Decoding of operands and storing of results.

#include "kiv/engine/engine.h"

#include "base/memory_budget.h"
#include "base/text_cost.h"
#include "kiv/engine/script_window.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

namespace kiv {

// Indexed by the binding kind kept in StrVarBindings[alias][0], so the order of the rows is part
// of the contract. Row 0 stands for an unbound variable and has no names; GetStrVar and SetStrVar
// turn away kinds past 20 before they index.
const std::array<BindingTarget, 21>& bindingTargets()
{
    static const std::array<BindingTarget, 21> targets { {
        { nullptr, nullptr },
        { "comm", "Caption" }, { "Combo", "Text" }, { "TextBox", "Text" }, { "Label", "Caption" },
        { "List", "Text" }, { "CodeM", "Text" }, { "Text", "Text" }, { "Grid", "Text" },
        { "commf", "Caption" }, { "FComb", "Text" }, { "FTextBox", "Text" }, { "SkLabel", "Caption" },
        { "FList1", "Text" }, { "FCodeM", "Text" }, { "FText", "Text" }, { "FGrid", "Text" },
        { "Saisie", "Text" }, { "SSaisie", "Text" }, { "clList", "Text" }, { "fclList", "Text" },
    } };
    return targets;
}

// Runs the interpreter's evaluator at ProgramCounter. A number stays where EvalExpression leaves
// it; a text is announced by a nonzero ExprStrSlot and copied into StrAccumulator. False means
// that ScriptError is set.
bool Engine::evalExpressionOperand()
{
    // Cleared first, so that a nonzero slot afterwards can come from this evaluation alone and not
    // from an earlier text.
    ExprStrSlot = 0;
    EvalExpression();
    if (ScriptError != 0)
        return false;
    OperandKind = 240;
    if (ExprStrSlot != 0) {
        StrSlotIndex = ExprStrSlot;
        StrAccumulator = StringSlots[ExprStrSlot].bytes();
        ExprStrSlot = 0;
    }
    return true;
}

// The short way for common operands. False is answered before any register or ProgramCounter
// changes, so decodeOperand can start over on the same bytes and report what is wrong. True means
// the operand was taken, though an expression may still have set ScriptError.
bool Engine::readPlainOperand(int request)
{
    auto& mem = blocks();
    // Both bytes are checked at once, so each case below may read p[1] without a check of its own.
    const std::uint8_t* p = mem.codeRange(ProgramCounter, 2);
    if (!p)
        return false;
    switch (p[0]) {
    case operand::Number: {
        const std::uint8_t* literal = mem.codeRange(ProgramCounter + 1, sizeof(double));
        if (request != 2 || !literal)
            return false;
        double value;
        std::memcpy(&value, literal, sizeof value);
        setPlainRegisters(operand::Number, value, 0, 0);
        // The tag byte and the eight bytes of the double.
        ProgramCounter += 9;
        return true;
    }
    case operand::Local: {
        const Address local = m_frame.address + 8 * p[1];
        // Numbers from LocalCount on are text locals or errors, left to decodeOperand. Without a
        // direct pointer to the frame's locals the value is looked up by address: local 3 lies at
        // the frame's address + 24.
        const std::uint8_t* bytes = p[1] < operand::LocalCount ? m_frame.locals ? m_frame.locals + 8 * p[1] : mem.codeRange(local, sizeof(double)) : nullptr;
        if (!bytes)
            return false;
        double value;
        std::memcpy(&value, bytes, sizeof value);
        setPlainRegisters(operand::Local, value, local, 0);
        OperandAddr = local;
        ProgramCounter += 2;
        return true;
    }
    case operand::Variable: {
        if (p[1] == 0 || request == 3)
            return false;
        const Address record = variableRecordAddr(p[1]);
        const std::uint8_t* bytes = std::as_const(mem).data(record, variable::RecordSize);
        // An array, a text, or a numeric variable still marked Absent goes the long way;
        // decodeOperand reads the last as 0.
        if (bytes[variable::KindOffset] != variable::KindNumber || bytes[variable::SlotOffset] != operand::Number)
            return false;
        double value;
        std::memcpy(&value, bytes + variable::ValueOffset, sizeof value);
        // Set before the call below, which passes it on as the numeric record that StoreNumResult
        // later writes through.
        OperandAddr = record + variable::ValueOffset;
        setPlainRegisters(operand::Number, value, 0, OperandAddr);
        ProgramCounter += 2;
        return true;
    }
    case operand::Text: {
        // A literal ended in the code area; any other read is decodeOperand's.
        if (request != 3 || ScriptError != 0)
            return false;
        const auto bytes = std::as_const(mem).tail(ProgramCounter + 1);
        const auto* zero = static_cast<const std::uint8_t*>(std::memchr(bytes.data(), 0, bytes.size()));
        if (!zero)
            return false;
        const auto length = static_cast<std::size_t>(zero - bytes.data());
        setPlainRegisters(254, 0, 0, 0);
        OperandAddr = ProgramCounter + 1;
        // Appended into the emptied room: nothing to weigh for an overlap.
        StrAccumulator.clear();
        StrAccumulator.append(reinterpret_cast<const char*>(bytes.data()), length);
        // The tag, the characters and the closing zero: a two-character text moves ProgramCounter
        // by 4.
        ProgramCounter += static_cast<Address>(length) + 2;
        return true;
    }
    case operand::Expression: {
        // As decodeOperand runs it: from its decoded form, or interpreted when that cannot.
        const DecodedExpression* entry = m_decoded.find(ProgramCounter);
        if (!entry || entry->state != DecodedExpression::State::Decoded)
            return false;
        setPlainRegisters(operand::Expression, 0, 0, 0);
        // Decoded forms are found by the address of the tag byte, but evaluation starts after it,
        // so the step comes after the lookup.
        ++ProgramCounter;
        return runExpressionOperand(*entry);
    }
    default:
        return false;
    }
}

// Out of line, so that the plain reads above save no registers.
bool Engine::runExpressionOperand(const DecodedExpression& entry)
{
    // When the decoded form cannot run, the interpreter evaluates the same bytes. Its result is
    // not passed on, since the operand counts as taken either way; a failure shows in ScriptError.
    if (!runDecodedOperand(entry))
        evalExpressionOperand();
    return true;
}

// Reads one operand of any form and leaves it in the registers: the value, its kind, and where a
// result could be stored. Request 2 wants a number and 3 a text, but a text variable or text local
// is accepted under either. With readGlobalText false a text variable yields its slot and alias
// with an empty accumulator.
void Engine::decodeOperand(int request, bool readGlobalText)
{
    auto& mem = blocks();
    // The store registers start at 0 so that StoreNumResult cannot write to the place of an
    // earlier operand.
    StoreTargetAddr = 0;
    StrSlotIndex = 0;
    StrVarAlias = 0;
    NumAccumulator = 0;
    OperandKind = 0;
    SavedAddr = 0;
    m_numericRecord = 0;
    bool negate = false;

    // A second round happens just for a minus before a variable or local; negate then bars a
    // third.
    for (;;) {
        const std::uint8_t b = mem.peekByte(ProgramCounter++);
        OperandKind = b;
        switch (b) {
        case operand::Local: {
            const int n = mem.peekByte(ProgramCounter++);
            if (n < operand::LocalCount) {
                OperandAddr = StoreTargetAddr = m_frame.address + 8 * n;
                NumAccumulator = mem.peekDouble(OperandAddr);
                break;
            }
            // Text locals live in the string slots from CurrentProcKey + 245 on: with
            // CurrentProcKey 10, the third one (n = TextLocalBase + 2) is slot 257.
            const int slot = CurrentProcKey + 245 + (n - operand::TextLocalBase);
            if (n >= operand::TextLocalBase + operand::LocalCount || slot < 0 || slot >= string_slots::Count) {
                fail(error::WrongKind);
                return;
            }
            StrSlotIndex = slot;
            StrAccumulator = StringSlots[slot].bytes();
            OperandKind = 255;
            return;
        }
        case operand::Number:
            if (request != 2) {
                fail(error::WrongKind);
                return;
            }
            NumAccumulator = mem.peekDouble(ProgramCounter);
            ProgramCounter += 8;
            break;
        case operand::Text: {
            if (request != 3) {
                fail(error::WrongKind);
                return;
            }
            OperandAddr = ProgramCounter;
            const auto bytes = std::as_const(mem).tail(ProgramCounter);
            const auto* zero = bytes.empty() ? nullptr : static_cast<const std::uint8_t*>(std::memchr(bytes.data(), 0, bytes.size()));
            // With an error already pending the text is not copied, and ProgramCounter moves by a
            // single byte instead of past the text.
            if (ScriptError != 0) {
                ++ProgramCounter;
                return;
            }
            if (!zero) {
                // No end in the block: the read runs off its end and faults there.
                ProgramCounter += static_cast<Address>(bytes.size());
                mem.peekByte(ProgramCounter++);
                return;
            }
            StrAccumulator.assign(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(zero - bytes.data()));
            ProgramCounter += static_cast<Address>(zero - bytes.data()) + 1;
            OperandKind = 254;
            StrSlotIndex = 0;
            return;
        }
        case operand::SecondBankVariable:
            fail(error::WrongKind);
            return;
        case operand::Variable: {
            const int n = mem.peekByte(ProgramCounter++);
            if (n == 0) {
                fail(error::WrongKind);
                return;
            }
            const Address record = variableRecordAddr(n);
            OperandAddr = record + variable::ValueOffset;
            // Every record lies whole in the variable table.
            static_assert(255 * variable::RecordSize <= layoutOf(Block::VariableTable).size);
            const std::uint8_t* bytes = std::as_const(mem).data(record, variable::RecordSize);
            const std::uint8_t kind = bytes[variable::KindOffset];
            // A whole array leaves its descriptor's address in OperandAddr and both store
            // registers 0, so a number stored to it ends in WrongKind.
            if (kind == variable::KindNumericArray || kind == variable::KindTextArray)
                return;
            if (kind == variable::KindText) {
                // In a text record the marker's byte holds the slot number, and the byte at
                // NumberOffset selects the binding that may redirect the variable to a window
                // control.
                const int slot = bytes[variable::SlotOffset];
                StrSlotIndex = slot;
                OperandKind = 255;
                StrVarAlias = bytes[variable::NumberOffset];
                // Copied into the accumulator's own buffer: no new text is made for an unbound variable.
                if (!readGlobalText)
                    StrAccumulator.clear();
                else if (StrVarBindings[StrVarAlias][0] != 0)
                    StrAccumulator = GetStrVar(slot, StrVarAlias).bytes();
                else
                    StrAccumulator = StringSlots[slot].bytes();
                return;
            }
            if (request == 3) {
                fail(error::WrongKind);
                return;
            }
            // A numeric variable's bytes 11..19 read like a number literal.
            const std::uint8_t marker = bytes[variable::SlotOffset];
            // The kind becomes the record's marker, not Variable. Absent leaves the 0 set at the
            // start as the value.
            OperandKind = marker;
            if (marker == operand::Number)
                std::memcpy(&NumAccumulator, bytes + variable::ValueOffset, sizeof NumAccumulator);
            else if (marker != operand::Absent) {
                fail(error::WrongKind);
                return;
            }
            // Points at the value; the marker lies one byte before it, where StoreNumResult begins
            // writing.
            m_numericRecord = OperandAddr;
            break;
        }
        case operand::ArrayElement:
        case operand::Expression:
            if (b == operand::ArrayElement)
                --ProgramCounter; // the evaluator reads the F7 itself
            // The address handed over is that of the operand's first byte: for an expression
            // ProgramCounter has already passed it, for an element it was just moved back onto it.
            if (!expressionOperand(b == operand::Expression ? ProgramCounter - 1 : ProgramCounter))
                return;
            break;
        case operand::Minus: {
            const std::uint8_t next = mem.peekByte(ProgramCounter);
            if (next == operand::ArrayElement && !negate) {
                --ProgramCounter; // back onto the AE: the evaluator applies the minus
                if (!expressionOperand(ProgramCounter))
                    return;
                break;
            }
            if ((next == operand::Variable || next == operand::Local) && !negate) {
                negate = true;
                continue;
            }
            // A minus before anything else, a literal or another minus included, is refused here.
            fail(error::Syntax);
            return;
        }
        case operand::Absent:
            break;
        default:
            fail(error::WrongKind);
            return;
        }
        break;
    }
    if (ScriptError != 0)
        return;
    if (negate)
        NumAccumulator = -NumAccumulator;
}

// Evaluates count numbers into ArgValues from index 0, and at least one even when count is 0. A
// nonzero fix truncates toward zero: -2.7 gives -2. An error stops it with the earlier values
// already replaced.
void Engine::EvalNumArgs(int count, int fix)
{
    int i = 0;
    do {
        EvalOperand(2);
        if (ScriptError != 0)
            return;
        if (fix != 0)
            NumAccumulator = std::trunc(NumAccumulator);
        // Arguments past the array's end are still evaluated, which moves ProgramCounter over
        // them, but their values are not kept.
        if (i < static_cast<int>(ArgValues.size()))
            ArgValues[i] = NumAccumulator;
        ++i;
    } while (i < count);
}

// Reads the target operand itself, at ProgramCounter. The value comes as a parameter because that
// read overwrites NumAccumulator.
void Engine::StoreNumResult(double value)
{
    EvalOperand(2);
    if (ScriptError != 0)
        return;
    // Locals and other directly addressed numbers hold just the eight bytes of the value; a
    // variable leaves 0 here and goes through its record below, whose marker must be set too.
    const Address direct = StoreTargetAddr;
    StoreTargetAddr = 0;
    if (direct != 0) {
        blocks().pokeDouble(direct, value);
        return;
    }
    if (m_numericRecord == 0) {
        // Not a place for a number: a literal, a text, a whole array.
        fail(error::WrongKind);
        return;
    }
    // The marker byte and the value, written as one range of the record.
    if (std::uint8_t* slot = blocks().data(m_numericRecord - 1, 1 + sizeof value)) {
        // Turns an Absent variable into one that holds a number; without the marker later reads
        // would still give 0.
        slot[0] = operand::Number;
        std::memcpy(slot + 1, &value, sizeof value);
    }
}

// Unlike StoreNumResult it reads no operand: the slot and alias must still be those left by
// decoding the target, with no other operand decoded in between.
void Engine::StoreStrResult(base::TextView text)
{
    SetStrVar(StrSlotIndex, StrVarAlias, text);
}

// Gives the slot's own text when plainStrVar finds one, otherwise the bound control's. A slot out
// of range, a kind without a row, no run window or no such control text all give an empty text.
base::Text Engine::GetStrVar(int slot, int alias)
{
    if (const base::Text* plain = plainStrVar(slot, alias))
        return *plain;
    if (slot < 0 || slot >= string_slots::Count)
        return {};
    const int kind = StrVarBindings[alias][0];
    if (kind > 20 || !RunWindow)
        return {};
    const auto& target = bindingTargets()[kind];
    return base::Text(RunWindow->controlText(target.array, StrVarBindings[alias][1], target.property).value_or(std::string()));
}

namespace {

// Texts that cost less than this are stored without weighing all the others: they add at most
// this much a slot past the budget.
constexpr std::size_t WeighedTextCost = std::size_t { 1 } << 16;

}

// Tells whether a text of this cost may take the place of one costing replaced. Small texts and
// those that do not grow pass without the walk over all slots.
bool Engine::textFits(std::size_t cost, std::size_t replaced) const
{
    if (cost < WeighedTextCost || cost <= replaced)
        return true;
    const base::MemoryBudget& budget = base::memoryBudget(base::MemoryFamily::Texts);
    std::size_t held = budget.used();
    for (const base::Text& slot : StringSlots)
        held += base::textHeapCost(slot);
    // Cannot wrap, since cost is above replaced here. With a limit of 100 MB and 90 MB held,
    // replacing 20 MB by 35 MB adds 15 and is refused; by 28 MB adds 8 and fits.
    const std::size_t more = cost - replaced;
    // The first comparison keeps the subtraction in the second from going below zero.
    return held <= budget.limit() && more <= budget.limit() - held;
}

void Engine::storeText(int slot, base::TextView stored)
{
    if (slot < 0 || slot >= string_slots::Count)
        return;
    // Checked before the slot is touched, so a refused text leaves the old one in place.
    if (!storesText(slot, stored.size())) {
        fail(error::Capacity);
        return;
    }
    storeFittingText(slot, stored);
}

// The caller has checked the slot number and the size. What remains is to reuse the slot's room
// where sensible and to cope with a source that lies inside the slot itself.
void Engine::storeFittingText(int slot, base::TextView stored)
{
    const std::string_view text = stored.bytes(); // the slots hold bytes
    base::Text& own = StringSlots[slot];
    if (text.empty() && own.capacity() <= 2 * WeighedTextCost) {
        own.clear(); // emptied in its room
        return;
    }
    const char* const data = own.data();
    // Ordering pointers into unrelated buffers with the plain operators is unspecified;
    // std::less_equal gives a total order.
    const std::less_equal<const char*> atOrBefore;
    // Must precede the branches below: clearing the slot first would destroy the characters still
    // to be copied.
    if (atOrBefore(data, text.data()) && atOrBefore(text.data(), data + own.size())) {
        own.assign(stored); // a part of the slot's own text
    } else if (own.capacity() > 2 * std::max(text.size(), WeighedTextCost)) {
        // A 1,000,000-byte room is given up for a 100,000-byte text, being more than twice its
        // size; rooms up to 131,072 bytes are kept however short the text.
        base::keepText(own, text); // the room of a much longer text goes
    } else {
        own.clear();
        own += stored;
    }
}

void Engine::SetStrVar(int slot, int alias, base::TextView text)
{
    if (slot < 0 || slot >= string_slots::Count)
        return;
    // The range of alias is tested before it indexes StrVarBindings, so the order of these
    // conditions matters. Any one of them sends the text to the slot instead of a control.
    if (slot > variable::MaxNumber || BindingsOn == 0 || alias < 0 || alias > 255 || StrVarBindings[alias][0] == 0) {
        storeText(slot, text);
        return;
    }
    // A bound text bypasses storeText and its capacity check, so its length is limited here.
    if (text.size() > TextLimit) {
        fail(error::Capacity);
        return;
    }
    const int kind = StrVarBindings[alias][0];
    // Without a window or a row for the kind the text is dropped and no error is raised.
    if (kind > 20 || !RunWindow)
        return;
    const auto& target = bindingTargets()[kind];
    RunWindow->setControlText(target.array, StrVarBindings[alias][1], target.property, text.bytes());
}

} // namespace kiv

// Text assignments run from their decoded form: the target reached without
// the operand decoder, and the literals and plain variables their lists open
// with read as the interpreter reads them (text_operations.cpp), without
// decoding their bytes again. Any other operand, and any read that finds a
// variable of another kind than the one it asks for, is left to the
// interpreter.

#include "kiv/engine/engine.h"

#include <cstring>

namespace kiv {

namespace {

// F3, the length, FC, the target (F0 n or AF n), F2 and the letter.
constexpr int TextOperandsOffset = 8;

} // namespace

void Engine::decodeTextAssignment(DecodedExpression& entry, const std::uint8_t* bytes, std::int32_t length)
{
    using Kind = DecodedTextOperand::Kind;
    if (length < TextOperandsOffset)
        return;
    const std::uint8_t kind = bytes[4];
    const std::uint8_t n = bytes[5];
    if (kind == operand::Local && n >= operand::TextLocalBase && n < operand::TextLocalBase + operand::LocalCount) {
        entry.localTarget = true;
        entry.targetLocal = static_cast<std::uint8_t>(n - operand::TextLocalBase);
    } else if (kind == operand::Variable && n != 0) {
        entry.targetRecord = blocks().data(variableRecordAddr(n), variable::RecordSize);
        if (!entry.targetRecord)
            return;
        entry.targetNumber = n;
    } else {
        return;
    }
    const std::uint8_t letter = bytes[7];
    if (letter < 'A' || letter > 'Z')
        return;
    entry.textLetter = letter;
    const std::uint8_t* p = bytes + TextOperandsOffset;
    const std::uint8_t* const end = bytes + length;
    while (entry.textOperandCount < MaxTextOperands && end - p >= 2) {
        DecodedTextOperand& decoded = entry.textOperands[entry.textOperandCount];
        std::ptrdiff_t size = 2;
        if (p[0] == operand::Number && end - p >= 9) {
            decoded.kind = Kind::Number;
            std::memcpy(&decoded.literal, p + 1, sizeof decoded.literal);
            size = 9;
        } else if (p[0] == operand::Variable && p[1] != 0) {
            decoded.kind = Kind::Global;
            decoded.record = blocks().data(variableRecordAddr(p[1]), variable::RecordSize);
            if (!decoded.record)
                break;
        } else if (p[0] == operand::Local && p[1] < operand::TextLocalBase + operand::LocalCount) {
            decoded.kind = Kind::Local;
        } else if (p[0] == operand::Text) {
            const auto* zero = static_cast<const std::uint8_t*>(std::memchr(p + 1, 0, static_cast<std::size_t>(end - p - 1)));
            if (!zero)
                break;
            decoded.kind = Kind::Text;
            decoded.text = reinterpret_cast<const char*>(p + 1);
            decoded.length = static_cast<std::uint32_t>(zero - p - 1);
            size = zero + 1 - p;
        } else {
            break;
        }
        decoded.number = p[1];
        decoded.start = entry.start + static_cast<Address>(p - bytes);
        decoded.end = decoded.start + static_cast<Address>(size);
        p += size;
        ++entry.textOperandCount;
    }
    entry.state = DecodedExpression::State::Decoded;
    entry.fetch = DecodedExpression::Fetch::TextAssignment;
}

bool Engine::runDecodedTextAssignment(const DecodedExpression& entry)
{
    // The target as the operand decoder reads it; any other kind is left to the interpreter.
    int slot;
    int alias = 0;
    if (entry.localTarget) {
        slot = string_slots::textLocal(CurrentProcKey, entry.targetLocal);
        if (slot < 0 || slot >= string_slots::Count)
            return false;
    } else {
        if (entry.targetRecord[variable::KindOffset] != variable::KindText)
            return false;
        slot = entry.targetRecord[variable::SlotOffset];
        alias = entry.targetRecord[variable::NumberOffset];
        OperandAddr = variableRecordAddr(entry.targetNumber) + variable::ValueOffset;
    }
    // The entry may go while the operation runs: what is needed of it is read first.
    const Address statement = entry.start;
    const Address end = entry.decodedEnd;
    const std::uint8_t letter = entry.textLetter;
    ExprArrayAddr = 0;
    AssignmentActive = 0;
    StrAccumulator.clear();
    setTextRegisters(slot, alias);
    OperandKind = 255;
    ProgramCounter = statement + TextOperandsOffset;
    FixArgsFlag = 1;
    runTextOperation(letter, end, &entry);
    FixArgsFlag = 0;
    StrAccumulator.clear();
    AssignmentActive = 0;
    if (ScriptError == 0 && ProgramCounter != end)
        fail(error::WrongKind); // the bytes do not match the statement's length
    return true;
}

} // namespace kiv

/*
 * Decodes the record at an address and tells where the next one begins, so that a caller can walk
 * a procedure by following next until end is true. It runs nothing and leaves the program counter
 * alone. Both ways of reading, by pointer or through the memory blocks, follow the same layout and
 * must be changed together.
 */
#include "kiv/statements/flow/records.h"

#include "kiv/engine/engine.h"

namespace kiv {

namespace {

// Low byte first: the bytes 0x34 0x12 give 0x1234.
std::uint16_t lengthAt(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

} // namespace

Record recordAt(Engine& engine, Address address)
{
    MemoryBlocks& blocks = engine.blocks();
    Record record;
    // Records whose head lies whole in the code area are read there directly.
    if (const std::uint8_t* p = blocks.codeRange(address, 4)) {
        switch (p[0]) {
        case statement::Indent:
            record.next = address + 2;
            break;
        case statement::Assignment:
        case statement::Comment:
            // One kind byte and two length bytes come before the content: at address 100 a length
            // of 5 gives 108.
            record.next = address + 3 + lengthAt(p + 1);
            break;
        case statement::Statement:
            record.opcode = p[statement::OpcodeOffset];
            record.payload = address + statement::PayloadOffset;
            record.next = record.payload + lengthAt(p + statement::LengthOffset);
            break;
        default:
            return record;
        }
        record.end = false;
        return record;
    }
    if (!blocks.contains(address))
        return record;
    switch (blocks.peekByte(address)) {
    case statement::Indent:
        record.next = address + 2;
        break;
    case statement::Assignment:
    case statement::Comment:
        // The cast keeps lengths above 32767 positive: a stored -1 counts as 65535.
        record.next = address + 3 + static_cast<std::uint16_t>(blocks.peekInt16(address + 1));
        break;
    case statement::Statement:
        record.opcode = blocks.peekByte(address + statement::OpcodeOffset);
        record.payload = address + statement::PayloadOffset;
        record.next = record.payload + static_cast<std::uint16_t>(blocks.peekInt16(address + statement::LengthOffset));
        break;
    default:
        return record;
    }
    record.end = false;
    return record;
}

}

#include "kiv/statements/flow/records.h"

#include "kiv/engine/engine.h"

#include <cmath>

namespace kiv {

Record recordAt(Engine& engine, Address address)
{
    MemoryBlocks& blocks = engine.blocks();
    Record record;
    if (!blocks.contains(address))
        return record;
    switch (blocks.peekByte(address)) {
    case statement::Indent:
        record.next = address + 2;
        break;
    case statement::Assignment:
    case statement::Comment:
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

int truncatedInRange(double value, int low, int high)
{
    if (std::isnan(value) || value < low)
        return low;
    if (value > high)
        return high;
    return static_cast<int>(std::trunc(value));
}

bool compareByMode(int mode, double a, double b)
{
    switch (mode) {
    case 0: return a == b;
    case 1: return a != b;
    case 2: return a < b;
    case 3: return a <= b;
    case 4: return a > b;
    default: return a >= b;
    }
}

}

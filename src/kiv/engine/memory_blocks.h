#pragma once
// The engine's six fixed memory blocks in one address space.
//
// An address is a 32-bit number: the base of a block plus an offset into it.
// The bases lie far apart and none is 0, so address 0 names no byte (the
// interpreter uses a program counter of 0 for "stopped"). Every read, write,
// move and zero-fill is checked against the block its address falls in; an
// access that leaves its block reads 0, writes nothing and reports a fault.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kiv {

using Address = std::int32_t;

enum class Block : int { CompileBuffer, CodeArea, ProcedureTable, MoveBuffer, VariableTable, TableHeap };
inline constexpr int BlockCount = 6;

struct BlockLayout {
    Address base;
    std::int32_t size;
};

inline constexpr int BlockSpacingBits = 20; // one block per MiB of address space

constexpr BlockLayout layoutOf(Block block)
{
    constexpr std::array<std::int32_t, BlockCount> sizes {
        0x50001,  // CompileBuffer
        0x503E9,  // CodeArea
        385,      // ProcedureTable
        0x503E9,  // MoveBuffer
        15401,    // VariableTable
        0xFFFF,   // TableHeap
    };
    const int index = static_cast<int>(block);
    return { static_cast<Address>((index + 1) << BlockSpacingBits), sizes[index] };
}

inline constexpr Address CompileBufferAddr = layoutOf(Block::CompileBuffer).base;
inline constexpr Address CodeAreaBase = layoutOf(Block::CodeArea).base;
inline constexpr Address ProcTableAddr = layoutOf(Block::ProcedureTable).base;
inline constexpr Address MoveBufferAddr = layoutOf(Block::MoveBuffer).base;
inline constexpr Address VariableTableAddr = layoutOf(Block::VariableTable).base;
inline constexpr Address TableHeapAddr = layoutOf(Block::TableHeap).base;

// The parts in use, as the reset clears them.
inline constexpr std::int32_t CodeAreaSize = 0x50000;
inline constexpr std::int32_t ProcedureTableUsed = 384;
inline constexpr std::int32_t VariableTableUsed = 15400;
inline constexpr std::int32_t TableHeapUsed = 0xFFFE;
inline constexpr std::int32_t CompileBufferSize = layoutOf(Block::CompileBuffer).size;

// Procedure table: 64 entries of a 16-bit key (0 = free) and the 32-bit
// address of the procedure's header in the code area. Key k is entry k/10 - 1.
inline constexpr int ProcedureCount = 64;
inline constexpr int ProcedureEntrySize = 6;
inline constexpr int ProcedureEntryAddressOffset = 2;

constexpr Address procedureEntryAddr(int entry) { return ProcTableAddr + entry * ProcedureEntrySize; }
// Entry of a procedure key, or -1 when the key names no entry.
constexpr int procedureEntryOfKey(int key)
{
    const int block = key / 10;
    return (block >= 1 && block <= ProcedureCount) ? block - 1 : -1;
}

constexpr Address variableRecordAddr(int number) { return VariableTableAddr + (number - 1) * 30; }

class MemoryBlocks {
public:
    MemoryBlocks();

    // Called for every access that leaves its block (the address it tried).
    void setFaultHandler(std::function<void(Address)> handler) { m_faultHandler = std::move(handler); }

    // True when [address, address + length) lies inside one block.
    bool contains(Address address, std::int64_t length = 1) const;

    std::uint8_t peekByte(Address address);
    std::int16_t peekInt16(Address address);
    std::int32_t peekInt32(Address address);
    double peekDouble(Address address);

    // Writers round to the nearest integer, halves to even, and refuse (false,
    // nothing written) a value outside the width's range.
    bool pokeByte(Address address, double value);
    bool pokeInt16(Address address, double value);
    bool pokeInt32(Address address, double value);
    bool pokeDouble(Address address, double value);

    // Copies as if through a temporary buffer; both ranges must lie in a block.
    bool moveBlock(Address source, Address destination, std::int32_t length);
    // Writes zero 32-bit words from address while a whole word fits below
    // address + length (up to three trailing bytes stay).
    bool zeroBlock(Address address, std::int32_t length);

    // Raw views for bulk readers (the installer, the lister); empty on a fault.
    std::uint8_t* data(Address address, std::int32_t length);
    const std::uint8_t* data(Address address, std::int32_t length) const;

private:
    std::uint8_t* locate(Address address, std::int64_t length);
    const std::uint8_t* locate(Address address, std::int64_t length) const;
    void fault(Address address);

    std::array<std::vector<std::uint8_t>, BlockCount> m_blocks;
    std::function<void(Address)> m_faultHandler;
};

// Book-keeping kept with the blocks, shared by the installer and the interpreter.
struct EngineMemory {
    MemoryBlocks blocks;
    Address CodeAreaUsedEnd = 0;  // end of the installed code (0 until the first reset)
    Address CodeAreaLimit = 0;    // CodeAreaBase + CodeAreaSize after a reset
    std::int16_t CompiledProcedureCount = 0;
    std::int16_t LastProcedureKey = 0;
    Address TableHeapNext = 0;    // next free byte of the table heap
    Address TableHeapEnd = 0;
    std::array<std::string, 256> VariableNames; // lower-cased, by variable number
};

} // namespace kiv

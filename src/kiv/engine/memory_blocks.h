#pragma once

// The engine's six fixed memory blocks in one address space.
//
// An address is a 32-bit number: the base of a block plus an offset into it.
// The bases lie far apart and none is 0, so address 0 names no byte (the
// interpreter uses a program counter of 0 for "stopped"). Every read, write,
// move and zero-fill is checked against the block its address falls in; an
// access that leaves its block reads 0, writes nothing and reports a fault.

#include "kiv/engine/force_inline.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <string>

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
    bool contains(Address address, std::int64_t length = 1) const { return locate(address, length) != nullptr; }

    // Reads of the code area, where the interpreter reads most, take one comparison.
    std::uint8_t peekByte(Address address)
    {
        if (const int b = codeByte(address); b >= 0)
            return static_cast<std::uint8_t>(b);
        if (const auto* p = locate(address, 1))
            return *p;
        fault(address);
        return 0;
    }
    // The byte at address when it lies in the code area, else -1: the fetch
    // loop's read, one comparison; peekByte reads any other address.
    KIV_FORCE_INLINE int codeByte(Address address) const
    {
        const auto offset = static_cast<std::uint32_t>(address - CodeAreaStart);
        return offset < CodeAreaBytes ? m_codeBytes[offset] : -1;
    }
    // The bytes [address, address + length) when they lie in the code area, else nullptr.
    KIV_FORCE_INLINE const std::uint8_t* codeRange(Address address, std::uint32_t length) const
    {
        const auto offset = static_cast<std::uint32_t>(address - CodeAreaStart);
        return fitsIn(CodeAreaBytes, offset, length) ? m_codeBytes + offset : nullptr;
    }
    // The bytes [address, address + length) when they lie in the table heap, else nullptr.
    KIV_FORCE_INLINE const std::uint8_t* heapRange(Address address, std::uint32_t length) const
    {
        const auto offset = static_cast<std::uint32_t>(address - TableHeapStart);
        return fitsIn(TableHeapBytes, offset, length) ? m_heapBytes + offset : nullptr;
    }
    // The table heap's first byte, for readers that check their offsets into it.
    KIV_FORCE_INLINE const std::uint8_t* heapBytes() const { return m_heapBytes; }
    std::int16_t peekInt16(Address address) { return load<std::int16_t>(address); }
    std::int32_t peekInt32(Address address) { return load<std::int32_t>(address); }
    double peekDouble(Address address) { return load<double>(address); }

    // Writers round to the nearest integer, halves to even, and refuse (false,
    // nothing written) a value outside the width's range.
    bool pokeByte(Address address, double value);
    bool pokeInt16(Address address, double value);
    bool pokeInt32(Address address, double value);
    bool pokeDouble(Address address, double value)
    {
        // A local's or an element's write into the code area, where the interpreter writes most.
        if (std::uint8_t* p = unwatchedCodeRange(address, sizeof value)) {
            std::memcpy(p, &value, sizeof value);
            return true;
        }
        // An element's write into the table heap, which nothing watches.
        if (heapRange(address, sizeof value)) {
            const auto offset = static_cast<std::uint32_t>(address - TableHeapStart);
            noteWritten(TableHeapIndex, offset + sizeof value);
            std::memcpy(m_blocks[TableHeapIndex] + offset, &value, sizeof value);
            return true;
        }
        return pokeDoubleChecked(address, value);
    }
    // The offset past the table heap's furthest byte written or counted as
    // written (see countAsWritten).
    KIV_FORCE_INLINE std::int64_t heapWrittenEnd() const { return m_writtenEnd[TableHeapIndex]; }
    // A write of a number at bytes of the table heap (see heapBytes) that end
    // by heapWrittenEnd: nothing is noted.
    void storeHeapDouble(const std::uint8_t* at, double value)
    {
        std::memcpy(const_cast<std::uint8_t*>(at), &value, sizeof value);
    }
    // Counts [address, address + length) as written, its bytes unchanged: an
    // array's elements, which decoded writes then store without a note. False,
    // nothing counted, when the range leaves its block.
    bool countAsWritten(Address address, std::int32_t length);

    // Copies as if through a temporary buffer; both ranges must lie in a block.
    bool moveBlock(Address source, Address destination, std::int32_t length);
    // Writes zero 32-bit words from address while a whole word fits below
    // address + length (up to three trailing bytes stay).
    bool zeroBlock(Address address, std::int32_t length);

    // Raw views for bulk readers and writers (the installer, the lister);
    // empty on a fault. The writable view counts as a write of the whole range.
    std::uint8_t* data(Address address, std::int32_t length);
    const std::uint8_t* data(Address address, std::int32_t length) const { return locate(address, length); }
    // The bytes from address to the end of its block; empty outside the blocks.
    std::span<const std::uint8_t> tail(Address address) const
    {
        const auto index = static_cast<std::uint32_t>(address >> BlockSpacingBits) - 1u;
        if (index >= static_cast<std::uint32_t>(BlockCount))
            return {};
        const std::int64_t offset = address & ((1 << BlockSpacingBits) - 1);
        if (offset >= m_sizes[index])
            return {};
        return { m_blocks[index] + offset, static_cast<std::size_t>(m_sizes[index] - offset) };
    }

    // Bytes of the code area that something was decoded from. A write that
    // touches a watched byte calls the handler with the range written; the
    // handler unwatches what it drops.
    void setCodeWriteHandler(std::function<void(Address, std::int32_t)> handler) { m_codeWriteHandler = std::move(handler); }
    // A decoded statement's bytes are watched once; the bytes an SI skip
    // jumps over may be watched by several jumps, and are unwatched all at once.
    enum class CodeWatch : std::uint8_t { Decoded = 1, SkippedOver = 2 };
    // False, nothing watched, when the range leaves the code area or, for a
    // decoded statement, a byte of it is watched already.
    bool watchCode(Address address, std::int32_t length, CodeWatch watch = CodeWatch::Decoded);
    void unwatchCode(Address address, std::int32_t length, CodeWatch watch = CodeWatch::Decoded);
    // Counts the ranges watched so far: bytes found unwatched stay so while the count stays.
    std::uint32_t codeWatches() const { return m_watches; }
    // True when a watcher hears of a write into the code-area byte at address.
    bool codeByteWatched(Address address) const
    {
        const auto offset = static_cast<std::uint32_t>(address - CodeAreaStart);
        return m_watchedCount != 0 && offset < CodeAreaBytes && m_watched.get()[offset] != 0;
    }
    // The code-area bytes [address, address + length) for writes that no
    // watcher needs to hear of, else nullptr; they are counted as written.
    std::uint8_t* unwatchedCodeRange(Address address, std::uint32_t length)
    {
        const auto offset = static_cast<std::uint32_t>(address - CodeAreaStart);
        if (!fitsIn(CodeAreaBytes, offset, length))
            return nullptr;
        if (m_watchedCount != 0) {
            const std::uint8_t* flags = m_watched.get() + offset;
            std::uint64_t word = 0;
            if (length <= sizeof word) {
                // One read for a number's width, the commonest write.
                std::memcpy(&word, flags, length);
                if (word != 0)
                    return nullptr;
            } else if (std::any_of(flags, flags + length, [](std::uint8_t flag) { return flag != 0; })) {
                return nullptr;
            }
        }
        noteWritten(CodeAreaIndex, offset + length);
        return m_blocks[CodeAreaIndex] + offset;
    }
    // Counts the writes into the procedure table (a writable view counts as
    // one): what was found there holds while the count stays. Each write
    // calls the handler too.
    std::uint32_t procedureTableWrites() const { return m_procedureTableWrites; }
    void setProcedureTableWriteHandler(std::function<void()> handler) { m_procedureTableWriteHandler = std::move(handler); }

private:
    // Moves the furthest write of block index out to end, written only when it moves.
    void noteWritten(int index, std::int64_t end)
    {
        if (end > m_writtenEnd[index])
            m_writtenEnd[index] = end;
    }
    struct FreeBytes {
        void operator()(std::uint8_t* p) const { std::free(p); }
    };
    using Storage = std::unique_ptr<std::uint8_t[], FreeBytes>;
    static constexpr int CodeAreaIndex = static_cast<int>(Block::CodeArea);
    static constexpr int ProcedureTableIndex = static_cast<int>(Block::ProcedureTable);
    static constexpr Address CodeAreaStart = layoutOf(Block::CodeArea).base;
    static constexpr std::uint32_t CodeAreaBytes = layoutOf(Block::CodeArea).size;
    static constexpr int TableHeapIndex = static_cast<int>(Block::TableHeap);
    static constexpr Address TableHeapStart = layoutOf(Block::TableHeap).base;
    static constexpr std::uint32_t TableHeapBytes = layoutOf(Block::TableHeap).size;

    // True when [offset, offset + length) starts inside a block of size bytes
    // and ends in it: for a length known where it is called, one comparison.
    static constexpr bool fitsIn(std::uint32_t size, std::uint32_t offset, std::uint32_t length)
    {
        return length <= size && offset <= size - length && offset < size;
    }
    const std::uint8_t* locate(Address address, std::int64_t length) const
    {
        const auto index = static_cast<std::uint32_t>(address >> BlockSpacingBits) - 1u;
        if (index >= static_cast<std::uint32_t>(BlockCount) || length < 0)
            return nullptr;
        const std::int64_t offset = address & ((1 << BlockSpacingBits) - 1);
        if (offset + length > m_sizes[index])
            return nullptr;
        return m_blocks[index] + offset;
    }
    std::uint8_t* locateForWrite(Address address, std::int64_t length);
    bool pokeDoubleChecked(Address address, double value);
    void fault(Address address);

    template <typename T>
    T load(Address address)
    {
        T value {};
        const auto* p = codeRange(address, sizeof(T));
        if (p || (p = locate(address, sizeof(T)))) {
            static_assert(std::endian::native == std::endian::little, "memory blocks are little-endian");
            std::memcpy(&value, p, sizeof(T));
        } else {
            fault(address);
        }
        return value;
    }

    Storage m_storage; // the six blocks one after the other
    std::array<std::uint8_t*, BlockCount> m_blocks {};
    const std::uint8_t* m_codeBytes = nullptr; // m_blocks[CodeAreaIndex]
    const std::uint8_t* m_heapBytes = nullptr; // m_blocks[TableHeapIndex]
    std::array<std::int64_t, BlockCount> m_sizes {};
    std::array<std::int64_t, BlockCount> m_writtenEnd {}; // offset past the furthest byte ever written
    std::function<void(Address)> m_faultHandler;
    Storage m_watched; // one byte per code-area byte, allocated on the first watch
    std::int32_t m_watchedCount = 0;
    std::uint32_t m_watches = 0;
    std::uint32_t m_procedureTableWrites = 0;
    std::function<void(Address, std::int32_t)> m_codeWriteHandler;
    std::function<void()> m_procedureTableWriteHandler;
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
    // The name of each compiled procedure by block 1..64, from its "!" line
    // ("----" without one); nothing clears an entry.
    std::array<std::string, ProcedureCount + 1> ProcedureNames;
};

} // namespace kiv

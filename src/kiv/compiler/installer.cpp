/*
 * Copies the procedure in the compile buffer into the code area, shifts the procedures behind it,
 * and keeps table keys, code addresses and header keys in agreement. The buffer's key picks one of
 * three ways: append, replace or insert. Room is checked before anything moves, and renumber comes
 * last to repair the one irregular key an install can leave. Entry i must already hold key (i + 1)
 * × 10 on entry, because a key is turned straight into an entry index without a search.
 */
#include "kiv/compiler/installer.h"

#include "kiv/engine/bytecode.h"

#include <cstring>

namespace kiv {

namespace {

class ProcedureTableView {
public:
    explicit ProcedureTableView(MemoryBlocks& blocks)
        : m_blocks(blocks)
    {
    }

    int key(int entry) { return m_blocks.peekInt16(procedureEntryAddr(entry)); }
    Address address(int entry) { return m_blocks.peekInt32(procedureEntryAddr(entry) + ProcedureEntryAddressOffset); }

    void set(int entry, int key, Address address)
    {
        m_blocks.pokeInt16(procedureEntryAddr(entry), key);
        m_blocks.pokeInt32(procedureEntryAddr(entry) + ProcedureEntryAddressOffset, address);
    }

    // A new key in the table and in the procedure's header.
    void rekey(int entry, int key)
    {
        m_blocks.pokeInt16(procedureEntryAddr(entry), key);
        // The header is reached through the table's address, so that address must be right before
        // a key is changed.
        m_blocks.pokeInt16(address(entry) + header::KeyOffset, key);
    }

private:
    MemoryBlocks& m_blocks;
};

void moveCode(MemoryBlocks& blocks, Address from, Address to, std::int32_t length)
{
    if (length <= 0)
        return;
    std::uint8_t* area = blocks.data(CodeAreaBase, CodeAreaSize);
    // Source and target overlap when the shift is shorter than the moved run, hence memmove.
    std::memmove(area + (to - CodeAreaBase), area + (from - CodeAreaBase), static_cast<size_t>(length));
}

// Expects at most one irregular key, so the first repair ends the loop: 10, 15, 20 becomes 10, 20,
// 30.
void renumber(ProcedureTableView& table, int used)
{
    for (int entry = 0; entry < used; ++entry) {
        const int key = table.key(entry);
        if (key % 10 != 0) {
            table.rekey(entry, key / 10 * 10 + 10);
            for (int after = entry + 1; after < used; ++after)
                table.rekey(after, table.key(after) + 10);
            break;
        }
        // Closes the gap before an appended key: for 10, 20, 50 lower is 50 - 20 - 10 = 20, and 50
        // becomes 30.
        if (entry + 1 < used && table.key(entry + 1) > key + 10) {
            const int lower = table.key(entry + 1) - key - 10;
            for (int after = entry + 1; after < used; ++after)
                table.rekey(after, table.key(after) - lower);
            break;
        }
    }
    // Entry i must hold key (i + 1) × 10 to be found, the first entry too.
    const int shift = used > 0 ? table.key(0) - 10 : 0;
    // A first procedure with key 47 has become 50 above; shift is then 40 and it ends at 10.
    for (int entry = 0; shift != 0 && entry < used; ++entry)
        table.rekey(entry, table.key(entry) - shift);
}

}

std::int16_t installProcedure(EngineMemory& memory)
{
    MemoryBlocks& blocks = memory.blocks;
    ProcedureTableView table(blocks);
    const int key = blocks.peekInt16(CompileBufferAddr + header::KeyOffset);
    const std::int32_t size = blocks.peekInt16(CompileBufferAddr + header::SizeOffset);
    const int count = memory.CompiledProcedureCount;
    if (key < 1 || size < header::Size || memory.CodeAreaLimit == 0)
        return error::Capacity;

    Address target = 0;
    bool added = false;
    // With 3 procedures, keys 31 and 95 both append.
    if (count == 0 || key > count * 10) {
        target = memory.CodeAreaUsedEnd;
        if (target + size > memory.CodeAreaLimit || count >= ProcedureCount)
            return error::Capacity;
        memory.CodeAreaUsedEnd += size;
        table.set(count, key, target);
        added = true;
    } else {
        // Key 15 rounds to 20, which is entry 1: the new code goes in front of the procedure that
        // held 20.
        const int rounded = (key + 9) / 10 * 10;
        const int entry = rounded / 10 - 1;
        target = table.address(entry);
        if (key == rounded) {
            const std::int32_t oldSize = blocks.peekInt16(target + header::SizeOffset);
            const std::int32_t growth = size - oldSize;
            if (growth > 0 && memory.CodeAreaUsedEnd + growth > memory.CodeAreaLimit)
                return error::Capacity;
            // The tail is measured with the old end of the used area, so this runs before
            // CodeAreaUsedEnd changes.
            moveCode(blocks, target + oldSize, target + size, memory.CodeAreaUsedEnd - (target + oldSize));
            memory.CodeAreaUsedEnd += growth;
            if (growth < 0)
                std::memset(blocks.data(memory.CodeAreaUsedEnd, -growth), 0, static_cast<size_t>(-growth));
            for (int after = entry + 1; after < count; ++after)
                table.set(after, table.key(after), table.address(after) + growth);
        } else {
            if (memory.CodeAreaUsedEnd + size > memory.CodeAreaLimit || count >= ProcedureCount)
                return error::Capacity;
            moveCode(blocks, target, target + size, memory.CodeAreaUsedEnd - target);
            // Runs from the back so that an entry is read before it is overwritten.
            for (int after = count; after > entry; --after)
                table.set(after, table.key(after - 1), table.address(after - 1) + size);
            memory.CodeAreaUsedEnd += size;
            table.set(entry, key, target);
            added = true;
        }
    }
    std::uint8_t* destination = blocks.data(target, size);
    const std::uint8_t* source = blocks.data(CompileBufferAddr, size);
    if (destination && source)
        std::memcpy(destination, source, static_cast<size_t>(size));
    // Must follow the copy: rekey writes into installed headers, and the copy would bring the
    // buffer's key back.
    renumber(table, count + (added ? 1 : 0));
    if (added) {
        ++memory.CompiledProcedureCount;
        memory.LastProcedureKey = static_cast<std::int16_t>(memory.CompiledProcedureCount * 10);
    }
    return error::None;
}

}

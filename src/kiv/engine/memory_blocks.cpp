/*
 * Carves six zeroed blocks out of one allocation and checks each access against the block its
 * address falls in. Writes here go through locateForWrite, which moves the block's furthest
 * written offset, counts procedure table writes and tells the handlers before the caller stores
 * its bytes. zeroBlock relies on that offset to skip memory that is still zero, and the code watch
 * flags decide which writes into the code area reach the code write handler.
 */
#include "kiv/engine/memory_blocks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

namespace kiv {

namespace {

// The range is tested after rounding: for a byte 255.4 becomes 255 and fits, while 255.5 becomes
// 256 and is refused. NaN fails the negated test, so the cast sees only values in range.
bool roundToRange(double value, double low, double high, std::int64_t& out)
{
    const double rounded = std::nearbyint(value);
    if (!(rounded >= low && rounded <= high))
        return false;
    out = static_cast<std::int64_t>(rounded);
    return true;
}

// True when one of the flags is set; a double's eight in one load.
bool anyWatched(const std::uint8_t* flags, std::int64_t length)
{
    if (length == 8) {
        std::uint64_t word;
        std::memcpy(&word, flags, sizeof word);
        return word != 0;
    }
    return std::any_of(flags, flags + length, [](std::uint8_t flag) { return flag != 0; });
}

void storeLittleEndian(std::uint8_t* p, std::uint64_t value, int width)
{
    for (int i = 0; i < width; ++i)
        p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

} // namespace

MemoryBlocks::MemoryBlocks()
{
    // One calloc of the whole: its pages stay untouched until they are used.
    std::int64_t total = 0;
    for (int i = 0; i < BlockCount; ++i) {
        m_sizes[i] = layoutOf(static_cast<Block>(i)).size;
        total += m_sizes[i];
    }
    m_storage.reset(static_cast<std::uint8_t*>(std::calloc(static_cast<std::size_t>(total), 1)));
    if (!m_storage)
        throw std::bad_alloc();
    std::uint8_t* next = m_storage.get();
    for (int i = 0; i < BlockCount; ++i) {
        m_blocks[i] = next;
        next += m_sizes[i];
    }
    m_codeBytes = m_blocks[CodeAreaIndex];
    m_heapBytes = m_blocks[TableHeapIndex];
}

// The handlers run before the pointer is returned, so they still find the old bytes in place. A
// failed lookup returns null with nothing noted and no fault raised; raising it is left to the
// caller.
std::uint8_t* MemoryBlocks::locateForWrite(Address address, std::int64_t length)
{
    auto* p = const_cast<std::uint8_t*>(locate(address, length));
    if (!p)
        return p;
    // Block bases start at 1 << 20, hence the minus 1: address 0x200010 gives index 1, the code
    // area, and offset 0x10.
    const int index = (address >> BlockSpacingBits) - 1;
    const std::int64_t offset = p - m_blocks[index];
    noteWritten(index, offset + length);
    if (index == ProcedureTableIndex) {
        ++m_procedureTableWrites;
        if (m_procedureTableWriteHandler)
            m_procedureTableWriteHandler();
    }
    // A count above 0 also means that m_watched has been allocated, so the flags can be read
    // below.
    if (m_watchedCount == 0 || index != CodeAreaIndex)
        return p;
    if (anyWatched(m_watched.get() + offset, length) && m_codeWriteHandler)
        m_codeWriteHandler(address, static_cast<std::int32_t>(length));
    return p;
}

void MemoryBlocks::fault(Address address)
{
    if (m_faultHandler)
        m_faultHandler(address);
}

// Sets one flag bit per byte for the given kind of watch. A Decoded watch is all or nothing:
// overlap is looked for before the first bit is set.
bool MemoryBlocks::watchCode(Address address, std::int32_t length, CodeWatch watch)
{
    if (length <= 0 || (address >> BlockSpacingBits) - 1 != CodeAreaIndex)
        return false;
    const std::uint8_t* p = locate(address, length);
    if (!p)
        return false;
    const std::int64_t offset = p - m_blocks[CodeAreaIndex];
    if (!m_watched) {
        m_watched.reset(static_cast<std::uint8_t*>(std::calloc(static_cast<std::size_t>(m_sizes[CodeAreaIndex]), 1)));
        if (!m_watched)
            return false;
    }
    std::uint8_t* watched = m_watched.get() + offset;
    const auto bit = static_cast<std::uint8_t>(watch);
    if (watch == CodeWatch::Decoded && std::any_of(watched, watched + length, [bit](std::uint8_t flag) { return flag & bit; }))
        return false;
    for (std::int32_t i = 0; i < length; ++i) {
        // m_watchedCount counts bits, not bytes: a byte watched as Decoded and as SkippedOver
        // counts twice. Setting a bit again must not count, because unwatchCode takes it off once.
        if (!(watched[i] & bit)) {
            watched[i] |= bit;
            ++m_watchedCount;
        }
    }
    ++m_watches;
    return true;
}

// Clears only the bit of this kind, so a byte watched in the other way stays watched. Bytes
// without the bit are passed over, which keeps the count from falling below the bits still set.
void MemoryBlocks::unwatchCode(Address address, std::int32_t length, CodeWatch watch)
{
    if (!m_watched || length <= 0 || (address >> BlockSpacingBits) - 1 != CodeAreaIndex)
        return;
    const std::uint8_t* p = locate(address, length);
    if (!p)
        return;
    std::uint8_t* watched = m_watched.get() + (p - m_blocks[CodeAreaIndex]);
    const auto bit = static_cast<std::uint8_t>(watch);
    for (std::int32_t i = 0; i < length; ++i) {
        if (watched[i] & bit) {
            watched[i] &= static_cast<std::uint8_t>(~bit);
            --m_watchedCount;
        }
    }
}

bool MemoryBlocks::pokeByte(Address address, double value)
{
    std::int64_t v;
    if (!roundToRange(value, 0, 255, v))
        return false;
    auto* p = locateForWrite(address, 1);
    if (!p) {
        fault(address);
        return false;
    }
    *p = static_cast<std::uint8_t>(v);
    return true;
}

bool MemoryBlocks::pokeInt16(Address address, double value)
{
    std::int64_t v;
    if (!roundToRange(value, -32768, 32767, v))
        return false;
    auto* p = locateForWrite(address, 2);
    if (!p) {
        fault(address);
        return false;
    }
    // The cast keeps the two's complement bits, so -2 is stored as FE FF.
    storeLittleEndian(p, static_cast<std::uint64_t>(v), 2);
    return true;
}

bool MemoryBlocks::pokeInt32(Address address, double value)
{
    std::int64_t v;
    if (!roundToRange(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), v))
        return false;
    auto* p = locateForWrite(address, 4);
    if (!p) {
        fault(address);
        return false;
    }
    storeLittleEndian(p, static_cast<std::uint64_t>(v), 4);
    return true;
}

// Takes the writes that pokeDouble's two short cuts turn down, such as those into watched code
// bytes or other blocks. The value is stored bit for bit, without rounding or a range test.
bool MemoryBlocks::pokeDoubleChecked(Address address, double value)
{
    auto* p = locateForWrite(address, 8);
    if (!p) {
        fault(address);
        return false;
    }
    static_assert(std::endian::native == std::endian::little, "memory blocks are little-endian");
    std::memcpy(p, &value, sizeof value);
    return true;
}

bool MemoryBlocks::moveBlock(Address source, Address destination, std::int32_t length)
{
    const auto* from = locate(source, length);
    // The destination is looked up for writing only once the source is valid, so a bad source
    // notes no write and calls no write handler. The fault then names the source.
    auto* to = from ? locateForWrite(destination, length) : nullptr;
    if (!from || !to) {
        fault(from ? destination : source);
        return false;
    }
    std::memmove(to, from, static_cast<std::size_t>(length));
    return true;
}

bool MemoryBlocks::zeroBlock(Address address, std::int32_t length)
{
    const std::int64_t end = static_cast<std::int64_t>(address) + length;
    // Start of the last word to clear: from a block's base with length 10 it is base + 4, so span
    // is 8 and the last two bytes stay. When no word fits, the call succeeds before any range
    // check.
    const std::int64_t last = (end / 4) * 4 - 4;
    if (last < address)
        return true;
    const std::int64_t span = ((last - address) / 4 + 1) * 4;
    const auto* p = locate(address, span);
    if (!p) {
        fault(address);
        return false;
    }
    // Bytes past the furthest write ever made are still zero.
    const int index = (address >> BlockSpacingBits) - 1;
    const std::int64_t offset = p - m_blocks[index];
    // With a written end of 100, an offset of 40 and a span of 200, only 60 bytes are cleared. The
    // result is 0 or less when the range starts at or past the written end. This holds only while
    // every write is noted or lies below that end.
    const std::int64_t dirty = std::min(span, m_writtenEnd[index] - offset);
    if (dirty > 0)
        std::memset(locateForWrite(address, dirty), 0, static_cast<std::size_t>(dirty));
    return true;
}

// Moves the written end without calling a handler or raising a fault. Stores that skip the note
// depend on it, since zeroBlock would otherwise leave their bytes uncleared.
bool MemoryBlocks::countAsWritten(Address address, std::int32_t length)
{
    const std::uint8_t* p = locate(address, length);
    if (!p)
        return false;
    const int index = (address >> BlockSpacingBits) - 1;
    noteWritten(index, p - m_blocks[index] + length);
    return true;
}

// The handlers are told once, when the view is handed out; later stores through the same pointer
// do not call them again.
std::uint8_t* MemoryBlocks::data(Address address, std::int32_t length)
{
    auto* p = locateForWrite(address, length);
    if (!p)
        fault(address);
    return p;
}

} // namespace kiv

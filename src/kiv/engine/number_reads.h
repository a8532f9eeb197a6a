#pragma once
// Reads of numbers where the engine keeps them: a numeric variable's record,
// a local of the running frame, an element of a numeric array in the table
// heap, each found as the interpreter finds it; a read that answers false
// leaves the statement to the interpreter, which reports what is wrong.

#include "kiv/engine/bytecode.h"
#include "kiv/engine/force_inline.h"
#include "kiv/engine/memory_blocks.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kiv::reads {

// Kind and marker bytes of a record that holds a number: kind 0, then F1.
inline constexpr std::uint16_t NumberRecordState = variable::KindNumber | operand::Number << 8;
static_assert(variable::SlotOffset == variable::KindOffset + 1);

// True when a variable's record is a numeric one marked as holding a number.
KIV_FORCE_INLINE inline bool recordIsMarkedNumber(const std::uint8_t* record)
{
    std::uint16_t state;
    std::memcpy(&state, record + variable::KindOffset, sizeof state);
    return state == NumberRecordState;
}

// The value of a numeric variable's record, false when the interpreter must read it.
KIV_FORCE_INLINE inline bool recordValue(const std::uint8_t* record, double& value)
{
    if (recordIsMarkedNumber(record)) [[likely]] {
        std::memcpy(&value, record + variable::ValueOffset, sizeof value);
        return true;
    }
    const std::uint8_t kind = record[variable::KindOffset];
    if (kind == variable::KindNumericArray || kind == variable::KindTextArray || kind == variable::KindText)
        return false;
    const std::uint8_t marker = record[variable::SlotOffset];
    if (marker == operand::Number)
        std::memcpy(&value, record + variable::ValueOffset, sizeof value);
    else if (marker == operand::Absent)
        value = 0;
    else
        return false;
    return true;
}

// True when a numeric variable's record holds a number, as recordValue finds
// it, without reading the number: an assignment's target is checked so.
KIV_FORCE_INLINE inline bool recordHoldsNumber(const std::uint8_t* record)
{
    double unread;
    return recordValue(record, unread);
}

// The value of local n of the running frame, whose locals are at locals;
// false when the interpreter must read it (no locals: the frame does not lie
// whole in one block).
KIV_FORCE_INLINE inline bool localValue(const std::uint8_t* locals, int n, double& v)
{
    if (!locals) [[unlikely]]
        return false;
    std::memcpy(&v, locals + std::size_t { 8 } * n, sizeof v);
    return true;
}

// The bound of dimension d in the head of an array's block, read where it
// lies: copied out as a group, its pieces read back would wait on the copy.
KIV_FORCE_INLINE inline std::int16_t elementBound(const std::uint8_t* head, int d)
{
    std::int16_t b;
    std::memcpy(&b, head + 2 * d, sizeof b);
    return b;
}

// Past every 16-bit bound: an index is checked against it before it is truncated.
inline constexpr double WiderThanBounds = 32768.0;

// x truncated toward zero as an unsigned number: a negative whole part, NaN,
// an infinity and every x at or past 2^63 come out past every bound.
KIV_FORCE_INLINE inline std::uint64_t truncatedIndex(double x)
{
#if defined(__x86_64__) && defined(__SSE2__)
    // The conversion gives 2^63 for whatever it cannot hold.
    return static_cast<std::uint64_t>(_mm_cvttsd_si64(_mm_set_sd(x)));
#else
    return x > -1 && x < WiderThanBounds ? static_cast<std::uint64_t>(static_cast<std::int64_t>(x)) : ~std::uint64_t { 0 };
#endif
}

// True when value truncates to zero, as when |value| < 1: NaN does not.
KIV_FORCE_INLINE inline bool truncatesToZero(double value)
{
#if defined(__x86_64__) && defined(__SSE2__)
    // The conversion gives 2^63, not 0, for NaN and whatever it cannot hold.
    return _mm_cvttsd_si64(_mm_set_sd(value)) == 0;
#else
    return std::fabs(value) < 1;
#endif
}

// Index d of the indices, truncated toward zero, within 0 and its bound (at
// least 0), taken into k row by row: k = (bound[d] + 1) * k + index[d].
KIV_FORCE_INLINE inline bool indexWithin(const std::uint8_t* head, const double* indices, int d, std::int64_t& k)
{
    const std::uint64_t index = truncatedIndex(indices[d]);
    const auto bound = static_cast<std::uint64_t>(elementBound(head, d));
    if (index > bound)
        return false;
    k = k * static_cast<std::int64_t>(bound + 1) + static_cast<std::int64_t>(index);
    return true;
}

// The table heap's size: the end of an element read.
inline constexpr std::int64_t HeapReadEnd = layoutOf(Block::TableHeap).size;

// A numeric array's element at the count indices, 1 to 3 as the decoder
// gives them, found as the interpreter finds it, ending by the heap offset end (for a write, the heap's written end,
// which then needs no note): its bytes, its address into element. Nullptr
// when the interpreter must look (a text array, a count of indices that is
// not the array's, an index out of its bounds, a block outside the table
// heap, an array past end, which no array that TABLE made is).
KIV_FORCE_INLINE inline const std::uint8_t* elementAt(const MemoryBlocks& memory, const std::uint8_t* record, const double* indices, int count, Address& element, std::int64_t end = HeapReadEnd)
{
    // A numeric array (its kind, then 0 where a number has its marker) of
    // count dimensions, the descriptor's byte after the count 0 as TABLE
    // leaves it: one comparison.
    std::uint32_t state;
    std::memcpy(&state, record + variable::KindOffset, sizeof state);
    static_assert(variable::SlotOffset == variable::KindOffset + 1 && variable::ValueOffset == variable::KindOffset + 2);
    if (state != (variable::KindNumericArray | static_cast<std::uint32_t>(count) << 16))
        return nullptr;
    std::uint32_t block;
    std::memcpy(&block, record + variable::ValueOffset + 8, sizeof block);
    // An array's block lies in the table heap with room for its head and an
    // element at least; one elsewhere is the interpreter's to read. Its
    // offset taken in 64 bits, so that nothing widens it again.
    constexpr std::uint32_t HeapSize = HeapReadEnd;
    const std::uint64_t blockOffset = std::uint64_t { block } - TableHeapAddr;
    if (blockOffset > HeapSize - 6 - 8)
        return nullptr;
    const std::uint8_t* head = memory.heapBytes() + blockOffset;
    // An element that ends by end lies whole in the heap; its offset, 6 past
    // a multiple of 8, ends within the part in use too, as the interpreter
    // requires.
    static_assert((HeapSize - 8 - 6) / 8 * 8 + 6 + 8 <= TableHeapUsed);
    std::uint64_t k;
    if (count == 1) {
        // The bounds past the first at least 0, their sign bits tested at
        // once. The first read unsigned, with the array's last element ending
        // by end: that stands for its sign (one below 0 reads 32768 or more,
        // whose 8-byte elements reach past the heap) and, the index within the
        // bound, for the element's range.
        std::uint32_t others;
        std::memcpy(&others, head + 2, sizeof others);
        std::uint16_t bound;
        std::memcpy(&bound, head, sizeof bound);
        k = truncatedIndex(indices[0]);
        static_assert(HeapSize < 8 * 32768);
        if ((others & 0x8000'8000) != 0 || k > bound || static_cast<std::int64_t>(blockOffset + 8 * std::uint64_t { bound }) + 6 + 8 > end)
            return nullptr;
    } else {
        // Every bound at least 0, their sign bits tested at once; each index,
        // truncated toward zero, within 0 and its bound; the dimensions past
        // count take index 0.
        std::uint64_t heads;
        std::memcpy(&heads, head, sizeof heads);
        if ((heads & 0x8000'8000'8000) != 0)
            return nullptr;
        // Row by row, each index checked as a whole number against its own
        // bound: no conversion of the bound stands between the index and the
        // element.
        std::int64_t rows = 0;
        if (!indexWithin(head, indices, 0, rows) || !indexWithin(head, indices, 1, rows) || (count == 3 && !indexWithin(head, indices, 2, rows)))
            return nullptr;
        k = static_cast<std::uint64_t>(rows);
        if (static_cast<std::int64_t>(blockOffset) + 8 * rows + 6 + 8 > end)
            return nullptr;
    }
    const std::uint64_t offset = 6 + 8 * k;
    element = static_cast<Address>(block + offset);
    return head + offset;
}


} // namespace kiv::reads

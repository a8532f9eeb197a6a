#pragma once
// Reads of texts where the engine keeps them: an element of a text array,
// whose texts lie in the text slots, found as the interpreter finds it; a
// read that answers false leaves the operand to the interpreter, which
// reports what is wrong.

#include "kiv/engine/bytecode.h"
#include "kiv/engine/force_inline.h"
#include "kiv/engine/number_reads.h"

#include <cstdint>
#include <cstring>

namespace kiv::reads {

// The text slot of the element of the array at record whose count indices
// (as many as the array's dimensions) are at indices, each truncated toward
// zero within 0 and its bound; false when the record holds no text array of
// count dimensions, an index or a bound is out of range, or the slot lies
// outside the text slots.
KIV_FORCE_INLINE inline bool textElementSlot(const std::uint8_t* record, const double* indices, int count, int& slot)
{
    // A text array is an array record whose slot byte is 1; its descriptor
    // holds the dimensions, the first slot and three bounds.
    const std::uint8_t kind = record[variable::KindOffset];
    const std::uint8_t* const descriptor = record + variable::ValueOffset;
    if ((kind != variable::KindTextArray && kind != variable::KindNumericArray) || record[variable::SlotOffset] != 1 || descriptor[0] != count)
        return false;
    std::int16_t first;
    std::memcpy(&first, descriptor + 2, sizeof first);
    // Every bound is checked, those past count against index 0.
    std::int64_t k = 0;
    for (int d = 0; d < 3; ++d) {
        std::int16_t bound;
        std::memcpy(&bound, descriptor + 4 + 2 * d, sizeof bound);
        if (d >= count) {
            if (bound < 0)
                return false;
            continue;
        }
        const std::uint64_t index = truncatedIndex(indices[d]);
        if (bound < 0 || index > static_cast<std::uint64_t>(bound))
            return false;
        k = k * (bound + 1) + static_cast<std::int64_t>(index);
    }
    const std::int64_t at = first + k;
    if (at < 1 || at >= string_slots::Count)
        return false;
    slot = static_cast<int>(at);
    return true;
}

} // namespace kiv::reads

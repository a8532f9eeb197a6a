#pragma once
// What the text operations C, O and I find in a text, for the interpreter's
// operations and the register loop's instructions alike.

#include "base/number_text.h"
#include "base/text.h"
#include "kiv/engine/force_inline.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace kiv {

// O: the first count characters (1 to 4, the last repeated past the end) as
// one number, the first the highest byte, of two or four bytes signed; 0 for
// an empty text.
KIV_FORCE_INLINE inline double textCode(std::string_view text, double count)
{
    const auto n = static_cast<int>(clampedWhole(count, 1, 4));
    if (text.empty())
        return 0;
    std::uint32_t raw = 0;
    for (int i = 0; i < n; ++i)
        raw = (raw << 8) | static_cast<unsigned char>(text[std::min<std::size_t>(i, text.size() - 1)]);
    if (n == 2)
        return static_cast<std::int16_t>(raw);
    if (n == 4)
        return static_cast<std::int32_t>(raw);
    return raw;
}

// C: whether two texts are the same, letter case aside when caseless says so (1).
KIV_FORCE_INLINE inline bool sameTexts(std::string_view mine, std::string_view other, double caseless)
{
    return clampedWhole(caseless, 0, 1) != 0 ? base::equalsIgnoringCase(mine, other) : mine == other;
}

// I: the count characters of piece from start on (both from 1), as many as it holds.
KIV_FORCE_INLINE inline std::string_view piecePart(std::string_view piece, double start, double count)
{
    if (piece.empty())
        return {};
    const auto length = static_cast<std::int64_t>(piece.size());
    const std::int64_t from = clampedWhole(start, 1, 65535);
    const std::int64_t n = clampedWhole(count, 1, length);
    if (from > length)
        return {};
    return piece.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(std::min(n, length - from + 1)));
}

} // namespace kiv

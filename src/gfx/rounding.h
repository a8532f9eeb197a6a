#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace gfx {

// Nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4); NaN gives 0 and a
// value past the 64-bit range gives the end of the range it passed.
inline std::int64_t roundHalfEven(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= 9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::max();
    if (v < -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::nearbyint(v));
}

inline int roundToInt(double v)
{
    return static_cast<int>(roundHalfEven(v));
}

}

#pragma once

#include <cmath>
#include <cstdint>

namespace gfx {

// Nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
inline std::int64_t roundHalfEven(double v)
{
    return static_cast<std::int64_t>(std::nearbyint(v));
}

inline int roundToInt(double v)
{
    return static_cast<int>(roundHalfEven(v));
}

}

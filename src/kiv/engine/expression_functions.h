#pragma once
// The expression functions that read nothing but their arguments and take a
// few instructions, computed where they are called; Engine::evalFunction
// computes them through this one definition, and the others itself.

#include "base/number_text.h"
#include "kiv/engine/force_inline.h"

#include <cmath>
#include <cstdint>

namespace kiv {

// The remainder of MOD: a and x rounded, halves to even, to 32-bit whole
// numbers; x itself when either is outside 32 bits or x rounds to 0.
KIV_FORCE_INLINE inline double remainder32(double a, double x)
{
    // Whole numbers, the commonest, need no rounding.
    if (a >= -2147483648.0 && a <= 2147483647.0 && x >= -2147483648.0 && x <= 2147483647.0) {
        const auto ia = static_cast<std::int32_t>(a);
        const auto ix = static_cast<std::int32_t>(x);
        if (ia == a && ix == x)
            return ix == 0 ? x : ix == -1 ? 0 : static_cast<double>(ia % ix);
    }
    const auto ra = roundToInt32(a);
    const auto rb = roundToInt32(x);
    return !ra || !rb || *rb == 0 ? x : static_cast<double>(static_cast<std::int64_t>(*ra) % *rb);
}

// True when x is an even whole number (every double from 2^53 on is one, infinity too; NaN is none).
KIV_FORCE_INLINE inline bool isEven(double x)
{
    constexpr double FirstWithoutOdd = 9007199254740992.0; // 2^53
    if (!(std::fabs(x) < FirstWithoutOdd))
        return !std::isnan(x);
    const auto whole = static_cast<std::int64_t>(x);
    return static_cast<double>(whole) == x && (whole & 1) == 0;
}

// Function index of a and x into result; false for a function not computed here.
KIV_FORCE_INLINE inline bool plainFunction(int index, double a, double x, double& result)
{
    switch (index) {
    case 0: result = std::floor(x); return true;
    case 1: result = std::trunc(x); return true;
    case 4: result = std::fabs(x); return true;
    case 14: result = isEven(x) ? 1 : 0; return true;
    case 15: result = isEven(x) ? 0 : 1; return true;
    case 21: result = x > 0 ? 1 : (x < 0 ? -1 : 0); return true;
    case 22: result = x > a ? x : a; return true; // MAX: the larger
    case 23: result = x < a ? x : a; return true; // MIN: the smaller
    case 24: result = remainder32(a, x); return true;
    case 26: result = a == x ? 1 : 0; return true;
    default: return false;
    }
}

} // namespace kiv

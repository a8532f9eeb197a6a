#pragma once

// Sums and products whose NaN does not depend on the compiler.

#include "kiv/engine/force_inline.h"

namespace kiv {

// left + right and left * right with the right operand the destination: of
// two NaNs the processor keeps the destination's. The interpreter's sums and
// products and the decoded code's take these, so that both keep the same NaN
// whatever order the compiler would give the operands.
KIV_FORCE_INLINE inline double added(double left, double right)
{
#if defined(__x86_64__) && defined(__SSE2__)
    asm("addsd %1, %0" : "+x"(right) : "xm"(left));
    return right;
#else
    return left + right;
#endif
}

KIV_FORCE_INLINE inline double multiplied(double left, double right)
{
#if defined(__x86_64__) && defined(__SSE2__)
    asm("mulsd %1, %0" : "+x"(right) : "xm"(left));
    return right;
#else
    return left * right;
#endif
}

} // namespace kiv

/*
 * Runs VZEROUPPER after a one-time check for AVX, since processors without it fault on the
 * instruction.
 */
#include "render3d/vector_state.h"

namespace render3d {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

void ClearUpperVectorState()
{
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        __asm__ volatile("vzeroupper");
}

#else

void ClearUpperVectorState() {}

#endif

}

#pragma once

// Marks a step of the interpreter's inner loops, inlined into every caller.
// Under the address sanitizer the compiler chooses: forced there, the
// inlined copies take minutes to build, and the checks, not speed, are
// what such a build is for.
#if defined(__SANITIZE_ADDRESS__)
#define KIV_FORCE_INLINE
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIV_FORCE_INLINE
#endif
#endif
#ifndef KIV_FORCE_INLINE
#define KIV_FORCE_INLINE [[gnu::always_inline]]
#endif

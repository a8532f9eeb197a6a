#pragma once

// KIV_ADDRESS_SANITIZED: 1 in a build under the address sanitizer, 0 in any other.
#if defined(__SANITIZE_ADDRESS__)
#define KIV_ADDRESS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIV_ADDRESS_SANITIZED 1
#endif
#endif
#ifndef KIV_ADDRESS_SANITIZED
#define KIV_ADDRESS_SANITIZED 0
#endif

// Marks a step of the interpreter's inner loops, inlined into every caller.
// Under the address sanitizer the compiler chooses: forced there, the
// inlined copies take minutes to build, and the checks, not speed, are
// what such a build is for.
#if KIV_ADDRESS_SANITIZED
#define KIV_FORCE_INLINE
#else
#define KIV_FORCE_INLINE [[gnu::always_inline]]
#endif

// Time limits of tests. A limit shows that work is bounded (seconds where the unbounded work would take
// minutes or hours); it does not measure the machine. Code built with AddressSanitizer runs several times
// slower, so there the limits are scaled; what a test checks stays the same.
#pragma once

#include <chrono>

namespace testenv {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kTimeScale = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int kTimeScale = 4;
#else
inline constexpr int kTimeScale = 1;
#endif
#else
inline constexpr int kTimeScale = 1;
#endif

template <class Rep, class Period>
constexpr std::chrono::duration<Rep, Period> TimeLimit(std::chrono::duration<Rep, Period> limit) {
    return limit * kTimeScale;
}

} // namespace testenv

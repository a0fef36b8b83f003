#pragma once
// Arithmetic on numbers read from the store. A damaged or edited save can hold any 32-bit
// value, so none of these may overflow: an out-of-range level index matches no level, and a
// count or a coin total stops at the largest number the store holds rather than wrapping.
#include <cstdint>
#include <limits>

namespace state {

// `stored - first`, or -1 (no slot) when the difference does not fit in 32 bits.
constexpr int32_t slotFrom(int32_t stored, int32_t first) {
    const int64_t d = static_cast<int64_t>(stored) - first;
    return d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max()
               ? -1
               : static_cast<int32_t>(d);
}

// `a + b`, held at the ends of the 32-bit range.
constexpr int32_t addHeld(int32_t a, int32_t b) {
    const int64_t s = static_cast<int64_t>(a) + b;
    if (s > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (s < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(s);
}

} // namespace state

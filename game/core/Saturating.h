// Integer arithmetic on saved values that may hold anything: results stay inside 32 bits.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// `value` clamped into the 32-bit range.
inline int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

/// a + b without wrapping around.
inline int32_t SaturatingAdd(int32_t a, int64_t b) {
    return Saturate(static_cast<int64_t>(a) + b);
}

}  // namespace game

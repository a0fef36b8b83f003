#pragma once
// The career levels that have weather: clouds (on a device with enough memory) and rain.
#include <algorithm>
#include <array>
#include <cstdint>

namespace weather {

inline constexpr int kCloudMemoryMB = 1024;
inline constexpr std::array<int32_t, 10> kCloudLevels{4, 5, 7, 9, 10, 12, 14, 18, 21, 24};
inline constexpr std::array<int32_t, 8> kRainLevels{4, 7, 9, 10, 12, 14, 18, 21};

template <size_t N> bool listed(const std::array<int32_t, N>& levels, int32_t level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

} // namespace weather

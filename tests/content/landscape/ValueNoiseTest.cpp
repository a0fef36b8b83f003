#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "content/landscape/ValueNoise.h"

namespace content {
namespace {

// A noise object remembers the cells it sampled last; whatever it was asked before, every answer
// must be bit for bit the one a fresh object gives (the landscapes, and so the flights over them,
// depend on it).
TEST(ValueNoise, AnswersDoNotDependOnWhatWasAskedBefore) {
    constexpr uint64_t kSeed = 0x5eed;
    const ValueNoise reused(kSeed);
    std::vector<std::pair<float, float>> points;
    // A height-field scan (many samples per cell), a column, then jumps across cells and back,
    // negative coordinates and cell borders.
    for (int j = 0; j < 12; ++j)
        for (int i = 0; i < 12; ++i)
            points.emplace_back(0.13f * static_cast<float>(i), -0.07f * static_cast<float>(j));
    for (int i = 0; i < 6; ++i) // down a column: only the z cell changes
        for (int j = 0; j < 12; ++j)
            points.emplace_back(0.5f + 0.01f * static_cast<float>(i), 0.4f * static_cast<float>(j));
    for (float x : {5.0f, -3.25f, 5.0f, 4.999f, 1e4f, -1e4f, 0.0f, -0.0001f})
        points.emplace_back(x, 2.0f - x);
    for (const auto& [x, z] : points) {
        EXPECT_EQ(reused.sample(x, z), ValueNoise(kSeed).sample(x, z)) << x << " " << z;
        EXPECT_EQ(reused.fbm(x, z, 5), ValueNoise(kSeed).fbm(x, z, 5)) << x << " " << z;
        EXPECT_EQ(reused.ridged(x, z, 4), ValueNoise(kSeed).ridged(x, z, 4)) << x << " " << z;
        EXPECT_EQ(reused.fbm(x, z, 10), ValueNoise(kSeed).fbm(x, z, 10)) << "more layers than remembered";
    }
    EXPECT_NE(ValueNoise(kSeed).sample(0.5f, 0.5f), ValueNoise(kSeed + 1).sample(0.5f, 0.5f));
}

} // namespace
} // namespace content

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

// The grid answers are the point answers, bit for bit: dense grids (many samples per cell), a
// single row, negative and mixed coordinates, and a grid far sparser than its lattice.
TEST(ValueNoise, GridAnswersAreThePointAnswers) {
    auto axis = [](float from, float step, int n) {
        std::vector<float> v;
        for (int k = 0; k < n; ++k)
            v.push_back(from + step * static_cast<float>(k));
        return v;
    };
    struct Grid {
        std::vector<float> xs, zs;
    };
    const Grid grids[] = {
        {axis(-2.3f, 0.036f, 129), axis(-2.3f, 0.036f, 129)}, // a height field's, one octave
        {axis(-7.7f, 0.113f, 40), {3.7f}},                    // one row
        {axis(3.0f, -0.5f, 17), axis(-0.25f, 0.25f, 9)},      // descending, on cell borders
        {axis(-500.0f, 37.3f, 30), axis(200.0f, -41.9f, 20)}, // a cell or more between samples
        {{}, axis(0.0f, 1.0f, 3)},                            // nothing to answer
    };
    const ValueNoise noise(0xfeed);
    for (const Grid& g : grids) {
        const std::vector<float> sample = noise.sampleGrid(g.xs, g.zs), fbm = noise.fbmGrid(g.xs, g.zs, 5),
                                 ridged = noise.ridgedGrid(g.xs, g.zs, 4);
        ASSERT_EQ(sample.size(), g.xs.size() * g.zs.size());
        ASSERT_EQ(fbm.size(), sample.size());
        ASSERT_EQ(ridged.size(), sample.size());
        for (size_t j = 0; j < g.zs.size(); ++j)
            for (size_t i = 0; i < g.xs.size(); ++i) {
                const size_t k = j * g.xs.size() + i;
                const float x = g.xs[i], z = g.zs[j];
                EXPECT_EQ(sample[k], ValueNoise(0xfeed).sample(x, z)) << x << " " << z;
                EXPECT_EQ(fbm[k], ValueNoise(0xfeed).fbm(x, z, 5)) << x << " " << z;
                EXPECT_EQ(ridged[k], ValueNoise(0xfeed).ridged(x, z, 4)) << x << " " << z;
            }
    }
}

} // namespace
} // namespace content

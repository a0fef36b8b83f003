#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/DynamicResolution.h"

using engine::DynamicResolution;

namespace {
constexpr double kPeriod = 1.0 / 60.0;

// Frames whose busy time follows the pixels drawn: `fixed` plus `pixels` at scale 1.
float settle(DynamicResolution& d, double fixed, double pixels, int frames = 600) {
    for (int i = 0; i < frames; ++i) {
        const double s = d.scale();
        d.update(fixed + pixels * s * s, kPeriod);
    }
    return d.scale();
}

bool wholeStep(float s) {
    const float steps = (DynamicResolution::kMax - s) / DynamicResolution::kStep;
    return std::fabs(steps - std::round(steps)) < 1e-4f;
}
} // namespace

TEST(DynamicResolutionTest, ASlowMachineDrawsFewerPixelsUntilTheFrameFitsAndAFastOneGoesBackToFull) {
    DynamicResolution d;
    // 30 ms of which 26 are pixels: the scale that fits 60 fps is about 0.7.
    const float slow = settle(d, 0.004, 0.026);
    EXPECT_LT(slow, 0.85f);
    EXPECT_GE(slow, DynamicResolution::kMin);
    EXPECT_TRUE(wholeStep(slow)) << slow;
    EXPECT_LT(0.004 + 0.026 * slow * slow, kPeriod) << "it settled where the frame still misses";

    // The same scene on a machine with room to spare climbs back to full size.
    EXPECT_FLOAT_EQ(settle(d, 0.002, 0.006), DynamicResolution::kMax);

    // Far too slow even at the floor: it stops there.
    DynamicResolution hopeless;
    EXPECT_FLOAT_EQ(settle(hopeless, 0.040, 0.060), DynamicResolution::kMin);
}

TEST(DynamicResolutionTest, HitchesAndTheFirstFramesDoNotMoveIt) {
    DynamicResolution d;
    for (int i = 0; i < 10; ++i) // shader builds at start-up
        d.update(0.050, kPeriod);
    EXPECT_FLOAT_EQ(d.scale(), 1.0f);
    for (int i = 0; i < 300; ++i) // a fast game with a scene load now and then
        d.update(i % 50 == 0 ? 0.5 : 0.008, kPeriod);
    EXPECT_FLOAT_EQ(d.scale(), 1.0f);
    EXPECT_FLOAT_EQ(d.update(0.010, 0.0), 1.0f); // no period: nothing to aim at
}

TEST(DynamicResolutionTest, ALowerScaleThatCostsWhatItSavesIsGivenUp) {
    // 20 ms at full size, of which 16 are pixels, but drawing below full size adds a 10 ms copy
    // to the window: every lower scale is as slow or slower.
    DynamicResolution d;
    int below = 0;
    for (int i = 0; i < 1200; ++i) {
        const double s = d.scale();
        d.update(0.004 + (s < 1.0 ? 0.010 : 0.0) + 0.016 * s * s, kPeriod);
        if (i >= 300 && d.scale() < 1.0f) ++below;
    }
    EXPECT_FLOAT_EQ(d.scale(), DynamicResolution::kMax);
    EXPECT_LT(below, 90) << "it kept trying lower scales that bought nothing";

    // With a cheap copy the same frames are worth scaling down for.
    DynamicResolution cheap;
    for (int i = 0; i < 1200; ++i) {
        const double s = cheap.scale();
        cheap.update(0.004 + (s < 1.0 ? 0.001 : 0.0) + 0.016 * s * s, kPeriod);
    }
    EXPECT_LT(cheap.scale(), 0.95f);
}

TEST(DynamicResolutionTest, ACopyThatOnlyDeepScalesEarnBackIsPaidForWithTheSmallestAndItStays) {
    // 24 ms at full size; below it a 6 ms copy: 0.85 is no faster than full size, 0.6 is.
    DynamicResolution d;
    int changes = 0;
    float last = d.scale();
    for (int i = 0; i < 1200; ++i) {
        const double s = d.scale();
        d.update(0.004 + (s < 1.0 ? 0.006 : 0.0) + 0.020 * s * s, kPeriod);
        if (i >= 600 && d.scale() != last) ++changes;
        last = d.scale();
    }
    EXPECT_LE(d.scale(), 0.7f);
    EXPECT_LE(changes, 2) << "it swings between scales";
}

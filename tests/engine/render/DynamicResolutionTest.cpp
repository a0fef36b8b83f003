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

namespace {
// A scene as the frame times it gives at each scale (1.0, 0.95, ... 0.6), in ms.
struct Trace {
    const char* name;
    double ms[9];
    double jitter;  // each frame off by up to this share, either way
    double spike;   // every tenth frame this many times as long (slow frames)
    float expected; // where it must end
    int maxChanges; // scale changes allowed after it first settled (frame 600 on, of 3000)
};

struct Flight {
    float final;
    int changes;   // from frame 600 on
    int elsewhere; // frames from 600 on at another scale than the expected one
};

Flight fly(const Trace& t, int frames = 3000) {
    DynamicResolution d;
    uint32_t seed = 12345;
    int changes = 0, elsewhere = 0;
    float last = d.scale();
    for (int i = 0; i < frames; ++i) {
        const int at = int(std::lround((DynamicResolution::kMax - d.scale()) / DynamicResolution::kStep));
        seed = seed * 1664525u + 1013904223u;
        const double noise = (double(seed >> 8) / double(1u << 24) * 2.0 - 1.0) * t.jitter;
        const double slow = i % 10 == 0 ? t.spike : 1.0;
        d.update(t.ms[at] * 0.001 * slow * (1.0 + noise), kPeriod);
        if (i >= 600 && d.scale() != last) ++changes;
        if (i >= 600 && std::fabs(d.scale() - t.expected) > 1e-4f) ++elsewhere;
        last = d.scale();
    }
    return {d.scale(), changes, elsewhere};
}
} // namespace

TEST(DynamicResolutionTest, ItKeepsTheHighestScaleThatMeetsTheFrameRateAndOnlyAScaleThatPays) {
    const Trace traces[] = {
        // The copy up costs more than any smaller picture saves: 0.6 is slower than full size.
        // Tried again after a while, then after twice as long (two tries of three changes).
        {"lower scales slower", {20, 21, 21, 21, 20.8, 20.6, 20.5, 20.4, 20.5}, 0.0, 1.0, 1.0f, 6},
        {"lower scales slower, noisy", {20, 21, 21, 21, 20.8, 20.6, 20.5, 20.4, 20.5}, 0.08, 1.0, 1.0f, 6},
        // Full size misses, 0.9 still misses, 0.85 meets: it settles there, not lower.
        {"0.85 meets", {19, 17.5, 16.4, 15, 14, 13, 12.2, 11.5, 11}, 0.0, 1.0, 0.85f, 0},
        {"0.85 meets, noisy", {19, 17.5, 16.4, 15, 14, 13, 12.2, 11.5, 11}, 0.08, 1.0, 0.85f, 0},
        // Only the smallest pictures earn the copy back: 0.85 is no faster, 0.6 is.
        {"only deep scales pay", {24, 24.3, 24.6, 24.4, 22, 20, 18.5, 17.2, 15.2}, 0.05, 1.0, 0.6f, 0},
        // 0.8 leaves room to spare but 0.85 misses: a step up is tried now and then, not
        // every few frames.
        {"room below, a miss above", {24, 22, 20, 16.5, 10.5, 10, 9.5, 9, 8.5}, 0.05, 1.0, 0.8f, 4},
        // The mean fits at full size, the slow frames (every tenth, twice as long) do not.
        {"slow frames at full size", {12, 11.2, 10.5, 9.8, 9.2, 8.6, 8.0, 7.5, 7.0}, 0.0, 2.2, 0.85f, 0},
    };
    for (const Trace& t : traces) {
        SCOPED_TRACE(t.name);
        const Flight r = fly(t);
        EXPECT_FLOAT_EQ(r.final, t.expected);
        EXPECT_LE(r.changes, t.maxChanges) << "it swings between scales";
        EXPECT_LT(r.elsewhere, 2400 / 10) << "it spent more than a tenth of the flight on tries";
    }
}

TEST(DynamicResolutionTest, AScaleGivenUpIsTriedAgainWhenTheSceneGetsHeavier) {
    // Light enough at first that only the copy's price shows below full size; then the scene
    // doubles its pixel work, and a lower scale pays.
    DynamicResolution d;
    for (int i = 0; i < 400; ++i) {
        const double s = d.scale();
        d.update(0.004 + (s < 1.0 ? 0.008 : 0.0) + 0.013 * s * s, kPeriod);
    }
    EXPECT_FLOAT_EQ(d.scale(), 1.0f);
    for (int i = 0; i < 300; ++i) {
        const double s = d.scale();
        d.update(0.004 + (s < 1.0 ? 0.008 : 0.0) + 0.026 * s * s, kPeriod);
    }
    EXPECT_LE(d.scale(), 0.7f) << "it kept the memory of a lighter scene";
}

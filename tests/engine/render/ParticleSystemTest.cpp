/*
 * Checks particle counts over time, bursts, pausing and world-space motion by stepping the runtime
 * in fixed frames of a fiftieth of a second. Emitters are set up through one helper and then
 * advanced by seconds or single frames, so expected counts follow from rate, lifetime and elapsed
 * time. Counts that depend on emission rate allow a difference of one particle.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 50.0;

class ParticleSystemTest : public ::testing::Test {
  protected:
    ParticleSystem& make(float rate, float lifetime, bool loop = true, float duration = 5.0f,
                         bool playOnAwake = true) {
        auto& go = GameObject::create("Emitter");
        // The object stays inactive while it is configured, so that the system wakes with its
        // final settings, including whether it plays on awake.
        go.setActive(false);
        auto& ps = go.addComponent<ParticleSystem>();
        ps.setPlayOnAwake(playOnAwake);
        ps.setEmissionRate(rate);
        ps.setStartLifetime(lifetime);
        ps.setLoop(loop);
        ps.setDuration(duration);
        go.setActive(true);
        return ps;
    }
    Runtime runtime;
};

// Counts follow rate x lifetime: growing while the first particles live, then steady.
TEST_F(ParticleSystemTest, CountsOverTimeFollowRateAndLifetime) {
    auto& ps = make(20.0f, 1.0f);
    runtime.advanceFrames(1, kFrame);
    EXPECT_TRUE(ps.isPlaying()) << "plays on awake";
    // One frame has already run, so it is taken off to reach 0.5 s in total: 20 per second gives
    // 10 particles.
    runtime.advanceSeconds(0.5 - kFrame, kFrame);
    EXPECT_NEAR(ps.particleCount(), 10, 1);
    runtime.advanceSeconds(2.0, kFrame);
    // From one lifetime on, deaths balance births at 20 x 1 = 20.
    EXPECT_NEAR(ps.particleCount(), 20, 1);
    ps.stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_GT(ps.particleCount(), 0) << "stopping lets the living ones play out";
    // Slightly more than the lifetime of 1 s, so the youngest particle has died too.
    runtime.advanceSeconds(1.05, kFrame);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleSystemTest, OneShotBurstsNonLoopingEndAndCap) {
    auto& ps = make(0.0f, 0.5f, false, 1.0f, false);
    ps.addBurst(0.0f, 30);
    ps.addBurst(0.6f, 5);
    runtime.advanceFrames(1, kFrame);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);
    ps.play();
    EXPECT_EQ(ps.particleCount(), 30) << "time-zero burst goes out on play";
    runtime.advanceSeconds(0.7, kFrame);
    EXPECT_EQ(ps.particleCount(), 5) << "first burst died at 0.5 s, second came at 0.6 s";
    // The second burst dies at 1.1 s and the cycle ends at 1 s; the clock is now at 1.7 s.
    runtime.advanceSeconds(1.0, kFrame);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying()) << "a one-shot system ends with its cycle";

    ps.setMaxParticles(8);
    // The system has ended, yet a direct emit still works and is cut to the maximum of 8.
    ps.emit(100);
    EXPECT_EQ(ps.particleCount(), 8);
}

TEST_F(ParticleSystemTest, PausedTimeFreezesAndDeactivationClears) {
    auto& ps = make(10.0f, 2.0f);
    runtime.advanceSeconds(1.0, kFrame);
    int n = ps.particleCount();
    Time::setTimeScale(0.0f);
    runtime.advanceSeconds(1.0, kFrame);
    EXPECT_EQ(ps.particleCount(), n);
    // Time scale is set globally, so it is put back to normal before the remaining steps.
    Time::setTimeScale(1.0f);
    ps.gameObject().setActive(false);
    EXPECT_EQ(ps.particleCount(), 0);
    ps.gameObject().setActive(true);
    EXPECT_TRUE(ps.isPlaying()) << "plays on awake again when shown";
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindAMovingEmitter) {
    auto& ps = make(0.0f, 5.0f);
    // Without speed, and from a point shape, the particle starts exactly at the emitter and stays
    // there, so its position shows only the effect of the simulation space.
    ps.setStartSpeed(0.0f);
    ps.setShape(ParticleShape::Point);
    ps.setSimulationSpace(ParticleSimulationSpace::World);
    ps.transform().setPosition({100, 0, 0});
    runtime.advanceFrames(1, kFrame);
    ps.emit(1);
    ps.transform().setPosition({200, 0, 0});
    runtime.advanceFrames(1, kFrame);
    ASSERT_EQ(ps.particleCount(), 1);
    EXPECT_NEAR(ps.particles()[0].position.x, 100.0f, 1e-3f);

    ps.setGravityModifier(1.0f);
    runtime.advanceSeconds(1.0, kFrame);
    // A fall of one second from rest at 9.8 per second squared covers about 4.9, so the limit of
    // -4 leaves room for stepping error.
    EXPECT_LT(ps.particles()[0].position.y, -4.0f) << "gravity pulls world particles down";
}

} // namespace

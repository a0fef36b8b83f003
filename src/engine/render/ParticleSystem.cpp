/*
 * Emits, moves and retires particles on the CPU. Enabling registers the system for drawing and may
 * start it, and each update passes the frame time to simulate(). That moves the living particles,
 * then walks the emission cycle and calls spawn() for the steady rate and the bursts. play() and
 * emit() create particles through spawn() too, so the particle limit and the check for a watched
 * run sit in one place.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr float kTau = 6.28318530718f;
} // namespace

ParticleSystem::ParticleSystem() = default;
ParticleSystem::~ParticleSystem() {
    RenderRegistry::remove<ParticleSystem>(this);
}

void ParticleSystem::onEnable() {
    RenderRegistry::add<ParticleSystem>(this);
    if (playOnAwake_) play();
}

void ParticleSystem::onDisable() {
    RenderRegistry::remove<ParticleSystem>(this);
    stop(true);
}

void ParticleSystem::onUpdate() {
    simulate(Time::deltaTime());
}

Color ParticleSystem::colorOverLifetime(float t) const {
    return Color::lerp(colorFrom_, colorTo_, t);
}

void ParticleSystem::play() {
    // Calling this while still emitting changes nothing. A one-shot whose cycle has ended is no
    // longer emitting, so it starts again.
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
    // Bursts at time 0 go out at once, so a one-shot explosion shows on the frame it is played.
    for (const ParticleBurst& b : bursts_)
        if (b.time <= 0.0f) spawn(b.count);
}

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    emitting_ = false;
    if (clearParticles) particles_.clear();
}

void ParticleSystem::emit(int n) {
    spawn(n);
}

// A xorshift generator: a state of zero would stay zero for ever, which is why setRandomSeed()
// replaces 0 by 1. The low 24 bits fit a float exactly, so the result is at least 0 and below 1.
float ParticleSystem::random01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return float(rng_ & 0xffffffu) / float(0x1000000u);
}

void ParticleSystem::spawn(int n) {
    if (n <= 0 || int(particles_.size()) >= maxParticles_) return;
    // Particles are only ever looked at: a run nobody watches makes none (the cycle, bursts
    // and playing state still keep their time).
    if (Runtime::exists() && !Runtime::current().watched()) return;
    // Before the object is awake its transform is not used, and positions stay as the shape gives
    // them.
    const bool world = space_ == ParticleSimulationSpace::World && awoken();
    // The emitter's pose once for the whole batch, not once per particle.
    Matrix4x4 toWorld = Matrix4x4::identity();
    Quaternion turn = Quaternion::identity();
    if (world) {
        toWorld = transform().localToWorldMatrix();
        turn = transform().rotation();
    }
    for (int i = 0; i < n && int(particles_.size()) < maxParticles_; ++i) {
        // Scales a value by a random factor around 1: a variation of 0.5 turns 4 into something
        // from 2 to 6.
        auto vary = [&](float v) { return v * (1.0f + variation_ * (random01() * 2.0f - 1.0f)); };
        Vector3 pos, dir = Vector3::forward();
        switch (shape_) {
        case ParticleShape::Cone: {
            // The square root spreads points evenly over the disc instead of crowding the centre.
            float a = random01() * kTau, r = std::sqrt(random01());
            Vector3 radial{std::cos(a), std::sin(a), 0};
            pos = radial * (r * shapeRadius_);
            // The lean grows with distance from the axis: at half the radius, a 25 degree cone
            // tilts by 12.5.
            float tilt = shapeAngle_ * Mathf::Deg2Rad * r;
            dir = (Vector3::forward() * std::cos(tilt) + radial * std::sin(tilt)).normalized();
            break;
        }
        case ParticleShape::Sphere: {
            // An even z with an even angle gives directions spread evenly over the sphere.
            float z = random01() * 2.0f - 1.0f, a = random01() * kTau,
                  s = std::sqrt(std::max(0.0f, 1 - z * z));
            dir = {s * std::cos(a), s * std::sin(a), z};
            // The cube root fills the volume evenly.
            pos = dir * (shapeRadius_ * std::cbrt(random01()));
            break;
        }
        case ParticleShape::Box:
            pos = {(random01() - 0.5f) * boxSize_.x, (random01() - 0.5f) * boxSize_.y,
                   (random01() - 0.5f) * boxSize_.z};
            break;
        case ParticleShape::Point:
            break;
        }
        Particle p;
        p.lifetime = std::max(0.01f, vary(startLifetime_));
        p.size = std::max(0.0f, vary(startSize_));
        p.color = startColor_;
        Vector3 v = dir * vary(startSpeed_);
        if (world) {
            p.position = toWorld.multiplyPoint3x4(pos);
            // Only the rotation is applied, so the emitter's scale moves start positions but does
            // not change speed.
            p.velocity = turn * v;
        } else {
            p.position = pos;
            p.velocity = v;
        }
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0.0f) return;
    // Age and move the living ones first so new particles start at age 0.
    Vector3 g = Vector3::down() * (kGravity * gravityModifier_);
    // Local particles are stored in the emitter's axes, so gravity is turned into them to keep
    // pulling down in the world.
    if (space_ == ParticleSimulationSpace::Local && gravityModifier_ != 0.0f && awoken())
        g = transform().inverseTransformDirection(g);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    if (!playing_ || !emitting_) return;
    float remaining = dt;
    // Walk the cycle in pieces so bursts and the cycle end land where they belong.
    while (remaining > 0.0f && emitting_) {
        float step = std::min(remaining, duration_ - cycleTime_);
        float from = cycleTime_, to = cycleTime_ + step;
        // Carries fractions of a particle between steps. At 10 per second and steps of 0.016 s the
        // debt reaches 1.12 on the seventh step: one particle goes out and 0.12 stays.
        emitDebt_ += emissionRate_ * step;
        int whole = int(emitDebt_);
        emitDebt_ -= float(whole);
        spawn(whole);
        // The start is excluded and the end included, so a burst on a step boundary fires once.
        // Bursts at time 0 are left to play() and the loop restart below.
        for (const ParticleBurst& b : bursts_)
            if (b.time > from && b.time <= to) spawn(b.count);
        cycleTime_ = to;
        remaining -= step;
        // The small tolerance ends the cycle despite float rounding. Time left over goes to the
        // next cycle: at 4.9 s of 5, a step of 0.3 spends 0.1 here and 0.2 after the restart.
        if (cycleTime_ >= duration_ - 1e-6f) {
            if (loop_) {
                cycleTime_ = 0.0f;
                for (const ParticleBurst& b : bursts_)
                    if (b.time <= 0.0f) spawn(b.count);
            } else {
                // playing_ stays set, so isPlaying() holds until the last particle has died.
                emitting_ = false;
            }
        }
    }
}

} // namespace engine

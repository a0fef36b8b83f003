#pragma once
// Particle effects (water drops, smoke, sparks), simulated on the CPU in game time so they run
// the same with or without a window; a backend only draws particles() as camera-facing quads,
// or, stretched, as streaks along their velocity (rain).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Material;

enum class ParticleShape { Cone, Sphere, Box, Point };
enum class ParticleSimulationSpace { Local, World };
// Billboard: a square facing the camera. Stretch: a streak running back from the particle along
// its velocity, as long as the distance it covers in velocityScale seconds, `size` wide at the
// particle and narrowing to a point at its tail, turned about that line to face the camera.
enum class ParticleRenderMode { Billboard, Stretch };

struct Particle {
    Vector3 position; // in the system's simulation space
    Vector3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f; // at birth; the drawn size follows sizeOverLifetime
    Color color;       // at birth; the drawn colour follows colorOverLifetime
};

struct ParticleBurst {
    float time = 0.0f; // seconds into each cycle
    int count = 0;
};

class ParticleSystem : public Behaviour {
  public:
    ParticleSystem();
    ~ParticleSystem() override;

    // One cycle lasts `duration`; a looping system starts a new cycle at the end.
    float duration() const { return duration_; }
    void setDuration(float s) { duration_ = s < 0.01f ? 0.01f : s; }
    bool loop() const { return loop_; }
    void setLoop(bool v) { loop_ = v; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool v) { playOnAwake_ = v; }

    float startLifetime() const { return startLifetime_; }
    void setStartLifetime(float s) { startLifetime_ = s < 0.01f ? 0.01f : s; }
    float startSpeed() const { return startSpeed_; }
    void setStartSpeed(float s) { startSpeed_ = s; }
    float startSize() const { return startSize_; }
    void setStartSize(float s) { startSize_ = s < 0 ? 0 : s; }
    Color startColor() const { return startColor_; }
    void setStartColor(Color c) { startColor_ = c; }
    // Random spread of each start value, as a fraction (0 = none, 0.5 = +-50%).
    float startVariation() const { return variation_; }
    void setStartVariation(float v) { variation_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    // Colour and size multipliers from birth to death.
    void setColorOverLifetime(Color from, Color to) { colorFrom_ = from, colorTo_ = to; }
    Color colorOverLifetime(float t01) const;
    void setSizeOverLifetime(float from, float to) { sizeFrom_ = from, sizeTo_ = to; }
    float sizeOverLifetime(float t01) const { return sizeFrom_ + (sizeTo_ - sizeFrom_) * t01; }
    float gravityModifier() const { return gravityModifier_; }
    void setGravityModifier(float g) { gravityModifier_ = g; }
    int maxParticles() const { return maxParticles_; }
    void setMaxParticles(int n) { maxParticles_ = n < 0 ? 0 : n; }
    ParticleSimulationSpace simulationSpace() const { return space_; }
    void setSimulationSpace(ParticleSimulationSpace s) { space_ = s; }

    // Particles per second while playing.
    float emissionRate() const { return emissionRate_; }
    void setEmissionRate(float r) { emissionRate_ = r < 0 ? 0 : r; }
    void addBurst(float time, int count) { bursts_.push_back({time, count}); }
    void clearBursts() { bursts_.clear(); }
    const std::vector<ParticleBurst>& bursts() const { return bursts_; }

    // Cone and Point emit along the object's forward (+z); the cone spreads by its angle.
    ParticleShape shape() const { return shape_; }
    void setShape(ParticleShape s) { shape_ = s; }
    float shapeAngle() const { return shapeAngle_; }
    void setShapeAngle(float deg) { shapeAngle_ = deg; }
    float shapeRadius() const { return shapeRadius_; }
    void setShapeRadius(float r) { shapeRadius_ = r < 0 ? 0 : r; }
    Vector3 shapeBoxSize() const { return boxSize_; }
    void setShapeBoxSize(Vector3 s) { boxSize_ = s; }

    ParticleRenderMode renderMode() const { return renderMode_; }
    void setRenderMode(ParticleRenderMode m) { renderMode_ = m; }
    float velocityScale() const { return velocityScale_; }
    void setVelocityScale(float s) { velocityScale_ = s < 0 ? 0 : s; }

    // The part of the texture each particle shows (0..1, from the bottom-left): the drawn square
    // is cut down to it, so a picture with empty margins costs only the pixels it fills.
    Vector2 spriteMin() const { return spriteMin_; }
    Vector2 spriteMax() const { return spriteMax_; }
    void setSpriteRect(Vector2 min, Vector2 max) { spriteMin_ = min, spriteMax_ = max; }
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }

    // Starts (or restarts after stop) a cycle from its beginning; keeps living particles.
    void play();
    // Stops emitting; living particles play out unless clear is asked for.
    void stop(bool clearParticles = false);
    void clear() { particles_.clear(); }
    // Emits n particles at once, playing or not (bounded by maxParticles).
    void emit(int n);
    // Advances the simulation by dt seconds (the frame step does this with game time).
    void simulate(float dt);

    // A system that stopped emitting at the end of its cycle plays until its last particle dies.
    bool isPlaying() const { return playing_ && (emitting_ || !particles_.empty()); }
    bool isEmitting() const { return playing_ && emitting_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    float time() const { return cycleTime_; }
    void setRandomSeed(uint32_t seed) { rng_ = seed ? seed : 1u; }

  protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

  private:
    float random01();
    void spawn(int n);

    float duration_ = 5.0f;
    bool loop_ = true;
    bool playOnAwake_ = true;
    float startLifetime_ = 5.0f;
    float startSpeed_ = 5.0f;
    float startSize_ = 1.0f;
    Color startColor_ = Color::white();
    float variation_ = 0.0f;
    Color colorFrom_ = Color::white(), colorTo_ = Color::white();
    float sizeFrom_ = 1.0f, sizeTo_ = 1.0f;
    float gravityModifier_ = 0.0f;
    int maxParticles_ = 1000;
    ParticleSimulationSpace space_ = ParticleSimulationSpace::Local;
    float emissionRate_ = 10.0f;
    std::vector<ParticleBurst> bursts_;
    ParticleShape shape_ = ParticleShape::Cone;
    float shapeAngle_ = 25.0f;
    float shapeRadius_ = 1.0f;
    Vector3 boxSize_{1, 1, 1};
    std::shared_ptr<Material> material_;
    ParticleRenderMode renderMode_ = ParticleRenderMode::Billboard;
    float velocityScale_ = 0.02f;
    Vector2 spriteMin_{0, 0}, spriteMax_{1, 1};

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;
    uint32_t rng_ = 0x9e3779b9u;
};

} // namespace engine

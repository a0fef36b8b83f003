/*
 * Builds a looping particle system on a new child object from the plume's plain numbers, leaving
 * the struct unchanged so one description can make several plumes.
 */
#include "content/props/RisingPlume.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace content {

engine::ParticleSystem& RisingPlume::add(engine::GameObject& parent, const char* name) const {
    engine::GameObject& g = engine::GameObject::create(name, &parent);
    g.transform().setLocalRotation(engine::Quaternion::euler(-90, 0, 0));
    auto& ps = g.addComponent<engine::ParticleSystem>();
    ps.setLoop(true);
    ps.setPlayOnAwake(true);
    ps.setShape(engine::ParticleShape::Cone);
    ps.setShapeAngle(angle);
    ps.setShapeRadius(radius);
    ps.setEmissionRate(rate);
    ps.setStartLifetime(life);
    ps.setStartSpeed(speed);
    ps.setStartSize(size);
    ps.setStartVariation(variation);
    ps.setStartColor(from);
    // The lifetime colour multiplies the start colour, so the end is given as a ratio: red going
    // from 0.8 to 0.4 needs 0.5. Alpha ends at zero whatever the alpha of the end colour.
    ps.setColorOverLifetime(engine::Color::white(),
                            engine::Color{to.r / from.r, to.g / from.g, to.b / from.b, 0.0f});
    ps.setSizeOverLifetime(1.0f, grow);
    // With rate 20, life 2 and headroom 1.2 this is 48 + 8 = 56; the 8 keeps a very thin plume
    // from rounding down to none.
    ps.setMaxParticles(static_cast<int>(rate * life * headroom) + 8);
    ps.setSimulationSpace(engine::ParticleSimulationSpace::World);
    return ps;
}

} // namespace content

#pragma once
// A looping column of particles pointing up (+z turned to +y) and left in the world, so what
// rose stays where it rose: the flames, sparks, smoke and steam of every fire and crash site.
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

namespace content {

struct RisingPlume {
    engine::Color from, to; // the colour at birth and at the end of a particle's life
    float rate = 0.0f;      // particles a second
    float life = 1.0f, speed = 0.0f, size = 1.0f;
    float grow = 1.0f; // the size at the end of a life, as a share of the size at birth
    // Where the particles leave from: a cone this wide (degrees) over a disc of this radius.
    float angle = 20.0f, radius = 5.0f;
    float variation = 0.35f; // the spread of each start value
    float headroom = 1.2f;   // room for this many times the particles a steady flow keeps alive

    // A child `name` of `parent` with the plume's particle system.
    engine::ParticleSystem& add(engine::GameObject& parent, const char* name) const;
};

} // namespace content

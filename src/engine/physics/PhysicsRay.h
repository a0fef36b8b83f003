#pragma once
// One ray of several cast together (Physics::raycastFirst): where it starts, where it points
// (any length but zero) and how far it reaches (infinite allowed).
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct PhysicsRay {
    Vector3 origin;
    Vector3 direction;
    float maxDistance = Mathf::Infinity;
};

} // namespace engine

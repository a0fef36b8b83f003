#pragma once
// One point of contact between two colliders, seen from one of them.
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct ContactPoint {
    Vector3 point;                    // world position
    Vector3 normal;                   // unit, pointing from the other collider towards this one
    Collider* thisCollider = nullptr; // on the receiving side
    Collider* otherCollider = nullptr;
    float separation = 0.0f; // negative while the two overlap
};

} // namespace engine

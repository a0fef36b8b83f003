#pragma once
// Where a grounded wheel touches the ground, and how hard.
#include "engine/math/Vector3.h"

namespace engine {

class Collider;

struct WheelHit {
    Vector3 point;            // contact point on the ground
    Vector3 normal;           // ground normal there
    Vector3 forwardDir;       // rolling direction along the ground
    Vector3 sidewaysDir;      // across the rolling direction, along the ground
    float force = 0.0f;       // suspension force (the tyre's load)
    float forwardSlip = 0.0f; // sliding speed along forwardDir before friction acted
    float sidewaysSlip = 0.0f;
    Collider* collider = nullptr;
};

} // namespace engine

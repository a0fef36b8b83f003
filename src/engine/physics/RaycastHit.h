#pragma once
// The closest hit of a ray cast.
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;     // unit, facing the ray's origin
    float distance = 0; // from the ray's origin to the point
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;   // the collider's body, if any
    GameObject* gameObject = nullptr; // the collider's object
    Transform* transform = nullptr;   // the body's transform if there is one, else the collider's
};

} // namespace engine

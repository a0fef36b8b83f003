#pragma once
// What a collision callback learns about the OTHER side of a contact.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    Collider* collider = nullptr;     // the other collider
    GameObject* gameObject = nullptr; // the other collider's object
    Rigidbody* rigidbody = nullptr;   // its body, or null for a static collider
    Transform* transform = nullptr;   // the body's transform if it has one, else the collider's
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity; // the other side's velocity minus this side's, after the step

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

} // namespace engine

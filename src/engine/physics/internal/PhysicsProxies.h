#pragma once
// What the world keeps per body and per collider (internal to the physics module; the
// simulation's types appear here only by name, their code lives in PhysicsWorld.cpp).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/internal/ShapeFactory.h"

class btCollisionObject;
class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class Rigidbody;
struct BodyProxy;
struct ColliderProxy;

// Attached to every simulation object, so contacts and ray hits lead back to components.
struct SimInfo {
    enum class Kind { Body, Static, Trigger };
    Kind kind = Kind::Static;
    BodyProxy* body = nullptr;         // Body: its body; Trigger: the body it rides on, if any
    ColliderProxy* collider = nullptr; // Static, Trigger
    int layer = 0;
};

struct ColliderProxy {
    ColliderProxy();
    ~ColliderProxy();

    enum class Mode { Off, Static, Trigger, Child };
    Collider* collider = nullptr;
    bool active = false; // enabled and in an active object
    Mode mode = Mode::Off;
    BodyProxy* body = nullptr;
    BuiltShape built;
    bool shapeDirty = true;
    Vector3 builtScale;
    std::unique_ptr<btCollisionObject> object; // Static, Trigger
    bool broadphaseOnly = false;               // object is in the broadphase, not the world's list
    SimInfo info;
    uint64_t version = ~0ull;
    // Child: pose relative to the body's object, in its frame (its scale applied).
    Vector3 relPosition;
    Quaternion relRotation;
    Vector3 relScale{1, 1, 1};
    // What the relative pose was worked out from: the newest local change on the way up to the
    // body's object, and that object's scale. Both unchanged: the pose is too.
    uint64_t chainVersion = ~0ull;
    Vector3 chainBodyScale;
};

struct BodyProxy {
    BodyProxy();
    ~BodyProxy();

    Rigidbody* rb = nullptr;
    uint64_t order = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    SimInfo info;
    std::vector<ColliderProxy*> members;  // solid colliders that belong to the body, by id
    std::vector<ColliderProxy*> children; // the compound's children, in its order
    bool inWorld = false;
    bool structureDirty = true; // members or their shapes changed: rebuild compound and mass
    bool posesDirty = false;    // a member moved on the body
    bool propsDirty = true;     // mass, kinematic, constraints, centre of mass
    bool simKinematic = false;  // what the simulation was told
    uint64_t version = ~0ull;
    // The simulation's body frame (centre of mass, principal axes) in the object's frame.
    Vector3 comPosition;
    Quaternion comRotation;
    Vector3 unitInertia{1.0f / 6.0f, 1.0f / 6.0f, 1.0f / 6.0f}; // per unit of mass
};

} // namespace engine

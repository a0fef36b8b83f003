#pragma once
// The simulation behind PhysicsWorld (internal to the physics module). Its parts live in
// PhysicsWorld*.cpp by topic; the simulation's types appear here only by name.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/PhysicsProxies.h"
#include "engine/physics/internal/WheelSolver.h"
#include "engine/physics/PhysicsWorld.h"

class btCollisionDispatcher;
class btDbvtBroadphase;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;
class btSequentialImpulseConstraintSolver;
class btTransform;
struct btDbvtNode;

namespace engine {

class GameObject;
class Transform;

// Solid pairs closer than this count as touching (the simulation keeps points a little apart).
constexpr float kContactOffset = 0.01f;
// Below this sliding speed at a contact, static friction holds.
constexpr float kStaticSlip = 0.05f;

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world; // ours, with the hooks of SimWorld
    std::unique_ptr<btOverlapFilterCallback> filter;

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    uint32_t collides[32];
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<WheelCollider*> wheels;
    uint64_t bodyOrder = 0;
    int broadphaseOnlyObjects = 0;
    ContactTracker tracker;
    std::vector<Transform*> movedTransforms;           // kept to reuse its storage
    mutable std::vector<const btDbvtNode*> leafWalk;   // broadphaseLeaves' stack, kept likewise
    std::vector<const btDbvtNode*> rayLeaves;          // raycastFirst's leaves, kept likewise
    mutable std::vector<const btDbvtNode*> castLeaves; // a lone ray's leaves, kept likewise
    // The wheels' working lists, kept from step to step so that a step allocates nothing.
    struct WheelItem {
        WheelCollider* wheel;
        BodyProxy* body;
    };
    struct WheelScratch {
        std::vector<WheelItem> items;
        std::vector<Vector3> offsets, tops;
        std::vector<Quaternion> turns;
        std::vector<const btDbvtNode*> leaves;
        std::vector<WheelContact> contacts;
        std::vector<WheelCollider*> grounded;
        std::vector<const SimInfo*> groundInfo;
        std::vector<float> shares;
        std::vector<double> shareWork;
    } wheelScratch;
    // The world's bounds as castRay measures an endless ray against them: centre and half the
    // diagonal. Taken once for all of a step's wheel rays (nothing moves while they are cast).
    struct RayReach {
        Vector3 center;
        float halfDiagonal = 0;
    };
    RayReach rayReach() const;

    struct RayResult {
        bool hit = false;
        float distance = 0;
        Vector3 point, normal;
        Collider* collider = nullptr;
        const SimInfo* info = nullptr;
    };

    // Finding the body a collider belongs to, and placing colliders.
    Rigidbody* registeredBodyOn(const GameObject& g) const;
    Rigidbody* findBody(const GameObject& g) const;
    void attach(ColliderProxy& p, bool force);
    void detach(ColliderProxy& p);
    void ensureShape(ColliderProxy& p, const Vector3& scale);
    btTransform colliderPose(const ColliderProxy& p) const;
    void addObject(ColliderProxy& p);
    void removeObject(ColliderProxy& p);
    void rehomeColliders();

    // Bodies.
    void addToWorld(BodyProxy& bp);
    void removeFromWorld(BodyProxy& bp);
    bool refreshMemberPose(BodyProxy& bp, ColliderProxy& p, const Vector3& bodyScale);
    void rebuildBody(BodyProxy& bp);
    void updateChildTransforms(BodyProxy& bp);
    void applyBodyProps(BodyProxy& bp);
    btTransform comFrame(const BodyProxy& bp) const;
    void syncBody(BodyProxy& bp, float dt);
    void syncColliders();
    void syncCollider(ColliderProxy& p);
    void readBack();

    // Contacts and queries.
    bool shouldPair(const SimInfo& a, const SimInfo& b) const;
    Collider* colliderAt(const SimInfo& info, int childIndex) const;
    void applyMaterials();
    void capSpin();
    void gatherContacts();
    // With `leaves` (from broadphaseLeaves, for a box holding the whole ray) only those are
    // looked at: the same objects, in the same order, as the broadphase's own ray walk.
    RayResult castRay(const Vector3& origin, const Vector3& dir, float maxDistance, int mask, bool triggers,
                      const BodyProxy* exclude, const std::vector<const btDbvtNode*>* leaves = nullptr,
                      const RayReach* reach = nullptr) const;
    // The broadphase leaves whose bounds touch the box, in the order a ray walk meets them.
    void broadphaseLeaves(const Vector3& lo, const Vector3& hi, std::vector<const btDbvtNode*>& out) const;
    // The ends of the ray castRay casts (an endless one ends past the world's bounds).
    bool rayEnds(const Vector3& origin, const Vector3& direction, float maxDistance, Vector3& dir,
                 float& length, const RayReach* reach = nullptr) const;

    // Wheels.
    void stepWheels(float dt);

    void step(float dt);
};

} // namespace engine

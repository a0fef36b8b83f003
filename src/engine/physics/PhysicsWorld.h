#pragma once
// The simulation behind the physics components: one per runtime, made on first use through
// Runtime::subsystem<PhysicsWorld>(). Each physics step (after every onFixedUpdate) it hands
// the components' changes to the simulation, steps it once by the fixed step, moves the
// objects of the bodies, and only then sends the trigger and collision callbacks.
#include <memory>

#include "engine/core/Subsystem.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsRay.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Rigidbody;
class WheelCollider;

class PhysicsWorld : public Subsystem {
  public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current runtime's world, made if needed; current() is null when there is none.
    static PhysicsWorld& get();
    static PhysicsWorld* current();

    void onPhysicsStep(float dt) override;

    Vector3 gravity() const;
    void setGravity(const Vector3& g);
    void ignoreLayerCollision(int a, int b, bool ignore);
    bool layersCollide(int a, int b) const;

    bool raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                 int layerMask, QueryTriggerInteraction triggers);
    // The rays in turn until one hits, each hitting what raycast would give it, with one look
    // into the simulation for all of them (a vehicle's sensors). The index of the ray that hit,
    // or -1. `ignore`'s colliders are left out of the test.
    int raycastFirst(const PhysicsRay* rays, int count, RaycastHit* hit, int layerMask,
                     QueryTriggerInteraction triggers, const Rigidbody* ignore = nullptr);

    // Objects in the simulation (bodies, static colliders, triggers), for tests and benchmarks.
    int simulatedObjectCount() const;

    struct Impl; // the simulation itself, defined where the simulation library is used

  private:
    friend class Collider;
    friend class Rigidbody;
    friend class WheelCollider;

    void addBody(Rigidbody& rb);
    void removeBody(Rigidbody& rb);
    void bodyChanged(Rigidbody& rb);
    void addCollider(Collider& c);
    void removeCollider(Collider& c, bool dying);
    void forgetCollider(Collider& c);
    void colliderChanged(Collider& c);
    void addWheel(WheelCollider& w);
    void removeWheel(WheelCollider& w);

    std::unique_ptr<Impl> impl_;
};

} // namespace engine

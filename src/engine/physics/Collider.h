#pragma once
// The base of every collider. A collider on an object with a Rigidbody (or under one) is part of
// that body's shape; without a body it is static. A trigger does not collide: it reports what
// enters and leaves it (one side of the pair needs a body, a kinematic one counts). A disabled
// collider neither collides nor triggers.
#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsMaterial.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
struct ColliderProxy;

class Collider : public Behaviour {
  public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool t);

    // The material shared with other colliders; null means the default surface.
    const std::shared_ptr<PhysicsMaterial>& sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<PhysicsMaterial> m) { material_ = std::move(m); }
    // The material to edit: the shared one, or a new default one made for this collider.
    const std::shared_ptr<PhysicsMaterial>& material();

    // The body this collider belongs to (its own object's or the nearest parent's), or null.
    Rigidbody* attachedRigidbody() const;

    // Centre of the shape in the object's local space.
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& c);

    // Creation order; orders the contact callbacks so every run sends them alike.
    uint64_t physicsId() const { return id_; }

  protected:
    Collider();
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // A shape setter calls this so the simulation rebuilds the shape before the next step.
    void shapeChanged();

  private:
    friend class PhysicsWorld;
    virtual ColliderShape describeShape() const = 0;

    bool isTrigger_ = false;
    std::shared_ptr<PhysicsMaterial> material_;
    Vector3 center_;
    uint64_t id_;
    ColliderProxy* proxy_ = nullptr; // while the world knows the collider
};

} // namespace engine

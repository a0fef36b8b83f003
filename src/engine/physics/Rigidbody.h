#pragma once
// A body the physics moves. Its object's transform follows the body after every physics step;
// moving the transform from code teleports the body before the next step (velocity kept).
// Colliders on the object and on its children (down to the next body) make up its shape.
//
// Velocity, forces and settings are kept here and handed to the simulation at each step, so
// they can be read and written at any time, also before the body first takes part.
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/RigidbodyConstraints.h"

namespace engine {

struct BodyProxy;
class PhysicsWorld;

class Rigidbody : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float m);
    // Per-step damping: v <- v / (1 + drag * dt); the same for angularDrag and the spin.
    float drag() const { return drag_; }
    void setDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float d);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool g);
    // A kinematic body is moved by its transform (or movePosition) alone; forces do nothing,
    // it pushes dynamic bodies and still raises trigger events.
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool k);
    // RigidbodyConstraints bits; None gives the body its free motion back.
    int constraints() const { return constraints_; }
    void setConstraints(int c);
    // Spin is capped at this many radians per second.
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float w);

    // Centre of mass in the object's local axes (unscaled). Computed from the colliders unless
    // set; resetCenterOfMass goes back to the computed one.
    Vector3 centerOfMass() const { return customCenterOfMass_ ? centerOfMass_ : autoCenterOfMass_; }
    void setCenterOfMass(const Vector3& c);
    void resetCenterOfMass();
    Vector3 worldCenterOfMass() const;
    // Principal moments of inertia, computed from the colliders.
    Vector3 inertiaTensor() const { return inertia_; }

    Vector3 velocity() const { return velocity_; }
    void setVelocity(const Vector3& v);
    Vector3 angularVelocity() const { return angularVelocity_; } // radians per second, world axes
    void setAngularVelocity(const Vector3& w);
    Vector3 getPointVelocity(const Vector3& worldPoint) const;

    Vector3 position() const;
    void setPosition(const Vector3& p);
    Quaternion rotation() const;
    void setRotation(const Quaternion& r);
    // Moves a kinematic body to the pose by the next step, with the velocity that takes it there
    // (so it pushes what it meets); a dynamic body is placed there.
    void movePosition(const Vector3& p);
    void moveRotation(const Quaternion& r);

    void addForce(const Vector3& f, ForceMode mode = ForceMode::Force);
    void addRelativeForce(const Vector3& f, ForceMode mode = ForceMode::Force);
    void addTorque(const Vector3& t, ForceMode mode = ForceMode::Force);
    void addRelativeTorque(const Vector3& t, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vector3& f, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);

    // A sleeping body stays put until something wakes it (a force, a velocity, wakeUp).
    void sleep();
    void wakeUp();
    bool isSleeping() const { return sleeping_; }

  protected:
    void onAwake() override;
    void onDestroy() override;

  private:
    friend class PhysicsWorld;
    void changed();
    void setVelocitiesFromSimulation(const Vector3& v, const Vector3& w) {
        velocity_ = v;
        angularVelocity_ = w;
    }

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    int constraints_ = RigidbodyConstraints::None;
    float maxAngularVelocity_ = 7.0f;
    bool customCenterOfMass_ = false;
    Vector3 centerOfMass_;
    Vector3 autoCenterOfMass_;
    Vector3 inertia_{1.0f / 6.0f, 1.0f / 6.0f, 1.0f / 6.0f};

    Vector3 velocity_;
    Vector3 angularVelocity_;

    // Accumulated until the next step, in world axes.
    Vector3 force_, torque_;                         // ForceMode::Force
    Vector3 acceleration_, angularAccel_;            // ForceMode::Acceleration
    Vector3 impulse_, angularImpulse_;               // ForceMode::Impulse
    Vector3 velocityChange_, angularVelocityChange_; // ForceMode::VelocityChange

    bool movePositionSet_ = false;
    bool moveRotationSet_ = false;
    Vector3 movePosition_;
    Quaternion moveRotation_;

    bool sleeping_ = false;

    BodyProxy* proxy_ = nullptr; // while the world knows the body
};

} // namespace engine

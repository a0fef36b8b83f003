#pragma once
// A wheel on a child object of a rigid body: a ray along the object's down axis finds the
// ground, a spring-damper holds the body up, and tyre friction rolls, brakes and steers it.
// The wheel hangs from `center` (the top of its travel) and can drop suspensionDistance below
// it. The suspension carries the body's weight at targetPosition of its travel (0 fully
// extended, 1 fully compressed); the spring and damper act around that, capped at what one
// physics step integrates stably for the mass the wheel carries (a light body with stiff
// springs stays calm). Forces act at the wheel's centre. Wheels raise no collision callbacks:
// a body that must hear of its touchdown needs a collider that touches the ground.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

namespace engine {

class Collider;
class Rigidbody;
class PhysicsWorld;

class WheelCollider : public Component {
  public:
    WheelCollider();
    ~WheelCollider() override;

    float radius() const { return radius_; }
    void setRadius(float r);
    float suspensionDistance() const { return suspensionDistance_; }
    void setSuspensionDistance(float d);
    const JointSpring& suspensionSpring() const { return spring_; }
    void setSuspensionSpring(const JointSpring& s);
    float mass() const { return mass_; } // of the wheel itself: how fast it spins up in the air
    void setMass(float m);
    const Vector3& center() const { return center_; }
    void setCenter(const Vector3& c) { center_ = c; }

    // Newton-metres on the axle; positive drives forward.
    float motorTorque() const { return motorTorque_; }
    void setMotorTorque(float t);
    float brakeTorque() const { return brakeTorque_; }
    void setBrakeTorque(float t);
    // Degrees about the wheel's up axis, positive to the right.
    float steerAngle() const { return steerAngle_; }
    void setSteerAngle(float deg);

    const WheelFrictionCurve& forwardFriction() const { return forwardFriction_; }
    void setForwardFriction(const WheelFrictionCurve& c) { forwardFriction_ = c; }
    const WheelFrictionCurve& sidewaysFriction() const { return sidewaysFriction_; }
    void setSidewaysFriction(const WheelFrictionCurve& c) { sidewaysFriction_ = c; }

    // State after the last physics step.
    bool isGrounded() const { return grounded_; }
    bool getGroundHit(WheelHit& hit) const;
    float rpm() const { return rpm_; }
    float sprungMass() const { return sprungMass_; }
    // Where the wheel's centre sits on its travel, and how it is turned (steer and spin), for
    // the model of the wheel.
    void getWorldPose(Vector3& position, Quaternion& rotation) const;
    Rigidbody* attachedRigidbody() const;

  protected:
    void onAwake() override;
    void onDestroy() override;

  private:
    friend class PhysicsWorld;

    float radius_ = 0.5f;
    float suspensionDistance_ = 0.3f;
    JointSpring spring_{35000.0f, 4500.0f, 0.5f};
    float mass_ = 20.0f;
    Vector3 center_;
    float motorTorque_ = 0.0f;
    float brakeTorque_ = 0.0f;
    float steerAngle_ = 0.0f;
    WheelFrictionCurve forwardFriction_{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    WheelFrictionCurve sidewaysFriction_{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

    // Written by the world after each step.
    bool grounded_ = false;
    WheelHit hit_;
    Ref<Collider> hitCollider_; // the hit keeps no pointer to a collider destroyed since
    float rpm_ = 0.0f;
    float spinAngle_ = 0.0f; // degrees, for getWorldPose
    float extension_ = 0.3f; // how far the wheel hangs below `center`
    float sprungMass_ = 0.0f;
    bool registered_ = false;
    // The wheel's own place on its parent as a matrix, and the local version it was worked
    // out at: the same numbers as the transform's own, kept while the wheel does not move on
    // the aircraft (the aircraft moving makes the transform work it out again every step).
    Matrix4x4 localMatrix_;
    uint64_t localMatrixAt_ = 0;
    bool localMatrixKnown_ = false;
};

} // namespace engine

/*
 * Holds a wheel's settings, kept within usable ranges by the setters, and reports the results that
 * the physics step writes into it. The wheel joins the world in onAwake and leaves in onDestroy,
 * or in the destructor if it is still registered.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// NaN, infinity and negative numbers all become 0.
float nonNegative(float v) {
    return std::isfinite(v) && v > 0.0f ? v : 0.0f;
}
} // namespace

WheelCollider::WheelCollider() = default;

WheelCollider::~WheelCollider() {
    if (registered_)
        if (PhysicsWorld* w = PhysicsWorld::current()) w->removeWheel(*this);
}

void WheelCollider::onAwake() {
    PhysicsWorld::get().addWheel(*this);
}

void WheelCollider::onDestroy() {
    if (registered_)
        if (PhysicsWorld* w = PhysicsWorld::current()) w->removeWheel(*this);
}

void WheelCollider::setRadius(float r) {
    // The floor keeps the radius above zero, because the wheel step divides by it; setMass does
    // the same for the inertia.
    radius_ = std::max(nonNegative(r), 1e-3f);
}
void WheelCollider::setSuspensionDistance(float d) {
    suspensionDistance_ = nonNegative(d);
}

void WheelCollider::setSuspensionSpring(const JointSpring& s) {
    spring_.spring = nonNegative(s.spring);
    spring_.damper = nonNegative(s.damper);
    spring_.targetPosition =
        std::isfinite(s.targetPosition) ? std::clamp(s.targetPosition, 0.0f, 1.0f) : 0.5f;
}

void WheelCollider::setMass(float m) {
    mass_ = std::max(nonNegative(m), 1e-3f);
}
void WheelCollider::setMotorTorque(float t) {
    motorTorque_ = std::isfinite(t) ? t : 0.0f;
}
void WheelCollider::setBrakeTorque(float t) {
    brakeTorque_ = nonNegative(t);
}
void WheelCollider::setSteerAngle(float deg) {
    steerAngle_ = std::isfinite(deg) ? deg : 0.0f;
}

bool WheelCollider::getGroundHit(WheelHit& hit) const {
    if (!grounded_) return false;
    hit = hit_;
    // The collider is kept apart in hitCollider_ and filled in only when asked for.
    hit.collider = hitCollider_.get();
    return true;
}

void WheelCollider::getWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform& t = transform();
    Quaternion r = t.rotation();
    position = t.transformPoint(center_) - (r * Vector3::up()) * extension_;
    // The rightmost turn applies first: the wheel spins about its axle, then steering swings that
    // axle, then the object's rotation places both.
    rotation = r * Quaternion::angleAxis(steerAngle_, Vector3::up()) *
               Quaternion::angleAxis(spinAngle_, Vector3::right());
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    return gameObject().getComponentInParent<Rigidbody>();
}

} // namespace engine

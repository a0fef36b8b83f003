/*
 * Keeps a body's settings, velocities and pending forces in plain fields, which the world picks up
 * when it steps. Setters check their input first. Those that alter mass, gravity, kinematic mode,
 * constraints or centre of mass then call changed(), which passes the news on only while the body
 * has a proxy. Velocities and forces need no such call: they are stored or summed and clear the
 * sleeping flag. Positions and rotations go through the object's transform, apart from the move
 * targets, which wait in fields of their own.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
bool finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
// Bad numbers from game code would poison the whole simulation: refuse them with a log line.
bool accept(const Vector3& v, const char* what, const Rigidbody& rb) {
    if (finite(v)) return true;
    Log::error(Log::cat("Rigidbody of \"", rb.gameObject().name(), "\": ", what, " is not finite; ignored"));
    return false;
}
} // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // current() can give null, so a body that outlives the world has nothing to leave; onAwake
    // uses get() because it needs a world to join.
    if (proxy_)
        if (PhysicsWorld* w = PhysicsWorld::current()) w->removeBody(*this);
}

void Rigidbody::onAwake() {
    PhysicsWorld::get().addBody(*this);
}

void Rigidbody::onDestroy() {
    if (proxy_)
        if (PhysicsWorld* w = PhysicsWorld::current()) w->removeBody(*this);
}

void Rigidbody::changed() {
    if (proxy_)
        if (PhysicsWorld* w = PhysicsWorld::current()) w->bodyChanged(*this);
}

void Rigidbody::setMass(float m) {
    // Written as !(m > 0) so that NaN fails as well, since a comparison with NaN is false;
    // isfinite then stops infinity. The old mass stays in force.
    if (!(m > 0.0f) || !std::isfinite(m)) {
        Log::warning(Log::cat("Rigidbody of \"", gameObject().name(), "\": mass ", m,
                              " is not positive; kept ", mass_));
        return;
    }
    if (m == mass_) return;
    mass_ = m;
    changed();
}

void Rigidbody::setDrag(float d) {
    // Negative or non-finite drag becomes 0, which means no damping.
    drag_ = std::isfinite(d) && d > 0.0f ? d : 0.0f;
}
void Rigidbody::setAngularDrag(float d) {
    angularDrag_ = std::isfinite(d) && d > 0.0f ? d : 0.0f;
}

void Rigidbody::setUseGravity(bool g) {
    if (g == useGravity_) return;
    useGravity_ = g;
    changed();
}

void Rigidbody::setIsKinematic(bool k) {
    // Setting the same value again must leave early, or it would wipe the velocity and the pending
    // forces below.
    if (k == isKinematic_) return;
    isKinematic_ = k;
    // A body changing over starts from rest, whichever way it goes.
    velocity_ = angularVelocity_ = Vector3::zero();
    force_ = torque_ = acceleration_ = angularAccel_ = Vector3::zero();
    impulse_ = angularImpulse_ = velocityChange_ = angularVelocityChange_ = Vector3::zero();
    changed();
}

void Rigidbody::setConstraints(int c) {
    // Bits outside FreezeAll are dropped before the comparison, so they cannot cause a needless
    // update.
    c &= RigidbodyConstraints::FreezeAll;
    if (c == constraints_) return;
    constraints_ = c;
    changed();
}

void Rigidbody::setMaxAngularVelocity(float w) {
    maxAngularVelocity_ = std::isfinite(w) && w > 0.0f ? w : 0.0f;
}

void Rigidbody::setCenterOfMass(const Vector3& c) {
    if (!accept(c, "centre of mass", *this)) return;
    // The flag makes centerOfMass() return this value rather than the computed one;
    // resetCenterOfMass only clears the flag.
    customCenterOfMass_ = true;
    centerOfMass_ = c;
    changed();
}

void Rigidbody::resetCenterOfMass() {
    if (!customCenterOfMass_) return;
    customCenterOfMass_ = false;
    changed();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    const Transform& t = transform();
    // Rotation and position only: the local centre is unscaled, so the object's scale must not be
    // applied.
    return t.position() + t.rotation() * centerOfMass();
}

void Rigidbody::setVelocity(const Vector3& v) {
    if (!accept(v, "velocity", *this)) return;
    velocity_ = v;
    sleeping_ = false;
}

void Rigidbody::setAngularVelocity(const Vector3& w) {
    if (!accept(w, "angular velocity", *this)) return;
    angularVelocity_ = w;
    sleeping_ = false;
}

Vector3 Rigidbody::getPointVelocity(const Vector3& p) const {
    // The spin adds its cross product with the arm from the centre of mass: spin (0, 2, 0) and arm
    // (1, 0, 0) add (0, 0, -2).
    return velocity_ + Vector3::cross(angularVelocity_, p - worldCenterOfMass());
}

Vector3 Rigidbody::position() const {
    return transform().position();
}
Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::setPosition(const Vector3& p) {
    if (accept(p, "position", *this)) transform().setPosition(p);
}

void Rigidbody::setRotation(const Quaternion& r) {
    if (finite(r)) transform().setRotation(r);
}

void Rigidbody::movePosition(const Vector3& p) {
    if (!accept(p, "move position", *this)) return;
    // Only notes the target; the transform does not move here, and a second call before the step
    // replaces the first.
    movePosition_ = p;
    movePositionSet_ = true;
}

void Rigidbody::moveRotation(const Quaternion& r) {
    if (!finite(r)) return;
    moveRotation_ = r.normalized();
    moveRotationSet_ = true;
}

void Rigidbody::addForce(const Vector3& f, ForceMode mode) {
    if (!accept(f, "force", *this)) return;
    // Each mode has its own sum because their units differ. Calls add up: two forces of (1, 0, 0)
    // leave (2, 0, 0).
    switch (mode) {
    case ForceMode::Force:
        force_ += f;
        break;
    case ForceMode::Acceleration:
        acceleration_ += f;
        break;
    case ForceMode::Impulse:
        impulse_ += f;
        break;
    case ForceMode::VelocityChange:
        velocityChange_ += f;
        break;
    }
    sleeping_ = false;
}

void Rigidbody::addRelativeForce(const Vector3& f, ForceMode mode) {
    // Turns the local vector into world axes, the axes of the sums; addForce does the checking.
    addForce(transform().rotation() * f, mode);
}

void Rigidbody::addTorque(const Vector3& t, ForceMode mode) {
    if (!accept(t, "torque", *this)) return;
    switch (mode) {
    case ForceMode::Force:
        torque_ += t;
        break;
    case ForceMode::Acceleration:
        angularAccel_ += t;
        break;
    case ForceMode::Impulse:
        angularImpulse_ += t;
        break;
    case ForceMode::VelocityChange:
        angularVelocityChange_ += t;
        break;
    }
    sleeping_ = false;
}

void Rigidbody::addRelativeTorque(const Vector3& t, ForceMode mode) {
    addTorque(transform().rotation() * t, mode);
}

void Rigidbody::addForceAtPosition(const Vector3& f, const Vector3& p, ForceMode mode) {
    if (!accept(f, "force", *this) || !accept(p, "force position", *this)) return;
    // A force off the centre of mass also turns the body, by arm x force. A force through the
    // centre has no arm and gives no torque.
    Vector3 arm = p - worldCenterOfMass();
    switch (mode) {
    case ForceMode::Force:
        force_ += f;
        torque_ += Vector3::cross(arm, f);
        break;
    case ForceMode::Acceleration: // mass ignored: the force a unit of mass would need, times mass
        // Goes into the force sums, not the acceleration ones, so that push and torque come from
        // the same force: 10 on a mass of 2 is added as 20. VelocityChange does the same with
        // impulses.
        force_ += f * mass_;
        torque_ += Vector3::cross(arm, f * mass_);
        break;
    case ForceMode::Impulse:
        impulse_ += f;
        angularImpulse_ += Vector3::cross(arm, f);
        break;
    case ForceMode::VelocityChange:
        impulse_ += f * mass_;
        angularImpulse_ += Vector3::cross(arm, f * mass_);
        break;
    }
    sleeping_ = false;
}

void Rigidbody::sleep() {
    sleeping_ = true;
    // Only the velocities are cleared; forces already summed stay in their fields.
    velocity_ = angularVelocity_ = Vector3::zero();
}

void Rigidbody::wakeUp() {
    sleeping_ = false;
}

} // namespace engine

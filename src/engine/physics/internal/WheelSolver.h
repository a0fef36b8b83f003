#pragma once
// The tyre and suspension model of WheelCollider, on plain numbers (internal to the physics
// module). For one body: the world casts the wheels' rays and fills a WheelContact per
// grounded wheel; solveWheels finds the forces for this step so that braked and sideways-held
// contact points stop sliding within their grip, the way a contact solver would, and the world
// applies them at the wheel centres.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/WheelFrictionCurve.h"

namespace engine {

// Row-major 3x3 matrix (an inverse inertia tensor in world axes).
struct Mat3 {
    float m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    Vector3 operator*(const Vector3& v) const {
        return {m[0] * v.x + m[1] * v.y + m[2] * v.z, m[3] * v.x + m[4] * v.y + m[5] * v.z,
                m[6] * v.x + m[7] * v.y + m[8] * v.z};
    }
};

// The body as the step will integrate it: v += (force * invMass + linearFactor * gravity) * dt,
// spin += invInertia * torque * dt. Forces and torques already carry the axis factors.
struct WheelBody {
    float invMass = 1;
    Mat3 invInertia;
    Vector3 linearFactor{1, 1, 1}, angularFactor{1, 1, 1};
    Vector3 centerOfMass;
    Vector3 velocity, angularVelocity;
    Vector3 force, torque; // what else acts on the body this step
    Vector3 gravity;       // acceleration
};

struct WheelContact {
    // in
    Vector3 point;         // where the forces act (the wheel centre)
    Vector3 up;            // suspension axis
    Vector3 forward, side; // along the ground
    Vector3 groundVelocity;
    float load = 0;       // suspension force along `up`
    float motorForce = 0; // along forward
    float brakeForce = 0; // most the brake can hold, >= 0
    WheelFrictionCurve forwardCurve, sidewaysCurve;
    // out
    float forwardSlip = 0, sidewaysSlip = 0; // sliding speeds before the tyre acted
    float forwardSpeed = 0;                  // rolling speed after it
    Vector3 force;                           // total force on the body at `point`
};

// Velocity of a body point after an impulse, and the impulse itself, as the step applies them.
Vector3 wheelPointVelocity(const WheelBody& b, const Vector3& point);
void applyWheelImpulse(WheelBody& b, const Vector3& impulse, const Vector3& point);
// 1 / (change of the point's speed along dir per unit impulse along dir).
float wheelEffectiveMass(const WheelBody& b, const Vector3& point, const Vector3& dir);

// Suspension force along the axis: the wheel's share of the weight plus the spring about the
// target and the damper, never pulling. compression and target in units, compressionSpeed in
// units per second. Spring and damper are capped at what one step integrates stably for the
// mass the wheel moves.
float suspensionForce(float share, float gravityAlongAxis, float spring, float damper, float compression,
                      float target, float compressionSpeed, float movedMass, float dt);

// Shares of the body's mass each wheel carries so that the body balances about its centre of
// mass: positions are the wheels' offsets from it in the body's level plane (x, z).
std::vector<float> sprungMasses(const std::vector<Vector3>& offsets, float mass);
// The same into `out`, with `scratch` for the working values (both kept by the caller, so a
// step allocates nothing).
void sprungMasses(const std::vector<Vector3>& offsets, float mass, std::vector<float>& out,
                  std::vector<double>& scratch);

void solveWheels(WheelBody body, std::vector<WheelContact>& contacts, float dt);

} // namespace engine
